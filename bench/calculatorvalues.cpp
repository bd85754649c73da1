/*
 * Builds a repeatable list of numbers such as a calculator shows, from plain amounts to extreme
 * powers of ten. `value` picks the kind and size, `calculatorvalues` the sign, all from one
 * generator with a fixed seed. An added, dropped or moved draw therefore changes the values that
 * follow.
 */
#include "calculatorvalues.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int valuecount = 1000;
constexpr long double rate = 1.95583L;

// splitmix64: a tiny generator whose sequence is fixed by its definition,
// unlike the distributions of <random>.
class Sequence {
public:
    std::uint64_t next()
    {
        // Unsigned arithmetic wraps at 64 bits, which the algorithm relies on.
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    long below(long low, long high) { return low + static_cast<long>(next() % (high - low + 1)); }

private:
    std::uint64_t state_ = 1995;
};

long tenpower(long k)
{
    long power = 1;
    while (k-- > 0)
        power *= 10;
    return power;
}

long double value(Sequence &sequence)
{
    const long double cents = static_cast<long double>(sequence.below(1, 9'999'999));
    // The number of labels is the weight: five of twenty make plain amounts about a quarter of the
    // values.
    switch (sequence.below(0, 19)) {
    case 0: case 1: case 2: case 3: case 4:
        return cents / 100; // 1234,56
    case 5: case 6:
        return cents / 100 / rate; // DM to euro
    case 7: case 8:
        return cents / 100 * rate; // euro to DM
    case 9: case 10: {
        // Drawn in a statement of its own, because two draws within one division would have no
        // fixed order.
        const long double dividend = static_cast<long double>(sequence.below(1, 999));
        return dividend / sequence.below(1, 999); // 0,333333333333333
    }
    case 11:
        return std::sqrt(static_cast<long double>(sequence.below(2, 99'999)));
    case 12: case 13: case 14:
        return static_cast<long double>(sequence.below(0, tenpower(sequence.below(1, 12)))); // whole numbers
    case 15: case 16:
        return cents / 1'000'000 * std::pow(10.0L, sequence.below(15, 300)); // 1,23456789E17
    case 17:
        // At the smallest, 0.000001 times 1e-300 gives 1e-306, still a normal number as a double.
        return cents / 1'000'000 * std::pow(10.0L, sequence.below(-300, -5)); // 4,5E-10
    default:
        return cents / 10'000'000; // 0,0012345
    }
}

} // namespace

std::vector<long double> calculatorvalues()
{
    Sequence sequence;
    std::vector<long double> values;
    values.reserve(valuecount);
    for (int i = 0; i < valuecount; ++i) {
        const long double v = value(sequence);
        // About one in four is negated; a whole number 0 can thus become negative zero.
        values.push_back(sequence.below(0, 3) == 0 ? -v : v);
    }
    return values;
}
