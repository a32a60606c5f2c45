<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AppStream</name>
    <message>
        <source>Bidquill</source>
        <extracomment>The program&apos;s name: the same in every language.</extracomment>
        <translation>Bidquill</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Başka bir kulübün oyuncusu için yapılacak teklifi hesaplayın</translation>
    </message>
    <message>
        <source>Bidquill is a small calculator for players of a club-management game. Enter a player&apos;s value, choose his status in his club and the reason the selling club may ask for more, and Bidquill shows the bid to make: the value times a status factor and a reason factor, cut to a whole number. All values are in thousands.</source>
        <translation>Bidquill, bir kulüp menajerliği oyununu oynayanlar için küçük bir hesaplayıcıdır. Bir oyuncunun değerini girin, kulübündeki durumunu ve satan kulübün daha fazlasını isteyebileceği nedeni seçin; Bidquill yapılacak teklifi gösterir: değerin bir durum katsayısı ve bir neden katsayısıyla çarpımı, ondalık kısmı atılmış olarak. Tüm değerler bin cinsindendir.</translation>
    </message>
    <message>
        <source>The nine factors live in a small settings file that can be reset to the built-in defaults at any time. A window of their own, &quot;Edit factors&quot; on Bidquill&apos;s icon, shows them beside their defaults, changes them, and imports or exports them as text.</source>
        <extracomment>&quot;Edit factors&quot; is the desktop entry&apos;s action.</extracomment>
        <translation>Dokuz katsayı, yerleşik varsayılanlara her an sıfırlayabileceğiniz küçük bir ayar dosyasında durur. Kendilerine ait bir pencere, Bidquill simgesindeki “Katsayıları düzenle”, onları varsayılanlarının yanında gösterir, değiştirir ve metin olarak içe veya dışa aktarır.</translation>
    </message>
    <message>
        <source>The bid for a player of value 100 who is indispensable to his club</source>
        <extracomment>The caption of the screenshot.</extracomment>
        <translation>Kulübü için vazgeçilmez olan, 100 değerindeki bir oyuncu için teklif</translation>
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
        <translation>Transfer teklifi hesaplayıcı</translation>
    </message>
    <message>
        <source>Work out the bid to make for a player of another club</source>
        <translation>Başka bir kulübün oyuncusu için yapılacak teklifi hesaplayın</translation>
    </message>
    <message>
        <source>bid;transfer;player;club;calculator;</source>
        <extracomment>Search words of the desktop&apos;s menu, each ended by &quot;;&quot;.</extracomment>
        <translation>teklif;transfer;oyuncu;kulüp;hesaplayıcı;</translation>
    </message>
    <message>
        <source>Edit factors</source>
        <extracomment>The action on the icon that opens the factors window.</extracomment>
        <translation>Katsayıları düzenle</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid whole number</source>
        <translation>“%1” geçerli bir tam sayı değil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: the value must lie between -2147483648 and 2147483647</source>
        <translation>“%1” aralık dışında: sayı -2147483648 ile 2147483647 arasında olmalı</translation>
    </message>
    <message>
        <source>Choose a player status and a reason</source>
        <translation>Bir oyuncu durumu ve bir neden seçin</translation>
    </message>
    <message>
        <source>The bid is out of range</source>
        <translation>Teklif aralık dışında</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Geçersiz kayan nokta işlemi</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Çok fazla açık dosya</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dosyaya erişim reddedildi</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Dosya sonunun ötesinde okuma</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Geçersiz sayısal giriş</translation>
    </message>
    <message>
        <source>the wait for another writer was ended</source>
        <translation>dosyaya yazan başka bir programı bekleme sona erdirildi</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>G/Ç hatası %1</translation>
    </message>
    <message>
        <source>Written without the writers&apos; lock, which this file system cannot take: a change another program made at the same moment may be lost.</source>
        <translation>Bu dosya sisteminin desteklemediği yazma kilidi olmadan yazıldı: başka bir programın aynı anda yaptığı bir değişiklik kaybolmuş olabilir.</translation>
    </message>
