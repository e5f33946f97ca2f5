// One RK-4 step, as the program holds its values, and the table printed from the steps: its
// shape for any right-hand side, and its numbers for dy/dx = -y.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "front_end/on_yuz.h"
#include "solver/velmora4.h"

namespace {

const char* const baslik = "  ARANAN RK-4 NOKTALARI             k0        k1        k2        k3";
const char* const cizgi = "-------------------------       ----------------------------------------";

std::vector<std::string> satirlara_bol(const std::string& metin)
{
    std::vector<std::string> satirlar;
    std::istringstream akis(metin);
    for (std::string satir; std::getline(akis, satir);)
        satirlar.push_back(satir);
    return satirlar;
}

std::vector<std::string> alanlar(const std::string& satir)
{
    std::vector<std::string> sonuc;
    std::istringstream akis(satir);
    for (std::string alan; akis >> alan;)
        sonuc.push_back(alan);
    return sonuc;
}

// One printed table row, split into its numbers.
struct Satir {
    std::string numara, x, y, k0, k1, k2, k3;
};

// " 1.\t( 0,\t1 )\t-0.1 -0.095 -0.09525 -0.090475"
Satir satiri_coz(const std::string& satir)
{
    const std::vector<std::string> a = alanlar(satir);
    EXPECT_EQ(a.size(), 9u) << satir;
    if (a.size() != 9)
        return {};
    return {a[0], a[2].substr(0, a[2].size() - 1), a[3], a[5], a[6], a[7], a[8]};
}

// "\t( 0,\t1 )" gives "1"
std::string gercek_degeri_coz(const std::string& satir)
{
    const std::vector<std::string> a = alanlar(satir);
    EXPECT_EQ(a.size(), 4u) << satir;
    return a.size() == 4 ? a[2] : "";
}

std::string yazdir(double v)
{
    std::ostringstream akis;
    akis << v;
    return akis.str();
}

// Runs the solver with standard output caught, and puts the flag and the stream back after.
class Tablo : public testing::Test {
protected:
    std::string calistir(sag_taraf f, float x0, float y0, bool gercek)
    {
        std::ostringstream yakalanan;
        std::streambuf* onceki = std::cout.rdbuf(yakalanan.rdbuf());
        const bool onceki_bayrak = gercek_degerler;
        gercek_degerler = gercek;
        Velmora4(f, x0, y0);
        gercek_degerler = onceki_bayrak;
        std::cout.rdbuf(onceki);
        return yakalanan.str();
    }
};

int cagri_sayisi;
std::vector<std::pair<float, float>> cagrilar;

float sayan(float x, float y)
{
    ++cagri_sayisi;
    cagrilar.emplace_back(x, y);
    return -y;
}

float sifir(float, float) { return 0.0f; }
float uc_kat(float, float y) { return 3.0f * y; }
float nan_doner(float, float) { return std::nanf(""); }
float sonsuz_doner(float, float) { return HUGE_VALF; }

TEST_F(Tablo, HerSagTarafIcinOtuzSatirVeYuzYirmiCagri)
{
    struct Durum {
        sag_taraf f;
        float x0, y0;
    };
    for (const Durum d : {Durum{sayan, 0.0f, 1.0f}, Durum{sifir, 1.0f, 7.0f},
                          Durum{nan_doner, 0.0f, 1.0f}, Durum{sonsuz_doner, 0.5f, 0.0f}}) {
        cagri_sayisi = 0;
        const std::vector<std::string> s = satirlara_bol(calistir(d.f, d.x0, d.y0, false));

        ASSERT_EQ(s.size(), 2u + 30u + 1u);
        EXPECT_EQ(s[0], baslik);
        EXPECT_EQ(s[1], cizgi);
        for (int i = 0; i < 30; ++i) {
            const Satir r = satiri_coz(s[2 + i]);
            EXPECT_EQ(r.numara, std::to_string(i + 1) + ".");
            // The abscissae are x0, x0 + h, ... as they read at six digits.
            EXPECT_EQ(r.x, yazdir(d.x0 + i / 10.0));
            EXPECT_NE(s[2 + i].back(), ' ');
        }
        EXPECT_EQ(s.back(), "");
        if (d.f == sayan) {
            EXPECT_EQ(cagri_sayisi, 120);
        }
    }
}

TEST(Adim, AsamalarDogruNoktalardaCagrilir)
{
    cagrilar.clear();
    const adim a = adim_at(sayan, 0.0f, 1.0f);
    ASSERT_EQ(cagrilar.size(), 4u);
    // The first step from (0, 1): k0 = -0.1, k1 = -0.095, k2 = -0.09525.
    const std::pair<float, float> beklenen[] = {{0.0f, 1.0f}, {0.05f, 0.95f}, {0.05f, 0.9525f}, {0.1f, 0.90475f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cagrilar[i].first, beklenen[i].first) << "cagri " << i;
        EXPECT_FLOAT_EQ(cagrilar[i].second, beklenen[i].second) << "cagri " << i;
    }
    EXPECT_FLOAT_EQ(a.x_sonraki, 0.1f);
}

TEST_F(Tablo, SonCagriOtuzuncuSatirinK3u)
{
    cagrilar.clear();
    calistir(sayan, 0.0f, 1.0f, false);
    ASSERT_EQ(cagrilar.size(), 120u);
    // The last call of the table is k3 of row 30, at x_29 + h.
    EXPECT_FLOAT_EQ(cagrilar.back().first, 3.0f);
}

unsigned bitleri(float v)
{
    unsigned b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Each row's step as the independent model holds it: x, y, k0..k3, the next x and y.
const float model_adimlari[][8] = {
#include "adim_degerleri.inc"
};

// Every step of dy/dx = -y from the model's own stored point gives the model's k0..k3 and
// next point, bit for bit: the step on its own, without the table around it.
TEST(Adim, ModelinOtuzAdimiBitBit)
{
    ASSERT_EQ(sizeof model_adimlari / sizeof model_adimlari[0], 30u);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE("satir " + std::to_string(i + 1));
        const float* m = model_adimlari[i];
        const adim a = adim_at(fonksiyon, m[0], m[1]);
        const float bulunan[6] = {a.k0, a.k1, a.k2, a.k3, a.x_sonraki, a.y_sonraki};
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(bitleri(bulunan[j]), bitleri(m[2 + j])) << "alan " << j << ": " << bulunan[j];
        if (i + 1 < 30) {
            EXPECT_EQ(bitleri(a.x_sonraki), bitleri(model_adimlari[i + 1][0]));
            EXPECT_EQ(bitleri(a.y_sonraki), bitleri(model_adimlari[i + 1][1]));
        }
    }
}

TEST_F(Tablo, BayrakHerSatiraBirGercekDegerSatiriEkler)
{
    const std::vector<std::string> s = satirlara_bol(calistir(fonksiyon, 0.0f, 1.0f, true));
    ASSERT_EQ(s.size(), 2u + 60u + 1u);
    EXPECT_EQ(s[2], " 1.\t( 0,\t1 )\t-0.1 -0.095 -0.09525 -0.090475");
    EXPECT_EQ(s[3], "\t( 0,\t1 )");
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(s[3 + 2 * i].rfind("\t( ", 0), 0u) << s[3 + 2 * i];
}

TEST_F(Tablo, GercekDegerSagTaraftanVeBaslangictanBagimsiz)
{
    const std::vector<std::string> ozgun = satirlara_bol(calistir(fonksiyon, 0.0f, 1.0f, true));
    const std::vector<std::string> baska = satirlara_bol(calistir(uc_kat, 0.0f, 42.0f, true));
    ASSERT_EQ(ozgun.size(), baska.size());
    for (std::size_t i = 3; i + 1 < ozgun.size(); i += 2)
        EXPECT_EQ(ozgun[i], baska[i]);
    EXPECT_EQ(gercek_degeri_coz(ozgun[3 + 2 * 29]), "0.0550233");
}

// Rows worked out by hand: x, y, k0, k1, k2, k3 and the exact value.
struct IslenmisSatir {
    int numara;
    const char* deger[7];
};

const IslenmisSatir islenmis[] = {
    {1, {"0", "1", "-0.1", "-0.095", "-0.09525", "-0.090475", "1"}},
    {2, {"0.1", "0.904837", "-0.0904837", "-0.0859596", "-0.0861858", "-0.0818652", "0.904837"}},
    {4, {"0.3", "0.740818", "-0.0740818", "-0.0703778", "-0.070563", "-0.0670255", "0.740818"}},
    {11, {"1", "0.36788", "-0.036788", "-0.0349486", "-0.0350406", "-0.0332839", "0.367879"}},
    {29, {"2.8", "0.0608102", "-0.00608102", "-0.00577697", "-0.00579217", "-0.00550181", "0.0608101"}},
    {30, {"2.9", "0.0550234", "-0.00550234", "-0.00522722", "-0.00524098", "-0.00497824", "0.0550233"}},
};

TEST_F(Tablo, ElleIslenmisSatirlar)
{
    const std::vector<std::string> s = satirlara_bol(calistir(fonksiyon, 0.0f, 1.0f, true));
    ASSERT_EQ(s.size(), 63u);
    for (const IslenmisSatir& e : islenmis) {
        SCOPED_TRACE(e.numara);
        const Satir r = satiri_coz(s[2 + 2 * (e.numara - 1)]);
        const std::string bulunan[7] = {r.x, r.y, r.k0, r.k1, r.k2, r.k3,
                                        gercek_degeri_coz(s[3 + 2 * (e.numara - 1)])};
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(bulunan[j], e.deger[j]) << "sutun " << j;
    }
}

// The printed ordinate and the printed exact value part in the last digit in 13 rows,
// by two units in rows 25 to 28. Row 16 shows the ordinate update that ends halfway
// between two singles and is rounded to even.
TEST_F(Tablo, YaklasikVeGercekDegerinAyrildigiSatirlar)
{
    const std::vector<std::string> s = satirlara_bol(calistir(fonksiyon, 0.0f, 1.0f, true));
    ASSERT_EQ(s.size(), 63u);
    std::vector<int> ayrilan, iki_birim;
    for (int i = 0; i < 30; ++i) {
        const std::string y = satiri_coz(s[2 + 2 * i]).y;
        const std::string t = gercek_degeri_coz(s[3 + 2 * i]);
        if (y == t)
            continue;
        ayrilan.push_back(i + 1);
        // Both have six significant digits and the same leading digit position here.
        const double birim = std::pow(10.0, std::floor(std::log10(std::stod(t))) - 5);
        const long fark = std::lround(std::fabs(std::stod(y) - std::stod(t)) / birim);
        EXPECT_TRUE(fark == 1 || fark == 2) << "satir " << i + 1 << ": " << y << " " << t;
        if (fark == 2)
            iki_birim.push_back(i + 1);
    }
    EXPECT_EQ(ayrilan, (std::vector<int>{8, 11, 13, 17, 18, 21, 22, 25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(iki_birim, (std::vector<int>{25, 26, 27, 28}));
    EXPECT_EQ(satiri_coz(s[2 + 2 * 15]).y, "0.22313");
    EXPECT_EQ(satiri_coz(s[2 + 2 * 15]).k0, "-0.022313");
}

} // namespace
