#include "values.h"

#include "decimalform.h"
#include "fpu.h"
#include "scale.h"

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

// All the digits the form can hold. Only 15 reach a shown text, so these
// rows are the only check of the last three: of the exponent estimate, of
// the bounds of the 18-digit integer, and of rounding at the 17th digit.
struct EighteenDigitRow {
    std::uint64_t significand;
    std::uint16_t biasedexponent;
    int exponent;
    const char *digits;
};

void expecteighteendigits(const EighteenDigitRow &row)
{
    const Extended value = frombits({row.significand, row.biasedexponent, false});
    SCOPED_TRACE(hexof(value));
    const DecimalForm form = todecimalform(value, 18, 9999);
    EXPECT_EQ(form.exponent, row.exponent);
    EXPECT_EQ(form.digittext(), row.digits);
}

// Values whose 19th and later digits lie far from a tie, so that the
// scaling's own roundings cannot decide them: the expected digits are the
// exact values rounded to 18 digits, worked out in rational arithmetic.
TEST(DecimalForm, EighteenDigitsOfTheExactValue)
{
    EXPECT_EQ(todecimalform(divide(2, 3), 17, 9999).digittext(), "66666666666666667");
    EXPECT_EQ(todecimalform(divide(2, 3), 18, 9999).digittext(), "666666666666666667");

    const EighteenDigitRow rows[] = {
        // Biased exponents drawn over the normal range, most of them below
        // 10^-204, where the estimate of E is often one too high.
        {0xE799AB6AA86C1EF7, 744, -4707, "2814666253693657"},
        {0xBBAFA89598B47EB9, 2957, -4041, "344747010487204832"},
        {0x80BCCE55EAA9AD50, 3151, -3983, "593734868630638332"},
        {0xEDD6AEAE4B6667D2, 4613, -3542, "139966276863608441"},
        {0x87E57C52709E527B, 5952, -3140, "959650959238128418"},
        {0xE3E3B4F8210FFCB1, 6795, -2886, "943878039398063608"},
        {0xA8D1E55EB29541C7, 7311, -2730, "150000608636304809"},
        {0xA3429687CED5EC85, 7396, -2705, "561175989964227095"},
        {0x9BB581A9116AACC5, 8156, -2476, "324585746988393956"},
        {0xACFA9943C6E76E7E, 8747, -2298, "292237722129720702"},
        {0xE4F1D877A0F1D516, 10747, -1696, "444083952744860843"},
        {0x93A529AE03D51806, 11656, -1422, "123942360412004345"},
        {0xEFFD185529CF2CF5, 13327, -919, "211501761387784985"},
        {0xA4849E3F2C73396C, 13620, -831, "230741407109906649"},
        {0xD02C4C5F1F65B872, 14952, -430, "273710035043614885"},
        {0xF8FB9F058FA87835, 15743, -192, "42634612305152596"},
        {0xF8ED177D42058887, 17399, 307, "136563968618506768"},
        {0x9769E9D2F5A14C79, 21482, 1536, "10590175623422189"},
        {0xAE01149C28C2F5B3, 27851, 3453, "221482842078560048"},
        {0x85325E2A0DB99F58, 28050, 3513, "136220687565182366"},
        {0xF49190BB749BDB18, 31495, 4550, "279566563491228534"},
        // 116 units of the last place below 1E-4929: the integer scaled to
        // has seventeen nines and must be scaled once more, not written
        // with a leading zero.
        {0x94B76868F38F8EE3, 9, -4929, "999999999999999985"},
    };
    for (const EighteenDigitRow &row : rows)
        expecteighteendigits(row);
}

// Near a tie the digits follow the unit's roundings of the scaled value,
// not the exact value. The expected digits come from a model of the steps
// in rational arithmetic, every product and quotient (and every factor of
// ten) rounded to 64 bits, ties to even; it agrees with this code on 20 000
// random values and on every value within 400 units of a power of ten.
TEST(DecimalForm, EighteenDigitsOfTheScaledValue)
{
    const EighteenDigitRow rows[] = {
        // An estimate of E one too low would scale to 19 digits and round
        // twice; these values come out one unit different that way.
        {0xDC4B4BB778C54B3B, 6703, -2913, "184261633275124151"},
        {0xA5F1013AE7ADA067, 4165, -3677, "134356234314477421"},
        {0x8FB2879614E2E957, 11440, -1487, "114543465178482183"},
        {0xCC0BEA588F0842C0, 21728, 1610, "161378657757636764"},
        // 54 units below 1E-4929, where the factor 10^4946 is itself rounded
        // three times: the scaled value rounds to 10^17 exactly, which has
        // 18 digits and is kept, though the exact value's digits are
        // 999999999999999995.
        {0x94B76868F38F8F4D, 9, -4928, "1"},
    };
    for (const EighteenDigitRow &row : rows)
        expecteighteendigits(row);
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
