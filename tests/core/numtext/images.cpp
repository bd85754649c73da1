/*
 * Converts between hex text, byte images and Extended values so that tests can compare results bit
 * for bit. frombits packs the fields into an image for fromimage, and the named values are built
 * through it; hexof goes the other way through toimage.
 */
#include "images.h"

namespace numtext::testing {

std::optional<Image> imagefromhex(std::string_view hex)
{
    // Two digits a byte, so the highest index read below is 2 * 9 + 1 = 19.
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

std::string hexof(const Image &image)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::uint8_t byte : image) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

std::string hexof(Extended value)
{
    return hexof(toimage(value));
}

Extended frombits(bool negative, std::uint16_t biasedexponent, std::uint64_t significand)
{
    Image image;
    for (std::size_t i = 0; i < 8; ++i)
        image[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    // The mask keeps a wide exponent out of bit 15, the sign.
    const unsigned signexponent = (biasedexponent & 0x7FFFu) | (negative ? 0x8000u : 0u);
    image[8] = static_cast<std::uint8_t>(signexponent);
    image[9] = static_cast<std::uint8_t>(signexponent >> 8);
    return fromimage(image);
}

Extended poweroftwo(int e)
{
    // e must lie in -16382 to 16383: field 0 means subnormal, 0x7FFF infinity or NaN.
    return frombits(false, static_cast<std::uint16_t>(16383 + e), std::uint64_t{1} << 63);
}

Extended largestfinite()
{
    return frombits(false, 0x7FFE, ~std::uint64_t{0});
}

Extended smallestsubnormal()
{
    return frombits(false, 0, 1);
}

std::string forseparator(std::string_view text, char separator)
{
    std::string result(text);
    // One pass swaps both, "1.234,5" to "1,234.5"; two successive replacements would merge them.
    if (separator == '.')
        for (char &c : result)
            c = c == ',' ? '.' : c == '.' ? ',' : c;
    return result;
}

} // namespace numtext::testing
