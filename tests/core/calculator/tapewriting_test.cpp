/*
 * Checks how a tape is written out as CSV and as plain text, and how entries are removed and
 * annotated. The writing tests share one tape of five entries and compare the whole output with
 * literal text, under a fixed time zone because times are shown as local time. The removal tests
 * build their own tapes entry by entry and read back what is left.
 */
#include "calculator/tape.h"
#include "calculator/tapewriting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <deque>
#include <vector>

namespace {

// Friday, 1 January 2027, 14:32:05 in Berlin, and the next morning.
constexpr std::int64_t newyear = 1798810325;
// 09:00:00 on 2 January in Berlin, 08:00 UTC. The local date differs from that of newyear, which
// is what makes the plain text start a new heading.
constexpr std::int64_t nextmorning = 1798876800;

// Result and unit come before the relation here, while make takes the relation first. The optional
// from make is dereferenced unchecked, so the arguments must form an entry that make accepts.
// Every entry gets the time newyear until a test changes it.
ukalvex::TapeEntry entry(std::vector<std::string_view> terms, std::string_view result,
                         std::string_view unit = {}, std::string_view relation = "=",
                         std::string_view note = {})
{
    ukalvex::TapeEntry made = *ukalvex::TapeEntry::make(terms, relation, result, unit, note);
    made.time = newyear;
    return made;
}

// 100 DM>EUR, 12,30 + 0,50 = with a note, clear all, 2 √, rounded the next
// day; one entry from a tape that kept no dates.
std::deque<ukalvex::TapeEntry> knowntape()
{
    std::deque<ukalvex::TapeEntry> tape{
        entry({"100", "DM"}, "51,13", "EUR"),
        entry({"12,30", "+", "0,50"}, "12,8", {}, "=", "Test, \"quoted\""),
        entry({"\u221a", "2"}, "1,4142135623731"),
        entry({"1,005"}, "1,01", {}, "\u2248"),
        entry({"1", "\u00f7", "0"}, "error"),
    };
    // Same day as the entry before, so only the group mark can cause the blank line and heading
    // here.
    tape[2].startsgroup = true;
    tape[3].time = nextmorning;
    // Zero stands for no date: the CSV field stays empty and the plain text gives no heading.
    tape[4].time = 0;
    return tape;
}

class TapeWriting : public testing::Test {
protected:
    // The expected texts hold Berlin local times, so the zone must not depend on the machine.
    // tzset makes the C library take up the changed variable.
    void SetUp() override
    {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }
    void TearDown() override
    {
        ::unsetenv("TZ");
        ::tzset();
    }
};

ukalvex::TapeWriting writing(char decimalsep)
{
    ukalvex::TapeWriting writing;
    writing.decimalsep = decimalsep;
    // The callback gets the entry's time in seconds; the "== " makes its lines easy to tell from
    // entries in the expected text.
    writing.heading = [](std::int64_t made) { return "== " + ukalvex::isotime(made); };
    return writing;
}

struct CsvRow {
    char decimalsep;
    const char *csv;
};

// A field is quoted when it holds a comma or a quote, and inner quotes are doubled. With ',' as
// decimal separator 51,13 therefore needs quotes, with '.' 51.13 does not. The calculation column
// drops "=" but keeps "≈".
const CsvRow csvrows[] = {
    {',', "Date and time,Calculation,Result,Unit,Note\r\n"
          "2027-01-01 14:32:05,100 DM,\"51,13\",EUR,\r\n"
          "2027-01-01 14:32:05,\"12,30 + 0,50\",\"12,8\",,\"Test, \"\"quoted\"\"\"\r\n"
          "2027-01-01 14:32:05,\u221a 2,\"1,4142135623731\",,\r\n"
          "2027-01-02 09:00:00,\"1,005 \u2248\",\"1,01\",,\r\n"
          ",1 \u00f7 0,error,,\r\n"},
    {'.', "Date and time,Calculation,Result,Unit,Note\r\n"
          "2027-01-01 14:32:05,100 DM,51.13,EUR,\r\n"
          "2027-01-01 14:32:05,12.30 + 0.50,12.8,,\"Test, \"\"quoted\"\"\"\r\n"
          "2027-01-01 14:32:05,\u221a 2,1.4142135623731,,\r\n"
          "2027-01-02 09:00:00,1.005 \u2248,1.01,,\r\n"
          ",1 \u00f7 0,error,,\r\n"},
};

TEST_F(TapeWriting, CsvInTheLocalesNotation)
{
    for (const CsvRow &row : csvrows)
        EXPECT_EQ(ukalvex::tapecsv(knowntape(), writing(row.decimalsep)), row.csv)
            << row.decimalsep;
}

// Headings where the tape starts, a group starts and the day changes; none
// for an entry without a date.
TEST_F(TapeWriting, PlainTextWithHeadingsAndNotes)
{
    EXPECT_EQ(ukalvex::tapeplaintext(knowntape(), writing(',')),
              "== 2027-01-01 14:32:05\n"
              "100 DM = 51,13 EUR\n"
              "12,30 + 0,50 = 12,8\n"
              "    Test, \"quoted\"\n"
              "\n"
              "== 2027-01-01 14:32:05\n"
              "\u221a 2 = 1,4142135623731\n"
              "\n"
              "== 2027-01-02 09:00:00\n"
              "1,005 \u2248 1,01\n"
              "1 \u00f7 0 = error\n");
}

TEST_F(TapeWriting, NoEntriesIsTheHeaderAlone)
{
    EXPECT_EQ(ukalvex::tapecsv({}, writing(',')), "Date and time,Calculation,Result,Unit,Note\r\n");
    EXPECT_EQ(ukalvex::tapeplaintext({}, writing(',')), "");
}

// A removal takes the entries named and nothing else, and can be given back
// as a clear can; a note goes with its entry, and one that is no line of
// text is refused.
TEST(TapeRemoval, TakesTheEntriesNamed)
{
    // Indices count from 0 in the tape before the removal: {1, 3} takes "2" and "4". Index 7 is
    // past the end and takes nothing, yet undo is still expected to be available.
    struct Case {
        std::vector<std::size_t> removed;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {{0}, {"2", "3", "4"}},
        {{1, 3}, {"1", "3"}},
        {{3}, {"1", "2", "3"}},
        {{0, 1, 2, 3}, {}},
        {{7}, {"1", "2", "3", "4"}},
    };
    for (const Case &c : cases) {
        ukalvex::Tape tape;
        for (const char *result : {"1", "2", "3", "4"})
            tape.add(entry({"0", "+", result}, result));
        tape.remove(c.removed);
        std::vector<std::string> left;
        for (const ukalvex::TapeEntry &kept : tape.entries())
            left.emplace_back(kept.result());
        EXPECT_EQ(left, c.left);
        EXPECT_TRUE(tape.canundoclear());
    }
}

TEST(TapeRemoval, NotesGoWithTheirEntry)
{
    ukalvex::Tape tape;
    tape.add(entry({"100", "DM"}, "51,13", "EUR"));
    EXPECT_TRUE(tape.setnote(0, "Sparbuch 1998, Seite 3"));
    const ukalvex::TapeEntry &noted = tape.entries()[0];
    EXPECT_EQ(noted.note(), "Sparbuch 1998, Seite 3");
    EXPECT_EQ(noted.result(), "51.13");
    EXPECT_EQ(noted.time, newyear);
    // A refused note leaves the earlier one in place, as the check after the next line shows; an
    // empty note is accepted and removes it.
    EXPECT_FALSE(tape.setnote(0, "two\nlines"));
    EXPECT_FALSE(tape.setnote(1, "no entry"));
    EXPECT_EQ(tape.entries()[0].note(), "Sparbuch 1998, Seite 3");
    EXPECT_TRUE(tape.setnote(0, ""));
    EXPECT_EQ(tape.entries()[0].note(), "");
}

} // namespace
