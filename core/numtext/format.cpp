#include "decimalform.h"

#include <cassert>

namespace numtext {

namespace {

// A text built in place: the longest, formatfixed at 18 places, has 35
// characters.
class Text {
public:
    void put(char c)
    {
        assert(length_ < buffer_.size());
        if (length_ < buffer_.size())
            buffer_[length_++] = c;
    }
    void put(std::string_view s)
    {
        for (char c : s)
            put(c);
    }
    void fill(char c, int count)
    {
        for (; count > 0; --count)
            put(c);
    }
    std::string str() const { return {buffer_.data(), length_}; }

private:
    std::array<char, 40> buffer_;
    std::size_t length_ = 0;
};

void putexponent(Text &text, int exponent)
{
    if (exponent < 0) {
        text.put('-');
        exponent = -exponent;
    }
    std::array<char, 8> reversed;
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (count > 0)
        text.put(reversed[--count]);
}

// Writes a decimal form as the general format does: the sign; then for a
// decimal exponent above 15 or below -3 the first digit, the others after
// the separator, and "E" with the exponent; otherwise the whole digits,
// filled with zeros to the exponent, and the others after the separator;
// or for a value below 1, "0", the separator, the zeros after it and the
// digits.
std::string writegeneral(const DecimalForm &form, char separator)
{
    const std::string_view digits = form.digittext();
    const int exponent = form.exponent;
    Text text;
    if (form.negative)
        text.put('-');
    if (exponent > 15 || exponent < -3) {
        text.put(digits.substr(0, 1));
        if (digits.size() > 1) {
            text.put(separator);
            text.put(digits.substr(1));
        }
        text.put('E');
        putexponent(text, exponent - 1);
    } else if (exponent > 0) {
        const auto whole = static_cast<std::size_t>(exponent);
        text.put(digits.substr(0, whole));
        text.fill('0', exponent - static_cast<int>(digits.size()));
        if (digits.size() > whole) {
            text.put(separator);
            text.put(digits.substr(whole));
        }
    } else {
        text.put('0');
        if (!digits.empty()) {
            text.put(separator);
            text.fill('0', -exponent);
            text.put(digits);
        }
    }
    return text.str();
}

} // namespace

// With 9999 places the rounding always falls after the 15th significant
// digit.
std::string formatgeneral(Extended value, char separator)
{
    return writegeneral(todecimalform(value, 15, 9999), separator);
}

std::string formatfixed(Extended value, int decimals, char separator)
{
    assert(decimals >= 0 && decimals <= 18);
    const DecimalForm form = todecimalform(value, 15, decimals);
    const int exponent = form.exponent;
    if (exponent > 15)
        return writegeneral(form, separator);

    const std::string_view digits = form.digittext();
    const int count = static_cast<int>(digits.size());
    Text text;
    if (form.negative)
        text.put('-');
    if (exponent <= 0) {
        text.put('0');
    } else {
        text.put(digits.substr(0, static_cast<std::size_t>(exponent)));
        text.fill('0', exponent - count);
    }
    if (decimals == 0)
        return text.str();

    text.put(separator);
    const int zeros = exponent < 0 ? std::min(-exponent, decimals) : 0;
    text.fill('0', zeros);
    const int first = std::max(exponent, 0);
    const int places = decimals - zeros;
    for (int i = 0; i < places; ++i)
        text.put(first + i < count ? digits[static_cast<std::size_t>(first + i)] : '0');
    return text.str();
}

} // namespace numtext
