#include "translations/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace bidquill {

QString TranslatedLanguage(const QLocale& locale) {
    for (const QString& name : locale.uiLanguages()) {
        switch (QLocale(name).language()) {
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::French:
            return QStringLiteral("fr");
        case QLocale::Spanish:
            return QStringLiteral("es");
        case QLocale::Italian:
            return QStringLiteral("it");
        // Brazilian Portuguese for every Portuguese: closer than English.
        case QLocale::Portuguese:
            return QStringLiteral("pt_BR");
        case QLocale::Dutch:
            return QStringLiteral("nl");
        case QLocale::Polish:
            return QStringLiteral("pl");
        case QLocale::Turkish:
            return QStringLiteral("tr");
        case QLocale::C:
        case QLocale::English:
            return {};
        default:
            break;
        }
    }
    return {};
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
    const QString language = TranslatedLanguage(QLocale::system());
    if (language.isEmpty())
        return {};
    bool loaded = false;
    for (const QString& folder : folders) {
        auto* own = new QTranslator(&application);
        if (own->load(QStringLiteral("bidquill_") + language, QDir::cleanPath(folder))) {
            QCoreApplication::installTranslator(own);
            loaded = true;
            break;
        }
        delete own;
    }
    if (!loaded)
        return {};
    // Qt's own texts where Qt has them in that language; the program's texts without them.
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace bidquill
