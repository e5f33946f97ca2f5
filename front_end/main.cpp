// rk4: the classical fourth-order Runge-Kutta method on dy/dx = -y, y(0) = 1, as a table
// to check hand calculations against.
#include <iostream>

#include "front_end/on_yuz.h"
#include "platform/komut.h"
#include "solver/velmora4.h"

int main()
{
    // Every write to standard output is watched, so that one that fails can be reported.
    ciktiyi_izle(std::cout);

    // What the program does.
    std::cout << "-------------------------------------------------------------------" << std::endl;
    std::cout << " Bu program dy/dx = -y denkleminde y(0) = 1 noktasindan baslayarak" << std::endl;
    std::cout << "     RK-4 yontemi ile y(i) yaklasik degerlerini bulmaktadir..." << std::endl;
    std::cout << "-------------------------------------------------------------------" << std::endl;
    std::cout << std::endl;

    // The question, answered on the same line; reading the answer flushes the prompt.
    std::cout << "Gercek Degerleri de Gormek Ister misiniz? ( 1 / 0 ) : ";
    cevabi_oku(std::cin, gercek_degerler);
    std::cout << std::endl;

    // The table, from the start point (0, 1).
    Velmora4(fonksiyon, 0.0f, 1.0f);

    // Keep the console open until a key is pressed.
    komut_calistir("PAUSE");

    // Output that never arrived (a full disk, a closed descriptor) is reported, and the run
    // ends with 2: the normal end, 1, would tell a script that all went well.
    if (!cikti_ulasti(std::cerr))
        return 2;

    // The program has always ended with status 1, and scripts around it rely on that.
    return 1;
}
