// The window in the desktop's language: the texts of the language that LANG (set by the test's
// environment) names, from the .qm files as built, Qt's own texts included; English exactly as
// ever under C, English and an untranslated language. Every text whole in its control.
#include "pricing/multiplier_names.h"
#include "settings/io_error.h"
#include "translations/language.h"
#include "widget_test_main.h"
#include "window_fixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

using namespace windowtest;

namespace {

// Checks the window in one language per run: the environment names it, initTestCase() loads its
// translations once, and the tests compare what the controls and error boxes show with a table of
// expected texts. A language missing from the table skips those comparisons, but still goes
// through everyTextFits(), which needs no expected wording and measures the text in each control.
// The members here are filled by position, so a new one must be added at the same place in every
// language's entry. As all are strings, two swapped texts still compile and only fail when the
// test runs.
struct Texts {
    QString value, status, reason, bidMade, bidToMake, allValues, calculate;
    // The note is pinned by its beginning only, so a change further down needs no change here.
    QString firstStatus, lastReason, noteStart, noteName;
    // What the user gets to see in error boxes, with the full stop at the end; the last is for an
    // I/O error number without wording of its own.
    QString noSelection, okButton, notANumber, fileNotFound, numbered;
};

// The texts a player sees in each language (docs/glossary.md).
const std::map<QString, Texts>& Expected() {
    // Built at the first call and kept until the program ends, so references and pointers to its
    // entries stay valid.
    static const std::map<QString, Texts> expected{
        {QStringLiteral("en"),
         {"Value", "Player status", "Reason", "Bid made", "Bid to make", "all values *1000",
          "Calculate", "Indispensable", "none",
          "OK, this Util, although helpful is still not perfect and we could do with \n"
          "some help researching the prices.  Please e-mail Bidquill Research \n"
          "(research@bidquill.example) if you would like to be a researcher for this \n",
          "Note", "Choose a player status and a reason.", "OK",
          "'abc' is not a valid whole number.", "File not found.", "I/O error 27."}},
        {QStringLiteral("de"),
         {"Wert", "Spielerstatus", "Grund", "Bisheriges Gebot", "Neues Gebot", "alle Werte *1000",
          "Berechnen", "Unverzichtbar", "keiner",
          "Dieses Programm ist zwar hilfreich, aber noch nicht perfekt", "Hinweis",
          "Wählen Sie einen Spielerstatus und einen Grund.", "OK",
          "„abc“ ist keine gültige ganze Zahl.", "Datei nicht gefunden.", "E/A-Fehler 27."}},
        {QStringLiteral("pl"),
         {"Wartość", "Status zawodnika", "Powód", "Złożona oferta", "Oferta do złożenia",
          "wszystkie wartości *1000", "Oblicz", "Niezastąpiony", "brak",
          "Ten program jest pomocny, ale wciąż nie jest doskonały", "Uwaga",
          "Wybierz status zawodnika i powód.", "OK", "„abc” nie jest prawidłową liczbą całkowitą.",
          "Nie znaleziono pliku.", "Błąd wejścia-wyjścia 27."}},
        {QStringLiteral("fr"),
         {"Valeur", "Statut du joueur", "Motif", "Offre faite", "Offre à faire",
          "toutes les valeurs *1000", "Calculer", "Indispensable", "aucun",
          "Cet utilitaire est utile, mais il n'est ", "Remarque",
          "Choisissez le statut du joueur et un motif.", "OK",
          "« abc » n'est pas un nombre entier valide.", "Fichier introuvable.",
          "Erreur d'E/S 27."}},
        {QStringLiteral("es"),
         {"Valor", "Estado del jugador", "Motivo", "Oferta hecha", "Oferta a hacer",
          "todos los valores *1000", "Calcular", "Imprescindible", "ninguno",
          "Esta utilidad es práctica, pero aún no e", "Nota",
          "Elige un estado del jugador y un motivo.", "Aceptar",
          "«abc» no es un número entero válido.", "Archivo no encontrado.", "Error de E/S 27."}},
        {QStringLiteral("it"),
         {"Valore", "Stato del giocatore", "Motivo", "Offerta fatta", "Offerta da fare",
          "tutti i valori *1000", "Calcola", "Indispensabile", "nessuno",
          "Questa utility è utile, ma non è ancora ", "Nota",
          "Scegli uno stato del giocatore e un motivo.", "OK",
          "«abc» non è un numero intero valido.", "File non trovato.", "Errore di I/O 27."}},
        {QStringLiteral("pt_BR"),
         {"Valor", "Status do jogador", "Motivo", "Proposta feita", "Proposta a fazer",
          "todos os valores *1000", "Calcular", "Indispensável", "nenhum",
          "Este utilitário ajuda, mas ainda não é p", "Observação",
          "Escolha um status do jogador e um motivo.", "OK",
          "“abc” não é um número inteiro válido.", "Arquivo não encontrado.", "Erro de E/S 27."}},
        {QStringLiteral("nl"),
         {"Waarde", "Spelerstatus", "Reden", "Gedaan bod", "Te doen bod", "alle waarden *1000",
          "Berekenen", "Onmisbaar", "geen", "Dit hulpprogramma is handig, maar nog ni", "Opmerking",
          "Kies een spelerstatus en een reden.", "OK", "‘abc’ is geen geldig geheel getal.",
          "Bestand niet gevonden.", "I/O-fout 27."}},
        {QStringLiteral("tr"),
         {"Değer", "Oyuncu durumu", "Neden", "Yapılan teklif", "Yapılacak teklif",
          "tüm değerler *1000", "Hesapla", "Vazgeçilmez", "yok",
          "Bu araç yararlı olsa da henüz kusursuz d", "Not",
          "Bir oyuncu durumu ve bir neden seçin.", "Tamam", "“abc” geçerli bir tam sayı değil.",
          "Dosya bulunamadı.", "G/Ç hatası 27."}},
    };
    return expected;
}

// The language the test's environment says the window speaks (BIDQUILL_TEST_LANGUAGE).
QString Language() {
    // English when the variable is not set, so the program can be started by hand without it.
    return qEnvironmentVariable("BIDQUILL_TEST_LANGUAGE", QStringLiteral("en"));
}

// Takes its argument by value because remove() changes it. Needed for the real error box, which
// may break its message into lines.
QString WithoutSpace(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s"));
    return text.remove(space);
}

} // namespace

