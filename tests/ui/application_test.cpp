// The application's title rule, the central error report and the handler wrapper.
#include "pricing/bid.h"
#include "settings/io_error.h"
#include "ui/bidquill_application.h"
#include "ui/message_box_text.h"
#include "widget_test_main.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

using bidquill::TBidquillApplication;

// Tests the static helpers and the running instance of TBidquillApplication, along with the line
// breaking of message boxes. Most tests put a recording function in place of the error box, so a
// report lands in two lists instead of opening a dialog that would wait for a click. One test
// removes that function to examine the real dialog from a timer while it is open. Functions ending
// in _data supply the rows for the test of the same name, and init() runs before each row, so no
// report carries over to the next.
class ApplicationTest : public QObject {
    Q_OBJECT

    QStringList captions_;
    // Filled in step with the captions: entry i of both lists belongs to the same report.
    QStringList texts_;

  private slots:
    void init() {
        captions_.clear();
        texts_.clear();
        // Installed anew before each row, which also undoes the removal in realErrorBox().
        TBidquillApplication::SetErrorBox([this](const QString& caption, const QString& text) {
            captions_ << caption;
            texts_ << text;
        });
    }

    void titleFromExecutable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper-case with extension") << "C:/GAMES/PRICES.EXE"
                                                   << "Prices";
        QTest::newRow("plain name") << "/usr/local/bin/bidquill"
                                    << "bidquill";
        // The first character stays as it is and the rest goes to lower case: "b" + "IDQUILL"
        // gives "bidquill", not "Bidquill".
        QTest::newRow("first character kept") << "/opt/bQ/bIDQUILL"
                                              << "bidquill";
        QTest::newRow("capital kept") << "/opt/Bidquill"
                                      << "Bidquill";
        // The cut is at the first full stop of the file name, not the last: "Prices.v2.EXE" gives
        // "Prices", not "Prices.v2".
        QTest::newRow("cut at first full stop") << "/x/Prices.v2.EXE"
                                                << "Prices";
        QTest::newRow("dot in directory ignored") << "/x.y/TOOL"
                                                  << "Tool";
        QTest::newRow("digits and signs kept") << "/x/B1-Q_2.exe"
                                               << "B1-q_2";
        // The first full stop is the first character here, so nothing is left in front of it and
        // the title is empty.
        QTest::newRow("leading full stop") << "/x/.hidden"
                                           << "";
    }

    void titleFromExecutable() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TBidquillApplication::TitleFromExecutable(path), title);
    }

    // This program's file is application_test: the title comes from the file, not from the
    // application name the desktop sees ("bidquill").
    void titleIsThisExecutablesName() {
        QCOMPARE(TBidquillApplication::Instance().Title(), QStringLiteral("application_test"));
    }

    // The desktop matches the window to its entry by this name and shows the entry's icon.
    void desktopIdentity() {
        // completeBaseName() drops the folder and only the last suffix, so a desktop entry with
        // full stops in its name keeps them.
        QCOMPARE(QGuiApplication::desktopFileName(),
                 QFileInfo(QStringLiteral(BIDQUILL_DESKTOP_ENTRY)).completeBaseName());
        const QIcon icon = TBidquillApplication::ApplicationIcon();
        QVERIFY(!icon.isNull());
        // At the sizes window systems ask for.
        for (int size : {16, 32, 128})
            QCOMPARE(icon.pixmap(size).deviceIndependentSize(), QSizeF(size, size));
    }

    // The icon reaches the window system once a window has been painted, and every window,
    // the ones shown before and after, carries it.
    void iconAfterTheFirstPaint() {
        QWidget first;
        // A size of its own, since an empty widget has no contents to take one from.
        first.resize(100, 100);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        // The icon may arrive some time after the window is exposed, so this check and the next
        // keep processing events until they hold or time out.
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QTRY_VERIFY(!first.windowHandle()->icon().isNull());
        QWidget later;
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        const QIcon shown = later.windowHandle()->icon();
        // Icons and pixmaps have no comparison by content, so both are drawn at the same size and
        // compared as images.
        QCOMPARE(shown.pixmap(32).toImage(),
                 TBidquillApplication::ApplicationIcon().pixmap(32).toImage());
    }

    void reportText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // The rows fit one rule: a full stop is added when the last character comes after "." in
        // ASCII. Letters, digits, "?" and "/" do; ")", "!", ",", "-" and "'" do not, and neither
        // does "." itself.
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("digit") << "I/O error 27"
                               << "I/O error 27.";
        QTest::newRow("full stop kept single") << "Done."
                                               << "Done.";
        QTest::newRow("question mark") << "Why?"
                                       << "Why?.";
        QTest::newRow("closing parenthesis") << "Code (5)"
                                             << "Code (5)";
        QTest::newRow("exclamation mark") << "Stop!"
                                          << "Stop!";
        QTest::newRow("comma") << "Wait,"
                               << "Wait,";
        QTest::newRow("minus") << "a -"
                               << "a -";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("quote") << "'x'"
                               << "'x'";
        // There is no last character to look at, and the text must stay empty rather than become a
        // lone full stop.
        QTest::newRow("empty") << ""
                               << "";
    }

    void reportText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(TBidquillApplication::ReportText(message), text);
    }

    // Whatever a handler raises reaches the report, and the caller carries on.
    void guardedReportsEveryStandardError_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("I/O error") << 0 << "File not found.";
        QTest::newRow("bid error") << 1 << "The bid is out of range.";
        QTest::newRow("runtime error") << 2 << "Something broke.";
        QTest::newRow("logic error") << 3 << "bad index.";
    }

    void guardedReportsEveryStandardError() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        bool after = false;
        // Guarded() runs the handler at once and returns here even when it throws; an error that
        // got through would end the test at this call.
        TBidquillApplication::Instance().Guarded([&] {
            switch (kind) {
            case 0:
                // The number alone is given; the wording "File not found" comes from the report.
                // The last two cases carry their own text, which gains a full stop.
                throw settings::IOError(2);
            case 1:
                throw pricing::BidOutOfRange();
            case 2:
                throw std::runtime_error("Something broke");
            default:
                throw std::out_of_range("bad index");
            }
            // Reached only if no case threw, so it shows whether the handler was really left at
            // the throw.
            after = true;
        });
        QVERIFY(!after);
        // Comparing whole lists also checks the count: one error gives exactly one report, not
        // none and not two.
        QCOMPARE(texts_, QStringList{text});
        QCOMPARE(captions_, QStringList{TBidquillApplication::Instance().Title()});
    }

    void guardedHandlerWithoutErrorReportsNothing() {
        bool ran = false;
        TBidquillApplication::Instance().Guarded([&] { ran = true; });
        QVERIFY(ran);
        QVERIFY(texts_.isEmpty());
    }

    // The real box: modal, critical icon, one OK button, the title as caption, the message
    // as plain text in lines that keep the box narrower than the main window (372 pixels at
    // 96 dpi).
    void realErrorBox_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("shortest") << "File not found"
                                  << "File not found.";
        QTest::newRow("short") << "File access denied"
                               << "File access denied.";
        QTest::newRow("one line") << "Read beyond end of file"
                                  << "Read beyond end of file.";
        QTest::newRow("markup shown as typed") << "'<b>1</b>' is not a valid whole number"
                                               << "'<b>1</b>' is not a valid whole number.";
        QTest::newRow("long")
            << "'11111111111111111111111111111111…' is out of range: the value must "
               "lie between -2147483648 and 2147483647"
            << "'11111111111111111111111111111111…' is out of range: the value must "
               "lie between -2147483648 and 2147483647.";
    }

    void realErrorBox() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        // Without the recording function, the report opens the real dialog.
        TBidquillApplication::SetErrorBox({});
        QString caption;
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        bool modal = false;
        int width = 0;
        int widestLine = 0;
        int captionWidth = 0;
        bool framed = true;
        QString frame;
        // Must be queued before the error is raised: the dialog runs its own event loop and
        // Guarded() does not return until it is closed. The timer fires inside that loop, so the
        // locals captured by reference are still alive. Everything is copied out here and checked
        // after the box has gone.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            shown = box->text();
            format = box->textFormat();
            icon = box->icon();
            buttons = box->buttons();
            modal = box->isModal();
            // Under a window manager, the box as it frames it. (No check may end this early:
            // the box would stay open.)
            if (qEnvironmentVariableIsSet("BIDQUILL_TEST_WINDOW_MANAGER")) {
                // A title bar above, and no margin below zero (as while being reparented).
                framed = QTest::qWaitFor([&] {
                    // The margins are zero until the window manager has put its frame around the
                    // box, so they are read afresh at each poll. On a timeout the wait gives
                    // false, which is checked after the box is closed.
                    const QMargins margins = box->windowHandle()->frameMargins();
                    return margins.top() > 0 && margins.left() >= 0 && margins.right() >= 0 &&
                           margins.bottom() >= 0;
                });
            }
            // The outer width, with the frame's left and right margins, because that is what has
            // to stay narrower than the main window.
            width = box->windowHandle()->frameGeometry().width();
            frame = QStringLiteral("%1 + margins %2, %3")
                        .arg(box->width())
                        .arg(box->windowHandle()->frameMargins().left())
                        .arg(box->windowHandle()->frameMargins().right());
            // An estimate of the title bar's font: bold and at least 11 points, so that a small
            // system font does not make the room asked for too narrow.
            QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            title.setBold(true);
            title.setPointSizeF(std::max(title.pointSizeF(), 11.0));
            captionWidth = QFontMetrics(title).horizontalAdvance(box->windowTitle());
            // Qt gives the label that holds a message box's text this object name. Its font
            // decides how wide the lines really are.
            const QFontMetrics metrics(box->findChild<QLabel*>("qt_msgbox_label")->font());
            for (const QString& line : shown.split(u'\n'))
                widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
            // Closes the dialog and so lets Guarded() return; it has to come last, after all
            // values are read.
            box->button(QMessageBox::Ok)->click();
        });
        // The message passes through std::string as UTF-8, so the long row with "…" also checks
        // that the report reads it back as UTF-8.
        TBidquillApplication::Instance().Guarded(
            [&] { throw std::runtime_error(message.toStdString()); });
        QCOMPARE(caption, QStringLiteral("application_test"));
        QVERIFY2(framed, qPrintable(QStringLiteral("no frame from the window manager: ") + frame));
        // Broken into lines, nothing lost: the same characters apart from white space.
        static const QRegularExpression space(QStringLiteral("\\s"));
        // remove() changes the string it is called on, so it works on copies. Line breaks may
        // stand where blanks were, hence the comparison without white space.
        QCOMPARE(QString(shown).remove(space), QString(text).remove(space));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
        QVERIFY(modal);
        // The limits are given for 96 dpi and grow with the screen: at 144 dpi the scale is 1.5,
        // so 372 becomes 558 and the 128 pixels beside the caption become 192.
        const double scale = QApplication::primaryScreen()->logicalDotsPerInchY() / 96.0;
        QVERIFY2(widestLine <= bidquill::MessageLineWidth * scale, qPrintable(shown));
        QVERIFY2(width < 372 * scale, qPrintable(QString::number(width)));
        // Wide enough for the whole caption in a title bar, beside three buttons of 32 pixels
        // and margins of 16 (at 96 dpi).
        QVERIFY2(
            width >= captionWidth + (3 * 32 + 2 * 16) * scale,
            qPrintable(
                QStringLiteral("box %1 (%2), caption %3").arg(width).arg(frame).arg(captionWidth)));
    }

    void messageBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "File not found." << 1000 << QStringList{"File not found."};
        // The width is set in the test to that of "bbbb" plus one pixel: one word fits on a line,
        // two with a blank between them do not.
        QTest::newRow("broken at blanks")
            << "aaaa bbbb cccc" << 0 << QStringList{"aaaa", "bbbb", "cccc"};
        // Two line feeds in a row make an empty line, which must come back as an entry of its own.
        QTest::newRow("line feeds kept") << "one\n\ntwo" << 1000 << QStringList{"one", "", "two"};
    }

    void messageBoxText() {
        QFETCH(QString, message);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        const QFont font = QApplication::font();
        // Width 0 stands for a line as wide as the widest word.
        if (width == 0)
            width = QFontMetrics(font).horizontalAdvance(QStringLiteral("bbbb")) + 1;
        QCOMPARE(bidquill::MessageBoxText(message, font, width).split(u'\n'), lines);
    }

    // A word longer than a line is broken where it must, and nothing is lost.
    void messageBoxTextBreaksLongWords() {
        const QFont font = QApplication::font();
        const QString word(500, u'9');
        // Measured in the same font, so that about 40 digits fit on a line whatever font the
        // system has.
        const int width = QFontMetrics(font).horizontalAdvance(QString(40, u'9'));
        const QStringList lines = bidquill::MessageBoxText(word, font, width).split(u'\n');
        // 500 digits at about 40 a line need 13 lines; more than 10 leaves room for rounding in
        // the font's widths.
        QVERIFY(lines.size() > 10);
        // Joined with nothing in between, so a hyphen or blank added at a break would show up
        // here.
        QCOMPARE(lines.join(QString()), word);
        for (const QString& line : lines)
            QVERIFY(QFontMetrics(font).horizontalAdvance(line) <= width);
    }

    // CTest runs this once as "application_test -platform offscreen argumentsAsTyped":
    // Qt takes "-platform offscreen" out of its own list, ours keeps the arguments as typed.
    void argumentsAsTyped() {
        // The list starts with the first argument, not with the program's path. value(0) gives an
        // empty string for an empty list, so a run without arguments is skipped rather than
        // stopped by an index error.
        const QStringList typed = TBidquillApplication::Instance().Arguments();
        if (typed.value(0) != QLatin1String("-platform"))
            QSKIP("needs the arguments -platform offscreen argumentsAsTyped");
        QCOMPARE(typed, (QStringList{"-platform", "offscreen", "argumentsAsTyped"}));
        QVERIFY(!QCoreApplication::arguments().contains(QLatin1String("-platform")));
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<ApplicationTest>(argc, argv);
}

#include "application_test.moc"
