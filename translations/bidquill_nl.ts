<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AppStream</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Bereken het te doen bod voor een speler van een andere club</translation>
    </message>
    <message>
        <source>Bidquill is a small calculator for players of a club-management game. Enter a player&apos;s value, choose his status in his club and the reason the selling club may ask for more, and Bidquill shows the bid to make: the value times a status factor and a reason factor, cut to a whole number. All values are in thousands.</source>
        <translation>Bidquill is een kleine rekenhulp voor spelers van een clubmanagementspel. Voer de waarde van een speler in, kies zijn status in zijn club en de reden waarom de verkopende club meer kan vragen, en Bidquill toont het te doen bod: de waarde maal een statusfactor en een redenfactor, zonder cijfers achter de komma. Alle waarden zijn in duizenden.</translation>
    </message>
    <message>
        <source>The nine factors live in a small settings file that can be reset to the built-in defaults at any time. A window of their own, &quot;Edit factors&quot; on Bidquill&apos;s icon, shows them beside their defaults, changes them, and imports or exports them as text.</source>
        <extracomment>&quot;Edit factors&quot; is the desktop entry&apos;s action.</extracomment>
        <translation>De negen factoren staan in een klein instellingenbestand dat je altijd naar de ingebouwde standaardwaarden kunt terugzetten. Een eigen venster, ‘Factoren bewerken’ op het pictogram van Bidquill, toont ze naast hun standaardwaarden, wijzigt ze en importeert of exporteert ze als tekst.</translation>
    </message>
    <message>
        <source>The bid for a player of value 100 who is indispensable to his club</source>
        <extracomment>The caption of the screenshot.</extracomment>
        <translation>Het bod voor een speler met waarde 100 die onmisbaar is voor zijn club</translation>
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
        <translation>Calculator voor transferbiedingen</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Bereken het te doen bod voor een speler van een andere club</translation>
    </message>
    <message>
        <source>bid;transfer;player;club;calculator;</source>
        <extracomment>Search words of the desktop&apos;s menu, each ended by &quot;;&quot;.</extracomment>
        <translation>bod;transfer;speler;club;rekenmachine;</translation>
    </message>
    <message>
        <source>Edit factors</source>
        <extracomment>The action on the icon that opens the factors window.</extracomment>
        <translation>Factoren bewerken</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: the value must lie between -2147483648 and 2147483647</source>
        <translation>‘%1’ valt buiten het bereik: het getal moet tussen -2147483648 en 2147483647 liggen</translation>
    </message>
    <message>
        <source>Choose a player status and a reason</source>
        <translation>Kies een spelerstatus en een reden</translation>
    </message>
    <message>
        <source>The bid is out of range</source>
        <translation>Het bod valt buiten het bereik</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ongeldige numerieke invoer</translation>
    </message>
    <message>
        <source>the wait for another writer was ended</source>
        <translation>het wachten op een ander programma dat het bestand schrijft is beëindigd</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>Written without the writers&apos; lock, which this file system cannot take: a change another program made at the same moment may be lost.</source>
        <translation>Geschreven zonder schrijfvergrendeling, die dit bestandssysteem niet ondersteunt: een wijziging die een ander programma op hetzelfde moment maakte, kan verloren gaan.</translation>
    </message>
