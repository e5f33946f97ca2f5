// The classical fourth-order Runge-Kutta method (RK-4), as in M. Abramowitz and
// I. A. Stegun, Handbook of Mathematical Functions, formula 25.5.10:
//
//   k0 = h f(x_i, y_i)
//   k1 = h f(x_i + h/2, y_i + k0/2)
//   k2 = h f(x_i + h/2, y_i + k1/2)
//   k3 = h f(x_i + h, y_i + k2)
//   y_{i+1} = y_i + (k0 + 2 k1 + 2 k2 + k3) / 6,   x_{i+1} = x_i + h
//
// Precision: every stored value is single precision, and each is rounded to single once,
// where it is stored or passed to f. Each argument of f and each k is one operation on two
// singles, so any wider evaluation rounds it to the same single. The update of y is the
// exception: it is evaluated in long double (at least double's 53-bit significand, the
// x87's 64 bits on x86), because the printed digits depend on it: in single precision,
// row 4's k1 would end in 7 instead of 8. With 53, 64 or 113 bits the table is the same.
#include "solver/velmora4.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "front_end/on_yuz.h"
#include "solver/sayi_yazimi.h"

// x rounded to single precision. The x87 unit holds a float in an 80-bit register, and a
// compiler may carry its extra bits past an assignment or into a call (Clang does; GCC
// does without -ffloat-store). A volatile store goes to memory as a 32-bit float, which
// every compiler must do, so each rounding point below holds whatever the compiler and
// its flags; where float arithmetic is single already, it costs a store and a load.
float tek(float x)
{
    volatile float saklanan = x;
    return saklanan;
}

namespace {

const int satir_sayisi = 30;

// The exact solution of the program's own problem, dy/dx = -y, y(0) = 1; x is the
// abscissa as it was stored, widened to double before it is negated.
double ustel_azalma(double x)
{
    return std::exp(-x);
}

// A line of the table is formed in a buffer, field by field, and handed to the stream in one
// write: through the stream, so that after a failed write it is in its error state and the
// later lines are skipped; in one piece, because each piece costs a pass through the
// stream's and the C library's layers.
char* ekle(char* yer, const char* yazi)
{
    while (*yazi != '\0')
        *yer++ = *yazi++;
    return yer;
}

// The longest int, "-2147483648", is 11 characters.
const int tamsayi_en_uzun = 11;

char* tamsayi_ekle(char* yer, int n)
{
    return std::to_chars(yer, yer + tamsayi_en_uzun, n).ptr;
}

// Every line ends with a newline and a flush.
void satiri_yaz(const char* bas, const char* son)
{
    std::cout.write(bas, son - bas);
    std::cout.flush();
}

} // namespace

adim adim_at(sag_taraf f, float x, float y, float h)
{
    adim a;
    // k0 = h f(x_i, y_i)
    a.k0 = tek(h * f(x, y));
    // k1 = h f(x_i + h/2, y_i + k0/2)
    a.k1 = tek(h * f(tek(x + h / 2), tek(y + a.k0 / 2)));
    // k2 = h f(x_i + h/2, y_i + k1/2)
    a.k2 = tek(h * f(tek(x + h / 2), tek(y + a.k1 / 2)));
    // k3 = h f(x_i + h, y_i + k2)
    a.k3 = tek(h * f(tek(x + h), tek(y + a.k2)));

    // x_{i+1} = x_i + h: a running sum of single-precision steps, not (i + 1) h.
    a.x_sonraki = tek(x + h);
    // y_{i+1} = y_i + (2 k1 + k0 + 2 k2 + k3) / 6, summed in exactly this order in long
    // double and rounded to single once, when it is stored.
    a.y_sonraki = tek(static_cast<float>(y + (2.0L * a.k1 + a.k0 + 2.0L * a.k2 + a.k3) / 6.0L));
    return a;
}

void Velmora4(sag_taraf f, float x0, float y0)
{
    Velmora4(f, x0, y0, program_adimi, ustel_azalma);
}

void Velmora4(sag_taraf f, float x0, float y0, float h, gercek_cozum g)
{
    std::cout << "  ARANAN RK-4 NOKTALARI             k0        k1        k2        k3\n" << std::flush;
    std::cout << "-------------------------       ----------------------------------------\n" << std::flush;

    float x[satir_sayisi];
    float y[satir_sayisi];
    x[0] = x0;
    y[0] = y0;

    for (int i = 0; i < satir_sayisi; ++i) {
        const adim a = adim_at(f, x[i], y[i], h);

        // The last row's slopes are shown, but no point follows it.
        if (i + 1 < satir_sayisi) {
            x[i + 1] = a.x_sonraki;
            y[i + 1] = a.y_sonraki;
        }

        // " n.\t( x_i,\ty_i )\tk0 k1 k2 k3": room for the row number, six numbers and the
        // 14 other characters, each at its longest.
        char satir[tamsayi_en_uzun + 6 * sayi_en_uzun + 14];
        char* son = ekle(satir, " ");
        son = tamsayi_ekle(son, i + 1);
        son = ekle(son, ".\t( ");
        son = sayi_yaz(son, x[i]);
        son = ekle(son, ",\t");
        son = sayi_yaz(son, y[i]);
        son = ekle(son, " )\t");
        son = sayi_yaz(son, a.k0);
        son = ekle(son, " ");
        son = sayi_yaz(son, a.k1);
        son = ekle(son, " ");
        son = sayi_yaz(son, a.k2);
        son = ekle(son, " ");
        son = sayi_yaz(son, a.k3);
        son = ekle(son, "\n");
        satiri_yaz(satir, son);

        if (gercek_degerler) {
            // The exact solution at the abscissa as it was stored.
            const double t = g(static_cast<double>(x[i]));

            // "\t( x_i,\texp(-x_i) )": two numbers and 8 other characters.
            char gercek[2 * sayi_en_uzun + 8];
            son = ekle(gercek, "\t( ");
            son = sayi_yaz(son, x[i]);
            son = ekle(son, ",\t");
            son = sayi_yaz(son, t);
            son = ekle(son, " )\n");
            satiri_yaz(gercek, son);
        }
    }

    std::cout << std::endl;
}
