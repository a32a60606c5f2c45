/*
 * Lets the player edit the nine factors as texts and moves them between the fields, the settings
 * file, exported texts and the clipboard. The fields hold the working state and savedTexts_ what
 * the file was last known to hold; the difference between them decides what counts as unsaved,
 * what a save sends, and which fields another program's change may refresh. Files chosen later are
 * read on threads of their own under a token, and saves go through writer_, whose end arrives in
 * SaveFinished. Widgets are touched on the window's thread alone, so the work given to a reading
 * must keep to its own copies.
 */
#include "factors_window/factors_window.h"
#include "factors_window/bids_table.h"

#include "factors/factors.h"
#include "factors/factors_file.h"
#include "pricing/multiplier_names.h"
#include "settings/error_map.h"
#include "settings/settings_file.h"
#include "translations/factor_names.h"
#include "translations/messages.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace factors {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A path as messages show it: escaped as the command escapes it.
QString Shown(const std::string& path) {
    return Text(Escaped(path));
}

// The number in a field, or none for an empty or a refused text. Callers cannot tell those two
// apart; CheckField parses the text again to find the words for its note.
std::optional<double> ValueOf(const QString& text) {
    const std::string typed = text.toStdString();
    const std::string_view value = Trimmed(typed);
    if (value.empty()) {
        return std::nullopt; // no refusal raised for it: the fields are empty while filled
    }
    try {
        return ParseFactorValue(value);
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

// The folder a file dialog starts in: that of the settings file.
QString FolderOf(const std::string& path) {
    return QFileInfo(Text(path)).absolutePath();
}

// Where texts of factors are kept and shared from: the user's documents.
QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation gives an empty string where it cannot determine the folder; the home
    // directory stands in for it.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// Qt's dialogs and URLs give paths with forward slashes; on Windows they become backslashes,
// elsewhere the path stays as it is. The result is UTF-8.
std::string NativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

// A named format (factors/formats.h) in the program's language, filled as the command fills
// it: a counted one in the form the language gives the count, English's own where no
// translation is loaded.
QString Translated(const Format& format, const std::vector<std::string>& arguments = {},
                   unsigned long long count = 0, const char* context = FormatContext) {
    // A format without a text stands for no message and gives an empty one.
    if (format.text == nullptr) {
        return {};
    }
    QString text;
    if (std::strstr(format.text, "%n") == nullptr) {
        text = QCoreApplication::translate(context, format.text);
    } else {
        // Qt counts in an int: a larger count keeps its last two digits, which pick the form.
        constexpr unsigned long long Largest = 1'000'000'000;
        // A count below Largest goes in as it is; 3000000021 goes in as 1000000021, which fits an
        // int and ends in the same two digits.
        const int n = static_cast<int>(count < Largest ? count : Largest + count % 100);
        text = QCoreApplication::translate(context, format.text, nullptr, n);
        // With no translation loaded, Qt returns the source text with the number filled in, which
        // is how that case is recognised here. English then needs its own form for 1: a count of 1
        // takes format.one where there is one, so that it reads "1 byte" and not "1 bytes".
        if (text ==
            QString::fromUtf8(format.text).replace(QLatin1String("%n"), QString::number(n))) {
            text = QString::fromUtf8(count == 1 && format.one != nullptr ? format.one : format.text)
                       .replace(QLatin1String("%n"), QString::number(n));
        }
        if (static_cast<unsigned long long>(n) != count) {
            text.replace(QString::number(n), QString::number(count));
        }
    }
    // The arguments go in last, so that a "%n" or a number inside one of them, say in a file's
    // name, is not taken for the count above.
    return Text(Filled(text.toStdString(), arguments));
}

// A message's arguments in the program's language: a quotation cut short says its length in
// the language's words.
std::vector<std::string> TranslatedArguments(const std::vector<factors::Argument>& arguments) {
    std::vector<std::string> texts;
    for (const factors::Argument& argument : arguments) {
        texts.push_back(
            argument.format.text == nullptr
                ? argument.text
                : Translated(argument.format, {argument.text}, argument.count).toStdString());
    }
    return texts;
}

QString Translated(const Format& format, const QString& first, const QString& second) {
    return Translated(format, {first.toStdString(), second.toStdString()});
}

// IOErrorText translated: the message and, in parentheses, the reason.
QString ErrorText(const settings::IOError& error) {
    const QString message = bidquill::TranslatedMessage(error);
    // This reason holds a count, the file's size, so it is worded from its format in the plural
    // form the language wants. That format is translated under "Reasons", not under the context of
    // the factors' own messages.
    if (const auto* longer = dynamic_cast<const settings::LongerFileError*>(&error)) {
        const QString reason =
            Translated(settings::LongerFileReason, {}, longer->size(), "Reasons");
        return Translated(format::Reason, message, reason);
    }
    // Without a reason the message stands alone, with no empty parentheses after it.
    if (error.reason().empty()) {
        return message;
    }
    return Translated(format::Reason, message, bidquill::TranslatedReason(Escaped(error.reason())));
}

// A message of the factors in the program's language.
QString WordingText(const Wording& wording) {
    // Built from the inside out: first the error or the format, then the label before it, then the
    // place before both. With all of them set the result reads "where: label: text", so the order
    // of these steps is the order of the words, reversed.
    QString text;
    if (wording.error) {
        text = ErrorText(*wording.error);
        // An error may carry a further part, such as how many factors were read before it; that
        // part follows the error after a semicolon.
        if (wording.format.text != nullptr) {
            text = Translated(
                format::AndThen, text,
                Translated(wording.format, TranslatedArguments(wording.arguments), wording.count));
        }
    } else {
        text = Translated(wording.format, TranslatedArguments(wording.arguments), wording.count);
    }
    if (!wording.label.empty()) {
        text = Translated(format::Where, Text(wording.label), text);
    }
    if (!wording.where.empty()) {
        text = Translated(format::Where, Text(wording.where), text);
    }
    return text;
}

} // namespace

QString RefusalText(const Refusal& refusal) {
    // One line for each wording, in their order, so that a text refused for several reasons is
    // reported whole in one box.
    QStringList lines;
    for (const Wording& wording : refusal.wordings()) {
        lines << WordingText(wording);
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// ReadFailure as the window shows it, translated.
QString ReadFailureText(const std::string& path, const FactorsRead& read) {
    return WordingText(ReadFailureWording(path, read));
}

} // namespace

FactorsWindow::FactorsWindow(QWidget* parent) : QWidget(parent), writer_(this) {
    setWindowTitle(QLatin1String(Title));

    auto* layout = new QVBoxLayout(this);
    fileLabel_ = new QLabel(this);
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLabel_->setWordWrap(true);
    layout->addWidget(fileLabel_);
    // The fields on the left, the bids they give beside them.
    auto* sides = new QHBoxLayout;
    auto* fields = new QVBoxLayout;
    sides->addLayout(fields);
    bids_ = new BidsTable(this);
    sides->addWidget(bids_, 0, Qt::AlignTop);
    layout->addLayout(sides);

    // Every column as wide in both groups, whatever a note says: a value column that holds
    // the longest factor the command writes, and notes that wrap in a column of their own.
    const QFontMetrics metrics = fontMetrics();
    const int valueWidth = metrics.horizontalAdvance(QStringLiteral("-2.2250738585072014e-308")) +
                           metrics.averageCharWidth() * 2;
    const int noteWidth = metrics.averageCharWidth() * 32;
    // Room in each row for a note of two lines, so that one never squeezes the fields.
    const int rowHeight = metrics.lineSpacing() * 2;
    int defaultWidth = metrics.horizontalAdvance(tr("Default"));
    QGroupBox* group = nullptr;
    const char* groupName = nullptr;
    QGridLayout* grid = nullptr;
    std::vector<QGridLayout*> grids;
    int nameWidth = 0;
    int line = 0;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const pricing::MultiplierName& name = pricing::MultiplierNames[k];
        if (group == nullptr || std::strcmp(groupName, name.group) != 0) {
            groupName = name.group;
            group = new QGroupBox(bidquill::FactorName(name.group), this);
            grid = new QGridLayout(group);
            grid->addWidget(new QLabel(tr("Value"), group), 0, 1);
            grid->addWidget(new QLabel(tr("Default"), group), 0, 2);
            grid->setColumnStretch(3, 1);
            grid->setColumnMinimumWidth(1, valueWidth);
            // Headed, so that the column and the spacing before it hold while no note shows.
            grid->addWidget(new QLabel(tr("Note"), group), 0, 3);
            grid->setColumnMinimumWidth(3, noteWidth);
            grids.push_back(grid);
            fields->addWidget(group);
            line = 1;
        }
        const QString standard =
            Text(FactorText(pricing::MultiplierEntry(pricing::DefaultMultipliers, k)));
        Row& row = rows_[k];
        auto* label = new QLabel(bidquill::FactorName(name.listText), group);
        row.field = new QLineEdit(group);
        row.field->setObjectName(QLatin1String(name.position));
        // The entry and its list: "none" is in both.
        row.field->setAccessibleName(
            tr("%1 (%2)").arg(label->text(), bidquill::FactorName(name.group)));
        label->setBuddy(row.field);
        // The text's advance, not sizeHint(): that lays the label out once more before the
        // window is polished, a few per cent of the start-up.
        nameWidth = std::max(nameWidth, label->fontMetrics().horizontalAdvance(label->text()));
        defaultWidth = std::max(defaultWidth, metrics.horizontalAdvance(standard));
        row.note = new QLabel(group);
        row.note->setObjectName(QLatin1String(name.position) + QStringLiteral(".note"));
        // Wrapped in its column, never widening it; shown only with something to say, so that
        // no empty label is read out under its group's name.
        row.note->setWordWrap(true);
        row.note->hide();
        grid->setRowMinimumHeight(line, rowHeight);
        grid->addWidget(label, line, 0);
        grid->addWidget(row.field, line, 1);
        grid->addWidget(new QLabel(standard, group), line, 2);
        grid->addWidget(row.note, line, 3);
        ++line;
        // Runs for typing and for setText alike, but not when setText gives a field the text it
        // already has. Refresh uses save_ and export_, which are made further down, so no field
        // may be given a text in this constructor before they exist.
        connect(row.field, &QLineEdit::textChanged, this, [this, k] {
            CheckField(k);
            Refresh();
        });
    }

    // The values of both groups in one column.
    for (QGridLayout* each : grids) {
        // With room for a label's rounding to whole pixels.
        each->setColumnMinimumWidth(0, nameWidth + metrics.averageCharWidth());
        // The widest name and default are known only after every row has been measured, hence this
        // second pass over the grids.
        each->setColumnMinimumWidth(2, defaultWidth);
    }
    fields->addStretch(1);

    auto* statusLine = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->hide();
    statusLine->addWidget(status_, 1);
    statusLine->addWidget(cancel_);
    layout->addLayout(statusLine);

    auto* buttons = new QHBoxLayout;
    open_ = new QPushButton(tr("&Open…"), this);
    import_ = new QPushButton(tr("&Import…"), this);
    export_ = new QPushButton(tr("&Export…"), this);
    reset_ = new QPushButton(tr("&Reset to defaults"), this);
    save_ = new QPushButton(tr("&Save"), this);
    close_ = new QPushButton(tr("&Close"), this);
    // No default button, whose frame would hide the focus: Ctrl+S saves from anywhere.
    // Room around each text in every language; the style's own is a few pixels.
    for (QPushButton* button : {open_, import_, export_, reset_, save_, close_, cancel_}) {
        const QFontMetrics& buttonMetrics = button->fontMetrics();
        // The & marks the shortcut letter and is not drawn as a character, so it is left out of
        // the measured width.
        button->setMinimumWidth(
            buttonMetrics.horizontalAdvance(QString(button->text()).remove(u'&')) +
            buttonMetrics.averageCharWidth() * 4);
    }
    for (QPushButton* button : {open_, import_, export_, reset_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    connect(open_, &QPushButton::clicked, this, &FactorsWindow::OpenOther);
    connect(import_, &QPushButton::clicked, this, &FactorsWindow::Import);
    connect(export_, &QPushButton::clicked, this, &FactorsWindow::Export);
    connect(reset_, &QPushButton::clicked, this, &FactorsWindow::ResetToDefaults);
    // A lambda, so that Save runs with its default arguments: clicked carries a bool of its own,
    // which must not end up as force.
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(cancel_, &QPushButton::clicked, this, &FactorsWindow::CancelWork);
    connect(&writer_, &FactorsWriter::Waiting, this, &FactorsWindow::ShowWaiting);
    connect(&writer_, &FactorsWriter::Finished, this, &FactorsWindow::SaveFinished);
    new QShortcut(QKeySequence::Save, this, this, [this] {
        // A shortcut of the window fires whatever the state of the button is, so each one asks the
        // button that stands for the same action.
        if (save_->isEnabled()) {
            Save();
        }
    });
    new QShortcut(QKeySequence::Open, this, this, [this] {
        if (open_->isEnabled()) {
            OpenOther();
        }
    });
    // Ctrl+V outside a field: a field pastes into itself first.
    auto* paste = new QAction(tr("Import from clip&board"), this);
    paste->setObjectName(QStringLiteral("importFromClipboard"));
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, [this] {
        if (import_->isEnabled()) {
            ImportFromClipboard();
        }
    });
    addAction(paste);
    // The window's own actions make up its context menu, so the import from the clipboard is
    // offered there besides its shortcut.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setAcceptDrops(true);
    for (const Row& row : rows_) {
        row.field->installEventFilter(this); // a file dropped on a field is imported too
    }
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    new QShortcut(QKeySequence::Quit, this, this, &QWidget::close);
    rows_.front().field->setFocus();
}

// --- Reading ----------------------------------------------------------------------------------

void FactorsWindow::OpenFile(const std::string& path) {
    // Unlike OpenChosen, this reads on the calling thread, so that the fields are filled on
    // return. Defaults are made for the menu's own file alone; another path that does not exist is
    // just reported. What went wrong in making the file is handed on as trouble, which ShowFile
    // shows only if the reading fails as well.
    QString trouble;
    if (IsDefaultSettingsPath(path)) {
        try {
            WriteDefaultsIfMissing(path);
        } catch (const settings::IOError& error) {
            trouble = Translated(format::Where, Shown(settings::FileOfError(error, path)),
                                 ErrorText(error));
        } catch (const Refusal& refusal) {
            trouble = RefusalText(refusal);
        }
    }
    ShowFile(path, ReadFactors(path), trouble);
}

void FactorsWindow::ShowFile(const std::string& path, const FactorsRead& read,
                             const QString& trouble) {
    // Whatever the fields held is replaced from here on, so unsaved changes must have been dealt
    // with before: OpenOther asks about them before it lets the player choose a file.
    path_ = path;
    fileLabel_->setText(tr("Factors in %1").arg(Shown(path)));
    ShowTitle();
    Say({});
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const double& value = pricing::MultiplierEntry(read.table, k);
        // Entries from read.count on were not read and show as empty, not as the 0.0 the table
        // holds for them: with a count of 3, entries 0 to 2 get a text. The saved text is set
        // before the field, so that the check run by textChanged already finds the two alike.
        savedTexts_[k] = k < read.count ? Text(FactorText(value)) : QString();
        rows_[k].field->setText(savedTexts_[k]);
    }
    // Needed even after the loop: a field whose text stays the same sends no signal, yet the path
    // and the saved texts have changed.
    Refresh();
    if (read.error) {
        QString text = ReadFailureText(path, read);
        // A missing file is no dead end: the box adds how to fill the fields and make one.
        if (read.error->code() == settings::FileNotFoundCode) {
            text += QStringLiteral("\n\n") +
                    tr("Reset to defaults or Import… fills the fields; Save makes the file.");
        }
        if (!trouble.isEmpty()) {
            text = trouble + QStringLiteral("\n\n") + text;
        }
        // The status line gets the failure alone, the box also the hint and the earlier trouble.
        // The status comes first because Warn, once the window is on the screen, returns only when
        // its box is closed.
        Say(ReadFailureText(path, read));
        Warn(text);
    } else if (const std::uintmax_t extra = BytesAfterTheFactors(path); extra > 0) {
        Say(Translated(format::BytesAfter, {}, extra));
    }
    // Also after a failed reading: the folder is watched as well, so a file that appears there
    // later is noticed.
    Watch();
}

void FactorsWindow::OpenOther() {
    if (!MaySetChangesAside(tr("Save them before opening another file?"), false)) {
        return;
    }
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Open a settings file"), FolderOf(path_),
                                     tr("Settings files (*.dat);;All files (*)"));
    if (!chosen.isEmpty()) {
        OpenChosen(NativePath(chosen));
    }
}

