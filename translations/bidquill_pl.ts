<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AppStream</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Oblicz ofertę do złożenia za zawodnika innego klubu</translation>
    </message>
    <message>
        <source>Bidquill is a small calculator for players of a club-management game. Enter a player&apos;s value, choose his status in his club and the reason the selling club may ask for more, and Bidquill shows the bid to make: the value times a status factor and a reason factor, cut to a whole number. All values are in thousands.</source>
        <translation>Bidquill to mały kalkulator dla graczy gry menedżerskiej. Wpisz wartość zawodnika, wybierz jego status w klubie i powód, dla którego klub sprzedający może żądać więcej, a Bidquill pokaże ofertę do złożenia: wartość pomnożoną przez współczynnik statusu i współczynnik powodu, bez części ułamkowej. Wszystkie wartości są w tysiącach.</translation>
    </message>
    <message>
        <source>The nine factors live in a small settings file that can be reset to the built-in defaults at any time. A window of their own, &quot;Edit factors&quot; on Bidquill&apos;s icon, shows them beside their defaults, changes them, and imports or exports them as text.</source>
        <extracomment>&quot;Edit factors&quot; is the desktop entry&apos;s action.</extracomment>
        <translation>Dziewięć współczynników jest zapisanych w małym pliku ustawień, który w każdej chwili możesz przywrócić do wbudowanych wartości domyślnych. Osobne okno, „Edytuj współczynniki” na ikonie Bidquill, pokazuje je obok wartości domyślnych, zmienia je oraz importuje lub eksportuje jako tekst.</translation>
    </message>
    <message>
        <source>The bid for a player of value 100 who is indispensable to his club</source>
        <extracomment>The caption of the screenshot.</extracomment>
        <translation>Oferta za zawodnika o wartości 100, który jest niezastąpiony dla swojego klubu</translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Transfer Bid Calculator</source>
        <translation>Kalkulator ofert transferowych</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Oblicz ofertę do złożenia za zawodnika innego klubu</translation>
    </message>
    <message>
        <source>bid;transfer;player;club;calculator;</source>
        <extracomment>Search words of the desktop&apos;s menu, each ended by &quot;;&quot;.</extracomment>
        <translation>oferta;transfer;zawodnik;klub;kalkulator;</translation>
    </message>
    <message>
        <source>Edit factors</source>
        <extracomment>The action on the icon that opens the factors window.</extracomment>
        <translation>Edytuj współczynniki</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: the value must lie between -2147483648 and 2147483647</source>
        <translation>„%1” jest poza zakresem: liczba musi leżeć między -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>Choose a player status and a reason</source>
        <translation>Wybierz status zawodnika i powód</translation>
    </message>
    <message>
        <source>The bid is out of range</source>
        <translation>Oferta jest poza zakresem</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Nieprawidłowe dane liczbowe</translation>
    </message>
    <message>
        <source>the wait for another writer was ended</source>
        <translation>przerwano czekanie na inny program zapisujący plik</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd wejścia-wyjścia %1</translation>
    </message>
    <message>
        <source>Written without the writers&apos; lock, which this file system cannot take: a change another program made at the same moment may be lost.</source>
        <translation>Zapisano bez blokady zapisu, której ten system plików nie obsługuje: zmiana wprowadzona w tej samej chwili przez inny program mogła zostać utracona.</translation>
    </message>
