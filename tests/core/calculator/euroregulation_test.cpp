#include "numtext/numtext.h"
#include "calculator/calculator.h"
#include "calculator/key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The euro regulation fixes 1 euro = 1,95583 DM, forbids inverse rates and
// rounds half up to the cent. The calculator multiplies by the extended
// values nearest to 1/1,95583 and to 1,95583; these tests show that its
// captions are nevertheless the legal amounts, computed here exactly in
// integers.
namespace {

constexpr std::uint64_t rate = 195583; // DM per euro, times 100000

// A cent amount as the user types it, with two places.
std::string amounttext(std::uint64_t cents)
{
    const std::string places = std::to_string(100 + cents % 100).substr(1);
    return std::to_string(cents / 100) + ',' + places;
}

std::uint64_t legaleuro(std::uint64_t dmcents)
{
    // dmcents / 1,95583 rounded half up; never a tie, as rate is odd.
    return (2 * dmcents * 100000 + rate) / (2 * rate);
}

std::uint64_t legaldm(std::uint64_t eurocents)
{
    return (eurocents * rate + 50000) / 100000;
}

// A conversion: its key and the legal amount of cents it gives.
struct Direction {
    const char *name;
    ukalvex::Key key;
    std::uint64_t (*legal)(std::uint64_t cents);
};

const Direction directions[] = {
    {"dmtoeuro", ukalvex::Key::dmtoeuro, legaleuro},
    {"eurotodm", ukalvex::Key::eurotodm, legaldm},
};

void PrintTo(const Direction &direction, std::ostream *out)
{
    *out << direction.name;
}

std::string convert(ukalvex::Calculator &calculator, const Direction &direction, std::uint64_t cents)
{
    calculator.press(ukalvex::Key::clear);
    for (char ch : amounttext(cents))
        calculator.press(ch == ',' ? ukalvex::Key::separator
                                                     : ukalvex::digitkey(ch));
    calculator.press(direction.key);
    return calculator.caption();
}

// Converts every amount and returns those whose caption is not the legal one.
std::vector<std::string> unlawful(const Direction &direction, const std::vector<std::uint64_t> &amounts)
{
    ukalvex::Calculator calculator(nullptr, ',');
    std::vector<std::string> differing;
    for (std::uint64_t cents : amounts) {
        const std::string expected = amounttext(direction.legal(cents)) + ' ';
        const std::string shown = convert(calculator, direction, cents);
        if (shown != expected)
            differing.push_back(amounttext(cents) + " gives «" + shown + "», legal «" + expected + "»");
    }
    return differing;
}

std::vector<std::uint64_t> everyamountupto(std::uint64_t lastcents)
{
    std::vector<std::uint64_t> amounts;
    for (std::uint64_t cents = 1; cents <= lastcents; ++cents)
        amounts.push_back(cents);
    return amounts;
}

// Amounts from 10 000,00 up to 1 000 000 000,00: a decade picked at random,
// then an amount within it, from a fixed linear congruential sequence; and
// both ends.
std::vector<std::uint64_t> largeamounts()
{
    std::vector<std::uint64_t> amounts{1000001, 99999999999, 100000000000};
    std::uint64_t state = 88172645463325252u;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        std::uint64_t decade = 1000000;
        for (std::uint64_t d = (state >> 32) % 5; d > 0; --d)
            decade *= 10;
        amounts.push_back(decade + (state >> 8) % (9 * decade));
    }
    return amounts;
}

class EuroRegulation : public testing::TestWithParam<Direction> {};

INSTANTIATE_TEST_SUITE_P(Directions, EuroRegulation, testing::ValuesIn(directions),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(EuroRegulation, UpToTenThousand)
{
    const std::vector<std::string> differing = unlawful(GetParam(), everyamountupto(1000000));
    EXPECT_TRUE(differing.empty()) << differing.size() << " differ, first " << differing.front();
}

TEST_P(EuroRegulation, LargeAmountsUpToOneBillion)
{
    const std::vector<std::string> differing = unlawful(GetParam(), largeamounts());
    EXPECT_TRUE(differing.empty()) << differing.size() << " differ, first " << differing.front();
}

} // namespace