void FactorsWindow::OpenChosen(const std::string& path) {
    // A text of factors read as a settings file gives nine numbers made of its letters: a
    // file longer than a settings file is first read as a text, off the window's thread.
    struct Look {
        bool text = false;
        pricing::MultiplierTable table{};
        FactorsRead read; // as a settings file, where it is no text
    };
    StartReading(ReadInBackground<Look>(
                     this,
                     [path] {
                         // Runs on the reading's thread: it works on its own copies of the path
                         // and of the result, and must not touch the window.
                         Look look;
                         if (BytesAfterTheFactors(path) > 0) {
                             try {
                                 look.table = ReadFactorsFile(path);
                                 // Reached only if ReadFactorsFile raised nothing; a refusal
                                 // leaves text false, and the file is then read as settings below.
                                 look.text = true;
                             } catch (const Refusal&) {
                                 // Not a text of factors: opened as a settings file.
                             }
                         }
                         if (!look.text) {
                             look.read = ReadFactors(path);
                         }
                         return look;
                     },
                     [this, path](const ReadOutcome<Look>& outcome) {
                         // Before the question below: while reading_ is still set, the timer of
                         // StartReading would bring up Cancel behind the open box, and Save would
                         // stay disabled.
                         EndReading();
                         if (!outcome.result.text) {
                             ShowFile(path, outcome.result.read, {});
                             return;
                         }
                         const auto answer = QMessageBox::question(
                             this, QLatin1String(Title),
                             tr("%1 is a text of factors, as Export… writes it, not a settings "
                                "file.\n\nImport its factors into the fields instead? Save "
                                "then writes them to %2.")
                                 .arg(Shown(path), Shown(path_)),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
                         if (answer == QMessageBox::Yes) {
                             // path_ stays what it was: the text only fills the fields, and Save
                             // goes on writing to the settings file opened before.
                             ImportTable(outcome.result.table, Shown(path));
                         } else {
                             Say(tr("Nothing opened."));
                         }
                     }),
                 tr("Reading %1…").arg(Shown(path)));
}

// --- The fields -------------------------------------------------------------------------------

std::optional<pricing::MultiplierTable> FactorsWindow::Table() const {
    // All or nothing: one field that is empty or refused gives no table, so that a caller never
    // saves or exports one with a gap filled by 0.0.
    pricing::MultiplierTable table{};
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const std::optional<double> value = ValueOf(rows_[k].field->text());
        if (!value) {
            return std::nullopt;
        }
        pricing::MultiplierEntry(table, k) = *value;
    }
    return table;
}

