#pragma once

#include "calculator/currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace ukalvex {

// Reads an amount out of a pasted UTF-8 text, as bank statements,
// spreadsheets and web pages write one: "1.234,56 €", "DM 500", "-12,30".
// Accepted, once blanks (space, no-break space, narrow no-break space, and
// tabs and line ends, which a copied spreadsheet cell brings) are taken off
// both ends:
// - one currency mark, "€", "EUR" or one of the marks of the currency given
//   ("DM", "DEM"; "öS", "ATS"; ...), in any case, at the start or the end,
//   with or without one blank between it and the number;
// - then an optional "-" or "+";
// - digits with at most one decimal separator. Before the separator the
//   digits may be grouped by threes with one kind of mark: the other of "."
//   and ",", a blank of either kind above, or an apostrophe ("'" or "’");
//   In place of the digits after the separator, one or two hyphens or en
//   dashes of one kind mark a whole amount, as price lists and contracts
//   write one: "1.000,- DM", "DM 1.000,--", "1.000,– €".
// Returns the amount as it would have been typed: the sign if "-", the
// digits without grouping, the separator, which a whole amount written
// with a dash does not get. At most 14 characters, the entry's limit, and
// always a text that parsenumber reads. Anything else, an exponent or a
// second number included, gives no amount.
std::optional<std::string> pastedamount(std::string_view text, char decimalsep,
                                        const Currency &currency = deutschemark);

} // namespace ukalvex
