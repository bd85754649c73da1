#include "values.h"

#include "fpu.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <optional>

// Texts are written for "," as separator; every test runs under "," and
// under ".", with "," and "." exchanged in the texts for the latter.
namespace numtext::testing {
namespace {

using Parse = EachSeparator;
INSTANTIATE_TEST_SUITE_P(Separators, Parse, ::testing::Values(',', '.'), separatorname);

struct Valid {
    const char *text;
    const char *image; // as the x87 stores the value, least significant byte first
};

// The expected images of scaled values are worked out in exact rational
// arithmetic, one rounding to 64 bits per step of the scaling.
constexpr Valid validtexts[] = {
    {"12", "00000000000000C00240"},
    {" 12 ", "00000000000000C00240"},
    {"+12", "00000000000000C00240"},
    {"0012", "00000000000000C00240"},
    {"12,", "00000000000000C00240"},
    {",5", "0000000000000080FE3F"},
    {",", "00000000000000000000"},
    {"1E5", "00000000000050C30F40"},
    {"1e5", "00000000000050C30F40"},
    {"1E+5", "00000000000050C30F40"},
    {"1E", "0000000000000080FF3F"},
    {"1E+", "0000000000000080FF3F"},
    {"1E-", "0000000000000080FF3F"},
    {"0,1", "CDCCCCCCCCCCCCCCFB3F"},
    {"1,5E-10", "4F60720E1B3FEDA4DE3F"},
    {"1E0500", "D795869B64FFB2F97B46"},
    {"1E4932", "CDF67E5CA9B22CD7FE7F"},
    {"1,18973149535723E4932", "1895FFFFFFFFFFFFFE7F"},
    // Rounds to the largest finite value itself, which is no overflow.
    {"1,1897314953572317651E4932", "FFFFFFFFFFFFFFFFFE7F"},
    // Leading zeros of the exponent count as digits of it only until 500.
    {"1E00000000005", "00000000000050C30F40"},
    // A zero that the exponent field cannot make large.
    {"0E4999", "00000000000000000000"},
    // Underflow is no failure: subnormal, then zero.
    {"1E-4940", "628E2763060000000000"},
    {"1E-4999", "00000000000000000000"},
    {"1E-04999", "00000000000000000000"},
    // Past 2^64 the accumulation rounds, ties to even, at every step: the
    // last text's value is one unit below the nearest to its integer.
    {"18446744073709551617", "00000000000000803F40"},
    {"18446744073709551625", "04000000000000803F40"},
    {"7111851029511267641485", "B39BC5913761C4C04740"},
};

TEST_P(Parse, ValidTextsGiveTheirValueBitForBit)
{
    for (const Valid &row : validtexts) {
        SCOPED_TRACE(text(row.text));
        EXPECT_EQ(hexof(parsenumber(text(row.text), separator())), row.image);
    }
}

TEST_P(Parse, MinusZeroIsNegativeZero)
{
    for (const char *written : {"-0", "-0,00", "-,", " -0E7 "}) {
        SCOPED_TRACE(text(written));
        const Extended value = parsenumber(text(written), separator());
        EXPECT_EQ(hexof(value), "00000000000000000080");
        EXPECT_EQ(formatgeneral(value, separator()), "0");
        EXPECT_EQ(hexof(-value), "00000000000000000000") << "negated again it is positive zero";
    }
}

TEST_P(Parse, MinusSignNegatesTheSameMagnitude)
{
    for (const char *written : {"0,1", "1,5E-10", "1E-4940", "1,18973149535723E4932"}) {
        SCOPED_TRACE(text(written));
        EXPECT_EQ(toimage(parsenumber("-" + text(written), separator())), toimage(-parsenumber(text(written), separator())));
    }
}

constexpr const char *invalidtexts[] = {
    "", " ", "-", "+", "E5", "e5", "-E5",
    // A foreign separator, blanks inside, a second separator or sign.
    "1.5", "1 E5", "12 34", "1,2,3", "5-", "+-1", "--1", "1E+-5", "1EE5",
    // Only the space counts as a blank.
    "\t12", "12\t", "12\n", ("\xA0" "12"),
    // No thousands separators, no other characters after the number.
    "1.234,5", "12a", "0x10", "inf", "nan", "1E5.",
    // Overflow of the value.
    "1E4933", "1,2E4932", "-1,2E4932", "1E4999", "99999999999999999999E4913",
    // The exponent field reaches 500 before its last digit.
    "1E5000", "1E+5000", "1E-5000", "0E5000", "1E05000", "1E49990",
};

TEST_P(Parse, InvalidTextsFail)
{
    for (const char *written : invalidtexts) {
        const std::string input = text(written);
        SCOPED_TRACE("«" + input + "»");
        EXPECT_THROW(parsenumber(input, separator()), EConvertError);
    }
}

TEST_P(Parse, FailureQuotesTheWholeTextUnchanged)
{
    const struct {
        const char *text;
        const char *message;
    } rows[] = {
        {"", "'' ist kein gültiger Fließkommawert"},
        {" 1x ", "' 1x ' ist kein gültiger Fließkommawert"},
        {"1E4933", "'1E4933' ist kein gültiger Fließkommawert"},
    };
    for (const auto &row : rows) {
        try {
            parsenumber(row.text, separator());
            ADD_FAILURE() << "«" << row.text << "» parsed";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.message(), row.message);
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

// A text with thousands of digits overflows while its digits are gathered,
// long before it is scaled; and one with thousands of zeros after the
// separator scales by more than the tables hold.
TEST_P(Parse, VeryLongTexts)
{
    EXPECT_THROW(parsenumber(std::string(6000, '9'), separator()), EConvertError);
    EXPECT_EQ(hexof(parsenumber(text("," + std::string(6000, '0') + "1E4999"), separator())),
              hexof(parsenumber(text("1E-1002"), separator())));
    EXPECT_EQ(hexof(parsenumber(text("," + std::string(6000, '0') + "1"), separator())), "00000000000000000000");
}

// The calculator's original mode, control word 0x1332, traps invalid
// operation, division by zero and overflow; this program masks every fault
// and tests the flags instead (fpu::calculationmode), but a caller may still
// run with faults trapped and another rounding. Parsing silences the faults
// while it works, and whatever mode it finds, it leaves. WebAssembly has
// neither traps nor another rounding, so no caller there has another mode.
#ifdef FE_OVERFLOW
class CallerMode {
public:
    explicit CallerMode(int enabled)
    {
        feenableexcept(enabled);
        fesetround(FE_TOWARDZERO);
    }
    ~CallerMode()
    {
        fedisableexcept(FE_ALL_EXCEPT);
        setfpumode();
    }
};
#endif

constexpr const char *flaggingtexts[] = {"1E4933", "1E-4940", "1E-4999", "1E-4932", "x",
                                         "18446744073709551617", "0,1", "12345678901234567890x"};

#ifdef FE_OVERFLOW
TEST_P(Parse, LeavesTheModeAsFound)
{
    if (!fpu::hardware)
        GTEST_SKIP() << "the software unit has the calculation mode only";
    constexpr int enabled = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
    const CallerMode mode(enabled);
    for (const char *written : flaggingtexts) {
        SCOPED_TRACE(text(written));
        try {
            parsenumber(text(written), separator());
        } catch (const EConvertError &) {
        }
        EXPECT_EQ(fegetexcept(), enabled);
        EXPECT_EQ(fegetround(), FE_TOWARDZERO);
    }
    EXPECT_EQ(hexof(parsenumber(text("0,1"), separator())), "CDCCCCCCCCCCCCCCFB3F") << "rounded to nearest";
}
#endif

// Overflow, underflow and a subnormal operand leave no flag behind. An
// inexact flag may stay, unless the caller's mode would trap it: a flag left
// pending under a trap ends the program with SIGFPE at its next x87 step.
TEST_P(Parse, LeavesNoFaultFlagSet)
{
    const struct {
        const char *name;
        int trapped;
    } modes[] = {
        {"the calculation mode", 0},
#ifdef FE_OVERFLOW
        {"every fault trapped", FE_ALL_EXCEPT},
        {"only inexact trapped", FE_INEXACT},
#endif
    };
    for (const auto &m : modes) {
        if (m.trapped && !fpu::hardware)
            continue; // the software unit has the calculation mode only
        SCOPED_TRACE(m.name);
#ifdef FE_OVERFLOW
        std::optional<CallerMode> mode;
        if (m.trapped)
            mode.emplace(m.trapped);
#endif
        const std::uint16_t allowed = m.trapped ? 0 : fpu::inexact;
        for (const char *written : flaggingtexts) {
            SCOPED_TRACE(text(written));
            try {
                parsenumber(text(written), separator());
            } catch (const EConvertError &) {
            }
            EXPECT_EQ(fpu::flags() & ~allowed, 0);
        }
    }
}

} // namespace
} // namespace numtext::testing