// Where both texts are numbers, the numbers count: "3.460" over a saved "3.46" is no change, while
// "-0" over "0" is one, since their bits differ. Otherwise the texts are compared, so an entry
// that could not be read, saved as empty, stays untouched until something is typed, and a cleared
// field counts as changed.
bool FactorsWindow::Touched(int k) const {
    const QString text = rows_[k].field->text();
    const std::optional<double> now = ValueOf(text);
    const std::optional<double> saved = ValueOf(savedTexts_[k]);
    return now && saved ? !SameBits(*now, *saved) : text != savedTexts_[k];
}

bool FactorsWindow::HasUnsavedChanges() const {
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        if (Touched(k)) {
            return true;
        }
    }
    return false;
}

// Fills the fields and leaves savedTexts_ alone, so that values which differ from the file's count
// as unsaved until they are written or TakeAsSaved is called.
void FactorsWindow::ShowTable(const pricing::MultiplierTable& table) {
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        rows_[k].field->setText(Text(FactorText(pricing::MultiplierEntry(table, k))));
    }
}

void FactorsWindow::TakeAsSaved() {
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        // From here on Touched is false for every entry. No field changes its text, so no signal
        // comes, and Refresh must be called to clear the mark in the title.
        savedTexts_[k] = rows_[k].field->text();
    }
    Refresh();
}

