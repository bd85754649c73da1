#pragma once

#include "bits.h"
#include "hex.h"
#include "numtext/numtext.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

// Extended values as the tests write them: by their ten-byte image in hex,
// least significant byte first, by their fields (numtext::frombits), or by
// a text; and the texts themselves, under either separator.
namespace numtext::testing {

std::optional<Image> imagefromhex(std::string_view hex);
std::string hexof(Extended value);

// 2^e, for normal powers.
Extended poweroftwo(int e);

// The largest finite value and the smallest subnormal one.
Extended largestfinite();
Extended smallestsubnormal();

// A text written for "," as separator, made for the given one: under "."
// its "," and "." change places, so that a foreign separator stays foreign.
std::string forseparator(std::string_view text, char separator);

// The value of a text written with "," as separator.
Extended number(std::string_view commatext);

// Runs a test under "," and under "." as separator; texts are written for
// "," and rewritten for the separator in force.
class EachSeparator : public ::testing::TestWithParam<char> {
protected:
    char separator() const { return GetParam(); }
    std::string text(std::string_view written) const { return forseparator(written, GetParam()); }
};

// Names the two runs "comma" and "point".
std::string separatorname(const ::testing::TestParamInfo<char> &info);

} // namespace numtext::testing
