#include "factors_window/factors_window.h"

#include "factors/factors.h"
#include "factors/factors_file.h"
#include "pricing/multiplier_names.h"
#include "settings/error_map.h"
#include "settings/settings_file.h"
#include "translations/factor_names.h"
#include "translations/messages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string_view>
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

std::optional<double> ValueOf(const QString& text) {
    try {
        return ParseFactorValue(Trimmed(text.toStdString()));
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

// The folder a file dialog starts in: that of the settings file.
QString FolderOf(const std::string& path) {
    return QFileInfo(Text(path)).absolutePath();
}

// A named format (factors/formats.h) in the program's language, filled as the command fills
// it: a counted one in the form the language gives the count, English's own where no
// translation is loaded.
QString Translated(const Format& format, const std::vector<std::string>& arguments = {},
                   unsigned long long count = 0, const char* context = FormatContext) {
    if (format.text == nullptr) {
        return {};
    }
    QString text;
    if (std::strstr(format.text, "%n") == nullptr) {
        text = QCoreApplication::translate(context, format.text);
    } else {
        // Qt counts in an int: a larger count keeps its last two digits, which pick the form.
        constexpr unsigned long long Largest = 1'000'000'000;
        const int n = static_cast<int>(count < Largest ? count : Largest + count % 100);
        text = QCoreApplication::translate(context, format.text, nullptr, n);
        if (text ==
            QString::fromUtf8(format.text).replace(QLatin1String("%n"), QString::number(n))) {
            text = QString::fromUtf8(count == 1 && format.one != nullptr ? format.one : format.text)
                       .replace(QLatin1String("%n"), QString::number(n));
        }
        if (static_cast<unsigned long long>(n) != count) {
            text.replace(QString::number(n), QString::number(count));
        }
    }
    return Text(Filled(text.toStdString(), arguments));
}

QString Translated(const Format& format, const QString& first, const QString& second) {
    return Translated(format, {first.toStdString(), second.toStdString()});
}

// IOErrorText translated: the message and, in parentheses, the reason.
QString ErrorText(const settings::IOError& error) {
    const QString message = bidquill::TranslatedMessage(error.what());
    if (const auto* longer = dynamic_cast<const settings::LongerFileError*>(&error)) {
        const QString reason =
            Translated(settings::LongerFileReason, {}, longer->size(), "Reasons");
        return Translated(format::Reason, message, reason);
    }
    if (error.reason().empty()) {
        return message;
    }
    return Translated(format::Reason, message, bidquill::TranslatedReason(Escaped(error.reason())));
}

// A message of the factors in the program's language.
QString WordingText(const Wording& wording) {
    QString text;
    if (wording.error) {
        text = ErrorText(*wording.error);
        if (wording.format.text != nullptr) {
            text = Translated(format::AndThen, text,
                              Translated(wording.format, wording.arguments, wording.count));
        }
    } else {
        text = Translated(wording.format, wording.arguments, wording.count);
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
    setWindowTitle(QStringLiteral("%1[*]").arg(QLatin1String(Title)));

    auto* layout = new QVBoxLayout(this);
    fileLabel_ = new QLabel(this);
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLabel_->setWordWrap(true);
    layout->addWidget(fileLabel_);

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
            grids.push_back(grid);
            layout->addWidget(group);
            line = 1;
        }
        const QString standard =
            Text(FactorText(pricing::MultiplierEntry(pricing::DefaultMultipliers, k)));
        Row& row = rows_[k];
        auto* label = new QLabel(bidquill::FactorName(name.listText), group);
        row.field = new QLineEdit(group);
        row.field->setObjectName(QLatin1String(name.position));
        row.field->setAccessibleName(label->text());
        label->setBuddy(row.field);
        // The text's advance, not sizeHint(): that lays the label out once more before the
        // window is polished, a few per cent of the start-up.
        nameWidth = std::max(nameWidth, label->fontMetrics().horizontalAdvance(label->text()));
        row.note = new QLabel(group);
        row.note->setObjectName(QLatin1String(name.position) + QStringLiteral(".note"));
        grid->addWidget(label, line, 0);
        grid->addWidget(row.field, line, 1);
        grid->addWidget(new QLabel(standard, group), line, 2);
        grid->addWidget(row.note, line, 3);
        ++line;
        connect(row.field, &QLineEdit::textChanged, this, [this, k] {
            CheckField(k);
            Refresh();
        });
    }

    // The values of both groups in one column.
    for (QGridLayout* each : grids) {
        each->setColumnMinimumWidth(0, nameWidth);
    }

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
    save_->setDefault(true);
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
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(cancel_, &QPushButton::clicked, &writer_, &FactorsWriter::Cancel);
    connect(&writer_, &FactorsWriter::Waiting, this, &FactorsWindow::ShowWaiting);
    connect(&writer_, &FactorsWriter::Finished, this, &FactorsWindow::SaveFinished);
    new QShortcut(QKeySequence::Save, this, this, [this] {
        if (save_->isEnabled()) {
            Save();
        }
    });
    new QShortcut(QKeySequence::Open, this, this, [this] {
        if (open_->isEnabled()) {
            OpenOther();
        }
    });
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    new QShortcut(QKeySequence::Quit, this, this, &QWidget::close);
    rows_.front().field->setFocus();
}

// --- Reading ----------------------------------------------------------------------------------

void FactorsWindow::OpenFile(const std::string& path) {
    path_ = path;
    fileLabel_->setText(tr("Factors in %1").arg(Shown(path)));
    Say({});
    QString trouble;
    if (IsDefaultSettingsPath(path)) {
        try {
            WriteDefaultsIfMissing(path);
        } catch (const settings::IOError& error) {
            trouble = Translated(format::Where, Shown(path), ErrorText(error));
        } catch (const Refusal& refusal) {
            trouble = RefusalText(refusal);
        }
    }
    const FactorsRead read = ReadFactors(path);
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const double& value = pricing::MultiplierEntry(read.table, k);
        savedTexts_[k] = k < read.count ? Text(FactorText(value)) : QString();
        rows_[k].field->setText(savedTexts_[k]);
    }
    Refresh();
    if (read.error) {
        QString text = ReadFailureText(path, read);
        if (read.error->code() == settings::FileNotFoundCode) {
            text += QStringLiteral("\n\n") +
                    tr("Reset to defaults or Import… fills the fields; Save makes the file.");
        }
        if (!trouble.isEmpty()) {
            text = trouble + QStringLiteral("\n\n") + text;
        }
        Say(ReadFailureText(path, read));
        Warn(text);
    } else if (const std::uintmax_t extra = BytesAfterTheFactors(path); extra > 0) {
        Say(Translated(format::BytesAfter, {}, extra));
    }
}

