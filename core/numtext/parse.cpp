#include "fpu.h"
#include "scale.h"

#include <cmath>
#include <limits>

namespace numtext {

namespace {

// Parsing runs with every fault silent and gives the caller back its mode,
// with none of the flags it raised left set, except one: clearing the flags
// stalls the unit for longer than a whole parse takes, so a parse that can
// have raised nothing but inexact (nearly every decimal fraction does) keeps
// that flag. It is harmless in every mode that masks it, and the arithmetic
// clears the flags before each operation anyway.
class SilentMode {
public:
    SilentMode() : saved_(fpu::controlword())
    {
        // Loading a different control word is slow as well; skip it when
        // the mode is already right, as it is throughout the program's run.
        if (saved_ != fpu::calculationmode)
            fpu::setcontrolword(fpu::calculationmode);
    }
    ~SilentMode()
    {
        const bool inexacttrapped = (saved_ & fpu::inexact) == 0;
        if (!onlyinexact_ || inexacttrapped)
            fpu::clearflags();
        if (saved_ != fpu::calculationmode)
            fpu::setcontrolword(saved_);
    }
    SilentMode(const SilentMode &) = delete;
    SilentMode &operator=(const SilentMode &) = delete;

    void onlyinexactraised() { onlyinexact_ = true; }

private:
    std::uint16_t saved_;
    bool onlyinexact_ = false;
};

// The digits of a text as an extended integer: accumulator × 10, then
// + digit, each rounded to extended. While the integer stays below 2^64 both
// steps are exact, so it is kept in a machine word until then; any 19 digits
// fit.
class Accumulator {
public:
    void add(unsigned digit)
    {
        if (count_ < 19) {
            ++count_;
            word_ = word_ * 10 + digit;
            return;
        }
        if (!inextended_) {
            if (word_ <= (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
                word_ = word_ * 10 + digit;
                return;
            }
            extended_ = static_cast<Extended>(word_); // exact: 64 bits fit
            inextended_ = true;
        }
        extended_ = extended_ * 10;
        extended_ = extended_ + static_cast<Extended>(digit);
    }

    Extended value() const { return inextended_ ? extended_ : static_cast<Extended>(word_); }

private:
    std::uint64_t word_ = 0;
    int count_ = 0;
    Extended extended_ = 0;
    bool inextended_ = false;
};

constexpr bool isdigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr unsigned digitof(char c)
{
    return static_cast<unsigned>(c - '0');
}

// The exponent field is read only until it reaches this; a digit after that
// is left over and fails the text.
constexpr int exponentlimit = 500;

} // namespace

// Reads a number text in nine steps:
//   1. leading blanks (spaces only);
//   2. one optional sign;
//   3-5. digits before the separator, the separator, digits after it, at
//        least one digit in all; the scale counts the digits after it;
//   6. an optional exponent field: "E" or "e", a sign, digits;
//   7. trailing blanks and nothing else;
//   8. the digits scaled by 10^scale; a value beyond the largest finite
//      one fails the text;
//   9. the sign, which makes zero negative zero.
// Any other character, or a missing digit, fails the text.
Extended parsenumber(std::string_view text, char separator)
{
    SilentMode silent;
    const auto fail = [text] { return EConvertError(text); };
    const std::size_t end = text.size();
    std::size_t i = 0;

    // Steps 1 and 2: blanks (spaces only), then one optional sign.
    while (i < end && text[i] == ' ')
        ++i;
    bool minus = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        minus = text[i] == '-';
        ++i;
    }

    // Steps 3 to 5: the digits on both sides of the separator; the scale
    // counts those after it.
    const std::size_t start = i;
    Accumulator digits;
    while (i < end && isdigit(text[i]))
        digits.add(digitof(text[i++]));
    int scale = 0;
    if (i < end && text[i] == separator) {
        ++i;
        for (; i < end && isdigit(text[i]); ++i, --scale)
            digits.add(digitof(text[i]));
    }
    if (i == start)
        throw fail();

    // Step 6: the exponent field.
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeexponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeexponent = text[i] == '-';
            ++i;
        }
        int exponent = 0;
        while (i < end && isdigit(text[i]) && exponent < exponentlimit)
            exponent = exponent * 10 + static_cast<int>(digitof(text[i++]));
        scale += negativeexponent ? -exponent : exponent;
    }

    // Step 7: trailing blanks and nothing else.
    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        throw fail();

    // Step 8. With rounding to nearest, an overflow anywhere, in the
    // accumulation of a text with thousands of digits as well as in the
    // scaling, leaves an infinity: it stays infinite through every later step.
    const Extended whole = digits.value();
    Extended value = scalebypow10(whole, scale);
    fpu::pin(value); // computed here, in the silent mode, not after its end
    using std::fabs; // or the software unit's, found by its type
    if (!(fabs(value) <= std::numeric_limits<Extended>::max()))
        throw fail();
    // Underflow, and a subnormal operand after it, can only have been raised
    // if the result is below the normal range or just rounded up into it.
    // Nothing else but inexact can be: the divisors are never zero.
    if (!(fabs(value) < 2 * std::numeric_limits<Extended>::min() && whole != 0))
        silent.onlyinexactraised();

    // Step 9: negating zero gives negative zero.
    return minus ? -value : value;
}

} // namespace numtext
