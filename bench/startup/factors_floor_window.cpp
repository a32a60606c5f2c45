// The toolkit's floor for the factors window: the same controls in the same layouts, with the
// texts the window shows for the default settings file, the table of bids beside the fields
// included, from plain Qt widgets, and nothing else (no file is read; the bids are the pricing
// core's for the default factors). The start-up benchmark measures bidquill-factors against
// this.
//
// Usage: factors_floor_window [FILE]
// FILE is only shown, as the factors window shows the file it reads, so that both windows
// lay out the same text.
#include "pricing/bid.h"
#include "pricing/multipliers.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

// Builds the whole widget tree before the window is shown, then runs the event loop until the
// window closes. The window is declared after the application, so it is destroyed first, and it
// deletes the widgets made with new beneath it.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationDisplayName(QStringLiteral("Bidquill Factors"));
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QWidget window;
    // Qt replaces [*] with an asterisk only while the window is marked modified, which never
    // happens here, so the marker stays unseen. Without an argument the file name is empty.
    window.setWindowTitle(
        QStringLiteral("%1[*] \u2014 Bidquill Factors").arg(QFileInfo(path).fileName()));

    auto* layout = new QVBoxLayout(&window);
    auto* file = new QLabel(QStringLiteral("Factors in %1").arg(path), &window);
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    file->setWordWrap(true);
    layout->addWidget(file);
    // Made without a parent; addLayout hands it to the outer layout further down, once the fields
    // and the table are in place.
    auto* sides = new QHBoxLayout;
    auto* fields = new QVBoxLayout;
    sides->addLayout(fields);

    // The bids for a value of 1000: one row per status, one column per reason.
    const char* const statuses[] = {"Indispensable", "Valuable Member of Squad",
                                    "Important 1st Team Player", "Hot Prospect for the future",
                                    "none"};
    const char* const reasons[] = {"Recently Bought by the club", "You are a rival club",
                                   "You are in the same division", "none"};
    auto* bids =
        new QGroupBox(QStringLiteral("Bids these factors give (all values *1000)"), &window);
    {
        auto* grid = new QGridLayout(bids);
        auto* valueLabel = new QLabel(QStringLiteral("Value"), bids);
        auto* value = new QSpinBox(bids);
        // The range must come before the value: a spin box starts with 0 to 99 and would cut 1000
        // down to 99.
        value->setRange(std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
        value->setValue(1000);
        valueLabel->setBuddy(value);
        auto* valueLine = new QHBoxLayout;
        valueLine->addWidget(valueLabel);
        valueLine->addWidget(value);
        valueLine->addStretch(1);
        // Spans all five columns, the status names and the four reasons, so that this line does
        // not widen the first column alone.
        grid->addLayout(valueLine, 0, 0, 1, 5);
        for (int r = 0; r < 4; ++r) {
            auto* heading = new QLabel(QString::fromLatin1(reasons[r]), bids);
            heading->setWordWrap(true);
            heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            grid->addWidget(heading, 1, 1 + r);
            // Twelve average characters at least, with equal stretch, keep the four bid columns
            // alike while longer headings wrap.
            grid->setColumnMinimumWidth(1 + r, bids->fontMetrics().averageCharWidth() * 12);
            grid->setColumnStretch(1 + r, 1);
        }
        // Row 0 holds the value and row 1 the headings, so status s goes to row 2 + s and reason r
        // to column 1 + r: the last pair, s = 4 and r = 3, lands in row 6, column 4.
        for (int s = 0; s < 5; ++s) {
            grid->addWidget(new QLabel(QString::fromLatin1(statuses[s]), bids), 2 + s, 0);
            for (int r = 0; r < 4; ++r) {
                // Worked out once for a fixed 1000; editing the spin box does not change the
                // cells.
                auto* cell = new QLabel(QString::number(pricing::CalculateBidFrom(
                                            pricing::DefaultMultipliers, 1000, s, r)),
                                        bids);
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
                grid->addWidget(cell, 2 + s, 1 + r);
            }
        }
        // Row 7, below the last status, is empty and takes up any spare height, so the rows above
        // stay together.
        grid->setRowStretch(7, 1);
    }
    sides->addWidget(bids, 0, Qt::AlignTop);
    layout->addLayout(sides);

    // Each factor: its name, its value in a field and its default (the same for the default
    // file), and a hidden note, in columns of fixed widths.
    const QFontMetrics metrics = window.fontMetrics();
    // Sized for one of the longest texts a double needs to read back exactly: a sign, 17 digits
    // and a three-digit exponent, 24 characters in all, plus room for two more.
    const int valueWidth = metrics.horizontalAdvance(QStringLiteral("-2.2250738585072014e-308")) +
                           metrics.averageCharWidth() * 2;
    const int noteWidth = metrics.averageCharWidth() * 32;
    // Two text lines for each row, whether or not its note is shown.
    const int rowHeight = metrics.lineSpacing() * 2;
    // Starts at the heading's width, so the column is never narrower than its heading; each group
    // then widens it to its longest default.
    int defaultWidth = metrics.horizontalAdvance(QStringLiteral("Default"));
    int nameWidth = 0;
    // Kept because the shared column widths are known only after both groups have been built.
    std::vector<QGridLayout*> grids;
    using Factor = std::pair<const char*, const char*>;
    QLineEdit* first = nullptr;
    // Adds one titled box to the fields column. Through its reference captures it also records the
    // grid, widens the shared name and default widths, and remembers the first field made.
    const auto group = [&](const char* title, std::initializer_list<Factor> factors) {
        auto* box = new QGroupBox(QString::fromLatin1(title), &window);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("Value"), box), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Default"), box), 0, 2);
        grid->setColumnStretch(3, 1);
        grid->setColumnMinimumWidth(1, valueWidth);
        grid->addWidget(new QLabel(QStringLiteral("Note"), box), 0, 3);
        grid->setColumnMinimumWidth(3, noteWidth);
        grids.push_back(grid);
        fields->addWidget(box);
        int line = 1;
        for (const auto& [name, value] : factors) {
            auto* label = new QLabel(QString::fromLatin1(name), box);
            auto* field = new QLineEdit(QString::fromLatin1(value), box);
            label->setBuddy(field);
            nameWidth = std::max(nameWidth, metrics.horizontalAdvance(label->text()));
            defaultWidth =
                std::max(defaultWidth, metrics.horizontalAdvance(QString::fromLatin1(value)));
            auto* note = new QLabel(box);
            note->setWordWrap(true);
            // Hidden explicitly, or showing the window would show it as well. A hidden widget asks
            // for no space, so the column and row minimums hold its place.
            note->hide();
            grid->setRowMinimumHeight(line, rowHeight);
            grid->addWidget(label, line, 0);
            grid->addWidget(field, line, 1);
            grid->addWidget(new QLabel(QString::fromLatin1(value), box), line, 2);
            grid->addWidget(note, line, 3);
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
    // Runs after both calls to group, so that names and defaults line up across the two boxes:
    // each grid gets the widest name of either one plus one character.
    for (QGridLayout* each : grids) {
        each->setColumnMinimumWidth(0, nameWidth + metrics.averageCharWidth());
        each->setColumnMinimumWidth(2, defaultWidth);
    }
    fields->addStretch(1);

    auto* statusLine = new QHBoxLayout;
    auto* status = new QLabel(&window);
    status->setWordWrap(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    // Stays hidden when the window is shown, and the layout gives it no room, leaving the whole
    // line to the status label.
    cancel->hide();
    statusLine->addWidget(status, 1);
    statusLine->addWidget(cancel);
    layout->addLayout(statusLine);

    // Buttons with room around their texts; no default button.
    const auto roomy = [](QPushButton* button) {
        // The ampersand marks the shortcut letter and is not drawn, so it is left out of the
        // measure: "&Save" is measured as "Save", plus four average characters. The button is
        // returned so that the call can sit inside addWidget.
        button->setMinimumWidth(
            button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) +
            button->fontMetrics().averageCharWidth() * 4);
        return button;
    };
    roomy(cancel);
    auto* buttons = new QHBoxLayout;
    // The ellipsis is not in Latin-1, hence fromUtf8 here, unlike the other char texts.
    for (const char* text : {"&Open…", "&Import…", "&Export…", "&Reset to defaults"}) {
        buttons->addWidget(roomy(new QPushButton(QString::fromUtf8(text), &window)));
    }
    // The stretch pushes Save and Close to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(roomy(new QPushButton(QStringLiteral("&Save"), &window)));
    buttons->addWidget(roomy(new QPushButton(QStringLiteral("&Close"), &window)));
    layout->addLayout(buttons);

    for (QKeySequence::StandardKey key :
         {QKeySequence::Save, QKeySequence::Open, QKeySequence::Close, QKeySequence::Quit}) {
        // Each of the four keys, Save and Open included, simply closes the window.
        new QShortcut(key, &window, &window, &QWidget::close);
    }
    auto* paste = new QAction(QStringLiteral("Import from clip&board"), &window);
    paste->setShortcut(QKeySequence::Paste);
    window.addAction(paste);
    // With this policy the window's own actions form its context menu, so paste must be added to
    // the window, not just parented to it.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    window.setAcceptDrops(true);
    // Set by the first call to group, so it is the Indispensable field. Asked for before the
    // window is shown, the focus arrives once the window becomes active.
    first->setFocus();

    window.show();
    return application.exec();
}
