#include "bits.h"

#include <cstring>

namespace numtext {

// The x87 keeps an extended value in the first ten of the sixteen bytes that
// the ABI gives a long double; the rest is padding.
static_assert(sizeof(Extended) >= sizeof(Image));

Extended fromimage(const Image &bytes)
{
    Extended value{};
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

Image toimage(Extended value)
{
    Image bytes;
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}

ExtendedBits bitsof(Extended value)
{
    const Image bytes = toimage(value);
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes.data(), 8);
    const std::uint16_t signexponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    bits.biasedexponent = signexponent & maxbiasedexponent;
    bits.negative = (signexponent & 0x8000) != 0;
    return bits;
}

Extended frombits(const ExtendedBits &bits)
{
    Image bytes;
    std::memcpy(bytes.data(), &bits.significand, 8);
    const unsigned signexponent = (bits.biasedexponent & maxbiasedexponent) | (bits.negative ? 0x8000u : 0u);
    bytes[8] = static_cast<std::uint8_t>(signexponent);
    bytes[9] = static_cast<std::uint8_t>(signexponent >> 8);
    return fromimage(bytes);
}

} // namespace numtext
