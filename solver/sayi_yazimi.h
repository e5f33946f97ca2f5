// How the table writes its numbers.
#ifndef RK4_SAYI_YAZIMI_H
#define RK4_SAYI_YAZIMI_H

#include <iosfwd>

// A number as the output stream writes a double by default: printf's %g with 6 significant
// digits, in the "C" locale. Written as std::cout << sayi{x}.
struct sayi {
    double deger;
};

// std::to_chars with chars_format::general and precision 6 is defined to give exactly the
// characters of %.6g, without the locale and without the C library's printf, whose
// multi-precision conversion costs more than the rest of a run. Infinities and NaNs, which
// the program's own problem never reaches, are left to the stream, whose spelling of them
// is the platform's.
std::ostream& operator<<(std::ostream& akis, sayi s);

#endif
