#pragma once

#include <array>
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// The x87's extended arithmetic in software, for processors that have no such
// unit: precision control at 64 bits, rounding to nearest-even, every fault
// masked. Each result is bit for bit the one the unit stores, signed zeros,
// subnormal results and the NaN of an invalid operation included; operands
// the unit refuses (unnormals, pseudo-zeros, pseudo-infinities and
// pseudo-NaNs) make an invalid operation here too. The flags invalid
// operation, zero divide, overflow and inexact result are raised where the
// unit raises them, into a sticky status word of the thread; the unit's
// denormal-operand and underflow flags are not kept, as no fault depends on
// them under these masks.
namespace numtext::soft {

// The ten bytes of a value as the x87 stores it: significand first, least
// significant byte first, then sign and biased exponent.
using Image = std::array<std::uint8_t, 10>;

// The flags, at the places the x87 status word gives them.
inline constexpr std::uint16_t invalid = 0x01;
inline constexpr std::uint16_t zerodivide = 0x04;
inline constexpr std::uint16_t overflow = 0x08;
inline constexpr std::uint16_t inexact = 0x20;

namespace detail {
inline constinit thread_local std::uint16_t status = 0;
} // namespace detail

inline std::uint16_t flags()
{
    return detail::status;
}

inline void clearflags()
{
    detail::status = 0;
}

class Extended {
public:
    constexpr Extended() = default; // positive zero

    // Exact, as the unit loads a 64-bit integer.
    template <std::integral T>
    constexpr Extended(T value)
    {
        const bool negative = value < 0;
        // Converted to 64 bits before negating: the conversion works modulo
        // 2^64, so a narrower negative value keeps its sign bits.
        const auto bits = static_cast<std::uint64_t>(value);
        const std::uint64_t magnitude = negative ? std::uint64_t{0} - bits : bits;
        if (magnitude != 0) {
            const int shift = std::countl_zero(magnitude);
            significand_ = magnitude << shift;
            signexponent_ = static_cast<std::uint16_t>(16383 + 63 - shift);
        }
        if (negative)
            signexponent_ |= signbit;
    }

    // The fields as they stand, whether the unit would accept them or not.
    static constexpr Extended frombits(std::uint64_t significand, std::uint16_t signexponent)
    {
        Extended x;
        x.significand_ = significand;
        x.signexponent_ = signexponent;
        return x;
    }

    static constexpr Extended fromimage(const Image &bytes)
    {
        std::uint64_t significand = 0;
        for (int i = 7; i >= 0; --i)
            significand = significand << 8 | bytes[static_cast<std::size_t>(i)];
        return frombits(significand, static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8));
    }

    constexpr Image image() const
    {
        Image bytes;
        for (std::size_t i = 0; i < 8; ++i)
            bytes[i] = static_cast<std::uint8_t>(significand_ >> (8 * i));
        bytes[8] = static_cast<std::uint8_t>(signexponent_);
        bytes[9] = static_cast<std::uint8_t>(signexponent_ >> 8);
        return bytes;
    }

    constexpr std::uint64_t significand() const { return significand_; }
    constexpr std::uint16_t signexponent() const { return signexponent_; }

    // Like the unit's fchs and fabs: the sign bit alone, whatever the value,
    // and no flag.
    friend constexpr Extended operator-(Extended x)
    {
        x.signexponent_ ^= signbit;
        return x;
    }
    friend constexpr Extended fabs(Extended x)
    {
        x.signexponent_ &= static_cast<std::uint16_t>(~signbit);
        return x;
    }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // Comparisons as C++ makes them of long double: equality raises invalid
    // for a signalling NaN only, ordering for any NaN; refused operands are
    // unordered and raise invalid.
    friend bool operator==(Extended a, Extended b);
    friend std::partial_ordering operator<=>(Extended a, Extended b);

private:
    static constexpr std::uint16_t signbit = 0x8000;

    std::uint64_t significand_ = 0;
    std::uint16_t signexponent_ = 0;
};

// The unit's fsqrt.
Extended sqrt(Extended x);

// The unit's fistp to a 64-bit integer: to nearest, ties to even. A NaN, an
// infinity, a refused operand or a value out of range gives the integer
// indefinite, the smallest 64-bit integer, and raises invalid.
std::int64_t roundtointeger(Extended x);

} // namespace numtext::soft

namespace std {

template <>
class numeric_limits<numtext::soft::Extended> {
    using Extended = numtext::soft::Extended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;

    static constexpr Extended min() { return Extended::frombits(std::uint64_t{1} << 63, 1); }
    static constexpr Extended max() { return Extended::frombits(~std::uint64_t{0}, 0x7FFE); }
    static constexpr Extended lowest() { return -max(); }
    static constexpr Extended epsilon() { return Extended::frombits(std::uint64_t{1} << 63, 16383 - 63); }
    static constexpr Extended denorm_min() { return Extended::frombits(1, 0); }
    static constexpr Extended infinity() { return Extended::frombits(std::uint64_t{1} << 63, 0x7FFF); }
    static constexpr Extended quiet_NaN() { return Extended::frombits(std::uint64_t{3} << 62, 0x7FFF); }
    static constexpr Extended signaling_NaN() { return Extended::frombits(std::uint64_t{5} << 61, 0x7FFF); }
};

} // namespace std
