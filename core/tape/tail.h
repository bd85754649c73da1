#pragma once

#include "calculator/tape.h"

#include <deque>
#include <optional>
#include <sys/types.h>

// The end of a tape file, read backwards until it holds `want` entries, so
// that the time and memory it takes do not grow with the file.
struct TapeTail {
    // Oldest first.
    std::deque<ukalvex::TapeEntry> entries;
    // Some line read is no entry.
    bool refused = false;
    // Some line read is not blank.
    bool written = false;
    // The offset at which reading stopped; nothing before it was read.
    off_t from = 0;
    // The end of the last whole line: after it only a cut line, the trace
    // of a write that a crash broke off.
    off_t wholeend = 0;
};

// Nothing if the file could not be read (errno says why).
std::optional<TapeTail> readtail(int fd, off_t size, std::size_t want);