// Sets the note beside a field and repeats it in the field's accessible description, so that it is
// read out with the field. A note does not always bar saving: for 0 it says that every bid is 0,
// but the value is a number and passes Table. An empty or refused text has no number and does bar
// it.
void FactorsWindow::CheckField(int k) {
    const pricing::MultiplierName& name = pricing::MultiplierNames[k];
    Row& row = rows_[k];
    const std::string text = row.field->text().toStdString();
    QString note;
    try {
        if (const std::optional<Format> mark = FactorMarkFormat(ParseFactorValue(Trimmed(text)))) {
            note = Translated(*mark);
        }
    } catch (const Refusal& refusal) {
        // An empty field gets a short note of its own in place of the wording of the refusal.
        note = Trimmed(text).empty() ? tr("no value") : RefusalText(refusal);
    }
    row.note->setText(note);
    row.note->setVisible(!note.isEmpty());
    QString description =
        tr("%1, %2, default %3")
            .arg(bidquill::FactorName(name.group), QLatin1String(name.position),
                 Text(FactorText(pricing::MultiplierEntry(pricing::DefaultMultipliers, k))));
    if (!note.isEmpty()) {
        description = Translated(format::AndThen, description, note);
    }
    row.field->setAccessibleDescription(description);
}

void FactorsWindow::Refresh() {
    // Set only when it changes: each setting lays the title out anew.
    if (const bool modified = HasUnsavedChanges(); modified != isWindowModified()) {
        // This fills or empties the "[*]" place in the title set by ShowTitle.
        setWindowModified(modified);
    }
    // Everything derived from the fields is brought up to date here. Call it after a change of
    // path_, savedTexts_ or reading_, none of which sends a signal of its own.
    BidsTable::Factors factors;
    bool complete = true;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        factors[k] = ValueOf(rows_[k].field->text());
        complete = complete && factors[k].has_value();
    }
    const bool idle = !writer_.Busy() && !reading_;
    // Save also needs a path, which is empty where the program started without finding a settings
    // file; Export asks for its own and works without one.
    save_->setEnabled(idle && complete && !path_.empty());
    export_->setEnabled(idle && complete);
    bids_->Show(factors);
}

void FactorsWindow::ShowTitle() {
    // The file's name as its folder shows it, marked while changed; a "[*]" in it is its own.
    QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path_))).fileName();
    // Qt replaces a single "[*]" in a title by the mark for changes and shows a doubled one as
    // written: the file a[*].dat goes in as a[*][*].dat and is shown as a[*].dat.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name.isEmpty()
                       ? QString(QLatin1String(Title))
                       : QStringLiteral("%1[*] \u2014 %2").arg(name, QLatin1String(Title)));
}

