#include "values.h"

#include "fpu.h"

#include <gtest/gtest.h>

#include <limits>

namespace numtext::testing {
namespace {

// Scales past 10^27 round once per table factor, and the texts depend on
// that: these results differ from the nearest value to x × 10^n. The
// expected images are worked out in exact rational arithmetic, one rounding
// to 64 bits per factor.
TEST(ScalePow10, RoundsOncePerTableFactor)
{
    const struct {
        Extended x;
        int n;
        const char *image;
        const char *nearest;
    } rows[] = {
        {1, 33, "06E34C36121937C56C40", "05E34C36121937C56C40"},
        {1, 1000, "06AC3DDDF9B18DF3F84C", "05AC3DDDF9B18DF3F84C"},
        {1, 4000, "628C55FE2383BAD1E673", "618C55FE2383BAD1E673"},
        {1, 4900, "C0A43759270492AE947F", "C1A43759270492AE947F"},
        {1, -4930, "9EE518ECA740F2ED0500", "9DE518ECA740F2ED0500"},
        {123456789, 1000, "3A89606011CB06E0134D", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.n);
        const std::string scaled = hexof(scalepow10(row.x, row.n));
        EXPECT_EQ(scaled, row.image);
        if (row.nearest != nullptr) {
            EXPECT_NE(scaled, row.nearest);
        }
    }
}

TEST(ScalePow10, SmallScalesAreExactOrCorrectlyRounded)
{
    EXPECT_EQ(hexof(scalepow10(1, 27)), "3A0F20F4278FCBCE5840") << "10^27 is exact";
    EXPECT_EQ(hexof(scalepow10(1, -1)), "CDCCCCCCCCCCCCCCFB3F");
    EXPECT_EQ(hexof(scalepow10(15, -11)), "4F60720E1B3FEDA4DE3F");
    for (const Extended x : {number("-0"), smallestsubnormal(), largestfinite(), number("0,1")})
        EXPECT_EQ(toimage(scalepow10(x, 0)), toimage(x)) << "n = 0 leaves x alone";
    EXPECT_EQ(fpu::flags() & (fpu::invalid | fpu::zerodivide | fpu::overflow), 0);
}

struct FormRow {
    const char *what;
    Extended value;
    int decimals;
    int exponent;
    bool negative;
    const char *digits;
};

TEST(DecimalForm, DigitsExponentAndSign)
{
    const FormRow rows[] = {
        {"1/3", divide(1, 3), 9999, 0, false, "333333333333333"},
        {"-12", number("-12"), 9999, 2, true, "12"},
        {"0,00012", number("0,00012"), 9999, -3, false, "12"},
        {"smallest normal", poweroftwo(-16382), 9999, -4931, false, "336210314311209"},
        // Below 10^-204 the estimate of E from the binary exponent can be one
        // too high; the value is then scaled once more.
        {"2^-681", poweroftwo(-681), 9999, -205, false, "996719495109757"},
        {"2^-16374", poweroftwo(-16374), 9999, -4929, false, "860698404636696"},
        {"9,9999E-206", number("9,9999E-206"), 9999, -205, false, "99999"},
        {"9,995 at 2", number("9,995"), 2, 2, false, "1"},
        {"0,5 at 0", number("0,5"), 0, 1, false, "1"},
        {"1,005 at 2", number("1,005"), 2, 1, false, "101"},
        // Rounding that leaves no digit keeps the sign; a value smaller
        // still has the zero form, without sign.
        {"-0,004 at 2", number("-0,004"), 2, -2, true, ""},
        {"-0,0004 at 2", number("-0,0004"), 2, 0, false, ""},
        {"-0,4 at 0", number("-0,4"), 0, 0, true, ""},
        {"negative subnormal", -smallestsubnormal(), 9999, 0, false, ""},
        {"negative zero", number("-0"), 2, 0, false, ""},
    };
    for (const FormRow &row : rows) {
        SCOPED_TRACE(row.what);
        const DecimalForm form = todecimalform(row.value, 15, row.decimals);
        EXPECT_EQ(form.exponent, row.exponent);
        EXPECT_EQ(form.negative, row.negative);
        EXPECT_EQ(form.digittext(), row.digits);
    }
}

// The value of «1,005» lies a little below 1.005, but its 18-digit form is
// 100500000000000000: that is why it rounds up at two places.
TEST(DecimalForm, EighteenDigitFormOfOnePointZeroZeroFive)
{
    const Extended value = number("1,005");
    // 1.005 × 2^63 = 0x80A3D70A3D70A3D7.04…, rounded down.
    EXPECT_EQ(hexof(value), "D7A3703D0AD7A380FF3F");
    EXPECT_EQ(todecimalform(value, 18, 9999).digittext(), "1005");
    EXPECT_EQ(todecimalform(value, 18, 9999).exponent, 1);
}

// The format stores the significand's leading bit. Every value the library
// makes has it set, or has the biased exponent 0 (zero or subnormal); the
// other combinations come only from images made by hand.
TEST(IntegerBit, ValuesMadeByTheLibraryCarryIt)
{
    for (const Extended value : {number("1"), number("1E-4931"), divide(poweroftwo(-16382), 2), number("1E-4940"),
                                 multiply(smallestsubnormal(), poweroftwo(63))}) {
        const Image image = toimage(value);
        const bool biasedexponentzero = image[8] == 0 && (image[9] & 0x7F) == 0;
        EXPECT_EQ((image[7] & 0x80) != 0, !biasedexponentzero) << hexof(image);
    }
}

TEST(IntegerBit, ImagesRoundTripUnchanged)
{
    for (const char *hex : {"00000000000000400040", "00000000000000800000", "0000000000000000FF7F",
                            "0100000000000040FF7F", "0000000000000080FFFF", "0100000000000000FF3F"}) {
        const Image image = *imagefromhex(hex);
        EXPECT_EQ(hexof(fromimage(image)), hex);
    }
}

// An unnormal (integer bit clear, biased exponent not 0) is refused by the
// x87 as an operand, so arithmetic on it is an invalid operation. The
// formatters, which never fail, write the value its bits denote;
// a pseudo-denormal (biased exponent 0, integer bit set) is formatted like
// every subnormal, as zero.
TEST(IntegerBit, UnnormalsAndPseudoDenormals)
{
    const Extended half = frombits({0x4000000000000000, 16383, false});
    EXPECT_THROW(add(half, 1), EInvalidOp);
    EXPECT_EQ(fpu::flags(), 0);
    EXPECT_EQ(formatgeneral(half, ','), "0,5");
    EXPECT_EQ(formatfixed(-half, 0, ','), "-1");
    EXPECT_EQ(formatgeneral(frombits({1, 16383 + 10, false}), ','), "1,11022302462516E-16");
    EXPECT_EQ(formatgeneral(frombits({1, 3, false}), ','), "0") << "below the normal range once normalised";
    EXPECT_EQ(formatgeneral(frombits({0, 100, false}), ','), "0") << "a pseudo-zero";
    EXPECT_EQ(formatgeneral(frombits({0x8000000000000000, 0, false}), ','), "0");
}

// No operation lets an infinity or a NaN through to the formatters; if one
// came all the same, it gets the zero form rather than undefined digits.
TEST(IntegerBit, NonFiniteValuesFormatAsZero)
{
    EXPECT_EQ(formatgeneral(std::numeric_limits<Extended>::infinity(), ','), "0");
    EXPECT_EQ(formatfixed(-std::numeric_limits<Extended>::infinity(), 2, ','), "0,00");
    EXPECT_EQ(formatgeneral(std::numeric_limits<Extended>::quiet_NaN(), ','), "0");
}

} // namespace
} // namespace numtext::testing
