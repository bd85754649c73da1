#pragma once

#include "numtext/numtext.h"

#include <cstdint>

namespace numtext {

// The fields of an extended value. Unlike binary32 and binary64, the format
// stores the leading significand bit: a normal value has it set, zero and
// subnormal values (biased exponent 0) have it clear.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t biasedexponent; // 0 to 32767
    bool negative;
};

inline constexpr int exponentbias = 16383;
inline constexpr std::uint16_t maxbiasedexponent = 0x7FFF;
inline constexpr std::uint64_t integerbit = std::uint64_t{1} << 63;

ExtendedBits bitsof(Extended value);
Extended frombits(const ExtendedBits &bits);

} // namespace numtext
