#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ukalvex {

// The signs the tape prints. It is read, not typed, so it uses the signs of
// written arithmetic rather than the key captions.
namespace tapesign {
inline constexpr std::string_view plus = "+";
inline constexpr std::string_view minus = "\u2212";
inline constexpr std::string_view times = "\u00d7";
inline constexpr std::string_view dividedby = "\u00f7";
inline constexpr std::string_view percent = "%";
inline constexpr std::string_view squareroot = "\u221a";
inline constexpr std::string_view memoryadd = "M+";
inline constexpr std::string_view dm = "DM";
inline constexpr std::string_view euro = "EUR";
inline constexpr std::string_view equals = "=";
inline constexpr std::string_view roundsto = "\u2248";
inline constexpr std::string_view error = "error";
} // namespace tapesign

// One completed calculation as the tape prints it: «12,3 + 0,5 = 12,8»,
// «100 DM = 51,13 EUR», «√ 2 = 1,4142135623731», «1,005 ≈ 1,01»,
// «M+ 3 = 8», «1 ÷ 0 = error». Amounts are register texts, in the decimal
// notation the calculator had when the entry was made.
struct TapeEntry {
    // Amounts, operator signs and currencies, in reading order.
    std::vector<std::string> terms;
    // "=", or "≈" for a rounding.
    std::string relation;
    // A number text, or "error" when the calculation failed.
    std::string result;
    // "DM" or "EUR" after a conversion's result; empty otherwise.
    std::string currency;
    // The first entry after a clear all, with a line between it and the
    // entries before.
    bool startsgroup = false;

    bool failed() const { return result == tapesign::error; }
    // The terms, the relation, the result and the currency if any.
    std::vector<std::string_view> fields() const;
    // The fields with a tab between them, so that a spreadsheet puts each
    // amount in a column of its own. One line of the tape file.
    std::string line() const;

    bool operator==(const TapeEntry &) const = default;
};

// The entry of a line that line() wrote, or nothing if the line is not one.
std::optional<TapeEntry> readtapeline(std::string_view line);

// The entries as plain text: one line each, a blank line where a group
// starts (not before the first), every line ended by a line feed.
std::string tapetext(const std::vector<const TapeEntry *> &entries);

// The calculator's tape: the last `capacity` completed calculations,
// oldest first.
class Tape {
public:
    static constexpr std::size_t capacity = 10000;

    std::span<const TapeEntry> entries() const
    {
        return {entries_.data() + dropped_, entries_.size() - dropped_};
    }

    // Keeps a new entry, dropping the oldest beyond capacity. Returns it as
    // kept, with startsgroup set if a clear all came before it.
    const TapeEntry &add(TapeEntry entry);
    // The next entry starts a new group.
    void startgroup() { groupdue_ = true; }

    // Puts entries from an earlier run before the ones of this run.
    void addolder(std::vector<TapeEntry> older);

    // Empties the tape; until the next entry, undoclear brings it back.
    void clear();
    bool canundoclear() const { return cleared_.has_value(); }
    void undoclear();

    // The whole tape as plain text.
    std::string text() const;

private:
    void trim();
    void compact();

    // The tape from dropped_ on; the oldest entries before it are gone
    // but make room only once there are as many, so that a full tape takes
    // a new entry without moving all the others.
    std::vector<TapeEntry> entries_;
    std::size_t dropped_ = 0;
    std::optional<std::vector<TapeEntry>> cleared_;
    bool groupdue_ = false;
};

} // namespace ukalvex