class LanguageTest : public WindowFixture {
    Q_OBJECT

    // The texts pinned for the language; none for one without them (the pseudo-language).
    const Texts* Want() {
        // find() adds nothing for an unknown language, so the caller gets a null pointer and must
        // test it before use.
        const auto found = Expected().find(Language());
        return found == Expected().end() ? nullptr : &found->second;
    }

  private slots:
    void initTestCase() {
        // What the program loads at start, from the build's .qm files.
        const QString loaded = bidquill::LoadTranslations(
            TBidquillApplication::Instance(), {QStringLiteral(BIDQUILL_TEST_TRANSLATIONS)});
        // An empty result means that no translation was loaded, which is right for English only.
        // If German is expected and its file is not found, "en" against "de" fails here, before
        // any window is opened.
        QCOMPARE(loaded.isEmpty() ? QStringLiteral("en") : loaded, Language());
    }

    void init() {
        StartInFreshFolder();
        WriteSettings(SettingsBytes(Defaults));
    }
    void cleanup() { Finish(); }

    void labelsListsAndNote() {
        // Must come before the pointer is followed on the next line.
        if (Want() == nullptr)
            QSKIP("no texts pinned for this language");
        const Texts& want = *Want();
        Open();
        QCOMPARE(form_->Label6->text(), want.value);
        QCOMPARE(form_->Label5->text(), want.bidMade);
        QCOMPARE(form_->Label4->text(), want.status);
        QCOMPARE(form_->Label3->text(), want.reason);
        QCOMPARE(form_->Label2->text(), want.bidToMake);
        QCOMPARE(form_->Label1->text(), want.allValues);
        QCOMPARE(form_->Button1->text(), want.calculate);
        // The caption of this button and the window's title are not translated, so they stand here
        // and not in the table.
        QCOMPARE(form_->Button2->text(), QStringLiteral("Button2"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Bidquill"));
        QCOMPARE(form_->cbx_status->itemText(0), want.firstStatus);
        // Counted from 0, the reasons end at 3 and the statuses at 4. Both lists close with the
        // same word, "keiner" in German, so one expected text serves for both.
        QCOMPARE(form_->cbx_reseon->itemText(3), want.lastReason);
        QCOMPARE(form_->cbx_status->itemText(4), want.lastReason);
        // On failure the whole note is printed, as the place where it departs from the expected
        // beginning is not known.
        QVERIFY2(form_->Memo1->toPlainText().startsWith(want.noteStart),
                 qPrintable(form_->Memo1->toPlainText()));
        QCOMPARE(form_->Memo1->accessibleName(), want.noteName);
        // The game the note names by default, described in the language.
        QCOMPARE(form_->Memo1->toPlainText().contains(QLatin1String("your club-management game")),
                 Language() == u"en");
        // The fields have no text of their own to name them, so a screen reader must be given the
        // same words as the label shows.
        QCOMPARE(form_->spe_Value->accessibleName(), want.value);
        QCOMPARE(form_->cbx_status->accessibleName(), want.status);
        // Numbers as ever: digits alone, no grouping.
        form_->spe_NewBid->SetValue(1234567);
        // Grouping by the language's habits would give "1.234.567" in German.
        QCOMPARE(form_->spe_NewBid->text(), QStringLiteral("1234567"));
    }

    // The real error box: its text and its button in the language.
    void errorBox() {
        if (Want() == nullptr)
            QSKIP("no texts pinned for this language");
        const Texts& want = *Want();
        OpenActive();
        // From here on an error opens the real dialog, so this has to come before Calculate().
        TBidquillApplication::SetErrorBox({});
        QString text;
        QString button;
        // Queued first, because Calculate() does not return while the dialog is open. The timer
        // runs in the dialog's event loop, reads both texts and closes it.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            // A button's text may hold "&" in front of its shortcut letter: "&OK" is shown as
            // "OK".
            button = box->button(QMessageBox::Ok)->text().remove(u'&');
            box->button(QMessageBox::Ok)->click();
        });
        // Nothing has been chosen in the two lists, and that is the error expected.
        Calculate();
        QCOMPARE(WithoutSpace(text), WithoutSpace(want.noSelection));
        QCOMPARE(button, want.okButton);
    }

