#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool messagesinclocale(const QByteArray &lcall, const QByteArray &lcmessages, const QByteArray &lang)
{
    const QByteArray locale = !lcall.isEmpty() ? lcall : !lcmessages.isEmpty() ? lcmessages : lang;
    return locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX";
}

bool messagesinclocale()
{
    return messagesinclocale(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}

// Qt's system locale lists LANGUAGE and the message locale as its
// languages, as gettext chooses them, but knows nothing of the C locale's
// fixed texts.
Translations::Translations()
{
    if (!messagesinclocale())
        load(QLocale::system());
}

Translations::Translations(const QLocale &locale)
{
    load(locale);
}

void Translations::load(const QLocale &locale)
{
    // "kalvex_de_DE" falls back to "kalvex_de".
    if (program_.load(locale, QStringLiteral("kalvex"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        (void)qt_.load(QLocale(program_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install()
{
    if (!program_.isEmpty())
        QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
}
