// Reading field text as a 32-bit whole number.
#include "ui/whole_number_text.h"
#include "window_test_main.h"

#include <QTest>

using bidquill::ReadWholeNumber;

class WholeNumberTextTest : public QObject {
    Q_OBJECT

  private slots:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");

        QTest::newRow("digits") << "345" << true << 345;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("leading blanks") << "   12" << true << 12;
        QTest::newRow("plus") << "+12" << true << 12;
        QTest::newRow("minus") << "-12" << true << -12;
        QTest::newRow("blanks then sign") << "  -5" << true << -5;
        QTest::newRow("highest") << "2147483647" << true << 2147483647;
        QTest::newRow("lowest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("dollar hex") << "$64" << true << 100;
        QTest::newRow("x hex") << "x1F" << true << 31;
        QTest::newRow("X hex") << "XfF" << true << 255;
        QTest::newRow("0x hex") << "0x10" << true << 16;
        QTest::newRow("0X hex") << "0XA" << true << 10;
        QTest::newRow("negative hex") << "-$10" << true << -16;
        QTest::newRow("hex highest") << "$7FFFFFFF" << true << 2147483647;
        QTest::newRow("hex lowest") << "-$80000000" << true << int(-2147483647 - 1);

        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("dollar only") << "$" << false << 0;
        QTest::newRow("0x only") << "0x" << false << 0;
        QTest::newRow("decimal separator") << "12.5" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("words") << "abc" << false << 0;
        QTest::newRow("digits then words") << "12abc" << false << 0;
        QTest::newRow("two signs") << "--1" << false << 0;
        QTest::newRow("sign after blank gap") << "- 1" << false << 0;
        QTest::newRow("hex letters without prefix") << "1F" << false << 0;
        QTest::newRow("above highest") << "2147483648" << false << 0;
        QTest::newRow("below lowest") << "-2147483649" << false << 0;
        QTest::newRow("far out of range") << "3000000000" << false << 0;
        QTest::newRow("long digit run") << "99999999999999999999999" << false << 0;
        QTest::newRow("hex above highest") << "$80000000" << false << 0;
        QTest::newRow("hex 32 bits set") << "$FFFFFFFF" << false << 0;
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << false << 0;
    }

    void reads() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const auto read = ReadWholeNumber(text);
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QCOMPARE(*read, value);
    }

    void invalidWholeNumberNamesTheText() {
        QCOMPARE(QString::fromUtf8(bidquill::InvalidWholeNumber("12.5").what()),
                 QStringLiteral("'12.5' is not a valid whole number"));
    }
};

BIDQUILL_TEST_MAIN(WholeNumberTextTest)
#include "whole_number_text_test.moc"