void FactorsWindow::OpenOther() {
    if (!MaySetChangesAside(tr("Save them before opening another file?"), false)) {
        return;
    }
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Open a settings file"), FolderOf(path_),
                                     tr("Settings files (*.dat);;All files (*)"));
    if (!chosen.isEmpty()) {
        OpenFile(QDir::toNativeSeparators(chosen).toStdString());
    }
}

// --- The fields -------------------------------------------------------------------------------

std::optional<pricing::MultiplierTable> FactorsWindow::Table() const {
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

bool FactorsWindow::HasUnsavedChanges() const {
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        const QString text = rows_[k].field->text();
        const std::optional<double> now = ValueOf(text);
        const std::optional<double> saved = ValueOf(savedTexts_[k]);
        const bool same = now && saved ? SameBits(*now, *saved) : text == savedTexts_[k];
        if (!same) {
            return true;
        }
    }
    return false;
}

void FactorsWindow::ShowTable(const pricing::MultiplierTable& table) {
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        rows_[k].field->setText(Text(FactorText(pricing::MultiplierEntry(table, k))));
    }
}

void FactorsWindow::TakeAsSaved() {
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        savedTexts_[k] = rows_[k].field->text();
    }
    Refresh();
}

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
        note = Trimmed(text).empty() ? tr("no value") : RefusalText(refusal);
    }
    row.note->setText(note);
    QString description =
        tr("%1, %2, default %3")
            .arg(bidquill::FactorName(name.group), QLatin1String(name.position),
                 Text(FactorText(pricing::MultiplierEntry(pricing::DefaultMultipliers, k))));
    if (!note.isEmpty()) {
        description += QStringLiteral("; ") + note;
    }
    row.field->setAccessibleDescription(description);
}

void FactorsWindow::Refresh() {
    // Set only when it changes: each setting lays the title out anew.
    if (const bool modified = HasUnsavedChanges(); modified != isWindowModified()) {
        setWindowModified(modified);
    }
    const bool idle = !writer_.Busy();
    const bool complete = Table().has_value();
    save_->setEnabled(idle && complete && !path_.empty());
    export_->setEnabled(idle && complete);
}

void FactorsWindow::ResetToDefaults() {
    ShowTable(pricing::DefaultMultipliers);
    Say(tr("The default factors are in the fields; Save writes them to the file."));
}

// --- Saving -----------------------------------------------------------------------------------

void FactorsWindow::Save(bool force) {
    const std::optional<pricing::MultiplierTable> table = Table();
    if (!table || writer_.Busy()) {
        return;
    }
    writing_ = table;
    SetBusy(true);
    Say(tr("Saving…"));
    writer_.Start(path_, *table, force);
}

