/*
 * Writes each byte's high nibble before its low one, so 0x3F becomes "3F" and 0x0A "0A".
 */
#include "hex.h"

namespace numtext::testing {

std::string hexof(const std::array<std::uint8_t, 10> &image)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::uint8_t byte : image) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

} // namespace numtext::testing
