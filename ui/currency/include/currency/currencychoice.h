#pragma once

#include "calculator/currency.h"

#include <QString>

// The currency the conversions use, as the user sees and keeps it.
struct CurrencyChoice {
    const ukalvex::Currency *currency = &ukalvex::deutschemark;
    ukalvex::Rounding rounding = ukalvex::Rounding::halfup;
};

// The currency's name in the user's language ("Austrian schilling").
QString currencyname(const ukalvex::Currency &currency);
// The line the menu lists it by: «Austrian schilling (ATS), 1945–2002».
QString currencyentry(const ukalvex::Currency &currency);

// The choice kept in the user's settings ($XDG_CONFIG_HOME/kalvex/), or
// without one the currency of the locale's country, where it used one of
// them; the Mark otherwise.
CurrencyChoice keptcurrency();
// Keeps the choice for the next start.
void keepcurrency(const CurrencyChoice &choice);
