// The problems the page gives its students, dy/dx = lambda y, y(0) = y0 with the step h,
// against the independent model: for a grid of lambda, y0 and h, every value each step holds
// to the last bit, and the table as the program writes it, exact values included, byte for
// byte. A plain program, so that it runs on every platform the program is built for, under
// its emulator where there is one: a problem's digits must not depend on either.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "front_end/degisken.h"
#include "front_end/on_yuz.h"
#include "solver/velmora4.h"

namespace {

struct Problem {
    const char* katsayi;
    const char* baslangic;
    const char* adim;
    // Each row's step: x, y, k0, k1, k2, k3, the next x and the next y.
    float adimlar[30][8];
    const char* tablo;
};

const Problem problemler[] = {
#include "degisken_degerleri.inc"
};

int hatali = 0;

void karsilastir(const Problem& p, int satir, int hangi, float tutulan, float beklenen)
{
    if (tutulan == beklenen)
        return;
    if (++hatali <= 20)
        std::printf("lambda %s, y0 %s, h %s: row %d, value %d is %a, not %a\n", p.katsayi,
                    p.baslangic, p.adim, satir + 1, hangi, tutulan, beklenen);
}

} // namespace

int main()
{
    gercek_degerler = true;
    for (const Problem& p : problemler) {
        const problem secilen = problemi_oku(p.katsayi, p.baslangic, p.adim);
        problemi_sec(secilen);

        // Each step from the model's own point, so that one wrong value is reported once.
        for (int i = 0; i < 30; ++i) {
            const float* m = p.adimlar[i];
            const adim a = adim_at(dogrusal_fonksiyon, m[0], m[1], secilen.adim);
            const float tutulan[] = {m[0], m[1], a.k0, a.k1, a.k2, a.k3, a.x_sonraki, a.y_sonraki};
            for (int j = 2; j < 8; ++j)
                karsilastir(p, i, j, tutulan[j], m[j]);
        }
        karsilastir(p, 0, 1, secilen.baslangic, p.adimlar[0][1]);

        std::ostringstream yakalanan;
        std::streambuf* onceki = std::cout.rdbuf(yakalanan.rdbuf());
        problemin_tablosu();
        std::cout.rdbuf(onceki);
        if (yakalanan.str() != p.tablo && ++hatali <= 20)
            std::printf("lambda %s, y0 %s, h %s: the table differs:\n%s\n", p.katsayi,
                        p.baslangic, p.adim, yakalanan.str().c_str());
    }
    const int sayi = static_cast<int>(sizeof problemler / sizeof problemler[0]);
    std::printf("%d problems, %d differences\n", sayi, hatali);
    return hatali == 0 && sayi > 0 ? 0 : 1;
}
