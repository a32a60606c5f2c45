<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppStream</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Calcola l&apos;offerta da fare per un giocatore di un altro club</translation>
    </message>
    <message>
        <source>Bidquill is a small calculator for players of a club-management game. Enter a player&apos;s value, choose his status in his club and the reason the selling club may ask for more, and Bidquill shows the bid to make: the value times a status factor and a reason factor, cut to a whole number. All values are in thousands.</source>
        <translation>Bidquill è una piccola calcolatrice da usare con un gioco manageriale di calcio. Inserisci il valore di un giocatore, scegli il suo stato nel club e il motivo per cui il club venditore può chiedere di più, e Bidquill mostra l&apos;offerta da fare: il valore moltiplicato per un fattore di stato e un fattore di motivo, senza la parte decimale. Tutti i valori sono in migliaia.</translation>
    </message>
    <message>
        <source>The nine factors live in a small settings file that can be reset to the built-in defaults at any time. A window of their own, &quot;Edit factors&quot; on Bidquill&apos;s icon, shows them beside their defaults, changes them, and imports or exports them as text.</source>
        <extracomment>&quot;Edit factors&quot; is the desktop entry&apos;s action.</extracomment>
        <translation>I nove fattori si trovano in un piccolo file di impostazioni che puoi ripristinare in qualsiasi momento ai valori predefiniti integrati. Una finestra apposita, «Modifica fattori» sull&apos;icona di Bidquill, li mostra accanto ai loro valori predefiniti, li modifica e li importa o esporta come testo.</translation>
    </message>
    <message>
        <source>The bid for a player of value 100 who is indispensable to his club</source>
        <extracomment>The caption of the screenshot.</extracomment>
        <translation>L&apos;offerta per un giocatore di valore 100 indispensabile per il suo club</translation>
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
        <translation>Calcolatrice per offerte di trasferimento</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Calcola l&apos;offerta da fare per un giocatore di un altro club</translation>
    </message>
    <message>
        <source>bid;transfer;player;club;calculator;</source>
        <extracomment>Search words of the desktop&apos;s menu, each ended by &quot;;&quot;.</extracomment>
        <translation>offerta;trasferimento;giocatore;club;calcolatrice;</translation>
    </message>
    <message>
        <source>Edit factors</source>
        <extracomment>The action on the icon that opens the factors window.</extracomment>
        <translation>Modifica fattori</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: the value must lie between -2147483648 and 2147483647</source>
        <translation>«%1» è fuori intervallo: il numero deve essere compreso tra -2147483648 e 2147483647</translation>
    </message>
    <message>
        <source>Choose a player status and a reason</source>
        <translation>Scegli uno stato del giocatore e un motivo</translation>
    </message>
    <message>
        <source>The bid is out of range</source>
        <translation>L&apos;offerta è fuori intervallo</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Input numerico non valido</translation>
    </message>
    <message>
        <source>the wait for another writer was ended</source>
        <translation>l&apos;attesa di un altro programma che scrive il file è stata interrotta</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Written without the writers&apos; lock, which this file system cannot take: a change another program made at the same moment may be lost.</source>
        <translation>Scritto senza il blocco di scrittura, che questo file system non supporta: una modifica fatta nello stesso momento da un altro programma potrebbe andare persa.</translation>
    </message>
