<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppStream</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Berechnen Sie das Gebot für einen Spieler eines anderen Vereins</translation>
    </message>
    <message>
        <source>Bidquill is a small calculator for players of a club-management game. Enter a player&apos;s value, choose his status in his club and the reason the selling club may ask for more, and Bidquill shows the bid to make: the value times a status factor and a reason factor, cut to a whole number. All values are in thousands.</source>
        <translation>Bidquill ist ein kleiner Rechner für ein Fußballmanager-Spiel. Geben Sie den Wert eines Spielers ein, wählen Sie seinen Spielerstatus in seinem Verein und den Grund, aus dem der abgebende Verein mehr verlangen kann, und Bidquill zeigt das neue Gebot: den Wert, multipliziert mit einem Faktor für den Spielerstatus und einem für den Grund, ohne Nachkommastellen. Alle Werte sind in Tausend angegeben.</translation>
    </message>
    <message>
        <source>The nine factors live in a small settings file that can be reset to the built-in defaults at any time. A window of their own, &quot;Edit factors&quot; on Bidquill&apos;s icon, shows them beside their defaults, changes them, and imports or exports them as text.</source>
        <extracomment>&quot;Edit factors&quot; is the desktop entry&apos;s action.</extracomment>
        <translation>Die neun Faktoren stehen in einer kleinen Einstellungsdatei, die sich jederzeit auf die eingebauten Standardwerte zurücksetzen lässt. Ein eigenes Fenster, „Faktoren bearbeiten“ auf dem Symbol von Bidquill, zeigt sie neben ihren Standardwerten, ändert sie und importiert oder exportiert sie als Text.</translation>
    </message>
    <message>
        <source>The bid for a player of value 100 who is indispensable to his club</source>
        <extracomment>The caption of the screenshot.</extracomment>
        <translation>Das Gebot für einen Spieler mit dem Wert 100, der für seinen Verein unverzichtbar ist</translation>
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
        <translation>Rechner für Transfergebote</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Berechnen Sie das Gebot für einen Spieler eines anderen Vereins</translation>
    </message>
    <message>
        <source>bid;transfer;player;club;calculator;</source>
        <extracomment>Search words of the desktop&apos;s menu, each ended by &quot;;&quot;.</extracomment>
        <translation>Gebot;Transfer;Spieler;Verein;Rechner;</translation>
    </message>
    <message>
        <source>Edit factors</source>
        <extracomment>The action on the icon that opens the factors window.</extracomment>
        <translation>Faktoren bearbeiten</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: the value must lie between -2147483648 and 2147483647</source>
        <translation>„%1“ liegt außerhalb des Bereichs: Die Zahl muss zwischen -2147483648 und 2147483647 liegen</translation>
    </message>
    <message>
        <source>Choose a player status and a reason</source>
        <translation>Wählen Sie einen Spielerstatus und einen Grund</translation>
    </message>
    <message>
        <source>The bid is out of range</source>
        <translation>Das Gebot liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>the wait for another writer was ended</source>
        <translation>das Warten auf ein anderes schreibendes Programm wurde beendet</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Written without the writers&apos; lock, which this file system cannot take: a change another program made at the same moment may be lost.</source>
        <translation>Ohne Schreibsperre geschrieben, die dieses Dateisystem nicht unterstützt: Eine gleichzeitige Änderung durch ein anderes Programm kann verloren gehen.</translation>
    </message>
