<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppStream</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Calculez l&apos;offre à faire pour un joueur d&apos;un autre club</translation>
    </message>
    <message>
        <source>Bidquill is a small calculator for players of a club-management game. Enter a player&apos;s value, choose his status in his club and the reason the selling club may ask for more, and Bidquill shows the bid to make: the value times a status factor and a reason factor, cut to a whole number. All values are in thousands.</source>
        <translation>Bidquill est une petite calculatrice pour les joueurs d&apos;un jeu de gestion de club. Saisissez la valeur d&apos;un joueur, choisissez son statut dans son club et le motif pour lequel le club vendeur peut demander plus, et Bidquill affiche l&apos;offre à faire&#xa0;: la valeur multipliée par un facteur de statut et un facteur de motif, tronquée à un nombre entier. Toutes les valeurs sont en milliers.</translation>
    </message>
    <message>
        <source>The nine factors live in a small settings file that can be reset to the built-in defaults at any time. A window of their own, &quot;Edit factors&quot; on Bidquill&apos;s icon, shows them beside their defaults, changes them, and imports or exports them as text.</source>
        <extracomment>&quot;Edit factors&quot; is the desktop entry&apos;s action.</extracomment>
        <translation>Les neuf facteurs sont enregistrés dans un petit fichier de paramètres que vous pouvez rétablir à tout moment aux valeurs par défaut intégrées. Une fenêtre dédiée, «&#xa0;Modifier les facteurs&#xa0;» sur l&apos;icône de Bidquill, les affiche à côté de leurs valeurs par défaut, les modifie, et les importe ou les exporte sous forme de texte.</translation>
    </message>
    <message>
        <source>The bid for a player of value 100 who is indispensable to his club</source>
        <extracomment>The caption of the screenshot.</extracomment>
        <translation>L&apos;offre pour un joueur de valeur 100 indispensable à son club</translation>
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
        <translation>Calculatrice d&apos;offres de transfert</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Calculez l&apos;offre à faire pour un joueur d&apos;un autre club</translation>
    </message>
    <message>
        <source>bid;transfer;player;club;calculator;</source>
        <extracomment>Search words of the desktop&apos;s menu, each ended by &quot;;&quot;.</extracomment>
        <translation>offre;transfert;joueur;club;calculatrice;</translation>
    </message>
    <message>
        <source>Edit factors</source>
        <extracomment>The action on the icon that opens the factors window.</extracomment>
        <translation>Modifier les facteurs</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: the value must lie between -2147483648 and 2147483647</source>
        <translation>«&#xa0;%1&#xa0;» est hors limites&#xa0;: le nombre doit être compris entre -2147483648 et 2147483647</translation>
    </message>
    <message>
        <source>Choose a player status and a reason</source>
        <translation>Choisissez le statut du joueur et un motif</translation>
    </message>
    <message>
        <source>The bid is out of range</source>
        <translation>L&apos;offre est hors limites</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrée numérique non valide</translation>
    </message>
    <message>
        <source>the wait for another writer was ended</source>
        <translation>l&apos;attente d&apos;un autre programme qui écrit le fichier a été interrompue</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Written without the writers&apos; lock, which this file system cannot take: a change another program made at the same moment may be lost.</source>
        <translation>Écrit sans le verrou d&apos;écriture, que ce système de fichiers ne permet pas&#xa0;: une modification faite au même moment par un autre programme peut être perdue.</translation>
    </message>
