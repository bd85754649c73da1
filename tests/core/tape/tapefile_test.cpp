#include "tape/tapefile.h"
#include "tape/tapeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// «n + 1 = n+1», made at second n, so that entries made later have a
// later time.
ukalvex::TapeEntry entry(int n, bool startsgroup = false)
{
    ukalvex::TapeEntry made = *ukalvex::TapeEntry::make(
        {std::to_string(n), ukalvex::tapesign::plus, "1"}, ukalvex::tapesign::equals,
        std::to_string(n + 1));
    made.time = 1'800'000'000 + n;
    made.startsgroup = startsgroup;
    return made;
}

// The entries as the test rows write them: the first amount of each, a
// "|" before one that starts a group.
std::string summary(const std::deque<ukalvex::TapeEntry> &entries)
{
    std::string text;
    for (const ukalvex::TapeEntry &kept : entries) {
        if (!text.empty())
            text += ' ';
        if (kept.startsgroup)
            text += '|';
        text += std::string(kept.terms().front());
    }
    return text;
}

std::string readall(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeall(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class TapeFolder : public testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/tapefile_test.XXXXXX";
        ASSERT_TRUE(::mkdtemp(name));
        folder_ = name;
        path_ = folder_ / "kalvex" / "tape";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // What a window started now shows.
    std::string restarted() const
    {
        TapeFile file(path_.string());
        return summary(file.load().entries);
    }

    fs::path folder_;
    fs::path path_;
};

// A file size limit makes the kernel take only part of a write, as a full
// disk does, without a disk to fill.
class FileSizeLimit {
public:
    FileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }
    ~FileSizeLimit() { lift(); }
    void set(off_t size)
    {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(size);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    void lift()
    {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
};

// Two windows on one tape, A and B, and what a restart shows after their
// steps. A step is a window and what it does: a number appends that entry
// (after "|", starting a group), "c" clears the tape, "u" undoes the clear,
// "q" quits (syncs), "!" starts the window anew without reading the file,
// "l" reads it. "F" lets the disk take only a few more bytes, so that the
// next entry is cut short; "R" gives room again.
struct Steps {
    const char *name;
    const char *steps;
    const char *restart;
};

const Steps steps[] = {
    // A clear and its undo in one window leave the other's entries, also
    // those made in between.
    {"UndoKeepsTheOtherWindowsEntries", "A1 B2 B3 Ac B4 Au", "1 2 3 4"},
    {"ClearRemovesEveryWindowsEntries", "A1 B2 Ac", ""},
    {"EntriesAfterAClearStay", "A1 Ac B2 A3", "2 3"},
    {"BothClearBothUndo", "A1 B2 Ac B3 Bc Au Bu", "1 2 3"},
    {"UndoInTheOtherOrder", "A1 B2 Ac B3 Bc Bu Au", "1 2 3"},
    {"AClearAfterAnUndoIsUndoneToo", "A1 Ac Au B2 Bc Bu", "1 2"},
    {"UndoneClearDoesNotComeBackTwice", "A1 Ac Au Au", "1"},
    {"ClearOfTheOtherThenUndoOfTheFirst", "A1 Ac B2 Bc Au", "1"},
    {"GroupsSurviveAndUndo", "A1 A|2 B3 Ac Au", "1 |2 3"},
    {"EntriesBeforeReadingWaitForNothing", "A! A1 A2 Al", "1 2"},
    {"ClearBeforeAnotherReadsTheFile", "A1 B! Ac B2 Bl", "2"},
    // A full disk: a cut entry is taken back whole and written later, in
    // order, by the same window; another window's entries go on meanwhile.
    {"ShortWriteLeavesNoPartOfTheEntry", "A1 F A2 R B3 A4", "1 3 2 4"},
    {"PendingEntriesFollowInOrder", "A1 F A2 A3 A4 R A5", "1 2 3 4 5"},
    {"ShortWriteThenQuit", "A1 F A2 Aq R", "1"},
    {"ShortWriteThenRoomThenQuit", "A1 F A2 R Aq", "1 2"},
    {"ClearDropsThePendingEntries", "A1 F A2 Ac R A3", "3"},
    {"UndoBringsThePendingEntriesBack", "A1 F A2 Ac R Au A3", "1 2 3"},
    {"OtherWindowWritesAfterACutEntry", "A1 F A2 R B3", "1 3"},
};

class TwoWindows : public TapeFolder, public testing::WithParamInterface<Steps> {};

TEST_P(TwoWindows, LeaveTheTapeARestartShows)
{
    std::map<char, std::unique_ptr<TapeFile>> windows;
    FileSizeLimit limit;
    const auto window = [&](char name) -> TapeFile & {
        auto &file = windows[name];
        if (!file) {
            file = std::make_unique<TapeFile>(path_.string());
            file->load();
        }
        return *file;
    };
    std::istringstream script(GetParam().steps);
    for (std::string step; script >> step;) {
        if (step == "F") {
            std::error_code error;
            limit.set(off_t(fs::exists(path_) ? fs::file_size(path_) : 0) + 5);
            continue;
        }
        if (step == "R") {
            limit.lift();
            continue;
        }
        TapeFile &file = window(step[0]);
        const std::string what = step.substr(1);
        if (what == "c") {
            EXPECT_TRUE(file.clear()) << step;
        } else if (what == "u") {
            file.undoclear();
        } else if (what == "q") {
            file.sync();
        } else if (what == "!") {
            windows[step[0]] = std::make_unique<TapeFile>(path_.string());
        } else if (what == "l") {
            file.load();
        } else {
            const bool group = what.starts_with('|');
            file.append(entry(std::stoi(what.substr(group ? 1 : 0)), group));
        }
        // After every step the file is whole lines of entries.
        const std::string text = fs::exists(path_) ? readall(path_) : "";
        EXPECT_TRUE(text.empty() || text.ends_with('\n')) << step << ": «" << text << "»";
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.empty() || readtapeline(line)) << step << ": «" << line << "»";
    }
    limit.lift();
    EXPECT_EQ(restarted(), GetParam().restart);
}

INSTANTIATE_TEST_SUITE_P(Tape, TwoWindows, testing::ValuesIn(steps),
                         [](const auto &info) { return std::string(info.param.name); });

// Files as others leave them, and what a window started on them shows.
struct Reader {
    const char *name;
    std::string text;
    const char *entries;
    // Lines passed over; not for a file set aside as a whole.
    bool refused;
    bool setaside;
};

const std::string line1 = "1\t+\t1\t=\t2\n";
const std::string line2 = "2\t+\t1\t=\t3\n";

const Reader readers[] = {
    {"TodaysLines", tapeline(entry(1)) + "\n\n" + tapeline(entry(2)) + "\n", "1 |2", false,
     false},
    {"OlderLinesWithComma", "100\tDM\t=\t51,13\tEUR\n\n1,5\t+\t1\t=\t2,5\n", "100 |1.5", false,
     false},
    {"OlderLinesWithPoint", "1.005\t≈\t1.01\n", "1.005", false, false},
    {"CarriageReturns", "1\t+\t1\t=\t2\r\n\r\n2\t+\t1\t=\t3\r\n", "1 |2", false, false},
    // The trace of a crash: quietly dropped, and never completed by the
    // next entry into «307 + 1 = 30…».
    {"CutLastLine", "306\t+\t1\t=\t307\n307\t+\t1\t=\t30", "306", false, false},
    {"NulBytes", line1 + std::string("\0\0\0\n", 4) + line2, "1 2", true, false},
    {"NotUtf8", line1 + "\xe4\xf6\xfc\n" + line2, "1 2", true, false},
    {"ALineOfTenMegabytes", line1 + std::string(10 << 20, '1') + "\n" + line2, "1 2", true,
     false},
    {"NoNumbers", line1 + ",,,,\t+\t1\t=\t2\n1\t+\t1\t=\t--1\n1\t+\t1\t=\t1E99999\n" + line2,
     "1 2", true, false},
    {"TwoFields", line1 + "1\t2\n" + line2, "1 2", true, false},
    {"ExponentResult", "1E10\t×\t1E10\t=\t1E20\n", "1E10", false, false},
    {"NoLineIsAnEntry", "hello\nworld\n", "", false, true},
    {"Binary", std::string("\x7f" "ELF\0\1\2\3\n\xff\xfe", 10), "", false, true},
};

class Files : public TapeFolder, public testing::WithParamInterface<Reader> {};

TEST_P(Files, ShowWhatIsATape)
{
    const Reader &row = GetParam();
    writeall(path_, row.text);
    TapeFile file(path_.string());
    // Made before the file was read: it goes into the tape that is read
    // or begun, never into a file set aside.
    file.append(entry(8));
    const TapeFile::Contents contents = file.load();
    EXPECT_EQ(summary(contents.entries), row.entries);
    EXPECT_EQ(contents.refused, row.refused);
    EXPECT_EQ(contents.unreadable, row.setaside);
    if (row.setaside) {
        EXPECT_EQ(readall(path_.parent_path() / contents.setaside), row.text);
    }

    // The next entry goes after them, on a line of its own.
    EXPECT_TRUE(file.append(entry(9)));
    const std::string shown = row.entries;
    EXPECT_EQ(restarted(), shown + (shown.empty() ? "" : " ") + "8 9");
}

INSTANTIATE_TEST_SUITE_P(Tape, Files, testing::ValuesIn(readers),
                         [](const auto &info) { return std::string(info.param.name); });

// Whatever else stands in the tape's place is neither read nor followed
// nor replaced, and the window does not wait for it.
struct Stranger {
    const char *name;
    void (*make)(const fs::path &tape, const fs::path &other);
};

const Stranger strangers[] = {
    {"Fifo", [](const fs::path &tape, const fs::path &) { ::mkfifo(tape.c_str(), 0600); }},
    {"Folder", [](const fs::path &tape, const fs::path &) { fs::create_directory(tape); }},
    {"LinkToATape",
     [](const fs::path &tape, const fs::path &other) {
         writeall(other, line1);
         fs::create_symlink(other, tape);
     }},
    {"DanglingLink",
     [](const fs::path &tape, const fs::path &other) { fs::create_symlink(other, tape); }},
    {"LinkToADevice",
     [](const fs::path &tape, const fs::path &) { fs::create_symlink("/dev/full", tape); }},
};

class NotAFile : public TapeFolder, public testing::WithParamInterface<Stranger> {};

TEST_P(NotAFile, IsLeftAlone)
{
    fs::create_directories(path_.parent_path());
    const fs::path other = folder_ / "other";
    GetParam().make(path_, other);
    const fs::file_status before = fs::symlink_status(path_);
    const std::string othertext = fs::exists(other) ? readall(other) : "<none>";

    TapeFile file(path_.string());
    const TapeFile::Contents contents = file.load();
    EXPECT_TRUE(contents.entries.empty());
    EXPECT_FALSE(contents.unreadable);
    EXPECT_FALSE(file.append(entry(1)));
    EXPECT_TRUE(file.notafile());
    EXPECT_TRUE(file.pending());
    EXPECT_TRUE(file.clear());
    EXPECT_TRUE(file.undoclear());
    file.sync();

    EXPECT_EQ(fs::symlink_status(path_).type(), before.type());
    EXPECT_EQ(fs::exists(other) ? readall(other) : "<none>", othertext);

    // Once a file is there again, the entries kept follow.
    fs::remove(path_);
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(restarted(), "1");
}

INSTANTIATE_TEST_SUITE_P(Tape, NotAFile, testing::ValuesIn(strangers),
                         [](const auto &info) { return std::string(info.param.name); });

// The lines as the file keeps them: the time, the calculation, the
// relation, the result, the unit and the note, amounts with a point; a
// blank line before a group.
TEST_F(TapeFolder, WritesALineAnEntry)
{
    TapeFile file(path_.string());
    EXPECT_TRUE(file.load().entries.empty());
    EXPECT_TRUE(file.append(entry(1)));
    ukalvex::TapeEntry conversion =
        *ukalvex::TapeEntry::make({"100", "DM"}, "=", "51,13", "EUR");
    conversion.startsgroup = true;
    EXPECT_TRUE(file.append(conversion));
    EXPECT_EQ(readall(path_), "2027-01-15T08:00:01Z\t1 + 1\t=\t2\t\t\n"
                              "\n-\t100 DM\t=\t51.13\tEUR\t\n");
}

// What a window appended before it read the file goes after what the file
// held.
TEST_F(TapeFolder, EntriesMadeBeforeTheFileIsReadFollowWhatItHeld)
{
    writeall(path_, line1);
    TapeFile file(path_.string());
    EXPECT_TRUE(file.append(entry(3)));
    EXPECT_EQ(summary(file.load().entries), "1");
    EXPECT_EQ(restarted(), "1 3");
}

TEST_F(TapeFolder, MakesTheTapeTheUsersAlone)
{
    writeall(path_, line1);
    fs::permissions(path_, fs::perms(0644));
    fs::permissions(path_.parent_path(), fs::perms(0755));
    TapeFile(path_.string()).load();
    EXPECT_EQ(fs::status(path_).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(path_.parent_path()).permissions(), fs::perms(0700));

    fs::remove_all(folder_ / "kalvex");
    TapeFile file(path_.string());
    file.load();
    file.append(entry(1));
    EXPECT_EQ(fs::status(path_).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(path_.parent_path()).permissions(), fs::perms(0700));
}

// Two unreadable files in the same second: the second is set aside beside
// the first.
TEST_F(TapeFolder, SetsAsideWithoutOverwriting)
{
    writeall(path_, "first\n");
    const std::string first = TapeFile(path_.string()).load().setaside;
    writeall(path_, "second\n");
    const std::string second = TapeFile(path_.string()).load().setaside;
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(readall(path_.parent_path() / first), "first\n");
    EXPECT_EQ(readall(path_.parent_path() / second), "second\n");
}

std::string numbered(int from, int count)
{
    std::string text;
    for (int n = from; n < from + count; ++n)
        text += tapeline(entry(n)) + '\n';
    return text;
}

std::size_t lines(const fs::path &path)
{
    const std::string text = readall(path);
    return std::size_t(std::count(text.begin(), text.end(), '\n'));
}

// A tape somewhat longer than is kept is read to its last entry each time;
// one far longer is cut back to what is kept.
TEST_F(TapeFolder, KeepsTheNewestOfALongTape)
{
    const int kept = int(ukalvex::Tape::capacity);
    writeall(path_, numbered(0, kept + 5));
    for (int start = 0; start < 3; ++start) {
        const auto entries = TapeFile(path_.string()).load().entries;
        ASSERT_EQ(entries.size(), ukalvex::Tape::capacity);
        EXPECT_EQ(entries.front(), entry(5));
        EXPECT_EQ(entries.back(), entry(kept + 4));
    }
    EXPECT_EQ(lines(path_), std::size_t(kept + 5));

    writeall(path_, numbered(0, 3 * kept));
    TapeFile(path_.string()).load();
    EXPECT_EQ(lines(path_), ukalvex::Tape::capacity);
    EXPECT_EQ(TapeFile(path_.string()).load().entries.back(), entry(3 * kept - 1));
}

// Windows starting on an over-long tape while another appends: whatever
// the starts cut off, they cut off the oldest entries, never one that the
// other window has just written.
TEST_F(TapeFolder, CutsBackWhileAnotherAppends)
{
    const int kept = int(ukalvex::Tape::capacity);
    writeall(path_, numbered(0, 2 * kept + 1));
    std::atomic<bool> done = false;
    std::vector<int> written;
    std::thread other([&] {
        TapeFile file(path_.string());
        file.load();
        for (int n = 1'000'000; !done; ++n) {
            file.append(entry(n));
            written.push_back(n);
        }
        while (!file.flush()) {
        }
    });
    for (int start = 0; start < 15; ++start) {
        // Another window's entries made before it read the tape, written
        // all at once: the tape grows over twice its length again.
        TapeFile grower(path_.string());
        for (int n = 0; n <= kept; ++n)
            grower.append(entry(n));
        grower.load();
        TapeFile(path_.string()).load();
    }
    done = true;
    other.join();

    std::vector<int> found;
    for (const ukalvex::TapeEntry &kept : TapeFile(path_.string()).load().entries)
        if (const int n = std::stoi(std::string(kept.terms().front())); n >= 1'000'000)
            found.push_back(n);
    ASSERT_FALSE(written.empty());
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back(), written.back());
    const std::vector<int> newest(written.end() - std::ptrdiff_t(found.size()), written.end());
    EXPECT_EQ(found, newest);
}

} // namespace
