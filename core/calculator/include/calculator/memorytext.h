#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ukalvex {

// The memory holds at most this many characters of a sum.
inline constexpr std::size_t memorytextlength = 16;

// Fits the text of a memory sum into memorytextlength characters. A plain
// number text is cut at the end. A text with an exponent keeps the exponent
// whole and gives up digits at the end of its mantissa instead, because
// cutting the exponent off would leave a number off by a power of ten.
std::string fitmemorytext(std::string_view sum, char decimalsep);

} // namespace ukalvex
