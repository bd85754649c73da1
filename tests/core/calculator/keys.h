#pragma once

#include "calculator/calculator.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A compact notation for key sequences, one action per blank-separated token:
//   a run of digits and "," types them one by one ("," is the separator key);
//   + - * /   choose an operator        =       evaluate
//   CL CE BS  clear all, clear entry, backspace
//   NEG SQRT %                           sign change, square root, percent
//   DM>EUR EUR>DM R2 R0                  conversions and roundings
//   MC MR MS M+                          memory
//   SWAP      switches the decimal separator between "," and "."
// A token followed by "x" and a count repeats it, as in "=x10".
namespace keys {

// Runs one token. Failures the calculator lets escape reach the caller.
void press(ukalvex::Calculator &calculator, std::string_view token);

// Runs a whole sequence the way the application shell does: a failure that
// escapes an action is reported and the next action goes on with the
// registers it left. Returns the messages of those failures.
std::vector<std::string> run(ukalvex::Calculator &calculator, std::string_view sequence);

// The tokens of a sequence.
std::vector<std::string> split(std::string_view sequence);

} // namespace keys

namespace ukalvex {
// Lets failed comparisons of registers show their contents.
void PrintTo(const Registers &registers, std::ostream *out);
} // namespace ukalvex
