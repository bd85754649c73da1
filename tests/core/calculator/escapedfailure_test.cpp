#include "keys.h"

#include "numtext/numtext.h"
#include "calculator/calculator.h"

#include <gtest/gtest.h>

namespace {

// The sign change, the conversions and the roundings catch nothing: the
// failure reaches the shell and the registers stay as the operation left
// them, newentry already set by all but the sign change.
struct Row {
    const char *name;
    const char *before;
    const char *action;
    bool setsnewentry;
    const char *message;
};

const char *const loneminus = "'-' ist kein gültiger Fließkommawert";
const char *const overflow = "Überlauf bei Fließkommaoperation";

const Row rows[] = {
    {"SignChangeOfLoneMinus", "7 + 5 NEG BS", "NEG", false, loneminus},
    {"SignChangeOfEmptyRecall", "MR", "NEG", false, "'' ist kein gültiger Fließkommawert"},
    {"DmToEuroOfLoneMinus", "7 + 5 NEG BS", "DM>EUR", true, loneminus},
    {"EuroToDmOfLoneMinus", "7 + 5 NEG BS", "EUR>DM", true, loneminus},
    {"RoundToCentsOfLoneMinus", "7 + 5 NEG BS", "R2", true, loneminus},
    {"RoundToWholeOfLoneMinus", "7 + 5 NEG BS", "R0", true, loneminus},
    {"RoundingOfOldSeparator", "3 MS 1,5 SWAP", "R2", true, "'1,5' ist kein gültiger Fließkommawert"},
    {"EuroToDmOverflow", "10000000000000 * =x378 * 100000 =", "EUR>DM", true, overflow},
};

class EscapedFailure : public testing::TestWithParam<Row> {};

TEST_P(EscapedFailure, LeavesRegistersAsTheOperationLeftThem)
{
    const Row &row = GetParam();
    ukalvex::Calculator calculator(nullptr, ',');
    calculator.press(ukalvex::Key::clear);
    ASSERT_TRUE(keys::run(calculator, row.before).empty());
    ukalvex::Registers expected = calculator.registers();
    const std::string caption = calculator.caption();
    const bool recall = calculator.memoryrecallenabled();
    if (row.setsnewentry)
        expected.newentry = true;

    try {
        keys::press(calculator, row.action);
        FAIL() << "no failure escaped";
    } catch (const numtext::Exception &e) {
        EXPECT_EQ(e.message(), row.message);
    }

    EXPECT_EQ(calculator.registers(), expected);
    EXPECT_EQ(calculator.caption(), caption);
    EXPECT_EQ(calculator.memoryrecallenabled(), recall);
}

INSTANTIATE_TEST_SUITE_P(Calculator, EscapedFailure, testing::ValuesIn(rows),
                         [](const auto &info) { return std::string(info.param.name); });

// The failure classes tell the shell what went wrong; a parse failure is a
// conversion error and an overflow is a math error.
TEST(EscapedFailure, KeepsItsClass)
{
    ukalvex::Calculator calculator(nullptr, ',');
    calculator.press(ukalvex::Key::clear);
    keys::run(calculator, "5 NEG BS");
    EXPECT_THROW(calculator.press(ukalvex::Key::changesign), numtext::EConvertError);
    keys::run(calculator, "CL 10000000000000 * =x378 * 100000 =");
    EXPECT_THROW(calculator.press(ukalvex::Key::eurotodm), numtext::EOverflow);
}

} // namespace
