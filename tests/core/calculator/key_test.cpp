#include "calculator/key.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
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
    for (const char typed : std::string("axE #\t\n\x7f" "\0", 9))
        EXPECT_EQ(ukalvex::typedkey(typed), std::nullopt) << "typed " << int(typed);
}

// Each of the thirty buttons has a key of its own.
TEST(ButtonKey, EveryButtonIsAnotherKey)
{
    std::set<Key> keys;
    for (int digit = 0; digit <= 9; ++digit)
        keys.insert(ukalvex::buttonkey("SpeedButton" + std::to_string(digit)).value());
    for (const char *name :
         {"btncomma", "btnplus", "btnminus", "btnmultiply", "btndivide", "btnequals",
          "btnprozent", "btnsquareroot", "btnneg", "btnclear", "btnce", "backspace", "kalvex",
          "eurodm", "btnround1", "btnround2", "btnmc", "btnmr", "btnms", "btnmplus"})
        keys.insert(ukalvex::buttonkey(name).value());
    EXPECT_EQ(keys.size(), 30u);
    EXPECT_EQ(ukalvex::buttonkey("display1"), std::nullopt);
}

} // namespace
