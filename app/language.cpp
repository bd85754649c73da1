/*
 * Turns the locale variables into an ordered list of languages and loads the first program
 * translation that fits, with Qt's own for the same language. Loading is done in the constructor;
 * `install` later passes the application pointers to the two members, so the Translations object
 * has to live as long as its texts are wanted.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

bool isclocale(const QByteArray &locale)
{
    return locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX";
}

// "de_DE.UTF-8@euro" gives "de_DE".
QString withoutcodeset(const QByteArray &name)
{
    QByteArray language = name;
    for (const char mark : {'@', '.'})
        if (const qsizetype at = language.indexOf(mark); at >= 0)
            language.truncate(at);
    return QString::fromLatin1(language);
}

} // namespace

QStringList messagelanguages(const QByteArray &language, const QByteArray &lcall,
                             const QByteArray &lcmessages, const QByteArray &lang)
{
    // An empty variable counts as unset: LC_ALL="" with LANG=de_DE gives de_DE.
    const QByteArray locale = !lcall.isEmpty() ? lcall : !lcmessages.isEmpty() ? lcmessages : lang;
    // The C locale's texts are fixed, whatever LANGUAGE asks for.
    if (isclocale(locale))
        return {};
    QStringList languages;
    for (const QByteArray &one : language.split(':'))
        if (!one.isEmpty())
            languages.append(withoutcodeset(one));
    // Reached with an empty list when LANGUAGE is empty or holds nothing but colons.
    if (languages.isEmpty())
        languages.append(withoutcodeset(locale));
    return languages;
}

QStringList messagelanguages()
{
    return messagelanguages(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                            qgetenv("LANG"));
}

Translations::Translations(const QStringList &languages)
{
    for (const QString &language : languages) {
        // "kalvex_de_DE" falls back to "kalvex_de".
        if (program_.load(QStringLiteral("kalvex_") + language, QStringLiteral(":/i18n"))) {
            (void)qt_.load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            // The program's translation alone ends the search; if Qt's is missing, its dialogs
            // stay untranslated.
            return;
        }
    }
}

void Translations::install()
{
    if (!program_.isEmpty())
        QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
}
