// bidquill-factors: the factors window, on the file named on its command line or, without
// one, on the file the menu's Bidquill reads.
#include "factors/factors.h"
#include "factors/factors_file.h"
#include "factors_window/factors_window.h"
#include "translations/language.h"
#include "ui/window_mark.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <string>

#ifndef BIDQUILL_VERSION
#error "BIDQUILL_VERSION must be defined by the build"
#endif

namespace {

constexpr const char* Usage = "Usage: bidquill-factors [FILE]\n"
                              "Shows the nine factors of Bidquill's settings file in a window, to "
                              "change, save,\nreset, import and export. Without FILE, the file "
                              "Bidquill reads when started\nfrom the menu.\n";

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

// Gives the program its icon once its first window has painted, as Bidquill does: reading the
// icon (the PNG files, through the image format plug-ins) costs milliseconds, and a zero-time
// timer started at show() still runs before that paint, which waits for the server's expose.
class IconAfterFirstPaint : public QObject {
  public:
    explicit IconAfterFirstPaint(QApplication& application) : application_(application) {
        application.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            application_.removeEventFilter(this);
            QMetaObject::invokeMethod(
                &application_, [this] { application_.setWindowIcon(ApplicationIcon()); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QApplication& application_;
};

} // namespace

int main(int argc, char* argv[]) {
    // Before the application object, which would take a display: these need none.
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "--version") {
        std::printf("bidquill-factors %s\n", BIDQUILL_VERSION);
        return 0;
    }
    if (argc > 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    QApplication application(argc, argv);
    // Bidquill's on X11 (the window class, which the desktop entry's StartupWMClass names)
    // and on Wayland (the application id): docks show the window as Bidquill's, whose
    // desktop entry offers it.
    application.setApplicationName(QStringLiteral("bidquill"));
    application.setApplicationDisplayName(QLatin1String(factors::FactorsWindow::Title));
    application.setDesktopFileName(QStringLiteral("example.bidquill.Bidquill"));
    // The desktop's language; English loads nothing.
    bidquill::LoadTranslations(application);

    std::string path;
    QString trouble;
    if (argc == 2) {
#ifdef _WIN32
        // The UTF-16 command line, as UTF-8: argv holds the ANSI code page's reading of it.
        path = QApplication::arguments().value(1).toStdString();
#else
        path = argv[1]; // a file name is bytes, as given
#endif
    } else {
        try {
            path = factors::DefaultSettingsPath();
        } catch (const factors::Refusal& refusal) {
            trouble = factors::RefusalText(refusal);
        }
    }

    IconAfterFirstPaint icon(application);
    factors::FactorsWindow window;
    // Known to the installer as Bidquill's, before any box about the file.
    bidquill::MarkWindow(window, bidquill::WindowMark::Factors);
    // The fields filled before the window is shown: no second layout and paint. A warning
    // about the file comes once the window is up.
    if (!path.empty()) {
        window.OpenFile(path);
    }
    window.show();
    if (path.empty()) {
        window.Warn(trouble + QStringLiteral("\n\n") +
                    QCoreApplication::translate("FactorsProgram", "Open… chooses a file."));
    }
    return application.exec();
}
