#include "fpu.h"

#include <functional>

namespace numtext {

void setfpumode()
{
    fpu::clearflags();
    fpu::setcontrolword(fpu::calculationmode);
}

// Raises the fault that the flags record, if any, after clearing them: the
// next operation starts clean whether this one failed or not. Underflow,
// subnormal operands and inexact results are not faults.
static void raisefaults()
{
    const std::uint16_t raised = fpu::flags();
    fpu::clearflags();
    if (raised & fpu::zerodivide)
        throw EZeroDivide();
    if (raised & fpu::invalid)
        throw EInvalidOp();
    if (raised & fpu::overflow)
        throw EOverflow();
}

// One operation between clearing the flags and testing them; the pins keep
// the compiler from folding it or moving it past either.
template <typename Operation>
static Extended checked(Extended a, Extended b, Operation operation)
{
    fpu::clearflags();
    fpu::pin(a);
    fpu::pin(b);
    Extended result = operation(a, b);
    fpu::pin(result);
    raisefaults();
    return result;
}

Extended add(Extended a, Extended b)
{
    return checked(a, b, std::plus<Extended>());
}

Extended subtract(Extended a, Extended b)
{
    return checked(a, b, std::minus<Extended>());
}

Extended multiply(Extended a, Extended b)
{
    return checked(a, b, std::multiplies<Extended>());
}

Extended divide(Extended a, Extended b)
{
    return checked(a, b, std::divides<Extended>());
}

Extended squareroot(Extended x)
{
    fpu::clearflags();
    fpu::pin(x);
    Extended result = fpu::squareroot(x);
    fpu::pin(result);
    raisefaults();
    return result;
}

} // namespace numtext
