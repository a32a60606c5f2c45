#include "translations/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace bidquill {

namespace {

// The translated languages (translations/languages.txt, and the pseudo-language), by code.
QStringList Translated() {
    return QStringLiteral(BIDQUILL_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

QStringList TranslatedLanguages(const QLocale& locale) {
    const QStringList translated = Translated();
    QStringList found;
    for (const QString& name : locale.uiLanguages()) {
        const QString code = QString(name).replace(u'-', u'_');
        // A code of its own first ("pt_BR", "en_XA"); then any other of the same language:
        // Brazilian Portuguese for every Portuguese, closer than English.
        QString match;
        if (translated.contains(code)) {
            match = code;
        } else {
            const QLocale::Language language = QLocale(name).language();
            if (language == QLocale::C || language == QLocale::English) {
                break; // English before any translation: English
            }
            for (const QString& each : translated) {
                if (QLocale(each).language() == language) {
                    match = each;
                    break;
                }
            }
        }
        if (!match.isEmpty() && !found.contains(match)) {
            found << match;
        }
    }
    return found;
}

QString TranslatedLanguage(const QLocale& locale) {
    const QStringList languages = TranslatedLanguages(locale);
    return languages.isEmpty() ? QString() : languages.front();
}

QStringList TranslationFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program + QStringLiteral("/../share/bidquill/translations")};
#ifdef _WIN32
    folders.prepend(program + QStringLiteral("/translations"));
#endif
    return folders;
}

QString LoadTranslations(QCoreApplication& application) {
    // The language first: under English nothing else is done, not even the folders' names.
    if (TranslatedLanguage(QLocale::system()).isEmpty())
        return {};
    return LoadTranslations(application, TranslationFolders());
}

QString LoadTranslations(QCoreApplication& application, const QStringList& folders) {
    // Each language the desktop prefers in turn, until one has its translation.
    for (const QString& language : TranslatedLanguages(QLocale::system())) {
        for (const QString& folder : folders) {
            auto* own = new QTranslator(&application);
            if (!own->load(QStringLiteral("bidquill_") + language, QDir::cleanPath(folder))) {
                delete own;
                continue;
            }
            QCoreApplication::installTranslator(own);
            // Qt's own texts where Qt has them in that language; the program's without them.
            auto* qt = new QTranslator(&application);
            if (qt->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qt);
            else
                delete qt;
            return language;
        }
    }
    return {};
}

} // namespace bidquill