void FactorsWindow::ResetToDefaults() {
    ShowTable(pricing::DefaultMultipliers);
    Say(tr("The default factors are in the fields; Save writes them to the file."));
}

// --- Saving -----------------------------------------------------------------------------------

void FactorsWindow::Save(bool force, OnConflict onConflict) {
    // Starts the write and returns; how it ended comes to SaveFinished.
    const std::optional<pricing::MultiplierTable> table = Table();
    // Besides the button, the shortcut and the answers to several boxes come here, so missing
    // numbers, a write under way and a reading under way are ruled out whoever calls.
    if (!table || writer_.Busy() || reading_) {
        return;
    }
    // Only what the player changed goes over the file as it is then.
    std::vector<FactorChange> changes;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        if (Touched(k)) {
            // The old value goes along so that the writer can tell whether the file has changed
            // since: a saved "3.46" edited to "3.5" gives {k, 3.46, 3.5}. It is none where the
            // entry was never read.
            changes.push_back({k, ValueOf(savedTexts_[k]), pricing::MultiplierEntry(*table, k)});
        }
    }
    // Kept for AskAboutConflicts, which may have to save again and must not lose the player's
    // leave to write over a longer file.
    savingForced_ = force;
    // The fields become read-only, so that nothing typed during the write is lost when
    // SaveFinished puts the written table in their place.
    SetBusy(true);
    Say(tr("Saving…"));
    writer_.Start(path_, std::move(changes), *table, onConflict, force);
}

void FactorsWindow::ShowWaiting() {
    // A signal that comes after the write has ended is ignored; otherwise Cancel would reappear
    // with nothing left to cancel.
    if (!writer_.Busy()) {
        return;
    }
    Say(tr("Waiting for another program that is writing this file…"));
    cancel_->show();
    cancel_->setFocus();
}

