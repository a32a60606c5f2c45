// The spin field: the typing filter with its beep, stepping, the arrows, pasting, reading.
#include "ui/spin_field.h"
#include "ui/whole_number_text.h"
#include "widget_test_main.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QClipboard>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <memory>

using bidquill::TBidquillApplication;
using bidquill::TSpinField;

class SpinFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    TSpinField* field_ = nullptr;
    int beeps_ = 0;

    void Replace(const QString& text) {
        field_->selectAll();
        QTest::keyClick(field_, Qt::Key_Delete);
        field_->setFocus();
        // Pasting takes any text in, as a user may.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field_->text(), text);
    }

    QPoint ArrowCentre(QStyle::SubControl arrow) const {
        QStyleOptionSpinBox option;
        option.initFrom(field_);
        option.rect = field_->rect();
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = field_->buttonSymbols();
        option.frame = field_->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        return field_->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field_).center();
    }

  private slots:
    void init() {
        beeps_ = 0;
        TBidquillApplication::SetBeeper([this] { ++beeps_; });
        window_ = std::make_unique<QWidget>();
        field_ = new TSpinField(window_.get());
        field_->setGeometry(10, 10, 89, 22);
        window_->resize(200, 60);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        field_->setFocus();
    }

    void cleanup() {
        window_.reset();
        TBidquillApplication::SetBeeper({});
    }

    void startsAtZero() {
        QCOMPARE(field_->text(), QStringLiteral("0"));
        QCOMPARE(field_->Value(), 0);
    }

    void typingFilter_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digits") << "C"
                                << "12345"
                                << "12345" << 0;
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
        QTest::newRow("punctuation refused") << "C"
                                             << "*/()="
                                             << "0" << 5;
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
        field_->selectAll();
        QTest::keyClicks(field_, typed);
        QCOMPARE(field_->text(), shown);
        QCOMPARE(beeps_, beeps);
    }

    void enterRefusedWithBeep_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void enterRefusedWithBeep() {
        QFETCH(int, key);
        field_->selectAll();
        QTest::keyClicks(field_, "5");
        QTest::keyClick(field_, Qt::Key(key));
        QCOMPARE(field_->text(), QStringLiteral("5"));
        QCOMPARE(beeps_, 1);
    }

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

    void pastedWordsStayAndReadAsZero() {
        Replace(QStringLiteral("two hundred"));
        QCOMPARE(beeps_, 0);
        QCOMPARE(field_->Value(), 0);
        QVERIFY_THROWS_EXCEPTION(bidquill::InvalidWholeNumber, field_->CheckedValue());
        QCOMPARE(field_->text(), QStringLiteral("two hundred"));
    }

    void pastedHexReads() {
        Replace(QStringLiteral("$FF"));
        QCOMPARE(field_->Value(), 255);
        QCOMPARE(field_->CheckedValue(), 255);
    }

    void emptyTextReadsZero() {
        field_->selectAll();
        QTest::keyClick(field_, Qt::Key_Delete);
        QCOMPARE(field_->text(), QString());
        QCOMPARE(field_->CheckedValue(), 0);
    }

    void steps_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << "5" << true << "6";
        QTest::newRow("down") << "5" << false << "4";
        QTest::newRow("up through zero") << "-1" << true << "0";
        QTest::newRow("down below zero") << "0" << false << "-1";
        QTest::newRow("blanks and sign rewritten") << "  +7" << true << "8";
        QTest::newRow("hex rewritten in decimal") << "$10" << true << "17";
        QTest::newRow("words step from zero") << "abc" << true << "1";
        QTest::newRow("decimal steps from zero") << "12.5" << false << "-1";
        QTest::newRow("out of range steps from zero") << "3000000000" << true << "1";
        QTest::newRow("empty steps from zero") << "" << false << "-1";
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
        QTest::mouseClick(field_, Qt::LeftButton, {},
                          ArrowCentre(up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown));
        QCOMPARE(field_->text(), after);
        QCOMPARE(beeps_, 0);
    }

    void setValueWritesPlainDecimal_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << 345 << "345";
        QTest::newRow("negative") << -345 << "-345";
        QTest::newRow("lowest") << int(-2147483647 - 1) << "-2147483648";
        QTest::newRow("highest") << 2147483647 << "2147483647";
        QTest::newRow("large, no group separators") << 1234567 << "1234567";
    }

    void setValueWritesPlainDecimal() {
        QFETCH(int, value);
        QFETCH(QString, text);
        field_->setLocale(QLocale(QLocale::German));
        Replace(QStringLiteral("words"));
        field_->SetValue(value);
        QCOMPARE(field_->text(), text);
        QCOMPARE(field_->Value(), value);
    }

    // A screen reader reads and sets the number through the accessible value interface.
    void accessibleValue() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field_);
        QVERIFY(accessible);
        QAccessibleValueInterface* number = accessible->valueInterface();
        QVERIFY(number);
        field_->SetValue(345);
        QCOMPARE(number->currentValue().toInt(), 345);
        QCOMPARE(number->minimumValue().toInt(), int(-2147483647 - 1));
        QCOMPARE(number->maximumValue().toInt(), 2147483647);
        number->setCurrentValue(-12);
        QCOMPARE(field_->text(), QStringLiteral("-12"));
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<SpinFieldTest>(argc, argv);
}

#include "spin_field_test.moc"