void FactorsWindow::ShowWaiting() {
    if (!writer_.Busy()) {
        return;
    }
    Say(tr("Waiting for another program that is writing this file…"));
    cancel_->show();
    cancel_->setFocus();
}

void FactorsWindow::SaveFinished(std::exception_ptr failure, bool withoutLock) {
    SetBusy(false);
    const bool closing = closeAfterSaving_;
    closeAfterSaving_ = false;
    const std::string& path = path_;
    if (!failure) {
        ShowTable(*writing_); // as the file holds them now: shortest decimals
        TakeAsSaved();
        QString text = tr("Saved. A running Bidquill keeps the factors it started with until it "
                          "is started again.");
        if (withoutLock) {
            text += u' ' + tr("Written without the writers' lock, which this file system cannot "
                              "take: a change another program made at the same moment may be "
                              "lost.");
        }
        Say(text);
        if (closing) {
            close();
        }
        return;
    }
    const QString notSaved = tr("Not saved.");
    try {
        std::rethrow_exception(failure);
    } catch (const settings::WaitAbandoned&) {
        Say(tr("Not saved: the wait for the other program was cancelled."));
    } catch (const settings::IOError& error) {
        const QString message = Translated(format::Where, Shown(path), ErrorText(error));
        if (dynamic_cast<const settings::LongerFileError*>(&error) != nullptr) {
            Say(notSaved);
            const auto answer = QMessageBox::question(
                this, QLatin1String(Title),
                tr("%1\n\nIt is longer than a settings file, so it may be some other file. "
                   "Write the nine factors over it?")
                    .arg(message),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer == QMessageBox::Yes) {
                closeAfterSaving_ = closing;
                Save(true);
            }
            return;
        }
        QString text = notSaved + QStringLiteral("\n\n") + message;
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

void FactorsWindow::SetBusy(bool busy) {
    for (const Row& row : rows_) {
        row.field->setReadOnly(busy);
    }
    for (QPushButton* button : {open_, import_, reset_}) {
        button->setEnabled(!busy);
    }
    if (!busy) {
        cancel_->hide();
    }
    Refresh();
}

// --- Import and export ------------------------------------------------------------------------

void FactorsWindow::Import() {
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Import factors"), FolderOf(path_),
                                                        tr("Factor texts (*.txt);;All files (*)"));
    if (chosen.isEmpty()) {
        return;
    }
    const std::string source = QDir::toNativeSeparators(chosen).toStdString();
    try {
        std::istringstream none;
        // The whole text read and checked before any field changes.
        ShowTable(ReadFactorsInput(source, none));
        Say(tr("The factors from %1 are in the fields; Save writes them to the file.")
                .arg(Shown(source)));
    } catch (const Refusal& refusal) {
        Say(tr("Nothing imported."));
        Warn(tr("Nothing imported: the text must give all nine factors.") + QStringLiteral("\n\n") +
             RefusalText(refusal));
    }
}

void FactorsWindow::Export() {
    const std::optional<pricing::MultiplierTable> table = Table();
    if (!table) {
        return;
    }
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Export factors"),
        QDir(FolderOf(path_)).filePath(QStringLiteral("bidquill-factors.txt")),
        tr("Factor texts (*.txt);;All files (*)"));
    if (chosen.isEmpty()) {
        return;
    }
    std::ostringstream text;
    WriteFactorsText(text, *table, path_);
    const std::string bytes = text.str();
    // A new file, put in place whole: a failed export leaves what was there.
    QSaveFile file(chosen);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        Say(tr("Nothing exported."));
        Warn((tr("Nothing exported.") + QStringLiteral("\n\n%1: %2"))
                 .arg(Shown(QDir::toNativeSeparators(chosen).toStdString()), file.errorString()));
        return;
    }
    Say(tr("Exported to %1.").arg(Shown(QDir::toNativeSeparators(chosen).toStdString())));
}

// --- Closing ----------------------------------------------------------------------------------

bool FactorsWindow::MaySetChangesAside(const QString& question, bool closing) {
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
    if (writer_.Busy()) {
        // The write ends first (Cancel ends a wait); then the window closes.
        closeAfterSaving_ = true;
        event->ignore();
        return;
    }
    if (!MaySetChangesAside(tr("Save them before closing?"), true)) {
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
    if (!isVisible()) {
        // Before the window is shown (the file read at start): once it is up, over it.
        QMetaObject::invokeMethod(
            this, [this, text] { Warn(text); }, Qt::QueuedConnection);
        return;
    }
    QMessageBox::warning(this, QLatin1String(Title), text);
}

} // namespace factors
