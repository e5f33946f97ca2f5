#include "front_end/degisken.h"

#include <cmath>
#include <cstdlib>

#include "solver/velmora4.h"

namespace {

// The program's own problem until another is chosen.
problem secilen = {-1.0f, 1.0f, program_adimi, -1.0, 1.0};

} // namespace

problem problemi_oku(const char* katsayi, const char* baslangic, const char* adim)
{
    // strtof rounds the decimal value once, to single; strtof(strtod()) would round twice.
    return {std::strtof(katsayi, nullptr), std::strtof(baslangic, nullptr),
            std::strtof(adim, nullptr), std::strtod(katsayi, nullptr),
            std::strtod(baslangic, nullptr)};
}

void problemi_sec(const problem& p)
{
    secilen = p;
}

const problem& secilen_problem()
{
    return secilen;
}

float dogrusal_fonksiyon(float /* x */, float y)
{
    // One multiplication of two singles, rounded to single where it is returned: on the
    // x87 the exact product would otherwise reach h * f with its extra bits.
    return tek(secilen.katsayi * y);
}

double dogrusal_cozum(double x)
{
    // For lambda = -1 and y0 = 1 both products are exact: this is exp(-x) to the last bit.
    return secilen.baslangic_tam * std::exp(secilen.katsayi_tam * x);
}

void problemin_tablosu()
{
    Velmora4(dogrusal_fonksiyon, 0.0f, secilen.baslangic, secilen.adim, dogrusal_cozum);
}
