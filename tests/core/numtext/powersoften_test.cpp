#include "bits.h"
#include "powersoften.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <compare>
#include <vector>

// Each table entry must be the extended value nearest to its power of ten.
// The proof uses exact integers, not the floating-point steps that built the
// tables.
namespace numtext::testing {
namespace {

// A non-negative integer as little-endian 32-bit limbs; just enough to compare
// 10^n with significand × 2^k.
class Natural {
public:
    explicit Natural(std::uint64_t value)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    static Natural poweroften(int n)
    {
        Natural result(1);
        for (int i = 0; i < n; ++i)
            result.multiply(10);
        return result;
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void shiftleft(int bits)
    {
        for (; bits >= 32; bits -= 32)
            limbs_.insert(limbs_.begin(), 0);
        for (; bits > 0; --bits)
            multiply(2);
    }

    // |a − b|, doubled: twice the distance is compared with one unit in the
    // last place so that the half-way case stays exact.
    static Natural doubleddistance(const Natural &a, const Natural &b)
    {
        const bool aislarger = (a <=> b) != std::strong_ordering::less;
        Natural difference = aislarger ? a : b;
        const Natural &smaller = aislarger ? b : a;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
            std::int64_t limb = std::int64_t{difference.limbs_[i]} - borrow -
                                (i < smaller.limbs_.size() ? std::int64_t{smaller.limbs_[i]} : 0);
            borrow = limb < 0;
            difference.limbs_[i] = static_cast<std::uint32_t>(limb + (borrow << 32));
        }
        difference.trim();
        difference.multiply(2);
        return difference;
    }

    friend std::strong_ordering operator<=>(const Natural &a, const Natural &b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() <=> b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }
    friend bool operator==(const Natural &a, const Natural &b) { return (a <=> b) == 0; }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// Proves that significand × 2^(exponent − 63) is 10^n rounded to nearest,
// ties to even. Both sides are scaled to integers: 10^n × 2^a against
// significand × 2^b, with one unit in the last place being 2^b.
void expectnearest(const powersoften::Power &power, int n)
{
    SCOPED_TRACE("10^" + std::to_string(n));
    ASSERT_NE(power.significand & integerbit, 0u) << "the significand must be normalised";
    const int shift = power.exponent - 63;
    Natural exact = Natural::poweroften(n);
    Natural entry(power.significand);
    Natural ulp(1);
    if (shift >= 0) {
        entry.shiftleft(shift);
        ulp.shiftleft(shift);
    } else {
        exact.shiftleft(-shift);
    }
    const Natural twicedistance = Natural::doubleddistance(exact, entry);
    const auto order = twicedistance <=> ulp;
    EXPECT_TRUE(order == std::strong_ordering::less ||
                (order == std::strong_ordering::equal && (power.significand & 1) == 0));
    if (n <= 27)
        EXPECT_TRUE(exact == entry) << "powers up to 10^27 are exact";
    else
        EXPECT_FALSE(exact == entry) << "5^n needs more than 64 bits beyond 10^27";
}

// The value the library computes with must carry exactly the entry's bits.
void expectbits(const powersoften::Power &power, Extended value)
{
    const ExtendedBits bits = bitsof(value);
    EXPECT_EQ(bits.significand, power.significand);
    EXPECT_EQ(bits.biasedexponent, power.exponent + exponentbias);
    EXPECT_FALSE(bits.negative);
}

TEST(PowersOfTen, UnitTableHoldsTenToTheZeroToThirtyOne)
{
    for (int n = 0; n < 32; ++n) {
        expectnearest(powersoften::unit[n], n);
        expectbits(powersoften::unit[n], powersoften::unitvalues[n]);
    }
}

TEST(PowersOfTen, MiddleTableHoldsTenToThirtyTwoTimesK)
{
    for (int k = 1; k <= 15; ++k) {
        expectnearest(powersoften::middle[k - 1], 32 * k);
        expectbits(powersoften::middle[k - 1], powersoften::middlevalues[k - 1]);
    }
}

TEST(PowersOfTen, LargeTableHoldsTenToFiveHundredTwelveTimesK)
{
    for (int k = 1; k <= 9; ++k) {
        expectnearest(powersoften::large[k - 1], 512 * k);
        expectbits(powersoften::large[k - 1], powersoften::largevalues[k - 1]);
    }
}

// The big-integer check itself must be able to fail: a table entry one unit
// off is caught.
TEST(PowersOfTen, EntryOneUnitOffIsCaught)
{
    static const powersoften::Power wrong{powersoften::large[7].significand + 1,
                                          powersoften::large[7].exponent};
    EXPECT_NONFATAL_FAILURE(expectnearest(wrong, 4096), "");
}

} // namespace
} // namespace numtext::testing
