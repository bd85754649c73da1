#pragma once

#include "numtext/numtext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Extended values as the tests write them: by their ten-byte image in hex,
// least significant byte first, or by their fields.
namespace numtext::testing {

std::optional<Image> imagefromhex(std::string_view hex);
std::string hexof(const Image &image);
std::string hexof(Extended value);

// sign × significand × 2^(biasedexponent − 16383 − 63), the bits as given.
Extended frombits(bool negative, std::uint16_t biasedexponent, std::uint64_t significand);

// 2^e, for normal powers.
Extended poweroftwo(int e);

// The largest finite value and the smallest subnormal one.
Extended largestfinite();
Extended smallestsubnormal();

// A text written for "," as separator, made for the given one: under "."
// its "," and "." change places, so that a foreign separator stays foreign.
std::string forseparator(std::string_view text, char separator);

} // namespace numtext::testing
