// The program's run for a student's problem, as the page shows it in its console: main's own
// dialogue, its banner naming the problem the table is of, and that problem's table. The
// program's own problem is main's run, which the page makes as it is; this is only for the
// others.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "front_end/degisken.h"
#include "front_end/on_yuz.h"
#include "platform/komut.h"

namespace {

// The right-hand side as the banner writes it: "-y", "y", or "-0.5*y".
void sag_tarafi_yaz(const char* lambda)
{
    if (std::strcmp(lambda, "-1") == 0)
        std::cout << "-y";
    else if (std::strcmp(lambda, "1") == 0)
        std::cout << "y";
    else
        std::cout << lambda << "*y";
}

} // namespace

// lambda, y0 and h are decimals as the page writes them, which it has checked. Ends the run
// as main's end does: the status 1, or 2 where output did not arrive.
extern "C" void rk4_problemli_calistir(const char* lambda, const char* y0, const char* h)
{
    ciktiyi_izle(std::cout);

    std::cout << "-------------------------------------------------------------------" << std::endl;
    std::cout << " Bu program dy/dx = ";
    sag_tarafi_yaz(lambda);
    std::cout << " denkleminde y(0) = " << y0 << " noktasindan baslayarak" << std::endl;
    std::cout << "     h = " << h << " adimli RK-4 yontemi ile y(i) yaklasik degerlerini bulmaktadir..."
              << std::endl;
    std::cout << "-------------------------------------------------------------------" << std::endl;
    std::cout << std::endl;

    std::cout << "Gercek Degerleri de Gormek Ister misiniz? ( 1 / 0 ) : ";
    cevabi_oku(std::cin, gercek_degerler);
    std::cout << std::endl;

    problemi_sec(problemi_oku(lambda, y0, h));
    problemin_tablosu();

    komut_calistir("PAUSE");
    std::exit(cikti_ulasti(std::cerr) ? 1 : 2);
}
