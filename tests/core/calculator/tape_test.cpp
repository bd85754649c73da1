#include "values.h"
#include "keys.h"

#include "calculator/calculator.h"
#include "calculator/tape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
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

// The rows' text as the tape copies it: the calculation with its relation,
// the result and the unit, a tab between them.
std::string copied(const std::string &written, char separator)
{
    std::string text;
    std::istringstream lines(numtext::testing::forseparator(written, separator));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            std::size_t relation = line.rfind(" = ");
            if (relation == std::string::npos)
                relation = line.rfind(" \u2248 ");
            const std::size_t result = line.find(' ', relation + 1) + 1;
            const std::size_t unit = line.find(' ', result);
            line = line.substr(0, result - 1) + '\t' + line.substr(result, unit - result) + '\t' +
                   (unit == std::string::npos ? "" : line.substr(unit + 1));
        }
        text += line + '\n';
    }
    return text;
}

class TapeKeys : public testing::TestWithParam<std::tuple<Row, char>> {};

TEST_P(TapeKeys, LeaveTheTape)
{
    const auto &[row, separator] = GetParam();
    ukalvex::Calculator calculator(nullptr, separator);
    calculator.press(ukalvex::Key::clear);

    keys::run(calculator, row.keys);

    EXPECT_EQ(calculator.tape().text(separator), copied(row.tape, separator));
    // The other separator shows the same amounts in its notation.
    const char other = separator == ',' ? '.' : ',';
    EXPECT_EQ(calculator.tape().text(other), copied(row.tape, other));
    // Every entry reads back from its fields as it was made.
    for (const ukalvex::TapeEntry &entry : calculator.tape().entries()) {
        std::optional<ukalvex::TapeEntry> read = ukalvex::TapeEntry::fromfields(entry.fields());
        ASSERT_TRUE(read) << entry.fields();
        read->startsgroup = entry.startsgroup;
        read->time = entry.time;
        EXPECT_EQ(*read, entry);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, TapeKeys,
                         testing::Combine(testing::ValuesIn(rows), testing::Values(',', '.')),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == ',' ? "_Comma" : "_Point");
                         });

// Texts that no calculation makes are no entry of a tape: a result or an
// amount of another form, a sign of no key, a note that is no text.
TEST(TapeEntry, RefusesWhatNoCalculationMakes)
{
    const std::string rejected[] = {
        "",
        "hello",
        "12.3 + 0.5\t=\t\t\t",               // an empty result
        "12.3 + 0.5\t:\t12.8\t\t",           // no relation
        "12.3 & 0.5\t=\t12.8\t\t",           // no sign of the tape
        "1 + 1 + 1 + 1\t=\t4\t\t",           // more terms than any entry has
        "100 DM\t=\t51.13\tEUR DM\t",        // two currencies
        "100 DM\t=\t51.13\tEUR\t\t",         // a field too many
        "100 DM\t=\t51.13\tEUR",             // a field too few
        ",,,, + 1\t=\t2\t\t",
        "--1 + 1\t=\t0\t\t",
        "1 + 1\t=\t--1\t\t",
        "1 + 1\t=\t1E99999\t\t",
        "1 + 1\t=\t1.\t\t",
        "1 + 1\t=\t" + std::string(26, '1') + "\t\t",
        "1 + 1\t=\t" + std::string(1 << 20, '1') + "\t\t",
        "\xff\xfe\t=\t1\t\t",
        "1 + 1\t=\t2\t\t\xff\xfe",
        std::string("1 + 1\t=\t2\t\tnote\0", 16),
        "1 + 1\t=\t2\t\t\r",
    };
    for (const std::string &fields : rejected)
        EXPECT_FALSE(ukalvex::TapeEntry::fromfields(fields)) << fields.substr(0, 40);

    const std::string accepted[] = {
        "1E10 \u00d7 1E10\t=\t1E20\t\t",
        "1.5E-20 + 0\t=\t1.5E-20\t\t",
        "- DM\t=\terror\t\t",
        "M+ \t=\terror\t\t",
        "3 \u00d7 - %\t=\terror\t\t",
        "12. + 1\t=\t13\t\t",
        "100 DM\t=\t51.13\tEUR\tSparbuch 1998, Seite 3",
    };
    for (const std::string &fields : accepted) {
        const std::optional<ukalvex::TapeEntry> entry = ukalvex::TapeEntry::fromfields(fields);
        ASSERT_TRUE(entry) << fields;
        EXPECT_EQ(entry->fields(), fields);
    }
}

