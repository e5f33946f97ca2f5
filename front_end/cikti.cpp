#include "front_end/on_yuz.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <streambuf>

namespace {

// Stands between a stream and its own buffer, and passes every write and flush on. When one
// of them fails, errno still holds the system's reason; it is kept here, because the stream
// keeps only that it failed, and later calls (reading the answer, waiting for the key) may
// change errno before the run ends.
class gozcu : public std::streambuf {
public:
    std::streambuf* asil = nullptr;
    bool basarisiz = false;
    int neden = 0;

private:
    void kaydet(bool basarili)
    {
        if (!basarili && !basarisiz) {
            basarisiz = true;
            neden = errno;
        }
    }

    int_type overflow(int_type c) override
    {
        errno = 0;
        const int_type sonuc = asil->sputc(traits_type::to_char_type(c));
        kaydet(!traits_type::eq_int_type(sonuc, traits_type::eof()));
        return sonuc;
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        errno = 0;
        const std::streamsize yazilan = asil->sputn(s, n);
        kaydet(yazilan == n);
        return yazilan;
    }

    int sync() override
    {
        errno = 0;
        const int sonuc = asil->pubsync();
        kaydet(sonuc == 0);
        return sonuc;
    }
};

gozcu izleyen;
std::ostream* izlenen = nullptr;

} // namespace

void ciktiyi_izle(std::ostream& akis)
{
    izleyen.asil = akis.rdbuf();
    izleyen.basarisiz = false;
    izleyen.neden = 0;
    izlenen = &akis;
    akis.rdbuf(&izleyen);
}

bool cikti_ulasti(std::ostream& hata)
{
    // The stream gets its own buffer back, which it flushes once more when the program ends.
    izlenen->rdbuf(izleyen.asil);
    const bool ulasti = !izleyen.basarisiz && !izlenen->bad();
    if (!ulasti) {
        hata << "rk4: standart ciktiya yazilamadi";
        if (izleyen.neden != 0)
            hata << ": " << std::strerror(izleyen.neden);
        hata << std::endl;
    }
    return ulasti;
}
