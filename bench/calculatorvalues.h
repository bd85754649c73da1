#pragma once

#include <vector>

// A fixed mix of the values a calculator shows: amounts in cents, currency
// conversions, quotients and roots, whole numbers, very large and very small
// values, a quarter of them negative. The same on every run. They are made
// in the C library's long double, the x87's format on the processors the
// benchmark runs on, so that both sides convert the same values whichever
// unit numtext computes with.
std::vector<long double> calculatorvalues();
