#pragma once

#include <optional>

namespace ukalvex {

// Every input the calculator takes, whether it comes from a key-pad button,
// a typed character or a test. Calculator::press runs the operation of each.
enum class Key {
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    separator,
    plus, minus, times, dividedby,
    equals, percent, squareroot, changesign,
    clear, clearentry, backspace,
    dmtoeuro, eurotodm, roundcents, roundwhole,
    memoryclear, memoryrecall, memorystore, memoryadd,
};

// The digit key of '0' to '9'.
Key digitkey(char digit);

// The key that a character typed on the keyboard stands for, if any: digits,
// the four operators, "," and "." for the separator, "=" and Return for
// equals, "%", "@" for the square root, Backspace and Escape for clear.
std::optional<Key> typedkey(char ch);

} // namespace ukalvex