ukalvex::TapeEntry sum(int a, int b)
{
    return *ukalvex::TapeEntry::make({std::to_string(a), "+", std::to_string(b)}, "=",
                                     std::to_string(a + b));
}

TEST(Tape, KeepsTheLastTenThousand)
{
    ukalvex::Tape tape;
    for (int i = 0; i < int(ukalvex::Tape::capacity) + 5; ++i)
        tape.add(sum(i, 1));
    ASSERT_EQ(tape.entries().size(), ukalvex::Tape::capacity);
    EXPECT_EQ(tape.entries().front(), sum(5, 1));

    tape.addolder({sum(-1, 1)});
    EXPECT_EQ(tape.entries().size(), ukalvex::Tape::capacity);
    EXPECT_EQ(tape.entries().front(), sum(5, 1));
}

TEST(Tape, OlderEntriesGoFirst)
{
    ukalvex::Tape tape;
    tape.startgroup();
    tape.add(sum(2, 2));
    tape.addolder({sum(1, 1)});
    EXPECT_EQ(tape.text(','), "1 + 1 =\t2\t\n\n2 + 2 =\t4\t\n");
}

// A user who clears the tape by mistake can have it back, until the next
// entry; what comes back is the window's to say.
TEST(Tape, ClearCanBeUndoneUntilTheNextEntry)
{
    ukalvex::Tape tape;
    tape.add(sum(1, 1));
    tape.clear();
    EXPECT_TRUE(tape.entries().empty());
    ASSERT_TRUE(tape.canundoclear());
    tape.restore({sum(1, 1), sum(2, 2)});
    EXPECT_EQ(tape.text(','), "1 + 1 =\t2\t\n2 + 2 =\t4\t\n");
    EXPECT_FALSE(tape.canundoclear());

    tape.clear();
    tape.add(sum(3, 3));
    EXPECT_FALSE(tape.canundoclear());
}

TEST(Tape, CopiesAChoiceOfEntries)
{
    ukalvex::Tape tape;
    tape.add(sum(1, 1));
    tape.startgroup();
    tape.add(sum(2, 2));
    tape.add(sum(3, 3));
    const auto &all = tape.entries();
    EXPECT_EQ(ukalvex::tapetext({&all[1], &all[2]}, ','), "2 + 2 =\t4\t\n3 + 3 =\t6\t\n");
    EXPECT_EQ(ukalvex::tapetext({&all[0], &all[2]}, ','), "1 + 1 =\t2\t\n3 + 3 =\t6\t\n");
    EXPECT_EQ(ukalvex::tapetext({&all[0], &all[1]}, ','), "1 + 1 =\t2\t\n\n2 + 2 =\t4\t\n");
}

struct RecordingView : ukalvex::CalculatorView {
    std::vector<std::string> captions;
    std::vector<std::string> lines;
    void setdisplaycaption(std::string_view caption) override { captions.emplace_back(caption); }
    void setmemoryrecallenabled(bool) override {}
    void addtapeentry(const ukalvex::TapeEntry &entry) override
    {
        lines.push_back((entry.startsgroup ? "|" : "") + std::string(entry.fields()));
    }
};

// The window hears of each entry once, as the tape keeps it, after the
// display shows its result.
TEST(Tape, TellsTheViewEachEntry)
{
    RecordingView view;
    ukalvex::Calculator calculator(&view, ',');
    keys::run(calculator, "CL 2 + 3 = CL CL 1 / 0 =");
    EXPECT_EQ(view.lines,
              (std::vector<std::string>{"|2 + 3\t=\t5\t\t", "|1 ÷ 0\t=\terror\t\t"}));
    EXPECT_EQ(view.captions.back(), "error ");
}

// An entry's result comes back as memory recall brings a number: a pending
// operation takes it, and a result written with the other separator is read
// in today's.
TEST(Tape, RecallsAResult)
{
    ukalvex::Calculator calculator(nullptr, '.');
    calculator.addoldertape({*ukalvex::TapeEntry::make({"100", "DM"}, "=", "51,13", "EUR"),
                             *ukalvex::TapeEntry::make({"1", "÷", "0"}, "=", "error")});
    keys::run(calculator, "CL 7 +");
    EXPECT_TRUE(calculator.recalltapeentry(0));
    EXPECT_EQ(calculator.caption(), "51.13 ");
    EXPECT_FALSE(calculator.recalltapeentry(1));
    EXPECT_EQ(calculator.caption(), "51.13 ");
    keys::run(calculator, "=");
    EXPECT_EQ(calculator.caption(), "58.13 ");
    EXPECT_EQ(calculator.tape().entries().back().fields(), "7 + 51.13\t=\t58.13\t\t");
}

} // namespace
