// The factors window in the desktop's language: LANG (set by the test's environment) names it,
// the .qm files as built and Qt's own translations give it; English exactly as ever.
#include "factors/factors.h"
#include "factors_window/factors_window.h"
#include "pricing/multiplier_names.h"
#include "pricing/multipliers.h"
#include "settings/little_endian.h"
#include "translations/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <sstream>
#include <utility>

using factors::FactorsWindow;

namespace {

// The rows in Expected() fill these members by position. All are QString, so a new or moved member
// has to be matched in each row by hand: two swapped texts still compile.
struct Texts {
    QString save, reset, status, reason, value, first, notDecimal, noValue, question, discard,
        cancel, defaultsStatus;
};

// Built on the first call and kept until the program ends, so the pointers Want() takes into it
// stay valid. The keys are compared with Language() as they stand, region included, as in pt_BR.
const std::map<QString, Texts>& Expected() {
    static const std::map<QString, Texts> expected{
        {QStringLiteral("en"),
         {"&Save", "&Reset to defaults", "Player status", "Reason", "Value", "Indispensable",
          "'abc' is not a decimal number (such as 3.46)", "no value",
          "The factors have unsaved changes.\n\nSave them before closing?", "Discard", "Cancel",
          "The default factors are in the fields; Save writes them to the file."}},
        {QStringLiteral("de"),
         {"&Speichern", "Auf Standard&werte zurücksetzen", "Spielerstatus", "Grund", "Wert",
          "Unverzichtbar", "'abc' ist keine Dezimalzahl (wie 3.46)", "kein Wert",
          "Die Faktoren haben ungespeicherte Änderungen.\n\nVor dem Schließen speichern?",
          "Verwerfen", "Abbrechen",
          "Die Standardfaktoren stehen in den Feldern; „Speichern“ schreibt sie in die Datei."}},
        {QStringLiteral("pl"),
         {"&Zapisz", "&Przywróć domyślne", "Status zawodnika", "Powód", "Wartość", "Niezastąpiony",
          "'abc' nie jest liczbą dziesiętną (taką jak 3.46)", "brak wartości",
          "Współczynniki mają niezapisane zmiany.\n\nZapisać je przed zamknięciem?", "Odrzuć",
          "Anuluj", "Domyślne współczynniki są w polach; „Zapisz” zapisze je do pliku."}},
        {QStringLiteral("fr"),
         {"&Enregistrer", "&Rétablir les valeurs par défaut", "Statut du joueur", "Motif", "Valeur",
          "Indispensable", "'abc' n'est pas un nombre décimal (comme 3.46)", "aucune valeur",
          "Les facteurs ont des modifications non enregistrées.\n\nLes enregistrer avant de fermer"
          " ?",
          "Ne pas tenir compte", "Annuler",
          "Les facteurs par défaut sont dans les champs ; « Enregistrer » les écrit dans le "
          "fichier."}},
        {QStringLiteral("es"),
         {"&Guardar", "&Restablecer predeterminados", "Estado del jugador", "Motivo", "Valor",
          "Imprescindible", "'abc' no es un número decimal (como 3.46)", "sin valor",
          "Los factores tienen cambios sin guardar.\n\n¿Guardarlos antes de cerrar?", "Descartar",
          "Cancelar",
          "Los factores predeterminados están en los campos; «Guardar» los escribe en el "
          "archivo."}},
        {QStringLiteral("it"),
         {"&Salva", "&Ripristina predefiniti", "Stato del giocatore", "Motivo", "Valore",
          "Indispensabile", "'abc' non è un numero decimale (come 3.46)", "nessun valore",
          "I fattori hanno modifiche non salvate.\n\nSalvarle prima di chiudere?", "Scarta",
          "Annulla", "I fattori predefiniti sono nei campi; «Salva» li scrive nel file."}},
        {QStringLiteral("pt_BR"),
         {"&Salvar", "&Restaurar padrões", "Status do jogador", "Motivo", "Valor", "Indispensável",
          "'abc' não é um número decimal (como 3.46)", "sem valor",
          "Os fatores têm alterações não salvas.\n\nSalvá-las antes de fechar?", "Descartar",
          "Cancelar", "Os fatores padrão estão nos campos; “Salvar” os grava no arquivo."}},
        {QStringLiteral("nl"),
         {"Op&slaan", "Standaard&waarden herstellen", "Spelerstatus", "Reden", "Waarde",
          "Onmisbaar", "'abc' is geen decimaal getal (zoals 3.46)", "geen waarde",
          "De factoren hebben niet-opgeslagen wijzigingen.\n\nEerst opslaan voordat het venster "
          "sluit?",
          "Verwerpen", "Annuleren",
          "De standaardfactoren staan in de velden; ‘Opslaan’ schrijft ze naar het bestand."}},
        {QStringLiteral("tr"),
         {"&Kaydet", "&Varsayılanlara dön", "Oyuncu durumu", "Neden", "Değer", "Vazgeçilmez",
          "'abc' bir ondalık sayı değil (3.46 gibi)", "değer yok",
          "Katsayılarda kaydedilmemiş değişiklikler var.\n\nKapatmadan önce kaydedilsin mi?",
          "Gözardı Et", "İptal",
          "Varsayılan katsayılar alanlarda; “Kaydet” onları dosyaya yazar."}},
    };
    return expected;
}

// The language this run is expected to have, English where the variable is not set. It does not
// choose the language: initTestCase compares it with the one LoadTranslations reports.
QString Language() {
    return qEnvironmentVariable("BIDQUILL_TEST_LANGUAGE", QStringLiteral("en"));
}

// The letters on the keys of the language's usual keyboard without AltGr (which an Alt-key
// cannot take): a to z, the digits, and those translations/languages.txt gives for it.
QString KeyboardLetters() {
    // Where the variable is not set nothing is added, and the 26 letters and ten digits remain.
    return QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789") +
           qEnvironmentVariable("BIDQUILL_TEST_KEYBOARD");
}

// The keys Alt can be held with on that keyboard, as Qt names them: a letter key gives the
// key of its capital, upper-cased without regard to the language (the Turkish "i" and "ı"
// keys both give Key_I, so no key gives "İ").
QSet<int> TypeableKeys() {
    // Qt's key codes for digits and Latin letters are the Unicode values of the capitals: "a"
    // gives 0x41, which is Key_A, and a digit stays as it is. Two letters with one capital make
    // one entry.
    QSet<int> keys;
    for (const QChar letter : KeyboardLetters())
        keys.insert(letter.toUpper().unicode());
    return keys;
}

// Fails where two controls of top share an Alt-key, or an Alt-key cannot be typed on the
// language's keyboard.
void CheckAltKeys(QWidget* top, const char* what) {
    const QSet<int> typeable = TypeableKeys();
    // Maps each Alt-key to the text of the first control that took it, so that a clash can name
    // both controls.
    std::map<int, QString> taken;
    // A failed QVERIFY2 returns from this lambda only, so the controls after it are still checked.
    // For the same reason callers of CheckAltKeys have to ask QTest::currentTestFailed()
    // afterwards.
    const auto check = [&](const QString& text) {
        // Gives Alt+S for "&Save" and an empty sequence for a text without a marked letter, which
        // then takes no key.
        const QKeySequence alt = QKeySequence::mnemonic(text);
        if (alt.isEmpty())
            return;
        // The key without its Alt modifier, to match the bare codes in typeable.
        const int key = alt[0].key();
        QVERIFY2(typeable.contains(key),
                 qPrintable(QStringLiteral("%1: \"%2\" takes Alt+%3, which the keyboard lacks")
                                .arg(QLatin1String(what), text, QChar(key))));
        // emplace leaves an entry that is already there alone, so on a clash at->second is still
        // the earlier control's text.
        const auto [at, added] = taken.emplace(key, text);
        QVERIFY2(added, qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4")
                                       .arg(QLatin1String(what), at->second, text, QChar(key))));
    };
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        // Asks whether the button would show if top did, so hidden controls do not count, and the
        // answer does not depend on top being on the screen yet.
        if (button->isVisibleTo(top))
            check(button->text());
    }
    for (QLabel* label : top->findChildren<QLabel*>()) {
        // A label passes its Alt-key on to its buddy; without one, an "&" in its text sets no key.
        if (label->buddy() != nullptr && label->isVisibleTo(top))
            check(label->text());
    }
    for (QGroupBox* group : top->findChildren<QGroupBox*>()) {
        if (group->isVisibleTo(top))
            check(group->title());
    }
}

} // namespace

