/*
 * Drives a calculator through key sequences and checks what its user would see: the caption, and
 * where a row asks for it the recall button. Escaped failures are checked for every row. Each row
 * becomes two tests, one per decimal separator, and each test builds its own calculator, so rows
 * share no state and their order is free. keys::run collects failures instead of stopping, which
 * lets a row go on after one, as in "5 NEG BS NEG CE". Expected texts are written for the comma
 * and adapted by forseparator before the comparison.
 */
#include "values.h"
#include "keys.h"

#include "numtext/numtext.h"
#include "calculator/calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// With any the button is not checked at all; the other two demand that state after the last key.
enum class Recall { any, enabled, disabled };

// One behaviour: the keys after start-up, the caption after them, and where
// it matters the recall button and the message of the last failure that
// escaped to the shell. Texts are written with "," as separator.
struct Row {
    // Becomes part of the test's name, so it must be unique in the table and hold only characters
    // that GoogleTest accepts there.
    const char *name;
    // Written in the notation of keys.h. An empty text gives no tokens and so presses nothing. The
    // "," here is the separator key whichever separator is set, so this text is not adapted as the
    // expected ones are.
    const char *keys;
    // Compared as a whole, including the blank at the end. A display without any text therefore
    // reads " ", as after recalling at the start.
    const char *caption;
    // Rows that end after the caption take this default and the next one, so they leave the button
    // open but still demand that no failure escapes.
    Recall recall = Recall::any;
    // Empty means that nothing may escape. A text means that exactly one failure escapes, with
    // this message. Rows showing "error " leave it empty, because there the calculator handles the
    // fault itself: "2 / CE =" changes the caption and throws nothing to the shell.
    const char *failure = "";
};

// "5 NEG BS" goes from "5" to "-5" to "-", which is no number. Sign change, conversions and
// roundings let this message escape and keep "- " on display; evaluation, square root, percent and
// memory add show "error " instead.
const char *const notnumber = "'-' ist kein gültiger Fließkommawert";

// 10000000000000 to the power 379 and then times 100000: 10^4932, close to
// the top of the extended range.
#define NEAR_TOP "10000000000000 * =x378 * 100000 ="

