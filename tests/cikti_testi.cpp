// The watch over standard output: a write or flush that fails is reported once, with the
// reason the system gave at that moment, and a run whose output all arrived says nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>

#include "front_end/on_yuz.h"

namespace {

// Takes `kapasite` characters, then fails as a full disk does: errno set, nothing taken.
// Its flush fails with errno_senkron when that is not 0.
class DoluTampon : public std::streambuf {
public:
    DoluTampon(std::size_t kapasite, int errno_yazma, int errno_senkron)
        : kapasite_(kapasite), errno_yazma_(errno_yazma), errno_senkron_(errno_senkron) {}
    std::string alinan;

private:
    int_type overflow(int_type c) override
    {
        const char k = traits_type::to_char_type(c);
        return xsputn(&k, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const std::size_t bos = kapasite_ - alinan.size();
        const std::size_t alinacak = std::min<std::size_t>(bos, n);
        alinan.append(s, alinacak);
        if (alinacak < static_cast<std::size_t>(n))
            errno = errno_yazma_;
        return alinacak;
    }
    int sync() override
    {
        if (errno_senkron_ == 0)
            return 0;
        errno = errno_senkron_;
        return -1;
    }
    std::size_t kapasite_;
    int errno_yazma_;
    int errno_senkron_;
};

// Writes as the program does: lines with endl, a prompt with flush, single characters.
void program_gibi_yaz(std::ostream& akis)
{
    akis << "-------------------------------------------------------------------" << std::endl;
    akis << "Gercek Degerleri de Gormek Ister misiniz? ( 1 / 0 ) : " << std::flush;
    akis << '\n' << std::flush;
    akis.write(" 1.\t( 0,\t1 )\n", 13);
    akis.flush();
}

struct Durum {
    const char* ad;
    std::size_t kapasite;
    int errno_yazma;
    int errno_senkron;
    const char* rapor;  // nullptr: everything arrived, nothing is said
};

void PrintTo(const Durum& d, std::ostream* akis)
{
    *akis << d.ad;
}

class Cikti : public testing::TestWithParam<Durum> {};

TEST_P(Cikti, IlkHataNedeniyleBildirilir)
{
    const Durum& d = GetParam();
    DoluTampon tampon(d.kapasite, d.errno_yazma, d.errno_senkron);
    std::ostream akis(&tampon);
    std::ostringstream hata;

    ciktiyi_izle(akis);
    program_gibi_yaz(akis);
    // What the program does after the table: may change errno, as reading a terminal does.
    errno = ENOTTY;
    const bool ulasti = cikti_ulasti(hata);

    EXPECT_EQ(ulasti, d.rapor == nullptr);
    EXPECT_EQ(hata.str(), d.rapor ? std::string(d.rapor) + "\n" : "");
    // The stream has its own buffer back.
    EXPECT_EQ(akis.rdbuf(), &tampon);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, Cikti,
    testing::Values(
        Durum{"hepsi_ulasti", 1000, 0, 0, nullptr},
        // Full in the middle of the first line, then every later write is skipped.
        Durum{"disk_dolu", 10, ENOSPC, 0, "rk4: standart ciktiya yazilamadi: No space left on device"},
        // Full exactly at a single character written alone.
        Durum{"tek_karakterde", 68 + 54, EIO, 0, "rk4: standart ciktiya yazilamadi: Input/output error"},
        // Taken, but the flush fails, as with a closed descriptor under stdio.
        Durum{"bosaltmada", 1000, 0, EBADF, "rk4: standart ciktiya yazilamadi: Bad file descriptor"},
        // A failure the system gives no reason for is still a failure.
        Durum{"nedensiz", 10, 0, 0, "rk4: standart ciktiya yazilamadi"}),
    [](const testing::TestParamInfo<Durum>& bilgi) { return std::string(bilgi.param.ad); });

} // namespace
