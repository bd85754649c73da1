#pragma once

#include "calculator/tape.h"

#include <optional>
#include <string>
#include <string_view>

// One line of the tape file for one entry (see tapefile.h for the format),
// without its line end.
std::string tapeline(const ukalvex::TapeEntry &entry);

// The entry of a line, in today's form or in the form of the tapes before
// it kept the time; nothing if the line is no entry. A carriage return at
// the end, from a file copied from another system, is no part of the line.
std::optional<ukalvex::TapeEntry> readtapeline(std::string_view line);
