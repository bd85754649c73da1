#pragma once

#include "calculator/calculator.h"
#include "calculator/tape.h"

#include <optional>

namespace ukalvex {

// The entry that pressing `key` made, given the registers before and after
// it and whether the calculation failed (the error state, or a failure that
// escaped); nothing for a key that completes no calculation.
std::optional<TapeEntry> tapeentry(Key key, const Registers &before, const Registers &after,
                                   bool failed);

} // namespace ukalvex
