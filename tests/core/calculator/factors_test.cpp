#include "calculator/factors.h"

#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// Each factor's memory image, the significand and exponent it stands for,
// and the fraction p/q it must be the nearest extended value to.
struct Factor {
    const char *name;
    numtext::Image image;
    std::uint64_t significand;
    int exponent;
    std::uint64_t p;
    std::uint64_t q;
};

const Factor factors[] = {
    {"DmToEuro", ukalvex::dmtoeuroimage, 0x82E4065472B517B1, -1, 100000, 195583},
    {"EuroToDm", ukalvex::eurotodmimage, 0xFA58A32F44912989, 0, 195583, 100000},
    {"Percent", ukalvex::percentimage, 0xA3D70A3D70A3D70A, -7, 1, 100},
};

class FactorTest : public testing::TestWithParam<Factor> {};

// The image is read here byte by byte, independently of numtext.
TEST_P(FactorTest, ImageHoldsSignificandAndExponent)
{
    const Factor &f = GetParam();
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = significand << 8 | f.image[i];
    const unsigned signandexponent = f.image[8] | f.image[9] << 8;

    EXPECT_EQ(significand, f.significand);
    EXPECT_EQ(signandexponent >> 15, 0u) << "positive";
    EXPECT_EQ(int(signandexponent & 0x7FFF) - 16383, f.exponent);
    EXPECT_NE(significand >> 63, 0u) << "the explicit integer bit is set: a normal value";
}

// p/q * 2^shift rounded to nearest, by binary long division; requires the
// result to fit in 64 bits and q to be below 2^62.
std::uint64_t nearestscaled(std::uint64_t p, std::uint64_t q, int shift)
{
    std::uint64_t quotient = p / q;
    std::uint64_t remainder = p % q;
    for (int i = 0; i < shift; ++i) {
        remainder *= 2;
        quotient = quotient << 1 | (remainder >= q ? 1 : 0);
        if (remainder >= q)
            remainder -= q;
    }
    EXPECT_NE(2 * remainder, q) << "no tie";
    return quotient + (2 * remainder > q ? 1 : 0);
}

// Recomputes the significand from the fraction in exact integer arithmetic.
TEST_P(FactorTest, IsTheNearestExtendedValue)
{
    const Factor &f = GetParam();
    EXPECT_EQ(nearestscaled(f.p, f.q, 63 - f.exponent), f.significand);
}

TEST_P(FactorTest, BuildsTheValueItStandsFor)
{
    const Factor &f = GetParam();
    const numtext::Extended expected =
        std::ldexp(static_cast<numtext::Extended>(f.significand), f.exponent - 63);
    EXPECT_EQ(numtext::fromimage(f.image), expected);
    EXPECT_EQ(numtext::toimage(numtext::fromimage(f.image)), f.image);
}

INSTANTIATE_TEST_SUITE_P(Calculator, FactorTest, testing::ValuesIn(factors),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
