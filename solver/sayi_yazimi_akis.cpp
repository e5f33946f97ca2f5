// Built where the C++ library has no std::to_chars for floating point (libc++ before 14,
// libstdc++ before GCC 11): the stream formats every number, with the same characters.
#include "solver/sayi_yazimi.h"

char* sayi_yaz(char* yer, double x)
{
    return akis_bicimiyle(yer, x);
}
