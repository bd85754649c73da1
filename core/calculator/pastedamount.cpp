#include "calculator/pastedamount.h"

#include "calculator/entry.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ukalvex {

namespace {

constexpr std::array<std::string_view, 3> blanks = {
    " ",
    "\xC2\xA0",     // no-break space
    "\xE2\x80\xAF", // narrow no-break space
};
constexpr std::array<std::string_view, 2> euromarks = {
    "\xE2\x82\xAC", // euro sign
    "EUR",
};
constexpr std::string_view rightquote = "\xE2\x80\x99"; // the typographic apostrophe
constexpr std::array<std::string_view, 2> dashes = {
    "-",
    "\xE2\x80\x93", // en dash
};

bool isdecimaldigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

char upper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
}

bool sameletters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

// A cell copied from a spreadsheet ends in a line end, and some copies
// start with a tab: at the ends of the text, these count as blanks too.
constexpr std::array<std::string_view, 6> endblanks = {
    blanks[0], blanks[1], blanks[2], "\t", "\r", "\n",
};

// The length of the one of these that the text starts with, or 0.
template <std::size_t n>
std::size_t leading(std::string_view text, const std::array<std::string_view, n> &these)
{
    for (const std::string_view one : these)
        if (text.starts_with(one))
            return one.size();
    return 0;
}

template <std::size_t n>
std::size_t trailing(std::string_view text, const std::array<std::string_view, n> &these)
{
    for (const std::string_view one : these)
        if (text.ends_with(one))
            return one.size();
    return 0;
}

std::size_t leadingblank(std::string_view text)
{
    return leading(text, blanks);
}

std::size_t trailingblank(std::string_view text)
{
    return trailing(text, blanks);
}

std::string_view trimmed(std::string_view text)
{
    while (const std::size_t n = leading(text, endblanks))
        text.remove_prefix(n);
    while (const std::size_t n = trailing(text, endblanks))
        text.remove_suffix(n);
    return text;
}

// Takes one currency mark off the start, or else off the end, together with
// one blank between it and the number. Longer marks are tried first, so
// that "FF" is not taken for "F" and "Ptas" not for "Pta".
std::string_view withoutcurrency(std::string_view text, const Currency &currency)
{
    std::array<std::string_view, 6> marks{};
    std::copy(euromarks.begin(), euromarks.end(), marks.begin());
    const std::array<std::string_view, 4> own = currencymarks(currency);
    std::copy(own.begin(), own.end(), marks.begin() + euromarks.size());
    std::stable_sort(marks.begin(), marks.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (const std::string_view mark : marks) {
        if (mark.empty())
            continue;
        if (sameletters(text.substr(0, mark.size()), mark)) {
            text.remove_prefix(mark.size());
            text.remove_prefix(leadingblank(text));
            return text;
        }
    }
    for (const std::string_view mark : marks) {
        if (mark.empty())
            continue;
        if (text.size() >= mark.size() &&
            sameletters(text.substr(text.size() - mark.size()), mark)) {
            text.remove_suffix(mark.size());
            text.remove_suffix(trailingblank(text));
            return text;
        }
    }
    return text;
}

// The length of the grouping mark that the text starts with, or 0.
std::size_t groupingmark(std::string_view text, char decimalsep)
{
    if (text.empty())
        return 0;
    const char otherpoint = decimalsep == ',' ? '.' : ',';
    if (text.front() == otherpoint || text.front() == '\'')
        return 1;
    if (text.starts_with(rightquote))
        return rightquote.size();
    return leadingblank(text);
}

// Whether the text is one or two dashes of one kind: what price lists and
// contracts write in place of the cents of a whole amount ("1.000,-").
bool iscentsdash(std::string_view text)
{
    for (const std::string_view dash : dashes)
        if (text == dash || (text.size() == 2 * dash.size() && text.starts_with(dash) &&
                             text.ends_with(dash)))
            return true;
    return false;
}

// Moves the digits at the start of the text into the amount; returns how many.
std::size_t takedigits(std::string_view &text, std::string &amount)
{
    std::size_t count = 0;
    while (count < text.size() && isdecimaldigit(text[count]))
        ++count;
    amount.append(text.substr(0, count));
    text.remove_prefix(count);
    return count;
}

} // namespace

// Reads the text once from left to right, however long it is; the first
// character out of place refuses it.
std::optional<std::string> pastedamount(std::string_view text, char decimalsep,
                                        const Currency &currency)
{
    text = withoutcurrency(trimmed(text), currency);

    std::string amount;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-')
            amount += '-';
        text.remove_prefix(1);
    }

    // The integer part: a first group of one to three digits before the
    // first grouping mark, then groups of exactly three, all marks alike.
    std::size_t run = takedigits(text, amount);
    std::size_t digits = run;
    std::string_view mark;
    while (const std::size_t n = groupingmark(text, decimalsep)) {
        const std::string_view next = text.substr(0, n);
        if (mark.empty()) {
            if (run < 1 || run > 3)
                return std::nullopt;
            mark = next;
        } else if (next != mark) {
            return std::nullopt;
        }
        text.remove_prefix(n);
        run = takedigits(text, amount);
        if (run != 3)
            return std::nullopt;
        digits += run;
    }

    if (!text.empty() && text.front() == decimalsep) {
        text.remove_prefix(1);
        if (iscentsdash(text)) {
            text = {};
        } else {
            amount += decimalsep;
            digits += takedigits(text, amount);
        }
    }

    if (!text.empty() || digits == 0 || amount.size() > entrylength)
        return std::nullopt;
    return amount;
}

} // namespace ukalvex
