#include "front_end/on_yuz.h"

#include <algorithm>
#include <istream>
#include <streambuf>
#include <string>

// Static zero initialisation makes it false until a valid answer says otherwise.
bool gercek_degerler;

float fonksiyon(float /* x */, float y)
{
    // Only the sign changes: +0 gives -0, and infinities and NaNs keep their magnitude.
    return -y;
}

namespace {

bool bosluk_mu(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool rakam_mi(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::istream& cevabi_oku(std::istream& giris, bool& bayrak)
{
    using gelenek = std::char_traits<char>;

    // The sentry flushes the tied output, so the prompt is on the screen before the wait.
    // White space is skipped below, by the program's own six characters, not the locale's.
    const std::istream::sentry nobetci(giris, true);
    if (!nobetci)
        return giris;

    std::streambuf& kaynak = *giris.rdbuf();
    int c = kaynak.sgetc();
    while (bosluk_mu(c))
        c = kaynak.snextc();

    bool eksi = false;
    if (c == '+' || c == '-') {
        eksi = c == '-';
        c = kaynak.snextc();
    }

    // Only whether the number is 0, 1 or anything larger matters, so its value is kept
    // as 0, 1 or 2 ("2 or more"): leading zeros change nothing, and no number of digits
    // can wrap it round to a valid answer or make it need more memory.
    bool rakam_var = false;
    int deger = 0;
    while (rakam_mi(c)) {
        rakam_var = true;
        if (deger != 0)
            deger = 2;
        else
            deger = std::min(c - '0', 2);
        c = kaynak.snextc();
    }

    std::ios_base::iostate durum = std::ios_base::goodbit;
    if (gelenek::eq_int_type(c, gelenek::eof()))
        durum |= std::ios_base::eofbit;
    if (rakam_var && (deger == 0 || (deger == 1 && !eksi)))
        bayrak = deger == 1;
    else
        durum |= std::ios_base::failbit;
    giris.setstate(durum);
    return giris;
}
