#pragma once

#include "numtext/fpu.h"

#include <cstdint>

// The fault flags of the unit that the library's arithmetic uses: the x87's,
// or those its software form keeps at the same places. fetestexcept would
// mix in the SSE unit's flags, which the library never touches and which
// anything else in the process may leave set.
namespace numtext::testing {

inline constexpr std::uint16_t x87invalid = fpu::invalid;
inline constexpr std::uint16_t x87zerodivide = fpu::zerodivide;
inline constexpr std::uint16_t x87overflow = fpu::overflow;

inline std::uint16_t x87flags()
{
    return fpu::flags();
}

// Leaves the invalid-operation and division-by-zero flags set, as a stray
// calculation outside the library would. The zero comes from an image, so
// that the compiler cannot fold the divisions.
inline void raisex87flags()
{
    Extended zero = fromimage(Image{});
    fpu::pin(zero);
    Extended invalid = zero / zero;
    fpu::pin(invalid);
    Extended one = 1;
    fpu::pin(one);
    Extended infinite = one / zero;
    fpu::pin(infinite);
}

} // namespace numtext::testing
