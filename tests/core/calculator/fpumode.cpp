#include "numtext/numtext.h"

#include <gtest/gtest.h>

namespace {

// The program sets the floating-point mode before anything calculates; the
// tests start the same way.
class FpuMode : public testing::Environment {
public:
    void SetUp() override { numtext::setfpumode(); }
};

const testing::Environment *const fpumode = testing::AddGlobalTestEnvironment(new FpuMode);

} // namespace
