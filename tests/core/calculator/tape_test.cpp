#include "values.h"
#include "keys.h"

#include "calculator/calculator.h"
#include "calculator/tape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One behaviour: the keys after start-up and the tape they leave, as it is
// copied. Texts are written with "," as separator and a blank between the
// fields, which the copied text separates by tabs.
struct Row {
    const char *name;
    const char *keys;
    const char *tape;
};

const Row rows[] = {
    {"EqualsIsAnEntry", "12,3 + 0,5 =", "12,3 + 0,5 = 12,8\n"},
    {"OperandsAsTyped", "12,30 + 0,50 =", "12,30 + 0,50 = 12,8\n"},
    {"RepeatedEqualsIsAnEntryOfItsOwn", "12,3 + 0,5 = =", "12,3 + 0,5 = 12,8\n12,8 + 0,5 = 13,3\n"},
    {"ChainedEvaluation", "2 + 3 + 4 =", "2 + 3 = 5\n5 + 4 = 9\n"},
    {"SecondOperatorAloneEvaluatesNothing", "2 + + 3 =", "2 + 3 = 5\n"},
    {"FirstOperandUsedAgain", "2 + =", "2 + 2 = 4\n"},
    {"Minus", "7 - 5 = =", "7 − 5 = 2\n2 − 5 = -3\n"},
    {"Times", "6 * 7 =", "6 × 7 = 42\n"},
    {"DividedBy", "1 / 4 =", "1 ÷ 4 = 0,25\n"},
    {"EqualsWithoutOperatorIsNoCalculation", "5 =", ""},
    {"DivisionByZeroFails", "1 / 0 =", "1 ÷ 0 = error\n"},
    {"ZeroByZeroFails", "0 / CE =", "0 ÷ 0 = error\n"},
    {"ChainedFailureThenGoesOnFromZero", "1 / 0 + 2 =", "1 ÷ 0 = error\n0 + 2 = 2\n"},
    {"PercentOfFirstOperand", "200 + 10 % =", "200 × 10 % = 20\n200 + 20 = 220\n"},
    {"PercentWithoutOperator", "50 %", "50 % = 0\n"},
    {"PercentOfLoneMinusFails", "3 + 5 NEG BS %", "3 × - % = error\n"},
    {"SquareRoot", "2 SQRT", "√ 2 = 1,4142135623731\n"},
    {"SquareRootOfNegativeFails", "9 NEG SQRT", "√ -9 = error\n"},
    {"DmToEuro", "100 DM>EUR", "100 DM = 51,13 EUR\n"},
    {"EuroToDm", "100 EUR>DM", "100 EUR = 195,58 DM\n"},
    {"ConversionAsSecondOperand", "7 + 100 DM>EUR =", "100 DM = 51,13 EUR\n7 + 51,13 = 58,13\n"},
    // The shell shows the message of a failure that escapes; the tape
    // still says that the calculation failed.
    {"EscapedConversionFailure", "5 NEG BS DM>EUR", "- DM = error\n"},
    {"Roundings", "1,005 R2 R0", "1,005 ≈ 1,01\n1,01 ≈ 1\n"},
    {"EscapedRoundingFailure", "5 NEG BS R0", "- ≈ error\n"},
    {"MemoryAddShowsTheNewTotal", "5 MS 3 M+", "M+ 3 = 8\n"},
    {"MemoryAddOnEmptyMemoryFails", "3 M+", "M+ 3 = error\n"},
    {"StoreMakesARepeatAddZero", "2 + 3 = MS =", "2 + 3 = 5\n5 + 0 = 5\n"},
    {"ClearAllStartsAGroup", "1 + 1 = CL 2 + 2 =", "1 + 1 = 2\n\n2 + 2 = 4\n"},
    {"ClearsInARowDrawOneLine", "1 + 1 = CL CL 5 CL 2 + 2 =", "1 + 1 = 2\n\n2 + 2 = 4\n"},
    {"EntryAndMemoryKeysAreNoCalculation", "12 BS 3 NEG CE 4 , 5 MS MR MC MR", ""},
    {"ClearEntryKeepsThePendingCalculation", "7 + 3 CE 4 =", "7 + 4 = 11\n"},
};

std::string copied(std::string written, char separator)
{
    std::replace(written.begin(), written.end(), ' ', '\t');
    return numtext::testing::forseparator(written, separator);
}

class TapeKeys : public testing::TestWithParam<std::tuple<Row, char>> {};

TEST_P(TapeKeys, LeaveTheTape)
{
    const auto &[row, separator] = GetParam();
    ukalvex::Calculator calculator(nullptr, separator);
    calculator.press(ukalvex::Key::clear);

    keys::run(calculator, row.keys);

    EXPECT_EQ(calculator.tape().text(), copied(row.tape, separator));
    // Every entry reads back from its line as it was made.
    for (const ukalvex::TapeEntry &entry : calculator.tape().entries()) {
        std::optional<ukalvex::TapeEntry> read = ukalvex::readtapeline(entry.line());
        ASSERT_TRUE(read) << entry.line();
        read->startsgroup = entry.startsgroup;
        read->made = entry.made;
        EXPECT_EQ(*read, entry);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, TapeKeys,
                         testing::Combine(testing::ValuesIn(rows), testing::Values(',', '.')),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == ',' ? "_Comma" : "_Point");
                         });

