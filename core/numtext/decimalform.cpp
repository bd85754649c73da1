#include "decimalform.h"

#include "bits.h"
#include "fpu.h"
#include "scale.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

namespace numtext {

namespace {

constexpr std::uint64_t e17 = 100'000'000'000'000'000;
constexpr std::uint64_t e18 = 1'000'000'000'000'000'000;

// Rounds s to an integer, ties to even: the unit's own conversion, under the
// calculation mode's rounding to nearest. Requires 0 <= s < 2^63.
std::uint64_t nearestinteger(Extended s)
{
    return static_cast<std::uint64_t>(fpu::roundtointeger(s));
}

// The 18 digits of 10^17 <= s < 10^18, written from the integer two at a
// time, in two independent halves of nine digits.
void writedigits(std::uint64_t s, std::array<char, 18> &digits)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324"
                                    "25262728293031323334353637383940414243444546474849"
                                    "50515253545556575859606162636465666768697071727374"
                                    "75767778798081828384858687888990919293949596979899";
    auto high = static_cast<std::uint32_t>(s / 1'000'000'000);
    auto low = static_cast<std::uint32_t>(s % 1'000'000'000);
    for (std::size_t end = 8; end >= 2; end -= 2) {
        const std::uint32_t highpair = high % 100 * 2;
        const std::uint32_t lowpair = low % 100 * 2;
        high /= 100;
        low /= 100;
        digits[end - 1] = pairs[highpair];
        digits[end] = pairs[highpair + 1];
        digits[end + 8] = pairs[lowpair];
        digits[end + 9] = pairs[lowpair + 1];
    }
    digits[0] = static_cast<char>('0' + high);
    digits[9] = static_cast<char>('0' + low);
}

// The x87 refuses an unnormal (nonzero biased exponent, integer bit clear)
// as an operand. Formatting never fails, so it writes the value that such
// bits denote: the significand shifted up to a normal one. What falls below
// the normal range that way is formatted like a subnormal, as zero.
bool normalise(ExtendedBits &bits)
{
    const int shift = std::countl_zero(bits.significand);
    if (bits.significand == 0 || bits.biasedexponent <= shift)
        return false;
    bits.significand <<= shift;
    bits.biasedexponent = static_cast<std::uint16_t>(bits.biasedexponent - shift);
    return true;
}

} // namespace

// The decimal form of x with at most `precision` significant digits and at
// most `decimals` places after the point, in ten steps:
//   1. zero, subnormal and non-finite values have the zero form;
//   2. E, the decimal exponent, is estimated from the binary one;
//   3-5. s, |x| scaled by 10^(18 - E) and rounded to an integer, has 18
//        digits, or 17 and E is one too large and is lowered;
//   6-7. an s of 19 digits is divided by ten and E raised;
//   8. a value whose first digit lies beyond the places has the zero form;
//   9. the digits are rounded half away from zero at place E + decimals, or
//      at the precision if that comes first, and trailing zeros dropped;
//   10. the sign and E complete the form.
DecimalForm todecimalform(Extended x, int precision, int decimals)
{
    assert(precision >= 0 && precision <= 18);
    ExtendedBits bits = bitsof(x);

    // Step 1: zero and subnormal values have the zero form, without sign.
    // Infinities and NaNs never reach formatting (every operation that could
    // make one fails first); they too get the zero form rather than digits
    // made up from a NaN.
    if (bits.biasedexponent == 0 || bits.biasedexponent == maxbiasedexponent)
        return {};
    const bool negative = bits.negative;
    using std::fabs; // or the software unit's, found by its type
    Extended magnitude = fabs(x);
    if (!(bits.significand & integerbit)) {
        if (!normalise(bits))
            return {};
        bits.negative = false;
        magnitude = frombits(bits);
    }

    // Step 2: 19728 / 65536 is log10(2) to within 2^-17, so E is the decimal
    // exponent of |x| or, below 10^-204, one more than that.
    const int e2 = bits.biasedexponent - exponentbias;
    int exponent = (e2 * 19728 >> 16) + 1; // >> floors negative products too

    // Steps 3 to 5: the value scaled to 18 integer digits.
    std::uint64_t s = nearestinteger(scalebypow10(magnitude, 18 - exponent));
    if (s < e17) {
        --exponent;
        s = nearestinteger(scalebypow10(magnitude, 18 - exponent));
    }
    // Steps 6 and 7: one digit too many; s is exact as an extended value.
    if (s >= e18) {
        s = nearestinteger(static_cast<Extended>(s) / 10);
        ++exponent;
    }
    assert(s >= e17 && s < e18);

    std::array<char, 18> d;
    writedigits(s, d);

    // Step 8: a value that rounds away before its first digit.
    int n = exponent + decimals;
    if (n < 0)
        return {};

    // Step 9: round half away from zero at digit n; digits that a carry
    // passes beyond "9" drop out, so no trailing zero is left behind.
    n = std::min(n, std::clamp(precision, 0, 18)); // no digit beyond the 18th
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