void FactorsWindow::SaveFinished(std::exception_ptr failure, const ChangesWritten& written) {
    SetBusy(false);
    // Taken and cleared before anything else, so that a save that fails leaves the window open and
    // a later, ordinary save does not close it. The branches that save again put the wish back.
    const bool closing = closeAfterSaving_;
    closeAfterSaving_ = false;
    if (changedWhileSaving_) {
        // Looked at once this write is handled: a change of another program's stays seen.
        changedWhileSaving_ = false;
        QMetaObject::invokeMethod(this, &FactorsWindow::FileChanged, Qt::QueuedConnection);
    }
    const std::string& path = path_;
    if (!failure && !written.committed) {
        // Nothing has been written at this point: the file and the player both changed at least
        // one factor, each to its own value.
        AskAboutConflicts(written);
        // The answer may have started another write, and the wish to close passes to that one.
        // After Cancel no write runs, and the window stays.
        closeAfterSaving_ = closing && writer_.Busy();
        return;
    }
    if (!failure) {
        // The table may differ from what was typed in more than its form: it also holds what
        // another program changed in the factors the player left alone. TakeAsSaved must follow,
        // since it copies the texts of the fields.
        ShowTable(written.table); // as the file holds them now: shortest decimals
        TakeAsSaved();
        QString text = tr("Saved. A running Bidquill keeps the factors it started with until it "
                          "is started again.");
        if (written.withoutLock) {
            text +=
                u' ' + QCoreApplication::translate("Errors", bidquill::WrittenWithoutLockMessage);
        }
        Say(text);
        Watch(); // the folder may be new, and the file is
        if (closing) {
            // Goes through closeEvent again, which now finds neither a write nor an unsaved change
            // and lets the window close.
            close();
        }
        return;
    }
    const QString notSaved = tr("Not saved.");
    try {
        // Raised again so that the handlers can sort the failure by its type. The first handler
        // that fits wins, so the broadest one, std::exception, must stay last.
        std::rethrow_exception(failure);
    } catch (const settings::WaitAbandoned&) {
        Say(tr("Not saved: the wait for the other program was cancelled."));
    } catch (const settings::IOError& error) {
        const QString message =
            Translated(format::Where, Shown(settings::FileOfError(error, path)), ErrorText(error));
        // A question rather than a failure: nothing has been written, and Yes starts the save
        // again with force. No is the default button, so that a hasty Enter leaves the file as it
        // is. The wish to close is put back before the new save.
        if (dynamic_cast<const settings::LongerFileError*>(&error) != nullptr) {
            Say({}); // nothing to say until the player answers
            const auto answer = QMessageBox::question(
                this, QLatin1String(Title),
                tr("%1 holds %2 bytes, more than the %3 of a settings file, so it may be some "
                   "other file.\n\nWrite the nine factors over it?")
                    .arg(Shown(path))
                    .arg(QFileInfo(Text(path)).size())
                    .arg(SettingsFileSize()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer == QMessageBox::Yes) {
                closeAfterSaving_ = closing;
                Save(true);
            } else {
                Say(notSaved);
            }
            return;
        }
        QString text = notSaved + QStringLiteral("\n\n") + message;
        // The error is made here only for its code, which marks a lock still held after the whole
        // wait.
        if (error.code() == settings::LockHeldError().code()) {
            text +=
                QStringLiteral("\n\n") +
                tr("Another program held the file for %1 seconds; try again once it is done.")
                    .arg(std::chrono::duration_cast<std::chrono::seconds>(settings::DefaultLockWait)
                             .count());
        }
        Say(notSaved);
        Warn(text);
    } catch (const Refusal& refusal) {
        Say(notSaved);
        Warn(notSaved + QStringLiteral("\n\n") + RefusalText(refusal));
    } catch (const std::exception& error) {
        Say(notSaved);
        Warn(notSaved + QStringLiteral("\n\n") +
             Translated(format::Where, Shown(path), Text(Escaped(error.what()))));
    }
}

void FactorsWindow::AskAboutConflicts(const ChangesWritten& written) {
    // Called with nothing written yet. Each conflict is listed with both values, and one answer
    // holds for all of them; Cancel, the default, leaves the fields and the file as they are.
    QStringList lines;
    for (const int k : written.conflicts) {
        lines << tr("%1: the file holds %2 now, you changed it to %3")
                     .arg(Text(FactorLabel(k)),
                          Text(FactorText(pricing::MultiplierEntry(written.table, k))),
                          rows_[k].field->text().trimmed());
    }
    QMessageBox box(QMessageBox::Question, QLatin1String(Title),
                    tr("Another program changed factors in the file that you changed too:") +
                        QStringLiteral("\n\n") + lines.join(u'\n') + QStringLiteral("\n\n") +
                        tr("Which should be saved?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.button(QMessageBox::Yes)->setText(tr("Keep &mine"));
    box.button(QMessageBox::No)->setText(tr("Take the &file's"));
    box.setDefaultButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes) {
        // KeepMine puts the player's value in for conflicting factors without asking again.
        Save(savingForced_, OnConflict::KeepMine);
    } else if (answer == QMessageBox::No) {
        // Here the conflicting entries stop being changes, so the save below sends just the
        // player's other ones.
        for (const int k : written.conflicts) {
            const QString text = Text(FactorText(pricing::MultiplierEntry(written.table, k)));
            savedTexts_[k] = text; // the file's, as if read: no longer a change of the player's
            rows_[k].field->setText(text);
        }
        // Asks again if need be: a change made to the file while the box was open can show up as a
        // new conflict.
        Save(savingForced_);
    } else {
        Say(tr("Not saved."));
    }
}

// --- Watching the file ------------------------------------------------------------------------

void FactorsWindow::Watch() {
    // May be called at any time and as often as wanted: it adds the watches that are missing and
    // drops those of a file opened before.
    if (path_.empty()) {
        return;
    }
    if (watcher_ == nullptr) {
        watcher_ = new QFileSystemWatcher(this);
        connect(watcher_, &QFileSystemWatcher::fileChanged, this, &FactorsWindow::FileChanged);
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &FactorsWindow::FileChanged);
    }
    const QString file = Text(path_);
    const QString folder = QFileInfo(file).absolutePath();
    // A file put in place by a rename is a new file, which the old watch does not see.
    if (!watcher_->files().contains(file) && QFileInfo::exists(file)) {
        watcher_->addPath(file);
    }
    if (!watcher_->directories().contains(folder) && QFileInfo::exists(folder)) {
        // The folder is watched too, since a file that does not exist yet cannot be; its making,
        // or a rename into place, is then seen through the folder.
        watcher_->addPath(folder);
    }
    // The sum of the two lists is a list of its own, so removing a path does not disturb the loop.
    for (const QString& other : watcher_->files() + watcher_->directories()) {
        if (other != file && other != folder) {
            watcher_->removePath(other);
        }
    }
}

void FactorsWindow::FileChanged() {
    if (path_.empty()) {
        return;
    }
    // The folder's watch also fires for other files in it, so a call does not mean that the
    // factors changed; TakeOthersChanges finds that out by comparing values. The watches are
    // renewed first, because a file replaced by a rename has lost its own.
    Watch();
    if (writer_.Busy()) {
        // The signal may come from this window's own write. It is only noted, and SaveFinished has
        // the file looked at afterwards.
        changedWhileSaving_ = true;
        return;
    }
    if (checking_) {
        // One look at a time: however many signals come while it runs, they lead to a single
        // further look.
        checkAgain_ = true; // once the look under way is done
        return;
    }
    // Read beside the window, as every reading of a file the window makes.
    const std::string path = path_;
    checking_ = ReadInBackground<FactorsRead>(
        this, [path] { return ReadFactors(path); },
        [this, path](const ReadOutcome<FactorsRead>& outcome) {
            // Cleared before FileChanged is called again below, which would otherwise take this
            // look for one still under way and do no more than set checkAgain_.
            checking_.reset();
            const bool again = std::exchange(checkAgain_, false);
            // A save may have begun during the reading; the fields must not change under it, so
            // the look is put off until it ends. A result for a file that is no longer the open
            // one is dropped by the comparison of the paths.
            if (writer_.Busy()) {
                changedWhileSaving_ = true;
            } else if (path == path_ && !outcome.failure && !outcome.result.error) {
                // A file gone or cut short meanwhile is left to Save, which says what it finds.
                TakeOthersChanges(outcome.result);
            }
            if (again) {
                FileChanged();
            }
        });
}

void FactorsWindow::TakeOthersChanges(const FactorsRead& read) {
    // Compares three values for each entry: the one last known, the one in the file now and the
    // one in the field. With 3.46 known and 3.5 in the file, a field at 3.46 becomes 3.5, a field
    // at 3.7 stays and counts as changed by both, and a field at 3.5 needs nothing.
    bool refreshed = false;
    bool both = false;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const double& now = pricing::MultiplierEntry(read.table, k);
        const std::optional<double> saved = ValueOf(savedTexts_[k]);
        if (saved && SameBits(*saved, now)) {
            continue;
        }
        if (!Touched(k)) {
            const QString text = Text(FactorText(now));
            savedTexts_[k] = text;
            rows_[k].field->setText(text);
            refreshed = true;
        } else if (const std::optional<double> mine = ValueOf(rows_[k].field->text());
                   !mine || !SameBits(*mine, now)) {
            // savedTexts_ keeps the old value here on purpose: Save passes it on as the value read
            // before, by which the conflict is recognised when the file is written.
            both = true;
        }
    }
    // With neither flag set the status line keeps its text, for instance the message of a save
    // that set off the watch itself.
    if (refreshed) {
        Say(tr("Another program changed the file: the fields you have not changed show its "
               "factors now.") +
            (both ? u' ' + tr("It changed factors you changed too; Save asks which to keep.")
                  : QString()));
    } else if (both) {
        Say(tr("Another program changed factors in the file that you changed too; Save asks "
               "which to keep."));
    }
}

