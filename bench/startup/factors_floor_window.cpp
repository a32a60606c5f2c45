// The toolkit's floor for the factors window: the same controls in the same layouts, with the
// texts the window shows for the default settings file, from plain Qt widgets, and nothing
// else (no file is read). The start-up benchmark measures bidquill-factors against this.
//
// Usage: factors_floor_window [FILE]
// FILE is only shown, as the factors window shows the file it reads, so that both windows
// lay out the same text.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <utility>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationDisplayName(QStringLiteral("Bidquill Factors"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bidquill Factors[*]"));

    auto* layout = new QVBoxLayout(&window);
    auto* file = new QLabel(
        QStringLiteral("Factors in %1").arg(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()),
        &window);
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    file->setWordWrap(true);
    layout->addWidget(file);

    // Each factor: its name, its value in a field and its default (the same for the default
    // file), and an empty note.
    using Factor = std::pair<const char*, const char*>;
    QLineEdit* first = nullptr;
    const auto group = [&](const char* title, std::initializer_list<Factor> factors) {
        auto* box = new QGroupBox(QString::fromLatin1(title), &window);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("Value"), box), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Default"), box), 0, 2);
        grid->setColumnStretch(3, 1);
        layout->addWidget(box);
        int line = 1;
        for (const auto& [name, value] : factors) {
            auto* label = new QLabel(QString::fromLatin1(name), box);
            auto* field = new QLineEdit(QString::fromLatin1(value), box);
            label->setBuddy(field);
            grid->addWidget(label, line, 0);
            grid->addWidget(field, line, 1);
            grid->addWidget(new QLabel(QString::fromLatin1(value), box), line, 2);
            grid->addWidget(new QLabel(box), line, 3);
            ++line;
            if (first == nullptr) {
                first = field;
            }
        }
    };
    group("Player status", {{"Indispensable", "3.46"},
                            {"Valuable Member of Squad", "3.15"},
                            {"Important 1st Team Player", "3.22"},
                            {"Hot Prospect for the future", "1.78"},
                            {"none", "1"}});
    group("Reason", {{"Recently Bought by the club", "2.25"},
                     {"You are a rival club", "1.68"},
                     {"You are in the same division", "1.45"},
                     {"none", "1"}});

    auto* statusLine = new QHBoxLayout;
    auto* status = new QLabel(&window);
    status->setWordWrap(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    cancel->hide();
    statusLine->addWidget(status, 1);
    statusLine->addWidget(cancel);
    layout->addLayout(statusLine);

    auto* buttons = new QHBoxLayout;
    for (const char* text : {"&Open…", "&Import…", "&Export…", "&Reset to defaults"}) {
        buttons->addWidget(new QPushButton(QString::fromUtf8(text), &window));
    }
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("&Save"), &window);
    save->setDefault(true);
    buttons->addWidget(save);
    buttons->addWidget(new QPushButton(QStringLiteral("&Close"), &window));
    layout->addLayout(buttons);

    for (QKeySequence::StandardKey key :
         {QKeySequence::Save, QKeySequence::Open, QKeySequence::Close, QKeySequence::Quit}) {
        new QShortcut(key, &window, &window, &QWidget::close);
    }
    first->setFocus();

    window.show();
    return application.exec();
}
