/*
 * Builds the extended values that the tests compare against, from hex text or directly from
 * significand, exponent and sign, and turns comma texts into point texts.
 */
#include "values.h"

namespace numtext::testing {

std::optional<Image> imagefromhex(std::string_view hex)
{
    // Two digits make one byte, so the indexing below needs exactly twenty characters.
    if (hex.size() != 20)
        return std::nullopt;
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    Image image;
    for (std::size_t i = 0; i < image.size(); ++i) {
        const int high = nibble(hex[2 * i]);
        const int low = nibble(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        image[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return image;
}

std::string hexof(Extended value)
{
    return hexof(toimage(value));
}

Extended poweroftwo(int e)
{
    // A significand with just the integer bit set stands for 1.0, so the exponent alone gives the
    // power: e = 0 yields 1.
    return frombits({integerbit, static_cast<std::uint16_t>(exponentbias + e), false});
}

Extended largestfinite()
{
    return frombits({~std::uint64_t{0}, 0x7FFE, false});
}

Extended smallestsubnormal()
{
    return frombits({1, 0, false});
}

std::string forseparator(std::string_view text, char separator)
{
    std::string result(text);
    // Both marks change in a single pass: "1.234,5" becomes "1,234.5". Two replacements in a row
    // would merge them.
    if (separator == '.')
        for (char &c : result)
            c = c == ',' ? '.' : c == '.' ? ',' : c;
    return result;
}

Extended number(std::string_view commatext)
{
    return parsenumber(commatext, ',');
}

std::string separatorname(const ::testing::TestParamInfo<char> &info)
{
    return info.param == ',' ? "comma" : "point";
}

} // namespace numtext::testing
