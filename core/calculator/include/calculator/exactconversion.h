#pragma once

#include "calculator/currency.h"

#include <string>
#include <string_view>

namespace ukalvex {

// Conversions as Regulation 1103/97 Art. 4 and 5 prescribe them, computed
// exactly from the amount's decimal digits and the rate's: into euro by
// dividing by the rate, out of euro by multiplying, the result rounded half
// away from zero to the cent or to the currency's smallest unit. The amount
// is a number text in the separator given; one that does not parse throws
// numtext::EConvertError, as parsing it for any calculation would.
//
// The result is written with its places in full as long as that fits the
// display's 20 characters; a larger one in the general format, rounded to
// 15 significant digits.
std::string toeuro(std::string_view amount, const Currency &from, Rounding rounding,
                   char separator);
std::string fromeuro(std::string_view amount, const Currency &to, char separator);

} // namespace ukalvex
