#pragma once

#include "numtext/softextended.h"

#include <cstdint>
#include <utility>

// Random operands, most of them chosen where rounding and the exceptional
// ranges are hard to get right.
namespace differential {

using numtext::soft::Image;

// xoshiro256**: fast, and its sequence is fixed by its definition.
class Random {
public:
    explicit Random(std::uint64_t seed);
    std::uint64_t next();
    // 0 to n − 1.
    std::uint64_t below(std::uint64_t n) { return next() % n; }
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low + 1))); }
    bool oneIn(std::uint64_t n) { return below(n) == 0; }

private:
    std::uint64_t state_[4];
};

Image imageof(std::uint64_t significand, int biasedexponent, bool negative);

// A single operand: normal values of every range, subnormals, zeros, the
// largest and smallest values, calculator-like decimals, now and then
// infinities, NaNs and operands the unit refuses.
Image operand(Random &random);

std::pair<Image, Image> addends(Random &random);
std::pair<Image, Image> factors(Random &random);
std::pair<Image, Image> dividendanddivisor(Random &random);
Image radicand(Random &random);
// Values near whole numbers, halves and the limits of a 64-bit integer.
Image nearinteger(Random &random);
std::int64_t integer(Random &random);

} // namespace differential