// One run checks one language. Qt Test calls initTestCase once, then init and cleanup around each
// test, so every test has a new window on a freshly written setting.dat, while scratch_ lasts for
// the whole run. Tests that need pinned texts skip where Want() gives null.
class FactorsLanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;
    // Made in init and destroyed in cleanup, so no test sees another's edits.
    std::unique_ptr<FactorsWindow> window_;

    // The texts pinned for the language; none for one without them (the pseudo-language).
    const Texts* Want() {
        const auto found = Expected().find(Language());
        return found == Expected().end() ? nullptr : &found->second;
    }
    // Found by object name: a field bears its factor's position from MultiplierNames, and its note
    // the same name with ".note" added. The tests use the result without a null check, so these
    // names must stay as they are in the window.
    QLineEdit* Field(int k) const {
        return window_->findChild<QLineEdit*>(QLatin1String(pricing::MultiplierNames[k].position));
    }
    QLabel* Note(int k) const {
        return window_->findChild<QLabel*>(QLatin1String(pricing::MultiplierNames[k].position) +
                                           QStringLiteral(".note"));
    }
    // Compares the whole text with its "&", so a test that looks for "&Save" pins the Alt-key
    // along with the word. Gives null where no button matches.
    QPushButton* Button(const QString& text) const {
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

  private slots:
    void initTestCase() {
        QVERIFY(scratch_.isValid());
        const QString loaded = bidquill::LoadTranslations(
            *QCoreApplication::instance(), {QStringLiteral(BIDQUILL_TEST_TRANSLATIONS)});
        // An empty name means that no translation was loaded, which is right for English only. A
        // run for "de" whose .qm file is not found fails here, and Qt Test then runs none of the
        // tests.
        QCOMPARE(loaded.isEmpty() ? QStringLiteral("en") : loaded, Language());
    }

    void init() {
        window_ = std::make_unique<FactorsWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // A file of the default factors, as the command writes it.
        QFile file(scratch_.filePath(QStringLiteral("setting.dat")));
        // Truncated and written anew for each test, whatever the one before it did to the file.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int k = 0; k < pricing::MultiplierCount; ++k) {
            unsigned char record[settings::RecordSize];
            settings::EncodeLittleEndian(pricing::MultiplierEntry(pricing::DefaultMultipliers, k),
                                         record);
            QVERIFY(file.write(reinterpret_cast<const char*>(record), sizeof record) ==
                    sizeof record);
        }
        // Closing flushes what QFile still holds in its buffer; before that the window could read
        // a file cut short.
        file.close();
        window_->OpenFile(file.fileName().toStdString());
    }
    void cleanup() {
        // Tests leave edited fields behind. With the flag cleared, the window has no unsaved
        // changes to ask about, a question that would wait here without an answer.
        window_->setWindowModified(false);
        window_.reset();
    }

    void labelsAndNotes() {
        if (Want() == nullptr)
            QSKIP("no texts pinned for this language");
        const Texts& want = *Want();
        QVERIFY(Button(want.save) != nullptr);
        QPushButton* reset = Button(want.reset);
        QVERIFY(reset != nullptr);
        QList<QGroupBox*> groups = window_->findChildren<QGroupBox*>();
        // The group named "bids" is taken out, and the two left are checked by position: the
        // player status first, then the reason.
        groups.removeIf([](const QGroupBox* group) { return group->objectName() == u"bids"; });
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0]->title(), want.status);
        QCOMPARE(groups[1]->title(), want.reason);
        QCOMPARE(groups[0]->findChildren<QLabel*>().at(0)->text(), want.value);
        // The label and its group's title together, in English "Indispensable (Player status)", so
        // a field makes sense when read out without the box around it.
        QCOMPARE(Field(0)->accessibleName(),
                 want.first + QStringLiteral(" (") + want.status + u')');
        // The same in every language. "[*]" is the place where Qt shows the mark for unsaved
        // changes, and windowTitle() gives it back as it was set.
        QCOMPARE(window_->windowTitle(), QStringLiteral("setting.dat[*] \u2014 Bidquill Factors"));

        // The factors as the command writes them, whatever the language.
        QTest::mouseClick(reset, Qt::LeftButton);
        // With a point even in languages that write 3,46 with a comma.
        QCOMPARE(Field(0)->text(), QStringLiteral("3.46"));
        QCOMPARE(window_->findChild<QLabel*>("status")->text(), want.defaultsStatus);
        QVERIFY(Note(0)->text().isEmpty());
        // setText sends textChanged but not textEdited, so the note has to follow changes made by
        // the program as well as typing.
        Field(1)->setText(QStringLiteral("abc"));
        QCOMPARE(Note(1)->text(), want.notDecimal);
        // The field's description adds its note as the language joins a second part.
        const QString glue = QCoreApplication::translate(factors::FormatContext, "%1; %2")
                                 .section(QStringLiteral("%1"), 1)
                                 .section(QStringLiteral("%2"), 0, 0);
        QVERIFY2(Field(1)->accessibleDescription().endsWith(glue + want.notDecimal),
                 qPrintable(Field(1)->accessibleDescription()));
        Field(1)->setText(QString());
        // An empty field has a message of its own and is not called a wrong number.
        QCOMPARE(Note(1)->text(), want.noValue);
        Field(1)->setText(QStringLiteral("3.15"));
        QVERIFY(Note(1)->text().isEmpty());
    }

    // Whatever the language, a note moves no field and widens no window, and every button
    // leaves room around its text.
    void layoutHolds() {
        // Lets pending events run, so that the layout has settled before it is measured.
        QTest::qWait(0);
        // The fields sit inside group boxes, so their positions are mapped to the window. A box
        // that moved as a whole would otherwise go unnoticed.
        const auto places = [&] {
            QList<QRect> all;
            for (int k = 0; k < pricing::MultiplierCount; ++k)
                all << QRect(Field(k)->mapTo(window_.get(), QPoint()), Field(k)->size());
            return all;
        };
        const QList<QRect> before = places();
        const QSize size = window_->size();
        // The first status field and the first reason field start at the same x, so the columns
        // line up across the two groups.
        QCOMPARE(before[0].x(), before[pricing::StatusCount].x());
        // Four kinds of bad value, spread over both groups: no number, zero, nothing at all, and a
        // number too large for a double.
        for (const auto& [k, text] : {std::pair{1, "abc"}, {6, "0"}, {7, ""}, {3, "1e999"}}) {
            Field(k)->setText(QString::fromUtf8(text));
            // Makes sure the note is really there; without it the unchanged positions below would
            // prove nothing.
            QVERIFY(Note(k)->isVisibleTo(window_.get()));
        }
        QTest::qWait(0);
        QCOMPARE(places(), before);
        QCOMPARE(window_->width(), size.width());
        // The height may shrink but not grow, while the width has to stay exactly the same.
        QVERIFY(window_->height() <= size.height());
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            // Measured on a copy without the "&", which marks the Alt-key and is not drawn. Two
            // average characters must be left over, one for each side.
            const int text =
                button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
            QVERIFY2(button->width() - text >= 2 * button->fontMetrics().averageCharWidth(),
                     qPrintable(button->text()));
        }
    }

    // No window or dialog has two controls on one Alt-key, and every Alt-key can be typed on
    // the language's keyboard: the window, and the questions it asks with Qt's buttons.
    void altKeysAreUniqueAndTypeable() {
        CheckAltKeys(window_.get(), "the factors window");
        // A failure inside CheckAltKeys returns only from that function, so the test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;
        struct Box {
            const char* what;
            QMessageBox::StandardButtons buttons;
        };
        for (const Box& each :
             {Box{"unsaved changes",
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel},
              Box{"writing over a longer file", QMessageBox::Yes | QMessageBox::No},
              Box{"a warning", QMessageBox::Ok}}) {
            // Only the buttons matter here, so the text is a bare "?". The standard buttons get
            // their words, and with them their Alt-keys, from Qt's translations.
            QMessageBox box(QMessageBox::Question, QStringLiteral("Bidquill Factors"),
                            QStringLiteral("?"), each.buttons, window_.get());
            // Shown rather than run with exec(), which would wait for an answer.
            box.show();
            CheckAltKeys(&box, each.what);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // In the pseudo-language every text the window shows is the program's own, translated:
    // a word of plain ASCII letters is a text no translation reaches.
    void pseudoLanguageLeavesNoEnglish() {
        if (Language() != QLatin1String("en_XA"))
            QSKIP("for the pseudo-language");
        // Two bad values, so that the texts of their notes are among the labels gathered below.
        Field(1)->setText(QStringLiteral("abc"));
        Field(2)->setText(QStringLiteral("-1"));
        // Three or more ASCII letters with no word character on either side. The Unicode option
        // makes accented letters word characters: in "Sàving" the "ving" follows "à" and does not
        // match, while a plain "Saving" does.
        static const QRegularExpression plainWord(
            QStringLiteral("(?<![%&\\w.])[A-Za-z]{3,}(?!\\w)"),
            QRegularExpression::UseUnicodePropertiesOption);
        QStringList texts;
        for (QLabel* label : window_->findChildren<QLabel*>())
            texts << label->text();
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
            texts << button->text();
        for (QGroupBox* group : window_->findChildren<QGroupBox*>())
            texts << group->title();
        // Taken by value, because remove() changes the text.
        for (QString text : texts) {
            // The user's own text and the file's name are shown as they are.
            text.remove(QStringLiteral("'abc'"))
                .remove(scratch_.filePath(QStringLiteral("setting.dat")));
            QVERIFY2(!plainWord.match(text).hasMatch(), qPrintable(text));
        }
    }

    // A number decides the words in the language's own forms: Polish has three ("1 bajt",
    // "3 bajty", "5 bajtów", "22 bajty"), English two, Turkish one.
    void countsDecideTheWords() {
        struct Case {
            const char* language;
            int extra;
            const char* shown;
        };
        // Each piece takes in words that change with the number: "it" and "them" in English. In
        // Polish, numbers ending in 2 to 4 take the form of 3, except 12 to 14, which take that of
        // 5; hence 22 goes with 3 and 13 with 5.
        static const Case cases[] = {
            {"en", 1,
             "1 byte after the nine factors, which Bidquill does not read; Save asks "
             "before writing over it."},
            {"en", 2,
             "2 bytes after the nine factors, which Bidquill does not read; Save asks "
             "before writing over them."},
            {"de", 1, "1 Byte nach den neun Faktoren, das"},
            {"de", 2, "2 Bytes nach den neun Faktoren, die"},
            {"fr", 1, "1 octet après"},
            {"fr", 2, "2 octets après"},
            {"pl", 1, "jest 1 dodatkowy bajt, którego"},
            {"pl", 3, "są 3 dodatkowe bajty, których"},
            {"pl", 5, "jest 5 dodatkowych bajtów, których"},
            {"pl", 13, "jest 13 dodatkowych bajtów"},
            {"pl", 22, "są 22 dodatkowe bajty"},
            {"es", 1, "1 byte tras"},
            {"es", 2, "2 bytes tras"},
            {"it", 1, "sovrascriverlo."},
            {"it", 2, "sovrascriverli."},
            {"nl", 1, "1 byte na"},
            {"nl", 2, "2 bytes na"},
            {"pt_BR", 1, "1 byte depois"},
            {"pt_BR", 2, "2 bytes depois"},
            {"tr", 1, "okumadığı 1 bayt var"},
            {"tr", 2, "okumadığı 2 bayt var"},
        };
        int checked = 0;
        for (const Case& c : cases) {
            if (Language() != QLatin1String(c.language))
                continue;
            const QString path = scratch_.filePath(QStringLiteral("longer.dat"));
            // QFile::copy does not write over an existing file, so the one from the row before has
            // to go first.
            QFile::remove(path);
            QVERIFY(QFile::copy(scratch_.filePath(QStringLiteral("setting.dat")), path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            // The copy holds nine whole records of 8 bytes, so an extra of 22 makes a file of 94
            // bytes, of which 22 are left over.
            QCOMPARE(file.write(QByteArray(c.extra, 'x')), qint64{c.extra});
            file.close();
            window_->OpenFile(path.toStdString());
            const QString shown = window_->findChild<QLabel*>("status")->text();
            // Only part of the sentence is pinned for most languages, so it is looked for within
            // the status text.
            QVERIFY2(shown.contains(QString::fromUtf8(c.shown)), qPrintable(shown));
            ++checked;
        }
        if (checked == 0)
            QSKIP("no counts pinned for this language");
        // A language listed here needs at least two numbers: a single row could not show that the
        // number decides the words.
        QVERIFY(checked >= 2);
    }

    // Closing with changes asks, in the language, with Qt's buttons in it too.
    void unsavedChangesDialog() {
        if (Want() == nullptr)
            QSKIP("no texts pinned for this language");
        const Texts& want = *Want();
        Field(0)->setText(QStringLiteral("2.5"));
        QString text;
        QString discard;
        QString cancel;
        // Set up before close(), which does not return until the question is answered. The timer
        // fires once the dialog's own event loop runs, and answers it from there.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Returns from the lambda only. Without a box the three texts stay empty, so the
            // comparisons after close() fail as well.
            QVERIFY(box);
            text = box->text();
            // The words alone are compared here; the Alt-keys of these buttons are checked in
            // altKeysAreUniqueAndTypeable.
            discard = box->button(QMessageBox::Discard)->text().remove(u'&');
            cancel = box->button(QMessageBox::Cancel)->text().remove(u'&');
            box->button(QMessageBox::Cancel)->click();
        });
        window_->close();
        QCOMPARE(text, want.question);
        QCOMPARE(discard, want.discard);
        QCOMPARE(cancel, want.cancel);
        // Cancel has to call off the closing itself, not just put the question away.
        QVERIFY(window_->isVisible());
    }
    // The messages of an import and of a file that cannot be read: each line translated in
    // full, after the same place; the user's text, names and numbers in it as they were.
    // In English, byte for byte the command's.
    void refusalsInTheLanguage() {
        // Different mistakes in one text: a line without "=", a misspelt and an unknown name, a
        // factor given twice, a value that is no number and one too large. The 100 letters at the
        // end are longer than the 60 bytes at which Quoted cuts, so a shortened quotation comes up
        // too.
        const std::string text = "status.0 = 3.46\n"
                                 "this line has no equals sign\n"
                                 "indispensible = 2\n"
                                 "qqqqqqqqqqqq = 2\n"
                                 "none = 1\n"
                                 "status.0 = 3.5\n"
                                 "status.1 = abc\n"
                                 "status.2 = 1e999\n" +
                                 std::string(100, 'x') + "\n";
        const std::string folder = scratch_.path().toStdString();
        std::vector<factors::Refusal> refusals;
        // Runs one reading and keeps a copy of its refusal; the return in the handler skips QFAIL,
        // which is reached only if nothing was thrown. The order of the calls matters, as
        // refusals[0] and refusals[1] are looked at by index at the end.
        const auto refused = [&](auto read) {
            try {
                read();
            } catch (const factors::Refusal& refusal) {
                refusals.push_back(refusal);
                return;
            }
            QFAIL("not refused");
        };
        refused([&] {
            std::istringstream in(text);
            factors::ReadFactorsText(in, "factors.txt");
        });
        refused([&] {
            // The path given is the scratch folder itself, so the refusal comes from a file error
            // and not from a line of text.
            std::istringstream none;
            factors::ReadFactorsInput(folder, none);
        });
        // Thirty bad lines in one text. No number of messages is pinned for it; the loop below
        // asks only that the translation has as many lines as the refusal has messages.
        std::string many;
        for (int line = 0; line < 30; ++line)
            many += "nonsense\n";
        refused([&] {
            std::istringstream in(many);
            factors::ReadFactorsText(in, "many.txt");
        });
        int cuts = 0;
        for (const factors::Refusal& refusal : refusals) {
            const QStringList shown = factors::RefusalText(refusal).split(u'\n');
            // Line i, message i and wording i are read together below, which holds only while the
            // counts agree and no message contains a line break.
            QCOMPARE(shown.size(), static_cast<qsizetype>(refusal.messages().size()));
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const QString english = QString::fromStdString(refusal.messages()[i]);
                const factors::Wording& wording = refusal.wordings()[i];
                // English ends here: the line must equal the message exactly, and the checks for
                // translated lines do not apply.
                if (Language() == u"en") {
                    QCOMPARE(shown[i], english);
                    continue;
                }
                QVERIFY2(shown[i] != english, qPrintable(english));
                // The system's English reason must not be left standing inside a translated
                // sentence.
                if (wording.error)
                    QVERIFY2(!shown[i].contains(QString::fromStdString(wording.error->reason())),
                             qPrintable(shown[i]));
                QVERIFY2(shown[i].startsWith(QString::fromStdString(wording.where)),
                         qPrintable(shown[i]));
                // A file's error is worded again whole; other arguments are kept.
                for (const factors::Argument& argument :
                     wording.error ? std::vector<factors::Argument>{} : wording.arguments) {
                    QVERIFY2(shown[i].contains(QString::fromStdString(argument.text)),
                             qPrintable(shown[i]));
                    // A quotation cut short says the text's length in the language's words.
                    if (argument.format.text != nullptr) {
                        // Builds the cut quotation as the language words it: the count picks the
                        // plural form and fills in the number, and the quoted text takes the place
                        // of "%1". The result must stand in the line as it is.
                        const QString cut = QCoreApplication::translate(
                                                factors::FormatContext, argument.format.text,
                                                nullptr, static_cast<int>(argument.count))
                                                .replace(QStringLiteral("%1"),
                                                         QString::fromStdString(argument.text));
                        QVERIFY2(shown[i].contains(cut),
                                 qPrintable(shown[i] + QStringLiteral(" / ") + cut));
                        ++cuts;
                    }
                }
            }
        }
        QCOMPARE(refusals[0].messages().size(), std::size_t{9});
        // Shows that the check on cut quotations was really reached. English leaves the loop body
        // before it, so there the count stays 0.
        QVERIFY(Language() == u"en" || cuts > 0);
        QVERIFY(refusals[1].wordings()[0].error.has_value());
    }
};

// Makes the QApplication before any slot runs, which the window needs and which initTestCase hands
// to LoadTranslations. The class is defined in a .cpp file, so its .moc has to be included below
// for Q_OBJECT to link.
QTEST_MAIN(FactorsLanguageTest)

#include "factors_language_test.moc"
