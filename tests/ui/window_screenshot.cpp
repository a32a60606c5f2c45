// Renders the window, as a user sees it after one calculation, to a PNG file.
// Run under an X server (scripts/screenshot.sh starts Xvfb): window_screenshot OUTPUT.png
#include "pricing/multipliers.h"
#include "settings/settings_file.h"
#include "translations/language.h"
#include "ui/Unit1.h"
#include "ui/bidquill_application.h"
#include "ui/spin_field.h"

#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    bidquill::TBidquillApplication application(argc, argv);
    // The desktop's language (LANG), from the build's translations: this tool is not where
    // the programs are, beside which they are found.
    bidquill::LoadTranslations(application, {QStringLiteral(BIDQUILL_QM_DIR)});
    const QStringList arguments = application.Arguments();
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: window_screenshot OUTPUT.png\n");
        return 2;
    }
    const QString output = QFileInfo(arguments.front()).absoluteFilePath();

    bidquill::TBidquillApplication::SetErrorBox([](const QString&, const QString& text) {
        std::fprintf(stderr, "window_screenshot: %s\n", qPrintable(text));
        std::exit(1);
    });

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return 1;
    settings::WriteDefaultMultipliers();
    application.SetArguments({QStringLiteral("debug")});

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.spe_Value->SetValue(100);
    form.cbx_status->setCurrentIndex(0);
    form.cbx_reseon->setCurrentIndex(3);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    form.spe_Value->setFocus();
    QTest::qWait(200);

    const QPixmap shot = form.screen()->grabWindow(form.winId());
    if (shot.isNull() || !shot.save(output, "PNG")) {
        std::fprintf(stderr, "window_screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
