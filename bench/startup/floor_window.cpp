// The toolkit's floor for the main window: the same fourteen controls at the same places and
// sizes, from plain Qt widgets, and nothing else. The start-up benchmark measures the program
// against this.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The faces and sizes the window shows where "MS Sans Serif" is absent (Liberation Sans,
    // the package's dependency): 8 points, and the note and the lists at 7.5, the size at
    // which the window fits their texts. The application's font before any control exists,
    // so that no control changes its font.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    QFont fitted(QStringLiteral("Liberation Sans"));
    fitted.setPointSizeF(7.5);
    QApplication::setFont(fitted, "QPlainTextEdit");
    // A list told of a font change makes its popup at once; as in the window, the lists are
    // not told, and their popups are made when they first open, in the lists' font.
    struct : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::FontChange;
        }
    } popupsUnmade;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bidquill"));

    const auto label = [&](const char* text, int left, int top, int width, int height,
                           Qt::Alignment alignment = Qt::AlignRight) {
        auto* widget = new QLabel(QString::fromLatin1(text), &window);
        widget->setAlignment(alignment | Qt::AlignVCenter);
        widget->setGeometry(left, top, width, height);
    };
    const auto spin = [&](int left, int top) {
        (new QSpinBox(&window))->setGeometry(left, top, 89, 22);
    };
    const auto list = [&](const QStringList& entries, int top) {
        auto* widget = new QComboBox(&window);
        widget->installEventFilter(&popupsUnmade);
        widget->setFont(fitted);
        widget->addItems(entries);
        widget->setGeometry(112, top, 153, 21);
    };

    auto* note = new QPlainTextEdit(&window);
    note->setPlainText(QStringLiteral(
        "OK, this Util, although helpful is still not perfect and we could do with \n"
        "some help researching the prices.  Please e-mail Bidquill Research \n"
        "(research@bidquill.example) if you would like to be a researcher for this \n"
        "utility.  It doesn't involve a lot of work, just that you note down some \n"
        "information while you are playing your club-management game.\n"
        "\n"
        "Also if you find that you cannot buy the player you want for the price \n"
        "given here please e-mail Bidquill Research (research@bidquill.example)"));
    note->setReadOnly(true);
    // The window's note shows without scroll bars.
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setGeometry(16, 0, 329, 145);

    label("Value", 78, 152, 27, 13);
    spin(112, 152);
    label("all values *1000", 208, 152, 75, 13, Qt::AlignLeft);
    label("Bid made", 61, 176, 44, 13);
    spin(112, 176);
    auto* maintenance = new QPushButton(QStringLiteral("Button2"), &window);
    maintenance->setGeometry(280, 176, 75, 25);
    maintenance->hide();
    label("Player status", 45, 200, 60, 13);
    list({QStringLiteral("Indispensable"), QStringLiteral("Valuable Member of Squad"),
          QStringLiteral("Important 1st Team Player"),
          QStringLiteral("Hot Prospect for the future"), QStringLiteral("none")},
         200);
    label("Reason", 68, 224, 37, 13);
    list({QStringLiteral("Recently Bought by the club"), QStringLiteral("You are a rival club"),
          QStringLiteral("You are in the same division"), QStringLiteral("none")},
         224);
    (new QPushButton(QStringLiteral("Calculate"), &window))->setGeometry(112, 248, 89, 17);
    label("Bid to make", 49, 272, 56, 13);
    spin(112, 272);

    window.move(192, 107);
    window.resize(364, 317);
    window.show();
    return application.exec();
}