</context>
<context>
    <name>FactorNotes</name>
    <message>
        <source>not a number: never gives a bid</source>
        <translation>nie liczba: nigdy nie daje oferty</translation>
    </message>
    <message>
        <source>infinite: never gives a bid</source>
        <translation>nieskończoność: nigdy nie daje oferty</translation>
    </message>
    <message>
        <source>zero: every bid is 0</source>
        <translation>zero: każda oferta wynosi 0</translation>
    </message>
    <message>
        <source>subnormal: every bid is 0</source>
        <translation>subnormalny: każda oferta wynosi 0</translation>
    </message>
    <message>
        <source>too large: no bid for a value of 1000 or more</source>
        <translation>za duży: brak oferty dla wartości 1000 lub więcej</translation>
    </message>
    <message>
        <source>negative: bids turn negative</source>
        <translation>ujemny: oferty stają się ujemne</translation>
    </message>
    <message>
        <source>%1 is not a decimal number (such as 3.46)</source>
        <translation>%1 nie jest liczbą dziesiętną (taką jak 3.46)</translation>
    </message>
    <message>
        <source>%1 is out of range: a factor&apos;s size lies between about 5e-324 and 1.8e308</source>
        <translation>%1 jest poza zakresem: wartość bezwzględna współczynnika mieści się między około 5e-324 a 1.8e308</translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3)</source>
        <translation>odczytane współczynniki: %1 z %2 (%3)</translation>
    </message>
    <message>
        <source>none of the factors read</source>
        <translation>nie odczytano żadnego współczynnika</translation>
    </message>
    <message>
        <source>no factor is called %1; did you mean %2?</source>
        <translation>żaden współczynnik nie nazywa się %1; czy chodziło o %2?</translation>
    </message>
    <message>
        <source>no factor is called %1 (the names are listed by &apos;bidquill-settings --help&apos;)</source>
        <translation>żaden współczynnik nie nazywa się %1 (nazwy podaje &apos;bidquill-settings --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is in both lists: write %2 or %3</source>
        <translation>%1 jest na obu listach: napisz %2 lub %3</translation>
    </message>
    <message>
        <source>%1 is not NAME = VALUE</source>
        <translation>%1 nie ma postaci NAZWA = WARTOŚĆ</translation>
    </message>
    <message>
        <source>%1 is given again, first on line %2</source>
        <translation>%1 podano ponownie, pierwszy raz w wierszu %2</translation>
    </message>
    <message>
        <source>the text ends without %1</source>
        <translation>tekst kończy się bez: %1</translation>
    </message>
    <message>
        <source>holds no factors (NAME = VALUE, one a line)</source>
        <translation>nie zawiera współczynników (NAZWA = WARTOŚĆ, jeden w wierszu)</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>cannot find where the program is: error %1</source>
        <translation>nie można ustalić, gdzie jest program: błąd %1</translation>
    </message>
    <message>
        <source>no settings folder to find the settings file in: APPDATA is not set</source>
        <translation>brak folderu ustawień, w którym byłby plik ustawień: APPDATA nie jest ustawione</translation>
    </message>
    <message>
        <source>no home directory to find the settings file in: set HOME (or XDG_DATA_HOME), or name the file with --file</source>
        <translation>brak katalogu domowego, w którym byłby plik ustawień: ustaw HOME (lub XDG_DATA_HOME) albo wskaż plik przez --file</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n bytes: not a text of factors</source>
        <translation>
            <numerusform>dłuższy niż %n bajt: to nie tekst współczynników</numerusform>
            <numerusform>dłuższy niż %n bajty: to nie tekst współczynników</numerusform>
            <numerusform>dłuższy niż %n bajtów: to nie tekst współczynników</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems, not shown</source>
        <translation>
            <numerusform>i jeszcze %n problem, niepokazany</numerusform>
            <numerusform>i jeszcze %n problemy, niepokazane</numerusform>
            <numerusform>i jeszcze %n problemów, niepokazanych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3 to %4)</source>
        <translation>odczytane współczynniki: %1 z %2 (%3 do %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes after the nine factors, which Bidquill does not read; Save asks before writing over them.</source>
        <translation>
            <numerusform>Za dziewięcioma współczynnikami jest %n dodatkowy bajt, którego Bidquill nie czyta; „Zapisz” zapyta przed jego nadpisaniem.</numerusform>
            <numerusform>Za dziewięcioma współczynnikami są %n dodatkowe bajty, których Bidquill nie czyta; „Zapisz” zapyta przed ich nadpisaniem.</numerusform>
            <numerusform>Za dziewięcioma współczynnikami jest %n dodatkowych bajtów, których Bidquill nie czyta; „Zapisz” zapyta przed ich nadpisaniem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1... (%n bytes)</source>
        <translation>
            <numerusform>%1... (%n bajt)</numerusform>
            <numerusform>%1... (%n bajty)</numerusform>
            <numerusform>%1... (%n bajtów)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>Indispensable</source>
        <translation>Niezastąpiony</translation>
    </message>
    <message>
        <source>Valuable Member of Squad</source>
        <translation>Wartościowy członek kadry</translation>
    </message>
    <message>
        <source>Important 1st Team Player</source>
        <translation>Ważny zawodnik 1. składu</translation>
    </message>
    <message>
        <source>Hot Prospect for the future</source>
        <translation>Wielki talent na przyszłość</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Recently Bought by the club</source>
        <translation>Świeżo kupiony przez klub</translation>
    </message>
    <message>
        <source>You are a rival club</source>
        <translation>Jesteś klubem rywalem</translation>
    </message>
    <message>
        <source>You are in the same division</source>
        <translation>Jesteś w tej samej lidze</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Status zawodnika</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Powód</translation>
    </message>
</context>
<context>
    <name>FactorsProgram</name>
    <message>
        <source>Open… chooses a file.</source>
        <translation>„Otwórz…” wybiera plik.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>$2 is running. Press OK to close it and go on, or Cancel to stop.</source>
        <extracomment>$2 is the running program&apos;s name; name OK and Cancel as Windows does in the language.</extracomment>
        <translation>$2 jest uruchomiony. Kliknij „OK”, aby go zamknąć i kontynuować, lub „Anuluj”, aby przerwać.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Bidquill cannot start</source>
        <extracomment>The summary of the desktop notification that says why the launcher stopped.</extracomment>
        <translation>Nie można uruchomić programu Bidquill</translation>
    </message>
    <message>
        <source>cannot find where I am installed</source>
        <translation>nie można ustalić katalogu instalacji</translation>
    </message>
    <message>
        <source>the program is missing: %1</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>brak programu: %1</translation>
    </message>
    <message>
        <source>no home directory: set HOME (or XDG_DATA_HOME)</source>
        <extracomment>HOME and XDG_DATA_HOME are the names of environment variables: not translated.</extracomment>
        <translation>brak katalogu domowego: ustaw HOME (lub XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the data directory must be an absolute path, not &apos;%1&apos;</source>
        <extracomment>%1 is the relative path found instead.</extracomment>
        <translation>katalog danych musi być ścieżką bezwzględną, a nie „%1”</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <extracomment>%1 is a directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>the default settings are missing: %1</source>
        <extracomment>%1 is the file name of the installed default settings.</extracomment>
        <translation>brak ustawień domyślnych: %1</translation>
    </message>
    <message>
        <source>cannot write the settings file in %1: %2</source>
        <extracomment>%1 is the data directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>nie można zapisać pliku ustawień w %1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The launcher was stopped by a signal while copying the default settings.</extracomment>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <extracomment>%1 is the data directory&apos;s name.</extracomment>
        <translation>nie można wejść do %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>your club-management game</source>
        <translation>swoją grę menedżerską</translation>
    </message>
    <message>
        <source>OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail %1 
(%2) if you would like to be a researcher for this 
utility.  It doesn&apos;t involve a lot of work, just that you note down some 
information while you are playing %3.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail %1 (%2)</source>
        <translation>Ten program jest pomocny, ale wciąż nie jest doskonały i przyda nam się pomoc w badaniu cen. Napisz do %1 (%2), jeśli chcesz zbierać dane o cenach dla tego programu. Nie wymaga to dużo pracy: wystarczy notować kilka informacji, gdy grasz w %3.

Jeśli nie możesz kupić zawodnika za podaną tu cenę, również napisz do %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>a file of another program&apos;s where the lock file goes</source>
        <translation>plik innego programu w miejscu pliku blokady</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a folder on the path is missing</source>
        <translation>brakuje folderu na ścieżce</translation>
    </message>
    <message>
        <source>a folder that takes no new files</source>
        <translation>folder, który nie przyjmuje nowych plików</translation>
    </message>
    <message>
        <source>a link of another user&apos;s in a shared folder, not followed</source>
        <translation>dowiązanie innego użytkownika we wspólnym folderze, nieśledzone</translation>
    </message>
    <message>
        <source>a link, not followed</source>
        <translation>dowiązanie, nieśledzone</translation>
    </message>
    <message>
        <source>a mount point, or in use by the system</source>
        <translation>punkt montowania lub w użyciu przez system</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>a pipe or a device</source>
        <translation>potok lub urządzenie</translation>
    </message>
    <message>
        <source>a read-only file system</source>
        <translation>system plików tylko do odczytu</translation>
    </message>
    <message>
        <source>a socket or a device</source>
        <translation>gniazdo lub urządzenie</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>plik jest otwarty w innym programie</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>inny program właśnie go zmienia</translation>
    </message>
    <message>
        <source>beyond the file-size limit</source>
        <translation>ponad limit rozmiaru pliku</translation>
    </message>
    <message>
        <source>marked read-only</source>
        <translation>oznaczony jako tylko do odczytu</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>limit miejsca na dysku jest wyczerpany</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>nazwa jest za długa</translation>
    </message>
    <message>
        <source>the system has too many files open</source>
        <translation>system ma otwartych za dużo plików</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>ten program ma otwartych za dużo plików</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>za dużo dowiązań</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, longer than a settings file</source>
        <translation>
            <numerusform>%n bajt, więcej niż plik ustawień</numerusform>
            <numerusform>%n bajty, więcej niż plik ustawień</numerusform>
            <numerusform>%n bajtów, więcej niż plik ustawień</numerusform>
        </translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>potok</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>another user&apos;s file where the lock goes (a shared folder); remove it as root or use a folder of your own</source>
        <translation>plik innego użytkownika w miejscu blokady (wspólny folder); usuń go jako root lub użyj własnego folderu</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>others may read the lock file, so a reader may hold it; remove it as its owner or as root</source>
        <translation>inni mogą czytać plik blokady, więc może go trzymać czytający; usuń go jako jego właściciel lub jako root</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>all values *1000</source>
        <translation>wszystkie wartości *1000</translation>
    </message>
    <message>
        <source>Bid to make</source>
        <translation>Oferta do złożenia</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Powód</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Status zawodnika</translation>
    </message>
    <message>
        <source>Bid made</source>
        <translation>Złożona oferta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Writes the default factors to setting.dat, replacing the factors in the file.</source>
        <translation>Zapisuje domyślne współczynniki do setting.dat, zastępując współczynniki w pliku.</translation>
    </message>
</context>
<context>
    <name>factors::BidsTable</name>
    <message>
        <source>Bids these factors give (all values *1000)</source>
        <translation>Oferty z tych współczynników (wszystkie wartości *1000)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Value for the bids</source>
        <translation>Wartość dla ofert</translation>
    </message>
    <message>
        <source>Bid for %1, %2</source>
        <translation>Oferta dla %1, %2</translation>
    </message>
    <message>
        <source>No bid: a factor it needs has no number.</source>
        <translation>Brak oferty: potrzebny jej współczynnik nie ma liczby.</translation>
    </message>
    <message>
        <source>No bid: %1.</source>
        <translation>Brak oferty: %1.</translation>
    </message>
</context>
<context>
    <name>factors::FactorsWindow</name>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Wartość domyślna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importuj…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Przywróć domyślne</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Factors in %1</source>
        <translation>Współczynniki w %1</translation>
    </message>
    <message>
        <source>Reset to defaults or Import… fills the fields; Save makes the file.</source>
        <translation>„Przywróć domyślne” lub „Importuj…” wypełnia pola; „Zapisz” tworzy plik.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Zapisać je przed otwarciem innego pliku?</translation>
    </message>
    <message>
        <source>Open a settings file</source>
        <translation>Otwórz plik ustawień</translation>
    </message>
    <message>
        <source>Settings files (*.dat);;All files (*)</source>
        <translation>Pliki ustawień (*.dat);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>brak wartości</translation>
    </message>
    <message>
        <source>%1, %2, default %3</source>
        <translation>%1, %2, domyślnie %3</translation>
    </message>
    <message>
        <source>The default factors are in the fields; Save writes them to the file.</source>
        <translation>Domyślne współczynniki są w polach; „Zapisz” zapisze je do pliku.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Zapisywanie…</translation>
    </message>
    <message>
        <source>Waiting for another program that is writing this file…</source>
        <translation>Czekanie na inny program, który zapisuje ten plik…</translation>
    </message>
    <message>
        <source>Saved. A running Bidquill keeps the factors it started with until it is started again.</source>
        <translation>Zapisano. Uruchomiony Bidquill używa współczynników z chwili startu, dopóki nie zostanie uruchomiony ponownie.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Nie zapisano.</translation>
    </message>
    <message>
        <source>Not saved: the wait for the other program was cancelled.</source>
        <translation>Nie zapisano: anulowano czekanie na inny program.</translation>
    </message>
    <message>
        <source>Another program held the file for %1 seconds; try again once it is done.</source>
        <translation>Inny program blokował plik przez %1 s; spróbuj ponownie, gdy skończy.</translation>
    </message>
    <message>
        <source>Import factors</source>
        <translation>Importuj współczynniki</translation>
    </message>
    <message>
        <source>Factor texts (*.txt);;All files (*)</source>
        <translation>Teksty współczynników (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The factors from %1 are in the fields; Save writes them to the file.</source>
        <translation>Współczynniki z %1 są w polach; „Zapisz” zapisze je do pliku.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Nothing imported: the text must give all nine factors.</source>
        <translation>Nic nie zaimportowano: tekst musi podawać wszystkie dziewięć współczynników.</translation>
    </message>
    <message>
        <source>Export factors</source>
        <translation>Eksportuj współczynniki</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Nic nie wyeksportowano.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Wyeksportowano do %1.</translation>
    </message>
    <message>
        <source>The factors have unsaved changes.</source>
        <translation>Współczynniki mają niezapisane zmiany.</translation>
    </message>
    <message>
        <source>Not saved: every field needs a number.</source>
        <translation>Nie zapisano: każde pole wymaga liczby.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Zapisać je przed zamknięciem?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Import from clip&amp;board</source>
        <translation>Importuj ze &amp;schowka</translation>
    </message>
    <message>
        <source>%1 is a text of factors, as Export… writes it, not a settings file.

Import its factors into the fields instead? Save then writes them to %2.</source>
        <translation>%1 to tekst ze współczynnikami, taki jak zapisuje „Eksportuj…”, a nie plik ustawień.

Zaimportować zamiast tego jego współczynniki do pól? „Zapisz” zapisze je potem do %2.</translation>
    </message>
    <message>
        <source>Nothing opened.</source>
        <translation>Nic nie otwarto.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Odczytywanie %1…</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 of a settings file, so it may be some other file.

Write the nine factors over it?</source>
        <translation>%1 ma %2 bajtów, więcej niż %3 pliku ustawień, więc może to być inny plik.

Nadpisać go dziewięcioma współczynnikami?</translation>
    </message>
    <message>
        <source>%1: the file holds %2 now, you changed it to %3</source>
        <translation>%1: plik zawiera teraz %2, twoja zmiana: %3</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too:</source>
        <translation>Inny program zmienił w pliku współczynniki, które też zmieniasz:</translation>
    </message>
    <message>
        <source>Which should be saved?</source>
        <translation>Które zapisać?</translation>
    </message>
    <message>
        <source>Keep &amp;mine</source>
        <translation>Zachowaj &amp;moje</translation>
    </message>
    <message>
        <source>Take the &amp;file&apos;s</source>
        <translation>Weź z &amp;pliku</translation>
    </message>
    <message>
        <source>Another program changed the file: the fields you have not changed show its factors now.</source>
        <translation>Inny program zmienił plik: pola, których nie zmieniasz, pokazują teraz jego współczynniki.</translation>
    </message>
    <message>
        <source>It changed factors you changed too; Save asks which to keep.</source>
        <translation>Zmienił też współczynniki, które zmieniasz; „Zapisz” zapyta, które zachować.</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too; Save asks which to keep.</source>
        <translation>Inny program zmienił w pliku współczynniki, które też zmieniasz; „Zapisz” zapyta, które zachować.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>schowek</translation>
    </message>
    <message>
        <source>Nothing imported: the file cannot be read.</source>
        <translation>Nic nie zaimportowano: nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>Nothing imported: too long for a text of factors.</source>
        <translation>Nic nie zaimportowano: za długi jak na tekst ze współczynnikami.</translation>
    </message>
    <message>
        <source>Nothing imported: some lines cannot be read.</source>
        <translation>Nic nie zaimportowano: niektórych wierszy nie można odczytać.</translation>
    </message>
    <message>
        <source>Reading cancelled: nothing changed.</source>
        <translation>Odczyt anulowany: nic się nie zmieniło.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>upuszczony tekst</translation>
    </message>
</context>
</TS>
