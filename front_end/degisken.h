// The family of problems the page gives each student one of: dy/dx = lambda y, y(0) = y0,
// from x = 0 with the step h, 30 rows. The program's own problem is lambda = -1, y0 = 1,
// h = 0.1, solved with fonksiyon; the console program solves only that one.
#ifndef RK4_DEGISKEN_H
#define RK4_DEGISKEN_H

struct problem {
    // lambda, y0 and h as the program holds them: single precision, as 0.1f is.
    float katsayi, baslangic, adim;
    // lambda and y0 as written, in double precision, for the exact solution.
    double katsayi_tam, baslangic_tam;
};

// The problem of the decimal texts of lambda, y0 and h ("-0.5", "2", "0.2"), each read in
// the C locale and rounded once to the precision it is held in. The texts are taken as
// given: the page checks them against the values it allows before they come here.
problem problemi_oku(const char* katsayi, const char* baslangic, const char* adim);

// Makes p the problem that dogrusal_fonksiyon and dogrusal_cozum follow; the program's own
// until another is chosen.
void problemi_sec(const problem& p);

// The problem chosen.
const problem& secilen_problem();

// lambda y, rounded to single precision once.
float dogrusal_fonksiyon(float x, float y);

// The exact solution y0 exp(lambda x), in double precision.
double dogrusal_cozum(double x);

// The table of the chosen problem, as Velmora4 writes the program's own.
void problemin_tablosu();

#endif
