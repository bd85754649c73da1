/*
 * Feeds texts as they come from a clipboard to ukalvex::pastedamount and then to
 * Calculator::paste. A table gives the text, the decimal separator and the number text expected,
 * or a refusal; an accepted amount must also parse under the same separator. The tests on a whole
 * calculator cover what the table can't: how a pasted number joins a pending operation, what the
 * next digit does to it, and that a refusal leaves registers, caption and view as they were.
 */
#include "keys.h"

#include "numtext/numtext.h"
#include "calculator/calculator.h"
#include "calculator/pastedamount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Macros, not constants, so that the rows can join them to neighbouring literals, as in "1.234,56
// " EURO. Each takes two or three bytes in UTF-8, while a plain blank takes one.
#define NBSP "\xC2\xA0"
#define NNBSP "\xE2\x80\xAF"
#define EURO "\xE2\x82\xAC"

struct Row {
    const char *name;
    std::string text;
    char separator;
    std::optional<std::string> amount; // none: refused
};

// An empty optional. A row that names it expects no amount at all, which differs from an amount
// with empty text.
const std::optional<std::string> refused;

// In "1.234,56 " EURO under ',' the period, the blank and the mark go and "1234,56" stays. "12.30"
// under ',' is refused rather than read as 1230 or 12,30. Minus and separator count towards the
// limit: "-1234567890,12" has exactly 14 characters, and one digit more is refused. Some literals
// are split after a hex escape because the escape would take a following hex digit as its own.
const std::vector<Row> rows = {
    // What users copy
    {"BankStatement", "1.234,56 " EURO, ',', "1234,56"},
    {"CurrencyFirst", "DM 500", ',', "500"},
    {"Spreadsheet", "12,30", ',', "12,30"},
    {"EnglishWebPage", EURO "1,234.56", '.', "1234.56"},
    {"SwissWebPage", "1\xE2\x80\x99" "234.50", '.', "1234.50"},

    // Currency marks, at either end, with or without a blank, any case
    {"EuroSignFirstNoBlank", EURO "12,30", ',', "12,30"},
    {"EuroSignLastNoBlank", "12,30" EURO, ',', "12,30"},
    {"EurLastLowerCase", "12,30 eur", ',', "12,30"},
    {"EurFirstMixedCase", "Eur 12,30", ',', "12,30"},
    {"DmLastNoBlank", "500dM", ',', "500"},
    {"NoBreakSpaceBeforeMark", "1.234,56" NBSP EURO, ',', "1234,56"},
    {"NarrowNoBreakSpaceAfterMark", "DM" NNBSP "500", ',', "500"},
    {"MarkAtBothEnds", EURO " 12 " EURO, ',', refused},
    {"TwoBlanksBeforeMark", "12  " EURO, ',', refused},
    {"OtherCurrency", "$12", '.', refused},
    {"Euro", "12 EURO", ',', refused},
    // Every letter of a mark counts, the first and the last alike.
    {"MarkWithOtherLastLetter", "12 DX", ',', refused},
    {"MarkFirstWithOtherLastLetter", "Dx 5", ',', refused},
    {"MarkWithOtherFirstLetter", "xUR 5", ',', refused},
    {"MarkAlone", EURO, ',', refused},

    // Signs
    {"MinusKept", "-1.234,56", ',', "-1234,56"},
    {"PlusDropped", "+12", ',', "12"},
    {"SignAfterMark", "EUR -12,5", ',', "-12,5"},
    {"SignBeforeMark", "-" EURO "12", ',', refused},
    {"BlankAfterSign", "- 12", ',', refused},
    {"TwoSigns", "--12", ',', refused},
    {"SignAlone", "-", ',', refused},
    {"SignAtEnd", "12-", ',', refused},
    {"NegativeZero", "-0", ',', "-0"},

    // The decimal separator of the locale
    {"TrailingSeparator", "12,", ',', "12,"},
    {"LeadingSeparator", ",5", ',', ",5"},
    {"SeparatorAlone", ",", ',', refused},
    {"TwoSeparators", "1,2,3", ',', refused},
    {"PeriodIsDecimalUnderPeriod", "1.2345", '.', "1.2345"},
    {"CommaIsDecimalUnderComma", "1,234", ',', "1,234"},

    // Grouping by threes before the separator, one kind of mark
    {"PeriodsGroupUnderComma", "1.234.567,89", ',', "1234567,89"},
    {"CommasGroupUnderPeriod", "1,234,567.89", '.', "1234567.89"},
    {"GroupedWithoutFraction", "12.345", ',', "12345"},
    {"CommaGroupsUnderPeriod", "1,234", '.', "1234"},
    {"BlanksGroup", "1 234 567,89", ',', "1234567,89"},
    {"NoBreakSpacesGroup", "1" NBSP "234" NBSP "567,5", ',', "1234567,5"},
    {"NarrowNoBreakSpacesGroup", "1" NNBSP "234,5 " EURO, ',', "1234,5"},
    {"ApostrophesGroup", "1'234'567.5", '.', "1234567.5"},
    {"GroupOfTwo", "1.23,4", ',', refused},
    {"GroupOfFour", "1.2345", ',', refused},
    {"FirstGroupOfFour", "1234.567", ',', refused},
    {"NoFirstGroup", ".123", ',', refused},
    {"GroupOfTwoIsNoDecimal", "12.30", ',', refused},
    {"MarkAtEnd", "1.234.", ',', refused},
    {"GroupingAfterSeparator", "0,123.456", ',', refused},
    {"PeriodAndBlankMixed", "1.234 567", ',', refused},
    {"ApostropheAndPeriodMixed", "1'234.567,5", ',', refused},
    {"NoBreakAndNarrowMixed", "1" NBSP "234" NNBSP "567", ',', refused},
    {"SeparatorAsGroupingMark", "1,234,567", ',', refused},

    // The entry's limit of 14, counted without marks, currency and "+"
    {"FourteenDigits", "12345678901234", ',', "12345678901234"},
    {"FifteenDigits", "123456789012345", ',', refused},
    {"FourteenWithMinus", "-1.234.567.890,12", ',', "-1234567890,12"},
    {"FifteenWithMinus", "-12.345.678.901,23", ',', refused},
    {"FourteenAfterPlusAndMark", "+12.345.678.901,23 " EURO, ',', "12345678901,23"},
    {"FourteenWithTrailingSeparator", "1.234.567.890.123,", ',', "1234567890123,"},

    // Blanks at the ends
    {"BlanksAtBothEnds", "  12,30  ", ',', "12,30"},
    {"EveryKindOfBlank", NBSP " " NNBSP "12,30" NNBSP " " NBSP, ',', "12,30"},
    {"BlanksAroundMark", " DM 500 ", ',', "500"},
    {"SpreadsheetCellWithLineEnd", "12,30\n", ',', "12,30"},
    {"WindowsLineEnd", "12,30\r\n", ',', "12,30"},
    {"TabAtStart", "\t12", ',', "12"},
    {"LineEndInsideIsRefused", "12\n30", ',', refused},
    {"TabAsGroupingIsRefused", "1\t234", ',', refused},

    // Nothing but one number
    {"Empty", "", ',', refused},
    {"BlanksOnly", " " NBSP NNBSP, ',', refused},
    {"Exponent", "1E5", ',', refused},
    {"ExponentWithFraction", "1,5e3", ',', refused},
    {"TwoNumbers", "1,5 2,5", ',', refused},
    {"Sum", "12+3", ',', refused},
    {"TextBefore", "ca. 12", ',', refused},
    {"TextAfter", "12 St\xC3\xBC" "ck", ',', refused},
    {"Letters", "zwölf", ',', refused},
    {"TenThousandDigits", std::string(10000, '1'), ',', refused},
    {"TenThousandCharactersOfBlanks",
     std::string(4995, ' ') + "12,30" + std::string(5000, ' '), ',', "12,30"},
};

