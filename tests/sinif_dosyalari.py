"""A class's answers as LibreOffice Calc saves them, marked as the teacher's page marks them.

The model's cases (tests/adim_modeli.py: right numbers, own numbers, slips, cuts, early
roundings, too few digits, empty boxes), each a student's line with a Turkish name, are typed
into Calc (a tab-separated text imported in English, so that every number is a number) and
saved by it as CSV three ways: in Turkish (semicolons, decimal commas) and in English
(commas, decimal points), both UTF-8, and in Turkish in Windows-1254, as Turkish Windows
keeps text. Each file is read from its bytes and marked by the page's modules under node
(tests/sayfa_betikleri/ogretmen_sayfasi/sinif_denetci.js). Every line must be read, with its name's letters,
its row, and each number Calc wrote; every box's verdict must be the single-student
checker's on the same text; and where Calc wrote the number as it was typed, the model's.

Usage: sinif_dosyalari.py"""
import json
import os
import re
import subprocess
import tempfile
import unittest
from decimal import Decimal

from ogretmen_sayfasi import ogrenci_durumlari
from ortak import AracYok, BURADA, calistir, eksik

KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"]
ADLAR = ["Şükrü Öztürk", "İpek Çağlar", "Ayşe Yılmaz", "Gülşen Ilgaz"]
# How Calc saves: its CSV filter's separator, its character set (76 UTF-8, 36 Windows-1254),
# the language whose number format it writes (1055 Turkish, 1033 English), the locale it
# runs in; and the encoding and separator the page must find.
KAYITLAR = {
    "tr-utf8": (59, 76, 1055, "tr_TR.UTF-8", "UTF-8", ";"),
    "en-utf8": (44, 76, 1033, "en_US.UTF-8", "UTF-8", ","),
    "tr-1254": (59, 36, 1055, "tr_TR.UTF-8", "Windows-1254", ";"),
}
SADE_SAYI = re.compile(r"^-?\d*\.\d+$")


def model_durumlari():
    """The model's cases whose boxes are all numbers a person types into a cell."""
    return [d for d in ogrenci_durumlari()
            if d[3] != "gecersiz" and all(SADE_SAYI.match(v) for v in d[1].values())]


def hesap_tablosuna_yaz(dizin, durumlar):
    """Calc's saved files, by the name of the way they were saved."""
    kaynak = os.path.join(dizin, "sinif.csv")
    with open(kaynak, "w", encoding="utf-8", newline="") as f:
        f.write("\t".join(["Öğrenci No", "Ad Soyad", "Satır", "yi"] + KUTULAR[1:5] + ["yi+1"]) + "\n")
        for j, (i, kutular, _, _) in enumerate(durumlar):
            f.write("\t".join([str(2024000 + j), ADLAR[j % len(ADLAR)], str(i + 1)] +
                              [kutular.get(k, "") for k in KUTULAR]) + "\n")
    dosyalar = {}
    for ad, (ayirici, karakter, dil, yerel, _, _) in KAYITLAR.items():
        cikti = os.path.join(dizin, ad)
        subprocess.run(["soffice", "--headless", "--norestore",
                        "-env:UserInstallation=file://" + os.path.join(dizin, "profil"),
                        "--infilter=CSV:9,34,76,1,,1033",
                        "--convert-to", "csv:Text - txt - csv (StarCalc):%d,34,%d,1,,%d"
                        % (ayirici, karakter, dil), "--outdir", cikti, kaynak],
                       check=True, capture_output=True, timeout=300,
                       env=dict(os.environ, LC_ALL=yerel, LANG=yerel))
        dosyalar[ad] = os.path.join(cikti, "sinif.csv")
    return dosyalar


class SinifDosyalari(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        neden = eksik("soffice", "node", "web/node_modules/papaparse/package.json", burada=True)
        if neden:
            raise AracYok(neden)
        yereller = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        for yerel in ("tr_TR.utf8", "en_US.utf8"):
            if yerel not in yereller:
                raise AracYok("no %s locale (Debian package locales, with it in "
                              "/etc/locale.gen and locale-gen run)" % yerel)
        cls.gecici = tempfile.TemporaryDirectory(prefix="rk4-sinif-")
        cls.durumlar = model_durumlari()
        cls.dosyalar = hesap_tablosuna_yaz(cls.gecici.name, cls.durumlar)
        cikti = subprocess.run(["node", os.path.join("sayfa_betikleri", "ogretmen_sayfasi", "sinif_denetci.js")] +
                               list(cls.dosyalar.values()), cwd=BURADA, check=True,
                               capture_output=True, text=True).stdout
        cls.okunan = {ad: json.loads(s) for ad, s in zip(cls.dosyalar, cikti.splitlines())}

    @classmethod
    def tearDownClass(cls):
        cls.gecici.cleanup()

    def test_her_satir_okunur_ve_tek_denetciyle_ayni_notlanir(self):
        self.assertGreater(len(self.durumlar), 1000)
        for ad, (_, _, _, _, kodlama, ayirici) in KAYITLAR.items():
            with self.subTest(kayit=ad):
                o = self.okunan[ad]
                self.assertEqual((o["kodlama"], o["ayirici"]), (kodlama, ayirici))
                self.assertEqual(o["baslik"][:3], ["Öğrenci No", "Ad Soyad", "Satır"])
                self.assertEqual(len(o["satirlar"]), len(self.durumlar))
                ayni_yazilan = 0
                for j, (s, (i, kutular, kutu, tur)) in enumerate(zip(o["satirlar"], self.durumlar)):
                    yer = "%s line %d" % (ad, s["satir_no"])
                    self.assertEqual((s["satir_no"], s["numara"], s["ad"], s["i"], s["neden"]),
                                     (j + 2, str(2024000 + j), ADLAR[j % len(ADLAR)], i, None), yer)
                    self.assertEqual(sorted(s["kutular"]), sorted(kutular), yer)
                    for k, metin in s["kutular"].items():
                        okunan, yazilan = Decimal(metin.replace(",", ".")), Decimal(kutular[k])
                        self.assertLessEqual(abs(okunan - yazilan), abs(yazilan) * Decimal("1e-9"),
                                             (yer, k, metin, kutular[k]))
                    self.assertEqual(s["farkli"], [], yer)
                    # Where Calc kept every digit typed, the model's verdict.
                    if all(v.replace(",", ".") == kutular[k] for k, v in s["kutular"].items()):
                        ayni_yazilan += 1
                        self.assertEqual(s["turler"][kutu], tur, (yer, kutu, kutular))
                self.assertGreater(ayni_yazilan, len(self.durumlar) // 2, ad)


if __name__ == "__main__":
    calistir()
