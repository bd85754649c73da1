#pragma once

#include "powersoften.h"

#include <cstddef>

namespace numtext {

// x × 10^n in at most three roundings: by 10^(n mod 32), then by
// 10^(32·((n div 32) mod 16)), then by 10^(512·(n div 512)); a negative n
// divides by the same factors in the same order. One factor of 10^27 or less
// gives the correctly rounded result; the calculator's texts depend on the
// exact sequence of roundings for larger scales, so it must stay as it is.
// Inline so that parsing and formatting keep x in a register: an 80-bit
// value passed through memory costs more than the arithmetic.
inline Extended scalebypow10(Extended x, int n)
{
    using namespace powersoften;
    if (n == 0)
        return x;
    const bool up = n > 0;
    const unsigned magnitude = up ? static_cast<unsigned>(n) : 0u - static_cast<unsigned>(n);
    const auto apply = [&](Extended factor) { x = up ? x * factor : x / factor; };

    apply(unitvalues[magnitude % 32]);
    if (const unsigned k = magnitude / 32 % 16; k != 0)
        apply(middlevalues[k - 1]);
    // The calculator's own scales stay below 10^5120 (k at most 9); only
    // long texts go further, and those take the largest factor repeatedly.
    std::size_t k = magnitude / 512;
    for (; k > largevalues.size(); k -= largevalues.size())
        apply(largevalues.back());
    if (k != 0)
        apply(largevalues[k - 1]);
    return x;
}

// The same, out of line, for the tests.
Extended scalepow10(Extended x, int n);

} // namespace numtext