void FactorsWindow::SetBusy(bool busy) {
    for (const Row& row : rows_) {
        // Read-only rather than disabled, so that the texts can still be selected and copied.
        row.field->setReadOnly(busy);
    }
    for (QPushButton* button : {open_, import_, reset_}) {
        // Save and Export are missing here because they depend on the fields as well; Refresh sees
        // to them at the end.
        button->setEnabled(!busy);
    }
    if (!busy) {
        // This only hides Cancel. ShowWaiting and the timer of StartReading show it, once there is
        // something worth cancelling.
        cancel_->hide();
    }
    Refresh();
}

// --- Import and export ------------------------------------------------------------------------

void FactorsWindow::Import() {
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Import factors"), DocumentsFolder(), tr("Factor texts (*.txt);;All files (*)"));
    if (!chosen.isEmpty()) {
        ImportFile(NativePath(chosen));
    }
}

void FactorsWindow::ImportFile(const std::string& source) {
    // The whole text read and checked before any field changes.
    StartReading(ReadInBackground<pricing::MultiplierTable>(
                     this, [source] { return ReadFactorsFile(source); },
                     [this, source](const ReadOutcome<pricing::MultiplierTable>& outcome) {
                         // First of all, so that the window is usable again whichever way the
                         // reading went.
                         EndReading();
                         if (!outcome.failure) {
                             ImportTable(outcome.result, Shown(source));
                             return;
                         }
                         try {
                             // The exception was caught on the reading's thread and carried over;
                             // raised again here, it can be told apart by type on the window's
                             // thread.
                             std::rethrow_exception(outcome.failure);
                         } catch (const Refusal& refusal) {
                             RefuseImport(refusal);
                         } catch (const std::exception& error) {
                             // An exception of another kind is made a Refusal with the file's name
                             // before it, so that RefuseImport can show either.
                             RefuseImport(Refusal(Escaped(source) + ": " + Escaped(error.what())));
                         }
                     }),
                 tr("Reading %1…").arg(Shown(source)));
}

void FactorsWindow::ImportFromClipboard() {
    const QString source = tr("the clipboard");
    try {
        // Read at once, without a thread, since the text is already in memory. A refusal is raised
        // before ImportTable is entered, so no field changes; the source's name is passed along
        // for the messages.
        ImportTable(ReadFactorsString(QGuiApplication::clipboard()->text().toStdString(),
                                      source.toStdString()),
                    source);
    } catch (const Refusal& refusal) {
        RefuseImport(refusal);
    }
}

void FactorsWindow::ImportTable(const pricing::MultiplierTable& table, const QString& from) {
    ShowTable(table);
    Say(tr("The factors from %1 are in the fields; Save writes them to the file.").arg(from));
}

void FactorsWindow::RefuseImport(const Refusal& refusal) {
    // Headed by what is wrong: the file, its length, missing factors, or lines of it.
    bool unreadable = false;
    bool tooLong = false;
    bool missing = false;
    bool badLines = false;
    const auto is = [](const Wording& wording, const Format& format) {
        // A format is recognised by its text; a wording without one matches none.
        return wording.format.text != nullptr && std::strcmp(wording.format.text, format.text) == 0;
    };
    for (const Wording& wording : refusal.wordings()) {
        if (wording.error) {
            unreadable = true;
        } else if (is(wording, format::TooLong)) {
            tooLong = true;
        } else if (is(wording, format::EndsWithout) || is(wording, format::NoFactors)) {
            missing = true;
        } else {
            badLines = true;
        }
    }
    // One text can be wrong in several ways, and the heading names the weightiest: a file that
    // cannot be read goes before one that is too long. Missing factors head the box only when no
    // line is bad: a text with one unreadable line that also ends too early is headed by its
    // lines. The box lists every reason below the heading in any case.
    const QString heading = unreadable ? tr("Nothing imported: the file cannot be read.")
                            : tooLong  ? tr("Nothing imported: too long for a text of factors.")
                            : missing && !badLines
                                ? tr("Nothing imported: the text must give all nine factors.")
                                : tr("Nothing imported: some lines cannot be read.");
    Say(tr("Nothing imported."));
    Warn(heading + QStringLiteral("\n\n") + RefusalText(refusal));
}

void FactorsWindow::StartReading(ReadingToken token, const QString& what) {
    // The thread is already running, but its end is delivered through the event loop and so cannot
    // reach EndReading before this line. The token must be set before SetBusy, whose Refresh looks
    // at reading_ to disable Save and Export.
    reading_ = std::move(token);
    SetBusy(true);
    Say(what);
    // Cancel only for a reading that takes a while: a quick one ends before it would show.
    QTimer::singleShot(250, this, [this, token = reading_] {
        // The timer may outlive its reading. If one ends after 100 ms and another starts at 200
        // ms, the first timer finds a different token at 250 ms and leaves Cancel hidden; the
        // second reading has a timer of its own.
        if (reading_ == token) {
            cancel_->show();
        }
    });
}

void FactorsWindow::EndReading() {
    // Before SetBusy, for the same reason as in StartReading: Refresh would otherwise still find a
    // reading under way.
    reading_.reset();
    SetBusy(false);
}

void FactorsWindow::CancelWork() {
    if (reading_) {
        // The token is marked before EndReading lets go of it. The thread itself is not stopped;
        // it runs to its end, and its outcome is dropped.
        reading_->store(true);
        EndReading();
        Say(tr("Reading cancelled: nothing changed."));
        return;
    }
    // Only asks the writer to stop: the window stays busy until SaveFinished reports how the write
    // ended.
    writer_.Cancel();
}

