/*
 * Presses up to 20,000 random keys per seed on one calculator and checks after each that its
 * registers and caption still fit together. State is copied before a press, so that a failure
 * which escapes can be held against it: little or nothing may have changed. The seed decides both
 * the keys and the separator, so a failing run can be repeated.
 */
#include "keys.h"

#include "numtext/numtext.h"
#include "calculator/calculator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace {

// Digits come up often so that long numbers, long results and the entry
// limits are reached; every other action is equally likely, SWAP rarely.
constexpr std::array<std::string_view, 30> actions{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "9", "0", "5",
    ",", "+", "-", "*", "/", "=", "CL", "CE", "BS", "NEG", "SQRT", "%",
    "DM>EUR", "EUR>DM", "R2", "R0", "MC"};
constexpr std::array<std::string_view, 4> rareactions{"MR", "MS", "M+", "SWAP"};

// Actions whose failure may leave the key press as an exception; a throw from another one fails
// the test.
bool mayescape(std::string_view action)
{
    return action == "NEG" || action == "DM>EUR" || action == "EUR>DM" || action == "R2" ||
           action == "R0";
}

void checkinvariants(const ukalvex::Calculator &c, std::string_view action)
{
    const ukalvex::Registers &r = c.registers();
    SCOPED_TRACE(testing::Message() << "after " << action << ", display «"
                                    << r.displaytext.view() << "»");
    const std::string shown = std::string(r.displaytext.view()) + ' ';
    ASSERT_TRUE(c.caption() == "error " || c.caption() == shown) << "caption «" << c.caption() << "»";
    // The 20 characters of the display text and the blank after it.
    ASSERT_LE(c.caption().size(), 21u);
    ASSERT_LE(r.displaytext.size(), 20u);
    for (const ukalvex::RegisterText *t : {&r.displaytext, &r.operand1, &r.operand2, &r.memory})
        ASSERT_LE(t->size(), ukalvex::RegisterText::capacity);
    // The length is given because the text starts with a NUL, at which a string_view made from the
    // literal alone would end.
    ASSERT_TRUE(std::string_view("\0+-*/", 5).find(r.pendingop) != std::string_view::npos);
    if (r.oppending) {
        ASSERT_NE(r.pendingop, '\0');
    }
}

class RandomActions : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomActions, KeepTheCalculatorSound)
{
    std::mt19937_64 random(GetParam());
    ukalvex::Calculator calculator(nullptr, GetParam() % 2 ? ',' : '.');
    calculator.press(ukalvex::Key::clear);

    for (int step = 0; step < 20000; ++step) {
        // 30 * 8 + 4 * 3 = 252 picks: below 240 an entry of actions, from 240 on three picks for
        // each rare one. 245 gives (245 - 240) / 3 = 1, which is MS.
        const std::uint64_t pick = random() % (actions.size() * 8 + rareactions.size() * 3);
        const std::string_view action = pick < actions.size() * 8
                                            ? actions[pick % actions.size()]
                                            : rareactions[(pick - actions.size() * 8) / 3];
        if (action == "SWAP" && random() % 4 != 0)
            continue;

        const ukalvex::Registers before = calculator.registers();
        const std::string caption = calculator.caption();
        const bool recall = calculator.memoryrecallenabled();
        try {
            keys::press(calculator, action);
        } catch (const numtext::Exception &e) {
            SCOPED_TRACE(testing::Message() << "step " << step << ": " << action << " failed: "
                                            << e.message());
            ASSERT_TRUE(mayescape(action));
            // Conversions and roundings leave newentry set when they fail; NEG changes nothing at
            // all.
            ukalvex::Registers expected = before;
            if (action != "NEG")
                expected.newentry = true;
            ASSERT_EQ(calculator.registers(), expected);
            ASSERT_EQ(calculator.caption(), caption);
            ASSERT_EQ(calculator.memoryrecallenabled(), recall);
        }
        if (action == "MC") {
            ASSERT_FALSE(calculator.memoryrecallenabled());
        }
        if (action == "MS") {
            ASSERT_TRUE(calculator.memoryrecallenabled());
            ASSERT_EQ(calculator.registers().memory, before.displaytext);
        }
        checkinvariants(calculator, action);
        // A failed ASSERT in checkinvariants returns from that function only, so the loop has to
        // stop itself.
        if (HasFatalFailure())
            FAIL() << "seed " << GetParam() << ", step " << step;
    }
}

// The end is excluded: seeds 1 to 16, eight odd ones with ',' and eight even ones with '.'.
INSTANTIATE_TEST_SUITE_P(Calculator, RandomActions, testing::Range<std::uint64_t>(1, 17));

} // namespace
