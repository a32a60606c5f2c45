/*
 * Gives a test program a process environment of its own, builds one application object, runs the
 * test object under it and passes on QTest's exit status. The order is fixed: the variables are
 * set before Qt starts and reads them, the test object dies before the application, and the old
 * working directory returns before the scratch folder is deleted.
 */
#include "widget_test_main.h"

#include "ui/bidquill_application.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace widgettest {

int RunUiTest(int argc, char** argv, const TestFactory& makeTest) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", BIDQUILL_TEST_FONTS_CONF);

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "cannot make a scratch folder: %s\n",
                     qPrintable(scratch.errorString()));
        return 1;
    }
    const QString home = scratch.path();
    for (const char* name : {"config", "cache", "data", "runtime"}) {
        if (!QDir(home).mkdir(QLatin1String(name)))
            return 1;
    }
    // The XDG rules want a runtime directory open to its owner alone, and Qt warns about other
    // permissions.
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/runtime")));
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(home))
        return 1;

    // Declared outside the block so that the result outlives the application and the test object.
    int status = 0;
    {
        bidquill::TBidquillApplication application(argc, argv);
        bidquill::TBidquillApplication::SetErrorBox(
            [](const QString& caption, const QString& text) {
                qFatal("Unexpected error box '%s': %s", qPrintable(caption), qPrintable(text));
            });
        const std::unique_ptr<QObject> test = makeTest();
        status = QTest::qExec(test.get(), argc, argv);
    }
    QDir::setCurrent(previous);
    return status;
}

} // namespace widgettest
