#include "fpu.h"
#include "numtext/numtext.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Input layout: the first byte picks the decimal separator ("." picks ".",
// anything else ","), the remaining bytes are the text given to parsenumber.
// What must hold for every text:
// - no crash, no sanitizer report, no arithmetic fault out of parsenumber;
// - parsenumber leaves the floating-point mode as it found it and no fault
//   flag raised, whether it accepts the text or not (a stray flag would turn
//   the next calculation into a false failure);
// - a refused text is quoted unchanged in the EConvertError message;
// - an accepted text's value formats to a well-formed text that fits a
//   register, parses again and formats the same way the second time; the
//   rounded texts of conversion and rounding parse again too.

namespace {

namespace fpu = numtext::fpu;
constexpr std::uint16_t faultflags = fpu::invalid | fpu::zerodivide | fpu::overflow;

// The separator of the input being run.
char separator = ',';

std::string printable(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

[[noreturn]] void fail(const char *what, std::string_view input, std::string_view detail = {})
{
    std::fprintf(stderr, "parsenumber_fuzz: %s\n  separator: '%c'\n  input: '%s'\n", what,
                 separator, printable(input).c_str());
    if (!detail.empty())
        std::fprintf(stderr, "  got: '%s'\n", printable(detail).c_str());
    std::abort();
}

bool isdecimaldigit(char c) { return c >= '0' && c <= '9'; }

// The formatters' shape: [-] digits [sep digits] [E [-] digits], with no
// leading zero in the integer part (other than a lone "0"), none in the
// exponent, and no trailing separator. Trailing zeros after the separator
// are allowed only where they fill fixed places.
bool wellformed(std::string_view text, bool fixedplaces)
{
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t start = i;
        while (i < text.size() && isdecimaldigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    std::string_view whole = digits();
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0'))
        return false;
    if (i < text.size() && text[i] == separator) {
        ++i;
        std::string_view places = digits();
        if (places.empty() || (!fixedplaces && places.back() == '0'))
            return false;
    }
    if (i < text.size() && text[i] == 'E') {
        ++i;
        if (i < text.size() && text[i] == '-')
            ++i;
        std::string_view exponent = digits();
        if (exponent.empty() || exponent.front() == '0')
            return false;
    }
    return i == text.size();
}

// Returns false with the message in `refusal` when parsenumber refuses the text.
bool parse(std::string_view text, numtext::Extended &value, std::string &refusal)
{
    const std::uint16_t mode = fpu::controlword();
    fpu::clearflags();
    bool accepted = true;
    try {
        value = numtext::parsenumber(text, separator);
    } catch (const numtext::EConvertError &error) {
        refusal = error.message();
        accepted = false;
    } catch (const numtext::Exception &error) {
        fail("parsenumber raised a failure other than EConvertError", text, error.message());
    }
    if (fpu::controlword() != mode)
        fail("parsenumber changed the floating-point mode", text);
    if (fpu::flags() & faultflags)
        fail("parsenumber left a fault flag raised", text);
    return accepted;
}

// A formatter's text must be well-formed, fit its register and parse again.
numtext::Extended reparsed(const char *what, std::string_view input, const std::string &text,
                           std::size_t maxlength, bool fixedplaces)
{
    if (text.size() > maxlength || !wellformed(text, fixedplaces))
        fail(what, input, text);
    numtext::Extended value;
    std::string refusal;
    if (!parse(text, value, refusal))
        fail("a formatted text does not parse again", input, text);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    numtext::setfpumode();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    separator = data[0] == '.' ? '.' : ',';
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);

    numtext::Extended value;
    std::string refusal;
    if (!parse(input, value, refusal)) {
        if (refusal != "'" + std::string(input) + "' ist kein gültiger Fließkommawert")
            fail("the EConvertError message does not quote the text unchanged", input, refusal);
        return 0;
    }

    const std::string first = numtext::formatgeneral(value, separator);
    const std::string second = numtext::formatgeneral(
        reparsed("formatgeneral wrote a malformed or over-long text", input, first, 23, false),
        separator);
    if (second != first)
        fail("formatgeneral is not stable over a parse", input, first + "' then '" + second);

    reparsed("formatfixed(2) wrote a malformed or over-long text", input,
             numtext::formatfixed(value, 2, separator), 22, true);
    reparsed("formatfixed(0) wrote a malformed or over-long text", input,
             numtext::formatfixed(value, 0, separator), 22, true);
    return 0;
}
