// The texts of the Linux desktop integration, declared for lupdate alone, which keeps them in
// the .ts files beside the programs' texts: the launcher's messages (packaging/bidquill-launch),
// the desktop entry's keys and the AppStream metadata's summary, paragraphs and caption. The
// build makes gettext catalogs of these contexts (packaging/CMakeLists.txt); no program
// compiles this file. Each text stands exactly as in its file, an AppStream paragraph with its
// white space joined into single blanks as gettext reads it; the packaging test
// desktop_texts_translated fails when a text here and its file differ.
#include <QtGlobal>

namespace {

[[maybe_unused]] constexpr const char* Launcher[] = {
    //: The summary of the desktop notification that says why the launcher stopped.
    QT_TRANSLATE_NOOP("Launcher", "Bidquill cannot start"),
    QT_TRANSLATE_NOOP("Launcher", "cannot find where I am installed"),
    //: %1 is the program's file name.
    QT_TRANSLATE_NOOP("Launcher", "the program is missing: %1"),
    //: HOME and XDG_DATA_HOME are the names of environment variables: not translated.
    QT_TRANSLATE_NOOP("Launcher", "no home directory: set HOME (or XDG_DATA_HOME)"),
    //: %1 is the relative path found instead.
    QT_TRANSLATE_NOOP("Launcher", "the data directory must be an absolute path, not '%1'"),
    //: %1 is a directory's name; %2 the system's reason, in the desktop's language.
    QT_TRANSLATE_NOOP("Launcher", "cannot create the directory %1: %2"),
    //: %1 is the file name of the installed default settings.
    QT_TRANSLATE_NOOP("Launcher", "the default settings are missing: %1"),
    //: %1 is the data directory's name; %2 the system's reason, in the desktop's language.
    QT_TRANSLATE_NOOP("Launcher", "cannot write the settings file in %1: %2"),
    //: The launcher was stopped by a signal while copying the default settings.
    QT_TRANSLATE_NOOP("Launcher", "interrupted"),
    //: %1 is the data directory's name.
    QT_TRANSLATE_NOOP("Launcher", "cannot enter %1"),
};

[[maybe_unused]] constexpr const char* DesktopEntry[] = {
    //: The program's name: the same in every language.
    QT_TRANSLATE_NOOP("Desktop entry", "Bidquill"),
    QT_TRANSLATE_NOOP("Desktop entry", "Transfer Bid Calculator"),
    QT_TRANSLATE_NOOP("Desktop entry", "Work out the bid to make for a player of another club"),
    //: Search words of the desktop's menu, each ended by ";".
    QT_TRANSLATE_NOOP("Desktop entry", "bid;transfer;player;club;calculator;"),
    //: The action on the icon that opens the factors window.
    QT_TRANSLATE_NOOP("Desktop entry", "Edit factors"),
};

[[maybe_unused]] constexpr const char* AppStream[] = {
    //: The program's name: the same in every language.
    QT_TRANSLATE_NOOP("AppStream", "Bidquill"),
    QT_TRANSLATE_NOOP("AppStream", "Work out the bid to make for a player of another club"),
    QT_TRANSLATE_NOOP(
        "AppStream",
        "Bidquill is a small calculator for players of a club-management game. Enter a player's "
        "value, choose his status in his club and the reason the selling club may ask for more, "
        "and Bidquill shows the bid to make: the value times a status factor and a reason factor, "
        "cut to a whole number. All values are in thousands."),
    //: "Edit factors" is the desktop entry's action.
    QT_TRANSLATE_NOOP(
        "AppStream",
        "The nine factors live in a small settings file that can be reset to the built-in "
        "defaults at any time. A window of their own, \"Edit factors\" on Bidquill's icon, shows "
        "them beside their defaults, changes them, and imports or exports them as text."),
    //: The caption of the screenshot.
    QT_TRANSLATE_NOOP("AppStream",
                      "The bid for a player of value 100 who is indispensable to his club"),
};

// The Windows installer's own text (packaging/windows/bidquill.nsi, RUNNING), put into the
// installer by scripts/windows/pack.sh for each language. $2 is the running program's name; OK
// and Cancel are the message box's buttons as Windows names them in that language.
[[maybe_unused]] constexpr const char* Installer[] = {
    //: $2 is the running program's name; name OK and Cancel as Windows does in the language.
    QT_TRANSLATE_NOOP("Installer", "$2 is running. Press OK to close it and go on, or Cancel to stop."),
};

} // namespace
