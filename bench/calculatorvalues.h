#pragma once

#include "numtext/numtext.h"

#include <vector>

// A fixed mix of the values a calculator shows: amounts in cents, currency
// conversions, quotients and roots, whole numbers, very large and very small
// values, a quarter of them negative. The same on every run.
std::vector<numtext::Extended> calculatorvalues();
