#pragma once

#include "numtext/numtext.h"

namespace ukalvex {

// The calculator's fixed factors, kept as the x87 memory image (significand
// least significant byte first, then sign and biased exponent) so that the
// program multiplies by exactly these 80-bit values, whatever a compiler
// would make of a decimal literal.

// The extended value nearest to 1/1.95583: significand 0x82E4065472B517B1,
// unbiased exponent -1. Converting DM to euro multiplies by it.
inline constexpr numtext::Image dmtoeuroimage{
    0xB1, 0x17, 0xB5, 0x72, 0x54, 0x06, 0xE4, 0x82, 0xFE, 0x3F};

// The extended value nearest to 1.95583: significand 0xFA58A32F44912989,
// unbiased exponent 0.
inline constexpr numtext::Image eurotodmimage{
    0x89, 0x29, 0x91, 0x44, 0x2F, 0xA3, 0x58, 0xFA, 0xFF, 0x3F};

// The extended value nearest to 0.01: significand 0xA3D70A3D70A3D70A,
// unbiased exponent -7. Percent multiplies by it.
inline constexpr numtext::Image percentimage{
    0x0A, 0xD7, 0xA3, 0x70, 0x3D, 0x0A, 0xD7, 0xA3, 0xF8, 0x3F};

} // namespace ukalvex
