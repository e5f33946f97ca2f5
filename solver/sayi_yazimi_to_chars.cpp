// Built where the C++ library has std::to_chars for floating point; elsewhere
// sayi_yazimi_akis.cpp takes its place.
#include "solver/sayi_yazimi.h"

#include <charconv>
#include <cmath>

char* sayi_yaz(char* yer, double x)
{
    // Infinities and NaNs, which the program's own problem never reaches, are spelled as the
    // platform's stream spells them.
    if (!std::isfinite(x))
        return akis_bicimiyle(yer, x);

    // With chars_format::general and precision 6, to_chars is defined to give exactly the
    // characters of %.6g, without the locale and without printf's multi-precision
    // conversion, which costs more than the rest of a run.
    return std::to_chars(yer, yer + sayi_en_uzun, x, std::chars_format::general, 6).ptr;
}