</context>
<context>
    <name>FactorNotes</name>
    <message>
        <source>not a number: never gives a bid</source>
        <translation>sayı değil: hiçbir zaman teklif vermez</translation>
    </message>
    <message>
        <source>infinite: never gives a bid</source>
        <translation>sonsuz: hiçbir zaman teklif vermez</translation>
    </message>
    <message>
        <source>zero: every bid is 0</source>
        <translation>sıfır: her teklif 0 olur</translation>
    </message>
    <message>
        <source>subnormal: every bid is 0</source>
        <translation>alt normal: her teklif 0 olur</translation>
    </message>
    <message>
        <source>too large: no bid for a value of 1000 or more</source>
        <translation>çok büyük: 1000 veya üzeri değerde teklif yok</translation>
    </message>
    <message>
        <source>negative: bids turn negative</source>
        <translation>negatif: teklifler eksiye düşer</translation>
    </message>
    <message>
        <source>%1 is not a decimal number (such as 3.46)</source>
        <translation>%1 bir ondalık sayı değil (3.46 gibi)</translation>
    </message>
    <message>
        <source>%1 is out of range: a factor&apos;s size lies between about 5e-324 and 1.8e308</source>
        <translation>%1 aralık dışında: bir katsayının mutlak değeri yaklaşık 5e-324 ile 1.8e308 arasındadır</translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3)</source>
        <translation>%2 katsayının %1 tanesi okundu (%3)</translation>
    </message>
    <message>
        <source>none of the factors read</source>
        <translation>hiçbir katsayı okunmadı</translation>
    </message>
    <message>
        <source>no factor is called %1; did you mean %2?</source>
        <translation>%1 adında bir katsayı yok; %2 mi demek istediniz?</translation>
    </message>
    <message>
        <source>no factor is called %1 (the names are listed by &apos;bidquill-settings --help&apos;)</source>
        <translation>%1 adında bir katsayı yok (adları &apos;bidquill-settings --help&apos; listeler)</translation>
    </message>
    <message>
        <source>%1 is in both lists: write %2 or %3</source>
        <translation>%1 iki listede de var: %2 ya da %3 yazın</translation>
    </message>
    <message>
        <source>%1 is not NAME = VALUE</source>
        <translation>%1, AD = DEĞER biçiminde değil</translation>
    </message>
    <message>
        <source>%1 is given again, first on line %2</source>
        <translation>%1 yeniden verilmiş, ilk olarak %2. satırda</translation>
    </message>
    <message>
        <source>the text ends without %1</source>
        <translation>metin %1 olmadan bitiyor</translation>
    </message>
    <message>
        <source>holds no factors (NAME = VALUE, one a line)</source>
        <translation>hiç katsayı içermiyor (AD = DEĞER, her satırda bir tane)</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>cannot find where the program is: error %1</source>
        <translation>programın yeri bulunamıyor: hata %1</translation>
    </message>
    <message>
        <source>no settings folder to find the settings file in: APPDATA is not set</source>
        <translation>ayar dosyasının aranacağı bir ayar klasörü yok: APPDATA tanımlı değil</translation>
    </message>
    <message>
        <source>no home directory to find the settings file in: set HOME (or XDG_DATA_HOME), or name the file with --file</source>
        <translation>ayar dosyasının aranacağı bir ev dizini yok: HOME (ya da XDG_DATA_HOME) tanımlayın veya dosyayı --file ile belirtin</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <translation>%1 dizini oluşturulamıyor: %2</translation>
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
            <numerusform>%n bayttan uzun: bir katsayı metni değil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more problems, not shown</source>
        <translation>
            <numerusform>ve gösterilmeyen %n sorun daha</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of the %2 factors read (%3 to %4)</source>
        <translation>%2 katsayının %1 tanesi okundu (%3 - %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes after the nine factors, which Bidquill does not read; Save asks before writing over them.</source>
        <translation>
            <numerusform>Dokuz katsayıdan sonra Bidquill&apos;in okumadığı %n bayt var; “Kaydet” üzerine yazmadan önce sorar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1... (%n bytes)</source>
        <translation>
            <numerusform>%1... (%n bayt)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Factors</name>
    <message>
        <source>Indispensable</source>
        <translation>Vazgeçilmez</translation>
    </message>
    <message>
        <source>Valuable Member of Squad</source>
        <translation>Kadronun değerli üyesi</translation>
    </message>
    <message>
        <source>Important 1st Team Player</source>
        <translation>Önemli as oyuncu</translation>
    </message>
    <message>
        <source>Hot Prospect for the future</source>
        <translation>Geleceğin büyük yeteneği</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Recently Bought by the club</source>
        <translation>Kulübün yeni aldığı oyuncu</translation>
    </message>
    <message>
        <source>You are a rival club</source>
        <translation>Rakip bir kulüpsünüz</translation>
    </message>
    <message>
        <source>You are in the same division</source>
        <translation>Aynı ligdesiniz</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Oyuncu durumu</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Neden</translation>
    </message>
</context>
<context>
    <name>FactorsProgram</name>
    <message>
        <source>Open… chooses a file.</source>
        <translation>“Aç…” bir dosya seçer.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>$2 is running. Press OK to close it and go on, or Cancel to stop.</source>
        <extracomment>$2 is the running program&apos;s name; name OK and Cancel as Windows does in the language.</extracomment>
        <translation>$2 çalışıyor. Kapatıp devam etmek için “Tamam”a, durmak için “İptal”e tıklayın.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Bidquill cannot start</source>
        <extracomment>The summary of the desktop notification that says why the launcher stopped.</extracomment>
        <translation>Bidquill başlatılamıyor</translation>
    </message>
    <message>
        <source>cannot find where I am installed</source>
        <translation>kurulum dizini bulunamıyor</translation>
    </message>
    <message>
        <source>the program is missing: %1</source>
        <extracomment>%1 is the program&apos;s file name.</extracomment>
        <translation>program bulunamadı: %1</translation>
    </message>
    <message>
        <source>no home directory: set HOME (or XDG_DATA_HOME)</source>
        <extracomment>HOME and XDG_DATA_HOME are the names of environment variables: not translated.</extracomment>
        <translation>ev dizini yok: HOME (ya da XDG_DATA_HOME) değişkenini ayarlayın</translation>
    </message>
    <message>
        <source>the data directory must be an absolute path, not &apos;%1&apos;</source>
        <extracomment>%1 is the relative path found instead.</extracomment>
        <translation>veri dizini mutlak bir yol olmalı, “%1” değil</translation>
    </message>
    <message>
        <source>cannot create the directory %1: %2</source>
        <extracomment>%1 is a directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>%1 dizini oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>the default settings are missing: %1</source>
        <extracomment>%1 is the file name of the installed default settings.</extracomment>
        <translation>varsayılan ayarlar bulunamadı: %1</translation>
    </message>
    <message>
        <source>cannot write the settings file in %1: %2</source>
        <extracomment>%1 is the data directory&apos;s name; %2 the system&apos;s reason, in the desktop&apos;s language.</extracomment>
        <translation>ayar dosyası %1 içine yazılamıyor: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <extracomment>The launcher was stopped by a signal while copying the default settings.</extracomment>
        <translation>kesildi</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <extracomment>%1 is the data directory&apos;s name.</extracomment>
        <translation>%1 dizinine girilemiyor</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>your club-management game</source>
        <translation>kulüp menajerliği oyununuzu</translation>
    </message>
    <message>
        <source>OK, this Util, although helpful is still not perfect and we could do with 
some help researching the prices.  Please e-mail %1 
(%2) if you would like to be a researcher for this 
utility.  It doesn&apos;t involve a lot of work, just that you note down some 
information while you are playing %3.

Also if you find that you cannot buy the player you want for the price 
given here please e-mail %1 (%2)</source>
        <translation>Bu araç yararlı olsa da henüz kusursuz değil ve fiyatları araştırmak için yardıma ihtiyacımız var. Bu araç için fiyat araştırmak isterseniz %1 (%2) adresine e-posta gönderin. Çok iş gerektirmez: %3 oynarken yalnızca bazı bilgileri not edersiniz.

Ayrıca istediğiniz oyuncuyu burada verilen fiyata alamazsanız yine %1 (%2) adresine e-posta gönderin.</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>a file of another program&apos;s where the lock file goes</source>
        <translation>kilit dosyasının yerinde başka bir programın dosyası</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a folder on the path is missing</source>
        <translation>yoldaki bir klasör eksik</translation>
    </message>
    <message>
        <source>a folder that takes no new files</source>
        <translation>yeni dosya almayan bir klasör</translation>
    </message>
    <message>
        <source>a link of another user&apos;s in a shared folder, not followed</source>
        <translation>paylaşılan bir klasörde başka bir kullanıcının bağlantısı, izlenmedi</translation>
    </message>
    <message>
        <source>a link, not followed</source>
        <translation>bir bağlantı, izlenmedi</translation>
    </message>
    <message>
        <source>a mount point, or in use by the system</source>
        <translation>bir bağlama noktası ya da sistemin kullanımında</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>yolun bir parçası klasör değil</translation>
    </message>
    <message>
        <source>a pipe or a device</source>
        <translation>bir boru ya da aygıt</translation>
    </message>
    <message>
        <source>a read-only file system</source>
        <translation>salt okunur bir dosya sistemi</translation>
    </message>
    <message>
        <source>a socket or a device</source>
        <translation>bir soket ya da aygıt</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>başka bir program onu açık tutuyor</translation>
    </message>
    <message>
        <source>another program is changing it</source>
        <translation>başka bir program onu değiştiriyor</translation>
    </message>
    <message>
        <source>beyond the file-size limit</source>
        <translation>dosya boyutu sınırının ötesinde</translation>
    </message>
    <message>
        <source>marked read-only</source>
        <translation>salt okunur olarak işaretli</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>izin yok</translation>
    </message>
    <message>
        <source>no space left on the device</source>
        <translation>aygıtta yer kalmadı</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>diskte yer kalmadı</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>disk kotası doldu</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>ad çok uzun</translation>
    </message>
    <message>
        <source>the system has too many files open</source>
        <translation>sistemde çok fazla dosya açık</translation>
    </message>
    <message>
        <source>this program has too many files open</source>
        <translation>bu programda çok fazla dosya açık</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>çok fazla bağlantı</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes, longer than a settings file</source>
        <translation>
            <numerusform>%n bayt, bir ayar dosyasından uzun</numerusform>
        </translation>
    </message>
    <message>
        <source>a device</source>
        <translation>bir aygıt</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>bir boru</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>another user&apos;s file where the lock goes (a shared folder); remove it as root or use a folder of your own</source>
        <translation>kilidin yerinde başka bir kullanıcının dosyası (paylaşılan bir klasör); root olarak silin ya da kendinize ait bir klasör kullanın</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>others may read the lock file, so a reader may hold it; remove it as its owner or as root</source>
        <translation>kilit dosyasını başkaları okuyabiliyor, bu yüzden bir okuyucu onu tutuyor olabilir; sahibi olarak ya da root olarak silin</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>all values *1000</source>
        <translation>tüm değerler *1000</translation>
    </message>
    <message>
        <source>Bid to make</source>
        <translation>Yapılacak teklif</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Neden</translation>
    </message>
    <message>
        <source>Player status</source>
        <translation>Oyuncu durumu</translation>
    </message>
    <message>
        <source>Bid made</source>
        <translation>Yapılan teklif</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Writes the default factors to setting.dat, replacing the factors in the file.</source>
        <translation>Varsayılan katsayıları setting.dat dosyasına yazar ve dosyadaki katsayıların yerine koyar.</translation>
    </message>
</context>
<context>
    <name>factors::BidsTable</name>
    <message>
        <source>Bids these factors give (all values *1000)</source>
        <translation>Bu katsayıların verdiği teklifler (tüm değerler *1000)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Value for the bids</source>
        <translation>Teklifler için değer</translation>
    </message>
    <message>
        <source>Bid for %1, %2</source>
        <translation>%1, %2 için teklif</translation>
    </message>
    <message>
        <source>No bid: a factor it needs has no number.</source>
        <translation>Teklif yok: gereken bir katsayının sayısı yok.</translation>
    </message>
    <message>
        <source>No bid: %1.</source>
        <translation>Teklif yok: %1.</translation>
    </message>
</context>
<context>
    <name>factors::FactorsWindow</name>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Aç…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>İç&amp;e aktar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Dışa aktar…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Varsayılanlara dön</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>Factors in %1</source>
        <translation>%1 içindeki katsayılar</translation>
    </message>
    <message>
        <source>Reset to defaults or Import… fills the fields; Save makes the file.</source>
        <translation>“Varsayılanlara dön” veya “İçe aktar…” alanları doldurur; “Kaydet” dosyayı oluşturur.</translation>
    </message>
    <message>
        <source>Save them before opening another file?</source>
        <translation>Başka bir dosyayı açmadan önce kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Open a settings file</source>
        <translation>Ayar dosyası aç</translation>
    </message>
    <message>
        <source>Settings files (*.dat);;All files (*)</source>
        <translation>Ayar dosyaları (*.dat);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>değer yok</translation>
    </message>
    <message>
        <source>%1, %2, default %3</source>
        <translation>%1, %2, varsayılan %3</translation>
    </message>
    <message>
        <source>The default factors are in the fields; Save writes them to the file.</source>
        <translation>Varsayılan katsayılar alanlarda; “Kaydet” onları dosyaya yazar.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>Waiting for another program that is writing this file…</source>
        <translation>Bu dosyaya yazan başka bir program bekleniyor…</translation>
    </message>
    <message>
        <source>Saved. A running Bidquill keeps the factors it started with until it is started again.</source>
        <translation>Kaydedildi. Çalışan bir Bidquill, yeniden başlatılana kadar başladığı katsayıları kullanır.</translation>
    </message>
    <message>
        <source>Not saved.</source>
        <translation>Kaydedilmedi.</translation>
    </message>
    <message>
        <source>Not saved: the wait for the other program was cancelled.</source>
        <translation>Kaydedilmedi: diğer programı bekleme iptal edildi.</translation>
    </message>
    <message>
        <source>Another program held the file for %1 seconds; try again once it is done.</source>
        <translation>Başka bir program dosyayı %1 saniye tuttu; o işini bitirince yeniden deneyin.</translation>
    </message>
    <message>
        <source>Import factors</source>
        <translation>Katsayıları içe aktar</translation>
    </message>
    <message>
        <source>Factor texts (*.txt);;All files (*)</source>
        <translation>Katsayı metinleri (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>The factors from %1 are in the fields; Save writes them to the file.</source>
        <translation>%1 dosyasındaki katsayılar alanlarda; “Kaydet” onları dosyaya yazar.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Nothing imported: the text must give all nine factors.</source>
        <translation>Hiçbir şey içe aktarılmadı: metin dokuz katsayının hepsini vermeli.</translation>
    </message>
    <message>
        <source>Export factors</source>
        <translation>Katsayıları dışa aktar</translation>
    </message>
    <message>
        <source>Nothing exported.</source>
        <translation>Hiçbir şey dışa aktarılmadı.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1 dosyasına dışa aktarıldı.</translation>
    </message>
    <message>
        <source>The factors have unsaved changes.</source>
        <translation>Katsayılarda kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>Not saved: every field needs a number.</source>
        <translation>Kaydedilmedi: her alana bir sayı gerekir.</translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Kapatmadan önce kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Import from clip&amp;board</source>
        <translation>&amp;Panodan içe aktar</translation>
    </message>
    <message>
        <source>%1 is a text of factors, as Export… writes it, not a settings file.

Import its factors into the fields instead? Save then writes them to %2.</source>
        <translation>%1 bir ayar dosyası değil, “Dışa aktar…” komutunun yazdığı türden bir katsayı metni.

Bunun yerine katsayıları alanlara içe aktarılsın mı? “Kaydet” onları sonra %2 dosyasına yazar.</translation>
    </message>
    <message>
        <source>Nothing opened.</source>
        <translation>Hiçbir şey açılmadı.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 okunuyor…</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 of a settings file, so it may be some other file.

Write the nine factors over it?</source>
        <translation>%1 %2 bayt içeriyor, bir ayar dosyasının %3 baytından fazla; yani başka bir dosya olabilir.

Dosyanın üzerine dokuz katsayı yazılsın mı?</translation>
    </message>
    <message>
        <source>%1: the file holds %2 now, you changed it to %3</source>
        <translation>%1: dosyada şimdi %2 var, siz %3 olarak değiştirdiniz</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too:</source>
        <translation>Başka bir program dosyada sizin de değiştirdiğiniz katsayıları değiştirdi:</translation>
    </message>
    <message>
        <source>Which should be saved?</source>
        <translation>Hangileri kaydedilsin?</translation>
    </message>
    <message>
        <source>Keep &amp;mine</source>
        <translation>&amp;Benimkileri koru</translation>
    </message>
    <message>
        <source>Take the &amp;file&apos;s</source>
        <translation>&amp;Dosyadakileri al</translation>
    </message>
    <message>
        <source>Another program changed the file: the fields you have not changed show its factors now.</source>
        <translation>Başka bir program dosyayı değiştirdi: değiştirmediğiniz alanlar artık onun katsayılarını gösteriyor.</translation>
    </message>
    <message>
        <source>It changed factors you changed too; Save asks which to keep.</source>
        <translation>Sizin de değiştirdiğiniz katsayıları değiştirdi; “Kaydet” hangilerinin kalacağını sorar.</translation>
    </message>
    <message>
        <source>Another program changed factors in the file that you changed too; Save asks which to keep.</source>
        <translation>Başka bir program dosyada sizin de değiştirdiğiniz katsayıları değiştirdi; “Kaydet” hangilerinin kalacağını sorar.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>pano</translation>
    </message>
    <message>
        <source>Nothing imported: the file cannot be read.</source>
        <translation>Hiçbir şey içe aktarılmadı: dosya okunamıyor.</translation>
    </message>
    <message>
        <source>Nothing imported: too long for a text of factors.</source>
        <translation>Hiçbir şey içe aktarılmadı: bir katsayı metni için fazla uzun.</translation>
    </message>
    <message>
        <source>Nothing imported: some lines cannot be read.</source>
        <translation>Hiçbir şey içe aktarılmadı: bazı satırlar okunamıyor.</translation>
    </message>
    <message>
        <source>Reading cancelled: nothing changed.</source>
        <translation>Okuma iptal edildi: hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>bırakılan metin</translation>
    </message>
</context>
</TS>
