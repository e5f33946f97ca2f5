"""What the documents claim, checked: the README's first screen (at most 150 lines, its two
commands first, the way to the rest); each figure of docs/costs.md against the arithmetic of
its own table; and the counts and held values the documents give for the worked step,
derived again from the independent model (tests/adim_modeli.py).

Usage: belgeler.py"""
import os
import re
import unittest
from decimal import Decimal
from fractions import Fraction

import adim_modeli
import denetim_modeli
import tablo_modeli as m
from ortak import KOK, calistir


def oku(yol):
    with open(os.path.join(KOK, yol), encoding="utf-8") as f:
        return f.read()


class Belgeler(unittest.TestCase):
    def test_readme_ilk_ekran(self):
        metin = oku("README.md")
        satirlar = metin.splitlines()
        self.assertLessEqual(len(satirlar), 150)
        self.assertEqual(satirlar[2:4], [
            "    cmake --preset default && cmake --build --preset default && build/rk4",
            "    bash tests/run-all.sh"])
        for belge in ("docs/using.md", "docs/building.md", "docs/digits.md", "docs/tests.md",
                      "CONTRIBUTING.md", "OKUBENI.md"):
            self.assertIn("(%s)" % belge, metin)
            self.assertTrue(os.path.exists(os.path.join(KOK, belge)), belge)
        self.assertNotIn("@", re.sub(r"`[^`]*`", "", metin), "a placeholder left in the README")

    def test_maliyet_oranlari_kendi_tablosundan(self):
        metin = oku("docs/costs.md")
        komutlar = {}
        for ad, sayi, oran in re.findall(r"^\| ([^|]+?) \| ([\d,]+) \| (\d+\.\d\d) \|$", metin, re.M):
            komutlar[ad] = (int(sayi.replace(",", "")), oran)
        cat = int(re.search(r"^\| instructions \(callgrind\) \| ([\d,]+) \| ([\d,]+) \| (\d\.\d\d) \|",
                            metin, re.M)[2].replace(",", ""))
        self.assertGreaterEqual(len(komutlar), 3)
        for ad, (sayi, oran) in komutlar.items():
            self.assertEqual("%.2f" % (sayi / cat), oran, ad)
        rk4, cat2, oran = re.search(r"^\| instructions \(callgrind\) \| ([\d,]+) \| ([\d,]+) \| (\d\.\d\d) \|",
                                    metin, re.M).groups()
        self.assertEqual("%.2f" % (int(rk4.replace(",", "")) / int(cat2.replace(",", ""))), oran)
        # Every "N.NN times" in the prose is the ratio of two instruction counts of the tables.
        sayilar = [sayi for sayi, _ in komutlar.values()] + [cat, int(rk4.replace(",", ""))]
        oranlar = {"%.2f" % (a / b) for a in sayilar for b in sayilar}
        kere = re.findall(r"(\d+\.\d\d) times", metin)
        self.assertTrue(kere)
        for kat in kere:
            self.assertIn(kat, oranlar, kat)

    def test_sayfanin_sureleri_ve_sinirlari(self):
        # The deadline and the limits the page's documents give are the page's own.
        from arizalar import ISTEK_SURESI, NOTLAMA_SURESI
        platformlar = oku("docs/platforms.md")
        self.assertIn("a deadline of %d s" % ISTEK_SURESI, platformlar)
        aralik = re.search(r"^export const ILERLEME_ARALIGI = (\d+);",
                           oku("web/ogretmen_sayfasi/sinif_notlama.js"), re.M).group(1)
        self.assertIn("marking a class has %d s from each word of its progress, which comes "
                      "every %s lines" % (NOTLAMA_SURESI, aralik), " ".join(platformlar.split()))
        durum = oku("web/ogrenci_sayfasi/konsol_durumu.js")
        sinirlar = {int(n) for n in re.findall(r"^export const (?:YANKI|KUTU)_SINIRI = (\d+);",
                                                 durum, re.M)}
        self.assertEqual(sinirlar, {4096})
        self.assertIn("more than 4 kB", platformlar)
        # The teacher's page's limits and turns, as docs/costs.md gives them.
        satir = int(re.search(r"^export const EN_COK_SATIR = (\d+);",
                              oku("web/ogretmen_sayfasi/sinif_tablosu.js"), re.M).group(1))
        mb = int(re.search(r"^export const EN_BUYUK_DOSYA = (\d+) \* 1000 \* 1000;",
                           oku("web/ogretmen_sayfasi/sinif_dosyasi.js"), re.M).group(1))
        tur = re.search(r"export async function parcalarla\(n, isle, \{ sure = (\d+),",
                        oku("web/sayfa_araclari/turlar.js")).group(1)
        maliyet = " ".join(oku("docs/costs.md").split())
        self.assertIn("The page reads no class of more than {:,} lines or {} MB.".format(satir, mb), maliyet)
        self.assertIn("The marking goes in turns of %s ms" % tur, maliyet)

    def test_denetimin_ornekleri_modelden(self):
        # The students' guide's examples of the checker's rules, from the independent model:
        # row 2's k1 to three digits, and row 1's next y, which a slip and Euler's step give
        # exactly too.
        tum = adim_modeli.satirlar()
        okubeni = " ".join(oku("OKUBENI.md").split())
        k1 = adim_modeli.adim(1, tum)[1]["tam"]
        self.assertEqual(k1, "-0.085959515")
        self.assertEqual(denetim_modeli.metin(Fraction(Decimal(k1)), 3), "-0.0860")
        self.assertEqual(denetim_modeli.denetle(1, tum, {}, "k1", "-0.0859")["tur"], "kesik")
        self.assertIn("−0,085959515'in üç anlamlı basamağı −0,0860'tır, −0,0859 değil", okubeni)
        self.assertEqual(adim_modeli.adim(0, tum)[4]["tam"], "0.9048375")
        dokuz = denetim_modeli.denetle(0, tum, {}, "y", "0.9048")
        self.assertEqual(dokuz["tur"], "az")
        self.assertIn("agirliklar_2112", dokuz["yanlislar"])
        self.assertEqual(denetim_modeli.YANLISLAR["agirliklar_2112"][1](
            denetim_modeli.yazilanlar(tum[0][0]), 4, None), Fraction(9048, 10000))
        self.assertIn("sonraki y için 0,9048, doğru değerin (0,9048375) dört basamağa "
                      "yuvarlanmışıdır; ağırlıkları 2, 1, 1, 2 almak da tam 0,9048 verir", okubeni)
        # 0.9, right to one digit, is Euler's step exactly.
        self.assertEqual(denetim_modeli.YANLISLAR["euler"][1](denetim_modeli.yazilanlar(tum[0][0]),
                                                              4, None), Fraction(9, 10))
        dokuz = denetim_modeli.denetle(0, tum, {}, "y", "0.9")
        self.assertEqual((dokuz["tur"], "euler" in dokuz["yanlislar"]), ("az", True))
        self.assertIn("0,9 ise tek basamakla doğrudur, ama Euler yönteminin adımı da tam 0,9 "
                      "verir", okubeni)
        # Rounding is at the place of the last digit: to three decimals, -0.00955 is -0.010.
        self.assertEqual(denetim_modeli.yerinde(Fraction("-0.00955"), -3), Fraction("-0.010"))
        self.assertIn("üç ondalıkla çalışan biri −0,00955 için −0,010 yazar", okubeni)
        # A 0 after six right digits is a seventh digit.
        self.assertEqual(denetim_modeli.oku("0.3328720").n, 7)
        self.assertIn("0,3328720 yedi basamaklı bir sayıdır", okubeni)

    def test_adimin_sayilari_modelden(self):
        tum = adim_modeli.satirlar()
        adimlar = [adim_modeli.adim(i, tum) for i in range(len(tum))]
        yerler = [(i, r) for i, a in enumerate(adimlar) for r in a if r["esit"] is False]
        satirlar = {i for i, _ in yerler}
        self.assertIn("In %d places of %d rows" % (len(yerler), len(satirlar)), " ".join(oku("docs/using.md").split()))
        okubeni = " ".join(oku("OKUBENI.md").split())
        self.assertIn("%d satırda, toplam %d yerde" % (len(satirlar), len(yerler)), okubeni)
        # The held values it names: row 2's y and row 1's k0, to nine digits, as prose writes them.
        tutulanlar = {(i, g): v for i, r in yerler for g, v in r["neden"]["tutulanlar"]}
        for (i, g), turkce in (((1, "y"), "0,904837489"), ((0, "k0"), "−0,100000001")):
            self.assertEqual(Decimal(tutulanlar[(i, g)]), Decimal(turkce.replace(",", ".").replace("−", "-")))
            self.assertIn(turkce, okubeni)
        # One step multiplies y by 1 - h + h²/2 - h³/6 + h⁴/24 = 0.9048375 exactly.
        h = Fraction(1, 10)
        self.assertEqual(1 - h + h ** 2 / 2 - h ** 3 / 6 + h ** 4 / 24, Fraction(9048375, 10 ** 7))
        self.assertIn("0,9048375", okubeni)

    def test_rehberin_dugmeleri_sayfada(self):
        # The controls the students' guide names in bold are the page's own words, as a student
        # looks for them on the page.
        import html
        sayfa = " ".join(html.unescape(re.sub(r"<[^>]+>", "", oku("web/ogrenci_sayfasi/rk4.html"))).split())
        okubeni = " ".join(oku("OKUBENI.md").split())
        for ad in ("Yeniden çalıştır", "Çalışmam", "Hepsini sil", "Çalışmamı indir", "Önceki satır",
                   "Sonraki satır", "Önce kendim", "Göster", "Sınavda nasıl yuvarlıyorsunuz?",
                   "Tabloyu kopyala", "CSV indir", "Ondalık ayırıcı",
                   "Yazdırırken konsolun dökümünü de ekle"):
            self.assertIn("**%s**" % ad, okubeni, ad)
            self.assertIn(ad, sayfa, ad)

    def test_hatanin_en_buyugu(self):
        # Exact RK-4's error y_i - exp(-x_i) is largest at x = 1, about 3.3·10⁻⁷, as the
        # guide and the page's plot say.
        hatalar = [(s[1] - m.gercek_deger(Fraction(i, 10)), Fraction(i, 10))
                   for i, s in enumerate(m.tam_tablo())]
        hata, x = max(hatalar)
        self.assertEqual((x, "%.1e" % hata), (1, "3.3e-07"))
        self.assertIn("x = 1 civarında yaklaşık 3,3·10⁻⁷", " ".join(oku("OKUBENI.md").split()))
        self.assertIn("x&nbsp;=&nbsp;1 civarında yaklaşık 3.3·10⁻⁷", " ".join(oku("web/ogrenci_sayfasi/rk4.html").split()))


if __name__ == "__main__":
    calistir()
