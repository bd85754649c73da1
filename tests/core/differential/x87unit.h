#pragma once

#include "numtext/softextended.h"

#include <cstdint>
#include <cstring>

// The x87 unit itself, as the reference: each operation runs between
// clearing the flags and reading them, on operands loaded from their images.
namespace differential {

using numtext::soft::Image;

// What an operation leaves: the result's image, or the integer for a
// conversion to one, and the flags.
struct Outcome {
    Image image{};
    std::int64_t integer = 0;
    std::uint16_t flags = 0;

    bool operator==(const Outcome &) const = default;
};

// The calculation mode: every fault masked, 64-bit precision, rounding to
// nearest.
inline void setcalculationmode()
{
    const std::uint16_t word = 0x133F;
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

inline void clearflags()
{
    asm volatile("fnclex" : : : "memory");
}

// The flags that the software unit keeps: invalid, zero divide, overflow and
// inexact.
inline std::uint16_t flags()
{
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=a"(word) : : "memory");
    return word & 0x2D;
}

// Keeps the compiler from folding an operation or moving it past the flag
// accesses: x is on top of the x87 stack and changes here.
inline void pin(long double &x)
{
    asm volatile("" : "+t"(x));
}

inline long double load(const Image &image)
{
    long double x = 0;
    std::memcpy(&x, image.data(), image.size());
    return x;
}

inline Image store(long double x)
{
    Image image;
    std::memcpy(image.data(), &x, image.size());
    return image;
}

template <typename Operation>
Outcome binary(const Image &a, const Image &b, Operation operation)
{
    long double x = load(a);
    long double y = load(b);
    clearflags();
    pin(x);
    pin(y);
    long double result = operation(x, y);
    pin(result);
    Outcome outcome;
    outcome.flags = flags();
    outcome.image = store(result);
    return outcome;
}

inline Outcome squareroot(const Image &a)
{
    long double x = load(a);
    clearflags();
    pin(x);
    long double result;
    asm("fsqrt" : "=t"(result) : "0"(x));
    pin(result);
    Outcome outcome;
    outcome.flags = flags();
    outcome.image = store(result);
    return outcome;
}

inline Outcome roundtointeger(const Image &a)
{
    long double x = load(a);
    clearflags();
    pin(x);
    std::int64_t integer;
    asm volatile("fistpll %0" : "=m"(integer) : "t"(x) : "st");
    Outcome outcome;
    outcome.flags = flags();
    outcome.integer = integer;
    return outcome;
}

// a < b as C++ compiles it (fcomi: a NaN is invalid), then a == b (fucomi:
// only a signalling NaN is), as the integer 1 for less plus 2 for equal; the
// flags of the equality in the upper byte.
inline Outcome compare(const Image &a, const Image &b)
{
    long double x = load(a);
    long double y = load(b);
    clearflags();
    pin(x);
    pin(y);
    const bool less = x < y;
    asm volatile("" : : "r"(less)); // decided before the flags are read
    Outcome outcome;
    outcome.flags = flags();
    clearflags();
    pin(x);
    pin(y);
    const bool equal = x == y;
    asm volatile("" : : "r"(equal));
    outcome.flags = static_cast<std::uint16_t>(outcome.flags | flags() << 8);
    outcome.integer = (less ? 1 : 0) + (equal ? 2 : 0);
    return outcome;
}

template <typename Integer>
Outcome load(Integer integer)
{
    clearflags();
    long double result = static_cast<long double>(integer);
    pin(result);
    Outcome outcome;
    outcome.flags = flags();
    outcome.image = store(result);
    return outcome;
}

} // namespace differential
