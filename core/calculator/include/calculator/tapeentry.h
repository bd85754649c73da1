#pragma once

#include "calculator/calculator.h"
#include "calculator/tape.h"

#include <optional>

namespace ukalvex {

// The entry that pressing `key` made, given the registers before and after
// it and whether the calculation failed (the error state, or a failure that
// escaped), a conversion naming the other currency as given; nothing for a
// key that completes no calculation.
std::optional<TapeEntry> tapeentry(Key key, const Registers &before, const Registers &after,
                                   bool failed, std::string_view national);

} // namespace ukalvex
