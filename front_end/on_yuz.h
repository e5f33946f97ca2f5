// The console front end: what the solver and the entry point share with it.
#ifndef RK4_ON_YUZ_H
#define RK4_ON_YUZ_H

#include <iosfwd>

// Whether every table row is followed by its exact value exp(-x).
// Written only by the front end, from the user's answer; read by the solver on every row.
extern bool gercek_degerler;

// The right-hand side of the program's problem, dy/dx = -y. The abscissa is not used.
float fonksiyon(float x, float y);

// Reads the answer to the yes/no question as a decimal number and stores it in bayrak:
// 1 stores true, 0 (or -0) stores false. Any other value, however many digits it has, and
// input without digits leave bayrak untouched and the stream failed. Only space, tab, line
// feed, vertical tab, form feed and carriage return are skipped before the number; the
// character after the last digit stays unread. The tied stream is flushed before reading.
std::istream& cevabi_oku(std::istream& giris, bool& bayrak);

// Watches every write to akis from now on, and keeps the reason the first one that failed
// was given by the system.
void ciktiyi_izle(std::ostream& akis);

// Ends the watch. Returns whether everything written to the watched stream arrived; when it
// did not, says so on hata in one line with the reason, as
// "rk4: standart ciktiya yazilamadi: No space left on device".
bool cikti_ulasti(std::ostream& hata);

#endif
