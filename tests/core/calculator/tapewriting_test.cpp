#include "calculator/tape.h"
#include "calculator/tapewriting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Friday, 1 January 2027, 14:32:05 in Berlin, and the next morning.
constexpr std::int64_t newyear = 1798810325;
constexpr std::int64_t nextmorning = 1798876800;

ukalvex::TapeEntry entry(std::vector<std::string> terms, std::string result,
                         std::string currency = {}, std::string relation = "=")
{
    ukalvex::TapeEntry made;
    made.terms = std::move(terms);
    made.relation = std::move(relation);
    made.result = std::move(result);
    made.currency = std::move(currency);
    made.made = newyear;
    return made;
}

// 100 DM>EUR, 12,30 + 0,50 = with a note, clear all, 2 √, rounded the next
// day; one entry from a tape that kept no dates.
std::vector<ukalvex::TapeEntry> knowntape()
{
    std::vector<ukalvex::TapeEntry> tape{
        entry({"100", "DM"}, "51,13", "EUR"),
        entry({"12,30", "+", "0,50"}, "12,8"),
        entry({"\u221a", "2"}, "1,4142135623731"),
        entry({"1,005"}, "1,01", {}, "\u2248"),
        entry({"1", "\u00f7", "0"}, "error"),
    };
    tape[1].note = "Test, \"quoted\"";
    tape[2].startsgroup = true;
    tape[3].made = nextmorning;
    tape[4].made = 0;
    return tape;
}

class TapeWriting : public testing::Test {
protected:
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
    writing.heading = [](std::int64_t made) { return "== " + ukalvex::isotime(made); };
    return writing;
}

struct CsvRow {
    char decimalsep;
    const char *csv;
};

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

// A removal takes the entries named and nothing else, undo puts them back in
// their places, and the next entry makes it final.
TEST(TapeRemoval, UndoPutsEntriesBackInPlace)
{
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
        tape.setnote(1, "second");
        tape.remove(c.removed);
        std::vector<std::string> left;
        for (const ukalvex::TapeEntry &kept : tape.entries())
            left.push_back(kept.result);
        EXPECT_EQ(left, c.left);
        ASSERT_TRUE(tape.canundoclear());
        tape.undoclear();
        ASSERT_EQ(tape.entries().size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(tape.entries()[i].result, std::to_string(i + 1));
        EXPECT_EQ(tape.entries()[1].note, "second");
    }
}

TEST(TapeRemoval, DatesEveryNewEntry)
{
    ukalvex::Tape tape;
    const std::time_t before = std::time(nullptr);
    ukalvex::TapeEntry undated = entry({"1", "+", "1"}, "2");
    undated.made = 0;
    EXPECT_GE(tape.add(undated).made, before);
    EXPECT_EQ(tape.add(entry({"1", "+", "1"}, "2")).made, newyear);
}

} // namespace
