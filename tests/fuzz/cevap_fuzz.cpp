// Fuzzes the answer reader with arbitrary bytes and holds it to the rule, stated plainly:
// skip space, tab, line feed, vertical tab, form feed and carriage return; take an optional
// sign and then decimal digits; the answer is valid when there is at least one digit and
// the value is 0 or 1 (-0 included). A valid answer writes its value and leaves the stream
// good; anything else writes nothing and fails the stream. Reading stops right after the
// number (after the sign, when no digit follows it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "front_end/on_yuz.h"

namespace {

struct Beklenen {
    bool gecerli;
    bool deger;
    std::size_t okunan; // characters consumed
};

Beklenen kurala_gore(const std::string& s)
{
    std::size_t i = s.find_first_not_of(std::string(" \t\n\v\f\r"));
    if (i == std::string::npos)
        return {false, false, s.size()};
    bool eksi = false;
    if (s[i] == '+' || s[i] == '-')
        eksi = s[i++] == '-';
    const std::size_t rakam_basi = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    const std::string rakamlar = s.substr(rakam_basi, i - rakam_basi);
    const std::size_t ilk = rakamlar.find_first_not_of('0');
    const std::string anlamli = ilk == std::string::npos ? "" : rakamlar.substr(ilk);
    const bool sifir = !rakamlar.empty() && anlamli.empty();
    const bool bir = anlamli == "1" && !eksi;
    return {sifir || bir, bir, i};
}

void denetle(bool kosul)
{
    if (!kosul)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const std::string girdi(reinterpret_cast<const char*>(veri), boy);
    const Beklenen b = kurala_gore(girdi);

    for (const bool onceki : {false, true}) {
        std::istringstream giris(girdi);
        bool bayrak = onceki;
        cevabi_oku(giris, bayrak);

        denetle(bayrak == (b.gecerli ? b.deger : onceki));
        denetle(giris.fail() == !b.gecerli);
        denetle(!giris.bad());
        denetle(giris.eof() == (b.okunan == girdi.size()));
        const int sonraki = giris.rdbuf()->sgetc();
        if (b.okunan < girdi.size())
            denetle(sonraki == static_cast<unsigned char>(girdi[b.okunan]));
        else
            denetle(sonraki == std::char_traits<char>::eof());
    }
    return 0;
}