void FactorsWindow::Export() {
    // Exports what the fields hold, saved or not. Neither path_ nor savedTexts_ changes, so
    // exported changes still count as unsaved.
    const std::optional<pricing::MultiplierTable> table = Table();
    if (!table) {
        return;
    }
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Export factors"),
        QDir(DocumentsFolder()).filePath(QStringLiteral("bidquill-factors.txt")),
        tr("Factor texts (*.txt);;All files (*)"));
    if (chosen.isEmpty()) {
        return;
    }
    std::ostringstream text;
    // The text is put together in memory first, since WriteWholeFile takes all its bytes at once.
    WriteFactorsText(text, *table, path_);
    const std::string target = NativePath(chosen);
    try {
        // A new file, put in place whole: a failed export leaves what was there.
        WriteWholeFile(target, text.str());
    } catch (const settings::IOError& error) {
        Say(tr("Nothing exported."));
        Warn(tr("Nothing exported.") + QStringLiteral("\n\n") +
             Translated(format::Where, Shown(target), ErrorText(error)));
        return;
    }
    Say(tr("Exported to %1.").arg(Shown(target)));
}

// --- Paste and drop ---------------------------------------------------------------------------

namespace {

// The one local file a drop brings, if it brings one.
QString DroppedFile(const QMimeData* data) {
    // Several files, or an address that is not a local file, count as no file; the callers then
    // turn to the text of the drop, if they take one.
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

} // namespace

bool FactorsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A field takes dropped text as typing; a dropped file is the window's, as anywhere on it.
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        // Valid for all three types: Qt's drag-enter and drag-move events derive from QDropEvent.
        auto* drop = static_cast<QDropEvent*>(event);
        if (!DroppedFile(drop->mimeData()).isEmpty()) {
            if (type == QEvent::Drop) {
                dropEvent(drop);
            } else if (import_->isEnabled()) {
                drop->acceptProposedAction();
            }
            // Also when importing is disabled just now: passed on, the drop could put the file's
            // address into the field as text.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FactorsWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    // A drag not accepted here brings no drop later. Text is welcome as well as a file, since
    // factors can be dropped straight from an editor.
    if (import_->isEnabled() && (!DroppedFile(data).isEmpty() || data->hasText())) {
        event->acceptProposedAction();
    }
}

void FactorsWindow::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    // Asked again at the drop: a reading or a write may have begun since the drag came in, and
    // eventFilter calls this directly.
    if (!import_->isEnabled()) {
        return;
    }
    event->acceptProposedAction();
    // A dropped file can bring its address as text too, so the file is looked for first.
    if (const QString file = DroppedFile(data); !file.isEmpty()) {
        ImportFile(NativePath(file));
        return;
    }
    const QString source = tr("the dropped text");
    try {
        ImportTable(ReadFactorsString(data->text().toStdString(), source.toStdString()), source);
    } catch (const Refusal& refusal) {
        RefuseImport(refusal);
    }
}

// --- Closing ----------------------------------------------------------------------------------

bool FactorsWindow::MaySetChangesAside(const QString& question, bool closing) {
    // True means that the caller may go on at once: there was nothing unsaved, or the player chose
    // to discard it. Cancel gives false, and so does Save, because the write has only been started
    // when this returns.
    if (!HasUnsavedChanges()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QLatin1String(Title),
                    tr("The factors have unsaved changes.") + QStringLiteral("\n\n") + question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Discard) {
        return true;
    }
    // The fields are checked before closeAfterSaving_ is set: Save would return without writing if
    // a number were missing, and the wish left behind would close the window after some later
    // save.
    if (answer == QMessageBox::Save && Table()) {
        // Saved in the background: the window closes once the save is done; another file
        // is opened by asking again.
        closeAfterSaving_ = closing;
        Save();
    } else if (answer == QMessageBox::Save) {
        Warn(tr("Not saved: every field needs a number."));
    }
    return false;
}

void FactorsWindow::closeEvent(QCloseEvent* event) {
    // The order matters: a reading is simply dropped, a write must be waited for, and only then
    // can it be known whether changes are still unsaved.
    if (reading_) {
        reading_->store(true); // nothing read is wanted any more
        EndReading();
    }
    if (writer_.Busy()) {
        // The write ends first (Cancel ends a wait); then the window closes.
        closeAfterSaving_ = true;
        event->ignore();
        return;
    }
    if (!MaySetChangesAside(tr("Save them before closing?"), true)) {
        // Also the way when the player chose Save: the window stays for now, and SaveFinished
        // closes it once the file is written.
        event->ignore();
        return;
    }
    event->accept();
}

// --- Messages ---------------------------------------------------------------------------------

void FactorsWindow::Say(const QString& text) {
    status_->setText(text);
}

void FactorsWindow::Warn(const QString& text) {
    // There is no window handle until the native window has been made, so it may be null here even
    // though the widget exists.
    const QWindow* shown = windowHandle();
    if (!isVisible() || shown == nullptr || !shown->isExposed()) {
        // Before the window is on the screen (the file read at start): once it is painted,
        // where the window system has put it, over it.
        waitingWarnings_ << text;
        return;
    }
    // Blocks until the box is closed, while events go on being handled; callers set the status
    // line before they come here.
    QMessageBox::warning(this, QLatin1String(Title), text);
}

void FactorsWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!waitingWarnings_.isEmpty()) {
        // Queued, so that no box opens in the middle of painting.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The list is emptied as it is taken, so that a second paint before this runs does
                // not show the warnings twice. Should the window be off the screen again by then,
                // Warn puts them back, and the next paint tries once more.
                const QStringList texts = std::exchange(waitingWarnings_, {});
                for (const QString& text : texts) {
                    Warn(text);
                }
            },
            Qt::QueuedConnection);
    }
}

} // namespace factors
