#include "values.h"

#include <gtest/gtest.h>

#include <vector>

// Texts are written for "," as separator; every test runs under "," and
// under ".". Values are written as the texts that parse to them (read with
// ","), or as the calculator's operations on such values.
namespace numtext::testing {
namespace {

struct Row {
    std::string what;
    Extended value;
    std::string general;
};

using Format = EachSeparator;
INSTANTIATE_TEST_SUITE_P(Separators, Format, ::testing::Values(',', '.'), separatorname);

TEST_P(Format, GeneralWritesFifteenSignificantDigits)
{
    const std::vector<Row> rows = {
        {"zero", number("0"), "0"},
        {"negative zero", number("-0"), "0"},
        {"smallest subnormal", smallestsubnormal(), "0"},
        {"largest subnormal", frombits({0x7FFFFFFFFFFFFFFF, 0, true}), "0"},
        {"-12", number("-12"), "-12"},
        {"1/3", divide(1, 3), "0,333333333333333"},
        {"2/3", divide(2, 3), "0,666666666666667"},
        {"10/3", divide(10, 3), "3,33333333333333"},
        {"sqrt 2", squareroot(2), "1,4142135623731"},
        {"0,1 + 0,2", add(number("0,1"), number("0,2")), "0,3"},
        {"15 digits", number("123456789012345"), "123456789012345"},
        {"999999999999999 + 1", add(number("999999999999999"), 1), "1E15"},
        {"16 digits", number("1234567890123456"), "1,23456789012346E15"},
        {"123456789 x 987654321", multiply(123456789, 987654321), "1,21932631112635E17"},
        {"1/10000", divide(1, 10000), "0,0001"},
        {"1/100000", divide(1, 100000), "1E-5"},
        {"0,00012", number("0,00012"), "0,00012"},
        {"-1,5E-10", number("-1,5E-10"), "-1,5E-10"},
        {"9,9999E-206", number("9,9999E-206"), "9,9999E-206"},
        {"largest finite", largestfinite(), "1,18973149535723E4932"},
        // Rounding at the 15th digit goes half away from zero, on the
        // 18-digit form: the value of the second text lies below the half
        // but its 18 digits end in ...500.
        {"half at digit 16", number("1,000000000000005"), "1,00000000000001"},
        {"below half, 18 digits at half", number("1,00000000000000499999"), "1,00000000000001"},
        {"below half", number("1,00000000000000449"), "1"},
        {"negative half", number("-2,000000000000005"), "-2,00000000000001"},
        {"carry through every digit", number("9,99999999999999999"), "10"},
        {"carry into a new digit", number("99999999999999,95"), "100000000000000"},
        // The thresholds of plain notation.
        {"largest plain", number("999999999999999"), "999999999999999"},
        {"rounds below the plain limit", number("999999999999999,4"), "999999999999999"},
        {"rounds up to 1E15", number("999999999999999,5"), "1E15"},
        {"1E15", number("1E15"), "1E15"},
        {"0,0001", number("0,0001"), "0,0001"},
        {"rounds up to 0,0001", number("0,00009999999999999995"), "0,0001"},
        {"just below 0,0001", number("0,000099999"), "9,9999E-5"},
        {"1E-5", number("0,00001"), "1E-5"},
        // The exponent is written without sign or leading zeros.
        {"1E100", number("1E100"), "1E100"},
        {"-1E-100", number("-1E-100"), "-1E-100"},
        {"1E4932", number("1E4932"), "1E4932"},
        // The smallest normal value; below 10^-204 the first estimate of the
        // decimal exponent can be one too high.
        {"smallest normal", frombits({0x8000000000000000, 1, false}), "3,36210314311209E-4932"},
        {"1E-300", number("1E-300"), "1E-300"},
        {"1,5E-205", number("1,5E-205"), "1,5E-205"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(formatgeneral(row.value, separator()), text(row.general));
    }
}

struct FixedRow {
    std::string what;
    Extended value;
    std::string twoplaces;
    std::string noplaces;
};

TEST_P(Format, FixedAtTwoAndNoPlaces)
{
    const std::vector<FixedRow> rows = {
        {"zero", number("0"), "0,00", "0"},
        {"negative zero", number("-0"), "0,00", "0"},
        {"subnormal", -smallestsubnormal(), "0,00", "0"},
        {"1,005", number("1,005"), "1,01", "1"},
        {"0,125", number("0,125"), "0,13", "0"},
        {"2,5", number("2,5"), "2,50", "3"},
        {"-2,5", number("-2,5"), "-2,50", "-3"},
        {"-0,5", number("-0,5"), "-0,50", "-1"},
        {"9,995", number("9,995"), "10,00", "10"},
        {"-0,005", number("-0,005"), "-0,01", "0"},
        {"-0,004", number("-0,004"), "-0,00", "0"},
        {"-0,0004", number("-0,0004"), "0,00", "0"},
        {"-0,4", number("-0,4"), "-0,40", "-0"},
        {"-0,04", number("-0,04"), "-0,04", "0"},
        {"-0,1", number("-0,1"), "-0,10", "-0"},
        {"-0,09", number("-0,09"), "-0,09", "0"},
        {"-0,001", number("-0,001"), "-0,00", "0"},
        {"-0,00099", number("-0,00099"), "0,00", "0"},
        {"12345678901234,567", number("12345678901234,567"), "12345678901234,60", "12345678901235"},
        {"123456789012345,678", number("123456789012345,678"), "123456789012346,00", "123456789012346"},
        {"999999999999999,5", number("999999999999999,5"), "1E15", "1E15"},
        {"1234567890123456", number("1234567890123456"), "1,23456789012346E15", "1,23456789012346E15"},
        {"999999999999999", number("999999999999999"), "999999999999999,00", "999999999999999"},
        // Rounding boundaries, on the 18-digit form.
        {"0,005", number("0,005"), "0,01", "0"},
        // Texts below the half whose 18-digit forms are at the half, and
        // ones with one digit less, which stay below.
        {"18 digits at half", number("0,004999999999999999999"), "0,01", "0"},
        {"18 digits below half", number("0,00499999999999999999"), "0,00", "0"},
        {"below half", number("0,0049999999999999"), "0,00", "0"},
        {"0,5", number("0,5"), "0,50", "1"},
        {"18 digits at half", number("0,4999999999999999999"), "0,50", "1"},
        {"18 digits below half", number("0,499999999999999999"), "0,50", "0"},
        {"1,995", number("1,995"), "2,00", "2"},
        {"99,999", number("99,999"), "100,00", "100"},
        {"small", number("1E-10"), "0,00", "0"},
        {"1/3", divide(1, 3), "0,33", "0"},
        {"2/3", divide(2, 3), "0,67", "1"},
    };
    for (const FixedRow &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(formatfixed(row.value, 2, separator()), text(row.twoplaces));
        EXPECT_EQ(formatfixed(row.value, 0, separator()), text(row.noplaces));
    }
}

TEST_P(Format, FixedAtOtherPlaces)
{
    EXPECT_EQ(formatfixed(divide(1, 3), 18, separator()), text("0,333333333333333000"));
    EXPECT_EQ(formatfixed(number("-0,00012"), 5, separator()), text("-0,00012"));
    EXPECT_EQ(formatfixed(number("-0,000012"), 5, separator()), text("-0,00001"));
    EXPECT_EQ(formatfixed(number("123,456"), 5, separator()), text("123,45600"));
    EXPECT_EQ(formatfixed(number("1E15"), 3, separator()), text("1E15"));
    EXPECT_EQ(formatfixed(number("1,5E300"), 2, separator()), text("1,5E300"));
}

// Every text fits the calculator's registers: at most 23 characters in the
// general format, 22 in the fixed one.
TEST_P(Format, LongestTexts)
{
    const Extended longest = number("-1,23456789012345E-4000");
    EXPECT_EQ(formatgeneral(longest, separator()), text("-1,23456789012345E-4000"));
    EXPECT_EQ(formatgeneral(-largestfinite(), separator()).size(), 22u);
    EXPECT_LE(formatgeneral(longest, separator()).size(), 23u);
    EXPECT_EQ(formatfixed(number("-999999999999999"), 2, separator()).size(), 19u);
    EXPECT_EQ(formatfixed(-largestfinite(), 2, separator()), text("-1,18973149535723E4932"));
}

} // namespace
} // namespace numtext::testing
