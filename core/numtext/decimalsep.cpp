#include "numtext/numtext.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace numtext {

char loaddecimalsep()
{
    // newlocale with "" resolves LC_ALL, LC_NUMERIC and LANG as setlocale
    // would, but into an object of its own: the process's C locale, which
    // Qt and the C library's own conversions rely on, stays as it is.
    char loaded = '.';
    if (const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t{}); numeric != locale_t{}) {
        const char *radix = nl_langinfo_l(RADIXCHAR, numeric);
        if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0')
            loaded = radix[0];
        freelocale(numeric);
    }
    return loaded;
}

} // namespace numtext
