// bidquill-settings run as a separate process, as from a shell, on real files in a scratch
// folder: a table of command lines with the output, exit status and file bytes expected.
#include "settings/settings_file.h"
#include "tests/support/scratch_directory.h"
#include "tool_process.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::Bytes;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Records as they stand in the file, little-endian, worked out by hand.
const char* const DefaultRecords[9] = {
    "ae47e17a14ae0b40", // 3.46
    "3333333333330940", // 3.15
    "c3f5285c8fc20940", // 3.22
    "7b14ae47e17afc3f", // 1.78
    "000000000000f03f", // 1.0
    "0000000000000240", // 2.25
    "e17a14ae47e1fa3f", // 1.68
    "333333333333f73f", // 1.45
    "000000000000f03f", // 1.0
};
// The constants hold a record as the file does, lowest byte first, so the sign and exponent stand
// in the last two bytes: One reads backwards as 0x3FF0000000000000. They can take the place of a
// DefaultRecords entry in DefaultsWith as they are.
const char* const One = "000000000000f03f";
const char* const Two = "0000000000000040";
const char* const FourAndAHalf = "0000000000001240";
const char* const ThreePointSix = "cdcccccccccc0c40";
const char* const Zero = "0000000000000000";
const char* const MinusZero = "0000000000000080";
const char* const MinusOne = "000000000000f0bf";
// A quiet and a signalling NaN differ in the top bit of the fraction: set here
// (0x7FF8000000000000), clear in SignallingNaN below (0x7FF0000000000001). The lowest bit set in
// SignallingNaN keeps its fraction from being zero, which would make it Infinity. A command that
// quieted it on the way would change the bytes, and the comparison with after would show that.
const char* const QuietNaN = "000000000000f87f";
const char* const SignallingNaN = "010000000000f07f";
const char* const Infinity = "000000000000f07f";

// Turns pairs of hex digits into bytes in the order written, skipping blanks: "ae47" gives 0xAE,
// 0x47. The digits are gathered first, so a blank may stand anywhere, even inside a pair. The text
// needs an even number of digits, and std::stoi throws on a pair that starts with something that
// is no hex digit.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    std::string digits;
    for (const char c : hex) {
        if (c != ' ') {
            digits += c;
        }
    }
    // Written as i + 1 < size rather than i < size - 1, since the size is unsigned: for an empty
    // text the subtraction would wrap to a huge bound, while here 1 < 0 ends the loop at once.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The defaults with some records replaced: record number to its hex.
