#pragma once

#include "fpu.h"
#include "numtext/softextended.h"

#include <cstdint>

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

namespace x87 = numtext::fpu::x87;

inline void setcalculationmode()
{
    x87::setcontrolword(numtext::fpu::calculationmode);
}

// The flags that the software unit keeps.
inline std::uint16_t flags()
{
    using namespace numtext::fpu;
    return x87::flags() & (invalid | zerodivide | overflow | inexact);
}

using x87::clearflags;
using x87::load;
using x87::pin;
using x87::store;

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
    long double result = x87::squareroot(x);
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
    const std::int64_t integer = x87::roundtointeger(x);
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
Outcome loadinteger(Integer integer)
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
