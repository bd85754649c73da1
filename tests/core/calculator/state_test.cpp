/*
 * Checks what the calculator holds and what it tells its view at fixed points: as constructed,
 * after clear, and after a division by zero. State is read through registers() and caption(); the
 * last test records the calls a view receives and compares them in order.
 */
#include "numtext/numtext.h"
#include "calculator/calculator.h"
#include "calculator/key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ukalvex::Key;

TEST(Calculator, StartsZeroInitialised)
{
    // Until clear is pressed the caption is empty, not "0 ", which is why the other tests begin
    // with that key.
    const ukalvex::Calculator calculator(nullptr, ',');
    EXPECT_EQ(calculator.registers(), ukalvex::Registers{});
    EXPECT_EQ(calculator.caption(), "");
    EXPECT_TRUE(calculator.memoryrecallenabled());
}

TEST(Calculator, ClearAllSetsUpTheCalculation)
{
    ukalvex::Calculator calculator(nullptr, ',');
    calculator.press(Key::clear);
    const ukalvex::Registers &r = calculator.registers();
    EXPECT_EQ(r.displaytext.view(), "0");
    EXPECT_EQ(r.operand1.view(), "0");
    EXPECT_EQ(r.operand2.view(), "0");
    EXPECT_TRUE(r.memory.empty());
    EXPECT_EQ(r.pendingop, '\0');
    // Lets the first digit replace the "0" instead of being put after it.
    EXPECT_TRUE(r.newentry);
    EXPECT_FALSE(r.oppending);
    EXPECT_EQ(calculator.caption(), "0 ");
}

// The error state clears the calculation at once, although the caption keeps
// "error " until something is shown again.
TEST(Calculator, ErrorStateHoldsClearedRegisters)
{
    ukalvex::Calculator calculator(nullptr, ',');
    calculator.press(Key::clear);
    for (char ch : std::string("42"))
        calculator.press(ukalvex::digitkey(ch));
    calculator.press(Key::memorystore);
    calculator.press(Key::dividedby);
    // Makes the second operand 0, so that equals divides 42 by 0.
    calculator.press(Key::clearentry);
    calculator.press(Key::equals);

    const ukalvex::Registers &r = calculator.registers();
    EXPECT_EQ(calculator.caption(), "error ");
    EXPECT_EQ(r.displaytext.view(), "0");
    EXPECT_EQ(r.operand1.view(), "0");
    EXPECT_EQ(r.operand2.view(), "0");
    // The error clears the calculation but not the memory.
    EXPECT_EQ(r.memory.view(), "42");
    EXPECT_EQ(r.pendingop, '\0');
    EXPECT_TRUE(r.newentry);
    EXPECT_FALSE(r.oppending);
}

struct RecordingView : ukalvex::CalculatorView {
    std::vector<std::string> captions;
    std::vector<bool> recall;
    void setdisplaycaption(std::string_view caption) override { captions.emplace_back(caption); }
    void setmemoryrecallenabled(bool enabled) override { recall.push_back(enabled); }
};

// The window learns each output when it is set, and nothing in between:
// a backspace on the cleared display or a memory store does not repaint it.
TEST(Calculator, TellsTheViewEveryOutput)
{
    RecordingView view;
    ukalvex::Calculator calculator(&view, ',');
    calculator.press(Key::clear);
    calculator.press(Key::backspace);
    calculator.press(Key::digit7);
    calculator.press(Key::memorystore);
    calculator.press(Key::memoryclear);
    calculator.press(Key::dividedby);
    calculator.press(Key::clearentry);
    calculator.press(Key::equals);

    // From clear, digit 7, clear entry and equals, in that order; dividedby and memoryclear add no
    // caption either.
    EXPECT_EQ(view.captions, (std::vector<std::string>{"0 ", "7 ", "0 ", "error "}));
    // True comes from the store, false from memoryclear; clear itself sends nothing here.
    EXPECT_EQ(view.recall, (std::vector<bool>{true, false}));
    EXPECT_FALSE(calculator.memoryrecallenabled());
}

} // namespace
