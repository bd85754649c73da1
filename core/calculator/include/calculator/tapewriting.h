#pragma once

#include "calculator/tape.h"

#include <array>
#include <cstdint>
#include <functional>
#include <deque>
#include <string>

namespace ukalvex {

// What a written tape needs besides its entries, from the user's language
// and regional settings.
struct TapeWriting {
    // Amounts are written with it, so that a spreadsheet of that locale
    // reads them as numbers.
    char decimalsep = '.';
    // The titles of the columns: date and time, calculation, result, unit,
    // note.
    std::array<std::string, 5> columns{"Date and time", "Calculation", "Result", "Unit", "Note"};
    // The heading above an entry made at that time, «Freitag, 1. Januar
    // 2027, 14:32».
    std::function<std::string(std::int64_t time)> heading;
};

// The local date and time an entry was made, «2027-01-01 14:32:05», which
// spreadsheets read in every locale; empty when the entry has no date.
std::string isotime(std::int64_t time);

// Whether a heading with the date goes above entries[index]: where a group
// starts, where the day changes, and above the first entry, if it has a
// date at all.
bool headed(const std::deque<TapeEntry> &entries, std::size_t index);

// The entries as CSV (RFC 4180: comma-separated, fields quoted where they
// hold a comma, a quote or a line end, lines ended by CR LF), UTF-8, a
// header row first; one row for each entry with the same five columns.
std::string tapecsv(const std::deque<TapeEntry> &entries, const TapeWriting &writing);

// The entries as plain text to file away: a heading above each group and
// day, a blank line before it, then the entries, each note on a line of its
// own below its entry.
std::string tapeplaintext(const std::deque<TapeEntry> &entries, const TapeWriting &writing);

} // namespace ukalvex
