/*
 * Looks up the fixed table of replaced currencies by code or by country, and gathers the marks
 * that can stand beside an amount. A country is first mapped to a code, which then goes through
 * the code lookup, so both paths return pointers into the same constant array, or null.
 */
#include "calculator/currency.h"

#include <algorithm>

namespace ukalvex {

namespace {

struct Territory {
    std::string_view country; // ISO 3166-1
    // Must match a code in currencies, or the country yields null as if it were unknown.
    std::string_view currency;
};

constexpr Territory territories[]{
    {"AT", "ATS"}, {"BE", "BEF"}, {"BG", "BGN"}, {"CY", "CYP"}, {"DE", "DEM"},
    {"EE", "EEK"}, {"ES", "ESP"}, {"FI", "FIM"}, {"FR", "FRF"}, {"GR", "GRD"},
    {"HR", "HRK"}, {"IE", "IEP"}, {"IT", "ITL"}, {"LT", "LTL"}, {"LU", "LUF"},
    {"LV", "LVL"}, {"MT", "MTL"}, {"NL", "NLG"}, {"PT", "PTE"}, {"SI", "SIT"},
    {"SK", "SKK"},
    // Countries whose money was one of these by law.
    {"SM", "ITL"}, {"VA", "ITL"}, {"MC", "FRF"}, {"AD", "ESP"},
};

// Other ways the amounts were written, beside the code and the abbreviation.
struct Alternatives {
    std::string_view code;
    std::string_view first;
    std::string_view second;
};

// A mark alone does not identify a currency: "F" stands for both FRF and LUF.
constexpr Alternatives alternatives[]{
    {"ATS", "S", ""},
    {"BEF", "FB", ""},
    {"BGN", "\u043b\u0432", "\u043b\u0435\u0432\u0430"},
    {"CYP", "\u00a3", ""},
    {"ESP", "Pts", "Ptas"},
    {"FRF", "F", ""},
    {"GRD", "\u03b4\u03c1\u03c7.", ""},
    {"IEP", "\u00a3", ""},
    {"ITL", "L.", "Lire"},
    {"LUF", "F", ""},
    {"NLG", "fl.", "\u0192"},
    {"PTE", "Esc", ""},
};

} // namespace

const Currency *findcurrency(std::string_view code)
{
    const auto found = std::find_if(currencies.begin(), currencies.end(),
                                    [code](const Currency &c) { return c.code == code; });
    // Matching is case-sensitive, so "dem" gives null.
    return found == currencies.end() ? nullptr : &*found;
}

const Currency *territorycurrency(std::string_view territory)
{
    for (const Territory &t : territories)
        if (t.country == territory)
            return findcurrency(t.currency);
    return nullptr;
}

std::array<std::string_view, 4> currencymarks(const Currency &currency)
{
    // Unused slots stay empty: DEM gives "DEM", "DM", "", "", while ESP fills all four.
    std::array<std::string_view, 4> marks{currency.code, currency.abbreviation, "", ""};
    for (const Alternatives &a : alternatives)
        if (a.code == currency.code) {
            marks[2] = a.first;
            marks[3] = a.second;
        }
    return marks;
}

} // namespace ukalvex
