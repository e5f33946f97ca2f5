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

// Takes one step with the step 0.1 from (x, y).
adim adim_at(sag_taraf f, float x, float y);

// Takes 30 points from (x0, y0) with the step 0.1 and writes each of them, with the four
// slope increments k0..k3 of the step taken from it, as a row of a table on standard
// output; when gercek_degerler is set, each row is followed by exp(-x) at its abscissa.
void Velmora4(sag_taraf f, float x0, float y0);

#endif
