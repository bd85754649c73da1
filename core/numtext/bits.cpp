/*
 * Takes an extended value apart into sign, biased exponent and significand and puts it together
 * again, going through the ten-byte image so that no arithmetic rounds or alters the fields.
 */
#include "bits.h"
#include "fpu.h"

#include <bit>
#include <cstring>

namespace numtext {

Extended fromimage(const Image &bytes)
{
    return fpu::load(bytes);
}

Image toimage(Extended value)
{
    return fpu::store(value);
}

ExtendedBits bitsof(Extended value)
{
    const Image bytes = toimage(value);
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes.data(), 8);
    if constexpr (std::endian::native == std::endian::big) // the image is little-endian
        bits.significand = __builtin_bswap64(bits.significand);
    // For -1 the bytes 0xFF and 0xBF give 0xBFFF: sign set, biased exponent 16383.
    const std::uint16_t signexponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
    bits.biasedexponent = signexponent & maxbiasedexponent;
    bits.negative = (signexponent & 0x8000) != 0;
    return bits;
}

Extended frombits(const ExtendedBits &bits)
{
    Image bytes;
    std::uint64_t significand = bits.significand;
    if constexpr (std::endian::native == std::endian::big)
        significand = __builtin_bswap64(significand);
    std::memcpy(bytes.data(), &significand, 8);
    // The mask keeps an exponent above 32767 from spilling into the sign bit.
    const unsigned signexponent = (bits.biasedexponent & maxbiasedexponent) | (bits.negative ? 0x8000u : 0u);
    bytes[8] = static_cast<std::uint8_t>(signexponent);
    bytes[9] = static_cast<std::uint8_t>(signexponent >> 8);
    return fromimage(bytes);
}

} // namespace numtext
