#include "calculator/memorytext.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char *name;
    const char *sum;
    const char *stored;
};

const Row rows[] = {
    {"ShortTextKept", "8", "8"},
    {"SixteenCharactersKept", "-0,1234567890123", "-0,1234567890123"},
    {"SixteenWithExponentKept", "1,2345678901E100", "1,2345678901E100"},
    {"PlainTextCut", "0,666666666666667", "0,66666666666666"},
    {"PlainTextCutMayEndInSeparator", "-12345678901234,5", "-12345678901234,"},
    {"ExponentKept", "1,23456789012346E15", "1,23456789012E15"},
    {"NegativeExponentKept", "-1,23456789012346E-10", "-1,234567890E-10"},
    {"LongestExponentKept", "-1,18973149535723E4932", "-1,18973149E4932"},
    {"SmallestExponentKept", "-3,64519953188247E-4951", "-3,6451995E-4951"},
};

class MemoryText : public testing::TestWithParam<Row> {};

TEST_P(MemoryText, FitsSixteenCharacters)
{
    const Row &row = GetParam();
    const std::string stored = ukalvex::fitmemorytext(row.sum, ',');
    EXPECT_EQ(stored, row.stored);
    EXPECT_LE(stored.size(), ukalvex::memorytextlength);
}

INSTANTIATE_TEST_SUITE_P(Calculator, MemoryText, testing::ValuesIn(rows),
                         [](const auto &info) { return std::string(info.param.name); });

// A mantissa cut down to its first digit and separator loses the separator.
// Exponents of real sums are too short to get there; this one is made long.
TEST(MemoryText, DropsSeparatorLeftLast)
{
    EXPECT_EQ(ukalvex::fitmemorytext("-1.5E-12345678901", '.'), "-1E-12345678901");
}

} // namespace