</context>
<context>
    <name>FactorNotes</name>
    <message>
        <source>not a number: never gives a bid</source>
        <translation>pas un nombre&#xa0;: ne donne jamais d&apos;offre</translation>
    </message>
    <message>
        <source>infinite: never gives a bid</source>
        <translation>infini&#xa0;: ne donne jamais d&apos;offre</translation>
    </message>
    <message>
        <source>zero: every bid is 0</source>
        <translation>zéro&#xa0;: toute offre vaut 0</translation>
    </message>
    <message>
        <source>subnormal: every bid is 0</source>
        <translation>sous-normal&#xa0;: toute offre vaut 0</translation>
    </message>
    <message>
        <source>too large: no bid for a value of 1000 or more</source>
        <translation>trop grand&#xa0;: aucune offre pour une valeur de 1000 ou plus</translation>
    </message>
    <message>
        <source>negative: bids turn negative</source>
        <translation>négatif&#xa0;: les offres deviennent négatives</translation>
    </message>
    <message>
        <source>%1 is not a decimal number (such as 3.46)</source>
        <translation>%1 n&apos;est pas un nombre décimal (comme 3.46)</translation>
    </message>
    <message>
        <source>%1 is out of range: a factor&apos;s size lies between about 5e-324 and 1.8e308</source>
        <translation>%1 est hors limites&#xa0;: la valeur absolue d&apos;un facteur est comprise entre environ 5e-324 et 1.8e308</translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3)</source>
        <translation>%1 des %2 facteurs lus (%3)</translation>
    </message>
    <message>
        <source>none of the factors read</source>
        <translation>aucun facteur lu</translation>
    </message>
    <message>
        <source>no factor is called %1; did you mean %2?</source>
        <translation>aucun facteur ne s&apos;appelle %1&#x202f;; vouliez-vous dire %2&#x202f;?</translation>
    </message>
    <message>
        <source>no factor is called %1 (the names are listed by &apos;bidquill-settings --help&apos;)</source>
        <translation>aucun facteur ne s&apos;appelle %1 (les noms sont listés par &apos;bidquill-settings --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is in both lists: write %2 or %3</source>
        <translation>%1 figure dans les deux listes&#xa0;: écrivez %2 ou %3</translation>
    </message>
    <message>
        <source>%1 is not NAME = VALUE</source>
        <translation>%1 n&apos;est pas de la forme NOM = VALEUR</translation>
    </message>
    <message>
        <source>%1 is given again, first on line %2</source>
        <translation>%1 est donné de nouveau (première fois à la ligne %2)</translation>
    </message>
    <message>
        <source>the text ends without %1</source>
        <translation>le texte se termine sans %1</translation>
    </message>
    <message>
        <source>holds no factors (NAME = VALUE, one a line)</source>
        <translation>ne contient aucun facteur (NOM = VALEUR, un par ligne)</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot find where the program is: error %1</source>
        <translation>impossible de trouver où est le programme&#xa0;: erreur %1</translation>
    </message>
    <message>
        <source>no settings folder to find the settings file in: APPDATA is not set</source>
        <translation>aucun dossier de paramètres où trouver le fichier de paramètres&#xa0;: APPDATA n&apos;est pas défini</translation>
    </message>
    <message>
        <source>no home directory to find the settings file in: set HOME (or XDG_DATA_HOME), or name the file with --file</source>
        <translation>aucun dossier personnel où trouver le fichier de paramètres&#xa0;: définissez HOME (ou XDG_DATA_HOME), ou nommez le fichier avec --file</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#x202f;; %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n bytes: not a text of factors</source>
        <translation>
            <numerusform>plus long que %n octet&#xa0;: pas un texte de facteurs</numerusform>
            <numerusform>plus long que %n octets&#xa0;: pas un texte de facteurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems, not shown</source>
        <translation>
            <numerusform>et %n autre problème, non affiché</numerusform>
            <numerusform>et %n autres problèmes, non affichés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3 to %4)</source>
        <translation>%1 des %2 facteurs lus (%3 à %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes after the nine factors, which Bidquill does not read; Save asks before writing over them.</source>
        <translation>
            <numerusform>%n octet après les neuf facteurs, que Bidquill ne lit pas&#x202f;; «&#xa0;Enregistrer&#xa0;» demande avant de l&apos;écraser.</numerusform>
            <numerusform>%n octets après les neuf facteurs, que Bidquill ne lit pas&#x202f;; «&#xa0;Enregistrer&#xa0;» demande avant de les écraser.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1... (%n bytes)</source>
        <translation>
            <numerusform>%1... (%n octet)</numerusform>
            <numerusform>%1... (%n octets)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>Indispensable</source>
        <translation>Indispensable</translation>
    </message>
    <message>
        <source>Valuable Member of Squad</source>
        <translation>Élément précieux du groupe</translation>
    </message>
    <message>
        <source>Important 1st Team Player</source>
        <translation>Titulaire important</translation>
    </message>
    <message>
        <source>Hot Prospect for the future</source>
        <translation>Grand espoir pour l&apos;avenir</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Recently Bought by the club</source>
        <translation>Recrue récente du club</translation>
    </message>
    <message>
        <source>You are a rival club</source>
        <translation>Vous êtes un club rival</translation>
    </message>
    <message>
        <source>You are in the same division</source>
        <translation>Même division que vous</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Statut du joueur</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
</context>
<context>
    <name>FactorsProgram</name>
    <message>
        <source>Open… chooses a file.</source>
        <translation>«&#xa0;Ouvrir…&#xa0;» choisit un fichier.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>$2 is running. Press OK to close it and go on, or Cancel to stop.</source>
        <extracomment>$2 is the running program&apos;s name; name OK and Cancel as Windows does in the language.</extracomment>
        <translation>$2 est en cours d&apos;exécution. Cliquez sur «&#xa0;OK&#xa0;» pour le fermer et continuer, ou sur «&#xa0;Annuler&#xa0;» pour abandonner.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Bidquill cannot start</source>
        <extracomment>The summary of the desktop notification that says why the launcher stopped.</extracomment>
        <translation>Bidquill ne peut pas démarrer</translation>
    </message>
    <message>
        <source>cannot find where I am installed</source>
        <translation>impossible de trouver le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>the program is missing: %1</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>le programme est introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>no home directory: set HOME (or XDG_DATA_HOME)</source>
        <extracomment>HOME and XDG_DATA_HOME are the names of environment variables: not translated.</extracomment>
        <translation>aucun dossier personnel&#xa0;: définissez HOME (ou XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the data directory must be an absolute path, not &apos;%1&apos;</source>
        <extracomment>%1 is the relative path found instead.</extracomment>
        <translation>le dossier de données doit être un chemin absolu, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <extracomment>%1 is a directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the default settings are missing: %1</source>
        <extracomment>%1 is the file name of the installed default settings.</extracomment>
        <translation>les paramètres par défaut sont introuvables&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the settings file in %1: %2</source>
        <extracomment>%1 is the data directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>impossible d&apos;écrire le fichier de paramètres dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The launcher was stopped by a signal while copying the default settings.</extracomment>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <extracomment>%1 is the data directory&apos;s name.</extracomment>
        <translation>impossible d&apos;entrer dans %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>your club-management game</source>
        <translation>votre jeu de gestion de club</translation>
    </message>
    <message>
        <source>OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail %1 
(%2) if you would like to be a researcher for this 
utility.  It doesn&apos;t involve a lot of work, just that you note down some 
information while you are playing %3.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail %1 (%2)</source>
        <translation>Cet utilitaire est utile, mais il n&apos;est pas encore parfait et nous aurions besoin d&apos;aide pour étudier les prix. Écrivez à %1 (%2) si vous voulez relever des prix pour cet utilitaire. Cela ne demande pas beaucoup de travail&#xa0;: il suffit de noter quelques informations pendant que vous jouez à %3.

Et si vous ne pouvez pas acheter le joueur voulu au prix indiqué ici, écrivez aussi à %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>a file of another program&apos;s where the lock file goes</source>
        <translation>un fichier d&apos;un autre programme à la place du fichier de verrou</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a folder on the path is missing</source>
        <translation>un dossier du chemin manque</translation>
    </message>
    <message>
        <source>a folder that takes no new files</source>
        <translation>un dossier qui n&apos;accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
        <source>a link of another user&apos;s in a shared folder, not followed</source>
        <translation>un lien d&apos;un autre utilisateur dans un dossier partagé, non suivi</translation>
    </message>
    <message>
        <source>a link, not followed</source>
        <translation>un lien, non suivi</translation>
    </message>
    <message>
        <source>a mount point, or in use by the system</source>
        <translation>un point de montage, ou utilisé par le système</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>a pipe or a device</source>
        <translation>un tube ou un périphérique</translation>
    </message>
    <message>
        <source>a read-only file system</source>
        <translation>un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>a socket or a device</source>
        <translation>un socket ou un périphérique</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>un autre programme l&apos;a ouvert</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>un autre programme est en train de le modifier</translation>
    </message>
    <message>
        <source>beyond the file-size limit</source>
        <translation>au-delà de la taille de fichier permise</translation>
    </message>
    <message>
        <source>marked read-only</source>
        <translation>marqué en lecture seule</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>pas d&apos;autorisation</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>plus de place sur le disque</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the system has too many files open</source>
        <translation>le système a trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>ce programme a trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>trop de liens</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, longer than a settings file</source>
        <translation>
            <numerusform>%n octet, plus long qu&apos;un fichier de paramètres</numerusform>
            <numerusform>%n octets, plus long qu&apos;un fichier de paramètres</numerusform>
        </translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>un tube</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>another user&apos;s file where the lock goes (a shared folder); remove it as root or use a folder of your own</source>
        <translation>le fichier d&apos;un autre utilisateur à la place du verrou (un dossier partagé)&#xa0;; supprimez-le en tant que root ou utilisez un dossier à vous</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>others may read the lock file, so a reader may hold it; remove it as its owner or as root</source>
        <translation>d&apos;autres peuvent lire le fichier de verrou, un lecteur peut donc le détenir&#xa0;; supprimez-le en tant que propriétaire ou en tant que root</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>all values *1000</source>
        <translation>toutes les valeurs *1000</translation>
    </message>
    <message>
        <source>Bid to make</source>
        <translation>Offre à faire</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Statut du joueur</translation>
    </message>
    <message>
        <source>Bid made</source>
        <translation>Offre faite</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Writes the default factors to setting.dat, replacing the factors in the file.</source>
        <translation>Écrit les facteurs par défaut dans setting.dat, en remplaçant les facteurs du fichier.</translation>
    </message>
</context>
<context>
    <name>factors::BidsTable</name>
    <message>
        <source>Bids these factors give (all values *1000)</source>
        <translation>Offres que donnent ces facteurs (toutes les valeurs *1000)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Value for the bids</source>
        <translation>Valeur pour les offres</translation>
    </message>
    <message>
        <source>Bid for %1, %2</source>
        <translation>Offre pour %1, %2</translation>
    </message>
    <message>
        <source>No bid: a factor it needs has no number.</source>
        <translation>Aucune offre&#xa0;: un facteur dont elle a besoin n&apos;a pas de nombre.</translation>
    </message>
    <message>
        <source>No bid: %1.</source>
        <translation>Aucune offre&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>factors::FactorsWindow</name>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Factors in %1</source>
        <translation>Facteurs dans %1</translation>
    </message>
    <message>
        <source>Reset to defaults or Import… fills the fields; Save makes the file.</source>
        <translation>«&#xa0;Rétablir les valeurs par défaut&#xa0;» ou «&#xa0;Importer…&#xa0;» remplit les champs&#x202f;; «&#xa0;Enregistrer&#xa0;» crée le fichier.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Les enregistrer avant d&apos;ouvrir un autre fichier&#x202f;?</translation>
    </message>
    <message>
        <source>Open a settings file</source>
        <translation>Ouvrir un fichier de paramètres</translation>
    </message>
    <message>
        <source>Settings files (*.dat);;All files (*)</source>
        <translation>Fichiers de paramètres (*.dat);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>%1, %2, default %3</source>
        <translation>%1, %2, par défaut %3</translation>
    </message>
    <message>
        <source>The default factors are in the fields; Save writes them to the file.</source>
        <translation>Les facteurs par défaut sont dans les champs&#x202f;; «&#xa0;Enregistrer&#xa0;» les écrit dans le fichier.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Waiting for another program that is writing this file…</source>
        <translation>Attente d&apos;un autre programme qui écrit ce fichier…</translation>
    </message>
    <message>
        <source>Saved. A running Bidquill keeps the factors it started with until it is started again.</source>
        <translation>Enregistré. Un Bidquill déjà lancé garde les facteurs de son démarrage jusqu&apos;à ce qu&apos;il soit relancé.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Non enregistré.</translation>
    </message>
    <message>
        <source>Not saved: the wait for the other program was cancelled.</source>
        <translation>Non enregistré&#xa0;: l&apos;attente de l&apos;autre programme a été annulée.</translation>
    </message>
    <message>
        <source>Another program held the file for %1 seconds; try again once it is done.</source>
        <translation>Un autre programme a bloqué le fichier pendant %1 secondes&#x202f;; réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>Import factors</source>
        <translation>Importer des facteurs</translation>
    </message>
    <message>
        <source>Factor texts (*.txt);;All files (*)</source>
        <translation>Textes de facteurs (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The factors from %1 are in the fields; Save writes them to the file.</source>
        <translation>Les facteurs de %1 sont dans les champs&#x202f;; «&#xa0;Enregistrer&#xa0;» les écrit dans le fichier.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Nothing imported: the text must give all nine factors.</source>
        <translation>Rien n&apos;a été importé&#xa0;: le texte doit donner les neuf facteurs.</translation>
    </message>
    <message>
        <source>Export factors</source>
        <translation>Exporter les facteurs</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>The factors have unsaved changes.</source>
        <translation>Les facteurs ont des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Not saved: every field needs a number.</source>
        <translation>Non enregistré&#xa0;: chaque champ doit contenir un nombre.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Les enregistrer avant de fermer&#x202f;?</translation>
    </message>
    <message>
        <source>Import from clip&amp;board</source>
        <translation>Importer depuis le &amp;presse-papiers</translation>
    </message>
    <message>
        <source>%1 is a text of factors, as Export… writes it, not a settings file.

Import its factors into the fields instead? Save then writes them to %2.</source>
        <translation>%1 est un texte de facteurs, tel que l&apos;écrit «&#xa0;Exporter…&#xa0;», et non un fichier de paramètres.

Importer plutôt ses facteurs dans les champs&#xa0;? «&#xa0;Enregistrer&#xa0;» les écrit ensuite dans %2.</translation>
    </message>
    <message>
        <source>Nothing opened.</source>
        <translation>Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 of a settings file, so it may be some other file.

Write the nine factors over it?</source>
        <translation>%1 contient %2 octets, plus que les %3 d&apos;un fichier de paramètres&#xa0;: c&apos;est donc peut-être un autre fichier.

L&apos;écraser avec les neuf facteurs&#xa0;?</translation>
    </message>
    <message>
        <source>%1: the file holds %2 now, you changed it to %3</source>
        <translation>%1&#xa0;: le fichier contient maintenant %2, vous l&apos;avez changé en %3</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too:</source>
        <translation>Un autre programme a modifié dans le fichier des facteurs que vous avez modifiés aussi&#xa0;:</translation>
    </message>
    <message>
        <source>Which should be saved?</source>
        <translation>Lesquels enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Keep &amp;mine</source>
        <translation>Garder les &amp;miens</translation>
    </message>
    <message>
        <source>Take the &amp;file&apos;s</source>
        <translation>Prendre ceux du &amp;fichier</translation>
    </message>
    <message>
        <source>Another program changed the file: the fields you have not changed show its factors now.</source>
        <translation>Un autre programme a modifié le fichier&#xa0;: les champs que vous n&apos;avez pas modifiés affichent maintenant ses facteurs.</translation>
    </message>
    <message>
        <source>It changed factors you changed too; Save asks which to keep.</source>
        <translation>Il a aussi modifié des facteurs que vous avez modifiés&#xa0;; «&#xa0;Enregistrer&#xa0;» demande lesquels garder.</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too; Save asks which to keep.</source>
        <translation>Un autre programme a modifié dans le fichier des facteurs que vous avez modifiés aussi&#xa0;; «&#xa0;Enregistrer&#xa0;» demande lesquels garder.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>presse-papiers</translation>
    </message>
    <message>
        <source>Nothing imported: the file cannot be read.</source>
        <translation>Rien n&apos;a été importé&#xa0;: le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Nothing imported: too long for a text of factors.</source>
        <translation>Rien n&apos;a été importé&#xa0;: trop long pour un texte de facteurs.</translation>
    </message>
    <message>
        <source>Nothing imported: some lines cannot be read.</source>
        <translation>Rien n&apos;a été importé&#xa0;: certaines lignes ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>Reading cancelled: nothing changed.</source>
        <translation>Lecture annulée&#xa0;: rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>texte déposé</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
