// The programs' texts in the desktop's language: the program's own translation and Qt's for
// its standard texts (dialog buttons, a text field's context menu), loaded at start.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace bidquill {

// The translation the programs have for the first of the locale's languages that is
// translated ("de", "pt_BR", ...); empty for English, for C, and when an English one, or
// none that is translated, comes first.
QString TranslatedLanguage(const QLocale& locale);

// Every translated language of the locale's languages, in the order the desktop prefers them,
// up to the first English one: LANGUAGE=ja:de gives "de".
QStringList TranslatedLanguages(const QLocale& locale);

// Where the program's .qm files may be, relative to the running program: installed (and in
// the build tree) <program folder>/../share/bidquill/translations; on Windows also
// <program folder>/translations.
QStringList TranslationFolders();

// Loads the translations for the desktop's language (QLocale::system()): the program's own,
// from the first of folders that has it, and Qt's own from Qt's translations folder. Under
// English or C nothing is looked for. Returns the language loaded, or an empty string.
QString LoadTranslations(QCoreApplication& application, const QStringList& folders);
QString LoadTranslations(QCoreApplication& application);

} // namespace bidquill
