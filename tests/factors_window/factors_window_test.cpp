// The factors window driven as a player drives it: real files in a scratch folder, a real
// second writer holding the lock (a flock process), the real dialogs answered as they come.
#include "factors/factors.h"
#include "factors/factors_file.h"
#include "factors_window/bids_table.h"
#include "factors_window/factors_window.h"
#include "pricing/bid.h"
#include "pricing/invalid_operation.h"
#include "pricing/multiplier_names.h"
#include "pricing/multipliers.h"
#include "settings/little_endian.h"
#include "settings/primitives.h"
#include "tests/support/small_file_system.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

using factors::FactorsWindow;

namespace {

QByteArray BytesOf(const pricing::MultiplierTable& table) {
    QByteArray bytes;
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        unsigned char record[settings::RecordSize];
        settings::EncodeLittleEndian(pricing::MultiplierEntry(table, k), record);
        bytes.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return bytes;
}

pricing::MultiplierTable With(pricing::MultiplierTable table, int k, double value) {
    pricing::MultiplierEntry(table, k) = value;
    return table;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Answers the next modal dialog of type Dialog when it comes up, from within its own event
// loop, as a player would: again, a little later, while the dialog stays (a file dialog may
// still be reading its folder when first answered).
template <class Dialog> class NextDialog {
  public:
    explicit NextDialog(std::function<void(Dialog*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isVisible()) {
                seen_ = true;
                answer_(dialog);
            } else if (seen_) {
                timer_.stop();
            }
        });
        timer_.start(50);
    }
    bool Seen() const { return seen_; }

  private:
    std::function<void(Dialog*)> answer_;
    QTimer timer_;
    bool seen_ = false;
};

// Answers the next message box with button, keeping its text.
class NextBox : public NextDialog<QMessageBox> {
  public:
    explicit NextBox(QMessageBox::StandardButton button)
        : NextDialog<QMessageBox>([this, button](QMessageBox* box) {
              text_ = box->text();
              if (QAbstractButton* answer = box->button(button)) {
                  answer->click();
              } else {
                  text_ += QStringLiteral(" (a box without the button expected)");
                  box->reject();
              }
          }) {}
    const QString& Text() const { return text_; }

  private:
    QString text_;
};

// Chooses path in the next file dialog, typed into its name field as a player would.
class NextFileChoice : public NextDialog<QFileDialog> {
  public:
    explicit NextFileChoice(const QString& path)
        : NextDialog<QFileDialog>([path](QFileDialog* dialog) {
              auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              QVERIFY(name != nullptr);
              name->setText(path);
              static_cast<QDialog*>(dialog)->accept(); // as its Open or Save button does
          }) {}
};

constexpr int WaitMs = 10000;

// Another program's write of the settings file: a replacement by rename, as the command's.
void WriteAsAnotherProgram(const QString& path, const pricing::MultiplierTable& table) {
    factors::ReplaceFactorsFile(path.toStdString(), table, factors::WriteOptions{});
}

// Counts the paint events a widget gets: it paints only while its thread handles events.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count_;
        }
        return false;
    }

  private:
    int count_ = 0;
};

// A read that stalls, as on a hung network file system, for every thread but the window's:
// the window's background reading waits in it until Release().
class StalledReads {
  public:
    StalledReads() {
        window_ = std::this_thread::get_id();
        released_ = false;
        finished_ = false;
        settings::ActivePrimitives().read = &Read;
    }
    ~StalledReads() {
        Release();
        settings::ActivePrimitives() = settings::RealPrimitives();
    }
    static void Release() {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        condition_.notify_all();
    }
    static bool Finished() { return finished_; }

  private:
    static std::size_t Read(settings::Handle file, void* buffer, std::size_t size) {
        if (std::this_thread::get_id() != window_) {
            std::unique_lock<std::mutex> lock(mutex_);
            condition_.wait(lock, [] { return released_; });
        }
        const std::size_t read = settings::RealPrimitives().read(file, buffer, size);
        if (std::this_thread::get_id() != window_) {
            finished_ = true;
        }
        return read;
    }
    static inline std::thread::id window_;
    static inline std::mutex mutex_;
    static inline std::condition_variable condition_;
    static inline bool released_ = false;
    static inline std::atomic<bool> finished_ = false;
};

// A dialog nobody answers would hold the run until its time limit: one left open for this
// long fails the run at once, with its text.
void FailOnUnansweredDialogs() {
    static QTimer timer;
    static QWidget* seen = nullptr;
    static int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ticks = modal != nullptr && modal == seen ? ticks + 1 : 0;
        seen = modal;
        if (ticks == 30) {
            const auto* box = qobject_cast<QMessageBox*>(modal);
            qFatal("a dialog was left unanswered: %s",
                   qPrintable(box ? box->text() : modal->windowTitle()));
        }
    });
    timer.start(100);
}

// Puts text on the clipboard; false where the platform keeps none for the test. A
// compositor without a seat keeps none, and Qt's Wayland clipboard then holds what it was
// given for good: it is not asked there at all.
bool PutOnClipboard(const QString& text) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        return false;
    }
    QGuiApplication::clipboard()->setText(text);
    return QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == text; }, 2000);
}

} // namespace

class FactorsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> scratch_;
    std::unique_ptr<FactorsWindow> window_;
    QString path_;

    QLineEdit* Field(int k) const {
        return window_->findChild<QLineEdit*>(QLatin1String(pricing::MultiplierNames[k].position));
    }
    QLabel* Note(int k) const {
        return window_->findChild<QLabel*>(QLatin1String(pricing::MultiplierNames[k].position) +
                                           QStringLiteral(".note"));
    }
    QString Status() const { return window_->findChild<QLabel*>("status")->text(); }
    QPushButton* Button(const QString& text) const {
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            if (button->text().remove(QLatin1Char('&')) == text) {
                return button;
            }
        }
        qFatal("no button %s", qPrintable(text));
    }
    void Type(int k, const QString& text) {
        QLineEdit* field = Field(k);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Ctrl+S in the window, once it is active again (as after a dialog, where the window
    // system gives it back). A Wayland compositor without a seat activates no window, and
    // a shortcut goes to the active window alone: there, the Save button.
    void SaveByKeyboard() {
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            QTest::mouseClick(Button(QStringLiteral("Save")), Qt::LeftButton);
            return;
        }
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    }
    bool WaitSaved() {
        return QTest::qWaitFor([&] { return Status().startsWith(QLatin1String("Saved.")); },
                               WaitMs);
    }
    void Open(const QByteArray& bytes) {
        WriteBytes(path_, bytes);
        window_->OpenFile(path_.toStdString());
    }
    QLabel* Cell(int s, int r) const {
        return window_->findChild<QLabel*>(QStringLiteral("bid.%1.%2").arg(s).arg(r));
    }
    // Every cell of the bids table as the core's rule gives it for table and value: the bid,
    // or the mark with the rule's reason.
    void CompareBids(const pricing::MultiplierTable& table, std::int32_t value) {
        for (int s = 0; s < pricing::StatusCount; ++s) {
            for (int r = 0; r < pricing::ReasonCount; ++r) {
                QLabel* cell = Cell(s, r);
                QVERIFY(cell != nullptr);
                const QString where = QStringLiteral("status %1, reason %2: %3 (%4)")
                                          .arg(s)
                                          .arg(r)
                                          .arg(cell->text(), cell->toolTip());
                QString why;
                try {
                    const std::int32_t bid = pricing::CalculateBidFrom(table, value, s, r);
                    QVERIFY2(cell->text() == QString::number(bid), qPrintable(where));
                    QVERIFY2(cell->toolTip().isEmpty(), qPrintable(where));
                    continue;
                } catch (const pricing::InvalidOperation& error) {
                    why = QLatin1String(error.what());
                } catch (const pricing::BidOutOfRange& error) {
                    why = QLatin1String(error.what());
                }
                QVERIFY2(cell->text() == QString(QChar(factors::BidsTable::NoBid)),
                         qPrintable(where));
                QVERIFY2(cell->toolTip().contains(why), qPrintable(where));
            }
        }
    }
    // The widths of the nine fields and where each starts in the window.
    QList<QRect> FieldPlaces() const {
        QList<QRect> places;
        for (int k = 0; k < pricing::MultiplierCount; ++k) {
            places << QRect(Field(k)->mapTo(window_.get(), QPoint()), Field(k)->size());
        }
        return places;
    }

  private slots:
    void init() {
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
        path_ = scratch_->filePath(QStringLiteral("setting.dat"));
        window_ = std::make_unique<FactorsWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_->setWindowModified(false);
        window_.reset();
        scratch_.reset();
    }

    void showsTheFileAsTheCommandDoes() {
        Open(BytesOf(With(pricing::DefaultMultipliers, 3, 1e308)));
        QCOMPARE(Field(0)->text(), QStringLiteral("3.46"));
        QCOMPARE(Field(3)->text(), QStringLiteral("1e+308"));
        QCOMPARE(Note(3)->text(), QStringLiteral("too large: no bid for a value of 1000 or more"));
        QVERIFY(Note(0)->text().isEmpty());
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(Field(2)->accessibleName(),
                 QStringLiteral("Important 1st Team Player (Player status)"));
    }

    void changeSaveAndTheBytesOnDisk() {
        Open(BytesOf(pricing::DefaultMultipliers));
        Type(1, QStringLiteral("2.50"));
        QVERIFY(window_->isWindowModified());
        SaveByKeyboard();
        QVERIFY(WaitSaved());
        QCOMPARE(Contents(path_), BytesOf(With(pricing::DefaultMultipliers, 1, 2.5)));
        QVERIFY(!window_->isWindowModified());
        QVERIFY(Status().contains(QLatin1String("keeps the factors it started with")));
        QCOMPARE(Field(1)->text(), QStringLiteral("2.5")); // as the file holds it now
    }

    void aFieldWithoutANumberIsNeverSaved_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("word") << "abc"
                              << "'abc' is not a decimal number (such as 3.46)";
        QTest::newRow("empty") << ""
                               << "no value";
        QTest::newRow("beyond binary64") << "1e999"
                                         << "'1e999' is out of range";
    }
    void aFieldWithoutANumberIsNeverSaved() {
        QFETCH(QString, text);
        QFETCH(QString, note);
        const QByteArray before = BytesOf(pricing::DefaultMultipliers);
        Open(before);
        Type(4, QStringLiteral("x"));
        Type(4, text);
        QVERIFY2(Note(4)->text().startsWith(note), qPrintable(Note(4)->text()));
        QVERIFY(!Button(QStringLiteral("Save"))->isEnabled());
        QVERIFY(window_->isWindowModified());
        SaveByKeyboard();
        QTest::qWait(0);
        QCOMPARE(Contents(path_), before);
    }

    void resetToDefaults() {
        Open(BytesOf(With(With(pricing::DefaultMultipliers, 0, 9), 8, -1)));
        QVERIFY(!Note(8)->text().isEmpty());
        QTest::mouseClick(Button(QStringLiteral("Reset to defaults")), Qt::LeftButton);
        QVERIFY(window_->isWindowModified());
        QVERIFY(Note(8)->text().isEmpty());
        SaveByKeyboard();
        QVERIFY(WaitSaved());
        QCOMPARE(Contents(path_), BytesOf(pricing::DefaultMultipliers));
    }

    void importWithABadLineChangesNothing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("detail");
        QTest::newRow("a decimal comma")
            << QByteArray("Indispensable = 4\nstatus.1 = 3\nstatus.2 = 3,7\nstatus.3 = 1\n"
                          "status.4 = 1\nreason.0 = 1\nreason.1 = 1\nreason.2 = 1\nreason.3 = 1\n")
            << "Nothing imported: some lines cannot be read."
            << "friend.txt:3: Important 1st Team Player (status.2): '3,7' is not a decimal number";
        QTest::newRow("a factor missing")
            << QByteArray("Indispensable = 4\nstatus.1 = 3\nstatus.3 = 1\nstatus.4 = 1\n"
                          "reason.0 = 1\nreason.1 = 1\nreason.2 = 1\nreason.3 = 1\n")
            << "Nothing imported: the text must give all nine factors."
            << "the text ends without Important 1st Team Player (status.2)";
    }
    void importWithABadLineChangesNothing() {
        QFETCH(QByteArray, text);
        QFETCH(QString, heading);
        QFETCH(QString, detail);
        const QByteArray before = BytesOf(pricing::DefaultMultipliers);
        Open(before);
        const QString file = scratch_->filePath(QStringLiteral("friend.txt"));
        WriteBytes(file, text);
        NextFileChoice choice(file);
        NextBox box(QMessageBox::Ok);
        QTest::mouseClick(Button(QStringLiteral("Import…")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return box.Seen(); }, WaitMs));
        QVERIFY2(box.Text().startsWith(heading + QStringLiteral("\n\n")), qPrintable(box.Text()));
        QVERIFY2(box.Text().contains(detail), qPrintable(box.Text()));
        QCOMPARE(Field(0)->text(), QStringLiteral("3.46"));
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(Contents(path_), before);
    }

    void importFillsTheFieldsForSave() {
        Open(BytesOf(pricing::DefaultMultipliers));
        const QString text = scratch_->filePath(QStringLiteral("friend.txt"));
        WriteBytes(text, "# from a friend\nIndispensable = 4\nstatus.1 = 3\nstatus.2 = 2.5\n"
                         "status.3 = 1\nstatus.4 = 1\nreason.0 = 1\nreason.1 = 1\nreason.2 = 1\n"
                         "reason.3 = 0.5\n");
        NextFileChoice choice(text);
        QTest::mouseClick(Button(QStringLiteral("Import…")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return choice.Seen(); }, WaitMs));
        QVERIFY(QTest::qWaitFor([&] { return window_->isWindowModified(); }, WaitMs));
        QCOMPARE(Contents(path_), BytesOf(pricing::DefaultMultipliers)); // not yet
        SaveByKeyboard();
        QVERIFY(WaitSaved());
        const pricing::MultiplierTable imported{{4, 3, 2.5, 1, 1}, {1, 1, 1, 0.5}};
        QCOMPARE(Contents(path_), BytesOf(imported));
    }

    void exportWritesWhatImportReads() {
        Open(BytesOf(With(pricing::DefaultMultipliers, 5, 0.125)));
        const QString text = scratch_->filePath(QStringLiteral("out.txt"));
        NextFileChoice choice(text);
        QTest::mouseClick(Button(QStringLiteral("Export…")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(text); }, WaitMs));
        std::istringstream none;
        QCOMPARE(BytesOf(factors::ReadFactorsInput(text.toStdString(), none)),
                 BytesOf(With(pricing::DefaultMultipliers, 5, 0.125)));
    }

    // Another writer holds the lock: the window waits without freezing, says so, and Cancel
    // ends the wait with nothing written; once the other is done, Save goes through.
    void aWriterHoldingTheLockCanBeWaitedOutOrCancelled() {
        const QByteArray before = BytesOf(pricing::DefaultMultipliers);
        Open(before);
        QProcess holder;
        holder.start(QStringLiteral("flock"),
                     {scratch_->filePath(QStringLiteral(".setting.dat.lock")), QStringLiteral("-c"),
                      QStringLiteral("echo held; read line")});
        QVERIFY(holder.waitForReadyRead(WaitMs));
        Type(0, QStringLiteral("5"));
        SaveByKeyboard();
        QPushButton* cancel = window_->findChild<QPushButton*>("cancel");
        // Seen only while the window's own thread goes on handling events.
        QVERIFY(QTest::qWaitFor([&] { return cancel->isVisible(); }, WaitMs));
        QVERIFY(Status().startsWith(QLatin1String("Waiting for another program")));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !cancel->isVisible(); }, WaitMs));
        QCOMPARE(Status(),
                 QStringLiteral("Not saved: the wait for the other program was cancelled."));
        QCOMPARE(Contents(path_), before);
        QVERIFY(window_->isWindowModified());

        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(WaitMs));
        SaveByKeyboard();
        QVERIFY(WaitSaved());
        QCOMPARE(Contents(path_), BytesOf(With(pricing::DefaultMultipliers, 0, 5)));
    }

    void aLongerFileIsWrittenOverOnlyWhenConfirmed() {
        const QByteArray longer = BytesOf(pricing::DefaultMultipliers) + "trailer";
        Open(longer);
        Type(2, QStringLiteral("1.5"));
        {
            QString statusMeanwhile;
            QString text;
            NextDialog<QMessageBox> no([&](QMessageBox* box) {
                statusMeanwhile = Status();
                text = box->text();
                box->button(QMessageBox::No)->click();
            });
            SaveByKeyboard();
            QVERIFY(QTest::qWaitFor([&] { return no.Seen(); }, WaitMs));
            // Said as it is, not as a refusal; and nothing decided while the question is open.
            QVERIFY2(text.startsWith(path_ + QStringLiteral(" holds 79 bytes, more than the "
                                                            "72 of a settings file")),
                     qPrintable(text));
            QVERIFY2(!statusMeanwhile.contains(QLatin1String("Not saved")),
                     qPrintable(statusMeanwhile));
            QCOMPARE(Status(), QStringLiteral("Not saved."));
        }
        QCOMPARE(Contents(path_), longer);
        NextBox yes(QMessageBox::Yes);
        SaveByKeyboard();
        QVERIFY(WaitSaved());
        QCOMPARE(Contents(path_), BytesOf(With(pricing::DefaultMultipliers, 2, 1.5)));
    }

    void closingWithUnsavedChangesAsksFirst() {
        const QByteArray before = BytesOf(pricing::DefaultMultipliers);
        Open(before);
        Type(6, QStringLiteral("7"));
        {
            NextBox stay(QMessageBox::Cancel);
            window_->close();
            QVERIFY(stay.Seen());
            QVERIFY(stay.Text().contains(QLatin1String("unsaved changes")));
        }
        QVERIFY(window_->isVisible());
        {
            NextBox save(QMessageBox::Save);
            window_->close();
            QVERIFY(save.Seen());
        }
        QVERIFY(QTest::qWaitFor([&] { return !window_->isVisible(); }, WaitMs));
        QCOMPARE(Contents(path_), BytesOf(With(pricing::DefaultMultipliers, 6, 7)));

        window_->show();
        Type(6, QStringLiteral("8"));
        NextBox discard(QMessageBox::Discard);
        window_->close();
        QVERIFY(discard.Seen());
        QVERIFY(!window_->isVisible());
        QCOMPARE(Contents(path_), BytesOf(With(pricing::DefaultMultipliers, 6, 7)));
    }

    void aFailedReadGivesTheNumberedMessage() {
        NextBox box(QMessageBox::Ok);
        Open(BytesOf(pricing::DefaultMultipliers).left(20));
        QVERIFY(box.Seen());
        QVERIFY2(box.Text().contains(QLatin1String("setting.dat: Read beyond end of file; 2 of "
                                                   "the 9 factors read (status.0 to status.1)")),
                 qPrintable(box.Text()));
        QCOMPARE(Field(1)->text(), QStringLiteral("3.15"));
        QVERIFY(Field(2)->text().isEmpty());
    }

    // The bids table: each cell is the core's bid for the factors in the fields and the
    // value above it, never the run's table; a change shows at once, before any save.
    void bidsTableGivesTheCoresBids_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("value");
        QTest::newRow("a status factor") << 2 << "2.5" << 2.5 << "1000";
        QTest::newRow("a reason factor, another value") << 6 << "0.3" << 0.3 << "-77";
        QTest::newRow("the largest value") << 0 << "3.46" << 3.46 << "2147483647";
        QTest::newRow("a zero factor") << 7 << "0" << 0.0 << "1000";
        QTest::newRow("a subnormal factor") << 5 << "5e-324" << 5e-324 << "1000";
        QTest::newRow("too large: out of range") << 1 << "1e300" << 1e300 << "5";
        QTest::newRow("negative") << 8 << "-1.25" << -1.25 << "1000";
    }
    void bidsTableGivesTheCoresBids() {
        QFETCH(int, k);
        QFETCH(QString, typed);
        QFETCH(double, factor);
        QFETCH(QString, value);
        // A factor too large for any bid beside the ordinary ones.
        const pricing::MultiplierTable file = With(pricing::DefaultMultipliers, 3, 1e300);
        Open(BytesOf(file));
        pricing::PriceMultipliers = With(pricing::DefaultMultipliers, 0, 9.5); // not read
        CompareBids(file, 1000);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(Cell(0, 0)->text(), QStringLiteral("7784"));
        QCOMPARE(Cell(3, 0)->text(), QString(QChar(factors::BidsTable::NoBid)));

        Type(k, typed);
        CompareBids(With(file, k, factor), 1000);
        if (QTest::currentTestFailed()) {
            return;
        }
        auto* sample = window_->findChild<QSpinBox*>(QStringLiteral("bids.value"));
        QVERIFY(sample != nullptr);
        sample->setFocus();
        QTest::keyClick(sample, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(sample, value);
        CompareBids(With(file, k, factor), value.toInt());
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(Contents(path_), BytesOf(file)); // nothing saved on the way
    }

    // A field without a number leaves the cells that need it marked, with why.
    void bidsTableMarksWhatAFieldLacks() {
        Open(BytesOf(pricing::DefaultMultipliers));
        Type(5, QStringLiteral("abc"));
        for (int s = 0; s < pricing::StatusCount; ++s) {
            QCOMPARE(Cell(s, 0)->text(), QString(QChar(factors::BidsTable::NoBid)));
            QVERIFY(Cell(s, 0)->toolTip().contains(QLatin1String("has no number")));
            QCOMPARE(Cell(s, 1)->text(), QString::number(pricing::CalculateBidFrom(
                                             pricing::DefaultMultipliers, 1000, s, 1)));
        }
        Type(5, QStringLiteral("2"));
        CompareBids(With(pricing::DefaultMultipliers, 5, 2), 1000);
        if (QTest::currentTestFailed()) {
            return;
        }
    }

    // A note never moves or narrows a field, and never widens the window: the fields of both
    // groups stay in one column.
    void aNoteKeepsTheLayout_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("whole"); // a note of two lines at most: read whole
        QTest::newRow("not a number") << 1 << "abc" << true;
        QTest::newRow("zero") << 6 << "0" << true;
        QTest::newRow("empty") << 8 << "" << true;
        QTest::newRow("a long word")
            << 2 << "-2.2250738585072013999999999999999999999999999999999999999999999999e-308x"
            << false;
    }
    void aNoteKeepsTheLayout() {
        QFETCH(int, k);
        QFETCH(QString, typed);
        QFETCH(bool, whole);
        Open(BytesOf(pricing::DefaultMultipliers));
        // As narrow and low as the window goes: the least room a note has.
        window_->resize(window_->minimumSizeHint());
        QVERIFY(
            QTest::qWaitFor([&] { return window_->size() == window_->minimumSizeHint(); }, WaitMs));
        const QList<QRect> before = FieldPlaces();
        const QSize size = window_->size();
        QCOMPARE(before[0].x(), before[pricing::StatusCount].x());
        QVERIFY(before[0].width() >= Field(0)->fontMetrics().horizontalAdvance(
                                         QStringLiteral("-2.2250738585072014e-308")));
        Type(k, typed);
        QVERIFY(!Note(k)->text().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return Note(k)->isVisible(); }, WaitMs));
        QTest::qWait(0);
        QCOMPARE(FieldPlaces(), before);
        QCOMPARE(window_->size().width(), size.width());
        QVERIFY2(window_->size().height() <= size.height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(window_->height()).arg(size.height())));
        QVERIFY(Note(k)->width() <= Note(k)->parentWidget()->width());
        if (whole) {
            QVERIFY2(Note(k)->height() >= Note(k)->heightForWidth(Note(k)->width()),
                     qPrintable(Note(k)->text()));
        }
    }

    // The title names the file, and the mark of changes sits on the name.
    void titleNamesTheFile() {
        QCOMPARE(window_->windowHandle()->title(), QStringLiteral("Bidquill Factors"));
        Open(BytesOf(pricing::DefaultMultipliers));
        QCOMPARE(window_->windowHandle()->title(),
                 QStringLiteral("setting.dat \u2014 Bidquill Factors"));
        Type(0, QStringLiteral("3"));
        QCOMPARE(window_->windowHandle()->title(),
                 QStringLiteral("setting.dat* \u2014 Bidquill Factors"));
        const QString odd = scratch_->filePath(QStringLiteral("a[*]b.dat"));
        WriteBytes(odd, BytesOf(pricing::DefaultMultipliers));
        window_->setWindowModified(false);
        window_->OpenFile(odd.toStdString());
        QCOMPARE(window_->windowHandle()->title(),
                 QStringLiteral("a[*]b.dat \u2014 Bidquill Factors"));
    }

    // Each field is named by its entry and its list; nothing shown is named by a group's
    // title but the group itself (an empty label is, by Qt's rule for unnamed controls).
    void accessibleNames() {
        Open(BytesOf(With(pricing::DefaultMultipliers, 1, 0)));
        QCOMPARE(Field(4)->accessibleName(), QStringLiteral("none (Player status)"));
        QCOMPARE(Field(8)->accessibleName(), QStringLiteral("none (Reason)"));
        QCOMPARE(Field(5)->accessibleName(),
                 QStringLiteral("Recently Bought by the club (Reason)"));
        for (QGroupBox* group : window_->findChildren<QGroupBox*>()) {
            std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* each) {
                for (int i = 0; i < each->childCount(); ++i) {
                    QAccessibleInterface* child = each->child(i);
                    if (child == nullptr || child->state().invisible) {
                        continue;
                    }
                    QVERIFY2(child->text(QAccessible::Name) != group->title(),
                             qPrintable(group->title() + QStringLiteral(": ") +
                                        child->object()->objectName()));
                    visit(child);
                }
            };
            visit(QAccessible::queryAccessibleInterface(group));
        }
        QVERIFY(Note(1)->isVisible()); // a note with a text is shown and read
    }

    // Every button leaves room around its text; focus on Save is seen.
    void buttonsShowTheirTextAndFocus() {
        Open(BytesOf(pricing::DefaultMultipliers));
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            const int text =
                button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
            QVERIFY2(button->width() - text >= 2 * button->fontMetrics().averageCharWidth(),
                     qPrintable(button->text()));
        }
        // Reached with Tab, as a keyboard user reaches it, in the active window (a compositor
        // without a seat activates none).
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            return;
        }
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QPushButton* save = Button(QStringLiteral("Save"));
        QPushButton* before = Button(QStringLiteral("Reset to defaults"));
        before->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return before->hasFocus(); }, WaitMs));
        const QImage unfocused = save->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(QTest::qWaitFor([&] { return save->hasFocus(); }, WaitMs));
        QVERIFY(save->grab().toImage() != unfocused);
    }

    // A warning about the file read before the window shows waits for the window to be on
    // the screen, and opens over it.
    void aWarningAtStartOpensOverTheWindow() {
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            QSKIP("a Wayland client is not told where its windows are");
        }
        WriteBytes(path_, BytesOf(pricing::DefaultMultipliers).left(20));
        FactorsWindow window;
        window.OpenFile(path_.toStdString());
        QRect box;
        NextDialog<QMessageBox> next([&](QMessageBox* shown) {
            box = shown->frameGeometry();
            shown->accept();
        });
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return next.Seen(); }, WaitMs));
        // Centred over the window, moved only as far as keeps it on the screen.
        const QRect screen = window.screen()->availableGeometry();
        QRect want = box;
        want.moveCenter(window.frameGeometry().center());
        want.moveLeft(
            std::max(screen.left(), std::min(want.left(), screen.right() - want.width())));
        want.moveTop(std::max(screen.top(), std::min(want.top(), screen.bottom() - want.height())));
        // (Within half its size: Qt allows for a title bar it cannot see without a window
        // manager.)
        const QPoint off = box.center() - want.center();
        QVERIFY2(std::abs(off.x()) <= box.width() / 2 && std::abs(off.y()) <= box.height() / 2,
                 qPrintable(QStringLiteral("box at %1,%2, not %3,%4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(want.x())
                                .arg(want.y())));
    }

    // The menu's file: made from the defaults where missing, as the launcher makes it.
    void theDefaultFileIsMadeWhereMissing() {
        const std::string path = factors::DefaultSettingsPath();
        QVERIFY(!QFile::exists(QString::fromStdString(path)));
        window_->OpenFile(path);
        QCOMPARE(Contents(QString::fromStdString(path)), BytesOf(pricing::DefaultMultipliers));
        QCOMPARE(Field(8)->text(), QStringLiteral("1"));
        QVERIFY(!window_->isWindowModified());

        // There already: kept as it is.
        const QByteArray own = BytesOf(With(pricing::DefaultMultipliers, 8, 0.75));
        WriteBytes(QString::fromStdString(path), own);
        window_->OpenFile(path);
        QCOMPARE(Field(8)->text(), QStringLiteral("0.75"));
        QCOMPARE(Contents(QString::fromStdString(path)), own);
    }

    // Another program writes the file while the window is open: its change stays, whether
    // the window saw it before Save (and showed it) or Save found it under the lock.
    void anotherWritersChangeIsKept_data() {
        QTest::addColumn<bool>("seenFirst");
        QTest::newRow("seen by the window first") << true;
        QTest::newRow("found by Save") << false;
    }
    void anotherWritersChangeIsKept() {
        QFETCH(bool, seenFirst);
        Open(BytesOf(pricing::DefaultMultipliers));
        Type(0, QStringLiteral("5"));
        const pricing::MultiplierTable theirs = With(pricing::DefaultMultipliers, 5, 9.75);
        WriteAsAnotherProgram(path_, theirs);
        if (seenFirst) {
            QVERIFY(QTest::qWaitFor([&] { return Field(5)->text() == "9.75"; }, WaitMs));
            QVERIFY2(Status().startsWith(QLatin1String("Another program changed the file")),
                     qPrintable(Status()));
            QCOMPARE(Field(0)->text(), QStringLiteral("5")); // the player's, left as typed
            // Watched still, though the rename put a new file at the name: a change written
            // into that file in place (as a copy writes it) is seen too.
            WriteBytes(path_, BytesOf(With(theirs, 6, 1.25)));
            QVERIFY(QTest::qWaitFor([&] { return Field(6)->text() == "1.25"; }, WaitMs));
        }
        Button(QStringLiteral("Save"))->click(); // at once: no event handled in between
        QVERIFY(WaitSaved());
        const pricing::MultiplierTable expected =
            With(seenFirst ? With(theirs, 6, 1.25) : theirs, 0, 5);
        QCOMPARE(Contents(path_), BytesOf(expected));
        QCOMPARE(Field(5)->text(), QStringLiteral("9.75"));
        QVERIFY(!window_->isWindowModified());
    }

    // Both changed Indispensable: the player chooses which goes in, or saves nothing.
    void aFactorBothChangedIsAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("kept");
        QTest::newRow("keep mine") << int(QMessageBox::Yes) << "5";
        QTest::newRow("take the file's") << int(QMessageBox::No) << "7";
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "";
    }
    void aFactorBothChangedIsAskedAbout() {
        QFETCH(int, answer);
        QFETCH(QString, kept);
        Open(BytesOf(pricing::DefaultMultipliers));
        Type(0, QStringLiteral("5"));
        Type(8, QStringLiteral("0.5"));
        const pricing::MultiplierTable theirs =
            With(With(pricing::DefaultMultipliers, 0, 7), 5, 9.75);
        WriteAsAnotherProgram(path_, theirs);
        NextBox box(static_cast<QMessageBox::StandardButton>(answer));
        Button(QStringLiteral("Save"))->click();
        QVERIFY(QTest::qWaitFor([&] { return box.Seen(); }, WaitMs));
        QVERIFY2(box.Text().contains(QLatin1String("Indispensable (status.0): the file holds 7 "
                                                   "now, you changed it to 5")),
                 qPrintable(box.Text()));
        QVERIFY2(!box.Text().contains(QLatin1String("reason.3")), qPrintable(box.Text()));
        if (kept.isEmpty()) {
            QVERIFY(QTest::qWaitFor([&] { return Status() == "Not saved."; }, WaitMs));
            QCOMPARE(Contents(path_), BytesOf(theirs));
            QVERIFY(window_->isWindowModified());
            return;
        }
        QVERIFY(WaitSaved());
        QCOMPARE(Contents(path_), BytesOf(With(With(theirs, 0, kept.toDouble()), 8, 0.5)));
        QCOMPARE(Field(0)->text(), kept);
        QCOMPARE(Field(5)->text(), QStringLiteral("9.75"));
    }

    // Save makes the default file's folder again where it went while the window was open.
    void saveMakesTheDefaultFoldersAgain() {
        const QString path = QString::fromStdString(factors::DefaultSettingsPath());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        WriteBytes(path, BytesOf(pricing::DefaultMultipliers));
        window_->OpenFile(path.toStdString());
        QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
        Type(2, QStringLiteral("1.5"));
        SaveByKeyboard();
        QVERIFY(WaitSaved());
        QCOMPARE(Contents(path), BytesOf(With(pricing::DefaultMultipliers, 2, 1.5)));
    }

    // A folder or a FIFO at the default file's name is no missing file: it is said as it is,
    // and left as it is.
    void aFolderOrFifoAtTheDefaultNameIsLeftAlone_data() {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << false << "a folder";
        QTest::newRow("fifo") << true << "a pipe";
    }
    void aFolderOrFifoAtTheDefaultNameIsLeftAlone() {
        QFETCH(bool, fifo);
        QFETCH(QString, reason);
        const QString path = QString::fromStdString(factors::DefaultSettingsPath());
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(fifo ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                     : QDir().mkdir(path));
        NextBox box(QMessageBox::Ok);
        window_->OpenFile(path.toStdString());
        QVERIFY(QTest::qWaitFor([&] { return box.Seen(); }, WaitMs));
        QCOMPARE(box.Text(), path + QStringLiteral(": File access denied (%1)").arg(reason));
        QFileInfo after(path);
        QVERIFY(fifo ? !after.isFile() && after.exists() : after.isDir());
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
    }

    // A window closed while its save waits for another writer closes once the save is done.
    void closedWhileSavingClosesOnceSaved() {
        Open(BytesOf(pricing::DefaultMultipliers));
        QProcess holder;
        holder.start(QStringLiteral("flock"),
                     {scratch_->filePath(QStringLiteral(".setting.dat.lock")), QStringLiteral("-c"),
                      QStringLiteral("echo held; read line")});
        QVERIFY(holder.waitForReadyRead(WaitMs));
        Type(3, QStringLiteral("2"));
        SaveByKeyboard();
        QPushButton* cancel = window_->findChild<QPushButton*>("cancel");
        QVERIFY(QTest::qWaitFor([&] { return cancel->isVisible(); }, WaitMs));
        window_->close();
        QVERIFY(window_->isVisible());
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(WaitMs));
        QVERIFY(QTest::qWaitFor([&] { return !window_->isVisible(); }, WaitMs));
        QCOMPARE(Contents(path_), BytesOf(With(pricing::DefaultMultipliers, 3, 2)));
    }

    // An export onto a full disk: the earlier export stays whole, and the message says why.
    void anExportOntoAFullDiskKeepsTheEarlierOne() {
        Open(BytesOf(With(pricing::DefaultMultipliers, 5, 0.125)));
        const QString folder = scratch_->filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(folder));
        testsupport::SmallFileSystem disk(folder.toStdString());
        if (!disk.Mounted()) {
            QSKIP(disk.Why().c_str());
        }
        const QString target = folder + QStringLiteral("/bidquill-factors.txt");
        const QByteArray earlier = "# an earlier export\nIndispensable = 4\n";
        WriteBytes(target, earlier);
        QVERIFY(disk.Fill());
        QString text;
        NextFileChoice choice(target);
        // The file dialog asks before replacing a file; then the outcome's box.
        NextDialog<QMessageBox> boxes([&](QMessageBox* box) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                yes->click();
            } else {
                text = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(Button(QStringLiteral("Export…")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !text.isEmpty(); }, WaitMs));
        QCOMPARE(text, QStringLiteral("Nothing exported.\n\n%1: Disk full (no space left on the "
                                      "device)")
                           .arg(target));
        QCOMPARE(Contents(target), earlier);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("bidquill-factors.txt"), QStringLiteral("filler")}));
        QCOMPARE(Status(), QStringLiteral("Nothing exported."));
    }

    // A FIFO chosen for Import… is refused at once, as the settings file refuses it: the
    // window never waits for a writer at its other end.
    void aFifoIsRefusedWithoutHoldingTheWindow() {
        Open(BytesOf(pricing::DefaultMultipliers));
        const QString fifo = scratch_->filePath(QStringLiteral("friend.txt"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        NextFileChoice choice(fifo);
        NextBox box(QMessageBox::Ok);
        QTest::mouseClick(Button(QStringLiteral("Import…")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return box.Seen(); }, WaitMs));
        QCOMPARE(box.Text(), QStringLiteral("Nothing imported: the file cannot be read.\n\n%1: "
                                            "File access denied (a pipe)")
                                 .arg(fifo));
        QVERIFY(Button(QStringLiteral("Import…"))->isEnabled());
        QCOMPARE(Field(0)->text(), QStringLiteral("3.46"));
    }

    // A read that hangs (a stalled network file system) holds neither the window nor its
    // Close: the window paints, Cancel ends the wait, and the late result is dropped.
    void aStalledImportCanBeCancelled_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Import…") << "Import…"
                                 << QByteArray("Indispensable = 4\nstatus.1 = 3\nstatus.2 = 2.5\n"
                                               "status.3 = 1\nstatus.4 = 1\nreason.0 = 1\n"
                                               "reason.1 = 1\nreason.2 = 1\nreason.3 = 1\n");
        QTest::newRow("Open…") << "Open…" << BytesOf(With(pricing::DefaultMultipliers, 0, 4));
    }
    void aStalledImportCanBeCancelled() {
        QFETCH(QString, button);
        QFETCH(QByteArray, bytes);
        Open(BytesOf(pricing::DefaultMultipliers));
        const QString text = scratch_->filePath(QStringLiteral("friend.dat"));
        WriteBytes(text, bytes);
        StalledReads stalled;
        NextFileChoice choice(text);
        QTest::mouseClick(Button(button), Qt::LeftButton);
        QPushButton* cancel = window_->findChild<QPushButton*>("cancel");
        QVERIFY(QTest::qWaitFor([&] { return cancel->isVisible(); }, WaitMs));
        QVERIFY2(Status().startsWith(QLatin1String("Reading ")), qPrintable(Status()));
        QVERIFY(!Button(QStringLiteral("Save"))->isEnabled());
        PaintCounter paints(window_.get());
        window_->update();
        QVERIFY(QTest::qWaitFor([&] { return paints.Count() > 0; }, WaitMs));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(Status(), QStringLiteral("Reading cancelled: nothing changed."));
        QVERIFY(!cancel->isVisible());
        QVERIFY(Button(QStringLiteral("Import…"))->isEnabled());
        StalledReads::Release();
        QVERIFY(QTest::qWaitFor([&] { return StalledReads::Finished(); }, WaitMs));
        // The reading's late end must change nothing: given time to arrive, it does not.
        QVERIFY(!QTest::qWaitFor([&] { return Field(0)->text() != "3.46"; }, 300));
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(QString::fromStdString(window_->Path()), path_);
    }

    // A text of factors pasted outside a field (Ctrl+V, or the window's action), or a file
    // or text dropped on the window, is imported as Import… imports a file.
    void pasteAndDropImport_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+V") << "paste";
        QTest::newRow("the action") << "action";
        QTest::newRow("a dropped file") << "file";
        QTest::newRow("a file dropped on a field") << "file on a field";
        QTest::newRow("dropped text") << "text";
    }
    void pasteAndDropImport() {
        QFETCH(QString, how);
        Open(BytesOf(pricing::DefaultMultipliers));
        const QByteArray text = "# shared in a chat\nIndispensable = 4\nstatus.1 = 3\n"
                                "status.2 = 2.5\nstatus.3 = 1\nstatus.4 = 1\nreason.0 = 1\n"
                                "reason.1 = 1\nreason.2 = 1\nreason.3 = 0.5\n";
        if ((how == "paste" || how == "action") && !PutOnClipboard(QString::fromUtf8(text))) {
            QSKIP("this platform keeps no clipboard for the test");
        }
        if (how == "paste") {
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
            Button(QStringLiteral("Close"))->setFocus();
            QTest::keyClick(window_.get(), Qt::Key_V, Qt::ControlModifier);
        } else if (how == "action") {
            window_->findChild<QAction*>(QStringLiteral("importFromClipboard"))->trigger();
        } else {
            QMimeData data;
            if (how.startsWith("file")) {
                const QString file = scratch_->filePath(QStringLiteral("shared.txt"));
                WriteBytes(file, text);
                data.setUrls({QUrl::fromLocalFile(file)});
                data.setText(file); // as file managers offer it, which a field would type

            } else {
                data.setText(QString::fromUtf8(text));
            }
            QWidget* target =
                how == "file on a field" ? static_cast<QWidget*>(Field(3)) : window_.get();
            const QPoint where = target->rect().center();
            QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
        }
        QVERIFY(QTest::qWaitFor([&] { return Field(8)->text() == "0.5"; }, WaitMs));
        QCOMPARE(Field(0)->text(), QStringLiteral("4"));
        QVERIFY(Status().startsWith(QLatin1String("The factors from ")));
        QCOMPARE(Contents(path_), BytesOf(pricing::DefaultMultipliers)); // until Save
    }

    // Ctrl+V in a field pastes into the field, as everywhere: no import.
    void ctrlVInAFieldPastesIntoIt() {
        Open(BytesOf(pricing::DefaultMultipliers));
        if (!PutOnClipboard(QStringLiteral("12"))) {
            QSKIP("this platform keeps no clipboard for the test");
        }
        Type(4, QString());
        QTest::keyClick(Field(4), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Field(4)->text(), QStringLiteral("12"));
        QCOMPARE(Field(0)->text(), QStringLiteral("3.46"));
    }

    // Open… of a text of factors (an export) offers Import… instead of nine numbers made of
    // its letters.
    void openingAnExportedTextOffersImport() {
        Open(BytesOf(pricing::DefaultMultipliers));
        const QString file = scratch_->filePath(QStringLiteral("out.txt"));
        std::ostringstream text;
        factors::WriteFactorsText(text, With(pricing::DefaultMultipliers, 7, 0.75), "x");
        WriteBytes(file, QByteArray::fromStdString(text.str()));
        NextFileChoice choice(file);
        NextBox box(QMessageBox::Yes);
        QTest::mouseClick(Button(QStringLiteral("Open…")), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return box.Seen(); }, WaitMs));
        QVERIFY2(box.Text().startsWith(file + QStringLiteral(" is a text of factors, as Export… "
                                                             "writes it, not a settings file.")),
                 qPrintable(box.Text()));
        QVERIFY(QTest::qWaitFor([&] { return Field(7)->text() == "0.75"; }, WaitMs));
        QCOMPARE(QString::fromStdString(window_->Path()), path_);
        QVERIFY(window_->isWindowModified());
    }

    // Import… and Export… start in the user's documents, not in the hidden data folder.
    void importAndExportStartInTheDocuments_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("import") << "Import…";
        QTest::newRow("export") << "Export…";
    }
    void importAndExportStartInTheDocuments() {
        QFETCH(QString, button);
        Open(BytesOf(pricing::DefaultMultipliers));
        QString folder;
        NextDialog<QFileDialog> look([&](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        QTest::mouseClick(Button(button), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !folder.isEmpty(); }, WaitMs));
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
};

// A hermetic run: a scratch home and data folder (the default file lands there), and the
// offscreen platform unless QT_QPA_PLATFORM names one.
int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot make a scratch folder\n");
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    FailOnUnansweredDialogs();
    FactorsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "factors_window_test.moc"
