// The maintenance button while another process holds the writers' lock on the settings file:
// the window keeps painting and takes no input while the write waits, the write completes once
// the other writer lets go, and a wait that runs out is reported as any other error.
#include "settings/settings_file.h"
#include "ui/Unit1.h"
#include "ui/bidquill_application.h"
#include "ui/spin_field.h"
#include "widget_test_main.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <functional>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace windowtest;

namespace {

// A second process that replaces setting.dat in the working directory: it holds the writers'
// lock from its start until it is let go, and then ends its replacement without committing it.
class OtherWriter {
  public:
    OtherWriter() = default;
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;
    ~OtherWriter() { Release(); }

    // Starts the process; true once it holds the lock.
    bool Start() {
        int ready[2];
        int go[2];
        if (::pipe(ready) != 0)
            return false;
        if (::pipe(go) != 0) {
            CloseBoth(ready);
            return false;
        }
        pid_ = ::fork();
        if (pid_ < 0) {
            CloseBoth(ready);
            CloseBoth(go);
            return false;
        }
        if (pid_ == 0) {
            // Only the test's end of the pipe: the read ends when the test closes it or ends.
            ::close(ready[0]);
            ::close(go[1]);
            HoldTheLock(ready[1], go[0]);
        }
        ::close(ready[1]);
        ::close(go[0]);
        go_ = go[1];
        char answer = 0;
        pollfd wait{ready[0], POLLIN, 0};
        if (::poll(&wait, 1, 20'000) == 1 && ::read(ready[0], &answer, 1) != 1)
            answer = 0;
        ::close(ready[0]);
        return answer == 'y';
    }

    // Lets it go and waits for it to end; true when it ended well (or was never started).
    bool Release() {
        if (go_ >= 0) {
            ::close(go_);
            go_ = -1;
        }
        if (pid_ <= 0)
            return true;
        int status = 0;
        pid_t ended;
        do {
            ended = ::waitpid(pid_, &status, 0);
        } while (ended < 0 && errno == EINTR);
        pid_ = -1;
        return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    static void CloseBoth(const int ends[2]) {
        ::close(ends[0]);
        ::close(ends[1]);
    }

    // The child: no Qt, no exit handlers of the test program.
    [[noreturn]] static void HoldTheLock(int ready, int go) {
        int code = 1;
        char answer = 'n';
        try {
            settings::SettingsFileReplacement replacement(settings::SettingsFileName);
            answer = 'y';
            if (::write(ready, &answer, 1) == 1) {
                char byte;
                // Returns at the end of the pipe: the test closed its end, or ended.
                while (::read(go, &byte, 1) < 0 && errno == EINTR) {
                }
                code = 0;
            }
        } catch (...) {
            if (answer == 'n')
                (void)!::write(ready, &answer, 1);
        }
        ::_exit(code);
    }

    pid_t pid_ = -1;
    int go_ = -1;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

bool BusyCursorShown() {
    return QApplication::overrideCursor() &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// The middle of a control, in its window.
QPoint MiddleInWindow(QWidget* control) {
    return control->mapTo(control->window(), control->rect().center());
}

} // namespace

class WindowWaitTest : public WindowFixture {
    Q_OBJECT

  private:
    OtherWriter other_;
    QElapsedTimer sinceClick_;

    // Clicks Button2 and, while its handler runs, runs `during` from the window's event loop:
    // a click returns only once its handler has, so `during` comes from a timer set before
    // the click, which fires only if the event loop runs while the write waits.
    void ClickButton2AndMeanwhile(const std::function<void()>& during) {
        bool ran = false;
        bool ranDuringTheClick = false;
        bool clicking = true;
        QObject context; // takes the timer along should the test end before it fires
        QTimer::singleShot(0, &context, [&] {
            ran = true;
            ranDuringTheClick = clicking;
            if (clicking)
                during();
        });
        sinceClick_.start();
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        clicking = false;
        QTRY_VERIFY(ran);
        QVERIFY2(ranDuringTheClick, "the event loop stood still while the write waited");
    }

    // The settings and the window at the start of each test: the factors all two, a value of
    // 100 with "Indispensable" and "none" calculated (400), the focus in the value field.
    void OpenWithAllTwo() {
        WriteSettings(SettingsBytes(AllTwo));
        OpenActive({QStringLiteral("debug")});
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(0, 3);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("400"));
        form_->spe_Value->setFocus();
        QTRY_VERIFY(form_->spe_Value->isAncestorOf(QApplication::focusWidget()));
    }

    // While the write waits: the other writer still holds the file, nothing reported yet.
    void StillWaiting() {
        QCOMPARE(ReadSettings(), SettingsBytes(AllTwo));
        QVERIFY(boxes_.isEmpty());
    }

    // The window paints: a repaint asked for arrives.
    void Paints(PaintCounter& paints) {
        const int before = paints.count;
        form_->update();
        QTRY_VERIFY_WITH_TIMEOUT(paints.count > before, 2000);
    }

  private slots:
    void init() { StartInFreshFolder(); }
    void cleanup() {
        const bool released = other_.Release();
        Finish();
        QVERIFY(released);
    }

    void theWindowPaintsAndTakesNoInputWhileTheWriteWaits() {
        OpenWithAllTwo();
        PaintCounter paints(form_.get());
        form_->spe_NewBid->SetValue(1); // set by the test: a "Calculate" would overwrite it
        QVERIFY(other_.Start());

        ClickButton2AndMeanwhile([&] {
            // Whatever fails here, the other writer lets go and the write ends.
            const auto release = qScopeGuard([&] { QVERIFY(other_.Release()); });
            QVERIFY2(sinceClick_.elapsed() < 2000,
                     qPrintable(QString::number(sinceClick_.elapsed())));
            StillWaiting();

            // Timers fire, the window paints, the cursor shows the wait.
            bool fired = false;
            QTimer::singleShot(10, this, [&] { fired = true; });
            QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
            Paints(paints);
            QTRY_VERIFY_WITH_TIMEOUT(BusyCursorShown(), 2000);

            // Keys and clicks from the window system go nowhere, nor do clicks sent to a
            // control directly.
            form_->spe_Value->setFocus();
            QTRY_VERIFY(form_->spe_Value->isAncestorOf(QApplication::focusWidget()));
            QWindow* window = form_->windowHandle();
            QTest::keyClick(window, '7');
            QTest::keyClick(window, Qt::Key_Up);
            QTest::mouseClick(window, Qt::LeftButton, {}, MiddleInWindow(form_->Button1));
            QTest::mouseClick(window, Qt::LeftButton, {}, MiddleInWindow(form_->cbx_status));
            QVERIFY(!form_->cbx_status->view()->isVisible());
            QTest::mouseClick(window, Qt::LeftButton, {}, MiddleInWindow(form_->Button2));
            QVERIFY(form_->spe_Value->isAncestorOf(QApplication::focusWidget()));
            QTest::mouseClick(form_->Button2, Qt::LeftButton);
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
            QCOMPARE(form_->spe_Value->text(), QStringLiteral("100"));
            QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("1"));

            // A click that comes another way (as assistive technology presses a button) does
            // not start a second write, which would wait here for the other writer.
            QElapsedTimer second;
            second.start();
            form_->Button2->click();
            form_->Button1->click();
            QVERIFY2(second.elapsed() < 1000, qPrintable(QString::number(second.elapsed())));
            QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("1"));

            Paints(paints);
            StillWaiting();
        });
        if (QTest::currentTestFailed())
            return;

        // Written once the other writer let go; the input of the wait was swallowed, not kept.
        QCOMPARE(ReadSettings(), SettingsBytes(Defaults));
        QVERIFY(boxes_.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QCoreApplication::processEvents();
        QCOMPARE(form_->spe_Value->text(), QStringLiteral("100"));
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("1"));
        QVERIFY(!form_->cbx_status->view()->isVisible());
        QCOMPARE(form_->cbx_status->currentIndex(), 0);

        // The window takes input again, and the next "Calculate" uses the defaults.
        form_->spe_Value->setFocus();
        QTest::keyClick(form_->windowHandle(), Qt::Key_Up);
        QCOMPARE(form_->spe_Value->text(), QStringLiteral("101"));
        Enter(form_->spe_Value, QStringLiteral("100"));
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
        QVERIFY(boxes_.isEmpty());
    }

    // Closed while the write waits, the window stays, painting, and closes once written.
    void closedWhileTheWriteWaitsClosesOnceWritten() {
        OpenWithAllTwo();
        PaintCounter paints(form_.get());
        QVERIFY(other_.Start());

        ClickButton2AndMeanwhile([&] {
            const auto release = qScopeGuard([&] { QVERIFY(other_.Release()); });
            StillWaiting();
            // As the title bar's close button closes it.
            QVERIFY(!form_->windowHandle()->close());
            QVERIFY(!form_->close());
            QVERIFY(form_->isVisible());
            Paints(paints);
            StillWaiting();
        });
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(ReadSettings(), SettingsBytes(Defaults));
        QTRY_VERIFY(!form_->isVisible());
        QVERIFY(boxes_.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    // An other writer that keeps the lock: the write gives up after settings::DefaultLockWait
    // (10 seconds), the window painting throughout, and its error comes in the error box
    // afterwards. The file and the factors stay as they were.
    void aWaitThatRunsOutShowsTheErrorAfterwards() {
        OpenWithAllTwo();
        QVERIFY(other_.Start());
        // The event loop runs throughout the wait: a timer ticks without long pauses.
        QElapsedTimer sinceTick;
        qint64 longestPause = 0;
        QTimer ticker;
        ticker.setInterval(50);
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (sinceTick.isValid())
                longestPause = std::max(longestPause, sinceTick.elapsed());
            sinceTick.start();
        });
        ticker.start();

        ClickButton2AndMeanwhile([&] {
            QVERIFY2(sinceClick_.elapsed() < 2000,
                     qPrintable(QString::number(sinceClick_.elapsed())));
            StillWaiting();
            QTRY_VERIFY_WITH_TIMEOUT(BusyCursorShown(), 2000);
        });
        ticker.stop();
        const qint64 waited = sinceClick_.elapsed();
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(longestPause < 1000, qPrintable(QString::number(longestPause)));
        QVERIFY2(waited >= settings::DefaultLockWait.count() / 2,
                 qPrintable(QString::number(waited)));
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].caption, TBidquillApplication::Instance().Title());
        QCOMPARE(boxes_[0].text, QStringLiteral("I/O error 11."));
        QVERIFY(boxes_[0].windowShown);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(other_.Release());
        QCOMPARE(ReadSettings(), SettingsBytes(AllTwo));
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("400"));
        QCOMPARE(boxes_.size(), 1);
    }

    // A write that does not wait looks as before: no busy cursor, no control disabled, no other
    // window; written at once.
    void aWriteWithoutAWaitShowsNothing() {
        OpenWithAllTwo();
        bool looked = true;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, this, [&] {
            looked = looked && !QApplication::overrideCursor() && form_->isEnabled();
            for (QWidget* control : form_->findChildren<QWidget*>())
                looked = looked && control->isEnabled();
            for (QWidget* window : QApplication::topLevelWidgets())
                looked = looked && (window == form_.get() || !window->isVisible());
        });
        watcher.start();
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        watcher.stop();
        QVERIFY(looked);
        QCOMPARE(ReadSettings(), SettingsBytes(Defaults));
        QVERIFY(boxes_.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<WindowWaitTest>(argc, argv);
}

#include "window_wait_test.moc"
