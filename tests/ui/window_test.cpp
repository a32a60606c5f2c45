// The main window driven as a user drives it, on real settings files in a fresh directory.
#include "pricing/multipliers.h"
#include "settings/primitives.h"
#include "settings/settings_file.h"
#include "ui/Unit1.h"
#include "ui/bidquill_application.h"
#include "ui/spin_field.h"
#include "wheel.h"
#include "widget_test_main.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <limits>
#include <memory>

using namespace windowtest;
using widgettest::TurnWheel;

namespace {

// An entry's position picks its factor in the settings file: position 0 goes with the first
// factor, 3.46 in Defaults. Reordering the entries without the factors would change the bids, so
// controls() compares the shown entries in order.
const QStringList StatusEntries = {"Indispensable", "Valuable Member of Squad",
                                   "Important 1st Team Player", "Hot Prospect for the future",
                                   "none"};
// The reasons take the four factors after the five for status: position 0 has 2.25 and position 3
// has 1.0, which leaves the bid to the value and the status factor.
const QStringList ReasonEntries = {"Recently Bought by the club", "You are a rival club",
                                   "You are in the same division", "none"};

} // namespace

// Each private slot is one test, and a slot whose name ends in _data supplies the rows for the
// slot it is named after. QTest calls init and cleanup around each row, so a row starts with an
// empty folder, a zeroed factor table and no recorded boxes. A test writes the settings file first
// and opens the window second, because the window loads the factors while it is being created;
// later it works through the public controls and compares field texts, file bytes and boxes_.
class WindowTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void init() { StartInFreshFolder(); }
    void cleanup() { Finish(); }

    // The bid is value times status factor times reason factor, cut toward zero. The double
    // nearest 3.46 lies slightly below it, so 100 times it is just under 346 and the result is
    // 345, with -345 for -100. With both factors, 7 * 3.46 * 2.25 = 54.495 gives 54.
    void calculates_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("bid");
        QTest::newRow("100 Indispensable none") << "100" << 0 << 3 << "345";
        QTest::newRow("negative value") << "-100" << 0 << 3 << "-345";
        QTest::newRow("both factors") << "7" << 0 << 0 << "54";
        // The dollar sign marks hexadecimal, so $64 is 6 * 16 + 4 = 100 and the bid matches the
        // first row. Enter pastes this text, since the sign is not among the characters it types.
        QTest::newRow("hexadecimal pasted") << "$64" << 0 << 3 << "345";
        QTest::newRow("leading blanks pasted") << "  100" << 0 << 3 << "345";
        QTest::newRow("spreadsheet cell pasted") << "100\r\n" << 0 << 3 << "345";
        QTest::newRow("trailing blank pasted") << "100 " << 0 << 3 << "345";
        QTest::newRow("tab before pasted") << "\t100" << 0 << 3 << "345";
        // The invisible mark is ignored before the number; inside the number it is an error, which
        // a row of calculateErrors covers.
        QTest::newRow("left-to-right mark pasted") << "\u200E100" << 0 << 3 << "345";
        QTest::newRow("empty counts as 0") << "" << 0 << 0 << "0";
    }

    // Runs one good value through the whole window. The settings file has to be there before Open,
    // because a missing one would put a box into boxes_ and fail the last check.
    void calculates() {
        QFETCH(QString, value);
        QFETCH(int, status);
        QFETCH(int, reason);
        QFETCH(QString, bid);
        WriteSettings(SettingsBytes(Defaults));
        Open();
        Enter(form_->spe_Value, value);
        Select(status, reason);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), bid);
        // The value field keeps what was entered: $64 is still $64 after the calculation and is
        // not rewritten as 100. Line breaks are the exception, because the line edit has already
        // turned them into blanks.
        QCOMPARE(form_->spe_Value->text(),
                 QString(value).replace(u'\r', u' ').replace(u'\n', u' '));
        QVERIFY(boxes_.isEmpty());
    }

    // Every failing "Calculate" shows its message and leaves the result as it was.
    void calculateErrors_data() {
        // The rows also fix the order of the checks. The value is read first, so bad text is
        // reported even with nothing selected; the selection comes next, and the arithmetic is
        // last.
        QTest::addColumn<Factors>("factors");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("text");
        const double infinity = std::numeric_limits<double>::infinity();
        Factors infiniteStatus = Defaults;
        // Infinity goes into the first status factor, the one that position 0 selects. It reaches
        // the window through the file like any other double.
        infiniteStatus[0] = infinity;

        QTest::newRow("decimal separator")
            << Defaults << "12.5" << 0 << 3 << "'12.5' is not a valid whole number.";
        QTest::newRow("pasted words")
            << Defaults << "abc" << 0 << 3 << "'abc' is not a valid whole number.";
        QTest::newRow("beyond 32 bits")
            << Defaults << "3000000000" << 0 << 3
            << "'3000000000' is out of range: the value must lie between -2147483648 and "
               "2147483647.";
        // The line break becomes a trailing blank in the field, yet the message quotes the digits
        // without it. In the row of blanks only, the blanks do stay in the quoted text.
        QTest::newRow("eleven digits, pasted with a line break")
            << Defaults << "99999999999\n"
            << 0 << 3
            << "'99999999999' is out of range: the value must lie between -2147483648 and "
               "2147483647.";
        QTest::newRow("blanks only")
            << Defaults << "   " << 0 << 3 << "'   ' is not a valid whole number.";
        // A mark that cannot be seen is written out as its code point in the message, so that the
        // user can tell why 100 is refused.
        QTest::newRow("invisible mark inside")
            << Defaults << "1\u200E00" << 0 << 3 << "'1<U+200E>00' is not a valid whole number.";
        // The message quotes the first 32 digits and an ellipsis, which keeps the box small
        // however long the paste is. The text is still reported as out of range, not as malformed.
        QTest::newRow("five thousand digits")
            << Defaults << QString(5000, u'7') << 0 << 3
            << "'" + QString(32, u'7') +
                   "\u2026' is out of range: the value must lie between -2147483648 and "
                   "2147483647.";
        // Position -1 makes Choose return at once, so the list keeps the empty selection it has
        // when the window opens.
        QTest::newRow("words before no selection")
            << Defaults << "abc" << -1 << -1 << "'abc' is not a valid whole number.";
        QTest::newRow("no selection")
            << Defaults << "100" << -1 << -1 << "Choose a player status and a reason.";
        QTest::newRow("no reason")
            << Defaults << "100" << 0 << -1 << "Choose a player status and a reason.";
        QTest::newRow("no status")
            << Defaults << "100" << -1 << 3 << "Choose a player status and a reason.";
        // The value itself still fits 32 bits, being the largest that does. It is the product with
        // 3.46, about 7.4 billion, that does not.
        QTest::newRow("bid out of range")
            << Defaults << "2147483647" << 0 << 3 << "The bid is out of range.";
        QTest::newRow("infinite factor")
            << infiniteStatus << "100" << 0 << 3 << "Invalid floating point operation.";
        // Zero times infinity is not a number, whereas the row above gives infinity. Both must end
        // in the same message and not in some converted integer.
        QTest::newRow("zero times infinity")
            << infiniteStatus << "0" << 0 << 3 << "Invalid floating point operation.";
    }

    void calculateErrors() {
        QFETCH(Factors, factors);
        QFETCH(QString, value);
        QFETCH(int, status);
        QFETCH(int, reason);
        QFETCH(QString, text);
        WriteSettings(SettingsBytes(factors));
        Open();
        // The result field gets 77 beforehand, a text that differs from its initial 0. If a
        // failing calculation cleared or overwrote the field, the comparison after it would show
        // that.
        Enter(form_->spe_NewBid, QStringLiteral("77"));
        Enter(form_->spe_Value, value);
        Select(status, reason);
        Calculate();
        // Exactly one box: a failure must not be reported twice, nor be followed by a second
        // message from a later check.
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].caption, TBidquillApplication::Instance().Title());
        QCOMPARE(boxes_[0].text, text);
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("77"));
        QCOMPARE(form_->spe_Value->text(), QString(value).replace(u'\n', u' '));
        QVERIFY(form_->isVisible());
    }

    // Return and keypad Enter press the focused button as Space does; in a number field they
    // are refused with a beep.
    void enterPressesTheFocusedButton_data() {
        // The key and its modifiers travel as plain integers and are turned back into Qt types in
        // the press lambda. The keypad's Enter carries the keypad modifier, as it does when it
        // comes from a real keyboard.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WriteSettings(SettingsBytes(AllTwo));
        OpenActive({QStringLiteral("debug")});
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(0, 3);
        // Counting starts after the value has been entered and the lists have been set, so a beep
        // from that preparation would not be included.
        int beeps = 0;
        TBidquillApplication::SetBeeper([&] { ++beeps; });
        const auto press = [&](QWidget* widget) {
            QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };

        // In the value field the key does nothing but beep (Space is refused as any blank).
        form_->spe_Value->setFocus(Qt::TabFocusReason);
        // The key goes to the widget that really has the focus, which is the text field inside the
        // spin field and not the spin field itself.
        press(QApplication::focusWidget());
        // The result is still the initial 0, which shows that the key did not reach the Calculate
        // button from here.
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("0"));
        QCOMPARE(beeps, 1);

        form_->Button1->setFocus(Qt::TabFocusReason);
        press(form_->Button1);
        // All factors are 2 at this point, so the bid is 100 * 2 * 2 = 400.
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("400"));

        form_->Button2->setFocus(Qt::TabFocusReason);
        press(form_->Button2);
        // Pressing Button2 replaces the file with the default factors. The next press of Button1
        // then gives 345 in place of 400, so the two results tell which factors were in use.
        QCOMPARE(ReadSettings(), SettingsBytes(Defaults));
        form_->Button1->setFocus(Qt::TabFocusReason);
        press(form_->Button1);
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
        TBidquillApplication::SetBeeper({});
        // Still the one beep from the value field: the presses on the two buttons added none.
        QCOMPARE(beeps, 1);
        QVERIFY(boxes_.isEmpty());
    }

    // At start the value field has the focus with its "0" selected: typing replaces it.
    void typingFirstReplacesTheZero() {
        // Opened active, because the test is about where the focus lies at start and a window that
        // is not active has no keyboard focus.
        WriteSettings(SettingsBytes(Defaults));
        OpenActive();
        QTRY_COMPARE(Focused(), form_->spe_Value);
        QCOMPARE(form_->spe_Value->findChild<QLineEdit*>()->selectedText(), QStringLiteral("0"));
        // The keys go straight to the focused widget and not through Enter, which selects and
        // deletes the old text itself and would hide a missing selection. Without the selection
        // the typed digits would join the 0 instead of replacing it.
        QTest::keyClicks(QApplication::focusWidget(), "100");
        QCOMPARE(form_->spe_Value->text(), QStringLiteral("100"));
        Select(0, 3);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
    }

    // The wheel over a control without the focus changes nothing, and takes no focus.
    void wheelChangesOnlyTheFocusedControl() {
        WriteSettings(SettingsBytes(Defaults));
        OpenActive();
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(0, 3);
        // The focus is parked on a button, so none of the five controls that get the wheel below
        // holds it.
        form_->Button1->setFocus();
        QTRY_COMPARE(Focused(), form_->Button1);
        for (int notches : {1, -1, 3, -3}) {
            for (QWidget* control :
                 QList<QWidget*>{form_->spe_Value, form_->spe_Bid, form_->spe_NewBid,
                                 form_->cbx_status, form_->cbx_reseon})
                TurnWheel(control, notches);
        }
        QCOMPARE(form_->spe_Value->text(), QStringLiteral("100"));
        QCOMPARE(form_->spe_Bid->text(), QStringLiteral("0"));
        QCOMPARE(form_->cbx_status->currentIndex(), 0);
        QCOMPARE(form_->cbx_reseon->currentIndex(), 3);
        // Checked after the values, since a control could leave its value alone and still have
        // taken the focus from the button.
        QCOMPARE(Focused(), form_->Button1);

        // With the focus the wheel works as before.
        form_->spe_Value->setFocus();
        QTRY_COMPARE(Focused(), form_->spe_Value);
        // Each notch away from the user adds one step of 1, so three notches take 100 to 103.
        TurnWheel(form_->spe_Value, 3);
        QCOMPARE(form_->spe_Value->text(), QStringLiteral("103"));
        form_->cbx_status->setFocus();
        QTRY_COMPARE(Focused(), form_->cbx_status);
        // One notch toward the user goes one entry down the list, from position 0 to 1.
        TurnWheel(form_->cbx_status, -1);
        QCOMPARE(form_->cbx_status->currentIndex(), 1);
    }

    // The real error box for a long paste: the text cut short, the box narrower than the window.
    void longPasteBoxNarrowerThanTheWindow() {
        // Uses the real message box where the other tests record the message, because its width
        // can be measured only on the box itself.
        WriteSettings(SettingsBytes(Defaults));
        OpenActive();
        Enter(form_->spe_Value, QString(5000, u'9'));
        Select(0, 3);
        // An empty function switches the fixture's recording off and brings back the real box. The
        // next test gets its recorder again from StartInFreshFolder.
        TBidquillApplication::SetErrorBox({});
        int boxWidth = 0;
        QString text;
        // The timer has to be set before Calculate, which does not return while the modal box is
        // open. The box runs its own event loop, the timer fires in there, and the lambda measures
        // the box and presses OK. Its references to the locals stay valid because Calculate is
        // still waiting in this method.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxWidth = box->frameGeometry().width();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        Calculate();
        QVERIFY2(text.size() < 200, qPrintable(text));
        // Thirty-two digits fit one line of the box.
        QVERIFY2(text.startsWith("'" + QString(32, u'9') + u'\u2026' + u'\''), qPrintable(text));
        // The width stays 0 if the lambda found no box, and 0 would pass the comparison that
        // follows.
        QVERIFY(boxWidth > 0);
        QVERIFY2(boxWidth < form_->frameGeometry().width(),
                 qPrintable(QStringLiteral("%1 / %2").arg(boxWidth).arg(form_->width())));
    }

    // Placed at a position that puts part of it off the screen, the window shows wholly on the
    // screen's available area; a position on the screen is kept.
    void keptOnScreen_data() {
        // An offset of zero or more counts from the area's left or top edge, a negative one from
        // its right or bottom edge. With (-100, -80) the window starts 100 pixels before the right
        // edge, too few for its width.
        QTest::addColumn<QPoint>("fromCorner");
        QTest::addColumn<bool>("moves");
        // The offset of the given position from the area's top left corner, or, for negative
        // coordinates, from its bottom right corner.
        QTest::newRow("on the screen") << QPoint(192, 107) << false;
        QTest::newRow("off to the right and below") << QPoint(-100, -80) << true;
        QTest::newRow("off below only") << QPoint(10, -40) << true;
        // These numbers are a marker and not an offset: keptOnScreen replaces the position when x
        // is below -1000.
        QTest::newRow("off to the left and above") << QPoint(-10000, -10000) << true;
    }

    void keptOnScreen() {
        QFETCH(QPoint, fromCorner);
        QFETCH(bool, moves);
        WriteSettings(SettingsBytes(Defaults));
        // Sets the arguments and creates the window by hand, since Open would show it at once and
        // the position has to be given before the window is shown. The arguments belong to the
        // application object, which outlives each test, so those of an earlier test are cleared
        // here.
        TBidquillApplication::Instance().SetArguments({});
        form_ = std::make_unique<TForm1>();
        const QRect area = form_->screen()->availableGeometry();
        QPoint given(
            fromCorner.x() >= 0 ? area.left() + fromCorner.x() : area.right() + fromCorner.x(),
            fromCorner.y() >= 0 ? area.top() + fromCorner.y() : area.bottom() + fromCorner.y());
        // Puts the window 300 pixels left of and 200 above the available area, whose corner need
        // not be at 0,0.
        if (fromCorner.x() < -1000)
            given = area.topLeft() - QPoint(300, 200);
        form_->move(given);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Repeated until it holds or times out, because the window system may move the window some
        // time after it is exposed. The frame is tested, not just the contents, so the title bar
        // must be on the screen too.
        QTRY_VERIFY2(area.contains(form_->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(form_->frameGeometry().x())
                                    .arg(form_->frameGeometry().y())
                                    .arg(form_->frameGeometry().width())
                                    .arg(form_->frameGeometry().height())));
        // Both pos() and move() count from the frame's corner, so the two positions can be
        // compared directly.
        if (!moves)
            QCOMPARE(form_->pos(), given);
    }

    // The window cannot be made smaller than the extent of its controls.
    void minimumSizeKeepsEveryControl() {
        WriteSettings(SettingsBytes(Defaults));
        // Opened with the debug argument so that Button2 is visible, as it is the rightmost
        // control and decides the smallest width.
        Open({QStringLiteral("debug")});
        // Asks for far less than the controls need, so the size that results is the window's own
        // minimum.
        form_->resize(10, 10);
        // The new size may arrive late, so this waits until the width is below the limit before
        // any geometry is read.
        QTRY_VERIFY(form_->width() < 364 * form_->logicalDpiY() / 96);
        // Direct children only, because geometry() is relative to the parent: the inner parts of a
        // spin field or list would be measured from the wrong corner.
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(form_->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        // Not larger than needed: the rightmost and the lowest control touch the edges.
        QCOMPARE(form_->width(), form_->Button2->geometry().right() + 1);
        // QRect's bottom() is top + height - 1, hence the added 1. With the places that layout()
        // checks, at 96 dpi the field gives 272 + 22 = 294 and Button2 gives a width of 280 + 75 =
        // 355.
        QCOMPARE(form_->height(), form_->spe_NewBid->geometry().bottom() + 1);
    }

    // What assistive technology reads: the window is a window, the note has a name, the
    // maintenance button says what it does, and so does its tooltip.
    void accessibility() {
        // Asks Qt's accessibility interface, the same source a screen reader uses, and not the
        // widget properties behind it.
        WriteSettings(SettingsBytes(Defaults));
        Open({QStringLiteral("debug")});
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Bidquill"));
        QAccessibleInterface* note = QAccessible::queryAccessibleInterface(form_->Memo1);
        QCOMPARE(note->text(QAccessible::Name), QStringLiteral("Note"));
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form_->Button2);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Button2"));
        const QString writes = QStringLiteral(
            "Writes the default factors to setting.dat, replacing the factors in the file.");
        // The button's name is still its caption, so the description has to carry the meaning. The
        // same sentence must appear as the tooltip, and a change to one needs the other changed
        // too.
        QCOMPARE(button->text(QAccessible::Description), writes);
        QCOMPARE(form_->Button2->toolTip(), writes);
    }

    void bidMadeIgnored() {
        // The field for the bid made takes no part in the calculation. A number, a negative number
        // and plain words are each tried, and the result must stay 345 both after the entry and
        // after a new calculation.
        WriteSettings(SettingsBytes(Defaults));
        Open();
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(0, 3);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
        for (const QString& made :
             {QStringLiteral("999"), QStringLiteral("-5"), QStringLiteral("not a number")}) {
            Enter(form_->spe_Bid, made);
            QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
            Calculate();
            QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
        }
        // The words in the bid field raised no message either, so the field's text is not even
        // checked.
        QVERIFY(boxes_.isEmpty());
    }

    void handEditedResultOverwritten() {
        // The result field can be edited, but Calculate writes over it whatever it holds. Text
        // that is no number must not get in the way.
        WriteSettings(SettingsBytes(Defaults));
        Open();
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(0, 3);
        Enter(form_->spe_NewBid, QStringLiteral("999"));
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
        Enter(form_->spe_NewBid, QStringLiteral("pasted words"));
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
    }

    void valueFieldSteps() {
        // The Up key takes 99 to 100, and the 345 shows that the calculation uses the stepped
        // value; 99 would give 342.
        WriteSettings(SettingsBytes(Defaults));
        Open();
        Enter(form_->spe_Value, QStringLiteral("99"));
        QTest::keyClick(form_->spe_Value, Qt::Key_Up);
        Select(0, 3);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
    }

    // A failing load shows its box before the window, skips the "debug" check, and the
    // window then opens with what was loaded.
    void failingFormCreate_data() {
        // The expected bid is for value 100 with the first status and the first reason. It tells
        // how much of the table was filled before the load failed. The bytes column has no effect
        // in rows where no file is written.
        QTest::addColumn<bool>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bought");
        const QByteArray defaults = SettingsBytes(Defaults);
        QTest::newRow("no file") << false << QByteArray() << QStringList{} << "File not found."
                                 << "0";
        QTest::newRow("no file, debug")
            << false << QByteArray() << QStringList{"debug"} << "File not found."
            << "0";
        QTest::newRow("empty file")
            << true << QByteArray() << QStringList{} << "Read beyond end of file."
            << "0";
        // A factor takes 8 bytes, so 40 bytes hold the five status factors and no reason. The
        // reason factor is then 0, and so is the bid.
        QTest::newRow("40 bytes, debug")
            << true << defaults.left(40) << QStringList{"debug"} << "Read beyond end of file."
            << "0";
        // Eight factors loaded: only the last reason is missing.
        QTest::newRow("71 bytes") << true << defaults.left(71) << QStringList{}
                                  << "Read beyond end of file."
                                  << "778";
    }

    void failingFormCreate() {
        QFETCH(bool, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        if (file)
            WriteSettings(bytes);
        // The load fails while the window is being created, so the box is already recorded when
        // Open returns. The missing factors are 0 because StartInFreshFolder clears the table that
        // earlier tests have filled.
        Open(arguments);
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].caption, TBidquillApplication::Instance().Title());
        QCOMPARE(boxes_[0].text, text);
        // The recorder looks for a visible main window at the moment of the message, which is how
        // the order of box and window can be checked afterwards.
        QVERIFY(!boxes_[0].windowShown);
        QVERIFY(form_->isVisible());
        QVERIFY(!form_->Button2->isVisible());

        // The window works with the factors loaded so far; the missing ones are 0.
        QFETCH(QString, bought);
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(0, 0);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), bought);
        // Position 3 uses the ninth factor, which is missing in each of the rows, so the bid is 0.
        Select(0, 3);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("0"));
        QCOMPARE(boxes_.size(), 1);
        // Neither the failed load nor the calculations may create a file that was not there.
        QCOMPARE(QFileInfo::exists(QStringLiteral("setting.dat")), file);
    }

    void debugArgument_data() {
        // The first argument alone counts, and it must equal "debug" exactly: other letter case, a
        // trailing blank, a longer word or leading dashes do not show the button.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shown");
        QTest::newRow("debug") << QStringList{"debug"} << true;
        QTest::newRow("debug first of two") << QStringList{"debug", "x"} << true;
        QTest::newRow("DEBUG") << QStringList{"DEBUG"} << false;
        QTest::newRow("Debug") << QStringList{"Debug"} << false;
        QTest::newRow("debug second") << QStringList{"x", "debug"} << false;
        QTest::newRow("no argument") << QStringList{} << false;
        QTest::newRow("debug with a blank") << QStringList{"debug "} << false;
        QTest::newRow("longer word") << QStringList{"debugging"} << false;
        QTest::newRow("as an option") << QStringList{"--debug"} << false;
    }

    void debugArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shown);
        WriteSettings(SettingsBytes(Defaults));
        Open(arguments);
        // The file is complete here, since a failing load would skip the check of the argument and
        // hide the button for another reason.
        QVERIFY(boxes_.isEmpty());
        QCOMPARE(form_->Button2->isVisible(), shown);
        if (shown) {
            QCOMPARE(form_->Button2->text(), QStringLiteral("Button2"));
            // Button2 stands in the row of the bid made, to the right of that field, and shares
            // its top edge.
            QVERIFY(form_->Button2->x() > form_->spe_Bid->geometry().right());
            QCOMPARE(form_->Button2->y(), form_->spe_Bid->y());
        }
    }

    void button2WritesDefaultsAndTheNextCalculateUsesThem() {
        // Starts from factors that differ from the defaults, so that a button that wrote nothing
        // would be noticed: 100 gives 400 before and 345 after.
        WriteSettings(SettingsBytes(AllTwo));
        Open({QStringLiteral("debug")});
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(0, 3);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("400"));

        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QCOMPARE(ReadSettings(), SettingsBytes(Defaults));
        // Writing the file does not touch the result on screen. The old 400 stays until Calculate
        // is pressed again.
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("400"));
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("345"));
        QVERIFY(form_->Button2->isVisible());
        QVERIFY(boxes_.isEmpty());
    }

    // Where the file system cannot lock, the write goes on and says so in the one report the
    // button has, as the settings command and the factors window do.
    void button2SaysItWroteWithoutTheLock() {
        WriteSettings(SettingsBytes(AllTwo));
        Open({QStringLiteral("debug")});
        // Replaces the lock call with one that reports a file system without locking. The table of
        // primitives is shared by the whole process, so it must be put back.
        settings::ActivePrimitives().tryLock = [](settings::Handle) {
            return settings::LockOutcome::Unsupported;
        };
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        // Put back before the first check, because a failing QCOMPARE leaves the method at once
        // and later tests would then run with the replaced lock.
        settings::ActivePrimitives() = settings::RealPrimitives();
        QCOMPARE(ReadSettings(), SettingsBytes(Defaults));
        // The message appears although the write succeeded, so a recorded box does not mean here
        // that the file was left alone.
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].text,
                 QStringLiteral("Written without the writers' lock, which this file system cannot "
                                "take: a change another program made at the same moment may be "
                                "lost."));
        QVERIFY(form_->Button2->isVisible());
    }

    void button2CreatesAMissingFile() {
        // With no file the load fails and the button stays hidden even with the argument, so it
        // cannot be reached in this state.
        Open({QStringLiteral("debug")});
        QCOMPARE(boxes_.size(), 1);
        QVERIFY(!form_->Button2->isVisible());
        // Without the button a fresh start with the file written by hand shows it.
        form_.reset();
        // Forgets the box from the first start, so that the check at the end covers just the
        // second one.
        boxes_.clear();
        WriteSettings(SettingsBytes(AllTwo));
        Open({QStringLiteral("debug")});
        // The file is deleted after the window has loaded it. The button is visible by now and has
        // to create the file anew, not just overwrite it.
        QVERIFY(QFile::remove(QStringLiteral("setting.dat")));
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QCOMPARE(ReadSettings(), SettingsBytes(Defaults));
        QVERIFY(boxes_.isEmpty());
    }

    void nothingWrittenAtExit() {
        const QByteArray bytes = SettingsBytes(AllTwo);
        WriteSettings(bytes);
        // The time is taken before the window opens, so a write at any later point would be
        // covered.
        const QDateTime written = QFileInfo(QStringLiteral("setting.dat")).lastModified();
        Open({QStringLiteral("debug")});
        Enter(form_->spe_Value, QStringLiteral("100"));
        Select(0, 3);
        Calculate();
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("400"));
        QVERIFY(form_->close());
        QVERIFY(!form_->isVisible());
        // Closing hides the window, and this destroys it as well. The events still queued are then
        // run, so work put off until the end would happen before the folder is examined.
        form_.reset();
        QCoreApplication::processEvents();
        // Hidden entries are listed too, so a lock or temporary file left beside the settings
        // would be found.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"setting.dat"});
        QCOMPARE(ReadSettings(), bytes);
        // Writing the same bytes again would pass the comparison of the contents; the modification
        // time is there to catch it.
        QCOMPARE(QFileInfo(QStringLiteral("setting.dat")).lastModified(), written);
    }

    void controls() {
        WriteSettings(SettingsBytes(Defaults));
        Open();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Bidquill"));
        // Other tests depend on these names: tabOrder compares them, and several failure messages
        // print them. Button2 exists even without the argument and is merely hidden.
        const std::pair<QWidget*, const char*> names[] = {
            {form_->spe_NewBid, "spe_NewBid"}, {form_->spe_Value, "spe_Value"},
            {form_->spe_Bid, "spe_Bid"},       {form_->cbx_reseon, "cbx_reseon"},
            {form_->cbx_status, "cbx_status"}, {form_->Label1, "Label1"},
            {form_->Label2, "Label2"},         {form_->Label3, "Label3"},
            {form_->Label4, "Label4"},         {form_->Label5, "Label5"},
            {form_->Label6, "Label6"},         {form_->Button1, "Button1"},
            {form_->Button2, "Button2"},       {form_->Memo1, "Memo1"}};
        for (const auto& [widget, name] : names) {
            QCOMPARE(widget->objectName(), QLatin1String(name));
            QCOMPARE(widget->parentWidget(), form_.get());
        }

        for (TSpinField* field : {form_->spe_Value, form_->spe_Bid, form_->spe_NewBid})
            QCOMPARE(field->text(), QStringLiteral("0"));

        const std::pair<QComboBox*, QStringList> lists[] = {{form_->cbx_status, StatusEntries},
                                                            {form_->cbx_reseon, ReasonEntries}};
        for (const auto& [list, entries] : lists) {
            // Nothing is selected at start, so a user who leaves a list alone gets the message
            // about choosing and not a bid from the first entry.
            QCOMPARE(list->currentIndex(), -1);
            QVERIFY(!list->isEditable());
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            QCOMPARE(shown, entries);
        }

        QCOMPARE(form_->Label1->text(), QStringLiteral("all values *1000"));
        QCOMPARE(form_->Button1->text(), QStringLiteral("Calculate"));

        // The pairs are in the order of labelTexts, which the loop walks with its own index, so
        // both have to be changed together.
        const std::pair<QLabel*, QWidget*> buddies[] = {{form_->Label6, form_->spe_Value},
                                                        {form_->Label5, form_->spe_Bid},
                                                        {form_->Label4, form_->cbx_status},
                                                        {form_->Label3, form_->cbx_reseon},
                                                        {form_->Label2, form_->spe_NewBid}};
        const QStringList labelTexts = {"Value", "Bid made", "Player status", "Reason",
                                        "Bid to make"};
        int i = 0;
        for (const auto& [label, field] : buddies) {
            QCOMPARE(label->text(), labelTexts[i++]);
            // The buddy link leads from label to field, while the accessible name is set on the
            // field itself; a new caption has to reach both.
            QCOMPARE(label->buddy(), field);
            QCOMPARE(field->accessibleName(), label->text());
        }
    }

    void note() {
        WriteSettings(SettingsBytes(Defaults));
        Open();
        // The blanks before the line breaks and the double blanks between sentences are part of
        // the text and must match exactly.
        const QString expected = QStringLiteral(
            "OK, this Util, although helpful is still not perfect and we could do with \n"
            "some help researching the prices.  Please e-mail Bidquill Research \n"
            "(research@bidquill.example) if you would like to be a researcher for this \n"
            "utility.  It doesn't involve a lot of work, just that you note down some \n"
            "information while you are playing your club-management game.\n"
            "\n"
            "Also if you find that you cannot buy the player you want for the price \n"
            "given here please e-mail Bidquill Research (research@bidquill.example)");
        QPlainTextEdit* memo = form_->Memo1;
        QCOMPARE(memo->toPlainText(), expected);

        // Selectable but not changeable.
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        // Only the lengths are compared, because selectedText() returns a paragraph separator,
        // U+2029, where toPlainText() has a line break. Each is one character, so the lengths
        // agree.
        QCOMPARE(memo->textCursor().selectedText().size(), expected.size());
        // The whole note is still selected at this point, so in an editable field the first key
        // would replace all of it.
        QTest::keyClicks(memo, "typed");
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), expected);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // A list set smaller than the window so that its entries fit opens in that size too.
    void listPopupsInTheListsFont() {
        WriteSettings(SettingsBytes(Defaults));
        Open();
        for (QComboBox* list : {form_->cbx_status, form_->cbx_reseon}) {
            // Without this difference in size the comparisons below would hold even if the popup
            // took the window's font.
            QVERIFY(list->font().pointSizeF() < form_->font().pointSizeF());
            list->showPopup();
            QTRY_VERIFY(list->view()->isVisible());
            QCOMPARE(list->view()->font(), list->font());
            // The popup is a top-level window of its own and does not simply share the font of the
            // list's field, so it is checked as well as the view.
            QCOMPARE(list->view()->window()->font(), list->font());
            list->hidePopup();
            QTRY_VERIFY(!list->view()->isVisible());
        }
    }

    // The fields in the base colour of editable fields, as every other program paints them;
    // the button face for the window and the note alone. Seen in what is painted.
    void colours() {
        WriteSettings(SettingsBytes(Defaults));
        Open();
        // Paints the widget into an image and returns the part of its pixels that have exactly the
        // given colour, from 0 to 1. Frame, text and arrows take up the rest, so the checks ask
        // for more than half and not for 1.
        const auto share = [](QWidget* widget, const QColor& colour) {
            const QImage image = widget->grab().toImage();
            qsizetype same = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    same += image.pixelColor(x, y) == colour;
            return double(same) / double(image.width() * image.height());
        };
        const QColor base = QApplication::palette().color(QPalette::Base);
        const QColor face = QApplication::palette().color(QPalette::Button);
        // If the style used one colour for both, the test could not tell a field from the window.
        QVERIFY(base != face);
        for (QWidget* field :
             {static_cast<QWidget*>(form_->spe_Value), static_cast<QWidget*>(form_->spe_Bid),
              static_cast<QWidget*>(form_->spe_NewBid)}) {
            QVERIFY2(share(field, base) > 0.5, qPrintable(field->objectName()));
        }
        // The note paints its text area in the viewport, so that is the part to grab; the frame
        // around it stays out.
        QVERIFY(share(form_->Memo1->viewport(), face) > 0.5);
        QCOMPARE(form_->palette().color(QPalette::Window), face);
    }

    void layout() {
        WriteSettings(SettingsBytes(Defaults));
        Open({QStringLiteral("debug")});
        // The face the window is laid out with, which the tests are given alone.
        QCOMPARE(QFontInfo(form_->font()).family(), QStringLiteral("Liberation Sans"));
        // The lengths are given for 96 dpi and scaled from there. At 120 dpi the scale is 1.25,
        // and a width of 89 becomes 111.25, rounded to 111. Position and size are rounded
        // separately.
        const double scale = form_->logicalDpiY() / 96.0;
        const auto px = [scale](int length) { return int(std::lround(length * scale)); };
        const auto scaled = [&](int l, int t, int w, int h) {
            return QRect(px(l), px(t), px(w), px(h));
        };
        QCOMPARE(form_->Memo1->geometry(), scaled(16, 0, 329, 145));
        QCOMPARE(form_->spe_Value->geometry(), scaled(112, 152, 89, 22));
        QCOMPARE(form_->spe_Bid->geometry(), scaled(112, 176, 89, 22));
        QCOMPARE(form_->Button2->geometry(), scaled(280, 176, 75, 25));
        QCOMPARE(form_->cbx_status->geometry(), scaled(112, 200, 153, 21));
        QCOMPARE(form_->cbx_reseon->geometry(), scaled(112, 224, 153, 21));
        QCOMPARE(form_->Button1->geometry(), scaled(112, 248, 89, 17));
        QCOMPARE(form_->spe_NewBid->geometry(), scaled(112, 272, 89, 22));

        // Right-aligned labels end seven pixels left of their fields; every label's text fits.
        for (QLabel* label :
             {form_->Label2, form_->Label3, form_->Label4, form_->Label5, form_->Label6}) {
            // The fields begin at 112, so 105 leaves the seven pixels. The added 1 is there
            // because right() is the last column inside the label.
            QCOMPARE(label->geometry().right() + 1, px(105));
            QCOMPARE(label->buddy()->y(), label->y());
            QVERIFY(label->alignment() & Qt::AlignRight);
        }
        QCOMPARE(form_->Label1->pos(), QPoint(px(208), px(152)));
        for (QLabel* label : form_->findChildren<QLabel*>()) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
            QVERIFY(label->x() >= 0);
        }
        // The whole note shows without scrolling, every list entry shows whole.
        QCOMPARE(form_->Memo1->verticalScrollBar()->maximum(), 0);
        for (QComboBox* list : {form_->cbx_status, form_->cbx_reseon}) {
            // The option is filled in by hand because the list's own method for it is protected.
            // The style then returns the part left for the text, without frame and arrow, which is
            // narrower than the list.
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.rect = list->rect();
            option.frame = true;
            const int room = list->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, list)
                                 .width();
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) < room,
                         qPrintable(list->itemText(i)));
        }
        for (QPushButton* button : {form_->Button1, form_->Button2})
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());

        // On a high-density screen (QT_SCALE_FACTOR) the whole window scales by the factor.
        const int factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
                               : 1;
        QCOMPARE(form_->windowHandle()->devicePixelRatio(), qreal(factor));

        // Controls keep their places when the window is resized.
        const QRect before = form_->Button1->geometry();
        // Enlarges the window, since a layout that stretches or moves its controls would show it
        // here.
        form_->resize(form_->width() + 100, form_->height() + 80);
        QCOMPARE(form_->Button1->geometry(), before);
        QCOMPARE(form_->Memo1->geometry(), scaled(16, 0, 329, 145));
    }

    void tabOrder_data() {
        // Each list ends with the field it began with, which shows that Tab goes round in a
        // circle. Button2 comes between the result and the note when it is visible and is passed
        // over when hidden.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("without the maintenance button")
            << QStringList{} << QStringList{"spe_Value", "spe_Bid",    "cbx_status", "cbx_reseon",
                                            "Button1",   "spe_NewBid", "Memo1",      "spe_Value"};
        QTest::newRow("with the maintenance button")
            << QStringList{"debug"}
            << QStringList{"spe_Value",  "spe_Bid", "cbx_status", "cbx_reseon", "Button1",
                           "spe_NewBid", "Button2", "Memo1",      "spe_Value"};
    }

    void tabOrder() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, order);
        WriteSettings(SettingsBytes(Defaults));
        Open(arguments);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QStringList visited;
        // The window can be active shortly before a widget gets the focus, so the walk waits for
        // that.
        QTRY_VERIFY(QApplication::focusWidget());
        for (int i = 0; i < order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            // A spin field's focus sits in its inner text field.
            while (focus->parentWidget() && focus->parentWidget() != form_.get())
                focus = focus->parentWidget();
            visited << focus->objectName();
            // The key goes to the inner widget that has the focus, not to the outer control whose
            // name was just noted. The stop at Memo1 also shows that Tab leaves the note.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
    }
};

int main(int argc, char* argv[]) {
    // Run passes on a function that makes the test object and not the object itself, so it is
    // created only once the application exists.
    return widgettest::Run<WindowTest>(argc, argv);
}

#include "window_test.moc"
