// The classical fourth-order Runge-Kutta method, printed as a table.
#ifndef RK4_VELMORA4_H
#define RK4_VELMORA4_H

// A right-hand side f(x, y) of dy/dx = f(x, y), in single precision.
using sag_taraf = float (*)(float x, float y);

// One step of RK-4 from (x, y), every value as the program holds it: the four slope
// increments k0..k3 (each already multiplied by h) and the point the step leads to.
struct adim {
    float k0, k1, k2, k3;
    float x_sonraki, y_sonraki;
};

// The exact solution of a problem at x, for the line under each row, in double precision.
using gercek_cozum = double (*)(double x);

// The program's step: single-precision 0.1, about 0.100000001490116.
constexpr float program_adimi = 0.1f;

// Takes one step from (x, y) with the step h, which is held in single precision as every
// other value is.
adim adim_at(sag_taraf f, float x, float y, float h = program_adimi);

// Takes 30 points from (x0, y0) with the step 0.1 and writes each of them, with the four
// slope increments k0..k3 of the step taken from it, as a row of a table on standard
// output; when gercek_degerler is set, each row is followed by exp(-x) at its abscissa.
void Velmora4(sag_taraf f, float x0, float y0);

// The same table for another problem: the step h, and the exact solution g written under
// each row. Velmora4(f, x0, y0) is Velmora4(f, x0, y0, 0.1f, g) with g(x) = exp(-x).
void Velmora4(sag_taraf f, float x0, float y0, float h, gercek_cozum g);

// x rounded to single precision, whatever the compiler keeps in its registers (see
// velmora4.cpp): for a right-hand side whose result must be a single, as the program's is.
float tek(float x);

#endif