class PastedAmount : public testing::TestWithParam<Row> {};

// An accepted amount is a number text that later operations can parse.
TEST_P(PastedAmount, ReadsTheAmount)
{
    const Row &row = GetParam();
    const std::optional<std::string> amount = ukalvex::pastedamount(row.text, row.separator);
    // Two empty optionals compare equal, so this line covers refusals as well as amounts.
    EXPECT_EQ(amount, row.amount);
    if (amount) {
        EXPECT_NO_THROW(numtext::parsenumber(*amount, row.separator));
    }
}

// The row's name becomes part of the test's name, so it must be unique in the table and use
// letters, digits or underscores only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Calculator, PastedAmount, testing::ValuesIn(rows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Paste, CompletesThePendingOperation)
{
    ukalvex::Calculator calculator(nullptr, ',');
    // Leaves 100 as the first operand and + pending, so the paste has to supply the second.
    keys::run(calculator, "CL 100 +");
    EXPECT_TRUE(calculator.paste("23,50 " EURO));
    EXPECT_EQ(calculator.caption(), "23,50 ");
    keys::run(calculator, "=");
    // 100 + 23,50. The pasted text kept its last zero in the caption; the computed result has
    // none.
    EXPECT_EQ(calculator.caption(), "123,5 ");
}

// Like a recalled number, a pasted one is not continued by typing.
TEST(Paste, NextDigitStartsANewNumber)
{
    ukalvex::Calculator calculator(nullptr, ',');
    keys::run(calculator, "CL 7");
    // "1.234" is the amount 1234 under ','. If typing went on from it, the 5 below would give
    // 12345 instead of 5.
    calculator.paste("1.234");
    EXPECT_TRUE(calculator.registers().newentry);
    keys::run(calculator, "5");
    EXPECT_EQ(calculator.caption(), "5 ");
}

struct RecordingView : ukalvex::CalculatorView {
    std::vector<std::string> captions;
    // Stores a copy of the text, since a string_view does not own its characters.
    void setdisplaycaption(std::string_view caption) override { captions.emplace_back(caption); }
    void setmemoryrecallenabled(bool) override {}
};

TEST(Paste, RefusedTextChangesNothing)
{
    RecordingView view;
    ukalvex::Calculator calculator(&view, ',');
    // A pending + and a second operand still being typed give the registers something a refused
    // paste could spoil.
    keys::run(calculator, "CL 42 + 1,5");
    const ukalvex::Registers before = calculator.registers();
    // Drops the captions from the keys above, so that anything found at the end was sent by a
    // paste.
    view.captions.clear();

    EXPECT_FALSE(calculator.paste("1.23,4"));
    EXPECT_FALSE(calculator.paste(""));

    EXPECT_EQ(calculator.registers(), before);
    EXPECT_EQ(calculator.caption(), "1,5 ");
    // Not even the unchanged caption may be sent again.
    EXPECT_TRUE(view.captions.empty());
}

} // namespace
