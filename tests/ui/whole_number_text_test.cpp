// Reading field text as a 32-bit whole number, and the text as the messages quote it.
#include "ui/visible_text.h"
#include "ui/whole_number_text.h"
#include "widget_test_main.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <string_view>

using bidquill::CheckedWholeNumber;
using bidquill::InvalidWholeNumber;
using bidquill::ParseWholeNumber;
using bidquill::ReadWholeNumber;
using bidquill::VisibleText;
using bidquill::WholeNumberOutOfRange;
using bidquill::WholeNumberReading;
using Kind = WholeNumberReading::Kind;

// Checks the reading of field text as a 32-bit number, the rewriting of characters that cannot be
// seen, and the error messages that use both. reads() puts each text through ParseWholeNumber,
// ReadWholeNumber and CheckedWholeNumber and requires them to agree: a number gives the same value
// three times, and a refused text gives its kind, no value and an error of the matching type. Each
// _data slot fills a table, and the slot of the same name runs once per row. The enum is declared
// as a metatype so that a table column can hold it.
Q_DECLARE_METATYPE(Kind)

namespace {

// Both limits are 64 bits wide because the rows go past them: Highest + 1, Lowest - 1 and -Lowest
// would overflow in 32 bits.
constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();

QString Decimal(std::int64_t number) {
    return QString::number(number);
}

// Gives the digits alone, in small letters; the caller adds sign and prefix. Hex(-Lowest) is
// 80000000.
QString Hex(std::int64_t magnitude) {
    return QString::number(magnitude, 16);
}

// The code units as they are: QString::fromUtf16 would drop a leading byte order mark.
QString U(std::u16string_view units) {
    // QChar and char16_t are both one 16-bit unit. The length is passed along, so a NUL would not
    // end the text, and the units are copied, so the view need not outlive the call.
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}

// A character beyond the 16-bit range, as its surrogate pair.
QString Wide(char32_t c) {
    // For example, U+1F600 becomes the two units D83D and DE00, so the string has size 2.
    return QString::fromUcs4(&c, 1);
}

} // namespace

class WholeNumberTextTest : public QObject {
    Q_OBJECT

  private slots:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("value");
        // The value is narrowed to int for the column, so callers must pass one that lies in the
        // 32-bit range.
        const auto number = [](const char* name, const QString& text, std::int64_t value) {
            QTest::newRow(name) << text << Kind::Number << int(value);
        };
        // The 0 here and in the next helper only fills the column; reads() compares the value for
        // Kind::Number alone.
        const auto range = [](const char* name, const QString& text) {
            QTest::newRow(name) << text << Kind::OutOfRange << 0;
        };
        const auto none = [](const char* name, const QString& text) {
            QTest::newRow(name) << text << Kind::NoNumber << 0;
        };

        number("digits", "345", 345);
        number("zero", "0", 0);
        number("minus zero", "-0", 0);
        number("leading zeros", "007", 7);
        number("plus", "+12", 12);
        number("minus", "-12", -12);
        number("every decimal digit", "1234567890", 1234567890);
        number("highest", Decimal(Highest), Highest);
        number("highest with plus", "+" + Decimal(Highest), Highest);
        number("lowest", Decimal(Lowest), Lowest);
        // Sixty zeros before the 5: the size of the number decides, not the count of digits.
        number("long run of zeros", QString(60, u'0') + "5", 5);
        number("dollar hex", "$64", 0x64);
        number("x hex", "x1F", 0x1F);
        number("X hex", "XfF", 0xFF);
        number("0x hex", "0x10", 0x10);
        number("0X hex", "0XA", 0xA);
        number("every hex digit", "$abcdef", 0xABCDEF);
        number("every capital hex digit", "$ABCDEF", 0xABCDEF);
        number("hex nine", "$9", 9);
        number("0x zero", "0x0", 0);
        number("plus hex", "+$10", 16);
        number("negative hex", "-$10", -16);
        number("negative 0x", "-0x10", -16);
        number("hex highest", "$" + Hex(Highest), Highest);
        // The magnitude 80000000 is one more than the highest number, so it is accepted with a
        // minus only. Code that builds the positive number in 32 bits first would overflow here.
        number("hex lowest", "-$" + Hex(-Lowest), Lowest);
        number("hex lowest, 0x", "-0x" + Hex(-Lowest), Lowest);

