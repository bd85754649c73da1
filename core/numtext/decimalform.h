#pragma once

#include "numtext/numtext.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace numtext {

// The magnitude is 0.d1d2...dk * 10^exponent; digits are empty for zero.
struct DecimalForm {
    std::int16_t exponent = 0;
    bool negative = false;
    std::uint8_t count = 0;
    std::array<char, 18> digits{};

    std::string_view digittext() const { return {digits.data(), count}; }
};

// The decimal form of a value with at most `precision` significant digits
// and at most `decimals` places after the point: what both formats write.
DecimalForm todecimalform(Extended value, int precision, int decimals);

} // namespace numtext
