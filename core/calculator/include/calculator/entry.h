#pragma once

#include <cstddef>

namespace ukalvex {

// Typing takes at most this many characters into the display, the minus
// sign and the separator included; a pasted amount may be no longer.
inline constexpr std::size_t entrylength = 14;

} // namespace ukalvex
