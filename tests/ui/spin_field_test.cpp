// The spin field: the typing filter with its beep, stepping, the arrows, pasting, reading.
#include "ui/bidquill_application.h"
#include "ui/spin_field.h"
#include "ui/whole_number_text.h"
#include "wheel.h"
#include "widget_test_main.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <limits>
#include <memory>

using bidquill::TBidquillApplication;
using bidquill::TSpinField;
using widgettest::TurnWheel;

// Drives a TSpinField with key, mouse, wheel and clipboard input and compares the text it shows,
// the number it reads and the beeps it causes. Qt Test calls init() before each test function and
// each data row, and cleanup() after it, so every row starts with a new field, an active window
// and a beep count of 0. A slot whose name ends in _data fills the table that the slot of the same
// name without the ending fetches its row from. Start texts that the typing filter would refuse
// are brought in by pasting, through Replace().
class SpinFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // This widget and other_ are children of window_, which deletes them; both pointers are stale
    // from cleanup() until the next init() sets them again.
    TSpinField* field_ = nullptr;
    QLineEdit* other_ = nullptr;
    // Counts the calls of the beeper that init() installs; a test that expects silence compares it
    // with 0.
    int beeps_ = 0;

    // Pasting takes any text in, as a user may; the line edit takes line breaks in as blanks.
    static QString AsPasted(QString text) { return text.replace(u'\r', u' ').replace(u'\n', u' '); }

    // Selects and deletes what the field holds, then pastes the new text with Ctrl+V. The paste is
    // not held to the typing filter, so words, tabs and marks get in, and an empty text leaves the
    // field empty.
    void Replace(const QString& text) {
        field_->selectAll();
        QTest::keyClick(field_, Qt::Key_Delete);
        field_->setFocus();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        // A mismatch is recorded and returns from this helper alone; the calling test goes on.
        // "100\r\n" is expected to arrive as 100 and two blanks.
        QCOMPARE(field_->text(), AsPasted(text));
    }

    // QAbstractSpinBox keeps lineEdit() protected, so the inner editor is looked up as a child.
    QString Selected() const { return field_->findChild<QLineEdit*>()->selectedText(); }

    // Asks the field's own style where the arrow lies, so that the click does not depend on one
    // style's layout. QAbstractSpinBox keeps initStyleOption() protected, so the option is filled
    // by hand. The point returned is in the field's coordinates, as QTest::mouseClick() expects.
    QPoint ArrowCentre(QStyle::SubControl arrow) const {
        QStyleOptionSpinBox option;
        option.initFrom(field_);
        option.rect = field_->rect();
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = field_->buttonSymbols();
        option.frame = field_->hasFrame();
        // Both steps are marked as possible whatever the value, so the option is the same when the
        // field stands at an end of its range.
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        return field_->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field_).center();
    }

  private slots:
    // The beeper is in place before the field exists, so no beep of the field goes uncounted. The
    // field gets the focus last, once the window is active, because widgets in an inactive window
    // do not have the keyboard focus.
    void init() {
        beeps_ = 0;
        TBidquillApplication::SetBeeper([this] { ++beeps_; });
        window_ = std::make_unique<QWidget>();
        field_ = new TSpinField(window_.get());
        // The two widgets lie side by side, at x 10 to 99 and 110 to 190 in a window 200 wide, so
        // a pointer aimed at the middle of one cannot land on the other.
        field_->setGeometry(10, 10, 89, 22);
        // Somewhere else for the focus to be.
        other_ = new QLineEdit(window_.get());
        other_->setGeometry(110, 10, 80, 22);
        window_->resize(200, 60);
        window_->show();
        window_->activateWindow();
        // If the window does not become active, init() fails here and Qt Test does not run the
        // test function.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        field_->setFocus();
    }

    // The window goes first and takes its widgets with it, so the counting beeper is still in
    // place while they are destroyed.
    void cleanup() {
        window_.reset();
        TBidquillApplication::SetBeeper({});
    }

    void startsAtZero() {
        QCOMPARE(field_->text(), QStringLiteral("0"));
        QCOMPARE(field_->Value(), 0);
    }

    // The beep count is the number of refused characters: "1a2b" leaves 12 and beeps twice.
    void typingFilter_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits") << "C"
                                << "12345"
                                << "12345" << 0;
        // Two signs in a row pass although +-7 is no number: the filter judges the character, not
        // the text it leads to.
        QTest::newRow("signs") << "C"
                               << "+-7"
                               << "+-7" << 0;
        QTest::newRow("full stop separator") << "C"
                                             << "1.5"
                                             << "1.5" << 0;
        QTest::newRow("letters refused") << "C"
                                         << "1a2b"
                                         << "12" << 2;
        QTest::newRow("blank refused") << "C"
                                       << "1 2"
                                       << "12" << 1;
        QTest::newRow("dollar refused when typed") << "C"
                                                   << "$10"
                                                   << "10" << 1;
        QTest::newRow("comma refused under full stop") << "C"
                                                       << "1,5"
                                                       << "15" << 1;
        // With every key refused, the 0 of the new field stays, even though it was selected: a
        // refused key does not delete the selection.
        QTest::newRow("punctuation refused") << "C"
                                             << "*/()="
                                             << "0" << 5;
        // In ASCII the slash comes just before 0 and the colon just after 9, so a digit check that
        // is off by one at either end fails here.
        QTest::newRow("neighbours of the digits refused") << "C"
                                                          << "/1:"
                                                          << "1" << 2;
        QTest::newRow("x refused when typed") << "C"
                                              << "0x1F"
                                              << "01" << 2;
        QTest::newRow("non-ASCII digits refused") << "C"
                                                  << "١２"
                                                  << "0" << 2;
        // The locale decides which separator passes: German takes the comma and then refuses the
        // full stop.
        QTest::newRow("comma separator") << "de_DE"
                                         << "1,5"
                                         << "1,5" << 0;
        QTest::newRow("full stop refused under comma") << "de_DE"
                                                       << "1.5"
                                                       << "15" << 1;
    }

    void typingFilter() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        field_->setLocale(QLocale(locale));
        // With the starting 0 selected, the first accepted character replaces it instead of
        // joining it.
        field_->selectAll();
        for (const QChar c : typed) {
            // QTest types ASCII only; other characters come as a keyboard layout sends them.
            if (c.unicode() < 128)
                QTest::keyClick(field_, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field_, Qt::Key(c.unicode()), QString(c),
                                    Qt::NoModifier);
        }
        QCOMPARE(field_->text(), shown);
        QCOMPARE(beeps_, beeps);
    }

    // Keys with a command modifier are shortcuts and pass on; Alt is no command. Keypad digits
    // are digits.
    void modifiedKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "127" << 0;
        // This row and the next two press the same key with different modifiers. The text stays 12
        // in all three, so the beep count tells a refused letter, 1, from a shortcut, 0.
        QTest::newRow("Shift+letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "12" << 1;
        QTest::newRow("Alt+letter") << int(Qt::Key_A) << int(Qt::AltModifier) << "12" << 1;
        QTest::newRow("Ctrl+A selects") << int(Qt::Key_A) << int(Qt::ControlModifier) << "12" << 0;
    }

    void modifiedKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        field_->selectAll();
        QTest::keyClicks(field_, "12");
        QTest::keyClick(field_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(field_->text(), shown);
        QCOMPARE(beeps_, beeps);
    }

    void enterRefusedWithBeep_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier);
        // A keypad sends Key_Enter together with the keypad modifier, so a check that accepts only
        // NoModifier would miss this row.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterRefusedWithBeep() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        field_->selectAll();
        QTest::keyClicks(field_, "5");
        QTest::keyClick(field_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(field_->text(), QStringLiteral("5"));
        // A key click is a press and a release, so exactly 1 also rules out a second beep on the
        // release.
        QCOMPARE(beeps_, 1);
    }

    // Backspace turns 1234 into 123, Home and Delete leave 23, and End and Left put the cursor
    // between the two digits, so the 9 gives 293.
    void controlKeysWork() {
        field_->selectAll();
        QTest::keyClicks(field_, "1234");
        QTest::keyClick(field_, Qt::Key_Backspace);
        QTest::keyClick(field_, Qt::Key_Home);
        QTest::keyClick(field_, Qt::Key_Delete);
        QTest::keyClick(field_, Qt::Key_End);
        QTest::keyClick(field_, Qt::Key_Left);
        QTest::keyClicks(field_, "9");
        QCOMPARE(field_->text(), QStringLiteral("293"));
        QCOMPARE(beeps_, 0);
    }

    // Puts one text through both readers: Value() returns 0, CheckedValue() raises, and neither
    // changes the text.
    void pastedWordsStayAndReadAsZero() {
        Replace(QStringLiteral("two hundred"));
        QCOMPARE(beeps_, 0);
        QCOMPARE(field_->Value(), 0);
        QVERIFY_THROWS_EXCEPTION(bidquill::InvalidWholeNumber, field_->CheckedValue());
        QCOMPARE(field_->text(), QStringLiteral("two hundred"));
    }

    // What the field holds, pasted, read both ways: Value() gives 0 for any text that is no
    // 32-bit number; CheckedValue() gives 0 only for an empty field and raises for the rest.
    void reading_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("error");
        // A row with this null string expects no error; reading() tells the cases apart with
        // isEmpty().
        const QString none;
        const QString invalid = QStringLiteral("not a valid whole number");
        const QString range = QStringLiteral("out of range");
        QTest::newRow("empty") << "" << 0 << none;
        QTest::newRow("hex") << "$FF" << 255 << none;
        QTest::newRow("spreadsheet cell") << "100\r\n" << 100 << none;
        QTest::newRow("tab before") << "\t100" << 100 << none;
        QTest::newRow("mark before") << "\u200E100" << 100 << none;
        QTest::newRow("blank") << " " << 0 << invalid;
        QTest::newRow("blanks only") << "   " << 0 << invalid;
        QTest::newRow("white space only") << "\t\n" << 0 << invalid;
        QTest::newRow("marks only") << "\u200E\u200F" << 0 << invalid;
        QTest::newRow("words") << "two hundred" << 0 << invalid;
        QTest::newRow("highest") << "2147483647" << int(std::numeric_limits<std::int32_t>::max())
                                 << none;
        // One more than 2147483647 must read as 0, not wrap round to -2147483648.
        QTest::newRow("one beyond") << "2147483648" << 0 << range;
        QTest::newRow("lowest") << "-2147483648" << int(std::numeric_limits<std::int32_t>::min())
                                << none;
        QTest::newRow("one below") << "-2147483649" << 0 << range;
    }

    void reading() {
        QFETCH(QString, pasted);
        QFETCH(int, value);
        QFETCH(QString, error);
        Replace(pasted);
        QCOMPARE(field_->Value(), value);
        if (error.isEmpty()) {
            QCOMPARE(field_->CheckedValue(), value);
        } else {
            // The error is caught by its base class, and the piece of message in the row tells an
            // invalid text from one out of range. If nothing is raised, QFAIL ends the test.
            try {
                field_->CheckedValue();
                QFAIL("no error raised");
            } catch (const std::runtime_error& raised) {
                QVERIFY2(QString::fromUtf8(raised.what()).contains(error), raised.what());
            }
        }
        // Reading leaves the text as it was pasted.
        QCOMPARE(field_->text(), AsPasted(pasted));
        QCOMPARE(beeps_, 0);
    }

    // The text is selected whenever the field takes the focus, so that typing replaces it; a
    // click places the cursor instead.
    void focusSelectsTheText_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("selected");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("mnemonic") << int(Qt::ShortcutFocusReason) << true;
        QTest::newRow("other") << int(Qt::OtherFocusReason) << true;
        QTest::newRow("back from a menu") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("click") << int(Qt::MouseFocusReason) << false;
    }

    void focusSelectsTheText() {
        QFETCH(int, reason);
        QFETCH(bool, selected);
        field_->SetValue(345);
        other_->setFocus();
        QTRY_VERIFY(!field_->hasFocus());
        // Losing the focus has dropped the selection, so one found further down comes from gaining
        // the focus.
        QCOMPARE(Selected(), QString());
        // The click goes to the inner editor, which lies under the pointer when a user clicks the
        // text; the other reasons are handed to setFocus() directly.
        if (reason == Qt::MouseFocusReason)
            QTest::mouseClick(field_->findChild<QLineEdit*>(), Qt::LeftButton);
        else
            field_->setFocus(Qt::FocusReason(reason));
        QTRY_VERIFY(field_->hasFocus());
        QCOMPARE(Selected(), selected ? QStringLiteral("345") : QString());
        // With 345 selected, the typed digits leave 12; unselected, 345 would still be there
        // beside them.
        if (selected) {
            QTest::keyClicks(field_, "12");
            QCOMPARE(field_->text(), QStringLiteral("12"));
        }
    }

    // The wheel steps only a field that has the focus, and does not take the focus.
    void wheelNeedsTheFocus() {
        field_->SetValue(100);
        other_->setFocus();
        QTRY_VERIFY(other_->hasFocus());
        // One notch up and three down do not cancel out: a field that obeyed them without the
        // focus would show 98, not 100.
        TurnWheel(field_, 1);
        TurnWheel(field_, -3);
        QCOMPARE(field_->text(), QStringLiteral("100"));
        QVERIFY(other_->hasFocus());

        field_->setFocus();
        QTRY_VERIFY(field_->hasFocus());
        TurnWheel(field_, 1);
        QCOMPARE(field_->text(), QStringLiteral("101"));
        TurnWheel(field_, -3);
        QCOMPARE(field_->text(), QStringLiteral("98"));
    }

    void steps_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << "5" << true << "6";
        QTest::newRow("down") << "5" << false << "4";
        QTest::newRow("up through zero") << "-1" << true << "0";
        QTest::newRow("down below zero") << "0" << false << "-1";
        // A step reads the text as a number and writes the result in plain decimal: "  +7" gives
        // 8, and $10, which is 16, gives 17.
        QTest::newRow("blanks and sign rewritten") << "  +7" << true << "8";
        QTest::newRow("hex rewritten in decimal") << "$10" << true << "17";
        // Text that is no 32-bit number counts as 0, as it does for Value(), so a step up gives 1
        // and a step down -1. 3000000000 lies above 2147483647 and is treated the same.
        QTest::newRow("words step from zero") << "abc" << true << "1";
        QTest::newRow("decimal steps from zero") << "12.5" << false << "-1";
        QTest::newRow("out of range steps from zero") << "3000000000" << true << "1";
        QTest::newRow("pasted line break dropped") << "41\n" << true << "42";
        QTest::newRow("empty steps from zero") << "" << false << "-1";
        // At the end of the range a step changes nothing; it neither wraps round nor beeps.
        QTest::newRow("highest stays") << "2147483647" << true << "2147483647";
        QTest::newRow("lowest stays") << "-2147483648" << false << "-2147483648";
        QTest::newRow("below highest") << "2147483646" << true << "2147483647";
    }

    void steps() {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, after);

        // The Up and Down keys.
        Replace(start);
        QTest::keyClick(field_, up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(field_->text(), after);

        // The arrow buttons.
        Replace(start);
        // The start text was pasted again because the key had already stepped it. Press and
        // release follow at once, so the arrow makes a single step and does not repeat.
        QTest::mouseClick(field_, Qt::LeftButton, {},
                          ArrowCentre(up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown));
        QCOMPARE(field_->text(), after);
        QCOMPARE(beeps_, 0);
    }

    // Page Up and Page Down step by ten, and stop at the ends of the 32-bit range.
    void pageKeysStopAtTheEnds_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("ten up") << "5" << true << "15";
        QTest::newRow("ten down") << "5" << false << "-5";
        // 2147483640 + 10 would be 2147483650, beyond the range, so the step is cut to 7 and the
        // field shows the highest number.
        QTest::newRow("up to the highest") << "2147483640" << true << "2147483647";
        QTest::newRow("down to the lowest") << "-2147483640" << false << "-2147483648";
    }

    void pageKeysStopAtTheEnds() {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, after);
        Replace(start);
        QTest::keyClick(field_, up ? Qt::Key_PageUp : Qt::Key_PageDown);
        QCOMPARE(field_->text(), after);
    }

    // The arrow that leads out of the range is greyed out at its end.
    void arrowsGreyedAtTheEnds_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("upEnabled");
        QTest::addColumn<bool>("downEnabled");
        QTest::newRow("inside") << 0 << true << true;
        QTest::newRow("highest") << std::numeric_limits<int>::max() << false << true;
        QTest::newRow("lowest") << std::numeric_limits<int>::min() << true << false;
    }

    void arrowsGreyedAtTheEnds() {
        // The state the style draws the arrows from.
        struct ArrowState : TSpinField {
            using TSpinField::stepEnabled;
        };
        QFETCH(int, value);
        QFETCH(bool, upEnabled);
        QFETCH(bool, downEnabled);
        // QAbstractSpinBox keeps stepEnabled() protected, and the using-declaration in ArrowState
        // makes it public. The field is asked directly and never shown, so it needs no window and
        // no focus.
        ArrowState field;
        field.SetValue(value);
        const auto enabled = field.stepEnabled();
        QCOMPARE(enabled.testFlag(QAbstractSpinBox::StepUpEnabled), upEnabled);
        QCOMPARE(enabled.testFlag(QAbstractSpinBox::StepDownEnabled), downEnabled);
    }

    void setValueWritesPlainDecimal_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << 345 << "345";
        QTest::newRow("negative") << -345 << "-345";
        // Written as a subtraction because the literal 2147483648 does not fit an int.
        QTest::newRow("lowest") << int(-2147483647 - 1) << "-2147483648";
        QTest::newRow("highest") << 2147483647 << "2147483647";
        QTest::newRow("large, no group separators") << 1234567 << "1234567";
    }

    void setValueWritesPlainDecimal() {
        QFETCH(int, value);
        QFETCH(QString, text);
        // German groups digits with full stops, so a number written by the locale's rules could
        // come out as 1.234.567.
        field_->setLocale(QLocale(QLocale::German));
        // Starting from words shows that SetValue() replaces the text even when it holds no
        // number.
        Replace(QStringLiteral("words"));
        field_->SetValue(value);
        QCOMPARE(field_->text(), text);
        QCOMPARE(field_->Value(), value);
    }

    // A screen reader reads and sets the number through the accessible value interface.
    void accessibleValue() {
        // Qt's accessibility cache owns the interface, so the test does not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field_);
        QVERIFY(accessible);
        QAccessibleValueInterface* number = accessible->valueInterface();
        QVERIFY(number);
        field_->SetValue(345);
        QCOMPARE(number->currentValue().toInt(), 345);
        QCOMPARE(number->minimumValue().toInt(), int(-2147483647 - 1));
        QCOMPARE(number->maximumValue().toInt(), 2147483647);
        // A number set from outside must reach the text itself, not just the value reported back.
        number->setCurrentValue(-12);
        QCOMPARE(field_->text(), QStringLiteral("-12"));
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<SpinFieldTest>(argc, argv);
}

#include "spin_field_test.moc"
