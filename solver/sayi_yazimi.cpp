#include "solver/sayi_yazimi.h"

#include <charconv>
#include <cmath>
#include <ostream>

std::ostream& operator<<(std::ostream& akis, sayi s)
{
    if (!std::isfinite(s.deger))
        return akis << s.deger;

    // The longest is a sign, six digits, a point and a four-character exponent: 13.
    char yazi[16];
    const std::to_chars_result son =
        std::to_chars(yazi, yazi + sizeof yazi, s.deger, std::chars_format::general, 6);
    return akis.write(yazi, son.ptr - yazi);
}
