#pragma once

#include "calculator/currency.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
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

// How the tape names a currency: the Deutsche Mark as "DM", as the tape
// always has, every other by its code.
std::string_view tapecurrency(const Currency &currency);

// One completed calculation as the tape prints it: «12,3 + 0,5 = 12,8»,
// «100 DM = 51,13 EUR», «100 ATS = 7,27 EUR», «√ 2 = 1,4142135623731», «1,005 ≈ 1,01»,
// «M+ 3 = 8», «1 ÷ 0 = error», with the time it was made and a note.
//
// Amounts are kept with "." as decimal point whatever the separator they
// were typed with, and shown in the one of the day (innotation). The parts
// sit in one block of exactly their size, so that a full tape stays small
// (24 bytes and the block an entry).
class TapeEntry {
public:
    TapeEntry() = default;
    TapeEntry(const TapeEntry &other);
    TapeEntry &operator=(const TapeEntry &other);
    TapeEntry(TapeEntry &&) noexcept = default;
    TapeEntry &operator=(TapeEntry &&) noexcept = default;

    // The parts of an entry, or nothing if they make none: the terms are
    // amounts (register texts, with either separator) and signs, at most
    // four; the relation is "=" or "≈"; the result a number text as a
    // calculation makes it, or "error"; the unit "EUR", "DM" or another
    // currency's code after a conversion, empty otherwise; the
    // note one line of UTF-8 text.
    static std::optional<TapeEntry> make(const std::vector<std::string_view> &terms,
                                         std::string_view relation, std::string_view result,
                                         std::string_view unit = {},
                                         std::string_view note = {});
    // The parts as fields() gives them, checked as make checks them.
    static std::optional<TapeEntry> fromfields(std::string_view fields);

    // The terms with a blank between them.
    std::string_view calculation() const { return part(0); }
    std::vector<std::string_view> terms() const;
    std::string_view relation() const { return part(1); }
    std::string_view result() const { return part(2); }
    std::string_view unit() const { return part(3); }
    std::string_view note() const { return part(4); }
    bool failed() const { return result() == tapesign::error; }

    // Calculation, relation, result, unit and note with a tab between them.
    std::string_view fields() const { return {text_.get(), size_}; }

    // When the entry was made, in seconds since 1970 (UTC); 0 for an entry
    // of a tape that did not keep the time.
    std::int64_t time = 0;
    // The first entry after a clear all, with a line between it and the
    // entries before.
    bool startsgroup = false;

    bool operator==(const TapeEntry &other) const
    {
        return fields() == other.fields() && time == other.time &&
               startsgroup == other.startsgroup;
    }

private:
    explicit TapeEntry(std::string_view fields);
    std::string_view part(int index) const;

    std::unique_ptr<char[]> text_;
    std::uint16_t size_ = 0;
};

// A text of the tape with "." as decimal point, written with `separator`.
std::string innotation(std::string_view text, char separator);

// The entries as a spreadsheet takes them: a row each of the calculation
// with its relation, the result and the unit, a tab between them, so that
// every result stands in the second column; an empty row where a group
// starts (not before the first). A note follows in a fourth column.
// Amounts are written with `separator`.
std::string tapetext(const std::vector<const TapeEntry *> &entries, char separator);

// The same calculation made at the same time, whatever its note and group.
bool sameentry(const TapeEntry &a, const TapeEntry &b);

// An entry taken off the tape, with the one that followed it then.
struct TakenEntry {
    TapeEntry entry;
    std::optional<TapeEntry> before;
};

// What was taken off, each entry before the one that followed it if that is
// still there, else in its place by time.
std::vector<TapeEntry> putback(std::vector<TapeEntry> entries, const std::vector<TakenEntry> &taken);

// The calculator's tape: the last `capacity` completed calculations,
// oldest first.
class Tape {
public:
    static constexpr std::size_t capacity = 10000;

    const std::deque<TapeEntry> &entries() const { return entries_; }

    // Keeps a new entry, dropping the oldest beyond capacity. Returns it as
    // kept, with startsgroup set if a clear all came before it.
    const TapeEntry &add(TapeEntry entry);
    // The next entry starts a new group.
    void startgroup() { groupdue_ = true; }

    // Puts entries from an earlier run before the ones of this run.
    void addolder(std::deque<TapeEntry> older);

    // Empties the tape; until the next entry, it can be given back.
    void clear();
    bool canundoclear() const { return undoable_; }
    // Takes these entries in place of the tape's, as an undone clear gives
    // them back.
    void restore(std::vector<TapeEntry> entries);
    // Takes the entries at these places off the tape; until the next entry,
    // they can be given back as a clear's are.
    void remove(std::span<const std::size_t> places);
    // Gives the entry at that place this note, an empty one none. False,
    // and nothing changed, for a note that is no single line of text.
    bool setnote(std::size_t place, std::string_view note);
    // The same entry with another note.
    static std::optional<TapeEntry> withnote(const TapeEntry &entry, std::string_view note);

    // The whole tape as plain text.
    std::string text(char separator) const;

private:
    void trim();

    std::deque<TapeEntry> entries_;
    bool undoable_ = false;
    bool groupdue_ = false;
};

} // namespace ukalvex
