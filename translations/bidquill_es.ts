<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppStream</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Calcula la oferta a hacer por un jugador de otro club</translation>
    </message>
    <message>
        <source>Bidquill is a small calculator for players of a club-management game. Enter a player&apos;s value, choose his status in his club and the reason the selling club may ask for more, and Bidquill shows the bid to make: the value times a status factor and a reason factor, cut to a whole number. All values are in thousands.</source>
        <translation>Bidquill es una pequeña calculadora para jugadores de un juego de gestión de clubes. Introduce el valor de un jugador, elige su estado en su club y el motivo por el que el club vendedor puede pedir más, y Bidquill muestra la oferta a hacer: el valor multiplicado por un factor de estado y un factor de motivo, sin la parte decimal. Todos los valores están en miles.</translation>
    </message>
    <message>
        <source>The nine factors live in a small settings file that can be reset to the built-in defaults at any time. A window of their own, &quot;Edit factors&quot; on Bidquill&apos;s icon, shows them beside their defaults, changes them, and imports or exports them as text.</source>
        <extracomment>&quot;Edit factors&quot; is the desktop entry&apos;s action.</extracomment>
        <translation>Los nueve factores se guardan en un pequeño archivo de configuración que puedes restablecer en cualquier momento a los valores predeterminados de fábrica. Una ventana propia, «Editar factores» en el icono de Bidquill, los muestra junto a sus valores predeterminados, los cambia y los importa o exporta como texto.</translation>
    </message>
    <message>
        <source>The bid for a player of value 100 who is indispensable to his club</source>
        <extracomment>The caption of the screenshot.</extracomment>
        <translation>La oferta por un jugador de valor 100 imprescindible para su club</translation>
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
        <translation>Calculadora de ofertas de traspaso</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Calcula la oferta a hacer por un jugador de otro club</translation>
    </message>
    <message>
        <source>bid;transfer;player;club;calculator;</source>
        <extracomment>Search words of the desktop&apos;s menu, each ended by &quot;;&quot;.</extracomment>
        <translation>oferta;traspaso;jugador;club;calculadora;</translation>
    </message>
    <message>
        <source>Edit factors</source>
        <extracomment>The action on the icon that opens the factors window.</extracomment>
        <translation>Editar factores</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: the value must lie between -2147483648 and 2147483647</source>
        <translation>«%1» está fuera de rango: el número debe estar entre -2147483648 y 2147483647</translation>
    </message>
    <message>
        <source>Choose a player status and a reason</source>
        <translation>Elige un estado del jugador y un motivo</translation>
    </message>
    <message>
        <source>The bid is out of range</source>
        <translation>La oferta está fuera de rango</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>the wait for another writer was ended</source>
        <translation>se interrumpió la espera a otro programa que escribe el archivo</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Written without the writers&apos; lock, which this file system cannot take: a change another program made at the same moment may be lost.</source>
        <translation>Escrito sin el bloqueo de escritura, que este sistema de archivos no admite: se puede perder un cambio hecho en el mismo momento por otro programa.</translation>
    </message>
