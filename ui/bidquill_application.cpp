#include "ui/bidquill_application.h"

#include "translations/language.h"
#include "ui/dpi_scaling.h"
#include "ui/error_text.h"
#include "ui/message_box_text.h"

#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace bidquill {

namespace {

TBidquillApplication::ErrorBox& ErrorBoxSeam() {
    static TBidquillApplication::ErrorBox box;
    return box;
}

TBidquillApplication::Beeper& BeeperSeam() {
    static TBidquillApplication::Beeper beeper;
    return beeper;
}

void ShowErrorBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Plain text: the message may quote whatever was pasted into a field.
    box.setTextFormat(Qt::PlainText);
    // Sizes are for 96 dpi, as the window's; the line no wider than the scaled width.
    const int width = static_cast<int>(ScaledLength(MessageLineWidth, box.logicalDpiY()));
    box.setText(MessageBoxText(text, box.font(), width));
    // No narrower than its caption needs in a title bar: a short message alone would make a
    // box that shows only part of the program's name there.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(caption, box.logicalDpiY()), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

} // namespace

detail::TypedArguments::TypedArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        typed << QString::fromLocal8Bit(argv[i]);
}

TBidquillApplication::TBidquillApplication(int& argc, char** argv)
    : detail::TypedArguments(argc, argv), QApplication(argc, argv),
      title_(TitleFromExecutable(applicationFilePath())) {
    // The class part of the X11 window class (WM_CLASS), which the desktop entry's
    // StartupWMClass names: fixed here rather than taken from however the program was started.
    setApplicationName(QStringLiteral("bidquill"));
    // Wayland's application id and the desktop entry: the icon and the name in docks and
    // task switchers.
    setDesktopFileName(QStringLiteral("example.bidquill.Bidquill"));
    // The icon is given to the window system once the first window has painted: reading it
    // (the image format plug-ins, the PNG files) cost about 7 ms before the first paint.
    installEventFilter(this);
    // The window is drawn for "MS Sans Serif"; where it is absent, faces of the same widths
    // come first, then whatever sans serif the system offers.
    const QStringList faces{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Arimo")};
    QFont::insertSubstitutions(faces.front(), faces.mid(1));
    // The first of them that is installed is asked for by its own name: a name the system
    // lacks costs a search of all its faces for the nearest one (about 3 % of start-up).
    const QStringList installed = QFontDatabase::families();
    const auto face = std::find_if(faces.begin(), faces.end(), [&](const QString& name) {
        return installed.contains(name, Qt::CaseInsensitive);
    });
    // Set for the whole program before any control exists, so that no control first loads
    // the system's default face only to change it.
    setFont(QFont(face != faces.end() ? *face : faces.front(), 8));
    // The desktop's language, before any control takes its texts; English loads nothing.
    LoadTranslations(*this);
}

QIcon TBidquillApplication::ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

bool TBidquillApplication::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the program passes here until the first window's first paint; then the
    // filter goes, and the icon follows once that paint has reached the screen.
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(ApplicationIcon()); }, Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

TBidquillApplication& TBidquillApplication::Instance() {
    auto* application = dynamic_cast<TBidquillApplication*>(QCoreApplication::instance());
    if (!application)
        throw std::logic_error("the application object is not a TBidquillApplication");
    return *application;
}

QString TBidquillApplication::TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString TBidquillApplication::ReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void TBidquillApplication::ReportError(const std::exception& error) {
    const QString text = ReportText(ErrorText(error));
    if (ErrorBoxSeam())
        ErrorBoxSeam()(title_, text);
    else
        ShowErrorBox(title_, text);
}

void TBidquillApplication::Beep() {
    if (BeeperSeam())
        BeeperSeam()();
    else
        QApplication::beep();
}

void TBidquillApplication::SetErrorBox(ErrorBox box) {
    ErrorBoxSeam() = std::move(box);
}

void TBidquillApplication::SetBeeper(Beeper beeper) {
    BeeperSeam() = std::move(beeper);
}

} // namespace bidquill
