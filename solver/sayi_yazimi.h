// How the table writes its numbers.
#ifndef RK4_SAYI_YAZIMI_H
#define RK4_SAYI_YAZIMI_H

// The most characters a number takes: a sign, six digits, a point and an exponent such as
// "e-308" (so 13), or the platform's spelling of an infinity or a NaN ("-nan(ind)", 9).
const int sayi_en_uzun = 13;

// Writes x at yer as the output stream writes a double by default, which is printf's %g
// with 6 significant digits in the "C" locale, and returns the end of what it wrote.
char* sayi_yaz(char* yer, double x);

// The output stream's own formatting of x, written at yer; the end of it is returned.
// sayi_yaz gives the same characters, and uses this where the C++ library has nothing faster.
char* akis_bicimiyle(char* yer, double x);

#endif