// Lines that are no entry of a tape: a file holding them is not a tape.
TEST(TapeLine, RefusesWhatIsNoEntry)
{
    const std::string rejected[] = {
        "",
        "hello",
        "12,3 + 0,5 = 12,8",           // blanks, not tabs
        "12,3\t+\t0,5",                // no result
        "12,3\t+\t0,5\t=\t",           // an empty result
        "12,3\t+\t0,5\t:\t12,8",       // no relation
        "12,3\t&\t0,5\t=\t12,8",       // no sign of the tape
        "1\t+\t1\t+\t1\t+\t1\t=\t4",   // more terms than any entry has
        "100\tDM\t=\t51,13\tEUR\tDM",  // two currencies at the end
        std::string("1\t+\t1\t=\t2\0", 10),
        "1\t+\t1\t=\t2\r",
        "1\t+\t1\t=\t" + std::string(26, '1'),
        "1\t+\t1\t=\t" + std::string(1 << 20, '1'),
        "\xff\xfe\t=\t1",
    };
    for (const std::string &line : rejected)
        EXPECT_FALSE(ukalvex::readtapeline(line)) << line.substr(0, 40);
}

ukalvex::TapeEntry sum(int a, int b)
{
    return *ukalvex::readtapeline(std::to_string(a) + "\t+\t" + std::to_string(b) + "\t=\t" +
                                  std::to_string(a + b));
}

TEST(Tape, KeepsTheLastTenThousand)
{
    ukalvex::Tape tape;
    for (int i = 0; i < int(ukalvex::Tape::capacity) + 5; ++i)
        tape.add(sum(i, 1));
    ASSERT_EQ(tape.entries().size(), ukalvex::Tape::capacity);
    EXPECT_EQ(tape.entries().front().line(), sum(5, 1).line());

    tape.addolder({sum(-1, 1)});
    EXPECT_EQ(tape.entries().size(), ukalvex::Tape::capacity);
    EXPECT_EQ(tape.entries().front().line(), sum(5, 1).line());
}

TEST(Tape, OlderEntriesGoFirst)
{
    ukalvex::Tape tape;
    tape.startgroup();
    tape.add(sum(2, 2));
    tape.addolder({sum(1, 1)});
    EXPECT_EQ(tape.text(), "1\t+\t1\t=\t2\n\n2\t+\t2\t=\t4\n");
}

// A user who clears the tape by mistake gets it back, until the next entry.
TEST(Tape, ClearIsUndoneUntilTheNextEntry)
{
    ukalvex::Tape tape;
    tape.add(sum(1, 1));
    tape.clear();
    EXPECT_TRUE(tape.entries().empty());
    ASSERT_TRUE(tape.canundoclear());
    tape.undoclear();
    EXPECT_EQ(tape.text(), "1\t+\t1\t=\t2\n");
    EXPECT_FALSE(tape.canundoclear());

    tape.clear();
    tape.add(sum(2, 2));
    EXPECT_FALSE(tape.canundoclear());
    tape.undoclear();
    EXPECT_EQ(tape.text(), "2\t+\t2\t=\t4\n");
}

TEST(Tape, CopiesAChoiceOfEntries)
{
    ukalvex::Tape tape;
    tape.add(sum(1, 1));
    tape.startgroup();
    tape.add(sum(2, 2));
    tape.add(sum(3, 3));
    const auto &all = tape.entries();
    EXPECT_EQ(ukalvex::tapetext({&all[1], &all[2]}), "2\t+\t2\t=\t4\n3\t+\t3\t=\t6\n");
    EXPECT_EQ(ukalvex::tapetext({&all[0], &all[2]}), "1\t+\t1\t=\t2\n3\t+\t3\t=\t6\n");
    EXPECT_EQ(ukalvex::tapetext({&all[0], &all[1]}), "1\t+\t1\t=\t2\n\n2\t+\t2\t=\t4\n");
}

struct RecordingView : ukalvex::CalculatorView {
    std::vector<std::string> captions;
    std::vector<std::string> lines;
    void setdisplaycaption(std::string_view caption) override { captions.emplace_back(caption); }
    void setmemoryrecallenabled(bool) override {}
    void addtapeentry(const ukalvex::TapeEntry &entry) override
    {
        lines.push_back((entry.startsgroup ? "|" : "") + entry.line());
    }
};

// The window hears of each entry once, as the tape keeps it, after the
// display shows its result.
TEST(Tape, TellsTheViewEachEntry)
{
    RecordingView view;
    ukalvex::Calculator calculator(&view, ',');
    keys::run(calculator, "CL 2 + 3 = CL CL 1 / 0 =");
    EXPECT_EQ(view.lines, (std::vector<std::string>{"|2\t+\t3\t=\t5", "|1\t÷\t0\t=\terror"}));
    EXPECT_EQ(view.captions.back(), "error ");
}

// An entry's result comes back as memory recall brings a number: a pending
// operation takes it, and a result written with the other separator is read
// in today's.
TEST(Tape, RecallsAResult)
{
    ukalvex::Calculator calculator(nullptr, '.');
    calculator.addoldertape({*ukalvex::readtapeline("100\tDM\t=\t51,13\tEUR"),
                             *ukalvex::readtapeline("1\t÷\t0\t=\terror")});
    keys::run(calculator, "CL 7 +");
    EXPECT_TRUE(calculator.recalltapeentry(0));
    EXPECT_EQ(calculator.caption(), "51.13 ");
    EXPECT_FALSE(calculator.recalltapeentry(1));
    EXPECT_EQ(calculator.caption(), "51.13 ");
    keys::run(calculator, "=");
    EXPECT_EQ(calculator.caption(), "58.13 ");
    EXPECT_EQ(calculator.tape().entries().back().line(), "7\t+\t51.13\t=\t58.13");
}

} // namespace