    // The messages of the window, of the fields and of the settings file.
    void errorTexts() {
        if (Want() == nullptr)
            QSKIP("no texts pinned for this language");
        const Texts& want = *Want();
        Open();
        // Both lists get a valid choice below, so the text "abc" is the only thing left to
        // complain about.
        Enter(form_->spe_Value, QStringLiteral("abc"));
        form_->cbx_status->setCurrentIndex(0);
        form_->cbx_reseon->setCurrentIndex(0);
        Calculate();
        // Number 2 has a message of its own; 27, in the next line, has none and must give the
        // general text with the number in it.
        TBidquillApplication::Instance().Guarded([] { throw settings::IOError(2); });
        TBidquillApplication::Instance().Guarded([] { throw settings::IOError(27); });
        // Checked before the entries are read, since the lines below rely on there being three.
        QCOMPARE(boxes_.size(), 3);
        QCOMPARE(boxes_[0].text, want.notANumber);
        QCOMPARE(boxes_[1].text, want.fileNotFound);
        QCOMPARE(boxes_[2].text, want.numbered);
    }

    // Every text whole in its control, in the fonts the window uses: the labels within the
    // window and clear of their fields, the button's caption within the button, each list
    // entry within its closed list, the whole note within its field. The lists set their letters
    // smaller where an entry is wide: no translated entry may be wider than the widest English
    // one, so that no language gets smaller letters than English.
    void everyTextFits() {
        Open();
        const QRect window = form_->rect();
        // Finds the labels wherever they are nested, so a new one is measured without being listed
        // here. Hidden ones are left out, as nobody sees them cut off.
        for (QLabel* label : form_->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            // The width of the text as one line in the label's own font. The second condition
            // below also catches a label that is wide enough but reaches over the window's edge.
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(label->width() >= needed && window.contains(label->geometry()),
                     qPrintable(QStringLiteral("%1: %2 wide, needs %3, at %4")
                                    .arg(label->text())
                                    .arg(label->width())
                                    .arg(needed)
                                    .arg(label->x())));
            // right() is the last column inside the label: at x 10 and 50 wide it is 59, so a
            // field starting at 60 just passes.
            if (QWidget* field = label->buddy())
                QVERIFY2(label->geometry().right() < field->x(), qPrintable(label->text()));
        }
        // The caption does not have the whole button to itself. The style is asked for the part
        // left inside borders and padding, which differs from one style to the next.
        for (QPushButton* button : {form_->Button1, form_->Button2}) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(needed <= room.width(), qPrintable(QStringLiteral("%1: %2 of %3")
                                                            .arg(button->text())
                                                            .arg(needed)
                                                            .arg(room.width())));
        }
        // Collected over both lists and reported at the end, so that a translator sees all entries
        // that are too wide in one run.
        QStringList tooWide;
        int widestEnglish = 0;
        // Taken from the program's own table, which stays English whatever language is loaded.
        for (const pricing::MultiplierName& name : pricing::MultiplierNames) {
            widestEnglish =
                std::max(widestEnglish,
                         form_->fontMetrics().horizontalAdvance(QString::fromUtf8(name.listText)));
        }
        // Room is what the style leaves for the text of the closed list, without frame and arrow,
        // less 2 pixels: an edit field of 120 leaves 118.
        for (QComboBox* list : {form_->cbx_status, form_->cbx_reseon}) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.rect = list->rect();
            option.frame = true;
            const int room = list->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, list)
                                 .width() -
                             2;
            for (int i = 0; i < list->count(); ++i) {
                // Measured in the form's font, as the English width was. The list's own font may
                // already have been made smaller, which would hide an entry that is too wide.
                const int wide = form_->fontMetrics().horizontalAdvance(list->itemText(i));
                if (wide > widestEnglish)
                    tooWide << QStringLiteral("%1 (%2)").arg(list->itemText(i)).arg(wide);
                // This time in the list's own font, because here the question is whether the entry
                // fits as it is really drawn.
                const int needed = list->fontMetrics().horizontalAdvance(list->itemText(i));
                QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1: %2 of %3")
                                                        .arg(list->itemText(i))
                                                        .arg(needed)
                                                        .arg(room)));
            }
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(QStringLiteral("wider than English (%1): %2")
                                                   .arg(widestEnglish)
                                                   .arg(tooWide.join(QStringLiteral(", ")))));
        QPlainTextEdit* note = form_->Memo1;
        // The document keeps its margin on both sides, so it counts twice; a margin of 4 takes 8
        // pixels off the width and off the height.
        const int margins = 2 * static_cast<int>(std::ceil(note->document()->documentMargin()));
        const QRect area = note->contentsRect();
        const QFontMetrics metrics(note->font());
        int height = 0;
        // Each paragraph is wrapped at the width inside the margins with no limit on its height,
        // and the heights are added up. An empty line is measured as a blank, since it takes up a
        // line in the field but an empty text would add no height.
        for (const QString& line : note->toPlainText().split(u'\n'))
            height +=
                metrics
                    .boundingRect(QRect(0, 0, area.width() - margins, INT_MAX), Qt::TextWordWrap,
                                  line.isEmpty() ? QStringLiteral(" ") : line)
                    .height();
        // The sum must fit into the field, so that the note can be read without scrolling.
        QVERIFY2(height <= area.height() - margins,
                 qPrintable(QStringLiteral("the note needs %1 of %2 pixels at %3 points")
                                .arg(height)
                                .arg(area.height() - margins)
                                .arg(note->font().pointSizeF())));
    }
};

int main(int argc, char* argv[]) {
    return widgettest::Run<LanguageTest>(argc, argv);
}

#include "language_test.moc"
