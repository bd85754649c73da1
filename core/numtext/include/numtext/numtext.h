#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

#ifdef NUMTEXT_SOFT_EXTENDED
#include "numtext/softextended.h"
#endif

// Number texts: the rules by which the calculator's register texts become
// 80-bit extended values and values become texts again, the decimal
// separator they use, and the arithmetic faults that become failures.
namespace numtext {

// The x87's own format where the library computes with the unit, otherwise
// the software form of the unit's arithmetic (KALVEX_EXTENDED=soft).
#ifdef NUMTEXT_SOFT_EXTENDED
using Extended = soft::Extended;
#else
using Extended = long double;
#endif
static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::radix == 2,
              "Extended must be the x87 80-bit format with a 64-bit significand");

// The ten bytes of an extended value as the x87 stores it: significand
// first, least significant byte first, then sign and biased exponent.
using Image = std::array<std::uint8_t, 10>;
Extended fromimage(const Image &bytes);
Image toimage(Extended value);

// Failures. Every message is UTF-8 German text. The windows show it in the
// user's language: they tell the failures apart by their class, and a
// conversion failure by the text it quotes.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const std::string &message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// "'<text>' ist kein gültiger Fließkommawert", the text quoted unchanged.
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view text);
    const std::string &text() const noexcept { return text_; }

private:
    std::string text_;
};

class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

class EUnderflow : public EMathError {
public:
    EUnderflow();
};

// The decimal separator of the user's numeric locale as the C library
// resolves it (LC_ALL, then LC_NUMERIC, then LANG); "." when that is not
// exactly one byte or cannot be had. The process's C locale is left alone.
char loaddecimalsep();

// Texts with the separator given: the calculator keeps the user's.
Extended parsenumber(std::string_view text, char separator); // throws EConvertError
std::string formatgeneral(Extended value, char separator);    // 15 significant digits
std::string formatfixed(Extended value, int decimals, char separator);

// The floating-point mode every calculation runs in: 64-bit precision,
// rounding to nearest. Called first at start-up.
void setfpumode();

// The calculator's arithmetic. Each raises EZeroDivide, EInvalidOp or
// EOverflow before its result can be used, and leaves the fault flags clear.
// Underflow and inexact results are silent.
Extended add(Extended a, Extended b);
Extended subtract(Extended a, Extended b);
Extended multiply(Extended a, Extended b);
Extended divide(Extended a, Extended b);
Extended squareroot(Extended x);

} // namespace numtext
