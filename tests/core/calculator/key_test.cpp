/*
 * Pins down which typed characters act as calculator keys and which do not, by calling typedkey
 * alone with no calculator involved.
 */
#include "calculator/key.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ukalvex::Key;

TEST(TypedKey, CharactersThatAreKeys)
{
    const struct {
        char typed;
        Key key;
    } rows[] = {
        {'0', Key::digit0}, {'5', Key::digit5}, {'9', Key::digit9},
        {'+', Key::plus}, {'-', Key::minus}, {'*', Key::times}, {'/', Key::dividedby},
        {',', Key::separator}, {'.', Key::separator},
        {'=', Key::equals}, {'\r', Key::equals},
        {'%', Key::percent}, {'@', Key::squareroot},
        {'\b', Key::backspace}, {'\x1b', Key::clear},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ukalvex::typedkey(row.typed), row.key) << "typed " << int(row.typed);
}

TEST(TypedKey, OtherCharactersAreIgnored)
{
    // The explicit length 9 keeps the final null character, at which the string would otherwise
    // end. Line feed is ignored although carriage return evaluates.
    for (const char typed : std::string("axE #\t\n\x7f" "\0", 9))
        EXPECT_EQ(ukalvex::typedkey(typed), std::nullopt) << "typed " << int(typed);
}

} // namespace
