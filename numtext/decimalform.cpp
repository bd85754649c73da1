#include "numtext/bits.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace numtext {

namespace {

constexpr std::uint64_t e17 = 100'000'000'000'000'000;
constexpr std::uint64_t e18 = 1'000'000'000'000'000'000;

// Rounds s to an integer, ties to even, from its bits: the result does not
// depend on the unit's rounding mode. Requires 1 <= s < 2^64.
std::uint64_t nearestinteger(Extended s)
{
    const ExtendedBits bits = bitsof(s);
    const int e2 = bits.biasedexponent - exponentbias;
    assert(e2 >= 0 && e2 <= 63 && (bits.significand & integerbit));
    const int fractionbits = 63 - e2;
    if (fractionbits == 0)
        return bits.significand;
    const std::uint64_t whole = bits.significand >> fractionbits;
    const std::uint64_t fraction = bits.significand & ((std::uint64_t{1} << fractionbits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (fractionbits - 1);
    return whole + (fraction > half || (fraction == half && (whole & 1)));
}

// The x87 refuses an unnormal (nonzero biased exponent, integer bit clear)
// as an operand. Formatting never fails, so it writes the value that such
// bits denote: the significand shifted up to a normal one. What falls below
// the normal range that way is formatted like a subnormal, as zero.
bool normalise(ExtendedBits &bits)
{
    if (bits.significand & integerbit)
        return true;
    const int shift = std::countl_zero(bits.significand);
    if (bits.significand == 0 || bits.biasedexponent <= shift)
        return false;
    bits.significand <<= shift;
    bits.biasedexponent = static_cast<std::uint16_t>(bits.biasedexponent - shift);
    return true;
}

} // namespace

DecimalForm todecimalform(Extended x, int precision, int decimals)
{
    assert(precision >= 0 && precision <= 18);
    ExtendedBits bits = bitsof(x);

    // Step 1: zero and subnormal values have the zero form, without sign.
    // Infinities and NaNs never reach formatting (every operation that could
    // make one fails first); they too get the zero form rather than digits
    // made up from a NaN.
    if (bits.biasedexponent == 0 || bits.biasedexponent == maxbiasedexponent || !normalise(bits))
        return {};
    const bool negative = bits.negative;
    bits.negative = false;
    const Extended magnitude = frombits(bits);

    // Step 2: 19728 / 65536 is log10(2) to within 2^-17, so E is the decimal
    // exponent of |x| or, below 10^-204, one more than that.
    const int e2 = bits.biasedexponent - exponentbias;
    int exponent = (e2 * 19728 >> 16) + 1; // >> floors negative products too

    // Steps 3 to 5: the value scaled to 18 integer digits.
    std::uint64_t s = nearestinteger(scalepow10(magnitude, 18 - exponent));
    if (s < e17) {
        --exponent;
        s = nearestinteger(scalepow10(magnitude, 18 - exponent));
    }
    // Steps 6 and 7: one digit too many; s is exact as an extended value.
    if (s >= e18) {
        s = nearestinteger(static_cast<Extended>(s) / 10);
        ++exponent;
    }
    assert(s >= e17 && s < e18);

    std::array<char, 18> d;
    for (int i = 17; i >= 0; --i, s /= 10)
        d[static_cast<std::size_t>(i)] = static_cast<char>('0' + s % 10);

    // Step 8: a value that rounds away before its first digit.
    int n = exponent + decimals;
    if (n < 0)
        return {};

    // Step 9: round half away from zero at digit n; digits that a carry
    // passes beyond "9" drop out, so no trailing zero is left behind.
    n = std::min(n, precision);
    DecimalForm form;
    if (n < 18 && d[static_cast<std::size_t>(n)] >= '5') {
        int last = n - 1;
        while (last >= 0 && d[static_cast<std::size_t>(last)] == '9')
            --last;
        if (last < 0) {
            d[0] = '1';
            form.count = 1;
            ++exponent;
        } else {
            ++d[static_cast<std::size_t>(last)];
            form.count = static_cast<std::uint8_t>(last + 1);
        }
    } else {
        while (n > 0 && d[static_cast<std::size_t>(n - 1)] == '0')
            --n;
        form.count = static_cast<std::uint8_t>(n);
    }
    std::copy_n(d.begin(), form.count, form.digits.begin());

    // Step 10. An empty digit list keeps the sign here.
    form.negative = negative;
    form.exponent = static_cast<std::int16_t>(exponent);
    return form;
}

} // namespace numtext
