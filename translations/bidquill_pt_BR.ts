<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppStream</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Calcule a proposta a fazer por um jogador de outro clube</translation>
    </message>
    <message>
        <source>Bidquill is a small calculator for players of a club-management game. Enter a player&apos;s value, choose his status in his club and the reason the selling club may ask for more, and Bidquill shows the bid to make: the value times a status factor and a reason factor, cut to a whole number. All values are in thousands.</source>
        <translation>O Bidquill é uma pequena calculadora para usar com um jogo de gerenciamento de clube. Informe o valor de um jogador, escolha o status dele no clube e o motivo pelo qual o clube vendedor pode pedir mais, e o Bidquill mostra a proposta a fazer: o valor multiplicado por um fator de status e um fator de motivo, sem a parte decimal. Todos os valores estão em milhares.</translation>
    </message>
    <message>
        <source>The nine factors live in a small settings file that can be reset to the built-in defaults at any time. A window of their own, &quot;Edit factors&quot; on Bidquill&apos;s icon, shows them beside their defaults, changes them, and imports or exports them as text.</source>
        <extracomment>&quot;Edit factors&quot; is the desktop entry&apos;s action.</extracomment>
        <translation>Os nove fatores ficam em um pequeno arquivo de configurações que você pode restaurar aos padrões embutidos a qualquer momento. Uma janela própria, “Editar fatores” no ícone do Bidquill, mostra os fatores ao lado dos padrões, os altera e os importa ou exporta como texto.</translation>
    </message>
    <message>
        <source>The bid for a player of value 100 who is indispensable to his club</source>
        <extracomment>The caption of the screenshot.</extracomment>
        <translation>A proposta por um jogador de valor 100 indispensável para o clube dele</translation>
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
        <translation>Calculadora de propostas de transferência</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Calcule a proposta a fazer por um jogador de outro clube</translation>
    </message>
    <message>
        <source>bid;transfer;player;club;calculator;</source>
        <extracomment>Search words of the desktop&apos;s menu, each ended by &quot;;&quot;.</extracomment>
        <translation>proposta;transferência;jogador;clube;calculadora;</translation>
    </message>
    <message>
        <source>Edit factors</source>
        <extracomment>The action on the icon that opens the factors window.</extracomment>
        <translation>Editar fatores</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: the value must lie between -2147483648 and 2147483647</source>
        <translation>“%1” está fora do intervalo: o número deve estar entre -2147483648 e 2147483647</translation>
    </message>
    <message>
        <source>Choose a player status and a reason</source>
        <translation>Escolha um status do jogador e um motivo</translation>
    </message>
    <message>
        <source>The bid is out of range</source>
        <translation>A proposta está fora do intervalo</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>the wait for another writer was ended</source>
        <translation>a espera por outro programa que grava o arquivo foi encerrada</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Written without the writers&apos; lock, which this file system cannot take: a change another program made at the same moment may be lost.</source>
        <translation>Gravado sem a trava de gravação, que este sistema de arquivos não permite: uma alteração feita no mesmo momento por outro programa pode se perder.</translation>
    </message>
