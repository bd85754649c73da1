#include "numtext/softextended.h"

#include <optional>

namespace numtext::soft {

namespace {

// GCC and Clang's 128-bit integer; __extension__ keeps -Wpedantic quiet.
__extension__ typedef unsigned __int128 Wide;

constexpr int bias = 16383;
constexpr int maxbiased = 0x7FFF;
constexpr std::uint16_t signbit = 0x8000;
constexpr std::uint64_t integerbit = std::uint64_t{1} << 63;
constexpr std::uint64_t quietbit = std::uint64_t{1} << 62;

void raise(std::uint16_t raised)
{
    detail::status |= raised;
}

enum class Kind { zero, finite, infinity, quietnan, signallingnan, refused };

// What the unit makes of the fields. Biased exponent 0 holds zero, the
// subnormals and the pseudo-denormals (integer bit set), which the unit
// accepts at the exponent of biased 1. Elsewhere a clear integer bit is
// refused.
Kind kindof(Extended x)
{
    const int biased = x.signexponent() & maxbiased;
    const std::uint64_t significand = x.significand();
    if (biased == 0)
        return significand == 0 ? Kind::zero : Kind::finite;
    if (!(significand & integerbit))
        return Kind::refused;
    if (biased != maxbiased)
        return Kind::finite;
    if (significand == integerbit)
        return Kind::infinity;
    return significand & quietbit ? Kind::quietnan : Kind::signallingnan;
}

bool isnan(Kind kind)
{
    return kind == Kind::quietnan || kind == Kind::signallingnan;
}

bool negative(Extended x)
{
    return (x.signexponent() & signbit) != 0;
}

std::uint16_t signof(bool negative)
{
    return negative ? signbit : 0;
}

// The NaN an invalid operation leaves: the real indefinite.
Extended indefinite()
{
    raise(invalid);
    return Extended::frombits(integerbit | quietbit, signbit | maxbiased);
}

Extended infinity(bool negative)
{
    return Extended::frombits(integerbit, static_cast<std::uint16_t>(signof(negative) | maxbiased));
}

Extended zero(bool negative)
{
    return Extended::frombits(0, signof(negative));
}

Extended quieted(Extended nan)
{
    return Extended::frombits(nan.significand() | quietbit, nan.signexponent());
}

// A NaN operand goes through, made quiet; a signalling one raises invalid.
// Of two NaNs the unit keeps the one with the larger significand, a quiet
// one before a signalling one.
Extended propagate(Extended a, Kind ka, Extended b, Kind kb)
{
    if (ka == Kind::signallingnan || kb == Kind::signallingnan)
        raise(invalid);
    if (!isnan(kb))
        return quieted(a);
    if (!isnan(ka))
        return quieted(b);
    if (ka != kb)
        return ka == Kind::quietnan ? a : b;
    return quieted(a.significand() >= b.significand() ? a : b);
}

// What an operation leaves when an operand is not a number it takes: the
// real indefinite for a refused one, or the NaN passed on. Nothing when
// both are numbers.
std::optional<Extended> notanumber(Extended a, Kind ka, Extended b, Kind kb)
{
    if (ka == Kind::refused || kb == Kind::refused)
        return indefinite();
    if (isnan(ka) || isnan(kb))
        return propagate(a, ka, b, kb);
    return std::nullopt;
}

// A finite value as significand × 2^(exponent − 63); the significand's top
// bit is set only for normal values.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked unpack(Extended x)
{
    const int biased = x.signexponent() & maxbiased;
    return {negative(x), (biased == 0 ? 1 : biased) - bias, x.significand()};
}

// The same, with the significand's top bit set. Requires a nonzero value.
Unpacked normalised(Extended x)
{
    Unpacked u = unpack(x);
    const int shift = std::countl_zero(u.significand);
    u.significand <<= shift;
    u.exponent -= shift;
    return u;
}

// x >> shift, with every bit shifted out folded into the lowest bit.
Wide shiftrightjamming(Wide x, int shift)
{
    if (shift == 0)
        return x;
    if (shift >= 128)
        return x != 0;
    return x >> shift | Wide{(x << (128 - shift)) != 0};
}

// Rounds (high + low / 2^64) × 2^(exponent − 63) to the format: high has its
// top bit set, low holds the bits below it, its lowest bit set if anything
// nonzero lies further down. Below the normal range the value is first
// shifted to the subnormal scale and rounded once there, as the unit does
// with underflow masked; beyond the largest finite value it becomes an
// infinity.
Extended round(bool negative, int exponent, std::uint64_t high, std::uint64_t low)
{
    int biased = exponent + bias;
    if (biased <= 0) {
        const Wide shifted = shiftrightjamming(Wide{high} << 64 | low, 1 - biased);
        high = static_cast<std::uint64_t>(shifted >> 64);
        low = static_cast<std::uint64_t>(shifted);
        biased = 0;
    }
    if (low != 0)
        raise(inexact);
    if (low > integerbit || (low == integerbit && (high & 1))) {
        ++high;
        if (high == 0) {
            high = integerbit;
            ++biased;
        } else if (high == integerbit && biased == 0) {
            biased = 1; // a subnormal rounded up to the smallest normal value
        }
    }
    if (biased >= maxbiased) {
        raise(overflow | inexact);
        return infinity(negative);
    }
    return Extended::frombits(high, static_cast<std::uint16_t>(signof(negative) | biased));
}

Extended roundwide(bool negative, int exponent, Wide significand)
{
    return round(negative, exponent, static_cast<std::uint64_t>(significand >> 64),
                 static_cast<std::uint64_t>(significand));
}

// a + b, or a − b when subtracting: the sign of b is changed only once the
// NaNs, which keep their own sign, are out of the way.
Extended sum(Extended a, Extended b, bool subtracting)
{
    const Kind ka = kindof(a);
    const Kind kb = kindof(b);
    if (const std::optional<Extended> nan = notanumber(a, ka, b, kb))
        return *nan;
    if (subtracting)
        b = -b;
    if (ka == Kind::infinity || kb == Kind::infinity) {
        if (ka == kb && negative(a) != negative(b))
            return indefinite();
        return ka == Kind::infinity ? a : b;
    }
    if (ka == Kind::zero && kb == Kind::zero)
        return zero(negative(a) && negative(b));
    if (ka == Kind::zero || kb == Kind::zero) {
        const Unpacked u = normalised(ka == Kind::zero ? b : a);
        return round(u.negative, u.exponent, u.significand, 0);
    }

    Unpacked large = unpack(a);
    Unpacked small = unpack(b);
    if (small.exponent > large.exponent ||
        (small.exponent == large.exponent && small.significand > large.significand))
        std::swap(large, small);
    const Wide l = Wide{large.significand} << 64;
    const Wide s = shiftrightjamming(Wide{small.significand} << 64, large.exponent - small.exponent);
    int exponent = large.exponent;
    Wide result;
    if (large.negative == small.negative) {
        result = l + s;
        if (result < l) { // carried out of the top
            result = shiftrightjamming(result, 1) | Wide{1} << 127;
            ++exponent;
        }
    } else {
        result = l - s;
        if (result == 0)
            return zero(false); // an exact zero difference is positive
    }
    const int high = std::countl_zero(static_cast<std::uint64_t>(result >> 64));
    const int shift = high < 64 ? high : 64 + std::countl_zero(static_cast<std::uint64_t>(result));
    return roundwide(large.negative, exponent - shift, result << shift);
}

} // namespace

Extended operator+(Extended a, Extended b)
{
    return sum(a, b, false);
}

Extended operator-(Extended a, Extended b)
{
    return sum(a, b, true);
}

Extended operator*(Extended a, Extended b)
{
    const Kind ka = kindof(a);
    const Kind kb = kindof(b);
    if (const std::optional<Extended> nan = notanumber(a, ka, b, kb))
        return *nan;
    const bool sign = negative(a) != negative(b);
    if (ka == Kind::infinity || kb == Kind::infinity) {
        if (ka == Kind::zero || kb == Kind::zero)
            return indefinite();
        return infinity(sign);
    }
    if (ka == Kind::zero || kb == Kind::zero)
        return zero(sign);

    const Unpacked x = normalised(a);
    const Unpacked y = normalised(b);
    Wide product = Wide{x.significand} * y.significand; // 2^126 <= product < 2^128
    int exponent = x.exponent + y.exponent + 1;
    if (!(product >> 127)) {
        product <<= 1;
        --exponent;
    }
    return roundwide(sign, exponent, product);
}

Extended operator/(Extended a, Extended b)
{
    const Kind ka = kindof(a);
    const Kind kb = kindof(b);
    if (const std::optional<Extended> nan = notanumber(a, ka, b, kb))
        return *nan;
    const bool sign = negative(a) != negative(b);
    if (ka == Kind::infinity)
        return kb == Kind::infinity ? indefinite() : infinity(sign);
    if (kb == Kind::infinity)
        return zero(sign);
    if (kb == Kind::zero) {
        if (ka == Kind::zero)
            return indefinite();
        raise(zerodivide);
        return infinity(sign);
    }
    if (ka == Kind::zero)
        return zero(sign);

    // The quotient of the significands, scaled to lie in [2^63, 2^64). The
    // remainder decides the rounding: against half the divisor it says
    // whether the rest is below, at or above one half.
    const Unpacked x = normalised(a);
    const Unpacked y = normalised(b);
    const bool smaller = x.significand < y.significand;
    const Wide dividend = Wide{x.significand} << (smaller ? 64 : 63);
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    // One division: the remainder from the quotient costs a multiplication.
    const Wide twiceremainder = (dividend - Wide{quotient} * y.significand) << 1;
    std::uint64_t rest = 0;
    if (twiceremainder > y.significand)
        rest = integerbit | 1;
    else if (twiceremainder == y.significand)
        rest = integerbit;
    else if (twiceremainder != 0)
        rest = 1;
    return round(sign, x.exponent - y.exponent - (smaller ? 1 : 0), quotient, rest);
}

Extended sqrt(Extended x)
{
    const Kind kind = kindof(x);
    if (const std::optional<Extended> nan = notanumber(x, kind, x, Kind::finite))
        return *nan;
    if (kind == Kind::zero)
        return x;
    if (negative(x))
        return indefinite();
    if (kind == Kind::infinity)
        return x;

    // The root of the significand, scaled so that the exponent halves: the
    // integer root r of m in [2^126, 2^128) lies in [2^63, 2^64), and the
    // exact root lies above r + 1/2 exactly when m − r² > r (never on it).
    const Unpacked u = normalised(x);
    const bool odd = (u.exponent & 1) != 0;
    const Wide m = Wide{u.significand} << (odd ? 64 : 63);
    std::uint64_t root = 0;
    Wide remainder = 0;
    for (int pair = 63; pair >= 0; --pair) {
        remainder = remainder << 2 | (m >> (2 * pair) & 3);
        const Wide trial = Wide{root} << 2 | 1;
        root <<= 1;
        if (remainder >= trial) {
            remainder -= trial;
            root |= 1;
        }
    }
    const std::uint64_t rest = remainder > root ? integerbit | 1 : remainder != 0 ? 1 : 0;
    return round(false, u.exponent >> 1, root, rest);
}

std::int64_t roundtointeger(Extended x)
{
    constexpr auto integerindefinite = std::numeric_limits<std::int64_t>::min();
    const Kind kind = kindof(x);
    if (kind == Kind::zero)
        return 0;
    if (kind != Kind::finite) {
        raise(invalid);
        return integerindefinite;
    }
    const Unpacked u = unpack(x);
    if (u.exponent >= 63) { // 2^63 or more in magnitude
        if (u.exponent == 63 && u.negative && u.significand == integerbit)
            return integerindefinite; // exactly the smallest integer
        raise(invalid);
        return integerindefinite;
    }
    // The integer part and, below it, the fraction.
    const Wide fixed = shiftrightjamming(Wide{u.significand} << 64, 63 - u.exponent);
    auto integer = static_cast<std::uint64_t>(fixed >> 64);
    const auto fraction = static_cast<std::uint64_t>(fixed);
    if (fraction > integerbit || (fraction == integerbit && (integer & 1)))
        ++integer;
    if (integer == integerbit && !u.negative) {
        raise(invalid);
        return integerindefinite;
    }
    if (fraction != 0)
        raise(inexact);
    return static_cast<std::int64_t>(u.negative ? 0 - integer : integer);
}

bool operator==(Extended a, Extended b)
{
    const Kind ka = kindof(a);
    const Kind kb = kindof(b);
    if (ka == Kind::refused || kb == Kind::refused || ka == Kind::signallingnan || kb == Kind::signallingnan)
        raise(invalid);
    if (ka == Kind::refused || kb == Kind::refused || isnan(ka) || isnan(kb))
        return false;
    return (a <=> b) == 0;
}

std::partial_ordering operator<=>(Extended a, Extended b)
{
    const Kind ka = kindof(a);
    const Kind kb = kindof(b);
    if (ka == Kind::refused || kb == Kind::refused || isnan(ka) || isnan(kb)) {
        raise(invalid);
        return std::partial_ordering::unordered;
    }
    if (ka == Kind::zero && kb == Kind::zero)
        return std::partial_ordering::equivalent;
    // Ordered by sign, then by magnitude: normalised exponent and significand
    // (an infinity's biased exponent is above every finite one's).
    const auto magnitude = [](Extended x, Kind kind) -> std::pair<int, std::uint64_t> {
        if (kind == Kind::zero)
            return {std::numeric_limits<int>::min(), 0};
        if (kind == Kind::infinity)
            return {std::numeric_limits<int>::max(), 0};
        const Unpacked u = normalised(x);
        return {u.exponent, u.significand};
    };
    const bool na = negative(a) && ka != Kind::zero;
    const bool nb = negative(b) && kb != Kind::zero;
    if (na != nb)
        return na ? std::partial_ordering::less : std::partial_ordering::greater;
    const auto [ea, sa] = magnitude(a, ka);
    const auto [eb, sb] = magnitude(b, kb);
    // Member by member: the standard library of some toolchains (libc++
    // 14, which emscripten builds with) has no <=> for std::pair.
    const std::partial_ordering order = ea != eb ? ea <=> eb : sa <=> sb;
    return na ? 0 <=> order : order;
}

} // namespace numtext::soft