        // White space and format characters before and after the number, as pasting brings.
        number("leading blanks", "   12", 12);
        number("blanks then sign", "  -5", -5);
        number("trailing blank", "12 ", 12);
        number("trailing line feed", "100\n", 100);
        number("spreadsheet cell", "100\r\n", 100);
        number("leading tab", "\t100", 100);
        number("no-break space", U(u"\u00A0100\u00A0"), 100);
        number("left-to-right mark", U(u"\u200E100"), 100);
        number("right-to-left mark after", U(u"100\u200F"), 100);
        number("byte order mark", U(u"\uFEFF-7"), -7);
        number("zero width space", U(u"\u200B100\u200B"), 100);
        number("marks and blanks mixed", U(u" \u200E\t 42 \u200F\n"), 42);
        // This character takes two units, DB40 and DC01, so the trimming has to look at whole
        // characters, not at single units.
        number("format character beyond 16 bits", Wide(0xE0001) + "9" + Wide(0xE0001), 9);
        number("paragraph separator", U(u"8\u2029"), 8);
        number("hex with blanks", " $ff ", 0xFF);

        range("above highest", Decimal(Highest + 1));
        range("above highest with plus", "+" + Decimal(Highest + 1));
        range("below lowest", Decimal(Lowest - 1));
        range("eleven digits", "99999999999");
        range("far out of range", "3000000000");
        // Five thousand digits would overflow any built-in integer, so the reader has to notice
        // the excess while it goes along.
        range("long digit run", QString(5000, u'9'));
        range("trimmed and too large", " 99999999999\n");
        range("hex above highest", "$" + Hex(Highest + 1));
        // Hex is not taken as a bit pattern: $FFFFFFFF is 4294967295 and out of range, not -1.
        range("hex 32 bits set", "$FFFFFFFF");
        range("hex below lowest", "-$" + Hex(-Lowest + 1));
        range("0x below lowest", "-0x" + Hex(-Lowest + 1));
        range("long hex run", "x" + QString(30, u'f'));

