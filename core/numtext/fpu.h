#pragma once

#include "numtext/numtext.h"

#include <cassert>
#include <cstdint>
#include <cstring>

// The unit the library computes with: the x87, reached directly, or on
// processors without one its software form. Its control word holds the mode,
// its status word the fault flags. Faults are never trapped; every operation
// that can fail clears the flags, runs, and tests them. Besides the mode and
// the flags, the unit gives the library the steps that C++ has no operator
// for: the square root, rounding to an integer, building a value from its
// fields and moving one to and from its ten-byte image.
namespace numtext::fpu {

// Fault flags of the status word. The control word masks each fault with
// the bit at the same place.
inline constexpr std::uint16_t invalid = 0x01;
inline constexpr std::uint16_t zerodivide = 0x04;
inline constexpr std::uint16_t overflow = 0x08;
inline constexpr std::uint16_t inexact = 0x20;
inline constexpr std::uint16_t allflags = 0x3F;

// Control word 0x133F: all six faults masked (bits 0-5), precision 64 bits
// (bits 8-9 = 11), rounding to nearest (bits 10-11 = 00); bit 12 is ignored
// by every x87 since the 387.
inline constexpr std::uint16_t calculationmode = 0x133F;

#if defined(__i386__) || defined(__x86_64__)

// The x87 unit itself, reached directly. The library computes with it
// unless the software unit is chosen; the test that compares the two units
// reaches it here as well.
namespace x87 {

inline std::uint16_t controlword()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void setcontrolword(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

// The memory clobbers keep loads of the operands, and so everything computed
// from them, on the right side of the flag accesses.
inline void clearflags()
{
    asm volatile("fnclex" : : : "memory");
}

inline std::uint16_t flags()
{
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=a"(word) : : "memory");
    return word & allflags;
}

// Makes the compiler believe that x changes here, on top of the x87 stack: an
// operation on x cannot be computed before this point, and an operation that
// produced x must be complete by it.
inline void pin(long double &x)
{
    asm volatile("" : "+t"(x));
}

// sqrtl would set errno and call out for negative operands; fsqrt is the one
// instruction whose flags we want.
inline long double squareroot(long double x)
{
    long double result;
    asm("fsqrt" : "=t"(result) : "0"(x));
    return result;
}

// The unit's own conversion, under the calculation mode's rounding to
// nearest: ties to even; the smallest 64-bit integer, with invalid raised,
// where the value has none.
inline std::int64_t roundtointeger(long double x)
{
    std::int64_t integer;
    asm("fistpll %0" : "=m"(integer) : "t"(x) : "st");
    return integer;
}

// 2^e, built from exact powers of two only, so that no step rounds.
constexpr long double twotothe(int e)
{
    long double result = 1;
    long double factor = e < 0 ? 0.5L : 2.0L;
    for (unsigned k = e < 0 ? 0u - static_cast<unsigned>(e) : static_cast<unsigned>(e); k != 0; k >>= 1) {
        if (k & 1)
            result *= factor;
        if (k > 1)
            factor *= factor;
    }
    return result;
}

// The unit keeps an extended value in the first ten of the sixteen bytes that
// the ABI gives a long double; the rest is padding.
static_assert(sizeof(long double) >= sizeof(Image));

inline long double load(const Image &bytes)
{
    long double value{};
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

inline Image store(long double value)
{
    Image bytes;
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}

} // namespace x87

#endif

#ifdef NUMTEXT_SOFT_EXTENDED

// The software unit knows only the calculation mode, and its flags are those
// of the x87 at the same places. Nothing outside the library reaches them:
// unlike the processor's own unit, whose mode and flags anything in the
// process can change.
inline constexpr bool hardware = false;
static_assert(invalid == soft::invalid && zerodivide == soft::zerodivide && overflow == soft::overflow &&
              inexact == soft::inexact);

inline std::uint16_t controlword()
{
    return calculationmode;
}

inline void setcontrolword([[maybe_unused]] std::uint16_t word)
{
    assert(word == calculationmode);
}

inline void clearflags()
{
    soft::clearflags();
}

inline std::uint16_t flags()
{
    return soft::flags();
}

// Its steps are calls in program order, with the flags in ordinary memory:
// nothing to pin.
inline void pin(Extended &) {}

inline Extended squareroot(Extended x)
{
    return soft::sqrt(x);
}

// To nearest, ties to even; the smallest 64-bit integer, with invalid
// raised, where the value has none.
inline std::int64_t roundtointeger(Extended x)
{
    return soft::roundtointeger(x);
}

// significand × 2^(exponent − 63), the significand's top bit set.
constexpr Extended fromparts(std::uint64_t significand, int exponent)
{
    return Extended::frombits(significand, static_cast<std::uint16_t>(exponent + 16383));
}

inline Extended load(const Image &bytes)
{
    return Extended::fromimage(bytes);
}

inline Image store(Extended value)
{
    return value.image();
}

#else

// The x87 unit, as the library's.
inline constexpr bool hardware = true;

using x87::clearflags;
using x87::controlword;
using x87::flags;
using x87::load;
using x87::pin;
using x87::roundtointeger;
using x87::setcontrolword;
using x87::squareroot;
using x87::store;

// significand × 2^(exponent − 63), the significand's top bit set. Converting
// the significand is exact: it has 64 bits, like the format.
constexpr Extended fromparts(std::uint64_t significand, int exponent)
{
    return static_cast<Extended>(significand) * x87::twotothe(exponent - 63);
}

#endif

} // namespace numtext::fpu
