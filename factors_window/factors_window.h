// The factors window: the nine factors of one settings file, each beside its default, to
// change, save, reset, import and export, for players who never open a terminal. It reads,
// writes and words everything as bidquill-settings does (factors.h, factors_file.h).
#pragma once

#include "factors_window/background_read.h"
#include "factors_window/factors_writer.h"
#include "pricing/multipliers.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

class QDragEnterEvent;
class QDropEvent;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;

namespace factors {

class BidsTable;
class Refusal;

// A refusal's messages as the window shows them: in the program's language, one a line.
QString RefusalText(const Refusal& refusal);

class FactorsWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr const char* Title = "Bidquill Factors";

    explicit FactorsWindow(QWidget* parent = nullptr);

    // Shows the factors of the file at path, and says where a reading fails. The default
    // file (DefaultSettingsPath) is made from the defaults first where it is missing.
    void OpenFile(const std::string& path);

    const std::string& Path() const { return path_; }

    // The factors in the fields, or none while a field holds no number.
    std::optional<pricing::MultiplierTable> Table() const;

    // Whether the fields differ from the file as last read or written.
    bool HasUnsavedChanges() const;

    // A message box over the window; before the window is on the screen, once it is.
    void Warn(const QString& text);

    // Fills the fields from a text of factors, as Import… does with a file's: the clipboard's
    // text, or a file or text dropped on the window.
    void ImportFromClipboard();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        QLineEdit* field = nullptr;
        QLabel* note = nullptr; // why the value is refused, or what stands out about it
    };

    void Save(bool force = false, OnConflict onConflict = OnConflict::Ask);
    void SaveFinished(std::exception_ptr failure, const ChangesWritten& written);
    // Asks which value goes in where the file and the player changed one factor each.
    void AskAboutConflicts(const ChangesWritten& written);
    // Whether the player changed field k since the file was read or written.
    bool Touched(int k) const;
    // Watches the file, and its folder (a replacement by rename is a new file there).
    void Watch();
    // Another program changed the file: the fields the player left as they were show it.
    void FileChanged();
    // Shows what another program wrote in the fields the player left as they were.
    void TakeOthersChanges(const FactorsRead& read);
    // Reads a file of factors in the background, then puts them in the fields.
    void ImportFile(const std::string& source);
    void ImportTable(const pricing::MultiplierTable& table, const QString& from);
    void RefuseImport(const Refusal& refusal);
    void OpenChosen(const std::string& path);
    // Shows a reading of the file at path; trouble is what went wrong before it.
    void ShowFile(const std::string& path, const FactorsRead& read, const QString& trouble);
    // Shows a reading under way, with Cancel; ends it.
    void StartReading(ReadingToken token, const QString& what);
    void EndReading();
    void CancelWork();
    void ShowWaiting();
    void OpenOther();
    void Import();
    void Export();
    void ResetToDefaults();

    // Puts a table in the fields, in the command's shortest decimals.
    void ShowTable(const pricing::MultiplierTable& table);
    // What was read or written is the file's: the fields are saved.
    void TakeAsSaved();
    void CheckField(int k);
    void Refresh();
    // Asks whether the changes may go (save, discard or stay); true to go on. Saving first,
    // closing makes the window close once the save is done.
    bool MaySetChangesAside(const QString& question, bool closing);
    void SetBusy(bool busy);
    void Say(const QString& text);
    // "FILE — Bidquill Factors", with the unsaved mark on the file's name.
    void ShowTitle();

    std::array<Row, pricing::MultiplierCount> rows_{};
    std::array<QString, pricing::MultiplierCount> savedTexts_{};
    QLabel* fileLabel_ = nullptr;
    BidsTable* bids_ = nullptr;
    QStringList waitingWarnings_;
    QLabel* status_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr; // made at the first file
    FactorsWriter writer_;
    ReadingToken reading_; // a reading under way, if any
    bool changedWhileSaving_ = false;
    ReadingToken checking_; // a look at the changed file under way, if any
    bool checkAgain_ = false;
    std::string path_;
    bool savingForced_ = false; // the write under way may go over a longer file
    bool closeAfterSaving_ = false;
};

} // namespace factors
