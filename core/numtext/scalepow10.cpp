/*
 * Forwards to the inline scaling, so both share one rounding sequence.
 */
#include "scale.h"

namespace numtext {

Extended scalepow10(Extended x, int n)
{
    return scalebypow10(x, n);
}

} // namespace numtext
