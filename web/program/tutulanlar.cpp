// What the page asks the program besides its run: the values it holds at each step, which the
// table prints to six digits only, and the true value it would print, to all its digits; for
// the program's own problem, dy/dx = -y, y(0) = 1 with the step 0.1, or for the problem the
// page has chosen for a student.
#include "front_end/degisken.h"
#include "solver/velmora4.h"

// Makes the problem of the decimals lambda, y0 and h (as the page has checked them) the one
// the functions below follow, until another is chosen.
extern "C" void rk4_problem_sec(const char* lambda, const char* y0, const char* h)
{
    problemi_sec(problemi_oku(lambda, y0, h));
}

// y0 as the program holds it: the first row's ordinate.
extern "C" float rk4_baslangic()
{
    return secilen_problem().baslangic;
}

// Value number hangi (0 to 3: k0 to k3; 4, 5: the next x and y) of the step from (x, y), as
// the program holds it. For the program's own problem, lambda y is -y to the last bit.
extern "C" float rk4_tutulan(float x, float y, int hangi)
{
    const adim a = adim_at(dogrusal_fonksiyon, x, y, secilen_problem().adim);
    const float degerler[] = {a.k0, a.k1, a.k2, a.k3, a.x_sonraki, a.y_sonraki};
    return hangi >= 0 && hangi < 6 ? degerler[hangi] : 0.0f;
}

// The exact solution, as the line under a row computes it from its abscissa: exp(-x) for the
// program's own problem, to the last bit.
extern "C" double rk4_gercek(double x)
{
    return dogrusal_cozum(x);
}
