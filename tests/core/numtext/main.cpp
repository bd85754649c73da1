#include "numtext/numtext.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // As at the program's start: the floating-point mode comes first.
    numtext::setfpumode();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
