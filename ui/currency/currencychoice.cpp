/*
 * Gives the conversion currency its name and menu line in the user's language, and reads and
 * writes the user's choice of currency and rounding. The choice is stored by currency code, so
 * neither a new row in the name table nor a change of language disturbs it. keptcurrency and
 * keepcurrency share one settings store and the same two keys: what one writes, the other reads.
 */
#include "currency/currencychoice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include <array>

namespace {

struct Name {
    const char *code;
    const char *name;
};

// The macro only marks the names for the translation tools and leaves them in English;
// currencyname translates them and has to use the same context, "Currency". Keep the array size
// equal to the number of rows, since a spare element would hold null pointers.
constexpr std::array<Name, 21> names{{
    {"ATS", QT_TRANSLATE_NOOP("Currency", "Austrian schilling")},
    {"BEF", QT_TRANSLATE_NOOP("Currency", "Belgian franc")},
    {"BGN", QT_TRANSLATE_NOOP("Currency", "Bulgarian lev")},
    {"CYP", QT_TRANSLATE_NOOP("Currency", "Cypriot pound")},
    {"DEM", QT_TRANSLATE_NOOP("Currency", "Deutsche Mark")},
    {"EEK", QT_TRANSLATE_NOOP("Currency", "Estonian kroon")},
    {"ESP", QT_TRANSLATE_NOOP("Currency", "Spanish peseta")},
    {"FIM", QT_TRANSLATE_NOOP("Currency", "Finnish markka")},
    {"FRF", QT_TRANSLATE_NOOP("Currency", "French franc")},
    {"GRD", QT_TRANSLATE_NOOP("Currency", "Greek drachma")},
    {"HRK", QT_TRANSLATE_NOOP("Currency", "Croatian kuna")},
    {"IEP", QT_TRANSLATE_NOOP("Currency", "Irish pound")},
    {"ITL", QT_TRANSLATE_NOOP("Currency", "Italian lira")},
    {"LTL", QT_TRANSLATE_NOOP("Currency", "Lithuanian litas")},
    {"LUF", QT_TRANSLATE_NOOP("Currency", "Luxembourg franc")},
    {"LVL", QT_TRANSLATE_NOOP("Currency", "Latvian lats")},
    {"MTL", QT_TRANSLATE_NOOP("Currency", "Maltese lira")},
    {"NLG", QT_TRANSLATE_NOOP("Currency", "Dutch guilder")},
    {"PTE", QT_TRANSLATE_NOOP("Currency", "Portuguese escudo")},
    {"SIT", QT_TRANSLATE_NOOP("Currency", "Slovenian tolar")},
    {"SKK", QT_TRANSLATE_NOOP("Currency", "Slovak koruna")},
}};

QSettings settings()
{
    return QSettings(QStringLiteral("kalvex"), QStringLiteral("kalvex"));
}

const QString currencykey = QStringLiteral("currency");
const QString roundingkey = QStringLiteral("roundsup");

} // namespace

QString currencyname(const ukalvex::Currency &currency)
{
    for (const Name &name : names)
        if (currency.code == name.code)
            return QCoreApplication::translate("Currency", name.name);
    // A currency without a row in the table is shown by its bare code.
    return QString::fromLatin1(currency.code.data(), qsizetype(currency.code.size()));
}

QString currencyentry(const ukalvex::Currency &currency)
{
    return QCoreApplication::translate("Currency", "%1 (%2), %3\u2013%4")
        .arg(currencyname(currency),
             QString::fromLatin1(currency.code.data(), qsizetype(currency.code.size())))
        .arg(currency.firstyear)
        .arg(currency.lastyear);
}

CurrencyChoice keptcurrency()
{
    CurrencyChoice choice;
    const QSettings kept = settings();
    const QByteArray code = kept.value(currencykey).toString().toLatin1();
    if (const ukalvex::Currency *currency = ukalvex::findcurrency(code.toStdString())) {
        choice.currency = currency;
        // The stored flag counts only for a currency that allows rounding up; for another one a
        // stored true is passed over and halfup stays.
        if (currency->roundsup && kept.value(roundingkey).toBool())
            choice.rounding = ukalvex::Rounding::up;
        return choice;
    }
    // Without a known stored code the system's territory decides; Austria, for instance, gives AT.
    // If that finds nothing either, choice still holds its defaults, the Mark and halfup.
    const QByteArray territory =
        QLocale::territoryToCode(QLocale::system().territory()).toLatin1();
    if (const ukalvex::Currency *currency = ukalvex::territorycurrency(territory.toStdString()))
        choice.currency = currency;
    return choice;
}

void keepcurrency(const CurrencyChoice &choice)
{
    QSettings kept = settings();
    kept.setValue(currencykey, QString::fromLatin1(choice.currency->code.data(),
                                                   qsizetype(choice.currency->code.size())));
    // Written each time, false included, so that a true from an earlier choice does not outlast
    // it.
    kept.setValue(roundingkey, choice.rounding == ukalvex::Rounding::up);
}
