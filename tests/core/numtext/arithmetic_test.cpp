/*
 * Runs add, subtract, multiply, divide and squareroot on chosen operands and checks results bit
 * for bit through hexof. That text gives the ten bytes of the image lowest first: eight of
 * significand, then two of sign and exponent, so 1 reads 0000000000000080FF3F. Faults are expected
 * as exceptions, while the status flags must be back at zero whether an operation returned or
 * threw. The flags and the control word are state shared by the tests, which is why they are read
 * again after the calls.
 */
#include "values.h"

#include "fpu.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <typeinfo>

namespace numtext::testing {
namespace {

// Leaves the invalid-operation and division-by-zero flags set, as a stray
// calculation outside the library would. The zero comes from an image, so
// that the compiler cannot fold the divisions.
void raisefaultflags()
{
    Extended zero = fromimage(Image{});
    fpu::pin(zero);
    // 0 / 0 sets the invalid flag but not division by zero; the second flag needs the nonzero
    // numerator below.
    Extended invalid = zero / zero;
    fpu::pin(invalid);
    Extended one = 1;
    fpu::pin(one);
    Extended infinite = one / zero;
    fpu::pin(infinite);
}

struct Fault {
    const char *what;
    std::function<Extended()> operation;
    // A reference is enough, because type_info objects live until the program ends.
    const std::type_info &raised;
    const char *message;
};

TEST(Arithmetic, FaultsRaiseTheirFailureWithTheirMessage)
{
    // Both operands of an overflow row are finite, so the fault comes from the result:
    // 1,95583E4932 lies just above the largest finite value, about 1,19E4932.
    const Fault faults[] = {
        {"1 / 0", [] { return divide(1, 0); }, typeid(EZeroDivide), "Fließkommadivision durch Null"},
        {"-1 / -0", [] { return divide(-1, number("-0")); }, typeid(EZeroDivide), "Fließkommadivision durch Null"},
        {"0 / 0", [] { return divide(0, 0); }, typeid(EInvalidOp), "Fehler bei Fließkommaoperation"},
        {"sqrt -1", [] { return squareroot(-1); }, typeid(EInvalidOp), "Fehler bei Fließkommaoperation"},
        {"sqrt of the smallest negative subnormal", [] { return squareroot(-smallestsubnormal()); },
         typeid(EInvalidOp), "Fehler bei Fließkommaoperation"},
        {"1E4000 x 1E1000", [] { return multiply(number("1E4000"), number("1E1000")); }, typeid(EOverflow),
         "Überlauf bei Fließkommaoperation"},
        {"1,95583 x 1E4932", [] { return multiply(number("1,95583"), number("1E4932")); }, typeid(EOverflow),
         "Überlauf bei Fließkommaoperation"},
        {"largest + largest", [] { return add(largestfinite(), largestfinite()); }, typeid(EOverflow),
         "Überlauf bei Fließkommaoperation"},
        {"-largest - largest", [] { return subtract(-largestfinite(), largestfinite()); }, typeid(EOverflow),
         "Überlauf bei Fließkommaoperation"},
        {"largest / 0,5", [] { return divide(largestfinite(), poweroftwo(-1)); }, typeid(EOverflow),
         "Überlauf bei Fließkommaoperation"},
    };
    for (const Fault &fault : faults) {
        SCOPED_TRACE(fault.what);
        try {
            const Extended result = fault.operation();
            ADD_FAILURE() << "no fault, result " << hexof(result);
        } catch (const EMathError &error) {
            // typeid of a reference to a polymorphic object gives the thrown class itself, so a
            // base or sibling of the expected class fails here.
            EXPECT_EQ(typeid(error), fault.raised);
            EXPECT_EQ(error.message(), fault.message);
        }
        EXPECT_EQ(fpu::flags(), 0) << "the next operation must start clean";
    }
}

TEST(Arithmetic, UnderflowAndInexactResultsAreSilent)
{
    const Extended smallestnormal = poweroftwo(-16382);
    // 1E-5000 is less than half the smallest subnormal, about 3,6E-4951, and so rounds to zero.
    EXPECT_EQ(hexof(multiply(number("1E-4000"), number("1E-1000"))), "00000000000000000000");
    // 2^-16382 / 4 is 2^-16384: the exponent field drops to 0 and the leading bit moves down two
    // places, from 0x8000… to 0x2000….
    EXPECT_EQ(hexof(divide(smallestnormal, 4)), hexof(frombits({0x2000000000000000, 0, false})));
    // The operands are neighbours at biased exponent 1, so their difference is exact: one unit,
    // which is the smallest subnormal.
    EXPECT_EQ(hexof(subtract(smallestnormal, frombits({0x8000000000000001, 1, false}))),
              hexof(-smallestsubnormal()));
    EXPECT_EQ(hexof(divide(smallestsubnormal(), 3)), "00000000000000000000");
    // Half a unit below the smallest normal value: the tie rounds up into
    // the normal range, and the result takes a normal exponent.
    EXPECT_EQ(hexof(multiply(smallestnormal, subtract(1, poweroftwo(-64)))), "00000000000000800100");
    EXPECT_EQ(hexof(divide(1, 3)), "ABAAAAAAAAAAAAAAFD3F");
    EXPECT_EQ(fpu::flags(), 0);
}

// Every step rounds to 64 bits, to nearest, ties to even.
TEST(Arithmetic, ResultsAreRoundedToSixtyFourBits)
{
    const Extended ulpofone = poweroftwo(-63);
    const Extended halfulpofone = poweroftwo(-64);
    EXPECT_EQ(hexof(add(1, ulpofone)), "0100000000000080FF3F") << "not rounded to 53 bits";
    EXPECT_EQ(hexof(add(1, halfulpofone)), "0000000000000080FF3F") << "a tie goes to even";
    // Here the tie goes up: 1 + 2^-63 has the odd significand 0x8000000000000001, and its even
    // neighbour ends in 2.
    EXPECT_EQ(hexof(add(add(1, ulpofone), halfulpofone)), "0200000000000080FF3F") << "a tie goes to even";
    EXPECT_EQ(hexof(squareroot(2)), "8464DEF933F304B5FF3F");
    EXPECT_EQ(hexof(squareroot(number("-0"))), "00000000000000000080");
    EXPECT_EQ(hexof(subtract(1, 1)), "00000000000000000000") << "an exact zero difference is positive";
}

// Flags that something else left set must not be taken for a fault of the
// next operation.
TEST(Arithmetic, FlagsSetBeforehandAreNoFault)
{
    const struct {
        const char *name;
        Extended (*operation)();
        const char *hex;
    } rows[] = {
        {"1 + 2", [] { return add(1, 2); }, "00000000000000C00040"},
        {"5 - 2", [] { return subtract(5, 2); }, "00000000000000C00040"},
        {"2 * 3", [] { return multiply(2, 3); }, "00000000000000C00140"},
        {"6 / 2", [] { return divide(6, 2); }, "00000000000000C00040"},
        {"sqrt 4", [] { return squareroot(4); }, "00000000000000800040"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        raisefaultflags();
        // Without this check a row would pass even if no stray flag had been set, and would prove
        // nothing.
        ASSERT_EQ(fpu::flags() & (fpu::invalid | fpu::zerodivide), fpu::invalid | fpu::zerodivide);
        EXPECT_EQ(hexof(row.operation()), row.hex);
        EXPECT_EQ(fpu::flags(), 0);
    }
}

// setfpumode replaces whatever mode it finds in the x87: 64-bit precision,
// rounding to nearest, faults detected by their flags.
TEST(Arithmetic, SetFpuModeRestoresTheCalculationMode)
{
    if (!fpu::hardware)
        GTEST_SKIP() << "the software unit has the calculation mode only";
    // Bits 8 and 9 hold the precision; both are cleared first because 64-bit precision sets both.
    const std::uint16_t narrow =
        static_cast<std::uint16_t>((fpu::controlword() & ~0x0300) | 0x0200); // 53-bit precision
    fpu::setcontrolword(narrow);
    fesetround(FE_UPWARD);
    setfpumode();
    EXPECT_EQ(fegetround(), FE_TONEAREST);
    const Extended ulpofone = poweroftwo(-63);
    // At 53 bits this sum would round to 1, or upwards to 1 + 2^-52, so the exact image proves the
    // precision was restored.
    EXPECT_EQ(hexof(add(1, ulpofone)), "0100000000000080FF3F");
    EXPECT_THROW(divide(1, 0), EZeroDivide);
}

TEST(Arithmetic, FailureClassesFormOneHierarchy)
{
    try {
        divide(1, 0);
    } catch (const std::exception &error) {
        EXPECT_NE(dynamic_cast<const EMathError *>(&error), nullptr);
        EXPECT_NE(dynamic_cast<const Exception *>(&error), nullptr);
        EXPECT_STREQ(error.what(), "Fließkommadivision durch Null");
    }
    // Built directly, since results that underflow are returned without an exception.
    const EUnderflow underflow;
    EXPECT_EQ(underflow.message(), "Unterlauf bei Fließkommaoperation");
    const EConvertError convert("x");
    EXPECT_NE(dynamic_cast<const Exception *>(&convert), nullptr);
    // The cast to the common base comes first, so that the class is looked up at run time from
    // there; null shows that a conversion error is no math error.
    EXPECT_EQ(dynamic_cast<const EMathError *>(static_cast<const Exception *>(&convert)), nullptr);
}

} // namespace
} // namespace numtext::testing
