/*
 * Plays short scripts of edits from two windows, A and B, on one tape file and checks what a newly
 * started window would then read. Each table row runs as its own test in a fresh temporary folder:
 * the script is split at blanks, each step goes to its window's TapeFile, and a third TapeFile
 * loads the result. Steps name an entry by number and entry() builds an equal one each time, so no
 * handle passes between steps.
 */
#include "tape/tapefile.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// «n + 1 = n+1», made at second n / 10: entries 10 to 19 share a second,
// as a fast typist's do.
ukalvex::TapeEntry entry(int n)
{
    ukalvex::TapeEntry made = *ukalvex::TapeEntry::make(
        {std::to_string(n), ukalvex::tapesign::plus, "1"}, ukalvex::tapesign::equals,
        std::to_string(n + 1));
    // Integer division gives entries 11 and 12 the same time, 1'800'000'001, and entry 20 the next
    // second, so the time alone cannot tell neighbours apart.
    made.time = 1'800'000'000 + n / 10;
    return made;
}

// The first amount of each entry, with its note after a ":".
std::string summary(const std::deque<ukalvex::TapeEntry> &entries)
{
    std::string text;
    for (const ukalvex::TapeEntry &kept : entries) {
        if (!text.empty())
            text += ' ';
        text += kept.terms().front();
        if (!kept.note().empty()) {
            text += ':';
            text += kept.note();
        }
    }
    return text;
}

// Two windows on one tape, and what a restart shows after their steps: a
// window and a number appends that entry, "-n" removes it, "#n" notes
// "n" on it, "u" undoes the last removal; "-n,m" removes two at once.
struct Edit {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    const char *steps;
    const char *restart;
};

const Edit edits[] = {
    {"RemovesOneEntry", "A10 A11 A12 A-11", "10 12"},
    {"KeepsTheOtherWindowsEntries", "A10 B20 A11 B21 A-11", "10 20 21"},
    {"UndoPutsBackInPlace", "A10 A11 A12 A-11 Au", "10 11 12"},
    {"UndoKeepsWhatCameSince", "A10 A11 A12 A-11 B30 Au", "10 11 12 30"},
    {"UndoOfTwoInARow", "A10 A11 A12 A13 A-11,12 Au", "10 11 12 13"},
    {"UndoOfTheLastRemovalOnly", "A10 A11 A12 A-11 A-12 Au", "10 12"},
    {"UndoOfTheLast", "A10 A11 A-11 Au", "10 11"},
    {"UndoAfterTheFollowerWent", "A10 A11 A12 A-11 B-12 Au", "10 11"},
    {"RemovesWhatAnotherWindowMade", "A10 B20 A-20", "10"},
    {"NoteOnTheFile", "A10 A11 A#11", "10 11:n11"},
    {"NoteOnAnotherWindowsEntry", "A10 B20 A#20 B21", "10 20:n20 21"},
    {"NoteGoesBackWithItsEntry", "A10 A11 A#11 B-11 Bu", "10 11:n11"},
    {"RemovingTheMissingChangesNothing", "A10 A-11", "10"},
};

class TapeEdits : public testing::TestWithParam<Edit> {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it picks over the X's, so this must be a writable array.
        char name[] = "/tmp/tapeedit_test.XXXXXX";
        ASSERT_TRUE(::mkdtemp(name));
        folder_ = name;
        path_ = (folder_ / "kalvex" / "tape").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    std::string path_;
};

TEST_P(TapeEdits, RestartShows)
{
    std::map<char, TapeFile> windows;
    // Both windows load before the first step, while the tape is still empty, so neither has
    // loaded what the other appends later.
    for (const char window : {'A', 'B'}) {
        windows.emplace(window, TapeFile(path_));
        windows.at(window).load();
    }
    std::istringstream steps(GetParam().steps);
    for (std::string step; steps >> step;) {
        TapeFile &file = windows.at(step[0]);
        const std::string what = step.substr(1);
        if (what == "u") {
            EXPECT_TRUE(file.undoclear()) << step;
        } else if (what[0] == '-') {
            // The numbers go into one remove call, so one undo covers them: "A-11,12 Au" brings
            // both back, "A-11 A-12 Au" only 12.
            std::vector<ukalvex::TapeEntry> gone;
            std::istringstream numbers(what.substr(1));
            for (std::string number; std::getline(numbers, number, ',');)
                gone.push_back(entry(std::stoi(number)));
            EXPECT_TRUE(file.remove(gone)) << step;
        } else if (what[0] == '#') {
            const ukalvex::TapeEntry noted = entry(std::stoi(what.substr(1)));
            EXPECT_TRUE(file.setnote(noted, *ukalvex::Tape::withnote(noted, "n" + what.substr(1))))
                << step;
        } else {
            EXPECT_TRUE(file.append(entry(std::stoi(what)))) << step;
        }
    }
    // Both windows are still open here, so their edits must already be in the file.
    EXPECT_EQ(summary(TapeFile(path_).load().entries), GetParam().restart);
}

INSTANTIATE_TEST_SUITE_P(Tape, TapeEdits, testing::ValuesIn(edits),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
