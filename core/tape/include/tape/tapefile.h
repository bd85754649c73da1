#pragma once

#include "calculator/tape.h"

#include <span>
#include <string>
#include <vector>

// The tape kept across runs: one UTF-8 text file, one entry a line as the
// tape copies it, a blank line where a group starts. Each entry goes to the
// file with one write to the end of it, so that a killed program loses
// nothing it has shown, and two programs writing at once never mix up a
// line. A file that cannot be read as a tape is set aside, never written.
class TapeFile {
public:
    explicit TapeFile(std::string path);

    // $XDG_STATE_HOME/kalvex/tape, by default ~/.local/state/kalvex/tape.
    static std::string defaultpath();

    const std::string &path() const { return path_; }

    struct Contents {
        // The last Tape::capacity entries that could be read, oldest first.
        std::vector<ukalvex::TapeEntry> entries;
        // Set when the file could not be read as a tape: the name it was
        // put under beside the tape, or empty if it could not be moved
        // either.
        bool unreadable = false;
        std::string setaside;
    };

    // Reads the tape. A file that is not a tape is renamed with the date
    // and time, and a new file holds the entries that could be read from it.
    // Entries appended before were kept back and are written now.
    Contents load();

    // Writes the entry to the end of the file. False if it could not be
    // saved (lasterror says why); it is tried again with the next entry.
    bool append(const ukalvex::TapeEntry &entry);

    // Replaces the file by one that holds these entries, written beside it
    // and renamed over it.
    bool rewrite(std::span<const ukalvex::TapeEntry> entries);

    // Puts what has been written on the disk.
    void sync();

    const std::string &lasterror() const { return lasterror_; }

private:
    bool flush();
    bool fail();
    bool makedirectory();
    std::string setaside();

    std::string path_;
    // Written but not yet on the file: everything before load, and what a
    // full disk refused.
    std::string unwritten_;
    bool loaded_ = false;
    // The file is not a tape and could not be set aside: it is left alone.
    bool leftalone_ = false;
    std::string lasterror_;
};
