#include "calculator/registertext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// No sequence of keys fills a register: the display turns to "error " past
// 20 characters and the memory keeps 16. The limit is the register's own.
TEST(RegisterText, CutsAtTwentyFiveCharacters)
{
    const std::string full(ukalvex::RegisterText::capacity, '9');
    ukalvex::RegisterText text(full + "1");
    EXPECT_EQ(text.view(), full);
    text.append('1');
    EXPECT_EQ(text.view(), full) << "appending to a full text changes nothing";
    text.removelast();
    text.append('1');
    EXPECT_EQ(text.view(), full.substr(1) + "1");
}

} // namespace
