#include "calculator/memorytext.h"

#include <cassert>

namespace ukalvex {

std::string fitmemorytext(std::string_view sum, char decimalsep)
{
    if (sum.size() <= memorytextlength)
        return std::string(sum);

    const std::size_t e = sum.find('E');
    if (e == std::string_view::npos)
        return std::string(sum.substr(0, memorytextlength));

    // A formatted exponent is at most "E-4951" and the mantissa starts with
    // an optional sign and one digit, so the result always keeps a digit.
    const std::string_view exponent = sum.substr(e);
    assert(exponent.size() < memorytextlength);
    std::string_view mantissa = sum.substr(0, memorytextlength - exponent.size());
    if (!mantissa.empty() && mantissa.back() == decimalsep)
        mantissa.remove_suffix(1);
    return std::string(mantissa) + std::string(exponent);
}

} // namespace ukalvex
