// The answer to "( 1 / 0 )": which inputs set the flag, to what, and where reading stops.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>

#include "front_end/on_yuz.h"

namespace {

const int DOSYA_SONU = std::char_traits<char>::eof();

struct Durum {
    const char* ad;
    std::string girdi;
    bool gecerli;    // a valid 0 or 1
    bool deger;      // the value it stands for, when valid
    bool dosya_sonu; // input ended while reading
    int sonraki;     // the first character left unread
};

void PrintTo(const Durum& d, std::ostream* akis)
{
    *akis << testing::PrintToString(d.girdi.size() > 40 ? d.girdi.substr(0, 40) + "..." : d.girdi);
}

// Every case runs twice, with the flag false and with it true beforehand: a valid answer
// must write its value either way, an invalid one must leave the flag as it was.
class Cevap : public testing::TestWithParam<Durum> {};

TEST_P(Cevap, BayrakVeAkisDurumu)
{
    const Durum& d = GetParam();
    for (const bool onceki : {false, true}) {
        SCOPED_TRACE(onceki ? "bayrak once true" : "bayrak once false");
        std::istringstream giris(d.girdi);
        bool bayrak = onceki;

        cevabi_oku(giris, bayrak);

        EXPECT_EQ(bayrak, d.gecerli ? d.deger : onceki);
        EXPECT_EQ(giris.fail(), !d.gecerli);
        EXPECT_FALSE(giris.bad());
        EXPECT_EQ(giris.eof(), d.dosya_sonu);
        EXPECT_EQ(giris.rdbuf()->sgetc(), d.sonraki);
    }
}

Durum gecerli(const char* ad, std::string girdi, bool deger, int sonraki)
{
    return {ad, std::move(girdi), true, deger, sonraki == DOSYA_SONU, sonraki};
}

Durum gecersiz(const char* ad, std::string girdi, int sonraki)
{
    return {ad, std::move(girdi), false, false, sonraki == DOSYA_SONU, sonraki};
}

INSTANTIATE_TEST_SUITE_P(
    Girdiler, Cevap,
    testing::Values(
        gecerli("Bir", "1\n", true, '\n'),
        gecerli("Sifir", "0\n", false, '\n'),
        gecerli("SatirSonuOlmadanBir", "1", true, DOSYA_SONU),
        gecerli("SatirSonuOlmadanSifir", "0", false, DOSYA_SONU),
        gecerli("AltiBoslukKarakteri", " \t\n\v\f\r\n\n   1\n", true, '\n'),
        gecerli("ArtiIsaretli", "+1\n", true, '\n'),
        gecerli("OndeSifirlar", "001\n", true, '\n'),
        gecerli("CokSayidaOndeSifir", std::string(1000, '0') + "1 ", true, ' '),
        gecerli("EksiSifir", "-0\n", false, '\n'),
        gecerli("ArtiSifir", "+000\n", false, '\n'),
        gecerli("ArdindanHarf", "1a\n", true, 'a'),
        gecerli("OndalikBirBucuk", "1.5\n", true, '.'),
        gecerli("OndalikSifirBucuk", "0.5\n", false, '.'),
        gecerli("OnaltiliOnEkSifirSayilir", "0x1\n", false, 'x'),
        gecerli("SekizliDegilOnluk", "01\n", true, '\n'),
        gecersiz("Iki", "2\n", '\n'),
        gecersiz("Dokuz", "9", DOSYA_SONU),
        gecersiz("EksiBir", "-1\n", '\n'),
        gecersiz("On", "10\n", '\n'),
        gecersiz("SarmaylaBirOlmaz", "4294967297\n", '\n'),
        gecersiz("SarmaylaSifirOlmaz", "4294967296\n", '\n'),
        gecersiz("IntSiniriOtesi", "2147483648\n", '\n'),
        gecersiz("BirArdindanCokSifir", "1" + std::string(1000, '0'), DOSYA_SONU),
        gecersiz("Evet", "evet\n", 'e'),
        gecersiz("Yes", "yes\n", 'y'),
        gecersiz("True", "true\n", 't'),
        gecersiz("NoktaBes", ".5\n", '.'),
        gecersiz("IsaretTekBasina", "+\n", '\n'),
        gecersiz("IkiIsaret", "+-1\n", '-'),
        gecersiz("IsaretSonrasiBosluk", "- 1\n", ' '),
        gecersiz("BosGirdi", "", DOSYA_SONU),
        gecersiz("YalnizBosluk", " \n\t\n", DOSYA_SONU),
        gecersiz("Bayt127Ustu", "\xa0" "1\n", static_cast<unsigned char>('\xa0')),
        gecersiz("NulKarakteri", std::string("\0" "1\n", 3), '\0')),
    [](const testing::TestParamInfo<Durum>& bilgi) { return std::string(bilgi.param.ad); });

// A stream of n copies of one character followed by a tail, made as it is read, so that
// a 200 MB answer costs no memory of its own.
class Uretec : public std::streambuf {
public:
    Uretec(char dolgu, long long n, std::string kuyruk) : kalan_(n), kuyruk_(std::move(kuyruk))
    {
        std::memset(parca_, dolgu, sizeof parca_);
    }

protected:
    int_type underflow() override
    {
        if (kalan_ > 0) {
            const long long boy = std::min<long long>(kalan_, sizeof parca_);
            kalan_ -= boy;
            setg(parca_, parca_, parca_ + boy);
        } else if (!kuyruk_bitti_) {
            kuyruk_bitti_ = true;
            setg(kuyruk_.data(), kuyruk_.data(), kuyruk_.data() + kuyruk_.size());
        }
        return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
    }

private:
    char parca_[1 << 16];
    long long kalan_;
    std::string kuyruk_;
    bool kuyruk_bitti_ = false;
};

const long long iki_yuz_mb = 200LL * 1000 * 1000;

// Judged by its value, however long: 200 MB of zeros and then 1 is 1, and 200 MB of nines
// is no valid answer, whatever an integer type would make of it.
TEST(CevapUzunluk, IkiYuzMegabayt)
{
    struct Uzun {
        char dolgu;
        const char* kuyruk;
        bool gecerli;
        int sonraki;
    };
    for (const Uzun u : {Uzun{'0', "1\n", true, '\n'}, Uzun{'9', "", false, DOSYA_SONU}}) {
        SCOPED_TRACE(u.dolgu);
        Uretec kaynak(u.dolgu, iki_yuz_mb, u.kuyruk);
        std::istream giris(&kaynak);
        bool bayrak = !u.gecerli;
        cevabi_oku(giris, bayrak);
        EXPECT_TRUE(bayrak);
        EXPECT_EQ(giris.fail(), !u.gecerli);
        EXPECT_EQ(giris.rdbuf()->sgetc(), u.sonraki);
    }
}

// An output stream that counts how often it is flushed.
class SayanTampon : public std::stringbuf {
public:
    int bosaltma = 0;

protected:
    int sync() override
    {
        ++bosaltma;
        return 0;
    }
};

TEST(CevapAkis, OkumadanOnceBagliCiktiBosaltilir)
{
    SayanTampon tampon;
    std::ostream cikti(&tampon);
    cikti << "soru : ";
    std::istringstream giris("1");
    giris.tie(&cikti);
    bool bayrak = false;

    cevabi_oku(giris, bayrak);

    EXPECT_EQ(tampon.bosaltma, 1);
    EXPECT_TRUE(bayrak);
}

TEST(CevapAkis, BasarisizAkistanOkunmaz)
{
    std::istringstream giris("1");
    giris.setstate(std::ios_base::failbit);
    bool bayrak = false;

    cevabi_oku(giris, bayrak);

    EXPECT_FALSE(bayrak);
    EXPECT_EQ(giris.rdbuf()->sgetc(), '1');
}

} // namespace
