#pragma once

#include <cstdint>

// The fault flags of the x87 unit, which the library's arithmetic uses.
// fetestexcept would mix in the SSE unit's flags, which the library never
// touches and which anything else in the process may leave set.
namespace numtext::testing {

inline constexpr std::uint16_t x87invalid = 0x01;
inline constexpr std::uint16_t x87zerodivide = 0x04;
inline constexpr std::uint16_t x87overflow = 0x08;

inline std::uint16_t x87flags()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status) : : "memory");
    return status & 0x3F;
}

// Leaves the invalid-operation and division-by-zero flags set, as a stray
// calculation outside the library would.
inline void raisex87flags()
{
    volatile long double zero = 0;
    volatile long double one = 1;
    volatile long double sink = zero / zero;
    sink = one / zero;
    (void)sink;
}

} // namespace numtext::testing