Bytes DefaultsWith(const std::map<int, const char*>& records = {}) {
    // Record numbers run through both lists, as in the file: 0 to 4 are status.0 to status.4, 5 to
    // 8 are reason.0 to reason.3. So {5, Two} changes reason.0, the bytes 40 to 47 of the 72. A
    // number outside 0 to 8 is never looked up and changes nothing.
    Bytes bytes;
    for (int k = 0; k < 9; ++k) {
        // The map is searched for this record number and the default taken where it has none, so
        // the result has nine records whatever the map holds, provided each hex text gives eight
        // bytes.
        const auto changed = records.find(k);
        const Bytes record =
            FromHex(changed != records.end() ? changed->second : DefaultRecords[k]);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// Built when the program starts, in the order of definition in this source: the strings and bytes
// that the rows of Cases copy have to stand above that table, or the rows would copy objects not
// yet constructed.
const Bytes Defaults = DefaultsWith();

// The start of a table, for files cut short. 40 bytes are five whole records, all of the status
// list; 12 bytes are one record and half of the next, which counts as not read. The count must not
// exceed the size, since the end iterator is computed without a check.
Bytes FirstBytes(const Bytes& bytes, std::size_t count) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

// Takes its argument by value, so that the shared Defaults stays as it is while the copy grows.
// With a tail of 720 the file is 72 + 720 = 792 bytes long, the number the refusal quotes; with a
// tail of 1 it is 73, the shortest file that counts as too long.
Bytes WithTail(Bytes bytes, std::size_t count) {
    bytes.insert(bytes.end(), count, 0x5A);
    return bytes;
}

// The whole output of show, written out rather than put together from the program's own names and
// defaults, so that a change to a name, a value, a column width or the way a number is printed
// fails the rows that use it. No line ends in blanks: the value is padded only where a note or the
// raw bytes follow it.
const std::string DefaultsShown = "Factors in setting.dat:\n"
                                  "status.0  Player status  Indispensable                 3.46\n"
                                  "status.1  Player status  Valuable Member of Squad      3.15\n"
                                  "status.2  Player status  Important 1st Team Player     3.22\n"
                                  "status.3  Player status  Hot Prospect for the future   1.78\n"
                                  "status.4  Player status  none                          1\n"
                                  "reason.0  Reason         Recently Bought by the club   2.25\n"
                                  "reason.1  Reason         You are a rival club          1.68\n"
                                  "reason.2  Reason         You are in the same division  1.45\n"
                                  "reason.3  Reason         none                          1\n";

// Serves two ways: as the output expected of export, and as the text fed to import, whose result
// is then compared with Defaults. The two entries called none are written as status.4 and
// reason.3, because import refuses the bare name as standing in both lists; their text goes into a
// comment instead.
const std::string DefaultsExported =
    "# Bidquill's factors, from 'setting.dat'\n"
    "# NAME = VALUE, one a line; 'bidquill-settings import' reads this back.\n"
    "\n"
    "# Player status\n"
    "Indispensable = 3.46\n"
    "Valuable Member of Squad = 3.15\n"
    "Important 1st Team Player = 3.22\n"
    "Hot Prospect for the future = 1.78\n"
    "status.4 = 1  # none\n"
    "\n"
    "# Reason\n"
    "Recently Bought by the club = 2.25\n"
    "You are a rival club = 1.68\n"
    "You are in the same division = 1.45\n"
    "reason.3 = 1  # none\n";

// Gives an empty string when times is zero or less. The row with a long bad line uses it both
// ways: its value is "3.", 100000 fours and an "x", 100003 bytes as the message says, and the
// message quotes the first 60 of them, "3." and 58 fours.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The longest text of factors import reads, in bytes.
constexpr std::size_t LongestText = 1 << 20;

// The exported defaults, made exactly size bytes long by a comment line at the end.
std::string ExportedDefaultsOfSize(std::size_t size) {
    // The result is the exported text, one "#", padding - 2 letters and one newline, which add up
    // to size. So size must be at least two more than the exported text's length; below that the
    // unsigned subtractions wrap round. With LongestText and LongestText + 1 it gives the two
    // sides of import's limit.
    const std::size_t padding = size - DefaultsExported.size(); // "#", the x's, "\n"
    return DefaultsExported + "#" + std::string(padding - 2, 'x') + "\n";
}

// The messages for lines 1 to 20 of an input whose every line is "x".
std::string TwentyBadLines() {
    // Twenty is the number of problems import spells out before it counts the rest in one line.
    // Both rows that go past it begin with this same text and differ in the count that follows:
    // 1000 bad lines leave 980 of them and the missing factors, 981; 20 bad lines leave the
    // missing factors alone, 1.
    std::string out;
    for (int line = 1; line <= 20; ++line) {
        out += "bidquill-settings: standard input:" + std::to_string(line) +
               ": 'x' is not NAME = VALUE\n";
    }
    return out;
}

// Stands at the end of the standard output of each successful set, reset and import in the table.
// Refusals expect no such line, since nothing has changed for a window to pick up.
const std::string Reminder = "A Bidquill window open now keeps the factors it started with: "
                             "start it again to use these.\n";
// Closes the error output when names, values or the imported text are refused. Rows in which the
// settings file itself stands in the way, such as one without write permission or one at the
// file-size limit, expect the reason alone and not this line.
const std::string NothingWritten = "bidquill-settings: setting.dat: nothing written\n";
// Starts with the colon because the rows put the settings file's path before it, setting.dat in
// some and missing/setting.dat in another. It follows the message that says why the file could not
// be read in full.
const std::string SetNeedsAllNine =
    ": nothing written; set keeps the other factors, so it needs all nine: 'reset' writes the "
    "defaults, 'import' factors of your own\n";
// The second line of the refusal, after the one that gives the file's length. The rows with
// --force use files just as much too long and expect them to come out as 72 bytes, the tail gone.
const std::string LongerFileNotWritten =
    "bidquill-settings: setting.dat: nothing written: it is longer than a settings file, so it "
    "may be some other file; --force writes over it\n";
// What show adds where there is no file yet.
const std::string ReadHint = "; 'reset' writes the defaults there, 'import' factors of your own\n";
// Ends the messages about a command line that makes no sense, which go with exit status 2. A
// command that was understood but could not do its work gives 1 and does not point to the help.
const std::string TryHelp = "Try 'bidquill-settings --help' for more information.\n";

// One row of the table: the files before, the command line, and what it must print, return and
// leave behind. The rows name members with designated initialisers, which C++ accepts only in the
// order of declaration, so moving a member means reordering the rows too. A member left out keeps
// the default given here, and leaving out after is itself a claim: the file must not exist.
struct CommandCase {
    // Also becomes the test's name, with each character other than a letter or digit turned into
    // an underscore. Two names that differ only in such characters would become the same test
    // name, which GoogleTest does not accept.
    const char* name;
    // Passed on as they stand, unlike environment, out and err: a {dir} in here would not be
    // replaced. Relative paths are meant for the scratch folder, where the test is at work.
    std::vector<std::string> arguments;
    // An empty vector and nullopt are different cases: the first writes a file of no bytes, which
    // show reports as ending too early, the second writes none, which it reports as not found. It
    // is written to setting.dat even if the row checks another path.
    std::optional<Bytes> before; // setting.dat before the command; nullopt: none
    // Goes together with another user because root may write to a file whatever its permission
    // bits say: run as root, the refusals these rows expect would not come.
    bool readOnly = false;       // setting.dat read-only, the command run unprivileged
    std::string text;            // factors.txt, if not empty
    std::string input;           // standard input
    // Here {dir} stands for the scratch folder, whose name is not known until the test runs. A row
    // that sets this member replaces the whole list, so one that needs HOME has to name it again;
    // the row for no home at all gives an empty list.
    std::vector<std::string> environment = {"HOME={dir}/home"};
    int status = 0;
    std::string out;
    std::string err;
    // Relative to the scratch folder, and it has to stay so: the check of the files left behind
    // climbs from it to its parents until none is left. Rows change it when the command is to
    // write elsewhere, such as data/bidquill/setting.dat under XDG_DATA_HOME.
    std::string path = "setting.dat"; // the settings file checked afterwards
    std::optional<Bytes> after;       // its bytes; nullopt: it must not exist
    // Stands for output that fails although the file was read well: the row that sets it expects
    // exit status 1 and the message for a full device, not a quiet success.
    bool outputToFullDevice = false;
    // The rows that set it use 40 bytes, less than the 72 of a table, so that the write breaks off
    // partway. The old file has to be whole afterwards, which it could not be if the command wrote
    // straight into it. The value -1 is what rows without a limit pass on.
    long fileSizeLimit = -1; // RLIMIT_FSIZE for the command
};

// GoogleTest finds this by the type of its argument and prints a failing row by its name. Without
// it the row would be shown as a dump of the object's bytes.
void PrintTo(const CommandCase& row, std::ostream* os) {
    *os << row.name;
}

// The rows do not depend on one another, as each runs in a fresh folder. Some sit at a limit: a
// factor of 2147483.647 times a value of 1000 is 2147483647, the greatest 32-bit bid, and brings
// no warning, while 2147483.648 gives 2147483648, one too many, and does. Rows that expect a
// refusal give the old bytes as after, which checks that the file was left alone.
const CommandCase Cases[] = {
    // show
    {.name = "show defaults",
     .arguments = {"--file", "setting.dat", "show"},
     .before = Defaults,
     .out = DefaultsShown,
     .after = Defaults},
    {.name = "show raw keeps a signalling NaN's bits",
     .arguments = {"show", "--raw", "--file=setting.dat"},
     .before = DefaultsWith({{8, SignallingNaN}}),
     .out = "Factors in setting.dat:\n"
            "status.0  Player status  Indispensable                 3.46  ae 47 e1 7a 14 ae 0b "
            "40\n"
            "status.1  Player status  Valuable Member of Squad      3.15  33 33 33 33 33 33 09 "
            "40\n"
            "status.2  Player status  Important 1st Team Player     3.22  c3 f5 28 5c 8f c2 09 "
            "40\n"
            "status.3  Player status  Hot Prospect for the future   1.78  7b 14 ae 47 e1 7a fc "
            "3f\n"
            "status.4  Player status  none                          1     00 00 00 00 00 00 f0 "
            "3f\n"
            "reason.0  Reason         Recently Bought by the club   2.25  00 00 00 00 00 00 02 "
            "40\n"
            "reason.1  Reason         You are a rival club          1.68  e1 7a 14 ae 47 e1 fa "
            "3f\n"
            "reason.2  Reason         You are in the same division  1.45  33 33 33 33 33 33 f7 "
            "3f\n"
            "reason.3  Reason         none                          nan   01 00 00 00 00 00 f0 "
            "7f  "
            "(not a number: never gives a bid; default 1)\n",
     .after = DefaultsWith({{8, SignallingNaN}})},
    {.name = "show marks factors that stand out",
     .arguments = {"--file", "setting.dat", "show"},
     .before =
         DefaultsWith({{0, QuietNaN}, {1, Infinity}, {2, MinusOne}, {3, Zero}, {4, MinusZero}}),
     .out = "Factors in setting.dat:\n"
            "status.0  Player status  Indispensable                 nan   (not a number: never "
            "gives a bid; default 3.46)\n"
            "status.1  Player status  Valuable Member of Squad      inf   (infinite: never gives "
            "a "
            "bid; default 3.15)\n"
            "status.2  Player status  Important 1st Team Player     -1    (negative: bids turn "
            "negative; default 3.22)\n"
            "status.3  Player status  Hot Prospect for the future   0     (zero: every bid is 0; "
            "default 1.78)\n"
            "status.4  Player status  none                          -0    (zero: every bid is 0; "
            "default 1)\n"
            "reason.0  Reason         Recently Bought by the club   2.25\n"
            "reason.1  Reason         You are a rival club          1.68\n"
            "reason.2  Reason         You are in the same division  1.45\n"
            "reason.3  Reason         none                          1\n",
     .after =
         DefaultsWith({{0, QuietNaN}, {1, Infinity}, {2, MinusOne}, {3, Zero}, {4, MinusZero}})},
    {.name = "show a 40-byte file says which entries were read",
     .arguments = {"--file", "setting.dat", "show"},
     .before = FirstBytes(Defaults, 40),
     .status = 1,
     .out = "Factors in setting.dat:\n"
            "status.0  Player status  Indispensable                 3.46\n"
            "status.1  Player status  Valuable Member of Squad      3.15\n"
            "status.2  Player status  Important 1st Team Player     3.22\n"
            "status.3  Player status  Hot Prospect for the future   1.78\n"
            "status.4  Player status  none                          1\n"
            "reason.0  Reason         Recently Bought by the club   -     (not read: the window "
            "takes 0)\n"
            "reason.1  Reason         You are a rival club          -     (not read: the window "
            "takes 0)\n"
            "reason.2  Reason         You are in the same division  -     (not read: the window "
            "takes 0)\n"
            "reason.3  Reason         none                          -     (not read: the window "
            "takes 0)\n",
     .err = "bidquill-settings: setting.dat: Read beyond end of file; 5 of the 9 factors read "
            "(status.0 to status.4)\n",
     .after = FirstBytes(Defaults, 40)},
    {.name = "show a 12-byte file",
     .arguments = {"--file", "setting.dat", "show"},
     .before = FirstBytes(Defaults, 12),
     .status = 1,
     .out = "Factors in setting.dat:\n"
            "status.0  Player status  Indispensable                 3.46\n"
            "status.1  Player status  Valuable Member of Squad      -     (not read: the window "
            "takes 0)\n"
            "status.2  Player status  Important 1st Team Player     -     (not read: the window "
            "takes 0)\n"
            "status.3  Player status  Hot Prospect for the future   -     (not read: the window "
            "takes 0)\n"
            "status.4  Player status  none                          -     (not read: the window "
            "takes 0)\n"
            "reason.0  Reason         Recently Bought by the club   -     (not read: the window "
            "takes 0)\n"
            "reason.1  Reason         You are a rival club          -     (not read: the window "
            "takes 0)\n"
            "reason.2  Reason         You are in the same division  -     (not read: the window "
            "takes 0)\n"
            "reason.3  Reason         none                          -     (not read: the window "
            "takes 0)\n",
     .err = "bidquill-settings: setting.dat: Read beyond end of file; 1 of the 9 factors read "
            "(status.0)\n",
     .after = FirstBytes(Defaults, 12)},
    {.name = "show an empty file",
     .arguments = {"--file", "setting.dat", "show"},
     .before = Bytes{},
     .status = 1,
     .err = "bidquill-settings: setting.dat: Read beyond end of file; none of the factors read\n",
     .after = Bytes{}},
    {.name = "show an 80-byte file reads the first 72 and notes the rest",
     .arguments = {"--file", "setting.dat", "show"},
     .before = WithTail(Defaults, 8),
     .out = DefaultsShown +
            "setting.dat: 8 bytes after the nine factors, which Bidquill does "
            "not read; set, import and reset leave such a file alone unless given --force\n",
     .after = WithTail(Defaults, 8)},
    {.name = "show a changed factor with its default",
     .arguments = {"--file", "setting.dat", "show"},
     .before = DefaultsWith({{0, ThreePointSix}, {5, Two}}),
     .out = "Factors in setting.dat:\n"
            "status.0  Player status  Indispensable                 3.6   (default 3.46)\n"
            "status.1  Player status  Valuable Member of Squad      3.15\n"
            "status.2  Player status  Important 1st Team Player     3.22\n"
            "status.3  Player status  Hot Prospect for the future   1.78\n"
            "status.4  Player status  none                          1\n"
            "reason.0  Reason         Recently Bought by the club   2     (default 2.25)\n"
            "reason.1  Reason         You are a rival club          1.68\n"
            "reason.2  Reason         You are in the same division  1.45\n"
            "reason.3  Reason         none                          1\n",
     .after = DefaultsWith({{0, ThreePointSix}, {5, Two}})},
    {.name = "show escapes the path",
     .arguments = {"--file", "new\nline\x1b[31m\xC2\x85.dat", "show"},
     .status = 1,
     .err = "bidquill-settings: new\\x0Aline\\x1B[31m\\u0085.dat: File not found" + ReadHint},
    {.name = "show a missing file, as in a fresh home",
     .arguments = {"--file", "setting.dat", "show"},
     .status = 1,
     .err = "bidquill-settings: setting.dat: File not found" + ReadHint},
    {.name = "show a read-only file",
     .arguments = {"--file", "setting.dat", "show"},
     .before = Defaults,
     .readOnly = true,
     .out = DefaultsShown,
     .after = Defaults},
    {.name = "show to a full device fails",
     .arguments = {"--file", "setting.dat", "show"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: standard output: No space left on device\n",
     .after = Defaults,
     .outputToFullDevice = true},

    // set
    {.name = "set by list text",
     .arguments = {"--file", "setting.dat", "set", "Indispensable=3.6"},
     .before = Defaults,
     .out = "setting.dat: Indispensable (status.0) 3.46 -> 3.6\n" + Reminder,
     .after = DefaultsWith({{0, ThreePointSix}})},
    {.name = "set several, in any case, by position, with blanks",
     .arguments = {"set", "YOU ARE A RIVAL CLUB=2", "status.4 = 0", " Reason.3=4.5", "--file",
                   "setting.dat"},
     .before = Defaults,
     .out = "setting.dat: You are a rival club (reason.1) 1.68 -> 2\n"
            "setting.dat: none (status.4) 1 -> 0\n"
            "setting.dat: none (reason.3) 1 -> 4.5\n" +
            Reminder,
     .err = "bidquill-settings: warning: none (status.4) = 0: zero: every bid is 0\n",
     .after = DefaultsWith({{6, Two}, {4, Zero}, {8, FourAndAHalf}})},
    {.name = "set 3.46 gives the default's bits",
     .arguments = {"--file", "setting.dat", "set", "indispensable=3.46", "Reason.1=1.68"},
     .before = DefaultsWith({{0, One}, {6, One}}),
     .out = "setting.dat: Indispensable (status.0) 1 -> 3.46\n"
            "setting.dat: You are a rival club (reason.1) 1 -> 1.68\n" +
            Reminder,
     .after = Defaults},
    {.name = "set keeps another factor's bits, a signalling NaN too",
     .arguments = {"--file", "setting.dat", "set", "status.0=2"},
     .before = DefaultsWith({{7, SignallingNaN}}),
     .out = "setting.dat: Indispensable (status.0) 3.46 -> 2\n" + Reminder,
     .after = DefaultsWith({{0, Two}, {7, SignallingNaN}})},
    {.name = "set negative, zero and subnormal factors with a warning, a plus sign read",
     .arguments = {"--file", "setting.dat", "set", "status.1=-1", "status.2=-0", "status.3=+1e-320",
                   "reason.0=+2"},
     .before = Defaults,
     .out = "setting.dat: Valuable Member of Squad (status.1) 3.15 -> -1\n"
            "setting.dat: Important 1st Team Player (status.2) 3.22 -> -0\n"
            "setting.dat: Hot Prospect for the future (status.3) 1.78 -> 1e-320\n"
            "setting.dat: Recently Bought by the club (reason.0) 2.25 -> 2\n" +
            Reminder,
     .err = "bidquill-settings: warning: Valuable Member of Squad (status.1) = -1: negative: bids "
            "turn negative\n"
            "bidquill-settings: warning: Important 1st Team Player (status.2) = -0: zero: every "
            "bid is 0\n"
            "bidquill-settings: warning: Hot Prospect for the future (status.3) = 1e-320: "
            "subnormal: every bid is 0\n",
     .after = DefaultsWith({{1, MinusOne}, {2, MinusZero}, {3, "e807000000000000"}, {5, Two}})},
    {.name = "set a factor too large for an ordinary value, with a warning; show marks it",
     .arguments = {"--file", "setting.dat", "set", "status.1=1e308", "status.2=2147483.648",
                   "status.3=2147483.647"},
     .before = Defaults,
     .out = "setting.dat: Valuable Member of Squad (status.1) 3.15 -> 1e+308\n"
            "setting.dat: Important 1st Team Player (status.2) 3.22 -> 2147483.648\n"
            "setting.dat: Hot Prospect for the future (status.3) 1.78 -> 2147483.647\n" +
            Reminder,
     .err = "bidquill-settings: warning: Valuable Member of Squad (status.1) = 1e+308: too "
            "large: no bid for a value of 1000 or more\n"
            "bidquill-settings: warning: Important 1st Team Player (status.2) = 2147483.648: too "
            "large: no bid for a value of 1000 or more\n",
     .after =
         DefaultsWith({{1, "a0c8eb85f3cce17f"}, {2, "fca9f1d24d624041"}, {3, "60e5d0d24d624041"}})},
    {.name = "set none is ambiguous",
     .arguments = {"--file", "setting.dat", "set", "none=2"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: 'none' is in both lists: write status.4 (Player status) or "
            "reason.3 (Reason)\n" +
            NothingWritten,
     .after = Defaults},
    {.name = "set refuses names and values, writes nothing",
     .arguments = {"--file", "setting.dat", "set", "status.0=2", "Indispensible=2", "status.5=1",
                   "status.1=abc", "status.2=3.46x", "status.3=nan", "status.4=inf",
                   "reason.0=1e400", "reason.1=", "reason.2=+-1", "reason.3=0x1p3", "bad\x1b[2J=1"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: no factor is called 'Indispensible'; did you mean "
            "'Indispensable'?\n"
            "bidquill-settings: no factor is called 'status.5' (the names are listed by "
            "'bidquill-settings --help')\n"
            "bidquill-settings: Valuable Member of Squad (status.1): 'abc' is not a decimal "
            "number "
            "(such as 3.46)\n"
            "bidquill-settings: Important 1st Team Player (status.2): '3.46x' is not a decimal "
            "number (such as 3.46)\n"
            "bidquill-settings: Hot Prospect for the future (status.3): 'nan' is not a decimal "
            "number (such as 3.46)\n"
            "bidquill-settings: none (status.4): 'inf' is not a decimal number (such as 3.46)\n"
            "bidquill-settings: Recently Bought by the club (reason.0): '1e400' is out of range: "
            "a "
            "factor's size lies between about "
            "5e-324 and 1.8e308\n"
            "bidquill-settings: You are a rival club (reason.1): '' is not a decimal number (such "
            "as 3.46)\n"
            "bidquill-settings: You are in the same division (reason.2): '+-1' is not a decimal "
            "number (such as 3.46)\n"
            "bidquill-settings: none (reason.3): '0x1p3' is not a decimal number (such as 3.46)\n"
            "bidquill-settings: no factor is called 'bad\\x1B[2J' (the names are listed by "
            "'bidquill-settings --help')\n" +
            NothingWritten,
     .after = Defaults},
    {.name = "set escapes C1 controls, DEL and bytes that are no UTF-8, keeps other letters",
     .arguments = {"--file", "setting.dat", "set",
                   "\xC2\x9B"
                   "2J\x7F\xFF\xC3\xA9\xE2\x82\xAC\xC2=1"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: no factor is called "
            "'\\u009B2J\\x7F\\xFF\xC3\xA9\xE2\x82\xAC\\xC2' "
            "(the names are listed by 'bidquill-settings --help')\n" +
            NothingWritten,
     .after = Defaults},
    {.name = "set escapes the bidirectional controls, keeps their neighbours",
     .arguments = {"--file", "setting.dat", "set",
                   "\xE2\x80\xAE"
                   "evil\xE2\x81\xA6\xE2\x81\xA9\xD8\x9C\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA"
                   "\xE2\x80\xAF\xE2\x81\xA5\xD8\x9B=1"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: no factor is called "
            "'\\u202Eevil\\u2066\\u2069\\u061C\\u200E\\u200F\\u202A"
            "\xE2\x80\xAF\xE2\x81\xA5\xD8\x9B' "
            "(the names are listed by 'bidquill-settings --help')\n" +
            NothingWritten,
     .after = Defaults},
    {.name = "set the same factor twice",
     .arguments = {"--file", "setting.dat", "set", "status.0=1", "Indispensable=2"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: Indispensable (status.0) is given twice\n" + NothingWritten,
     .after = Defaults},
    {.name = "set without a value",
     .arguments = {"--file", "setting.dat", "set", "Indispensable"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: 'Indispensable' is not NAME=VALUE\n" + NothingWritten,
     .after = Defaults},
    {.name = "set on a missing file",
     .arguments = {"--file", "setting.dat", "set", "status.0=2"},
     .status = 1,
     .err = "bidquill-settings: setting.dat: File not found\nbidquill-settings: setting.dat" +
            SetNeedsAllNine},
    {.name = "set on a 40-byte file",
     .arguments = {"--file", "setting.dat", "set", "status.0=2"},
     .before = FirstBytes(Defaults, 40),
     .status = 1,
     .err = "bidquill-settings: setting.dat: Read beyond end of file; 5 of the 9 factors read "
            "(status.0 to status.4)\nbidquill-settings: setting.dat" +
            SetNeedsAllNine,
     .after = FirstBytes(Defaults, 40)},
    {.name = "set on a read-only file",
     .arguments = {"--file", "setting.dat", "set", "status.0=2"},
     .before = Defaults,
     .readOnly = true,
     .status = 1,
     .err = "bidquill-settings: setting.dat: File access denied (no permission)\n",
     .after = Defaults},
    {.name = "set when a file may grow no larger than 40 bytes keeps the old file",
     .arguments = {"--file", "setting.dat", "set", "status.0=2"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: setting.dat: I/O error 27 (beyond the file-size limit)\n", // EFBIG
     .after = Defaults,
     .fileSizeLimit = 40},
    {.name = "import when a file may grow no larger than 40 bytes keeps the old file",
     .arguments = {"--file", "setting.dat", "import", "-"},
     .before = DefaultsWith({{0, One}}),
     .input = DefaultsExported,
     .status = 1,
     .err = "bidquill-settings: setting.dat: I/O error 27 (beyond the file-size limit)\n",
     .after = DefaultsWith({{0, One}}),
     .fileSizeLimit = 40},
    {.name = "set refuses a file longer than a settings file",
     .arguments = {"--file", "setting.dat", "set", "status.0=2"},
     .before = WithTail(Defaults, 720),
     .status = 1,
     .err = "bidquill-settings: setting.dat: File access denied (792 bytes, longer than a "
            "settings file)\n" +
            LongerFileNotWritten,
     .after = WithTail(Defaults, 720)},
    {.name = "set on a longer read-only file says no permission, not the length",
     .arguments = {"--file", "setting.dat", "set", "status.0=2"},
     .before = WithTail(Defaults, 8),
     .readOnly = true,
     .status = 1,
     .err = "bidquill-settings: setting.dat: File access denied (no permission)\n",
     .after = WithTail(Defaults, 8)},
    {.name = "set with force writes over a longer file",
     .arguments = {"--force", "--file", "setting.dat", "set", "status.0=2"},
     .before = WithTail(Defaults, 1),
     .out = "setting.dat: Indispensable (status.0) 3.46 -> 2\n" + Reminder,
     .after = DefaultsWith({{0, Two}})},
    {.name = "set in a missing directory",
     .arguments = {"--file", "missing/setting.dat", "set", "status.0=2"},
     .status = 1,
     .err = "bidquill-settings: missing/setting.dat: File not found\n"
            "bidquill-settings: missing/setting.dat" +
            SetNeedsAllNine,
     .path = "missing/setting.dat"},

    // reset
    {.name = "reset a changed file",
     .arguments = {"--file", "setting.dat", "reset"},
     .before = DefaultsWith({{0, One}, {8, QuietNaN}}),
     .out = "setting.dat: the default factors written\n" + Reminder,
     .after = Defaults},
    {.name = "reset a short file",
     .arguments = {"--file", "setting.dat", "reset"},
     .before = FirstBytes(Defaults, 40),
     .out = "setting.dat: the default factors written\n" + Reminder,
     .after = Defaults},
    {.name = "reset writes a missing file",
     .arguments = {"--file", "setting.dat", "reset"},
     .out = "setting.dat: the default factors written\n" + Reminder,
     .after = Defaults},
    {.name = "reset a read-only file",
     .arguments = {"--file", "setting.dat", "reset"},
     .before = DefaultsWith({{0, One}}),
     .readOnly = true,
     .status = 1,
     .err = "bidquill-settings: setting.dat: File access denied (no permission)\n",
     .after = DefaultsWith({{0, One}})},
    {.name = "reset refuses a file longer than a settings file",
     .arguments = {"--file", "setting.dat", "reset"},
     .before = WithTail(DefaultsWith({{0, One}}), 1),
     .status = 1,
     .err = "bidquill-settings: setting.dat: File access denied (73 bytes, longer than a "
            "settings file)\n" +
            LongerFileNotWritten,
     .after = WithTail(DefaultsWith({{0, One}}), 1)},
    {.name = "reset with force writes over a longer file",
     .arguments = {"--file", "setting.dat", "reset", "--force"},
     .before = WithTail(DefaultsWith({{0, One}}), 8),
     .out = "setting.dat: the default factors written\n" + Reminder,
     .after = Defaults},
    {.name = "reset in a missing directory",
     .arguments = {"--file", "missing/setting.dat", "reset"},
     .status = 1,
     .err = "bidquill-settings: missing/setting.dat: File not found\n",
     .path = "missing/setting.dat"},

    // the default place
    {.name = "default file under XDG_DATA_HOME, its directory made",
     .arguments = {"reset"},
     .environment = {"HOME={dir}/home", "XDG_DATA_HOME={dir}/data/"},
     .out = "{dir}/data/bidquill/setting.dat: the default factors written\n" + Reminder,
     .path = "data/bidquill/setting.dat",
     .after = Defaults},
    {.name = "default file under HOME when XDG_DATA_HOME is relative",
     .arguments = {"reset"},
     .environment = {"HOME={dir}/home", "XDG_DATA_HOME=data"},
     .out =
         "{dir}/home/.local/share/bidquill/setting.dat: the default factors written\n" + Reminder,
     .path = "home/.local/share/bidquill/setting.dat",
     .after = Defaults},
    {.name = "default file under HOME when XDG_DATA_HOME is empty",
     .arguments = {"show"},
     .environment = {"HOME={dir}", "XDG_DATA_HOME="},
     .status = 1,
     .err =
         "bidquill-settings: {dir}/.local/share/bidquill/setting.dat: File not found" + ReadHint},
    {.name = "import refused at the default place makes no directory",
     .arguments = {"import", "-"},
     .input = "Indispensable = 3.46\n",
     .environment = {"XDG_DATA_HOME={dir}/data"},
     .status = 1,
     .err = "bidquill-settings: standard input:1: the text ends without Valuable Member of "
            "Squad (status.1), Important 1st Team Player (status.2), Hot Prospect for the "
            "future (status.3), none (status.4), Recently Bought by the club (reason.0), You "
            "are a rival club (reason.1), You are in the same division (reason.2), none "
            "(reason.3)\n"
            "bidquill-settings: {dir}/data/bidquill/setting.dat: nothing written\n",
     .path = "data/bidquill/setting.dat"},
    {.name = "a default directory that cannot be made",
     .arguments = {"reset"},
     .text = "a file where a directory should be",
     .environment = {"XDG_DATA_HOME={dir}/factors.txt"},
     .status = 1,
     .err = "bidquill-settings: cannot create the directory {dir}/factors.txt/bidquill: Not a "
            "directory\n",
     .path = "factors.txt/bidquill/setting.dat"},
    {.name = "no home and no data directory",
     .arguments = {"reset"},
     .environment = {},
     .status = 1,
     .err = "bidquill-settings: no home directory to find the settings file in: set HOME (or "
            "XDG_DATA_HOME), or name the file with --file\n"},

    // export
    {.name = "export defaults",
     .arguments = {"--file", "setting.dat", "export"},
     .before = Defaults,
     .out = DefaultsExported,
     .after = Defaults},
    {.name = "export marks factors that stand out",
     .arguments = {"--file", "setting.dat", "export"},
     .before = DefaultsWith({{0, Infinity}, {4, Zero}}),
     .out = "# Bidquill's factors, from 'setting.dat'\n"
            "# NAME = VALUE, one a line; 'bidquill-settings import' reads this back.\n"
            "\n"
            "# Player status\n"
            "Indispensable = inf  # infinite: never gives a bid\n"
            "Valuable Member of Squad = 3.15\n"
            "Important 1st Team Player = 3.22\n"
            "Hot Prospect for the future = 1.78\n"
            "status.4 = 0  # none; zero: every bid is 0\n"
            "\n"
            "# Reason\n"
            "Recently Bought by the club = 2.25\n"
            "You are a rival club = 1.68\n"
            "You are in the same division = 1.45\n"
            "reason.3 = 1  # none\n",
     .after = DefaultsWith({{0, Infinity}, {4, Zero}})},
    {.name = "export a short file prints nothing",
     .arguments = {"--file", "setting.dat", "export"},
     .before = FirstBytes(Defaults, 40),
     .status = 1,
     .err = "bidquill-settings: setting.dat: Read beyond end of file; 5 of the 9 factors read "
            "(status.0 to status.4)\n",
     .after = FirstBytes(Defaults, 40)},

    // import
    {.name = "import a file, writing a missing settings file",
     .arguments = {"--file", "setting.dat", "import", "factors.txt"},
     .text = "\xEF\xBB\xBF# my factors\r\n"
             "INDISPENSABLE=3.6\r\n"
             "   valuable member of squad   =   3.15   # as before\n"
             "\n"
             "Important 1st Team Player = 3.22\n"
             "status.3 = 1.78\n"
             "status.4 = 0\n"
             "reason.0 = 2.25\n"
             "You are a rival club = 2\n"
             "You are in the same division = 1.45\n"
             "reason.3 = 4.5",
     .out = "setting.dat: the factors from factors.txt written\n" + Reminder,
     .err = "bidquill-settings: warning: none (status.4) = 0: zero: every bid is 0\n",
     .after = DefaultsWith({{0, ThreePointSix}, {4, Zero}, {6, Two}, {8, FourAndAHalf}})},
    {.name = "import standard input",
     .arguments = {"--file", "setting.dat", "import", "-"},
     .before = DefaultsWith({{1, One}}),
     .input = DefaultsExported,
     .out = "setting.dat: the factors from standard input written\n" + Reminder,
     .after = Defaults},
    {.name = "import refuses a missing factor",
     .arguments = {"--file", "setting.dat", "import", "factors.txt"},
     .before = DefaultsWith({{0, One}}),
     .text = "Indispensable = 3.46\nValuable Member of Squad = 3.15\n"
             "Important 1st Team Player = 3.22\nHot Prospect for the future = 1.78\n"
             "status.4 = 1\nRecently Bought by the club = 2.25\nYou are a rival club = 1.68\n"
             "# reason.2 left out\nreason.3 = 1\n",
     .status = 1,
     .err = "bidquill-settings: factors.txt:9: the text ends without You are in the same "
            "division (reason.2)\n" +
            NothingWritten,
     .after = DefaultsWith({{0, One}})},
    {.name = "import refuses a factor given twice",
     .arguments = {"--file", "setting.dat", "import", "factors.txt"},
     .before = DefaultsWith({{0, One}}),
     .text = "Indispensable = 3.46\nValuable Member of Squad = 3.15\n"
             "Important 1st Team Player = 3.22\nHot Prospect for the future = 1.78\n"
             "status.4 = 1\nRecently Bought by the club = 2.25\nYou are a rival club = 1.68\n"
             "You are in the same division = 1.45\nreason.3 = 1\nstatus.0 = 2\n",
     .status = 1,
     .err = "bidquill-settings: factors.txt:10: Indispensable (status.0) is given again, first "
            "on line 1\n" +
            NothingWritten,
     .after = DefaultsWith({{0, One}})},
    {.name = "import refuses unreadable lines",
     .arguments = {"--file", "setting.dat", "import", "factors.txt"},
     .before = DefaultsWith({{0, One}}),
     .text = "Indispensable = 3.46\nValuable Member of Squad 3.15\n"
             "Important 1st Team Player = three\nHot Prospect = 1.78\nnone = 1\n"
             "Recently Bought by the club = 2.25\nYou are a rival club = 1.68\n"
             "You are in the same division = 1.45\nreason.3 = 1\n",
     .status = 1,
     .err = "bidquill-settings: factors.txt:2: 'Valuable Member of Squad 3.15' is not NAME = "
            "VALUE\n"
            "bidquill-settings: factors.txt:3: Important 1st Team Player (status.2): 'three' is "
            "not a decimal number (such as 3.46)\n"
            "bidquill-settings: factors.txt:4: no factor is called 'Hot Prospect' (the names "
            "are listed by 'bidquill-settings --help')\n"
            "bidquill-settings: factors.txt:5: 'none' is in both lists: write status.4 (Player "
            "status) or reason.3 (Reason)\n"
            "bidquill-settings: factors.txt:9: the text ends without Valuable Member of Squad "
            "(status.1), Hot Prospect for the future (status.3), none (status.4)\n" +
            NothingWritten,
     .after = DefaultsWith({{0, One}})},
    {.name = "import refuses a text without factors",
     .arguments = {"--file", "setting.dat", "import", "-"},
     .before = Defaults,
     .input = "# nothing here\n\n",
     .status = 1,
     .err = "bidquill-settings: standard input: holds no factors (NAME = VALUE, one a line)\n" +
            NothingWritten,
     .after = Defaults},
    {.name = "import reports twenty problems and counts the rest",
     .arguments = {"--file", "setting.dat", "import", "-"},
     .before = Defaults,
     .input = Repeated("x\n", 1000),
     .status = 1,
     // 980 more bad lines, and the nine factors missing at the end.
     .err = TwentyBadLines() + "bidquill-settings: and 981 more problems, not shown\n" +
            NothingWritten,
     .after = Defaults},
    {.name = "import counts one problem more in the singular",
     .arguments = {"--file", "setting.dat", "import", "-"},
     .before = Defaults,
     // 20 bad lines shown, then the nine factors missing at the end.
     .input = Repeated("x\n", 20),
     .status = 1,
     .err =
         TwentyBadLines() + "bidquill-settings: and 1 more problem, not shown\n" + NothingWritten,
     .after = Defaults},
    {.name = "import cuts a long bad line",
     .arguments = {"--file", "setting.dat", "import", "-"},
     .before = Defaults,
     .input = "Indispensable = 3." + Repeated("4", 100000) + "x\n",
     .status = 1,
     .err = "bidquill-settings: standard input:1: Indispensable (status.0): '3." +
            Repeated("4", 58) +
            "'... (100003 bytes) is not a decimal number (such as 3.46)\n"
            "bidquill-settings: standard input:1: the text ends without Valuable Member of "
            "Squad (status.1), Important 1st Team Player (status.2), Hot Prospect for the "
            "future (status.3), none (status.4), Recently Bought by the club (reason.0), You "
            "are a rival club (reason.1), You are in the same division (reason.2), none "
            "(reason.3)\n" +
            NothingWritten,
     .after = Defaults},
    {.name = "import escapes controls in a line and in the input's name",
     .arguments = {"--file", "setting.dat", "import", "in\x1b]0;x\x07\n.txt"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: in\\x1B]0;x\\x07\\x0A.txt: File not found\n" + NothingWritten,
     .after = Defaults},
    {.name = "import a missing text file",
     .arguments = {"--file", "setting.dat", "import", "nothere.txt"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: nothere.txt: File not found\n" + NothingWritten,
     .after = Defaults},
    {.name = "import refuses an endless input",
     .arguments = {"--file", "setting.dat", "import", "/dev/zero"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: /dev/zero: longer than 1048576 bytes: not a text of factors\n" +
            NothingWritten,
     .after = Defaults},
    {.name = "import reads a text of the longest length",
     .arguments = {"--file", "setting.dat", "import", "factors.txt"},
     .before = DefaultsWith({{0, One}}),
     .text = ExportedDefaultsOfSize(LongestText),
     .out = "setting.dat: the factors from factors.txt written\n" + Reminder,
     .after = Defaults},
    {.name = "import refuses a text one byte longer",
     .arguments = {"--file", "setting.dat", "import", "factors.txt"},
     .before = DefaultsWith({{0, One}}),
     .text = ExportedDefaultsOfSize(LongestText + 1),
     .status = 1,
     .err = "bidquill-settings: factors.txt: longer than 1048576 bytes: not a text of factors\n" +
            NothingWritten,
     .after = DefaultsWith({{0, One}})},
    {.name = "import refuses a directory",
     .arguments = {"--file", "setting.dat", "import", "home"},
     .before = Defaults,
     .status = 1,
     .err = "bidquill-settings: home: File access denied (a folder)\n" + NothingWritten,
     .after = Defaults},
    {.name = "import into a read-only file",
     .arguments = {"--file", "setting.dat", "import", "-"},
     .before = DefaultsWith({{0, One}}),
     .readOnly = true,
     .input = DefaultsExported,
     .status = 1,
     .err = "bidquill-settings: setting.dat: File access denied (no permission)\n",
     .after = DefaultsWith({{0, One}})},
    {.name = "import refuses a file longer than a settings file",
     .arguments = {"--file", "setting.dat", "import", "-"},
     .before = WithTail(DefaultsWith({{0, One}}), 8),
     .input = DefaultsExported,
     .status = 1,
     .err = "bidquill-settings: setting.dat: File access denied (80 bytes, longer than a "
            "settings file)\n" +
            LongerFileNotWritten,
     .after = WithTail(DefaultsWith({{0, One}}), 8)},
    {.name = "import with force writes over a longer file",
     .arguments = {"--file", "setting.dat", "--force", "import", "-"},
     .before = WithTail(DefaultsWith({{0, One}}), 8),
     .input = DefaultsExported,
     .out = "setting.dat: the factors from standard input written\n" + Reminder,
     .after = Defaults},
    {.name = "import into a missing directory",
     .arguments = {"--file", "missing/setting.dat", "import", "-"},
     .input = DefaultsExported,
     .status = 1,
     .err = "bidquill-settings: missing/setting.dat: File not found\n",
     .path = "missing/setting.dat"},

    // the command line
    {.name = "no command",
     .arguments = {},
     .status = 2,
     .err = "bidquill-settings: no command given\n" + TryHelp},
    {.name = "unknown command",
     .arguments = {"shw"},
     .status = 2,
     .err = "bidquill-settings: unknown command 'shw'\n" + TryHelp},
    {.name = "unknown option",
     .arguments = {"-f", "x", "show"},
     .status = 2,
     .err = "bidquill-settings: unknown option '-f'\n" + TryHelp},
    {.name = "show takes no arguments",
     .arguments = {"--file", "setting.dat", "show", "all"},
     .before = Defaults,
     .status = 2,
     .err = "bidquill-settings: show takes no arguments, not 'all'\n" + TryHelp,
     .after = Defaults},
    {.name = "raw goes with show only",
     .arguments = {"--file", "setting.dat", "--raw", "reset"},
     .before = DefaultsWith({{0, One}}),
     .status = 2,
     .err = "bidquill-settings: --raw goes with show only\n" + TryHelp,
     .after = DefaultsWith({{0, One}})},
    {.name = "set without assignments",
     .arguments = {"--file", "setting.dat", "set"},
     .status = 2,
     .err = "bidquill-settings: set needs at least one NAME=VALUE\n" + TryHelp},
    {.name = "import without a file",
     .arguments = {"import"},
     .status = 2,
     .err = "bidquill-settings: import needs a FILE (or '-' for standard input)\n" + TryHelp},
    {.name = "import of two files",
     .arguments = {"import", "a", "b"},
     .status = 2,
     .err = "bidquill-settings: import takes one FILE, not also 'b'\n" + TryHelp},
    {.name = "file without a path",
     .arguments = {"show", "--file"},
     .status = 2,
     .err = "bidquill-settings: --file needs a path\n" + TryHelp},
    {.name = "file named '-' is refused",
     .arguments = {"--file", "-", "reset"},
     .status = 2,
     .err = "bidquill-settings: --file takes no '-': for a file named so, write ./-\n" + TryHelp,
     .path = "-"},
    {.name = "force goes with the writing commands only",
     .arguments = {"--file", "setting.dat", "--force", "show"},
     .before = Defaults,
     .status = 2,
     .err = "bidquill-settings: --force goes with set, import and reset only\n" + TryHelp,
     .after = Defaults},
    {.name = "file given twice",
     .arguments = {"--file", "a", "--file=b", "show"},
     .status = 2,
     .err = "bidquill-settings: --file given twice\n" + TryHelp},
    {.name = "version",
     .arguments = {"--version"},
     .out = std::string("bidquill-settings ") + BIDQUILL_VERSION + "\n"},
};

// Runs one row of Cases in a scratch folder of its own. The base class makes that folder the
// working directory, so the relative names in the rows lead into it, and removes it after the row,
// whatever the command left there.
class SettingsCommandTable : public testsupport::ScratchDirectory,
                             public testing::WithParamInterface<CommandCase> {
  protected:
    // Puts the scratch folder's path in the place of each {dir} of a text. It is used on the
    // environment and on the expected output alike, so that a message with a full path can be
    // compared exactly.
    std::string Expand(std::string text) const {
        const std::string dir = directory().string();
        // The search goes on behind the path just put in, at + dir.size(), and not at its start: a
        // folder whose own name held "{dir}" would otherwise be replaced in itself without end.
        // The 5 below is the length of "{dir}".
        for (std::size_t at = text.find("{dir}"); at != std::string::npos;
             at = text.find("{dir}", at + dir.size())) {
            text.replace(at, 5, dir);
        }
        return text;
    }

    // A copy of the built command in bin/ of the scratch folder, open to every user.
    std::string CommandCopyForAnotherUser() const {
        // The program is the last element of the command; elements before it, if there are any,
        // are what runs it, so they are not copied.
        const fs::path copy = directory() / "bin" / "bidquill-settings";
        fs::create_directory(copy.parent_path());
        // The name here means the function at global scope, because the test class of the same
        // name is declared further down. Code below that class has to write ::SettingsCommand() to
        // reach the function.
        fs::copy_file(SettingsCommand().back(), copy);
        // Sets the mode of the folder and then of the program to 0755 outright, so that neither
        // the umask nor the mode of the built program decides whether the other user can enter the
        // one and run the other. Nobody but the owner may write to them.
        fs::permissions(copy.parent_path(), fs::perms::owner_all | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read |
                                                fs::perms::others_exec);
        fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        return copy.string();
    }

    // Every name under the scratch folder, relative to it.
    std::set<std::string> Tree() const {
        // Folders are listed as well as files, so a folder made for nothing shows up too. Links
        // are listed but not entered, as the iterator does not follow them by default.
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(directory())) {
            names.insert(fs::relative(entry.path(), directory()).string());
        }
        return names;
    }
};

// Sets the folder up as the row says, runs the command once, and compares exit status, both
// outputs, the bytes of the settings file and the names of all files and folders. The order
// matters in one place: the expected names are taken after the setup and before the command, so
// that the difference is the command's doing.
TEST_P(SettingsCommandTable, Runs) {
    const CommandCase& row = GetParam();
    // The folder HOME points to in most rows. It exists but is empty, as a new user's would be, so
    // the folders below it on the default path are for the command to make. One row also uses it
    // as a folder given to import by mistake.
    fs::create_directory("home");
    if (row.before) {
        WriteFile("setting.dat", *row.before);
        // Mode 0444: the other user can still read the file, which show needs, but not write to
        // it. The bits are set after the file has been written, since a test not run as root could
        // not write it afterwards.
        if (row.readOnly) {
            fs::permissions("setting.dat",
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
    }
    // An empty text means no factors.txt at all, not an empty one; a row for an empty input would
    // have to use standard input. The bytes are written in binary mode, which keeps the mix of
    // line ends in the import row as it stands.
    if (!row.text.empty()) {
        std::ofstream(std::string("factors.txt"), std::ios::binary) << row.text;
    }
    ToolSetup setup;
    if (row.readOnly) {
        // The other user runs a copy in the scratch folder: the build tree may lie in a
        // folder that only its owner can enter (a checkout in root's home).
        setup.program = CommandCopyForAnotherUser();
    }
    // Taken after the copy of the program has been made, so that bin and bin/bidquill-settings
    // count as expected in the rows that have them and need no exception below.
    std::set<std::string> expectedTree = Tree();

    setup.input = row.input;
    // Neither HOME nor XDG_DATA_HOME is in this list: they come from the row alone. The language
    // is fixed because the outputs are compared letter for letter, among them the system's own
    // words for an error and letters outside ASCII.
    setup.environment = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8"};
    for (const std::string& variable : row.environment) {
        setup.environment.push_back(Expand(variable));
    }
    setup.unprivileged = row.readOnly;
    setup.outputToFullDevice = row.outputToFullDevice;
    setup.fileSizeLimit = row.fileSizeLimit;
    const ToolRun run = RunSettingsCommand(row.arguments, setup);

    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.out, Expand(row.out));
    EXPECT_EQ(run.err, Expand(row.err));
    // With after given, the file and the folders above it join the expected names. For
    // data/bidquill/setting.dat the loop adds that path, then data/bidquill, then data, and stops
    // at the empty parent of data. An absolute path would never get there, as the parent of "/" is
    // "/" again. Names that were there already are added to the set without effect.
    if (row.after) {
        EXPECT_EQ(ReadFile(row.path), *row.after);
        for (fs::path part = row.path; !part.empty(); part = part.parent_path()) {
            expectedTree.insert(part.string());
        }
    } else {
        // Asks about the name itself and not what it leads to, so that a link to nothing would
        // count as something left behind. A missing or unusable parent, as in
        // factors.txt/bidquill/setting.dat where factors.txt is a file, gives "not found" and not
        // an exception.
        EXPECT_FALSE(fs::exists(fs::symlink_status(row.path))) << row.path;
        expectedTree.erase(row.path);
    }
    // Nothing else left behind: no half-written or temporary file.
    EXPECT_EQ(Tree(), expectedTree);
}

// GoogleTest allows only letters, digits and underscores in these names, so that "set on a 40-byte
// file" runs as set_on_a_40_byte_file. The name can be used in a filter to run one row alone.
INSTANTIATE_TEST_SUITE_P(Commands, SettingsCommandTable, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 // The cast is needed because std::isalnum is defined for the
                                 // values of unsigned char and EOF only; a plain char outside
                                 // ASCII may be negative.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// For the tests that need more than one command or a setup the table has no member for. From here
// on the class hides the function of the same name within this namespace, which is why the tests
// write ::SettingsCommand() for the command to run.
class SettingsCommand : public testsupport::ScratchDirectory {
  protected:
    // Runs the command once with a plain setup and hands back the result without judging it. HOME
    // is the scratch folder itself, so even a command without --file would look for its settings
    // file there and not in the home of whoever runs the tests.
    ToolRun Run(const std::vector<std::string>& arguments, const std::string& input = {}) {
        ToolSetup setup;
        setup.input = input;
        setup.environment = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8",
                             "HOME=" + directory().string()};
        return RunSettingsCommand(arguments, setup);
    }
};

// What export prints, import writes back bit for bit, for values that are hard to print.
TEST_F(SettingsCommand, ExportThenImportGivesTheSameBytes) {
    // The second file has nine values at the edges of the format, 9 times 8 bytes. They go wrong
    // if export prints too few digits: 0.1 and the double just below 1 have close neighbours that
    // a shorter text would name instead, and -0 needs its sign kept. NaN and infinity are left
    // out, as import takes no such words.
    const std::vector<Bytes> files = {
        Defaults,
        FromHex("0100000000000000"   // 5e-324, the least subnormal
                "ffffffffffffef7f"   // the greatest finite double
                "0000000000000080"   // -0
                "9a9999999999b93f"   // 0.1
                "59f3f8c21f6ea501"   // 1e-300
                "0dc6402c18fa1100"   // 2.5e-308, subnormal
                "00008054346f9d41"   // 123456789.125
                "000000000000f0bf"   // -1
                "ffffffffffffef3f"), // the double just below 1
    };
    for (const Bytes& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        WriteFile("setting.dat", bytes);
        // Export goes by way of a text file to import, and the copy gets a name of its own. As
        // copy.dat does not exist before, each of its 72 bytes must come from the text; writing
        // back to setting.dat could hide a factor that import had left unchanged.
        const ToolRun exported = Run({"--file", "setting.dat", "export"});
        // Stops the test rather than going on, since the import below would otherwise be fed a
        // text that export never finished and report a second, misleading failure.
        ASSERT_EQ(exported.status, 0) << exported.err;
        std::ofstream(std::string("factors.txt"), std::ios::binary) << exported.out;
        const ToolRun imported = Run({"--file", "copy.dat", "import", "factors.txt"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        const Bytes copy = ReadFile("copy.dat");
        EXPECT_EQ(copy.size(), 72u);
        EXPECT_EQ(copy, bytes);
        // Removed so that the next table is imported into a missing file as well, and not over the
        // one just checked.
        fs::remove("copy.dat");
    }
}

// A link keeps pointing where it did; the file it leads to keeps its permissions.
TEST_F(SettingsCommand, SetReplacesTheLinkedFileKeepingItsPermissions) {
    // The target lies in another folder than the link. A replacement made by renaming a new file
    // onto the link's own name would turn setting.dat into a plain file and leave real/factors.dat
    // at the old factors; the checks below tell these two outcomes apart.
    fs::create_directory("real");
    WriteFile("real/factors.dat", Defaults);
    // Mode 0640, which is neither the usual mode of a new file nor that of a private temporary
    // one, so a replacement that simply kept the mode it was created with would be noticed.
    fs::permissions("real/factors.dat",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real/factors.dat", "setting.dat");

    const ToolRun run = Run({"--file", "setting.dat", "set", "Indispensable=3.6"});

    EXPECT_EQ(run.status, 0) << run.err;
    // Has to hold before the next line, which throws when asked for the target of something that
    // is no link.
    ASSERT_TRUE(fs::is_symlink("setting.dat"));
    EXPECT_EQ(fs::read_symlink("setting.dat"), "real/factors.dat");
    EXPECT_EQ(ReadFile("real/factors.dat"), DefaultsWith({{0, ThreePointSix}}));
    EXPECT_EQ(fs::status("real/factors.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The help names every factor as set and import take it; it wins over everything else.
TEST_F(SettingsCommand, HelpListsTheNames) {
    // The last of the three puts --help behind an unknown command and in front of an unknown
    // option. Either alone would be an error with status 2, so the status 0 and the empty error
    // output show that neither was complained about.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {"frob", "--help", "--bogus-after"}}) {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // Searching backwards from position 0 can find the text at the very start and nowhere
        // else, so this checks how the output begins without reading through the rest.
        EXPECT_EQ(run.out.rfind("Usage: bidquill-settings", 0), 0u) << run.out;
        // The list leaves out "none", which set and import refuse as ambiguous; the positions
        // status.4 and reason.3 stand for those two entries.
        for (const char* name :
             {"Indispensable", "Valuable Member of Squad", "Important 1st Team Player",
              "Hot Prospect for the future", "Recently Bought by the club", "You are a rival club",
              "You are in the same division", "status.0", "status.4", "reason.0", "reason.3"}) {
            EXPECT_NE(run.out.find(name), std::string::npos) << name;
        }
    }
}

// What stands at --file and is no settings file is refused by every command, saying what it is.
TEST_F(SettingsCommand, SaysWhyAPathIsNoSettingsFile) {
    fs::create_directory("folder");
    // Nobody holds the other end of this pipe. A command that opened it in the ordinary blocking
    // way would wait for a partner that never comes, so the refusal has to be made without such an
    // open.
    ASSERT_EQ(::mkfifo("pipe", 0666), 0);
    // Binding a local socket is what creates a socket file, here by a relative name in the scratch
    // folder, which is the working directory. The descriptor serves no connection and is closed
    // after the commands have run.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", "socket");
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {"folder", "a folder"},
        {"pipe", "a pipe"},
        {"/dev/null", "a device"},
    };
    for (const Case& row : cases) {
        // Each kind of path is tried with reading, changing and overwriting, and all three must
        // give the same single line. For reset this matters most: it needs nothing from the old
        // file, so it could otherwise put a settings file in the place of the pipe or, run as
        // root, of /dev/null.
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"show"}, {"set", "status.0=2"}, {"reset"}}) {
            SCOPED_TRACE(row.path + " " + command.front());
            std::vector<std::string> arguments = {"--file", row.path};
            arguments.insert(arguments.end(), command.begin(), command.end());
            const ToolRun run = Run(arguments);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "bidquill-settings: " + row.path + ": File access denied (" +
                                   row.reason + ")\n");
        }
    }
    // A socket cannot be written over either.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"set", "status.0=2"}, {"reset"}}) {
        // These rows are apart from the loop above because they cover the two writing commands and
        // leave show out.
        std::vector<std::string> arguments = {"--file", "socket"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "bidquill-settings: socket: File access denied (a socket)\n");
    }
    ::close(listener);
    // The refusal has to leave the things themselves alone: a replacement by renaming would have
    // made a plain file of the pipe or the socket. The list of names also rules out a lock file or
    // temporary file left beside them.
    EXPECT_TRUE(fs::is_directory("folder"));
    EXPECT_TRUE(fs::is_fifo("pipe"));
    EXPECT_TRUE(fs::is_socket("socket"));
    EXPECT_EQ(testsupport::DirectoryEntries(), (std::set<std::string>{"folder", "pipe", "socket"}));
}

// Two set commands of different factors started together: both changes arrive, every time,
// the second writer waiting for the first one's lock and changing its file.
TEST_F(SettingsCommand, TwoSetsStartedTogetherBothTakeEffect) {
    // Which process gets the lock first, and how closely they meet, is up to the scheduler, so one
    // round proves little. The table is written anew each time; otherwise the second round would
    // start from the result it is supposed to reach.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        WriteFile("setting.dat", Defaults);
        // The policy std::launch::async is what makes the two overlap: left to itself, std::async
        // may put the call off until get(), and the commands would run one after the other. The
        // factors differ, records 0 and 8, so that a lost change shows: a writer that had read the
        // table before the other's change would write the old value back.
        std::future<ToolRun> first = std::async(std::launch::async, [&] {
            return Run({"--file", "setting.dat", "set", "status.0=2"});
        });
        std::future<ToolRun> second = std::async(std::launch::async, [&] {
            return Run({"--file", "setting.dat", "set", "reason.3=4.5"});
        });
        // Both results are collected before the file is looked at, so neither command can still be
        // writing while it is read.
        const ToolRun one = first.get();
        const ToolRun two = second.get();
        EXPECT_EQ(one.status, 0) << one.err;
        EXPECT_EQ(two.status, 0) << two.err;
        // Ends the test at the first round that loses a change, leaving the folder's state as that
        // round made it instead of overwriting it in the next.
        ASSERT_EQ(ReadFile("setting.dat"), DefaultsWith({{0, Two}, {8, FourAndAHalf}}));
    }
    EXPECT_EQ(testsupport::DirectoryEntries(), std::set<std::string>{"setting.dat"});
}

// Short of memory: the command run under a limit on its address space (RLIMIT_AS, as
// `ulimit -v` sets), at limits from where the dynamic loader first gets the program going to
// where the job is done, so that the memory runs out at different points: in setting up the
// streams, in reading the command line, in reading and parsing the text of import, in the
// replacement of the file, in the report. At each it either does the job or says why not in
// the usual one line, exit status 1, the file left whole and nothing beside it; it is never
// ended by a signal.
class SettingsCommandShortOfMemory : public SettingsCommand {
  protected:
    // What one command should do, in a form that can be judged after a run cut short: the file may
    // hold before or after and nothing between, and the output may break off but must not differ
    // from out.
    struct Job {
        std::vector<std::string> arguments;
        Bytes before;    // setting.dat before each run
        Bytes after;     // and once the job is done
        std::string out; // the output of the job done
    };

    // The four ways a run can end, as RunUnder sorts them. Reported allows the new file as well as
    // the old, because the memory may run out after the replacement, while the command is still
    // writing its report.
    enum class Outcome {
        NotStarted, // the dynamic loader could not map the program or its libraries
        Reported,   // exit status 1, "Cannot allocate memory", the file old or new
        Done,       // exit status 0, the job done
        Wrong,      // anything else: a signal, another message, a damaged file
    };

    // Runs the job once with limit bytes of address space and sorts the result. On return, seen
    // describes this run whatever the outcome, so that the caller has a message ready if it
    // decides the run was a failure.
    Outcome RunUnder(long limit, const Job& job, std::string& seen) {
        // Written anew for each run, since an earlier one under a higher limit may have done the
        // job already. The file would then equal after from the start, and a run that did nothing
        // could pass for one that did.
        WriteFile("setting.dat", job.before);
        ToolSetup setup;
        setup.environment = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8",
                             "HOME=" + directory().string()};
        setup.addressSpaceLimit = limit;
        const ToolRun run = RunSettingsCommand(job.arguments, setup);
        const Bytes file = ReadFile("setting.dat");
        const std::set<std::string> entries = testsupport::DirectoryEntries();
        seen = "under " + std::to_string(limit / 1024) + " KiB: status " +
               std::to_string(run.status) + ", signal " + std::to_string(run.signal) +
               ", error output '" + run.err + "', file " +
               (file == job.before  ? "as before"
                : file == job.after ? "as the job leaves it"
                                    : "damaged") +
               ", " + std::to_string(entries.size()) + " entries in the folder";
        // The dynamic loader ends with status 127 when it cannot set the program up. The text is
        // checked too, so that a 127 from some other cause is not passed over but falls through to
        // Wrong.
        if (run.status == 127 &&
            (run.err.find("error while loading shared libraries") != std::string::npos ||
             run.err.find("cannot allocate TLS") != std::string::npos)) {
            return Outcome::NotStarted;
        }
        // Whole means that the bytes are exactly the old or exactly the new ones and that no other
        // name is in the folder, so a temporary file or lock file left by a failed run counts as
        // damage.
        const bool whole = (file == job.before || file == job.after) && entries == Entries(job);
        const std::string reason = std::strerror(ENOMEM);
        // The output so far must be a beginning of the full output: nothing at all passes, and so
        // does a first part of the report, but other words do not. The error may name the file or
        // not, as the memory can run out before the command knows which file it is about.
        if (run.status == 1 && whole && job.out.rfind(run.out, 0) == 0 &&
            (run.err == "bidquill-settings: " + reason + "\n" ||
             run.err == "bidquill-settings: setting.dat: " + reason + "\n")) {
            return Outcome::Reported;
        }
        // Success is held to the full output and an empty error output. A run that changed the
        // file but printed half its report and still returned 0 is therefore Wrong.
        if (run.status == 0 && run.err.empty() && run.out == job.out && file == job.after &&
            entries == Entries(job)) {
            return Outcome::Done;
        }
        return Outcome::Wrong;
    }

    // The names a clean run leaves. factors.txt belongs to them only for a job that reads it,
    // because the test puts it in the folder before the sweep begins.
    static std::set<std::string> Entries(const Job& job) {
        std::set<std::string> entries = {"setting.dat"};
        if (std::find(job.arguments.begin(), job.arguments.end(), "factors.txt") !=
            job.arguments.end()) {
            entries.insert("factors.txt");
        }
        return entries;
    }

    // Runs the job at limits step apart, from just below the lowest at which the program
    // starts until it has done the job at three limits in a row; each run must be Reported
    // or Done (or not started, below the program). Returns how many were Reported.
    int Sweep(const Job& job, long step) {
        // Works in three stages: it makes sure the job can be done at all, finds the lowest limit
        // at which the program starts, and then climbs from there. Finding the start by trial
        // means that no limit has to be written down, which would depend on the machine and its
        // libraries.
        std::string seen;
        constexpr long Page = 4096;
        long started = 256L << 20;
        // A job that fails with 256 MiB to spare fails for a reason other than memory, and the
        // stages below would search for a limit that means nothing. The call has filled seen with
        // the details for the message.
        if (RunUnder(started, job, seen) != Outcome::Done) {
            ADD_FAILURE() << "the job is not done even " << seen;
            return 0;
        }
        // A limit at which the loader fails, halving; then the lowest at which it does not.
        long failing = started;
        // Tries 128 MiB, 64 MiB, 32 MiB and so on until the loader gives up. At one page the loop
        // stops without a run, and the check after it takes that as having found no such limit.
        do {
            failing /= 2;
        } while (failing > Page && RunUnder(failing, job, seen) != Outcome::NotStarted);
        if (failing <= Page) {
            ADD_FAILURE() << "no limit found at which the program does not start";
            return 0;
        }
        // Halves the gap while keeping two things true: the program does not start at failing and
        // does start at started. With 16 MiB and 256 MiB the first middle is 136 MiB. It is
        // rounded down to whole pages; as the two are more than one page apart, it still falls
        // strictly between them, so the gap shrinks each time and the loop ends with them one page
        // apart.
        while (started - failing > Page) {
            const long middle = (started + failing) / 2 / Page * Page;
            (RunUnder(middle, job, seen) == Outcome::NotStarted ? failing : started) = middle;
        }
        // Counts the runs that ran short and said so. The caller needs the number to know whether
        // the sweep met any shortage at all; a sweep in which each run was done would otherwise
        // look like a success.
        int reported = 0;
        int doneInARow = 0;
        // Begins one step below the lowest starting limit. Three successes in a row are asked for
        // because one does not prove that the shortage is over: how the memory is laid out varies
        // from run to run, so a limit slightly higher can still fall short.
        for (long limit = started - step; doneInARow < 3; limit += step) {
            // Keeps the sweep from running for ever if the job never succeeds three times in a
            // row; 256 MiB above the starting point, it gives up with a failure.
            if (limit > started + (256L << 20)) {
                ADD_FAILURE() << "the job was never done";
                break;
            }
            switch (RunUnder(limit, job, seen)) {
            case Outcome::NotStarted:
                // Possible at the first limit, which lies below the starting point. It says
                // nothing about the command, so it neither counts as a report nor breaks a row of
                // successes.
                break;
            case Outcome::Reported:
                ++reported;
                // A shortage after a success starts the row again: done, reported, done, done,
                // done takes five limits and not three.
                doneInARow = 0;
                break;
            case Outcome::Done:
                ++doneInARow;
                break;
            case Outcome::Wrong:
                // Records the failure and goes on to the next limit, so that one sweep shows all
                // the limits at which the command misbehaves.
                ADD_FAILURE() << seen;
                doneInARow = 0;
                break;
            }
        }
        return reported;
    }

    void SetUp() override {
        // Has to come before the skips: GoogleTest calls TearDown after a skipped SetUp too, and
        // TearDown returns to the directory and removes the folder that this call has noted.
        SettingsCommand::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer's shadow memory takes far more address space than "
                        "the limits leave";
#endif
        // More than one element means that the program is started through another one, and the
        // limit would apply to that process as well.
        if (::SettingsCommand().size() > 1) {
            GTEST_SKIP() << "under an emulator the limit would be the emulator's";
        }
    }
};

TEST_F(SettingsCommandShortOfMemory, SetDoesTheJobOrSaysSo) {
    // One page a step, the finest step at which the limit makes a difference. The number of
    // reported shortages is not checked here: set needs little memory beyond what it takes to
    // start, so there may be few or none.
    Sweep({.arguments = {"--file", "setting.dat", "set", "status.0=2"},
           .before = Defaults,
           .after = DefaultsWith({{0, Two}}),
           .out = "setting.dat: Indispensable (status.0) 3.46 -> 2\n" + Reminder},
          4096);
}

// A text of the longest length: the memory runs out in its reading, its parsing or later.
TEST_F(SettingsCommandShortOfMemory, ImportDoesTheJobOrSaysSo) {
    // Written once for the whole sweep, as the command only reads it. Its size is the largest that
    // import accepts, 1 MiB, which makes the reading and parsing take as much memory as they can.
    std::ofstream(std::string("factors.txt"), std::ios::binary)
        << ExportedDefaultsOfSize(LongestText);
    // The step is eight pages, since the range to cross is wider than for set. More than ten
    // shortages at 32 KiB apart mean that the sweep really passed through the reading and parsing;
    // with fewer, the test would pass without having tried them.
    const int reported =
        Sweep({.arguments = {"--file", "setting.dat", "import", "factors.txt"},
               .before = DefaultsWith({{0, Two}}),
               .after = Defaults,
               .out = "setting.dat: the factors from factors.txt written\n" + Reminder},
              32 * 1024);
    // It takes a few MiB more than it needs to start: some of the limits must fall short.
    EXPECT_GT(reported, 10);
}

// Another writer in the middle of its replacement, in a process of its own: it holds the
// writers' lock of the file until the test lets it go (or the test ends, closing the pipe).
class WriterHoldingTheLock {
  public:
    // Returns once the lock is held, and throws if it cannot be. Two pipes tie the processes
    // together: over held the child sends one byte when it has the lock, and the end of release
    // tells it to let go. No time is waited, so the test cannot start its command too early.
    explicit WriterHoldingTheLock(const std::string& path) {
        int held[2];
        int release[2];
        // O_CLOEXEC keeps the pipes out of the commands the test starts afterwards. A command that
        // inherited the writing end of release would hold it open, and the child would not see its
        // end while that command ran.
        if (::pipe2(held, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        pid_ = ::fork();
        if (pid_ < 0) {
            throw std::runtime_error("fork failed");
        }
        // The child. It closes the writing end of release that it got from the fork, or its own
        // copy would keep the read below from ever seeing the end. It leaves by _exit, so that it
        // does not go on as a second copy of the test program, running its destructors and writing
        // out its buffered output again.
        if (pid_ == 0) {
            ::close(held[0]);
            ::close(release[1]);
            ::alarm(120); // never outlives a test that lost track of it
            try {
                // The constructor takes the lock and the object's end gives it back. The
                // replacement is never carried through, so the settings file keeps its bytes. An
                // exception here ends the child without the byte being sent, which the parent
                // notices.
                settings::SettingsFileReplacement replacement(path);
                char byte = 'h';
                (void)!::write(held[1], &byte, 1);
                (void)!::read(release[0], &byte, 1); // until released: end of file
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(held[1]);
        ::close(release[0]);
        // From here on the parent holds the only writing end, and closing it is the signal. If the
        // test program dies, the system closes it, which releases the child as well.
        release_ = release[1];
        char byte = 0;
        ssize_t got = 0;
        // A signal can interrupt the read, which is then simply repeated. One byte means the lock
        // is held; 0, the end of the pipe, means the child has gone without taking it. That end
        // can be seen because the parent closed its own copy of held[1] first.
        while ((got = ::read(held[0], &byte, 1)) < 0 && errno == EINTR) {
        }
        ::close(held[0]);
        if (got != 1) {
            // Called by hand because an object whose constructor throws gets no destructor call;
            // without it the child would stay behind uncollected.
            Release();
            throw std::runtime_error("the holding writer could not take the lock");
        }
    }
    ~WriterHoldingTheLock() { Release(); }

    // Closes the pipe and waits until the child has ended, so that the lock is free when this
    // returns and a command started next cannot still meet it. It may be called more than once, by
    // the test and then by the destructor.
    void Release() {
        if (release_ >= 0) {
            ::close(release_);
            // Marks the pipe as closed. A second close could otherwise hit a descriptor that has
            // since been given to something else.
            release_ = -1;
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }

  private:
    pid_t pid_ = -1;
    // The writing end of the release pipe, owned by this object; -1 when there is nothing left to
    // release.
    int release_ = -1;
};

// A writer that finds the lock held waits for it, at most the lock's time limit, and then
// gives up, leaving the file as it was and saying why; once the lock is free, it writes.
TEST_F(SettingsCommand, AWriterWaitsForTheLockThenGivesUp) {
    WriteFile("setting.dat", Defaults);
    WriterHoldingTheLock holder("setting.dat");

    // Taken from the steady clock, which a correction of the system time does not move, so that
    // the waiting time measured is the time that passed.
    const auto start = std::chrono::steady_clock::now();
    const ToolRun run = Run({"--file", "setting.dat", "set", "status.0=2"});
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The number comes from the constant because it differs between systems, while the text around
    // it is the command's own.
    EXPECT_EQ(run.err, "bidquill-settings: setting.dat: I/O error " + std::to_string(EWOULDBLOCK) +
                           " (another program is changing it)\n"
                           "bidquill-settings: setting.dat: nothing written after waiting 10 "
                           "seconds; try again once the other program is done\n");
    // A lower bound only: starting the process adds to the time, and a loaded machine may add
    // more, so an upper bound would fail for no fault of the command.
    EXPECT_GE(waited, settings::DefaultLockWait);
    EXPECT_EQ(ReadFile("setting.dat"), Defaults);

    // Shows that the refusal came from the lock and from nothing else: the same command on the
    // same file now succeeds. Release returns after the holder has ended, so no pause is needed
    // here.
    holder.Release();
    const ToolRun again = Run({"--file", "setting.dat", "set", "status.0=2"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ReadFile("setting.dat"), DefaultsWith({{0, Two}}));
    EXPECT_EQ(testsupport::DirectoryEntries(), std::set<std::string>{"setting.dat"});
}

// Where the file system cannot lock, a write goes on without the lock, its replacement still
// whole, and says so in one warning line.
TEST_F(SettingsCommand, WithoutLocksAWriteGoesOnAndSaysSo) {
    if (!::SettingsCommand().front().ends_with("bidquill-settings")) {
        GTEST_SKIP() << "a preloaded library does not reach a command run under an emulator";
    }
    const std::string warning =
        "bidquill-settings: warning: setting.dat: written without the writers' lock, which this "
        "file system cannot take; a change another program made at the same moment may be "
        "lost\n";
    const struct {
        const char* why;
        std::vector<std::string> arguments;
        Bytes after;
    } rows[] = {
        {"set", {"--file", "setting.dat", "set", "status.0=2"}, DefaultsWith({{0, Two}})},
        {"reset", {"--file", "setting.dat", "reset"}, Defaults},
    };
    // Three errors with which a file system may answer that it has no locks. EWOULDBLOCK is not
    // among them: it means that another writer holds the lock, and the command has to wait then
    // and not go on without it.
    for (const int error : {ENOLCK, EOPNOTSUPP, EINVAL}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.why) + ", " + std::strerror(error));
            // The first factor is 1, which neither command leaves as it is: set makes it 2 and
            // reset 3.46. A command that warned but wrote nothing would therefore be found out by
            // the comparison below.
            WriteFile("setting.dat", DefaultsWith({{0, One}}));
            ToolSetup setup;
            // The library is loaded into the command alone, through its environment, and the
            // number for its flock goes the same way. The test program's own locks are not
            // affected.
            setup.environment = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8",
                                 "HOME=" + directory().string(),
                                 "LD_PRELOAD=" BIDQUILL_NO_LOCK_PRELOAD,
                                 "BIDQUILL_FLOCK_ERROR=" + std::to_string(error),
                                 // Under AddressSanitizer the preloaded library comes first.
                                 "ASAN_OPTIONS=verify_asan_link_order=0"};
            const ToolRun run = RunSettingsCommand(row.arguments, setup);
            // Going on without the lock counts as success: status 0, with the warning as the whole
            // of the error output.
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, warning);
            EXPECT_EQ(ReadFile("setting.dat"), row.after);
            EXPECT_EQ(testsupport::DirectoryEntries(), std::set<std::string>{"setting.dat"});
        }
    }
}

// A write is durable before the command says it is done: the new file is flushed before it
// takes the old one's place, and the folder after, so that a power cut cannot take back the
// rename. Seen from outside the process, through its own calls.
TEST_F(SettingsCommand, AWriteIsFlushedThenRenamedThenItsFolderFlushed) {
    if (!::SettingsCommand().front().ends_with("bidquill-settings")) {
        GTEST_SKIP() << "a preloaded library does not reach a command run under an emulator";
    }
    WriteFile("setting.dat", DefaultsWith({{0, One}}));
    // An absolute path, so that the log ends up in the scratch folder whatever the command's
    // working directory is. The library adds to the end of the file at each call, which keeps the
    // calls in the order they were made.
    const std::string log = (directory() / "calls.log").string();
    ToolSetup setup;
    setup.environment = {
        "PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8",
        "HOME=" + directory().string(),       "LD_PRELOAD=" BIDQUILL_CALL_LOG_PRELOAD,
        "BIDQUILL_CALL_LOG=" + log,           "ASAN_OPTIONS=verify_asan_link_order=0"};
    const ToolRun run = RunSettingsCommand({"--file", "setting.dat", "reset"}, setup);
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes bytes = ReadFile("calls.log");
    // Splits the log at its line ends. A rename is cut down to its first word, while the two kinds
    // of fsync stay apart, as they are what the order is about.
    std::vector<std::string> calls;
    std::string line;
    for (const unsigned char byte : bytes) {
        if (byte == '\n') {
            // The temporary file's random name is not the point.
            calls.push_back(line.starts_with("rename ") ? "rename" : line);
            line.clear();
        } else {
            line += static_cast<char>(byte);
        }
    }
    // Compares the whole list, so a call too many, one missing or two in the wrong order all fail.
    // The flush of the folder must be the last: it is what makes the rename itself lasting.
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync file", "rename", "fsync folder"}));
    EXPECT_EQ(ReadFile("setting.dat"), Defaults);
}

// A mistyped name is answered with the one name it most likely meant, where one is within two
// letters; else with where the names are listed.
TEST_F(SettingsCommand, AMistypedNameIsAnsweredWithTheNameMeant) {
    const std::string listed = " (the names are listed by 'bidquill-settings --help')\n";
    // In "statsu.1" two letters stand in each other's place, which counts as two changes, the most
    // that is forgiven. "You are a rivl clb" lacks two letters; "hot prospect for the futur" lacks
    // one, and its small letters do not count. "rival club" is ten characters short of its name.
    // "status.5" is one change from each of status.0 to status.4, so no single name can be
    // offered.
    const struct {
        const char* typed;
        std::string answer;
    } rows[] = {
        {"statsu.1", "; did you mean 'status.1'?\n"},
        {"hot prospect for the futur", "; did you mean 'Hot Prospect for the future'?\n"},
        {"You are a rivl clb", "; did you mean 'You are a rival club'?\n"},
        {"rival club", listed}, // too far from any name
        {"non", listed},        // "none" is in both lists
        {"status.5", listed},   // as near to each of five names
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        WriteFile("setting.dat", Defaults);
        const ToolRun run = Run({"--file", "setting.dat", "set", std::string(row.typed) + "=2"});
        EXPECT_EQ(run.status, 1);
        // The whole error output is compared, so a name offered where none should be, or an offer
        // besides the pointer to the help, fails the row.
        EXPECT_EQ(run.err, "bidquill-settings: no factor is called '" + std::string(row.typed) +
                               "'" + row.answer + NothingWritten);
        EXPECT_EQ(ReadFile("setting.dat"), Defaults);
    }
}

// Root's set on a user's 600 file leaves the file the user's, 600: the user can still show it
// and set it, and no lock file of root's is left in the way.
TEST_F(SettingsCommand, RootsSetLeavesTheFileTheOwners) {
    // Giving a file to another user takes root, so without it the situation cannot be set up.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another user takes root";
    }
    WriteFile("setting.dat", Defaults);
    const passwd* nobody = ::getpwnam("nobody");
    // Falls back on 65534, the number commonly used for this user, where the system has no entry
    // of that name.
    const uid_t owner = nobody ? nobody->pw_uid : 65534;
    const gid_t group = nobody ? nobody->pw_gid : 65534;
    ASSERT_EQ(::chown("setting.dat", owner, group), 0);
    ASSERT_EQ(::chmod("setting.dat", 0600), 0);
    const ToolRun root = Run({"--file", "setting.dat", "set", "status.0=2"});
    ASSERT_EQ(root.status, 0) << root.err;
    struct stat status {};
    // The file is examined after root's command, which puts a new file in the old one's place. A
    // new file belongs to whoever creates it, so root has to hand it over; otherwise its 0600
    // would shut the owner out.
    ASSERT_EQ(::stat("setting.dat", &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
    // The mask takes away the bits for the kind of file and leaves the permissions with the
    // set-user, set-group and sticky bits, so that none of these may have been added either.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    ToolSetup setup;
    setup.environment = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8",
                         "HOME=" + directory().string()};
    setup.unprivileged = true;
    const ToolRun show = RunSettingsCommand({"--file", "setting.dat", "show"}, setup);
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("2"), std::string::npos) << show.out;
    // Goes further than show: the user now has to take the writers' lock as well. A lock file left
    // behind by root could not be opened by this user, and the command would fail here.
    const ToolRun set = RunSettingsCommand({"--file", "setting.dat", "set", "status.0=3"}, setup);
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(testsupport::DirectoryEntries(), std::set<std::string>{"setting.dat"});
}

// A refusal about the lock file names the lock file, not the settings file, with its reason.
TEST_F(SettingsCommand, ARefusalAboutTheLockFileNamesIt) {
    WriteFile("setting.dat", Defaults);
    // The lock file's name is the settings file's with a dot before it and ".lock" after it. The
    // link put there leads to a file that does not exist; a command that followed it would create
    // or lock a file somewhere else, chosen by whoever made the link.
    std::filesystem::create_symlink("elsewhere.dat", ".setting.dat.lock");
    const ToolRun run = Run({"--file", "setting.dat", "set", "status.0=2"});
    EXPECT_EQ(run.status, 1);
    // The message is about the link alone. Naming setting.dat would send the user to look at a
    // file with which nothing is wrong.
    EXPECT_EQ(run.err, "bidquill-settings: .setting.dat.lock: File access denied (a link, not "
                       "followed)\n");
    EXPECT_EQ(ReadFile("setting.dat"), Defaults);
}

} // namespace