</context>
<context>
    <name>FactorNotes</name>
    <message>
        <source>not a number: never gives a bid</source>
        <translation>non è un numero: non dà mai un&apos;offerta</translation>
    </message>
    <message>
        <source>infinite: never gives a bid</source>
        <translation>infinito: non dà mai un&apos;offerta</translation>
    </message>
    <message>
        <source>zero: every bid is 0</source>
        <translation>zero: ogni offerta è 0</translation>
    </message>
    <message>
        <source>subnormal: every bid is 0</source>
        <translation>subnormale: ogni offerta è 0</translation>
    </message>
    <message>
        <source>too large: no bid for a value of 1000 or more</source>
        <translation>troppo grande: nessuna offerta per un valore di 1000 o più</translation>
    </message>
    <message>
        <source>negative: bids turn negative</source>
        <translation>negativo: le offerte diventano negative</translation>
    </message>
    <message>
        <source>%1 is not a decimal number (such as 3.46)</source>
        <translation>%1 non è un numero decimale (come 3.46)</translation>
    </message>
    <message>
        <source>%1 is out of range: a factor&apos;s size lies between about 5e-324 and 1.8e308</source>
        <translation>%1 è fuori intervallo: il valore assoluto di un fattore è compreso tra circa 5e-324 e 1.8e308</translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3)</source>
        <translation>%1 dei %2 fattori letti (%3)</translation>
    </message>
    <message>
        <source>none of the factors read</source>
        <translation>nessun fattore letto</translation>
    </message>
    <message>
        <source>no factor is called %1; did you mean %2?</source>
        <translation>nessun fattore si chiama %1; intendevi %2?</translation>
    </message>
    <message>
        <source>no factor is called %1 (the names are listed by &apos;bidquill-settings --help&apos;)</source>
        <translation>nessun fattore si chiama %1 (i nomi sono elencati da &apos;bidquill-settings --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is in both lists: write %2 or %3</source>
        <translation>%1 è in entrambe le liste: scrivi %2 o %3</translation>
    </message>
    <message>
        <source>%1 is not NAME = VALUE</source>
        <translation>%1 non è nella forma NOME = VALORE</translation>
    </message>
    <message>
        <source>%1 is given again, first on line %2</source>
        <translation>%1 compare di nuovo, la prima volta alla riga %2</translation>
    </message>
    <message>
        <source>the text ends without %1</source>
        <translation>il testo finisce senza %1</translation>
    </message>
    <message>
        <source>holds no factors (NAME = VALUE, one a line)</source>
        <translation>non contiene fattori (NOME = VALORE, uno per riga)</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>cannot find where the program is: error %1</source>
        <translation>impossibile trovare dove si trova il programma: errore %1</translation>
    </message>
    <message>
        <source>no settings folder to find the settings file in: APPDATA is not set</source>
        <translation>nessuna cartella delle impostazioni in cui trovare il file di impostazioni: APPDATA non è impostata</translation>
    </message>
    <message>
        <source>no home directory to find the settings file in: set HOME (or XDG_DATA_HOME), or name the file with --file</source>
        <translation>nessuna cartella home in cui trovare il file di impostazioni: imposta HOME (o XDG_DATA_HOME), o indica il file con --file</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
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
            <numerusform>più lungo di %n byte: non è un testo di fattori</numerusform>
            <numerusform>più lungo di %n byte: non è un testo di fattori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems, not shown</source>
        <translation>
            <numerusform>e %n altro problema, non mostrato</numerusform>
            <numerusform>e altri %n problemi, non mostrati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3 to %4)</source>
        <translation>%1 dei %2 fattori letti (da %3 a %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes after the nine factors, which Bidquill does not read; Save asks before writing over them.</source>
        <translation>
            <numerusform>%n byte dopo i nove fattori, che Bidquill non legge; «Salva» chiede prima di sovrascriverlo.</numerusform>
            <numerusform>%n byte dopo i nove fattori, che Bidquill non legge; «Salva» chiede prima di sovrascriverli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1... (%n bytes)</source>
        <translation>
            <numerusform>%1... (%n byte)</numerusform>
            <numerusform>%1... (%n byte)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>Indispensable</source>
        <translation>Indispensabile</translation>
    </message>
    <message>
        <source>Valuable Member of Squad</source>
        <translation>Elemento prezioso in rosa</translation>
    </message>
    <message>
        <source>Important 1st Team Player</source>
        <translation>Titolare importante</translation>
    </message>
    <message>
        <source>Hot Prospect for the future</source>
        <translation>Promessa per il futuro</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Recently Bought by the club</source>
        <translation>Acquisto recente del club</translation>
    </message>
    <message>
        <source>You are a rival club</source>
        <translation>Sei un club rivale</translation>
    </message>
    <message>
        <source>You are in the same division</source>
        <translation>Sei nella stessa divisione</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Stato del giocatore</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>FactorsProgram</name>
    <message>
        <source>Open… chooses a file.</source>
        <translation>«Apri…» sceglie un file.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>$2 is running. Press OK to close it and go on, or Cancel to stop.</source>
        <extracomment>$2 is the running program&apos;s name; name OK and Cancel as Windows does in the language.</extracomment>
        <translation>$2 è in esecuzione. Premi «OK» per chiuderlo e continuare, o «Annulla» per uscire.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Bidquill cannot start</source>
        <extracomment>The summary of the desktop notification that says why the launcher stopped.</extracomment>
        <translation>Impossibile avviare Bidquill</translation>
    </message>
    <message>
        <source>cannot find where I am installed</source>
        <translation>impossibile trovare la cartella di installazione</translation>
    </message>
    <message>
        <source>the program is missing: %1</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>manca il programma: %1</translation>
    </message>
    <message>
        <source>no home directory: set HOME (or XDG_DATA_HOME)</source>
        <extracomment>HOME and XDG_DATA_HOME are the names of environment variables: not translated.</extracomment>
        <translation>nessuna cartella home: imposta HOME (o XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the data directory must be an absolute path, not &apos;%1&apos;</source>
        <extracomment>%1 is the relative path found instead.</extracomment>
        <translation>la cartella dei dati deve essere un percorso assoluto, non «%1»</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <extracomment>%1 is a directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>the default settings are missing: %1</source>
        <extracomment>%1 is the file name of the installed default settings.</extracomment>
        <translation>mancano le impostazioni predefinite: %1</translation>
    </message>
    <message>
        <source>cannot write the settings file in %1: %2</source>
        <extracomment>%1 is the data directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>impossibile scrivere il file di impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The launcher was stopped by a signal while copying the default settings.</extracomment>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <extracomment>%1 is the data directory&apos;s name.</extracomment>
        <translation>impossibile entrare in %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>your club-management game</source>
        <translation>il tuo gioco manageriale di calcio</translation>
    </message>
    <message>
        <source>OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail %1 
(%2) if you would like to be a researcher for this 
utility.  It doesn&apos;t involve a lot of work, just that you note down some 
information while you are playing %3.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail %1 (%2)</source>
        <translation>Questa utility è utile, ma non è ancora perfetta e ci servirebbe aiuto per studiare i prezzi. Scrivi a %1 (%2) se vuoi raccogliere prezzi per questa utility. Non richiede molto lavoro: basta annotare alcune informazioni mentre giochi con %3.

E se non riesci a comprare il giocatore che vuoi al prezzo indicato qui, scrivi anche a %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>a file of another program&apos;s where the lock file goes</source>
        <translation>un file di un altro programma al posto del file di blocco</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a folder on the path is missing</source>
        <translation>manca una cartella del percorso</translation>
    </message>
    <message>
        <source>a folder that takes no new files</source>
        <translation>una cartella che non accetta nuovi file</translation>
    </message>
    <message>
        <source>a link of another user&apos;s in a shared folder, not followed</source>
        <translation>un collegamento di un altro utente in una cartella condivisa, non seguito</translation>
    </message>
    <message>
        <source>a link, not followed</source>
        <translation>un collegamento, non seguito</translation>
    </message>
    <message>
        <source>a mount point, or in use by the system</source>
        <translation>un punto di montaggio, o in uso dal sistema</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>a pipe or a device</source>
        <translation>una pipe o un dispositivo</translation>
    </message>
    <message>
        <source>a read-only file system</source>
        <translation>un file system di sola lettura</translation>
    </message>
    <message>
        <source>a socket or a device</source>
        <translation>un socket o un dispositivo</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>un altro programma lo ha aperto</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>un altro programma lo sta modificando</translation>
    </message>
    <message>
        <source>beyond the file-size limit</source>
        <translation>oltre il limite di dimensione dei file</translation>
    </message>
    <message>
        <source>marked read-only</source>
        <translation>contrassegnato come di sola lettura</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>spazio esaurito sul disco</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la quota del disco è esaurita</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the system has too many files open</source>
        <translation>il sistema ha troppi file aperti</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>questo programma ha troppi file aperti</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>troppi collegamenti</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, longer than a settings file</source>
        <translation>
            <numerusform>%n byte, più lungo di un file di impostazioni</numerusform>
            <numerusform>%n byte, più lungo di un file di impostazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>una pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>another user&apos;s file where the lock goes (a shared folder); remove it as root or use a folder of your own</source>
        <translation>il file di un altro utente al posto del blocco (una cartella condivisa); rimuovilo come root o usa una cartella tua</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>others may read the lock file, so a reader may hold it; remove it as its owner or as root</source>
        <translation>altri possono leggere il file di blocco, quindi un lettore potrebbe tenerlo; rimuovilo come proprietario o come root</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>all values *1000</source>
        <translation>tutti i valori *1000</translation>
    </message>
    <message>
        <source>Bid to make</source>
        <translation>Offerta da fare</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Stato del giocatore</translation>
    </message>
    <message>
        <source>Bid made</source>
        <translation>Offerta fatta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Writes the default factors to setting.dat, replacing the factors in the file.</source>
        <translation>Scrive i fattori predefiniti in setting.dat, sostituendo i fattori nel file.</translation>
    </message>
</context>
<context>
    <name>factors::BidsTable</name>
    <message>
        <source>Bids these factors give (all values *1000)</source>
        <translation>Offerte date da questi fattori (tutti i valori *1000)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Value for the bids</source>
        <translation>Valore per le offerte</translation>
    </message>
    <message>
        <source>Bid for %1, %2</source>
        <translation>Offerta per %1, %2</translation>
    </message>
    <message>
        <source>No bid: a factor it needs has no number.</source>
        <translation>Nessuna offerta: un fattore che le serve non ha un numero.</translation>
    </message>
    <message>
        <source>No bid: %1.</source>
        <translation>Nessuna offerta: %1.</translation>
    </message>
</context>
<context>
    <name>factors::FactorsWindow</name>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importa…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Ripristina predefiniti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Factors in %1</source>
        <translation>Fattori in %1</translation>
    </message>
    <message>
        <source>Reset to defaults or Import… fills the fields; Save makes the file.</source>
        <translation>«Ripristina predefiniti» o «Importa…» riempie i campi; «Salva» crea il file.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Salvarle prima di aprire un altro file?</translation>
    </message>
    <message>
        <source>Open a settings file</source>
        <translation>Apri un file di impostazioni</translation>
    </message>
    <message>
        <source>Settings files (*.dat);;All files (*)</source>
        <translation>File di impostazioni (*.dat);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>nessun valore</translation>
    </message>
    <message>
        <source>%1, %2, default %3</source>
        <translation>%1, %2, predefinito %3</translation>
    </message>
    <message>
        <source>The default factors are in the fields; Save writes them to the file.</source>
        <translation>I fattori predefiniti sono nei campi; «Salva» li scrive nel file.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>Waiting for another program that is writing this file…</source>
        <translation>In attesa di un altro programma che sta scrivendo questo file…</translation>
    </message>
    <message>
        <source>Saved. A running Bidquill keeps the factors it started with until it is started again.</source>
        <translation>Salvato. Un Bidquill già avviato mantiene i fattori con cui è partito finché non viene riavviato.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Non salvato.</translation>
    </message>
    <message>
        <source>Not saved: the wait for the other program was cancelled.</source>
        <translation>Non salvato: l&apos;attesa dell&apos;altro programma è stata annullata.</translation>
    </message>
    <message>
        <source>Another program held the file for %1 seconds; try again once it is done.</source>
        <translation>Un altro programma ha tenuto il file per %1 secondi; riprova quando ha finito.</translation>
    </message>
    <message>
        <source>Import factors</source>
        <translation>Importa fattori</translation>
    </message>
    <message>
        <source>Factor texts (*.txt);;All files (*)</source>
        <translation>Testi di fattori (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The factors from %1 are in the fields; Save writes them to the file.</source>
        <translation>I fattori da %1 sono nei campi; «Salva» li scrive nel file.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Niente importato.</translation>
    </message>
    <message>
        <source>Nothing imported: the text must give all nine factors.</source>
        <translation>Niente importato: il testo deve dare tutti e nove i fattori.</translation>
    </message>
    <message>
        <source>Export factors</source>
        <translation>Esporta fattori</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Niente esportato.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>The factors have unsaved changes.</source>
        <translation>I fattori hanno modifiche non salvate.</translation>
    </message>
    <message>
        <source>Not saved: every field needs a number.</source>
        <translation>Non salvato: ogni campo richiede un numero.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Salvarle prima di chiudere?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Import from clip&amp;board</source>
        <translation>Importa dagli &amp;appunti</translation>
    </message>
    <message>
        <source>%1 is a text of factors, as Export… writes it, not a settings file.

Import its factors into the fields instead? Save then writes them to %2.</source>
        <translation>%1 è un testo di fattori, come lo scrive «Esporta…», non un file di impostazioni.

Importare invece i suoi fattori nei campi? «Salva» li scrive poi in %2.</translation>
    </message>
    <message>
        <source>Nothing opened.</source>
        <translation>Niente aperto.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 of a settings file, so it may be some other file.

Write the nine factors over it?</source>
        <translation>%1 contiene %2 byte, più dei %3 di un file di impostazioni, quindi potrebbe essere un altro file.

Scriverci sopra i nove fattori?</translation>
    </message>
    <message>
        <source>%1: the file holds %2 now, you changed it to %3</source>
        <translation>%1: il file ora contiene %2, tu l&apos;hai cambiato in %3</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too:</source>
        <translation>Un altro programma ha cambiato nel file dei fattori che hai cambiato anche tu:</translation>
    </message>
    <message>
        <source>Which should be saved?</source>
        <translation>Quali vuoi salvare?</translation>
    </message>
    <message>
        <source>Keep &amp;mine</source>
        <translation>Tieni i &amp;miei</translation>
    </message>
    <message>
        <source>Take the &amp;file&apos;s</source>
        <translation>Prendi quelli del &amp;file</translation>
    </message>
    <message>
        <source>Another program changed the file: the fields you have not changed show its factors now.</source>
        <translation>Un altro programma ha cambiato il file: i campi che non hai cambiato ora mostrano i suoi fattori.</translation>
    </message>
    <message>
        <source>It changed factors you changed too; Save asks which to keep.</source>
        <translation>Ha cambiato anche fattori che hai cambiato tu; «Salva» chiede quali tenere.</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too; Save asks which to keep.</source>
        <translation>Un altro programma ha cambiato nel file dei fattori che hai cambiato anche tu; «Salva» chiede quali tenere.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>appunti</translation>
    </message>
    <message>
        <source>Nothing imported: the file cannot be read.</source>
        <translation>Niente importato: il file non si può leggere.</translation>
    </message>
    <message>
        <source>Nothing imported: too long for a text of factors.</source>
        <translation>Niente importato: troppo lungo per un testo di fattori.</translation>
    </message>
    <message>
        <source>Nothing imported: some lines cannot be read.</source>
        <translation>Niente importato: alcune righe non si possono leggere.</translation>
    </message>
    <message>
        <source>Reading cancelled: nothing changed.</source>
        <translation>Lettura annullata: non è cambiato niente.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>testo trascinato</translation>
    </message>
</context>
</TS>
