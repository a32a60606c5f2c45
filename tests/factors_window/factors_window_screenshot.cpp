// Renders the factors window, as a player sees it with one factor changed and not yet saved,
// to a PNG file. Run under an X server: factors_window_screenshot OUTPUT.png
#include "factors/factors_file.h"
#include "factors_window/factors_window.h"
#include "pricing/multipliers.h"
#include "translations/language.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The desktop's language (LANG), from the build's translations: this tool is not where
    // the programs are, beside which they are found.
    bidquill::LoadTranslations(application, {QStringLiteral(BIDQUILL_QM_DIR)});
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: factors_window_screenshot OUTPUT.png\n");
        return 2;
    }
    const QString output = QFileInfo(arguments.at(1)).absoluteFilePath();

    QTemporaryDir dir;
    if (!dir.isValid()) {
        return 1;
    }
    const std::string path = dir.filePath(QStringLiteral("setting.dat")).toStdString();
    pricing::MultiplierTable table = pricing::DefaultMultipliers;
    table.StatusMultiplier[3] = 2.1;
    factors::ReplaceFactorsFile(path, table, {});

    factors::FactorsWindow window;
    window.show();
    window.OpenFile(path);
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("reason.1"));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("0"));
    QTest::qWait(200);

    const QPixmap shot = window.screen()->grabWindow(window.winId());
    if (shot.isNull() || !shot.save(output, "PNG")) {
        std::fprintf(stderr, "factors_window_screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
