/*
 * Turns typed characters into calculator keys: digits by offset from the first digit key, the
 * others by searching a small table, with nothing returned for a character found in neither.
 */
#include "calculator/key.h"

#include <cassert>
#include <utility>

namespace ukalvex {

namespace {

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

} // namespace

Key digitkey(char digit)
{
    assert(digit >= '0' && digit <= '9');
    // Relies on the digit keys having consecutive values in Key: '7' gives digit0 + 7.
    return Key(int(Key::digit0) + (digit - '0'));
}

std::optional<Key> typedkey(char ch)
{
    if (ch >= '0' && ch <= '9')
        return digitkey(ch);
    for (const auto &[typed, key] : typedkeys)
        if (typed == ch)
            return key;
    return std::nullopt;
}

} // namespace ukalvex
