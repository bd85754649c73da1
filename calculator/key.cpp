/*
 * Turns a typed character or a button's name into the Key it stands for, by linear search through
 * two constant tables; digits are computed instead. Input that matches nothing gives an empty
 * optional, so the caller decides what to do with it.
 */
#include "calculator/key.h"

#include <cassert>
#include <utility>

namespace ukalvex {

namespace {

// Comma and point both give Key::separator, so either can be typed whatever decimal separator the
// calculator uses.
constexpr std::pair<char, Key> typedkeys[]{
    {'\b', Key::backspace},
    {'\r', Key::equals},
    {'=', Key::equals},
    {'\x1b', Key::clear},
    {'%', Key::percent},
    {'*', Key::times},
    {'+', Key::plus},
    {'-', Key::minus},
    {'/', Key::dividedby},
    {',', Key::separator},
    {'.', Key::separator},
    {'@', Key::squareroot},
};

// Names are compared whole and case-sensitively, so a renamed button needs its entry changed too.
constexpr std::pair<std::string_view, Key> buttonkeys[]{
    {"SpeedButton0", Key::digit0},
    {"SpeedButton1", Key::digit1},
    {"SpeedButton2", Key::digit2},
    {"SpeedButton3", Key::digit3},
    {"SpeedButton4", Key::digit4},
    {"SpeedButton5", Key::digit5},
    {"SpeedButton6", Key::digit6},
    {"SpeedButton7", Key::digit7},
    {"SpeedButton8", Key::digit8},
    {"SpeedButton9", Key::digit9},
    {"btncomma", Key::separator},
    {"btnplus", Key::plus},
    {"btnminus", Key::minus},
    {"btnmultiply", Key::times},
    {"btndivide", Key::dividedby},
    {"btnequals", Key::equals},
    {"btnprozent", Key::percent},
    {"btnsquareroot", Key::squareroot},
    {"btnneg", Key::changesign},
    {"btnclear", Key::clear},
    {"btnce", Key::clearentry},
    {"backspace", Key::backspace},
    {"kalvex", Key::dmtoeuro},
    {"eurodm", Key::eurotodm},
    {"btnround1", Key::roundcents},
    {"btnround2", Key::roundwhole},
    {"btnmc", Key::memoryclear},
    {"btnmr", Key::memoryrecall},
    {"btnms", Key::memorystore},
    {"btnmplus", Key::memoryadd},
};

} // namespace

Key digitkey(char digit)
{
    assert(digit >= '0' && digit <= '9');
    // Needs digit0 to digit9 to be consecutive and ascending in Key: '7' - '0' is 7, giving
    // digit7.
    return Key(int(Key::digit0) + (digit - '0'));
}

std::optional<Key> typedkey(char ch)
{
    // This range check meets digitkey's precondition, which its assert doesn't enforce under
    // NDEBUG.
    if (ch >= '0' && ch <= '9')
        return digitkey(ch);
    for (const auto &[typed, key] : typedkeys)
        if (typed == ch)
            return key;
    return std::nullopt;
}

std::optional<Key> buttonkey(std::string_view name)
{
    for (const auto &[button, key] : buttonkeys)
        if (button == name)
            return key;
    return std::nullopt;
}

} // namespace ukalvex
