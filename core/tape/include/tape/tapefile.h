#pragma once

#include "calculator/tape.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The tape kept across runs, shared by every Kalvex window of the user.
//
// The file is UTF-8 text, one entry a line, each line ended by a line feed
// (a carriage return before it is allowed); a blank line goes before the
// first entry of a group, the one after a clear all. An entry's line has
// six fields with a tab between them:
//
//   time         2027-01-01T02:17:05Z (UTC), or "-" where it is not known
//   calculation  the terms with a blank between: 12.30 + 0.50
//   relation     "=", or "≈" for a rounding
//   result       a number text, or "error" when the calculation failed
//   unit         DM or EUR after a conversion, otherwise empty
//   note         the user's words on the entry, empty if none
//
// e.g. "2027-01-01T02:17:05Z\t100 DM\t=\t51.13\tEUR\t". Amounts always have
// "." as decimal point; the tape shows them with the separator of the day.
// Tapes written before the time was kept have a field for each term, the
// relation, the result and the currency, amounts in the separator of the
// day they were made: "100\tDM\t=\t51,13\tEUR". They are read as well.
//
// How the file stays whole:
// - Every change happens under one lock that all Kalvex processes take
//   (TapeLock, a file beside the tape), held for one write or rewrite and
//   never across the user's input; a window that cannot have it in a
//   quarter of a second keeps its entries pending and says so.
// - An entry is appended with one write. A short or failed write is undone
//   by cutting the file back to its size before it, and the entry stays
//   pending, so that no line is ever left half written; pending entries are
//   written in order with the next entry, the next try or at the end. A cut
//   last line that a crash left is dropped when read, and cut off before the
//   next entry is written.
// - A rewrite goes to a file beside the tape, which is synced, renamed over
//   it, and the folder synced.
// - Reading takes the end of the file only, as much as holds Tape::capacity
//   entries. A line that is no entry is passed over; a file of which no
//   line is an entry is set aside under a new name, never overwritten.
// - The file is opened without following a link or waiting for a pipe, and
//   only a regular file is used: anything else in its place is left alone.
//   The file is made the user's alone (0600), its folder too (0700).
class TapeFile {
public:
    explicit TapeFile(std::string path);

    // $XDG_STATE_HOME/kalvex/tape, by default ~/.local/state/kalvex/tape.
    static std::string defaultpath();

    const std::string &path() const { return path_; }

    struct Contents {
        // The last Tape::capacity entries, oldest first.
        std::deque<ukalvex::TapeEntry> entries;
        // Lines that are not entries were passed over.
        bool refused = false;
        // Set when no line of the file was an entry: the name it was put
        // under beside the tape, or empty if it could not be moved.
        bool unreadable = false;
        std::string setaside;
    };

    // Reads the tape and writes the entries appended before. A file that
    // has grown to more than twice what is kept is cut back to the entries
    // kept.
    Contents load();
    bool loaded() const { return loaded_; }

    // Writes the entry to the end of the file, after any still pending.
    // False if it stays pending (lasterror says why).
    bool append(ukalvex::TapeEntry entry);
    // Tries again to write the entries pending.
    bool flush();
    bool pending() const { return !pending_.empty(); }

    // Removes every entry on the file and those pending. False, and nothing
    // removed, if the file could not be changed.
    bool clear();
    // Puts back what the last clear removed, each entry in its place by
    // time among those appended since by any window, and returns the tape
    // as it is then; nothing if the file could not be changed, when the
    // clear can still be undone.
    std::optional<std::vector<ukalvex::TapeEntry>> undoclear();

    // Removes these entries from the file, or from those pending, each
    // entry once; undoclear puts each back before the entry that followed
    // it, among those appended since by any window. False, and nothing
    // removed, if the file could not be changed.
    bool remove(std::span<const ukalvex::TapeEntry> entries);
    // Gives the entry on the file, or pending, the note that `noted` has.
    // False if the file could not be changed.
    bool setnote(const ukalvex::TapeEntry &entry, const ukalvex::TapeEntry &noted);

    // Puts what has been written on the disk.
    void sync();

    // Why the last change failed, from the C library; empty after one that
    // worked. Without a message when the lock was not to be had or when
    // something other than a file stands in the tape's place.
    const std::string &lasterror() const { return lasterror_; }
    bool busy() const { return busy_; }
    bool notafile() const { return notafile_; }

private:
    struct Opened;
    std::optional<Opened> open(int flags);
    std::optional<std::deque<ukalvex::TapeEntry>> readentries();
    std::optional<std::vector<ukalvex::TapeEntry>> undoremove();
    bool write(int fd);
    template <typename Entries> bool rewrite(const Entries &entries);
    // Under the lock: the entries on the file, changed by `change` and
    // written back if it says they changed.
    bool edit(const std::function<bool(std::deque<ukalvex::TapeEntry> &)> &change);
    bool makefolder();
    std::string setaside();
    bool fail();
    bool refusebusy();
    bool refusenotafile();
    void succeed();

    std::string path_;
    // Made but not yet in the file: those made before it was read, those a
    // full disk or a held lock refused.
    std::deque<ukalvex::TapeEntry> pending_;
    // What the last clear removed, until it is undone.
    std::optional<std::vector<ukalvex::TapeEntry>> cleared_;
    // What the last removal took, in place of a clear's.
    std::optional<std::vector<ukalvex::TakenEntry>> taken_;
    bool loaded_ = false;
    // The file is no tape and could not be set aside: it is left alone.
    bool leftalone_ = false;
    std::string lasterror_;
    bool busy_ = false;
    bool notafile_ = false;
};