</context>
<context>
    <name>FactorNotes</name>
    <message>
        <source>not a number: never gives a bid</source>
        <translation>keine Zahl: ergibt nie ein Gebot</translation>
    </message>
    <message>
        <source>infinite: never gives a bid</source>
        <translation>unendlich: ergibt nie ein Gebot</translation>
    </message>
    <message>
        <source>zero: every bid is 0</source>
        <translation>null: jedes Gebot ist 0</translation>
    </message>
    <message>
        <source>subnormal: every bid is 0</source>
        <translation>subnormal: jedes Gebot ist 0</translation>
    </message>
    <message>
        <source>too large: no bid for a value of 1000 or more</source>
        <translation>zu groß: kein Gebot bei einem Wert von 1000 oder mehr</translation>
    </message>
    <message>
        <source>negative: bids turn negative</source>
        <translation>negativ: Gebote werden negativ</translation>
    </message>
    <message>
        <source>%1 is not a decimal number (such as 3.46)</source>
        <translation>%1 ist keine Dezimalzahl (wie 3.46)</translation>
    </message>
    <message>
        <source>%1 is out of range: a factor&apos;s size lies between about 5e-324 and 1.8e308</source>
        <translation>%1 liegt außerhalb des Bereichs: Ein Faktor liegt dem Betrag nach zwischen etwa 5e-324 und 1.8e308</translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3)</source>
        <translation>%1 der %2 Faktoren gelesen (%3)</translation>
    </message>
    <message>
        <source>none of the factors read</source>
        <translation>keiner der Faktoren gelesen</translation>
    </message>
    <message>
        <source>no factor is called %1; did you mean %2?</source>
        <translation>kein Faktor heißt %1; meinten Sie %2?</translation>
    </message>
    <message>
        <source>no factor is called %1 (the names are listed by &apos;bidquill-settings --help&apos;)</source>
        <translation>kein Faktor heißt %1 (die Namen nennt &apos;bidquill-settings --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is in both lists: write %2 or %3</source>
        <translation>%1 steht in beiden Listen: Schreiben Sie %2 oder %3</translation>
    </message>
    <message>
        <source>%1 is not NAME = VALUE</source>
        <translation>%1 ist nicht NAME = WERT</translation>
    </message>
    <message>
        <source>%1 is given again, first on line %2</source>
        <translation>%1 ist doppelt angegeben, zuerst in Zeile %2</translation>
    </message>
    <message>
        <source>the text ends without %1</source>
        <translation>der Text endet ohne %1</translation>
    </message>
    <message>
        <source>holds no factors (NAME = VALUE, one a line)</source>
        <translation>enthält keine Faktoren (NAME = WERT, einer pro Zeile)</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot find where the program is: error %1</source>
        <translation>der Ort des Programms ist nicht zu finden: Fehler %1</translation>
    </message>
    <message>
        <source>no settings folder to find the settings file in: APPDATA is not set</source>
        <translation>kein Einstellungsordner, in dem die Einstellungsdatei zu finden wäre: APPDATA ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no home directory to find the settings file in: set HOME (or XDG_DATA_HOME), or name the file with --file</source>
        <translation>kein Home-Verzeichnis, in dem die Einstellungsdatei zu finden wäre: Setzen Sie HOME (oder XDG_DATA_HOME) oder nennen Sie die Datei mit --file</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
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
            <numerusform>länger als %n Byte: kein Faktortext</numerusform>
            <numerusform>länger als %n Bytes: kein Faktortext</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems, not shown</source>
        <translation>
            <numerusform>und %n weiteres Problem, nicht gezeigt</numerusform>
            <numerusform>und %n weitere Probleme, nicht gezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3 to %4)</source>
        <translation>%1 der %2 Faktoren gelesen (%3 bis %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes after the nine factors, which Bidquill does not read; Save asks before writing over them.</source>
        <translation>
            <numerusform>%n Byte nach den neun Faktoren, das Bidquill nicht liest; „Speichern“ fragt, bevor es überschrieben wird.</numerusform>
            <numerusform>%n Bytes nach den neun Faktoren, die Bidquill nicht liest; „Speichern“ fragt, bevor sie überschrieben werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1... (%n bytes)</source>
        <translation>
            <numerusform>%1... (%n Byte)</numerusform>
            <numerusform>%1... (%n Bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>Indispensable</source>
        <translation>Unverzichtbar</translation>
    </message>
    <message>
        <source>Valuable Member of Squad</source>
        <translation>Wertvolles Kadermitglied</translation>
    </message>
    <message>
        <source>Important 1st Team Player</source>
        <translation>Wichtiger Stammspieler</translation>
    </message>
    <message>
        <source>Hot Prospect for the future</source>
        <translation>Talent für die Zukunft</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Recently Bought by the club</source>
        <translation>Kürzlich vom Verein gekauft</translation>
    </message>
    <message>
        <source>You are a rival club</source>
        <translation>Sie sind ein Rivale</translation>
    </message>
    <message>
        <source>You are in the same division</source>
        <translation>Sie sind in derselben Liga</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Spielerstatus</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>FactorsProgram</name>
    <message>
        <source>Open… chooses a file.</source>
        <translation>„Öffnen…“ wählt eine Datei.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>$2 is running. Press OK to close it and go on, or Cancel to stop.</source>
        <extracomment>$2 is the running program&apos;s name; name OK and Cancel as Windows does in the language.</extracomment>
        <translation>$2 läuft. Klicken Sie auf „OK“, um es zu schließen und fortzufahren, oder auf „Abbrechen“, um abzubrechen.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Bidquill cannot start</source>
        <extracomment>The summary of the desktop notification that says why the launcher stopped.</extracomment>
        <translation>Bidquill kann nicht starten</translation>
    </message>
    <message>
        <source>cannot find where I am installed</source>
        <translation>der Installationsort ist nicht zu ermitteln</translation>
    </message>
    <message>
        <source>the program is missing: %1</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>das Programm fehlt: %1</translation>
    </message>
    <message>
        <source>no home directory: set HOME (or XDG_DATA_HOME)</source>
        <extracomment>HOME and XDG_DATA_HOME are the names of environment variables: not translated.</extracomment>
        <translation>kein Home-Verzeichnis: Setzen Sie HOME (oder XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the data directory must be an absolute path, not &apos;%1&apos;</source>
        <extracomment>%1 is the relative path found instead.</extracomment>
        <translation>das Datenverzeichnis muss ein absoluter Pfad sein, nicht „%1“</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <extracomment>%1 is a directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the default settings are missing: %1</source>
        <extracomment>%1 is the file name of the installed default settings.</extracomment>
        <translation>die Standardeinstellungen fehlen: %1</translation>
    </message>
    <message>
        <source>cannot write the settings file in %1: %2</source>
        <extracomment>%1 is the data directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>die Einstellungsdatei in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The launcher was stopped by a signal while copying the default settings.</extracomment>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <extracomment>%1 is the data directory&apos;s name.</extracomment>
        <translation>Wechsel in %1 nicht möglich</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>your club-management game</source>
        <translation>Ihr Fußballmanager-Spiel</translation>
    </message>
    <message>
        <source>OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail %1 
(%2) if you would like to be a researcher for this 
utility.  It doesn&apos;t involve a lot of work, just that you note down some 
information while you are playing %3.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail %1 (%2)</source>
        <translation>Dieses Programm ist zwar hilfreich, aber noch nicht perfekt, und wir könnten Hilfe bei der Erforschung der Preise gebrauchen. Bitte schreiben Sie an %1 (%2), wenn Sie für dieses Programm Preise erforschen möchten. Das ist nicht viel Arbeit: Sie notieren nur einige Angaben, während Sie %3 spielen.

Falls Sie einen Spieler nicht zu dem hier angegebenen Preis kaufen können, schreiben Sie bitte ebenfalls an %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>a file of another program&apos;s where the lock file goes</source>
        <translation>eine Datei eines anderen Programms an der Stelle der Sperrdatei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a folder on the path is missing</source>
        <translation>ein Ordner auf dem Pfad fehlt</translation>
    </message>
    <message>
        <source>a folder that takes no new files</source>
        <translation>ein Ordner, der keine neuen Dateien annimmt</translation>
    </message>
    <message>
        <source>a link of another user&apos;s in a shared folder, not followed</source>
        <translation>ein Link eines anderen Benutzers in einem geteilten Ordner, nicht verfolgt</translation>
    </message>
    <message>
        <source>a link, not followed</source>
        <translation>ein Link, nicht verfolgt</translation>
    </message>
    <message>
        <source>a mount point, or in use by the system</source>
        <translation>ein Einhängepunkt oder vom System belegt</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>a pipe or a device</source>
        <translation>eine Pipe oder ein Gerät</translation>
    </message>
    <message>
        <source>a read-only file system</source>
        <translation>ein schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>a socket or a device</source>
        <translation>ein Socket oder ein Gerät</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>ein anderes Programm hat sie geöffnet</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>ein anderes Programm ändert sie gerade</translation>
    </message>
    <message>
        <source>beyond the file-size limit</source>
        <translation>über der Grenze für Dateigrößen</translation>
    </message>
    <message>
        <source>marked read-only</source>
        <translation>als schreibgeschützt markiert</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the system has too many files open</source>
        <translation>das System hat zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>dieses Programm hat zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>zu viele Links</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, longer than a settings file</source>
        <translation>
            <numerusform>%n Byte, länger als eine Einstellungsdatei</numerusform>
            <numerusform>%n Bytes, länger als eine Einstellungsdatei</numerusform>
        </translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>another user&apos;s file where the lock goes (a shared folder); remove it as root or use a folder of your own</source>
        <translation>die Datei eines anderen Benutzers, wo die Sperre hingehört (ein geteilter Ordner); entfernen Sie sie als root oder verwenden Sie einen eigenen Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>others may read the lock file, so a reader may hold it; remove it as its owner or as root</source>
        <translation>andere dürfen die Sperrdatei lesen, also hält sie vielleicht ein Leser; entfernen Sie sie als ihr Besitzer oder als root</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>all values *1000</source>
        <translation>alle Werte *1000</translation>
    </message>
    <message>
        <source>Bid to make</source>
        <translation>Neues Gebot</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Spielerstatus</translation>
    </message>
    <message>
        <source>Bid made</source>
        <translation>Bisheriges Gebot</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Writes the default factors to setting.dat, replacing the factors in the file.</source>
        <translation>Schreibt die Standardfaktoren in setting.dat und ersetzt die Faktoren in der Datei.</translation>
    </message>
</context>
<context>
    <name>factors::BidsTable</name>
    <message>
        <source>Bids these factors give (all values *1000)</source>
        <translation>Gebote aus diesen Faktoren (alle Werte *1000)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Value for the bids</source>
        <translation>Wert für die Gebote</translation>
    </message>
    <message>
        <source>Bid for %1, %2</source>
        <translation>Gebot für %1, %2</translation>
    </message>
    <message>
        <source>No bid: a factor it needs has no number.</source>
        <translation>Kein Gebot: Ein Faktor, den es braucht, hat keine Zahl.</translation>
    </message>
    <message>
        <source>No bid: %1.</source>
        <translation>Kein Gebot: %1.</translation>
    </message>
</context>
<context>
    <name>factors::FactorsWindow</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>Auf Standard&amp;werte zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Factors in %1</source>
        <translation>Faktoren in %1</translation>
    </message>
    <message>
        <source>Reset to defaults or Import… fills the fields; Save makes the file.</source>
        <translation>„Auf Standardwerte zurücksetzen“ oder „Importieren…“ füllt die Felder; „Speichern“ legt die Datei an.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Vor dem Öffnen einer anderen Datei speichern?</translation>
    </message>
    <message>
        <source>Open a settings file</source>
        <translation>Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>Settings files (*.dat);;All files (*)</source>
        <translation>Einstellungsdateien (*.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>%1, %2, default %3</source>
        <translation>%1, %2, Standard %3</translation>
    </message>
    <message>
        <source>The default factors are in the fields; Save writes them to the file.</source>
        <translation>Die Standardfaktoren stehen in den Feldern; „Speichern“ schreibt sie in die Datei.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Waiting for another program that is writing this file…</source>
        <translation>Warten auf ein anderes Programm, das diese Datei schreibt…</translation>
    </message>
    <message>
        <source>Saved. A running Bidquill keeps the factors it started with until it is started again.</source>
        <translation>Gespeichert. Ein laufendes Bidquill behält die Faktoren, mit denen es gestartet wurde, bis zum nächsten Start.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Nicht gespeichert.</translation>
    </message>
    <message>
        <source>Not saved: the wait for the other program was cancelled.</source>
        <translation>Nicht gespeichert: Das Warten auf das andere Programm wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Another program held the file for %1 seconds; try again once it is done.</source>
        <translation>Ein anderes Programm hat die Datei %1 Sekunden lang belegt; versuchen Sie es erneut, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>Import factors</source>
        <translation>Faktoren importieren</translation>
    </message>
    <message>
        <source>Factor texts (*.txt);;All files (*)</source>
        <translation>Faktortexte (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The factors from %1 are in the fields; Save writes them to the file.</source>
        <translation>Die Faktoren aus %1 stehen in den Feldern; „Speichern“ schreibt sie in die Datei.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing imported: the text must give all nine factors.</source>
        <translation>Nichts importiert: Der Text muss alle neun Faktoren enthalten.</translation>
    </message>
    <message>
        <source>Export factors</source>
        <translation>Faktoren exportieren</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Nichts exportiert.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>The factors have unsaved changes.</source>
        <translation>Die Faktoren haben ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Not saved: every field needs a number.</source>
        <translation>Nicht gespeichert: Jedes Feld braucht eine Zahl.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Import from clip&amp;board</source>
        <translation>Aus der &amp;Zwischenablage importieren</translation>
    </message>
    <message>
        <source>%1 is a text of factors, as Export… writes it, not a settings file.

Import its factors into the fields instead? Save then writes them to %2.</source>
        <translation>%1 ist ein Text mit Faktoren, wie „Exportieren…“ ihn schreibt, keine Einstellungsdatei.

Stattdessen seine Faktoren in die Felder importieren? „Speichern“ schreibt sie dann in %2.</translation>
    </message>
    <message>
        <source>Nothing opened.</source>
        <translation>Nichts geöffnet.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 of a settings file, so it may be some other file.

Write the nine factors over it?</source>
        <translation>%1 enthält %2 Bytes, mehr als die %3 einer Einstellungsdatei, und ist daher vielleicht eine andere Datei.

Die Datei mit den neun Faktoren überschreiben?</translation>
    </message>
    <message>
        <source>%1: the file holds %2 now, you changed it to %3</source>
        <translation>%1: Die Datei enthält jetzt %2, Sie haben %3 eingegeben</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too:</source>
        <translation>Ein anderes Programm hat Faktoren in der Datei geändert, die Sie auch geändert haben:</translation>
    </message>
    <message>
        <source>Which should be saved?</source>
        <translation>Welche Werte sollen gespeichert werden?</translation>
    </message>
    <message>
        <source>Keep &amp;mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>Take the &amp;file&apos;s</source>
        <translation>Die der &amp;Datei nehmen</translation>
    </message>
    <message>
        <source>Another program changed the file: the fields you have not changed show its factors now.</source>
        <translation>Ein anderes Programm hat die Datei geändert: Die Felder, die Sie nicht geändert haben, zeigen jetzt ihre Faktoren.</translation>
    </message>
    <message>
        <source>It changed factors you changed too; Save asks which to keep.</source>
        <translation>Es hat auch Faktoren geändert, die Sie geändert haben; „Speichern“ fragt, welche bleiben.</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too; Save asks which to keep.</source>
        <translation>Ein anderes Programm hat Faktoren in der Datei geändert, die Sie auch geändert haben; „Speichern“ fragt, welche bleiben.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Nothing imported: the file cannot be read.</source>
        <translation>Nichts importiert: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing imported: too long for a text of factors.</source>
        <translation>Nichts importiert: zu lang für einen Text mit Faktoren.</translation>
    </message>
    <message>
        <source>Nothing imported: some lines cannot be read.</source>
        <translation>Nichts importiert: Einige Zeilen können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading cancelled: nothing changed.</source>
        <translation>Lesen abgebrochen: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>abgelegter Text</translation>
    </message>
</context>
</TS>