// Evaluation keeps the second operand: "2 + 3 = = =" gives 5, 8, 11, and "2 + 3 = 4 =" gives 4 + 3
// = 7. Memory keys zero it, so "2 + 3 = MS =" stays at 5 + 0. Percent takes its share of the first
// operand: "200 + 10 %" shows 20, and "=" then gives 220. The length limit lies at 20 characters:
// "-123456789012345,123" just fits, one more digit gives the error. NEAR_TOP starts at 10^13; 378
// evaluations give 10^(13 * 379) = 10^4927, and the factor 100000 makes it 10^4932.
const Row rows[] = {
    // Registers, display and clearing
    {"StartShowsZero", "", "0 "},
    // A sign change makes a typed number 15 characters long, which the
    // 14-character rule no longer stops.
    {"TwentyCharactersAreShown", "12345678901234 NEG 5,123", "-123456789012345,123 "},
    {"TwentyOneCharactersGiveError", "12345678901234 NEG 5,1234", "error "},
    {"ErrorThenClearEntryShowsZero", "12345678901234 NEG 5,1234 CE", "0 "},
    // The error state starts a new number, so backspace has nothing to take.
    {"BackspaceAfterTypedErrorKeepsError", "12345678901234 NEG 123456 BS", "error "},
    {"ZeroAfterErrorStartsNewNumber", "2 / CE = 0", "0 "},
    {"DigitAfterErrorStartsNewNumber", "2 / CE = 5", "5 "},
    {"SeparatorAfterErrorStartsFraction", "2 / CE = ,5", "0,5 "},
    {"ErrorClearsTheCalculation", "7 + 12345678901234 NEG 5,1234 + 2 =", "2 "},
    {"ClearAllKeepsMemory", "5 MS CL MR", "5 "},
    {"ClearEntryKeepsPendingOperation", "7 + 3 CE 4 =", "11 "},
    {"ClearAllDropsPendingOperation", "7 + 3 CL 4 =", "4 "},
    // x + 0 = x hides a pending addition; a multiplication shows it.
    {"ClearAllDropsPendingMultiply", "7 * 3 CL 4 =", "4 "},

    // Number entry
    {"ZeroOnClearedDisplay", "0", "0 "},
    {"LoneZeroGivesWayToDigit", "0 5", "5 "},
    {"LeadingZerosCollapse", "0 0 , 0 5", "0,05 "},
    {"ZeroAfterOperatorIsSecondOperand", "7 + 0 =", "7 "},
    {"FractionsBelowOneAdd", "0,1 + 0,2 =", "0,3 "},
    {"CentAmountsAdd", "12,30 + 0,50 =", "12,8 "},
    {"ZeroAfterResultStartsNewNumber", "2 + 3 = 0 =", "3 "},
    {"BackspaceOnTypedZeroAfterResult", "42 = 0 BS", "0 "},
    {"ZeroAfterStoreStartsNewNumber", "5 MS 0", "0 "},
    {"FifteenthDigitRefused", "12345678901234 5", "12345678901234 "},
    {"SeparatorRefusedAtFourteen", "12345678901234 ,", "12345678901234 "},
    {"MinusCountsTowardsFourteen", "1234567890123 NEG 4 ,", "-1234567890123 "},
    {"ThirteenCharactersTakeOneMore", "1234567890123 4", "12345678901234 "},
    {"FifteenCharactersTakeMoreDigits", "12345678901234 NEG 5", "-123456789012345 "},
    {"SecondSeparatorRefused", "2 , ,", "2, "},
    {"SeparatorAfterFraction", "2,5 ,", "2,5 "},
    {"SeparatorOnClearedDisplay", ",5", "0,5 "},
    {"SeparatorAfterOperatorStartsSecondOperand", "3 + ,5 =", "3,5 "},
    {"SeparatorAfterResultStartsFraction", "1 / 4 = ,", "0, "},
    {"DigitAfterResultStartsNewNumber", "1 / 4 = 7", "7 "},
    {"SeparatorAfterWholeResultStartsFraction", "3 + 4 = ,5", "0,5 "},
    {"BackspaceTakesSeparatorAlong", "12,5 BS", "12 "},
    {"BackspaceKeepsInnerSeparator", "12,56 BS", "12,5 "},
    {"BackspaceLeavesLoneMinus", "5 NEG BS", "- "},
    {"BackspaceOnOneDigitClears", "7 BS", "0 "},
    {"DigitAfterBackspaceClear", "7 BS 0 5", "5 "},
    {"BackspaceLeavesResultAlone", "2 + 3 = BS", "5 "},
    {"EntryUsesNewSeparatorOnly", "1,5 SWAP ,", "1,5. "},

    // Conversion and rounding
    {"HundredDmToEuro", "100 DM>EUR", "51,13 "},
    {"HundredEuroToDm", "100 EUR>DM", "195,58 "},
    {"OneDmToEuro", "1 DM>EUR", "0,51 "},
    {"OneEuroToDm", "1 EUR>DM", "1,96 "},
    {"ZeroDmToEuro", "DM>EUR", "0,00 "},
    {"ZeroEuroToDm", "EUR>DM", "0,00 "},
    {"ConvertedBackToDm", "51,13 EUR>DM", "100,00 "},
    {"RoundDownToWhole", "2,4 R0", "2 "},
    {"RoundHalfAwayFromZero", "2,5 R0", "3 "},
    {"RoundNegativeHalfAwayFromZero", "2,5 NEG R0", "-3 "},
    {"RoundToCentsFillsPlaces", "1234 R2", "1234,00 "},
    {"RoundToCentsOnDecimalForm", "1,005 R2", "1,01 "},
    {"NegativeRoundsToMinusZero", "0,4 NEG R0", "-0 "},
    {"NegativeRoundsToMinusZeroCents", "0,004 NEG R2", "-0,00 "},
    {"FourteenNinesEuroToDm", "99999999999999 EUR>DM", "195582999999998,00 "},
    {"FourteenNinesDmToEuro", "99999999999999 DM>EUR", "51129188119621,30 "},
    {"ConversionAsSecondOperand", "7 + 100 DM>EUR =", "58,13 "},
    {"NegativeAmountConverts", "100 NEG DM>EUR", "-51,13 "},
    {"DigitAfterConversionStartsNewAmount", "100 DM>EUR 5", "5 "},
    {"SeparatorAfterConversionStartsNewAmount", "100 DM>EUR ,5", "0,5 "},
    {"SeparatorAfterRoundingStartsNewNumber", "2,5 R0 ,5", "0,5 "},
    {"ConversionTooLongGivesError", NEAR_TOP " DM>EUR", "error "},
    {"RoundingLeavesExponentText", NEAR_TOP " R2", "1E4932 "},
    {"ConversionOfLoneMinusEscapes", "5 NEG BS DM>EUR", "- ", Recall::any, notnumber},
    {"RoundingOfLoneMinusEscapes", "5 NEG BS R0", "- ", Recall::any, notnumber},
    {"ConversionOverflowEscapes", NEAR_TOP " EUR>DM", "1E4932 ", Recall::any,
     "Überlauf bei Fließkommaoperation"},

    // Arithmetic
    {"Add", "2 + 3 =", "5 "},
    {"RepeatedEvaluation", "2 + 3 = = =", "11 "},
    {"ChainedOperator", "2 + 3 +", "5 "},
    {"ChainedThenEvaluated", "2 + 3 + 4 =", "9 "},
    {"SecondOperatorDoesNotEvaluate", "2 + + 3 =", "5 "},
    {"LastOperatorWins", "2 + * 3 =", "6 "},
    {"FirstOperandDoubled", "2 + =", "4 "},
    {"TypedNumberRepeatsLastOperation", "2 + 3 = 4 =", "7 "},
    {"MultiplyByZero", "5 * 0 =", "0 "},
    {"DivisionByTypedZeroGivesError", "5 / 0 =", "error "},
    {"LeftToRightWithoutPrecedence", "2 + 3 * 4 =", "20 "},
    {"Subtract", "7 - 5 =", "2 "},
    {"RepeatedSubtractGoesNegative", "7 - 5 = =", "-3 "},
    {"RepeatedMultiplyKeepsSecondOperand", "3 * = =", "27 "},
    {"RepeatedDivideKeepsSecondOperand", "1000 / 10 = =", "10 "},
    {"Divide", "1 / 3 =", "0,333333333333333 "},
    {"TenThirds", "10 / 3 =", "3,33333333333333 "},
    {"TenthPlusFifth", "1 / 10 = MS 2 / 10 = M+ MR", "0,3 "},
    {"ExponentResult", "123456789 * 987654321 =", "1,21932631112635E17 "},
    {"DivisionByZeroGivesError", "2 / CE =", "error "},
    {"ZeroByZeroGivesError", "0 / CE =", "error "},
    {"OverflowGivesError", NEAR_TOP " * 10 =", "error "},
    {"UnderflowIsNoFault", "1 / 10000000000000 =x360 * =", "0 "},
    {"UnparsableOperandGivesError", "3 + 5 NEG BS =", "error "},
    {"OldSeparatorGivesError", "3 + 1,5 SWAP =", "error "},
    {"ChainAfterFailedEvaluation", "2 / 5 NEG BS + 3 =", "3 "},
    {"FailedChainShowsError", "2 / 5 NEG BS +", "error "},
    {"EvaluationWithoutOperatorChangesNothing", "=", "0 "},
    {"EvaluationAfterClearChangesNothing", "4 CL =", "0 "},
    {"EvaluationWithoutOperatorEndsEntry", "5 = 3", "3 "},
    {"SquareRoot", "9 SQRT", "3 "},
    {"SquareRootOfTwo", "2 SQRT", "1,4142135623731 "},
    {"SquareRootOfNegativeGivesError", "9 NEG SQRT", "error "},
    {"SquareRootOfMinusZeroIsZero", "5 NEG BS 0 SQRT", "0 "},
    {"SquareRootOfLoneMinusGivesError", "5 NEG BS SQRT", "error "},
    {"SquareRootAsSecondOperand", "7 + 9 SQRT =", "10 "},
    {"DigitAfterSquareRootStartsNewNumber", "9 SQRT 4", "4 "},
    {"PercentWithoutOperatorIsZero", "50 %", "0 "},
    {"PercentOfFirstOperand", "200 + 10 %", "20 "},
    {"PercentThenEvaluate", "200 + 10 % =", "220 "},
    {"DigitAfterPercentReplacesPercentage", "200 + 10 % 5 =", "205 "},
    {"OperatorAfterPercentDoesNotEvaluate", "200 + 10 % + 5 =", "25 "},
    {"PercentOfLoneMinusGivesError", "3 + 5 NEG BS %", "error "},
    {"PercentOverflowGivesError", NEAR_TOP " + 1000 %", "error "},
    {"SignChangeDropsTrailingZero", "12,50 NEG", "-12,5 "},
    {"SignChangeDropsTrailingSeparator", "12, NEG", "-12 "},
    {"SignChangeTwice", "5 NEG NEG", "5 "},
    {"SignChangeOfZero", "NEG", "0 "},
    {"TypingContinuesAfterSignChange", "5 NEG 3", "-53 "},
    {"SignChangeOfResult", "2 + 3 = NEG", "-5 "},
    {"DigitAfterSignChangeOfResultStartsNewNumber", "2 + 3 = NEG 4", "4 "},
    {"SignChangeAfterOperatorNegatesSecondOperand", "5 * NEG =", "-25 "},
    {"SignChangeOfLoneMinusEscapes", "5 NEG BS NEG", "- ", Recall::any, notnumber},
    {"ClearEntryAfterEscapedFailure", "5 NEG BS NEG CE", "0 ", Recall::any, notnumber},

    // Memory
    {"StoreAndRecall", "5 MS CL MR", "5 "},
    {"AddToMemory", "5 MS 3 M+ MR", "8 "},
    {"MemoryAddCutsPlainSum", "1 / 3 = MS M+ MR", "0,66666666666666 "},
    {"MemoryAddKeepsExponent", "1234567890123 * 1000 = MS M+ MR", "2,46913578024E15 "},
    {"MemoryAddKeepsNegativeExponent", "1 / 3 = / 100000 = MS M+ MR", "6,66666666666E-6 "},
    {"MemoryAddAtStartGivesError", "M+", "error ", Recall::enabled},
    {"FailedMemoryAddKeepsMemory", "5 MS 5 NEG BS M+ MR", "5 "},
    {"MemoryAddOverflowKeepsMemory", NEAR_TOP " MS M+ MR", "1E4932 "},
    {"FailedMemoryAddKeepsRecallDisabled", "MC 5 NEG BS M+", "error ", Recall::disabled},
    {"RecallAtStartShowsEmpty", "MR", " ", Recall::enabled},
    {"DigitAfterEmptyRecall", "MR 5", "5 "},
    {"SignChangeOfEmptyRecallEscapes", "MR NEG", " ", Recall::any,
     "'' ist kein gültiger Fließkommawert"},
    {"ClearMemoryDisablesRecall", "5 MC", "5 ", Recall::disabled},
    {"ClearedMemoryRecallsZero", "5 MC MR", "0 ", Recall::disabled},
    {"StoreEnablesRecall", "MC MS", "0 ", Recall::enabled},
    {"MemoryAddEnablesRecall", "MC 4 M+ MR", "4 ", Recall::enabled},
    {"StoreKeepsTrailingSeparator", "3, MS CL MR", "3, "},
    {"StoreZeroesSecondOperand", "2 + 3 = MS =", "5 "},
    {"ClearMemoryZeroesSecondOperand", "2 + 3 = MC =", "5 "},
    {"MemoryAddZeroesSecondOperand", "2 + 3 = MS M+ =", "5 "},
    {"DigitAfterRecallStartsNewNumber", "5 MS MR 3", "3 "},
    // The same after a number being typed, which MS does not end first.
    {"DigitAfterRecallEndsTypedNumber", "5 MS 2 MR 3", "3 "},
    {"DigitAfterClearMemoryEndsTypedNumber", "12 MC 3", "3 "},
    {"DigitAfterMemoryAddEndsTypedNumber", "5 MS 2 M+ 3", "3 "},
    {"RecallAsSecondOperand", "5 MS CL 3 + MR =", "8 "},
    {"ErrorStateKeepsMemory", "4 MS 2 / CE = MR", "4 "},
};