</context>
<context>
    <name>FactorNotes</name>
    <message>
        <source>not a number: never gives a bid</source>
        <translation>no es un número: nunca da una oferta</translation>
    </message>
    <message>
        <source>infinite: never gives a bid</source>
        <translation>infinito: nunca da una oferta</translation>
    </message>
    <message>
        <source>zero: every bid is 0</source>
        <translation>cero: toda oferta es 0</translation>
    </message>
    <message>
        <source>subnormal: every bid is 0</source>
        <translation>subnormal: toda oferta es 0</translation>
    </message>
    <message>
        <source>too large: no bid for a value of 1000 or more</source>
        <translation>demasiado grande: ninguna oferta para un valor de 1000 o más</translation>
    </message>
    <message>
        <source>negative: bids turn negative</source>
        <translation>negativo: las ofertas salen negativas</translation>
    </message>
    <message>
        <source>%1 is not a decimal number (such as 3.46)</source>
        <translation>%1 no es un número decimal (como 3.46)</translation>
    </message>
    <message>
        <source>%1 is out of range: a factor&apos;s size lies between about 5e-324 and 1.8e308</source>
        <translation>%1 está fuera de rango: el valor absoluto de un factor está entre unos 5e-324 y 1.8e308</translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3)</source>
        <translation>%1 de los %2 factores leídos (%3)</translation>
    </message>
    <message>
        <source>none of the factors read</source>
        <translation>no se leyó ningún factor</translation>
    </message>
    <message>
        <source>no factor is called %1; did you mean %2?</source>
        <translation>ningún factor se llama %1; ¿querías decir %2?</translation>
    </message>
    <message>
        <source>no factor is called %1 (the names are listed by &apos;bidquill-settings --help&apos;)</source>
        <translation>ningún factor se llama %1 (los nombres los lista &apos;bidquill-settings --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is in both lists: write %2 or %3</source>
        <translation>%1 está en las dos listas: escribe %2 o %3</translation>
    </message>
    <message>
        <source>%1 is not NAME = VALUE</source>
        <translation>%1 no tiene la forma NOMBRE = VALOR</translation>
    </message>
    <message>
        <source>%1 is given again, first on line %2</source>
        <translation>%1 aparece otra vez (la primera vez, en la línea %2)</translation>
    </message>
    <message>
        <source>the text ends without %1</source>
        <translation>el texto termina sin %1</translation>
    </message>
    <message>
        <source>holds no factors (NAME = VALUE, one a line)</source>
        <translation>no contiene factores (NOMBRE = VALOR, uno por línea)</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>cannot find where the program is: error %1</source>
        <translation>no se encuentra dónde está el programa: error %1</translation>
    </message>
    <message>
        <source>no settings folder to find the settings file in: APPDATA is not set</source>
        <translation>no hay carpeta de configuración donde buscar el archivo de configuración: APPDATA no está definida</translation>
    </message>
    <message>
        <source>no home directory to find the settings file in: set HOME (or XDG_DATA_HOME), or name the file with --file</source>
        <translation>no hay carpeta personal donde buscar el archivo de configuración: define HOME (o XDG_DATA_HOME) o indica el archivo con --file</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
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
            <numerusform>más de %n byte: no es un texto de factores</numerusform>
            <numerusform>más de %n bytes: no es un texto de factores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems, not shown</source>
        <translation>
            <numerusform>y %n problema más, no mostrado</numerusform>
            <numerusform>y %n problemas más, no mostrados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3 to %4)</source>
        <translation>%1 de los %2 factores leídos (%3 a %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes after the nine factors, which Bidquill does not read; Save asks before writing over them.</source>
        <translation>
            <numerusform>%n byte tras los nueve factores, que Bidquill no lee; «Guardar» pregunta antes de sobrescribirlo.</numerusform>
            <numerusform>%n bytes tras los nueve factores, que Bidquill no lee; «Guardar» pregunta antes de sobrescribirlos.</numerusform>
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
        <translation>Imprescindible</translation>
    </message>
    <message>
        <source>Valuable Member of Squad</source>
        <translation>Valioso para la plantilla</translation>
    </message>
    <message>
        <source>Important 1st Team Player</source>
        <translation>Titular importante</translation>
    </message>
    <message>
        <source>Hot Prospect for the future</source>
        <translation>Gran promesa de futuro</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Recently Bought by the club</source>
        <translation>Fichaje reciente del club</translation>
    </message>
    <message>
        <source>You are a rival club</source>
        <translation>Eres un club rival</translation>
    </message>
    <message>
        <source>You are in the same division</source>
        <translation>Estás en la misma división</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Estado del jugador</translation>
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
        <translation>«Abrir…» elige un archivo.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>$2 is running. Press OK to close it and go on, or Cancel to stop.</source>
        <extracomment>$2 is the running program&apos;s name; name OK and Cancel as Windows does in the language.</extracomment>
        <translation>$2 se está ejecutando. Pulsa «Aceptar» para cerrarlo y continuar, o «Cancelar» para salir.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Bidquill cannot start</source>
        <extracomment>The summary of the desktop notification that says why the launcher stopped.</extracomment>
        <translation>Bidquill no puede iniciarse</translation>
    </message>
    <message>
        <source>cannot find where I am installed</source>
        <translation>no se encuentra la carpeta de instalación</translation>
    </message>
    <message>
        <source>the program is missing: %1</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>falta el programa: %1</translation>
    </message>
    <message>
        <source>no home directory: set HOME (or XDG_DATA_HOME)</source>
        <extracomment>HOME and XDG_DATA_HOME are the names of environment variables: not translated.</extracomment>
        <translation>no hay carpeta personal: define HOME (o XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the data directory must be an absolute path, not &apos;%1&apos;</source>
        <extracomment>%1 is the relative path found instead.</extracomment>
        <translation>la carpeta de datos debe ser una ruta absoluta, no «%1»</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <extracomment>%1 is a directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the default settings are missing: %1</source>
        <extracomment>%1 is the file name of the installed default settings.</extracomment>
        <translation>falta la configuración predeterminada: %1</translation>
    </message>
    <message>
        <source>cannot write the settings file in %1: %2</source>
        <extracomment>%1 is the data directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>no se puede escribir el archivo de configuración en %1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The launcher was stopped by a signal while copying the default settings.</extracomment>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <extracomment>%1 is the data directory&apos;s name.</extracomment>
        <translation>no se puede entrar en %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>your club-management game</source>
        <translation>tu juego de gestión de clubes</translation>
    </message>
    <message>
        <source>OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail %1 
(%2) if you would like to be a researcher for this 
utility.  It doesn&apos;t involve a lot of work, just that you note down some 
information while you are playing %3.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail %1 (%2)</source>
        <translation>Esta utilidad es práctica, pero aún no es perfecta y nos vendría bien ayuda para investigar los precios. Escribe a %1 (%2) si quieres investigar precios para esta utilidad. No supone mucho trabajo: solo anotar algunos datos mientras juegas a %3.

Y si no puedes comprar al jugador que quieres por el precio indicado aquí, escribe también a %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>a file of another program&apos;s where the lock file goes</source>
        <translation>un archivo de otro programa donde va el archivo de bloqueo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a folder on the path is missing</source>
        <translation>falta una carpeta de la ruta</translation>
    </message>
    <message>
        <source>a folder that takes no new files</source>
        <translation>una carpeta que no admite archivos nuevos</translation>
    </message>
    <message>
        <source>a link of another user&apos;s in a shared folder, not followed</source>
        <translation>un enlace de otro usuario en una carpeta compartida, no seguido</translation>
    </message>
    <message>
        <source>a link, not followed</source>
        <translation>un enlace, no seguido</translation>
    </message>
    <message>
        <source>a mount point, or in use by the system</source>
        <translation>un punto de montaje, o en uso por el sistema</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>a pipe or a device</source>
        <translation>una tubería o un dispositivo</translation>
    </message>
    <message>
        <source>a read-only file system</source>
        <translation>un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>a socket or a device</source>
        <translation>un socket o un dispositivo</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>otro programa lo tiene abierto</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>otro programa lo está cambiando</translation>
    </message>
    <message>
        <source>beyond the file-size limit</source>
        <translation>más allá del límite de tamaño de archivo</translation>
    </message>
    <message>
        <source>marked read-only</source>
        <translation>marcado como de solo lectura</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the system has too many files open</source>
        <translation>el sistema tiene demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>este programa tiene demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>demasiados enlaces</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, longer than a settings file</source>
        <translation>
            <numerusform>%n byte, más largo que un archivo de configuración</numerusform>
            <numerusform>%n bytes, más largo que un archivo de configuración</numerusform>
        </translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>una tubería</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>another user&apos;s file where the lock goes (a shared folder); remove it as root or use a folder of your own</source>
        <translation>un archivo de otro usuario donde va el bloqueo (una carpeta compartida); elimínelo como root o use una carpeta propia</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>others may read the lock file, so a reader may hold it; remove it as its owner or as root</source>
        <translation>otros pueden leer el archivo de bloqueo, así que puede tenerlo un lector; elimínelo como su propietario o como root</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>all values *1000</source>
        <translation>todos los valores *1000</translation>
    </message>
    <message>
        <source>Bid to make</source>
        <translation>Oferta a hacer</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Estado del jugador</translation>
    </message>
    <message>
        <source>Bid made</source>
        <translation>Oferta hecha</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Writes the default factors to setting.dat, replacing the factors in the file.</source>
        <translation>Escribe los factores predeterminados en setting.dat y sustituye los factores del archivo.</translation>
    </message>
</context>
<context>
    <name>factors::BidsTable</name>
    <message>
        <source>Bids these factors give (all values *1000)</source>
        <translation>Ofertas que dan estos factores (todos los valores *1000)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Value for the bids</source>
        <translation>Valor para las ofertas</translation>
    </message>
    <message>
        <source>Bid for %1, %2</source>
        <translation>Oferta para %1, %2</translation>
    </message>
    <message>
        <source>No bid: a factor it needs has no number.</source>
        <translation>Sin oferta: un factor que necesita no tiene número.</translation>
    </message>
    <message>
        <source>No bid: %1.</source>
        <translation>Sin oferta: %1.</translation>
    </message>
</context>
<context>
    <name>factors::FactorsWindow</name>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Restablecer predeterminados</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Factors in %1</source>
        <translation>Factores en %1</translation>
    </message>
    <message>
        <source>Reset to defaults or Import… fills the fields; Save makes the file.</source>
        <translation>«Restablecer predeterminados» o «Importar…» rellena los campos; «Guardar» crea el archivo.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>¿Guardarlos antes de abrir otro archivo?</translation>
    </message>
    <message>
        <source>Open a settings file</source>
        <translation>Abrir un archivo de configuración</translation>
    </message>
    <message>
        <source>Settings files (*.dat);;All files (*)</source>
        <translation>Archivos de configuración (*.dat);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>%1, %2, default %3</source>
        <translation>%1, %2, predeterminado %3</translation>
    </message>
    <message>
        <source>The default factors are in the fields; Save writes them to the file.</source>
        <translation>Los factores predeterminados están en los campos; «Guardar» los escribe en el archivo.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Waiting for another program that is writing this file…</source>
        <translation>Esperando a otro programa que está escribiendo este archivo…</translation>
    </message>
    <message>
        <source>Saved. A running Bidquill keeps the factors it started with until it is started again.</source>
        <translation>Guardado. Un Bidquill en marcha conserva los factores con los que se inició hasta que se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>No guardado.</translation>
    </message>
    <message>
        <source>Not saved: the wait for the other program was cancelled.</source>
        <translation>No guardado: se canceló la espera al otro programa.</translation>
    </message>
    <message>
        <source>Another program held the file for %1 seconds; try again once it is done.</source>
        <translation>Otro programa retuvo el archivo durante %1 segundos; vuelve a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Import factors</source>
        <translation>Importar factores</translation>
    </message>
    <message>
        <source>Factor texts (*.txt);;All files (*)</source>
        <translation>Textos de factores (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The factors from %1 are in the fields; Save writes them to the file.</source>
        <translation>Los factores de %1 están en los campos; «Guardar» los escribe en el archivo.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Nothing imported: the text must give all nine factors.</source>
        <translation>No se importó nada: el texto debe dar los nueve factores.</translation>
    </message>
    <message>
        <source>Export factors</source>
        <translation>Exportar factores</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>No se exportó nada.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <source>The factors have unsaved changes.</source>
        <translation>Los factores tienen cambios sin guardar.</translation>
    </message>
    <message>
        <source>Not saved: every field needs a number.</source>
        <translation>No guardado: cada campo necesita un número.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>¿Guardarlos antes de cerrar?</translation>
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
        <translation>Importar del &amp;portapapeles</translation>
    </message>
    <message>
        <source>%1 is a text of factors, as Export… writes it, not a settings file.

Import its factors into the fields instead? Save then writes them to %2.</source>
        <translation>%1 es un texto de factores, como el que escribe «Exportar…», no un archivo de configuración.

¿Importar sus factores a los campos en su lugar? «Guardar» los escribe después en %2.</translation>
    </message>
    <message>
        <source>Nothing opened.</source>
        <translation>No se abrió nada.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 of a settings file, so it may be some other file.

Write the nine factors over it?</source>
        <translation>%1 tiene %2 bytes, más que los %3 de un archivo de configuración, así que puede ser otro archivo.

¿Escribir encima los nueve factores?</translation>
    </message>
    <message>
        <source>%1: the file holds %2 now, you changed it to %3</source>
        <translation>%1: el archivo tiene ahora %2, tú lo cambiaste a %3</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too:</source>
        <translation>Otro programa cambió en el archivo factores que tú también cambiaste:</translation>
    </message>
    <message>
        <source>Which should be saved?</source>
        <translation>¿Cuáles quieres guardar?</translation>
    </message>
    <message>
        <source>Keep &amp;mine</source>
        <translation>Conservar los &amp;míos</translation>
    </message>
    <message>
        <source>Take the &amp;file&apos;s</source>
        <translation>Tomar los del &amp;archivo</translation>
    </message>
    <message>
        <source>Another program changed the file: the fields you have not changed show its factors now.</source>
        <translation>Otro programa cambió el archivo: los campos que no has cambiado muestran ahora sus factores.</translation>
    </message>
    <message>
        <source>It changed factors you changed too; Save asks which to keep.</source>
        <translation>También cambió factores que tú cambiaste; «Guardar» pregunta cuáles conservar.</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too; Save asks which to keep.</source>
        <translation>Otro programa cambió en el archivo factores que tú también cambiaste; «Guardar» pregunta cuáles conservar.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>portapapeles</translation>
    </message>
    <message>
        <source>Nothing imported: the file cannot be read.</source>
        <translation>No se importó nada: no se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Nothing imported: too long for a text of factors.</source>
        <translation>No se importó nada: demasiado largo para un texto de factores.</translation>
    </message>
    <message>
        <source>Nothing imported: some lines cannot be read.</source>
        <translation>No se importó nada: algunas líneas no se pueden leer.</translation>
    </message>
    <message>
        <source>Reading cancelled: nothing changed.</source>
        <translation>Lectura cancelada: no cambió nada.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>texto soltado</translation>
    </message>
</context>
</TS>
