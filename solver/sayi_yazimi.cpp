/*
 * Formats a double through a temporary string stream.
 */
#include "solver/sayi_yazimi.h"

#include <algorithm>
#include <sstream>
#include <string>

// Copies at most 13 characters, without a terminating null.
char* akis_bicimiyle(char* yer, double x)
{
    std::ostringstream akis;
    akis << x;
    const std::string yazi = akis.str();
    return std::copy_n(yazi.data(), std::min(yazi.size(), std::size_t{sayi_en_uzun}), yer);
}
