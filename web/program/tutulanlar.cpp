// What the page asks the program besides its run: the values it holds at each step, which the
// table prints to six digits only, and the true value it would print, to all its digits.
#include <cmath>

#include "front_end/on_yuz.h"
#include "solver/velmora4.h"

// Value number hangi (0 to 3: k0 to k3; 4, 5: the next x and y) of the step of dy/dx = -y
// from (x, y), as the program holds it.
extern "C" float rk4_tutulan(float x, float y, int hangi)
{
    const adim a = adim_at(fonksiyon, x, y);
    const float degerler[] = {a.k0, a.k1, a.k2, a.k3, a.x_sonraki, a.y_sonraki};
    return hangi >= 0 && hangi < 6 ? degerler[hangi] : 0.0f;
}

// exp(-x), as the line under a row computes it from its abscissa.
extern "C" double rk4_gercek(double x)
{
    return std::exp(-x);
}
