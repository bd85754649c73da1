#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ukalvex {

// How a conversion into euro rounds to the cent.
enum class Rounding {
    // Half away from zero, as Regulation 1103/97 Art. 5 prescribes.
    halfup,
    // Up to the next cent whenever the third decimal is above zero: what
    // the Bulgarian euro law prescribes for wages, pensions and social
    // payments converted from leva.
    up,
};

// One of the currencies the euro replaced, at its irrevocable rate.
struct Currency {
    // ISO 4217; the interface names the currency in the user's language.
    std::string_view code;
    // Units per euro, written as the regulation writes it: six significant
    // digits, never an inverse.
    std::string_view rate;
    // The smallest unit a conversion into it rounds to (Reg. 1103/97
    // Art. 5): 0 places for the currencies that had no coins below 1.
    int places;
    // What people wrote after an amount, besides the code.
    std::string_view abbreviation;
    // The day the rate took effect.
    std::string_view since;
    // The years the currency was money: its first, and its last with the
    // euro beside it.
    int firstyear;
    int lastyear;
    // Whether the law knows a second rounding into euro, Rounding::up.
    bool roundsup;
};

// The rates of Council Regulation (EC) 2866/98 of 31 December 1998, OJ L 359,
// p. 1, with the amending regulations for each later member: 1478/2000
// (GRD), 1086/2006 (SIT), 1135/2007 (CYP, MTL), 694/2008 (SKK),
// 671/2010 (EEK), 870/2013 (LVL), 851/2014 (LTL), 2022/1208 (HRK) and
// the Council's regulation of 8 July 2025 for Bulgaria (BGN). The places
// into each currency are those of Reg. 1103/97 Art. 5 as its country applied
// them; the abbreviations and years are those of the national banks.
inline constexpr std::array<Currency, 21> currencies{{
    {"ATS", "13.7603", 2, "\u00f6S", "1999-01-01", 1945, 2002, false},
    {"BEF", "40.3399", 0, "bfr", "1999-01-01", 1832, 2002, false},
    {"BGN", "1.95583", 2, "\u043b\u0432.", "2026-01-01", 1881, 2026, true},
    {"CYP", "0.585274", 2, "C\u00a3", "2008-01-01", 1879, 2008, false},
    {"DEM", "1.95583", 2, "DM", "1999-01-01", 1948, 2002, false},
    {"EEK", "15.6466", 2, "kr", "2011-01-01", 1992, 2011, false},
    {"ESP", "166.386", 0, "Pta", "1999-01-01", 1869, 2002, false},
    {"FIM", "5.94573", 2, "mk", "1999-01-01", 1860, 2002, false},
    {"FRF", "6.55957", 2, "FF", "1999-01-01", 1960, 2002, false},
    {"GRD", "340.750", 2, "\u0394\u03c1\u03c7.", "2001-01-01", 1832, 2002, false},
    {"HRK", "7.53450", 2, "kn", "2023-01-01", 1994, 2023, false},
    {"IEP", "0.787564", 2, "IR\u00a3", "1999-01-01", 1928, 2002, false},
    {"ITL", "1936.27", 0, "Lit.", "1999-01-01", 1861, 2002, false},
    {"LTL", "3.45280", 2, "Lt", "2015-01-01", 1993, 2015, false},
    {"LUF", "40.3399", 0, "flux", "1999-01-01", 1854, 2002, false},
    {"LVL", "0.702804", 2, "Ls", "2014-01-01", 1993, 2014, false},
    {"MTL", "0.429300", 2, "Lm", "2008-01-01", 1972, 2008, false},
    {"NLG", "2.20371", 2, "hfl", "1999-01-01", 1816, 2002, false},
    {"PTE", "200.482", 2, "Esc.", "1999-01-01", 1911, 2002, false},
    {"SIT", "239.640", 2, "SIT", "2007-01-01", 1991, 2007, false},
    {"SKK", "30.1260", 2, "Sk", "2009-01-01", 1993, 2009, false},
}};

// The currency the calculator was made for; its conversions keep their own
// extended factors.
inline constexpr const Currency &deutschemark = currencies[4];

// The currency of that code, in upper case; nothing for any other text.
const Currency *findcurrency(std::string_view code);

// The currency of a country that used one of these before the euro, by its
// two-letter ISO 3166 code (AT, BG, DE, ...); nothing for any other.
const Currency *territorycurrency(std::string_view territory);

// The marks that can stand beside an amount in the currency: its code, its
// abbreviation and the other ways people wrote it.
std::array<std::string_view, 4> currencymarks(const Currency &currency);

} // namespace ukalvex
