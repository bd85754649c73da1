#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace numtext::testing {

// The ten bytes of an extended value's image in hex, least significant byte
// first, as the tests and the differential check print them.
std::string hexof(const std::array<std::uint8_t, 10> &image);

} // namespace numtext::testing