#undef NEAR_TOP

// The char is the decimal separator the calculator is built with, kept apart from the row so that
// one table serves both settings.
class KeySequence : public testing::TestWithParam<std::tuple<Row, char>> {};

TEST_P(KeySequence, ShowsCaption)
{
    // Both names refer into the parameter, which GoogleTest keeps alive while the test runs.
    const auto &[row, separator] = GetParam();
    ukalvex::Calculator calculator(nullptr, separator);
    // Clearing first gives the "0 " that a row without keys expects. It leaves the memory alone,
    // which is why "MR" as the first key recalls an empty text, whereas "MC MR" recalls 0.
    calculator.press(ukalvex::Key::clear);

    // The caption is read only after the whole sequence, so a failure midway does not end the test
    // here; its message waits in the list until the checks below.
    const std::vector<std::string> failures = keys::run(calculator, row.keys);

    // Both marks have to change places, not just the comma. In EntryUsesNewSeparatorOnly the
    // expected "1,5. " must become "1.5, " when the test starts with the point, since SWAP then
    // switches to the comma.
    EXPECT_EQ(calculator.caption(), numtext::testing::forseparator(row.caption, separator));
    if (row.recall != Recall::any) {
        // Reached for enabled and disabled only, so the comparison yields true for the first and
        // false for the second.
        EXPECT_EQ(calculator.memoryrecallenabled(), row.recall == Recall::enabled);
    }
    // Messages can quote a number as it was typed, so they are adapted in the same way as
    // captions.
    const std::string expected = numtext::testing::forseparator(row.failure, separator);
    // Comparing the whole list also catches a second failure that the row does not mention.
    // Calling front() is sound because GoogleTest evaluates the streamed text only when the check
    // fails, and then the list has an entry.
    if (expected.empty())
        EXPECT_TRUE(failures.empty()) << "unexpected failure: " << failures.front();
    else
        EXPECT_EQ(failures, std::vector<std::string>{expected});
}

// Combine pairs each row with each separator, so a new row yields two tests without further work.
INSTANTIATE_TEST_SUITE_P(Calculator, KeySequence,
                         testing::Combine(testing::ValuesIn(rows), testing::Values(',', '.')),
                         [](const auto &info) {
                             // The separator itself may not appear in a test name, so a word
                             // stands for it: the row "Add" gives "Add_Comma" and "Add_Point".
                             // Without the ending the two would share one name, which GoogleTest
                             // rejects.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == ',' ? "_Comma" : "_Point");
                         });

} // namespace