</context>
<context>
    <name>FactorNotes</name>
    <message>
        <source>not a number: never gives a bid</source>
        <translation>geen getal: geeft nooit een bod</translation>
    </message>
    <message>
        <source>infinite: never gives a bid</source>
        <translation>oneindig: geeft nooit een bod</translation>
    </message>
    <message>
        <source>zero: every bid is 0</source>
        <translation>nul: elk bod is 0</translation>
    </message>
    <message>
        <source>subnormal: every bid is 0</source>
        <translation>subnormaal: elk bod is 0</translation>
    </message>
    <message>
        <source>too large: no bid for a value of 1000 or more</source>
        <translation>te groot: geen bod bij een waarde van 1000 of meer</translation>
    </message>
    <message>
        <source>negative: bids turn negative</source>
        <translation>negatief: biedingen worden negatief</translation>
    </message>
    <message>
        <source>%1 is not a decimal number (such as 3.46)</source>
        <translation>%1 is geen decimaal getal (zoals 3.46)</translation>
    </message>
    <message>
        <source>%1 is out of range: a factor&apos;s size lies between about 5e-324 and 1.8e308</source>
        <translation>%1 valt buiten het bereik: de absolute waarde van een factor ligt tussen ongeveer 5e-324 en 1.8e308</translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3)</source>
        <translation>%1 van de %2 factoren gelezen (%3)</translation>
    </message>
    <message>
        <source>none of the factors read</source>
        <translation>geen van de factoren gelezen</translation>
    </message>
    <message>
        <source>no factor is called %1; did you mean %2?</source>
        <translation>geen factor heet %1; bedoelde je %2?</translation>
    </message>
    <message>
        <source>no factor is called %1 (the names are listed by &apos;bidquill-settings --help&apos;)</source>
        <translation>geen factor heet %1 (de namen staan in &apos;bidquill-settings --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is in both lists: write %2 or %3</source>
        <translation>%1 staat in beide lijsten: schrijf %2 of %3</translation>
    </message>
    <message>
        <source>%1 is not NAME = VALUE</source>
        <translation>%1 is niet NAAM = WAARDE</translation>
    </message>
    <message>
        <source>%1 is given again, first on line %2</source>
        <translation>%1 staat er nog een keer, voor het eerst op regel %2</translation>
    </message>
    <message>
        <source>the text ends without %1</source>
        <translation>de tekst eindigt zonder %1</translation>
    </message>
    <message>
        <source>holds no factors (NAME = VALUE, one a line)</source>
        <translation>bevat geen factoren (NAAM = WAARDE, één per regel)</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>cannot find where the program is: error %1</source>
        <translation>kan niet vinden waar het programma staat: fout %1</translation>
    </message>
    <message>
        <source>no settings folder to find the settings file in: APPDATA is not set</source>
        <translation>geen map met instellingen om het instellingenbestand in te vinden: APPDATA is niet gezet</translation>
    </message>
    <message>
        <source>no home directory to find the settings file in: set HOME (or XDG_DATA_HOME), or name the file with --file</source>
        <translation>geen thuismap om het instellingenbestand in te vinden: stel HOME (of XDG_DATA_HOME) in, of noem het bestand met --file</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>kan de map %1 niet aanmaken: %2</translation>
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
            <numerusform>langer dan %n byte: geen factortekst</numerusform>
            <numerusform>langer dan %n bytes: geen factortekst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems, not shown</source>
        <translation>
            <numerusform>en nog %n probleem, niet getoond</numerusform>
            <numerusform>en nog %n problemen, niet getoond</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3 to %4)</source>
        <translation>%1 van de %2 factoren gelezen (%3 tot en met %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes after the nine factors, which Bidquill does not read; Save asks before writing over them.</source>
        <translation>
            <numerusform>%n byte na de negen factoren, die Bidquill niet leest; ‘Opslaan’ vraagt het voordat die wordt overschreven.</numerusform>
            <numerusform>%n bytes na de negen factoren, die Bidquill niet leest; ‘Opslaan’ vraagt het voordat ze worden overschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1... (%n bytes)</source>
        <translation>
            <numerusform>%1... (%n byte)</numerusform>
            <numerusform>%1... (%n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>Indispensable</source>
        <translation>Onmisbaar</translation>
    </message>
    <message>
        <source>Valuable Member of Squad</source>
        <translation>Waardevol selectielid</translation>
    </message>
    <message>
        <source>Important 1st Team Player</source>
        <translation>Belangrijke basisspeler</translation>
    </message>
    <message>
        <source>Hot Prospect for the future</source>
        <translation>Groot toekomsttalent</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Recently Bought by the club</source>
        <translation>Net gekocht door de club</translation>
    </message>
    <message>
        <source>You are a rival club</source>
        <translation>Je bent een rivale club</translation>
    </message>
    <message>
        <source>You are in the same division</source>
        <translation>Je speelt in dezelfde divisie</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Spelerstatus</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
</context>
<context>
    <name>FactorsProgram</name>
    <message>
        <source>Open… chooses a file.</source>
        <translation>‘Openen…’ kiest een bestand.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>$2 is running. Press OK to close it and go on, or Cancel to stop.</source>
        <extracomment>$2 is the running program&apos;s name; name OK and Cancel as Windows does in the language.</extracomment>
        <translation>$2 is actief. Klik op ‘OK’ om het te sluiten en verder te gaan, of op ‘Annuleren’ om te stoppen.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Bidquill cannot start</source>
        <extracomment>The summary of the desktop notification that says why the launcher stopped.</extracomment>
        <translation>Bidquill kan niet starten</translation>
    </message>
    <message>
        <source>cannot find where I am installed</source>
        <translation>kan de installatiemap niet vinden</translation>
    </message>
    <message>
        <source>the program is missing: %1</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>het programma ontbreekt: %1</translation>
    </message>
    <message>
        <source>no home directory: set HOME (or XDG_DATA_HOME)</source>
        <extracomment>HOME and XDG_DATA_HOME are the names of environment variables: not translated.</extracomment>
        <translation>geen thuismap: stel HOME in (of XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the data directory must be an absolute path, not &apos;%1&apos;</source>
        <extracomment>%1 is the relative path found instead.</extracomment>
        <translation>de gegevensmap moet een absoluut pad zijn, niet ‘%1’</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <extracomment>%1 is a directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>kan de map %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>the default settings are missing: %1</source>
        <extracomment>%1 is the file name of the installed default settings.</extracomment>
        <translation>de standaardinstellingen ontbreken: %1</translation>
    </message>
    <message>
        <source>cannot write the settings file in %1: %2</source>
        <extracomment>%1 is the data directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>kan het instellingenbestand niet schrijven in %1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The launcher was stopped by a signal while copying the default settings.</extracomment>
        <translation>onderbroken</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <extracomment>%1 is the data directory&apos;s name.</extracomment>
        <translation>kan niet naar %1 gaan</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>your club-management game</source>
        <translation>je clubmanagementspel</translation>
    </message>
    <message>
        <source>OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail %1 
(%2) if you would like to be a researcher for this 
utility.  It doesn&apos;t involve a lot of work, just that you note down some 
information while you are playing %3.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail %1 (%2)</source>
        <translation>Dit hulpprogramma is handig, maar nog niet perfect, en we kunnen wel hulp gebruiken bij het onderzoeken van de prijzen. Mail %1 (%2) als je prijzen wilt verzamelen voor dit programma. Het is niet veel werk: je noteert alleen wat gegevens terwijl je %3 speelt.

En als je de speler die je wilt niet kunt kopen voor de prijs die hier staat, mail dan ook %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>a file of another program&apos;s where the lock file goes</source>
        <translation>een bestand van een ander programma waar het vergrendelbestand hoort</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a folder on the path is missing</source>
        <translation>een map op het pad ontbreekt</translation>
    </message>
    <message>
        <source>a folder that takes no new files</source>
        <translation>een map die geen nieuwe bestanden aanneemt</translation>
    </message>
    <message>
        <source>a link of another user&apos;s in a shared folder, not followed</source>
        <translation>een koppeling van een andere gebruiker in een gedeelde map, niet gevolgd</translation>
    </message>
    <message>
        <source>a link, not followed</source>
        <translation>een koppeling, niet gevolgd</translation>
    </message>
    <message>
        <source>a mount point, or in use by the system</source>
        <translation>een koppelpunt, of in gebruik door het systeem</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>a pipe or a device</source>
        <translation>een pipe of een apparaat</translation>
    </message>
    <message>
        <source>a read-only file system</source>
        <translation>een alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>a socket or a device</source>
        <translation>een socket of een apparaat</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>een ander programma heeft het open</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>een ander programma wijzigt het</translation>
    </message>
    <message>
        <source>beyond the file-size limit</source>
        <translation>voorbij de grens voor bestandsgrootte</translation>
    </message>
    <message>
        <source>marked read-only</source>
        <translation>gemarkeerd als alleen-lezen</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>geen rechten</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>geen ruimte meer op het apparaat</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>het schijfquotum is op</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>the system has too many files open</source>
        <translation>het systeem heeft te veel bestanden open</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>dit programma heeft te veel bestanden open</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>te veel koppelingen</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, longer than a settings file</source>
        <translation>
            <numerusform>%n byte, langer dan een instellingenbestand</numerusform>
            <numerusform>%n bytes, langer dan een instellingenbestand</numerusform>
        </translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>een pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>another user&apos;s file where the lock goes (a shared folder); remove it as root or use a folder of your own</source>
        <translation>een bestand van een andere gebruiker waar de vergrendeling hoort (een gedeelde map); verwijder het als root of gebruik een eigen map</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>others may read the lock file, so a reader may hold it; remove it as its owner or as root</source>
        <translation>anderen mogen het vergrendelbestand lezen, dus een lezer houdt het misschien vast; verwijder het als eigenaar of als root</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>all values *1000</source>
        <translation>alle waarden *1000</translation>
    </message>
    <message>
        <source>Bid to make</source>
        <translation>Te doen bod</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Spelerstatus</translation>
    </message>
    <message>
        <source>Bid made</source>
        <translation>Gedaan bod</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Writes the default factors to setting.dat, replacing the factors in the file.</source>
        <translation>Schrijft de standaardfactoren naar setting.dat en vervangt de factoren in het bestand.</translation>
    </message>
</context>
<context>
    <name>factors::BidsTable</name>
    <message>
        <source>Bids these factors give (all values *1000)</source>
        <translation>Biedingen die deze factoren geven (alle waarden *1000)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Value for the bids</source>
        <translation>Waarde voor de biedingen</translation>
    </message>
    <message>
        <source>Bid for %1, %2</source>
        <translation>Bod voor %1, %2</translation>
    </message>
    <message>
        <source>No bid: a factor it needs has no number.</source>
        <translation>Geen bod: een factor die het nodig heeft, heeft geen getal.</translation>
    </message>
    <message>
        <source>No bid: %1.</source>
        <translation>Geen bod: %1.</translation>
    </message>
</context>
<context>
    <name>factors::FactorsWindow</name>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importeren…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporteren…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>Standaard&amp;waarden herstellen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Slui&amp;ten</translation>
    </message>
    <message>
        <source>Factors in %1</source>
        <translation>Factoren in %1</translation>
    </message>
    <message>
        <source>Reset to defaults or Import… fills the fields; Save makes the file.</source>
        <translation>‘Standaardwaarden herstellen’ of ‘Importeren…’ vult de velden; ‘Opslaan’ maakt het bestand aan.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Eerst opslaan voordat een ander bestand wordt geopend?</translation>
    </message>
    <message>
        <source>Open a settings file</source>
        <translation>Een instellingenbestand openen</translation>
    </message>
    <message>
        <source>Settings files (*.dat);;All files (*)</source>
        <translation>Instellingenbestanden (*.dat);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>geen waarde</translation>
    </message>
    <message>
        <source>%1, %2, default %3</source>
        <translation>%1, %2, standaard %3</translation>
    </message>
    <message>
        <source>The default factors are in the fields; Save writes them to the file.</source>
        <translation>De standaardfactoren staan in de velden; ‘Opslaan’ schrijft ze naar het bestand.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Waiting for another program that is writing this file…</source>
        <translation>Wachten op een ander programma dat dit bestand schrijft…</translation>
    </message>
    <message>
        <source>Saved. A running Bidquill keeps the factors it started with until it is started again.</source>
        <translation>Opgeslagen. Een Bidquill die al draait, behoudt de factoren waarmee het is gestart tot het opnieuw wordt gestart.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Niet opgeslagen.</translation>
    </message>
    <message>
        <source>Not saved: the wait for the other program was cancelled.</source>
        <translation>Niet opgeslagen: het wachten op het andere programma is geannuleerd.</translation>
    </message>
    <message>
        <source>Another program held the file for %1 seconds; try again once it is done.</source>
        <translation>Een ander programma hield het bestand %1 seconden vast; probeer het opnieuw als het klaar is.</translation>
    </message>
    <message>
        <source>Import factors</source>
        <translation>Factoren importeren</translation>
    </message>
    <message>
        <source>Factor texts (*.txt);;All files (*)</source>
        <translation>Factorteksten (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The factors from %1 are in the fields; Save writes them to the file.</source>
        <translation>De factoren uit %1 staan in de velden; ‘Opslaan’ schrijft ze naar het bestand.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Nothing imported: the text must give all nine factors.</source>
        <translation>Niets geïmporteerd: de tekst moet alle negen factoren geven.</translation>
    </message>
    <message>
        <source>Export factors</source>
        <translation>Factoren exporteren</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Niets geëxporteerd.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Geëxporteerd naar %1.</translation>
    </message>
    <message>
        <source>The factors have unsaved changes.</source>
        <translation>De factoren hebben niet-opgeslagen wijzigingen.</translation>
    </message>
    <message>
        <source>Not saved: every field needs a number.</source>
        <translation>Niet opgeslagen: elk veld heeft een getal nodig.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Eerst opslaan voordat het venster sluit?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Import from clip&amp;board</source>
        <translation>Importeren van &amp;klembord</translation>
    </message>
    <message>
        <source>%1 is a text of factors, as Export… writes it, not a settings file.

Import its factors into the fields instead? Save then writes them to %2.</source>
        <translation>%1 is een tekst met factoren, zoals ‘Exporteren…’ die schrijft, geen instellingenbestand.

In plaats daarvan de factoren in de velden importeren? ‘Opslaan’ schrijft ze dan naar %2.</translation>
    </message>
    <message>
        <source>Nothing opened.</source>
        <translation>Niets geopend.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wordt gelezen…</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 of a settings file, so it may be some other file.

Write the nine factors over it?</source>
        <translation>%1 bevat %2 bytes, meer dan de %3 van een instellingenbestand, dus het is misschien een ander bestand.

De negen factoren eroverheen schrijven?</translation>
    </message>
    <message>
        <source>%1: the file holds %2 now, you changed it to %3</source>
        <translation>%1: het bestand bevat nu %2, jij hebt het veranderd in %3</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too:</source>
        <translation>Een ander programma heeft factoren in het bestand veranderd die jij ook hebt veranderd:</translation>
    </message>
    <message>
        <source>Which should be saved?</source>
        <translation>Welke moeten worden opgeslagen?</translation>
    </message>
    <message>
        <source>Keep &amp;mine</source>
        <translation>&amp;Mijne houden</translation>
    </message>
    <message>
        <source>Take the &amp;file&apos;s</source>
        <translation>Die van het &amp;bestand nemen</translation>
    </message>
    <message>
        <source>Another program changed the file: the fields you have not changed show its factors now.</source>
        <translation>Een ander programma heeft het bestand veranderd: de velden die jij niet hebt veranderd, tonen nu de factoren ervan.</translation>
    </message>
    <message>
        <source>It changed factors you changed too; Save asks which to keep.</source>
        <translation>Het heeft ook factoren veranderd die jij hebt veranderd; ‘Opslaan’ vraagt welke je houdt.</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too; Save asks which to keep.</source>
        <translation>Een ander programma heeft factoren in het bestand veranderd die jij ook hebt veranderd; ‘Opslaan’ vraagt welke je houdt.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>klembord</translation>
    </message>
    <message>
        <source>Nothing imported: the file cannot be read.</source>
        <translation>Niets geïmporteerd: het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Nothing imported: too long for a text of factors.</source>
        <translation>Niets geïmporteerd: te lang voor een tekst met factoren.</translation>
    </message>
    <message>
        <source>Nothing imported: some lines cannot be read.</source>
        <translation>Niets geïmporteerd: sommige regels kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>Reading cancelled: nothing changed.</source>
        <translation>Lezen geannuleerd: er is niets veranderd.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>neergezette tekst</translation>
    </message>
</context>
</TS>