        none("empty", "");
        none("blanks only", "   ");
        none("white space only", " \t\n");
        none("format characters only", U(u"\u200E\uFEFF"));
        none("sign only", "-");
        none("plus only", "+");
        none("dollar only", "$");
        none("x only", "x");
        none("0x only", "0x");
        none("minus 0x only", "-0x");
        none("decimal separator", "12.5");
        none("comma", "12,5");
        none("words", "abc");
        none("digits then words", "12abc");
        // A wrong character outweighs the size: the digits alone would be out of range, but with
        // the letter the text is no number.
        none("too large then a letter", "99999999999a");
        none("two signs", "--1");
        none("sign after hex prefix", "$-5");
        none("two hex prefixes", "$$5");
        none("0x after a digit", "00x5");
        // Blanks and format characters are dropped at the two ends only; between sign and digits,
        // or between digits, they make the text no number.
        none("blank after sign", "- 1");
        none("format character after sign", U(u"-\u200E5"));
        none("blank inside", "1 00");
        none("format character inside", U(u"1\u200E00"));
        none("line feed inside", "10\n0");
        none("hex letters without prefix", "1F");
        none("decimal letter a", "1a");
        none("hex past f", "$1g");
        none("hex past F", "$1G");
        // The characters in this row and the next three are the ASCII neighbours of 0, 9, A and a,
        // to catch a range check that is off by one.
        none("below the digits", "1/");
        none("above the digits", "1:");
        none("below the capitals", "$@");
        none("below the small letters", "$`");
        none("non-ASCII digits", U(u"\u0661\u0662"));
        none("full-width digits", U(u"\uFF11\uFF12"));
        // The 100 is a separate literal because a \x escape takes in every hex digit that follows
        // it.
        none("lone surrogate before", U(u"\xD800") + "100");
        // DB40 is the first half of the character trimmed above as a pair; alone it is no format
        // character and spoils the number.
        none("lone surrogate after", "100" + U(u"\xDB40"));
    }

    void reads() {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(int, value);
        const WholeNumberReading reading = ParseWholeNumber(text);
        QCOMPARE(reading.kind, kind);
        if (kind == Kind::Number) {
            QCOMPARE(reading.value, value);
            QCOMPARE(ReadWholeNumber(text), std::optional<std::int32_t>(value));
            QCOMPARE(CheckedWholeNumber(text), value);
        } else {
            // ReadWholeNumber gives nullopt for both refused kinds; the error type that
            // CheckedWholeNumber raises keeps them apart.
            QCOMPARE(ReadWholeNumber(text), std::nullopt);
        }
        if (kind == Kind::OutOfRange)
            QVERIFY_THROWS_EXCEPTION(WholeNumberOutOfRange, CheckedWholeNumber(text));
        if (kind == Kind::NoNumber)
            QVERIFY_THROWS_EXCEPTION(InvalidWholeNumber, CheckedWholeNumber(text));
    }

    void visibleText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString ellipsis = U(u"\u2026");
        QTest::newRow("plain") << "12.5"
                               << "12.5";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("tab") << "1\t2"
                             << "1<U+0009>2";
        QTest::newRow("line feed") << "1\n2"
                                   << "1<U+000A>2";
        // Built from a QChar because a string literal would end at the NUL.
        QTest::newRow("NUL") << QString(QChar(0)) + "5"
                             << "<U+0000>5";
        QTest::newRow("delete") << QString(QChar(0x7F)) << "<U+007F>";
        QTest::newRow("C1 control") << QString(QChar(0x85)) << "<U+0085>";
        QTest::newRow("left-to-right mark") << U(u"1\u200E2") << "1<U+200E>2";
        QTest::newRow("byte order mark") << U(u"\uFEFF") << "<U+FEFF>";
        QTest::newRow("line separator") << U(u"\u2028") << "<U+2028>";
        QTest::newRow("lone surrogate") << U(u"\xD800") << "<U+D800>";
        // The name has at least four hex digits and more where the character needs them; the
        // surrogate pair gets one name, not two.
        QTest::newRow("format character beyond 16 bits") << Wide(0xE0041) << "<U+E0041>";
        QTest::newRow("visible character beyond 16 bits") << Wide(0x1F600) << Wide(0x1F600);
        QTest::newRow("blanks stay") << "1 2"
                                     << "1 2";
        QTest::newRow("markup stays as typed") << "<b>1</b>"
                                               << "<b>1</b>";
        QTest::newRow("exactly the limit") << QString(bidquill::VisibleTextLength, u'7')
                                           << QString(bidquill::VisibleTextLength, u'7');
        // The ellipsis comes on top of the limit, so the result is one character longer than
        // VisibleTextLength.
        QTest::newRow("one beyond the limit")
            << QString(bidquill::VisibleTextLength + 1, u'7')
            << QString(bidquill::VisibleTextLength, u'7') + ellipsis;
        QTest::newRow("five thousand digits")
            << QString(5000, u'9') << QString(bidquill::VisibleTextLength, u'9') + ellipsis;
        // Two places are left, but <U+0009> needs eight, so the whole name gives way to the
        // ellipsis.
        QTest::newRow("a name is never cut")
            << QString(bidquill::VisibleTextLength - 2, u'1') + "\t"
            << QString(bidquill::VisibleTextLength - 2, u'1') + ellipsis;
        // One place is left and the pair needs two: lengths count 16-bit units, and half a pair
        // would be a lone surrogate.
        QTest::newRow("a pair is never cut")
            << QString(bidquill::VisibleTextLength - 1, u'1') + Wide(0x1F600)
            << QString(bidquill::VisibleTextLength - 1, u'1') + ellipsis;
    }

    void visibleText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VisibleText(text), shown);
    }

    // The messages quote the text as read: trimmed, made visible, cut short.
    void messages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral(
            "is out of range: the value must lie between -2147483648 and 2147483647");
        const QString invalid = QStringLiteral("is not a valid whole number");
        QTest::newRow("decimal separator") << "12.5"
                                           << "'12.5' " + invalid;
        QTest::newRow("trimmed") << " \u200E12.5\n"
                                 << "'12.5' " + invalid;
        QTest::newRow("inside made visible") << "1\t2"
                                             << "'1<U+0009>2' " + invalid;
        // Trimming would leave nothing to quote, so a text of blanks or marks alone is quoted
        // untrimmed.
        QTest::newRow("blanks only shown whole") << "   "
                                                 << "'   ' " + invalid;
        QTest::newRow("marks only shown whole")
            << U(u"\u200E\n") << "'<U+200E><U+000A>' " + invalid;
        // what() returns a C string that ends at the first NUL; the message survives because the
        // NUL is written as a name.
        QTest::newRow("NUL does not end the message") << QString(QChar(0)) + "1"
                                                      << "'<U+0000>1' " + invalid;
        QTest::newRow("too large") << "99999999999"
                                   << "'99999999999' " + range;
        QTest::newRow("too large, trimmed") << "99999999999\r\n"
                                            << "'99999999999' " + range;
        QTest::newRow("too large hex") << "$FFFFFFFF"
                                       << "'$FFFFFFFF' " + range;
        QTest::newRow("too small") << "-2147483649"
                                   << "'-2147483649' " + range;
        // The cut applies to the quoted text alone, so the closing quote and the reason still
        // follow the ellipsis.
        QTest::newRow("five thousand digits")
            << QString(5000, u'1')
            << "'" + QString(bidquill::VisibleTextLength, u'1') + U(u"\u2026") + "' " + range;
    }

    void messages() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            CheckedWholeNumber(text);
            QFAIL("no error raised");
        } catch (const std::runtime_error& error) {
            // The message is decoded as UTF-8 because the ellipsis is not ASCII. The whole text is
            // compared, so a change of wording has to be made in the table as well.
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<WholeNumberTextTest>(argc, argv);
}

#include "whole_number_text_test.moc"
