// The table's number writer: every number the table prints against the characters the
// independent model prints for it, and then against the output stream's own default
// formatting, which it must equal character for character: the table's numbers, and a large
// sample of single-precision values over the whole range, with those closest to a rounding
// boundary of the sixth digit in the range the table uses. A plain program, so that it runs
// on every platform the program is built for, under its emulator where there is one.
//
// Usage: sayi_yazimi_testi [akis]
//   akis: this build's writer is the stream itself (its C++ library has no floating-point
//   to_chars), so comparing the two would prove nothing; only the model checks it.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "solver/sayi_yazimi.h"

namespace {

// Every number of the table, from the independent model: x, y, k0..k3, exp(-x), by row,
// with the characters the model prints for it.
struct Tablodaki {
    double deger;
    const char* yazi;
};
const Tablodaki tablodakiler[] = {
#include "tablo_degerleri.inc"
};

int denenen = 0;
int hatali = 0;

std::string yazilan(double v)
{
    char yer[sayi_en_uzun];
    return std::string(yer, sayi_yaz(yer, v));
}

void farki_bildir(double v, const char* kaynak, const std::string& beklenen, const std::string& bizim)
{
    if (beklenen != bizim && ++hatali <= 20)
        std::printf("%a: %s \"%s\", sayi_yaz \"%s\"\n", v, kaynak, beklenen.c_str(), bizim.c_str());
}

void karsilastir(double v)
{
    std::ostringstream akis;
    akis << v;
    ++denenen;
    farki_bildir(v, "stream", akis.str(), yazilan(v));
}

// The float with this bit pattern, whatever the compiler keeps in registers.
float bitlerden(std::uint32_t b)
{
    volatile float f;
    float g;
    std::memcpy(&g, &b, sizeof g);
    f = g;
    return f;
}

// A deterministic stream of pseudo-random 32-bit numbers (xorshift).
std::uint32_t rastgele()
{
    static std::uint32_t durum = 2463534242u;
    durum ^= durum << 13;
    durum ^= durum >> 17;
    durum ^= durum << 5;
    return durum;
}

} // namespace

int main(int argc, char** argv)
{
    const bool akis_yazar = argc > 1 && std::strcmp(argv[1], "akis") == 0;
    std::printf("number writer: %s\n", akis_yazar ? "the output stream's own formatting (this C++ "
                "library has no floating-point std::to_chars)" : "std::to_chars");

    for (const Tablodaki& t : tablodakiler)
        farki_bildir(t.deger, "model", t.yazi, yazilan(t.deger));
    const int tablo_sayisi = sizeof tablodakiler / sizeof tablodakiler[0];
    if (akis_yazar) {
        std::printf("%d values of the table checked against the model: %d different; the writer "
                    "is the stream's own formatting in this build, so it is not compared with "
                    "the stream\n", tablo_sayisi, hatali);
        return hatali == 0 ? 0 : 1;
    }

    for (const Tablodaki& t : tablodakiler)
        karsilastir(t.deger);

    // Special values, powers of two (whose decimal expansions end in 5, and some of them
    // exactly halfway at six digits, such as 2^-10 = 0.0009765625) and 7-digit integers
    // ending in 5.
    using sinir = std::numeric_limits<float>;
    for (const double v : {0.0, -0.0, 1.0, -1.0, 0.1, 1e-5, 1e-4, 999999.5, 1e6, 1234565.0,
                           -1234565.0, 9999995.0, double(sinir::min()), double(sinir::max()),
                           double(sinir::denorm_min()), double(sinir::epsilon())})
        karsilastir(v);
    for (int e = -149; e <= 127; ++e) {
        karsilastir(std::ldexp(1.0, e));
        karsilastir(-std::ldexp(1.0, e));
    }

    // Every binary exponent of single precision, subnormals included, 200 significands each,
    // both signs.
    for (std::uint32_t ussu = 0; ussu < 255; ++ussu)
        for (int i = 0; i < 200; ++i) {
            const std::uint32_t bitler = (ussu << 23) | (rastgele() & 0x7fffffu);
            karsilastir(bitlerden(bitler | ((i & 1u) << 31)));
        }

    // The range of the table, 0.001 to 3: every boundary m.5 between two six-digit values,
    // and the floats that lie within a thousandth of a unit in the last place of one,
    // with their neighbours.
    int sinirda = 0;
    for (int ondalik = -8; ondalik <= -5; ++ondalik) {
        const double birim = std::pow(10.0, ondalik);
        for (long m = 100000; m < 1000000; ++m) {
            const double sinir_degeri = (m + 0.5) * birim;
            if (sinir_degeri > 3.0)
                break;
            volatile float en_yakin = static_cast<float>(sinir_degeri);
            const float f = en_yakin;
            const double adim = std::nextafter(f, INFINITY) - double(f);
            if (std::fabs(double(f) - sinir_degeri) < 1e-3 * adim) {
                ++sinirda;
                for (const float g : {std::nextafter(f, -INFINITY), f, std::nextafter(f, INFINITY)}) {
                    karsilastir(g);
                    karsilastir(-g);
                }
            }
        }
    }

    std::printf("%d values of the table checked against the model, %d values compared with the "
                "stream (%d within 0.001 ulp of a boundary): %d different\n", tablo_sayisi,
                denenen, sinirda, hatali);
    return hatali == 0 && sinirda > 1000 ? 0 : 1;
}
