#include "calculator/exactconversion.h"

#include "numtext/numtext.h"

#include <cassert>
#include <cstdint>

namespace ukalvex {

namespace {

// What the display holds; a longer fixed text goes to the general format.
constexpr std::size_t displaylength = 20;
// The general format's significant digits.
constexpr std::size_t precision = 15;

// Non-negative integers as their decimal digits, most significant first.
// Amounts have at most 25 digits and exponents stay below 5000, so schoolbook
// arithmetic on the digits is short and plainly exact.
using Digits = std::string;

bool isdigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

Digits withoutleadingzeros(Digits digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == Digits::npos ? Digits("0") : digits.substr(first);
}

Digits times(const Digits &a, std::uint32_t factor)
{
    Digits product(a.size() + 10, '0');
    std::uint64_t carry = 0;
    std::size_t place = product.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        carry += std::uint64_t(a[i] - '0') * factor;
        product[--place] = char('0' + carry % 10);
        carry /= 10;
    }
    while (carry != 0) {
        product[--place] = char('0' + carry % 10);
        carry /= 10;
    }
    return withoutleadingzeros(product);
}

// The quotient rounded toward zero.
Digits dividedby(const Digits &a, std::uint32_t divisor)
{
    Digits quotient;
    quotient.reserve(a.size());
    std::uint64_t remainder = 0;
    for (const char ch : a) {
        remainder = remainder * 10 + std::uint64_t(ch - '0');
        quotient += char('0' + remainder / divisor);
        remainder %= divisor;
    }
    return withoutleadingzeros(quotient);
}

// Multiplies by 10^exponent, rounding toward zero where it is negative.
Digits scaled(Digits a, int exponent)
{
    if (exponent >= 0)
        return a == "0" ? a : a.append(std::size_t(exponent), '0');
    const std::size_t drop = std::size_t(-exponent);
    return drop >= a.size() ? Digits("0") : a.substr(0, a.size() - drop);
}

Digits plusone(Digits a)
{
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != '9') {
            ++a[i];
            return a;
        }
        a[i] = '0';
    }
    return '1' + a;
}

// A number text's value: (-1)^negative × digits × 10^exponent.
struct Decimal {
    bool negative = false;
    Digits digits;
    int exponent = 0;
};

// Reads the text as parsenumber does; it has parsed already, so every
// character is where that grammar puts it.
Decimal decimalof(std::string_view text, char separator)
{
    Decimal value;
    std::size_t i = 0;
    while (text[i] == ' ')
        ++i;
    if (text[i] == '+' || text[i] == '-')
        value.negative = text[i++] == '-';
    while (i < text.size() && isdigit(text[i]))
        value.digits += text[i++];
    if (i < text.size() && text[i] == separator)
        for (++i; i < text.size() && isdigit(text[i]); ++i, --value.exponent)
            value.digits += text[i];
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeexponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeexponent = text[i++] == '-';
        int exponent = 0;
        while (i < text.size() && isdigit(text[i]))
            exponent = exponent * 10 + (text[i++] - '0');
        value.exponent += negativeexponent ? -exponent : exponent;
    }
    value.digits = withoutleadingzeros(value.digits);
    return value;
}

// The rate's digits as one integer and its places: 1936.27 is 193627 and 2.
struct Rate {
    std::uint32_t units = 0;
    int places = 0;
};

Rate rateof(const Currency &currency)
{
    Rate rate;
    bool afterpoint = false;
    for (const char ch : currency.rate) {
        if (ch == '.') {
            afterpoint = true;
            continue;
        }
        rate.units = rate.units * 10 + std::uint32_t(ch - '0');
        if (afterpoint)
            ++rate.places;
    }
    assert(rate.units != 0 && rate.units < 100000000u);
    return rate;
}

// The truncated value with one place more than kept: it decides both
// roundings exactly, since v reaches a half (or any part) of the last kept
// place exactly when its truncation to the next place does.
struct Truncated {
    bool negative;
    Digits digits; // |v| × 10^(places + 1), rounded toward zero
    int places;
};

// The general format of the value, 15 significant digits rounded half up:
// for every value too long for the display the exponent is above 15.
std::string writegeneral(const Truncated &v, char separator)
{
    Digits digits = v.digits;
    int exponent = int(digits.size()) - 1 - (v.places + 1);
    if (digits.size() > precision) {
        const bool up = digits[precision] >= '5';
        digits.resize(precision);
        if (up) {
            digits = plusone(digits);
            if (digits.size() > precision) {
                digits.resize(precision);
                ++exponent;
            }
        }
    }
    assert(exponent > int(precision));
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = v.negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += separator;
        text += digits.substr(1);
    }
    return text + 'E' + std::to_string(exponent);
}

// Steps: 1. round on the extra place; 2. write the places, with zeros in
// front where the value is below one; 3. fall back to the general format
// when the display could not hold that.
std::string write(const Truncated &v, Rounding rounding, char separator)
{
    const char extra = v.digits.back();
    Digits kept = v.digits.size() > 1 ? v.digits.substr(0, v.digits.size() - 1) : "0";
    const bool up = rounding == Rounding::halfup ? extra >= '5' : extra != '0';
    if (up)
        kept = plusone(kept);

    const std::size_t places = std::size_t(v.places);
    if (kept.size() < places + 1)
        kept.insert(0, places + 1 - kept.size(), '0');
    std::string text = v.negative ? "-" : "";
    text += kept.substr(0, kept.size() - places);
    if (places > 0) {
        text += separator;
        text += kept.substr(kept.size() - places);
    }
    if (text.size() > displaylength)
        return writegeneral(v, separator);
    return text;
}

} // namespace

std::string toeuro(std::string_view amount, const Currency &from, Rounding rounding,
                   char separator)
{
    numtext::parsenumber(amount, separator);
    const Decimal value = decimalof(amount, separator);
    const Rate rate = rateof(from);
    constexpr int cents = 2;
    // |v| × 10^(cents + 1) = digits × 10^exponent × 10^places / units.
    const int exponent = value.exponent + rate.places + cents + 1;
    const Digits truncated =
        exponent >= 0 ? dividedby(scaled(value.digits, exponent), rate.units)
                      : scaled(dividedby(value.digits, rate.units), exponent);
    return write({value.negative, truncated, cents}, rounding, separator);
}

std::string fromeuro(std::string_view amount, const Currency &to, char separator)
{
    numtext::parsenumber(amount, separator);
    const Decimal value = decimalof(amount, separator);
    const Rate rate = rateof(to);
    // |v| × 10^(places + 1) = digits × units × 10^(exponent - rate places).
    const int exponent = value.exponent - rate.places + to.places + 1;
    const Digits truncated = scaled(times(value.digits, rate.units), exponent);
    return write({value.negative, truncated, to.places}, Rounding::halfup, separator);
}

} // namespace ukalvex
