#include "operands.h"

#include "x87unit.h"

#include <bit>
#include <limits>

namespace differential {

namespace {

constexpr int bias = 16383;
constexpr int maxfinite = 0x7FFE;
constexpr std::uint64_t top = std::uint64_t{1} << 63;

struct Fields {
    std::uint64_t significand;
    int biasedexponent;
    bool negative;
};

Fields fieldsof(const Image &image)
{
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = significand << 8 | image[static_cast<std::size_t>(i)];
    const int signexponent = image[8] | image[9] << 8;
    return {significand, signexponent & 0x7FFF, (signexponent & 0x8000) != 0};
}

int clampfinite(int biasedexponent)
{
    return biasedexponent < 1 ? 1 : biasedexponent > maxfinite ? maxfinite : biasedexponent;
}

// A normal significand shaped to make rounding hard: at random, with long
// runs of zeros or ones at either end, or with only a few bits set.
std::uint64_t significand(Random &random)
{
    const int run = random.between(0, 63);
    const std::uint64_t low = run == 0 ? 0 : ~std::uint64_t{0} >> (64 - run);
    switch (random.below(6)) {
    case 0:
    case 1:
        return random.next() | top;
    case 2:
        return (random.next() & ~low) | top; // trailing zeros: short values, exact results and ties
    case 3:
        return random.next() | low | top; // trailing ones
    case 4:
        return top | random.next() >> random.between(1, 63); // zeros below the top
    default:
        return top | std::uint64_t{1} << random.below(63) | std::uint64_t{1} << random.below(63);
    }
}

bool sign(Random &random)
{
    return random.oneIn(2);
}

Image special(Random &random)
{
    switch (random.below(8)) {
    case 0:
        return imageof(0, 0, sign(random));
    case 1:
        return imageof(~std::uint64_t{0}, maxfinite, sign(random)); // largest finite
    case 2:
        return imageof(top, 1, sign(random)); // smallest normal
    case 3:
        return imageof(1, 0, sign(random)); // smallest subnormal
    case 4:
        return imageof(top, 0x7FFF, sign(random)); // infinity
    case 5: // a NaN, quiet or signalling
        return imageof(top | (random.next() >> 1) | (random.oneIn(2) ? 1 : 0), 0x7FFF, sign(random));
    case 6: // refused: unnormal, pseudo-zero, pseudo-infinity, pseudo-NaN
        return imageof(random.oneIn(8) ? 0 : random.next() >> random.between(1, 63), random.between(1, 0x7FFF),
                       sign(random));
    default: // pseudo-denormal
        return imageof(significand(random), 0, sign(random));
    }
}

// What a calculator holds: whole numbers, amounts in cents, quotients.
Image decimal(Random &random)
{
    const auto whole = static_cast<long double>(random.below(std::uint64_t{1} << random.between(1, 50)));
    long double scale = 1;
    for (int k = random.between(0, 18); k > 0; --k)
        scale *= 10;
    long double value = whole / scale;
    if (sign(random))
        value = -value;
    return store(value);
}

long double valueof(const Image &image)
{
    return load(image);
}

// The value as the unit stores it, moved by up to a unit in its last place.
Image nextto(Random &random, long double value)
{
    Image image = store(value);
    image[0] = static_cast<std::uint8_t>(image[0] + random.between(-1, 1));
    return image;
}

const long double smallestnormal = std::numeric_limits<long double>::min();

// An operand of exponent near the given one, its significand near a's when
// close is set.
Image near(Random &random, const Fields &a, int biasedexponent, bool close)
{
    std::uint64_t s = significand(random);
    if (close) {
        const std::uint64_t offset = random.below(1024);
        s = random.oneIn(2) ? a.significand + offset : a.significand - offset;
        s |= top;
    }
    return imageof(s, clampfinite(biasedexponent), sign(random));
}

} // namespace

Random::Random(std::uint64_t seed)
{
    for (std::uint64_t &word : state_) {
        std::uint64_t z = (seed += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        word = z ^ (z >> 31);
    }
}

std::uint64_t Random::next()
{
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

Image imageof(std::uint64_t significand, int biasedexponent, bool negative)
{
    Image image;
    for (std::size_t i = 0; i < 8; ++i)
        image[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    const unsigned signexponent = (static_cast<unsigned>(biasedexponent) & 0x7FFF) | (negative ? 0x8000u : 0u);
    image[8] = static_cast<std::uint8_t>(signexponent);
    image[9] = static_cast<std::uint8_t>(signexponent >> 8);
    return image;
}

Image operand(Random &random)
{
    switch (random.below(24)) {
    case 0: case 1: case 2: case 3: case 4: case 5:
        return imageof(significand(random), bias + random.between(-70, 70), sign(random));
    case 6: case 7: case 8:
        return imageof(significand(random), random.between(1, maxfinite), sign(random));
    case 9: case 10:
        return imageof(significand(random), maxfinite - random.between(0, 70), sign(random));
    case 11: case 12:
        return imageof(significand(random), 1 + random.between(0, 70), sign(random));
    case 13: case 14: // subnormal
        return imageof(significand(random) >> random.between(1, 63), 0, sign(random));
    case 15: case 16: case 17: case 18:
        return decimal(random);
    case 19: case 20:
        return special(random);
    default: { // zero, or a whole number
        if (random.oneIn(2))
            return imageof(0, 0, sign(random));
        return store(static_cast<long double>(random.below(1000)));
    }
    }
}

std::pair<Image, Image> addends(Random &random)
{
    const Image a = operand(random);
    const Fields f = fieldsof(a);
    switch (random.below(8)) {
    case 0: // cancellation
        return {a, near(random, f, f.biasedexponent + random.between(-2, 2), random.oneIn(2))};
    case 1: // exact ties and near-ties: b near half a unit of a
        return {a, near(random, f, f.biasedexponent - random.between(62, 66), false)};
    case 2: { // exactly half a unit, or a power of two just around it
        const int e = f.biasedexponent - random.between(63, 65);
        return {a, imageof(top, clampfinite(e), sign(random))};
    }
    case 3: // huge differences of exponent
        return {a, near(random, f, f.biasedexponent - random.between(67, 20000), false)};
    case 4: // just below and above the overflow threshold
        return {imageof(significand(random), maxfinite - random.between(0, 2), false),
                imageof(significand(random), maxfinite - random.between(0, 70), random.oneIn(8))};
    default:
        return {a, operand(random)};
    }
}

std::pair<Image, Image> factors(Random &random)
{
    const Image a = operand(random);
    const Fields f = fieldsof(a);
    switch (random.below(7)) {
    case 0: { // around the overflow threshold
        const int e = maxfinite + bias - f.biasedexponent + random.between(-2, 1);
        return {a, imageof(significand(random), clampfinite(e), sign(random))};
    }
    case 1: { // around the smallest normal value, and deep below it
        const int e = 1 + bias - f.biasedexponent + random.between(-70, 2);
        return {a, imageof(significand(random), clampfinite(e), sign(random))};
    }
    case 2: { // c × (smallest normal ÷ c): within a unit of it, some rounded up into it from below
        const Image c = imageof(significand(random), bias + random.between(-70, 70), sign(random));
        return {c, nextto(random, smallestnormal / valueof(c))};
    }
    default:
        return {a, operand(random)};
    }
}

std::pair<Image, Image> dividendanddivisor(Random &random)
{
    const Image b = operand(random);
    const Fields f = fieldsof(b);
    switch (random.below(7)) {
    case 0: { // around the overflow threshold
        const int e = maxfinite - bias + f.biasedexponent + random.between(-2, 1);
        return {imageof(significand(random), clampfinite(e), sign(random)), b};
    }
    case 1: { // around the smallest normal value, and deep below it
        const int e = 1 - bias + f.biasedexponent + random.between(-70, 2);
        return {imageof(significand(random), clampfinite(e), sign(random)), b};
    }
    case 2:
    case 3: { // results that are exact, or one unit off: q × b as the unit rounds it
        long double q = valueof(imageof(significand(random), bias + random.between(-40, 40), sign(random)));
        return {nextto(random, q * valueof(b)), b};
    }
    default:
        return {operand(random), b};
    }
}

Image radicand(Random &random)
{
    if (random.oneIn(2)) { // a near-square: r × r as the unit rounds it, moved by a unit or two
        const long double r = valueof(imageof(significand(random), bias + random.between(-8000, 8000), false));
        Image square = store(r * r);
        square[0] = static_cast<std::uint8_t>(square[0] + random.between(-2, 2));
        return square;
    }
    return operand(random);
}

Image nearinteger(Random &random)
{
    switch (random.below(4)) {
    case 0: // around 2^63, the limit of the integer
        return imageof(significand(random), bias + random.between(61, 64), sign(random));
    case 1:
    case 2: // whole numbers, halves and their neighbours
        return imageof(significand(random), bias + random.between(-2, 62), sign(random));
    default:
        return operand(random);
    }
}

std::int64_t integer(Random &random)
{
    const int bits = random.between(0, 64);
    const std::uint64_t magnitude = bits == 0 ? 0 : random.next() >> (64 - bits);
    return static_cast<std::int64_t>(random.oneIn(2) ? 0 - magnitude : magnitude);
}

} // namespace differential