</context>
<context>
    <name>FactorNotes</name>
    <message>
        <source>not a number: never gives a bid</source>
        <translation>não é um número: nunca dá uma proposta</translation>
    </message>
    <message>
        <source>infinite: never gives a bid</source>
        <translation>infinito: nunca dá uma proposta</translation>
    </message>
    <message>
        <source>zero: every bid is 0</source>
        <translation>zero: toda proposta é 0</translation>
    </message>
    <message>
        <source>subnormal: every bid is 0</source>
        <translation>subnormal: toda proposta é 0</translation>
    </message>
    <message>
        <source>too large: no bid for a value of 1000 or more</source>
        <translation>grande demais: nenhuma proposta para um valor de 1000 ou mais</translation>
    </message>
    <message>
        <source>negative: bids turn negative</source>
        <translation>negativo: as propostas ficam negativas</translation>
    </message>
    <message>
        <source>%1 is not a decimal number (such as 3.46)</source>
        <translation>%1 não é um número decimal (como 3.46)</translation>
    </message>
    <message>
        <source>%1 is out of range: a factor&apos;s size lies between about 5e-324 and 1.8e308</source>
        <translation>%1 está fora do intervalo: o valor absoluto de um fator fica entre cerca de 5e-324 e 1.8e308</translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3)</source>
        <translation>%1 dos %2 fatores lidos (%3)</translation>
    </message>
    <message>
        <source>none of the factors read</source>
        <translation>nenhum fator lido</translation>
    </message>
    <message>
        <source>no factor is called %1; did you mean %2?</source>
        <translation>nenhum fator se chama %1; você quis dizer %2?</translation>
    </message>
    <message>
        <source>no factor is called %1 (the names are listed by &apos;bidquill-settings --help&apos;)</source>
        <translation>nenhum fator se chama %1 (os nomes são listados por &apos;bidquill-settings --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is in both lists: write %2 or %3</source>
        <translation>%1 está nas duas listas: escreva %2 ou %3</translation>
    </message>
    <message>
        <source>%1 is not NAME = VALUE</source>
        <translation>%1 não está na forma NOME = VALOR</translation>
    </message>
    <message>
        <source>%1 is given again, first on line %2</source>
        <translation>%1 aparece de novo (pela primeira vez na linha %2)</translation>
    </message>
    <message>
        <source>the text ends without %1</source>
        <translation>o texto termina sem %1</translation>
    </message>
    <message>
        <source>holds no factors (NAME = VALUE, one a line)</source>
        <translation>não contém fatores (NOME = VALOR, um por linha)</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>não é possível ler: %1</translation>
    </message>
    <message>
        <source>cannot find where the program is: error %1</source>
        <translation>não foi possível achar onde está o programa: erro %1</translation>
    </message>
    <message>
        <source>no settings folder to find the settings file in: APPDATA is not set</source>
        <translation>nenhuma pasta de configurações onde achar o arquivo de configurações: APPDATA não está definida</translation>
    </message>
    <message>
        <source>no home directory to find the settings file in: set HOME (or XDG_DATA_HOME), or name the file with --file</source>
        <translation>nenhuma pasta pessoal onde achar o arquivo de configurações: defina HOME (ou XDG_DATA_HOME), ou indique o arquivo com --file</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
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
            <numerusform>mais de %n byte: não é um texto de fatores</numerusform>
            <numerusform>mais de %n bytes: não é um texto de fatores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems, not shown</source>
        <translation>
            <numerusform>e mais %n problema, não mostrado</numerusform>
            <numerusform>e mais %n problemas, não mostrados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3 to %4)</source>
        <translation>%1 dos %2 fatores lidos (%3 a %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes after the nine factors, which Bidquill does not read; Save asks before writing over them.</source>
        <translation>
            <numerusform>%n byte depois dos nove fatores, que o Bidquill não lê; “Salvar” pergunta antes de sobrescrevê-lo.</numerusform>
            <numerusform>%n bytes depois dos nove fatores, que o Bidquill não lê; “Salvar” pergunta antes de sobrescrevê-los.</numerusform>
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
        <translation>Indispensável</translation>
    </message>
    <message>
        <source>Valuable Member of Squad</source>
        <translation>Membro valioso do elenco</translation>
    </message>
    <message>
        <source>Important 1st Team Player</source>
        <translation>Titular importante</translation>
    </message>
    <message>
        <source>Hot Prospect for the future</source>
        <translation>Promessa para o futuro</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Recently Bought by the club</source>
        <translation>Reforço recente do clube</translation>
    </message>
    <message>
        <source>You are a rival club</source>
        <translation>Você é um clube rival</translation>
    </message>
    <message>
        <source>You are in the same division</source>
        <translation>Você é da mesma divisão</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Status do jogador</translation>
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
        <translation>“Abrir…” escolhe um arquivo.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>$2 is running. Press OK to close it and go on, or Cancel to stop.</source>
        <extracomment>$2 is the running program&apos;s name; name OK and Cancel as Windows does in the language.</extracomment>
        <translation>$2 está em execução. Clique em “OK” para fechá-lo e continuar, ou em “Cancelar” para sair.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Bidquill cannot start</source>
        <extracomment>The summary of the desktop notification that says why the launcher stopped.</extracomment>
        <translation>Não é possível iniciar o Bidquill</translation>
    </message>
    <message>
        <source>cannot find where I am installed</source>
        <translation>não foi possível encontrar a pasta de instalação</translation>
    </message>
    <message>
        <source>the program is missing: %1</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>o programa não foi encontrado: %1</translation>
    </message>
    <message>
        <source>no home directory: set HOME (or XDG_DATA_HOME)</source>
        <extracomment>HOME and XDG_DATA_HOME are the names of environment variables: not translated.</extracomment>
        <translation>nenhuma pasta pessoal: defina HOME (ou XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the data directory must be an absolute path, not &apos;%1&apos;</source>
        <extracomment>%1 is the relative path found instead.</extracomment>
        <translation>a pasta de dados deve ser um caminho absoluto, não “%1”</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <extracomment>%1 is a directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>the default settings are missing: %1</source>
        <extracomment>%1 is the file name of the installed default settings.</extracomment>
        <translation>as configurações padrão não foram encontradas: %1</translation>
    </message>
    <message>
        <source>cannot write the settings file in %1: %2</source>
        <extracomment>%1 is the data directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>não foi possível gravar o arquivo de configurações em %1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The launcher was stopped by a signal while copying the default settings.</extracomment>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <extracomment>%1 is the data directory&apos;s name.</extracomment>
        <translation>não foi possível entrar em %1</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>your club-management game</source>
        <translation>seu jogo de gerenciamento de clube</translation>
    </message>
    <message>
        <source>OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail %1 
(%2) if you would like to be a researcher for this 
utility.  It doesn&apos;t involve a lot of work, just that you note down some 
information while you are playing %3.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail %1 (%2)</source>
        <translation>Este utilitário ajuda, mas ainda não é perfeito e precisamos de ajuda para pesquisar os preços. Mande um e-mail para %1 (%2) se quiser pesquisar preços para este utilitário. Não dá muito trabalho: basta anotar algumas informações enquanto você joga %3.

E se você não conseguir comprar o jogador que quer pelo preço indicado aqui, mande também um e-mail para %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>a file of another program&apos;s where the lock file goes</source>
        <translation>um arquivo de outro programa onde fica o arquivo de bloqueio</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a folder on the path is missing</source>
        <translation>falta uma pasta do caminho</translation>
    </message>
    <message>
        <source>a folder that takes no new files</source>
        <translation>uma pasta que não aceita arquivos novos</translation>
    </message>
    <message>
        <source>a link of another user&apos;s in a shared folder, not followed</source>
        <translation>um link de outro usuário numa pasta compartilhada, não seguido</translation>
    </message>
    <message>
        <source>a link, not followed</source>
        <translation>um link, não seguido</translation>
    </message>
    <message>
        <source>a mount point, or in use by the system</source>
        <translation>um ponto de montagem, ou em uso pelo sistema</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>a pipe or a device</source>
        <translation>um pipe ou um dispositivo</translation>
    </message>
    <message>
        <source>a read-only file system</source>
        <translation>um sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>a socket or a device</source>
        <translation>um socket ou um dispositivo</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>outro programa está com ele aberto</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>outro programa está alterando o arquivo</translation>
    </message>
    <message>
        <source>beyond the file-size limit</source>
        <translation>além do limite de tamanho de arquivo</translation>
    </message>
    <message>
        <source>marked read-only</source>
        <translation>marcado como somente leitura</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sem permissão</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>sem espaço no dispositivo</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>sem espaço no disco</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the system has too many files open</source>
        <translation>o sistema tem arquivos abertos demais</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>este programa tem arquivos abertos demais</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>links demais</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, longer than a settings file</source>
        <translation>
            <numerusform>%n byte, maior que um arquivo de configurações</numerusform>
            <numerusform>%n bytes, maior que um arquivo de configurações</numerusform>
        </translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>um pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>another user&apos;s file where the lock goes (a shared folder); remove it as root or use a folder of your own</source>
        <translation>um arquivo de outro usuário onde fica o bloqueio (uma pasta compartilhada); remova-o como root ou use uma pasta sua</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>others may read the lock file, so a reader may hold it; remove it as its owner or as root</source>
        <translation>outros podem ler o arquivo de bloqueio, então um leitor pode estar segurando-o; remova-o como dono ou como root</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>all values *1000</source>
        <translation>todos os valores *1000</translation>
    </message>
    <message>
        <source>Bid to make</source>
        <translation>Proposta a fazer</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Status do jogador</translation>
    </message>
    <message>
        <source>Bid made</source>
        <translation>Proposta feita</translation>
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
        <translation>Observação</translation>
    </message>
    <message>
        <source>Writes the default factors to setting.dat, replacing the factors in the file.</source>
        <translation>Grava os fatores padrão em setting.dat, substituindo os fatores do arquivo.</translation>
    </message>
</context>
<context>
    <name>factors::BidsTable</name>
    <message>
        <source>Bids these factors give (all values *1000)</source>
        <translation>Propostas que estes fatores dão (todos os valores *1000)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Value for the bids</source>
        <translation>Valor para as propostas</translation>
    </message>
    <message>
        <source>Bid for %1, %2</source>
        <translation>Proposta para %1, %2</translation>
    </message>
    <message>
        <source>No bid: a factor it needs has no number.</source>
        <translation>Sem proposta: um fator de que ela precisa não tem número.</translation>
    </message>
    <message>
        <source>No bid: %1.</source>
        <translation>Sem proposta: %1.</translation>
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
        <translation>Padrão</translation>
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
        <translation>&amp;Restaurar padrões</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Factors in %1</source>
        <translation>Fatores em %1</translation>
    </message>
    <message>
        <source>Reset to defaults or Import… fills the fields; Save makes the file.</source>
        <translation>“Restaurar padrões” ou “Importar…” preenche os campos; “Salvar” cria o arquivo.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Salvá-las antes de abrir outro arquivo?</translation>
    </message>
    <message>
        <source>Open a settings file</source>
        <translation>Abrir um arquivo de configurações</translation>
    </message>
    <message>
        <source>Settings files (*.dat);;All files (*)</source>
        <translation>Arquivos de configurações (*.dat);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sem valor</translation>
    </message>
    <message>
        <source>%1, %2, default %3</source>
        <translation>%1, %2, padrão %3</translation>
    </message>
    <message>
        <source>The default factors are in the fields; Save writes them to the file.</source>
        <translation>Os fatores padrão estão nos campos; “Salvar” os grava no arquivo.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Waiting for another program that is writing this file…</source>
        <translation>Aguardando outro programa que está gravando este arquivo…</translation>
    </message>
    <message>
        <source>Saved. A running Bidquill keeps the factors it started with until it is started again.</source>
        <translation>Salvo. Um Bidquill já aberto mantém os fatores com que começou até ser aberto de novo.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Não salvo.</translation>
    </message>
    <message>
        <source>Not saved: the wait for the other program was cancelled.</source>
        <translation>Não salvo: a espera pelo outro programa foi cancelada.</translation>
    </message>
    <message>
        <source>Another program held the file for %1 seconds; try again once it is done.</source>
        <translation>Outro programa reteve o arquivo por %1 segundos; tente de novo quando ele terminar.</translation>
    </message>
    <message>
        <source>Import factors</source>
        <translation>Importar fatores</translation>
    </message>
    <message>
        <source>Factor texts (*.txt);;All files (*)</source>
        <translation>Textos de fatores (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The factors from %1 are in the fields; Save writes them to the file.</source>
        <translation>Os fatores de %1 estão nos campos; “Salvar” os grava no arquivo.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nada importado.</translation>
    </message>
    <message>
        <source>Nothing imported: the text must give all nine factors.</source>
        <translation>Nada importado: o texto precisa dar os nove fatores.</translation>
    </message>
    <message>
        <source>Export factors</source>
        <translation>Exportar fatores</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Nada exportado.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado para %1.</translation>
    </message>
    <message>
        <source>The factors have unsaved changes.</source>
        <translation>Os fatores têm alterações não salvas.</translation>
    </message>
    <message>
        <source>Not saved: every field needs a number.</source>
        <translation>Não salvo: cada campo precisa de um número.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Salvá-las antes de fechar?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Import from clip&amp;board</source>
        <translation>Importar da área de &amp;transferência</translation>
    </message>
    <message>
        <source>%1 is a text of factors, as Export… writes it, not a settings file.

Import its factors into the fields instead? Save then writes them to %2.</source>
        <translation>%1 é um texto de fatores, como o que “Exportar…” grava, não um arquivo de configurações.

Importar os fatores dele para os campos? “Salvar” os grava depois em %2.</translation>
    </message>
    <message>
        <source>Nothing opened.</source>
        <translation>Nada aberto.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 of a settings file, so it may be some other file.

Write the nine factors over it?</source>
        <translation>%1 tem %2 bytes, mais que os %3 de um arquivo de configurações, então pode ser outro arquivo.

Gravar os nove fatores por cima?</translation>
    </message>
    <message>
        <source>%1: the file holds %2 now, you changed it to %3</source>
        <translation>%1: o arquivo agora tem %2, você mudou para %3</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too:</source>
        <translation>Outro programa mudou no arquivo fatores que você também mudou:</translation>
    </message>
    <message>
        <source>Which should be saved?</source>
        <translation>Quais devem ser salvos?</translation>
    </message>
    <message>
        <source>Keep &amp;mine</source>
        <translation>Manter os &amp;meus</translation>
    </message>
    <message>
        <source>Take the &amp;file&apos;s</source>
        <translation>Usar os do &amp;arquivo</translation>
    </message>
    <message>
        <source>Another program changed the file: the fields you have not changed show its factors now.</source>
        <translation>Outro programa mudou o arquivo: os campos que você não mudou mostram agora os fatores dele.</translation>
    </message>
    <message>
        <source>It changed factors you changed too; Save asks which to keep.</source>
        <translation>Ele também mudou fatores que você mudou; “Salvar” pergunta quais manter.</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too; Save asks which to keep.</source>
        <translation>Outro programa mudou no arquivo fatores que você também mudou; “Salvar” pergunta quais manter.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>área de transferência</translation>
    </message>
    <message>
        <source>Nothing imported: the file cannot be read.</source>
        <translation>Nada importado: o arquivo não pode ser lido.</translation>
    </message>
    <message>
        <source>Nothing imported: too long for a text of factors.</source>
        <translation>Nada importado: longo demais para um texto de fatores.</translation>
    </message>
    <message>
        <source>Nothing imported: some lines cannot be read.</source>
        <translation>Nada importado: algumas linhas não podem ser lidas.</translation>
    </message>
    <message>
        <source>Reading cancelled: nothing changed.</source>
        <translation>Leitura cancelada: nada mudou.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>texto solto</translation>
    </message>
</context>
</TS>
