"""The table taken from the page into a real spreadsheet, LibreOffice Calc, as a student
takes it: the CSV file of each form ("nokta", "virgül") opened as a double-click opens it, with
the import dialog's own defaults (the separators tab, comma and semicolon; special numbers
off), and with the form's own separator, in the locale the form is for (English for the
decimal point, Turkish for the decimal comma); and the copied text as a paste takes it (tab;
special numbers on), in the same locales. Every number must arrive as a number with the
printed value, under the header, in 30 rows, for both answers. The file of a student's work
("Çalışmamı indir") is opened as a double-click opens it too: every number the student typed
arrives as a number. So are the teacher's page's marked file (in each form, in the locale
it is for) and grades file (in both locales): every field that is a plain number arrives as
that number, every other as text; in Turkish, the grades file's decimal points stay text. The files and the text come
from the pages themselves, in headless Chromium; LibreOffice runs headless, converting each
to flat ODS, whose cells are read back.

Usage: hesap_tablosu.py PAGE"""
import csv
import glob
import os
import re
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
from decimal import Decimal

import tablo_modeli as m
from ortak import AracYok, arguman_gerekir, calistir, eksik

SAYFA = os.path.abspath(arguman_gerekir(1, "hesap_tablosu.py PAGE")[0]) if __name__ == "__main__" else None
SURE = 30

# The form, the locale it is for (LibreOffice's language number and the process's locale),
# and its CSV separator.
BICIMLER = {"nokta": (1033, "en_US.UTF-8", 44), "virgul": (1055, "tr_TR.UTF-8", 59)}
AD = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}


# The student's work typed into two rows' boxes, in order: right numbers, a trailing zero,
# an own yᵢ, a slip, a number written with an exponent, one that is no number, and one that
# a spreadsheet would run as a formula.
CALISMA = {3: (("k0", "-0.0818731"), ("k1", "-0.0777794"), ("y", "0.7408180")),
           5: (("yi", "0.67032"), ("k0", "-0.067032"), ("k1", "-0.0603288"), ("k2", "-6.3848e-2"),
               ("k3", "abc"), ("y", "=1+1"))}


def hucreler(fods, konumlu=False):
    """The first sheet's cells, row by row: ("float", value) or ("string", text), a line
    break parting a text's paragraphs. `konumlu`: each cell in its column, None for an empty
    one; else the empty cells are left out."""
    satirlar = []
    for satir in ET.parse(fods).getroot().iter("{%s}table-row" % AD["table"]):
        hucre_listesi = []
        for h in satir.findall("{%s}table-cell" % AD["table"]):
            # A row's empty cells repeat to the sheet's last column.
            tekrar = min(int(h.get("{%s}number-columns-repeated" % AD["table"], "1")), 60)
            tur = h.get("{%s}value-type" % AD["office"])
            if tur is None:
                hucre_listesi.extend([None] * tekrar if konumlu else [])
                continue
            deger = h.get("{%s}value" % AD["office"]) if tur == "float" else \
                "\n".join(p.text or "" for p in h.findall("{%s}p" % AD["text"]))
            hucre_listesi.extend([(tur, deger)] * tekrar)
        while hucre_listesi and hucre_listesi[-1] is None:
            hucre_listesi.pop()
        if hucre_listesi:
            satirlar.append(hucre_listesi)
    return satirlar


def ogretmenden_al(dizin):
    """From the teacher's page beside the student's: a class of the model's cases marked, its
    marked file in both forms and its grades file, written to `dizin` as ogretmen-*.csv."""
    import tarayicilar
    from selenium.webdriver.common.by import By
    import ogretmen_sayfasi as o
    sinif = os.path.join(dizin, "sinif.txt")
    with open(sinif, "w", encoding="utf-8-sig", newline="") as f:
        f.write(o.csv_metni(o.sinif_satirlari(o.model_durumlari()[::13]), ";", virgul=True))
    motor = tarayicilar.Chromium()
    t = motor.t
    try:
        motor.git("file://" + os.path.join(os.path.dirname(SAYFA), "ogretmen.html"))
        t.find_element(By.ID, "dosya").send_keys(sinif)
        if not tarayicilar.bekle(t, lambda: t.find_element(By.ID, "okuma-durumu").text, SURE):
            raise AssertionError("the class was never read")
        t.find_element(By.ID, "notla").click()
        if not tarayicilar.bekle(t, lambda: t.find_element(By.ID, "sonuclar").is_displayed(), SURE):
            raise AssertionError("the class was never marked")
        for kimlik, ad in (("indir-isaretli-tr", "isaretli-virgul.csv"), ("indir-isaretli-en", "isaretli-nokta.csv"),
                           ("indir-notlar", "notlar.csv"), ("indir-isaretli-xlsx", "isaretli.xlsx"),
                           ("indir-notlar-xlsx", "notlar.xlsx")):
            baytlar, _ = motor.indirilen(t.find_element(By.ID, kimlik).click)
            with open(os.path.join(dizin, "ogretmen-" + ad), "wb") as f:
                f.write(baytlar)
    finally:
        motor.kapat()


# A class's columns imported into Calc as text ("2" for each of its nine), so that every digit
# typed stays; or in Calc's own way, where a number is read as a number.
METIN_SUTUNLARI = "/".join("%d/2" % j for j in range(1, 10))


def kitaplardan_al(dizin, profil):
    """A class of the model's cases as a teacher keeps it in a workbook: its CSV (Turkish)
    saved by Calc as .xlsx and .ods, its columns as text, and as .xlsx in Calc's own way;
    each given to the teacher's page and marked. Writes kitap-*.csv, each the page's marked
    file (English form), with kitap-csv.csv that of the CSV itself, and kitap-*.txt, the
    summary of each."""
    import tarayicilar
    from selenium.webdriver.common.by import By
    import ogretmen_sayfasi as o
    # Only lines a spreadsheet keeps as they are: numbers typed as a person types them, and
    # every line with all its columns.
    satirlar = [[str(2024000 + j), o.ADLAR[j % len(o.ADLAR)], str(i + 1)] + [k.get(a, "") for a in o.KUTULAR]
                for j, (i, k) in enumerate(o.model_durumlari()[::11])
                if all(re.match(r"^-?\d*\.\d+$", v) for v in k.values())]
    kaynak = os.path.join(dizin, "sinif.csv")
    with open(kaynak, "w", encoding="utf-8", newline="") as f:
        f.write(o.csv_metni(satirlar, ";", virgul=True))
    kitaplar = {"csv": kaynak}
    for ad, uzanti, sutunlar in (("metin-xlsx", "xlsx", METIN_SUTUNLARI), ("metin-ods", "ods", METIN_SUTUNLARI),
                                 ("sayi-xlsx", "xlsx", "")):
        cikti = os.path.join(dizin, ad)
        subprocess.run(["soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + profil,
                        "--infilter=CSV:59,34,76,1,%s,1055" % sutunlar, "--convert-to", uzanti, "--outdir", cikti,
                        kaynak], check=True, capture_output=True, timeout=300,
                       env=dict(os.environ, LC_ALL="tr_TR.UTF-8", LANG="tr_TR.UTF-8"))
        kitaplar[ad] = os.path.join(cikti, "sinif." + uzanti)
    motor = tarayicilar.Chromium()
    t = motor.t
    try:
        for ad, yol in kitaplar.items():
            motor.git("file://" + os.path.join(os.path.dirname(SAYFA), "ogretmen.html"))
            t.find_element(By.ID, "dosya").send_keys(yol)
            if not tarayicilar.bekle(t, lambda: "okundu" in t.find_element(By.ID, "okuma-durumu").text, SURE):
                raise AssertionError("%s was never read: %s" % (ad, t.find_element(By.ID, "okuma-durumu").text))
            durum = t.find_element(By.ID, "okuma-durumu").text
            t.find_element(By.ID, "notla").click()
            if not tarayicilar.bekle(t, lambda: t.find_element(By.ID, "sonuclar").is_displayed(), SURE):
                raise AssertionError("%s was never marked" % ad)
            baytlar, _ = motor.indirilen(t.find_element(By.ID, "indir-isaretli-en").click)
            with open(os.path.join(dizin, "kitap-%s.csv" % ad), "wb") as f:
                f.write(baytlar)
            with open(os.path.join(dizin, "kitap-%s.txt" % ad), "w", encoding="utf-8") as f:
                f.write(durum + "\n" + t.find_element(By.ID, "ozet").text)
    finally:
        motor.kapat()


def sayfadan_al(dizin):
    """From the page, for both answers and both forms: the CSV it saves and the text it
    copies, written to `dizin` as NAME-ANSWER.csv and kopya-FORM-ANSWER.csv."""
    import tarayicilar
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    motor = tarayicilar.Chromium()
    t = motor.t
    asama = "return document.getElementById('dokum').dataset.asama"
    try:
        for cevap in ("1", "0"):
            motor.git("file://" + SAYFA)
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "bekliyor", SURE):
                raise AssertionError("the question never came")
            motor.yapistir(cevap + "\n")
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "duraklatildi", SURE):
                raise AssertionError("the table never came")
            for bicim in BICIMLER:
                t.find_element(By.CSS_SELECTOR, "input[name=ayirici][value=%s]" % bicim).click()
                baytlar, ad = motor.indirilen(t.find_element(By.ID, "csv-indir").click)
                with open(os.path.join(dizin, "%s-%s.csv" % (ad[:-4], cevap)), "wb") as f:
                    f.write(baytlar)
                t.execute_script(
                    "window.rk4_panoya = [];"
                    "navigator.clipboard.writeText = m => { window.rk4_panoya.push(m); return Promise.resolve(); };")
                t.find_element(By.ID, "kopyala").click()
                if not tarayicilar.bekle(t, lambda: t.execute_script("return window.rk4_panoya.length") == 1):
                    raise AssertionError("nothing was copied")
                # Given to LibreOffice's text import as a .csv, which the import filter reads.
                with open(os.path.join(dizin, "kopya-%s-%s.csv" % (bicim, cevap)), "w",
                          encoding="utf-8", newline="") as f:
                    f.write(t.execute_script("return window.rk4_panoya[0]"))
        # The student's work, in two rows, handed in as a file in both forms.
        t.find_element(By.ID, "ogrenci-ad").send_keys("Ayşe Yılmaz")
        t.find_element(By.ID, "ogrenci-numara").send_keys("2024001")
        for n, kutular in CALISMA.items():
            t.execute_script("arguments[0].click()",
                             t.find_element(By.CSS_SELECTOR, "#tablo tbody tr:nth-child(%d) th" % n))
            if not tarayicilar.bekle(t, lambda: t.execute_script(
                    "return document.getElementById('adim-basligi').textContent")
                    .startswith("%d. satır" % n), SURE):
                raise AssertionError("the step of row %d never opened" % n)
            for ad, metin in kutular:
                t.find_element(By.ID, "denetim-" + ad).send_keys(metin + Keys.ENTER)
        for bicim in BICIMLER:
            t.find_element(By.CSS_SELECTOR, "input[name=ayirici][value=%s]" % bicim).click()
            baytlar, ad = motor.indirilen(t.find_element(By.ID, "calismami-indir").click)
            with open(os.path.join(dizin, "calisma-%s.csv" % bicim), "wb") as f:
                f.write(baytlar)
    finally:
        motor.kapat()


class HesapTablosu(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        neden = eksik("soffice", "python:selenium", "chromium", "chromedriver", burada=True)
        if neden:
            raise AracYok(neden)
        yereller = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        for _, yerel, _ in BICIMLER.values():
            if yerel.replace("UTF-8", "utf8") not in yereller:
                raise AracYok("no %s locale (Debian package locales, with it in "
                              "/etc/locale.gen and locale-gen run)" % yerel)
        cls.gecici = tempfile.TemporaryDirectory(prefix="rk4-hesap-tablosu-")
        cls.dosyalar = os.path.join(cls.gecici.name, "dosyalar")
        os.makedirs(cls.dosyalar)
        sayfadan_al(cls.dosyalar)
        ogretmenden_al(cls.dosyalar)
        kitaplardan_al(cls.dosyalar, os.path.join(cls.gecici.name, "profil"))
        print("from the page: " + ", ".join(sorted(os.listdir(cls.dosyalar))))

    @classmethod
    def tearDownClass(cls):
        cls.gecici.cleanup()

    def ac(self, dosyalar, yerel, dil, ayiricilar, ozel_sayilar, okuyucu=hucreler):
        """Opens the files in LibreOffice with these import options; returns their cells."""
        cikti = tempfile.mkdtemp(dir=self.gecici.name)
        secenekler = "CSV:%s,34,76,1,,%d,false,%s" % ("/".join(map(str, ayiricilar)), dil,
                                                      "true" if ozel_sayilar else "false")
        subprocess.run(["soffice", "--headless", "--norestore",
                        "-env:UserInstallation=file://" + os.path.join(self.gecici.name, "profil"),
                        "--infilter=" + secenekler, "--convert-to", "fods", "--outdir", cikti,
                        *dosyalar], check=True, capture_output=True, timeout=300,
                       env=dict(os.environ, LC_ALL=yerel, LANG=yerel))
        return {os.path.basename(d): okuyucu(os.path.join(
            cikti, os.path.splitext(os.path.basename(d))[0] + ".fods")) for d in dosyalar}

    def sayilar_dogru(self, okunan, gercek_degerler, ad):
        baslik, satirlar = m.basilan_satirlar(gercek_degerler)
        self.assertEqual(okunan[0], [("string", b) for b in baslik], ad)
        self.assertEqual(len(okunan), 31, ad)
        for satir, (beklenen_satir) in zip(okunan[1:], satirlar):
            self.assertEqual([t for t, _ in satir], ["float"] * len(beklenen_satir), (ad, satir))
            self.assertEqual([Decimal(v) for _, v in satir], [Decimal(v) for v in beklenen_satir],
                             ad)

    def test_csv_cift_tiklayinca_ve_kendi_ayiriciyla(self):
        for bicim, (dil, yerel, ayirici) in BICIMLER.items():
            dosyalar = sorted(glob.glob(os.path.join(self.dosyalar, "rk4-tablo-%s-*.csv" % bicim)))
            self.assertEqual(len(dosyalar), 2)
            for ayiricilar in ((9, 44, 59), (ayirici,)):
                with self.subTest(bicim=bicim, ayiricilar=ayiricilar):
                    for ad, okunan in self.ac(dosyalar, yerel, dil, ayiricilar, False).items():
                        self.sayilar_dogru(okunan, ad.endswith("-1.csv"), ad)

    def test_yapistirilan_metin(self):
        for bicim, (dil, yerel, _) in BICIMLER.items():
            with self.subTest(bicim=bicim):
                dosyalar = sorted(glob.glob(os.path.join(self.dosyalar, "kopya-%s-*.csv" % bicim)))
                self.assertEqual(len(dosyalar), 2)
                for ad, okunan in self.ac(dosyalar, yerel, dil, (9,), True).items():
                    self.sayilar_dogru(okunan, ad.endswith("-1.csv"), ad)

    def test_calisma_dosyasi(self):
        # The file a student hands in, double-clicked in the locale of its form: the header
        # and the words as text, the row and every number typed as a number of the typed
        # value, the box that holds no number as its text, and one typed as a formula as
        # text too, after its apostrophe, not run.
        for bicim, (dil, yerel, ayirici) in BICIMLER.items():
            with self.subTest(bicim=bicim):
                dosya = os.path.join(self.dosyalar, "calisma-%s.csv" % bicim)
                okunan = self.ac([dosya], yerel, dil, (9, 44, 59), False)[os.path.basename(dosya)]
                self.assertEqual([d for _, d in okunan[0]][:6],
                                 ["Ad Soyad", "Numara", "Satır", "Kutu", "Sayı", "Tür"])
                beklenen = [(n, ad, metin) for n, kutular in CALISMA.items() for ad, metin in kutular]
                self.assertEqual(len(okunan), 1 + len(beklenen))
                for satir, (n, ad, metin) in zip(okunan[1:], beklenen):
                    self.assertEqual(satir[0], ("string", "Ayşe Yılmaz"))
                    self.assertEqual(satir[2], ("float", str(n)), satir)
                    if metin == "abc":
                        self.assertEqual(satir[4], ("string", "abc"), satir)
                    elif metin.startswith("="):
                        # Text, never a formula run as the file opens.
                        self.assertEqual(satir[4], ("string", "'" + metin), satir)
                    else:
                        self.assertEqual(satir[4][0], "float", (bicim, satir))
                        self.assertEqual(Decimal(satir[4][1]), Decimal(metin), (bicim, satir))
                    self.assertEqual(satir[5][0], "string", satir)

    def test_ogretmen_dosyalari(self):
        # The teacher's files, double-clicked: each field that is a plain number (in the
        # file's own decimal separator) arrives as that number; a name, a kind, a slip, a
        # sentence, and a box that is no number, as text.
        sayi = {"isaretli-virgul": re.compile(r"^-?\d+(,\d+)?$"), "isaretli-nokta": re.compile(r"^-?\d+(\.\d+)?$"),
                "notlar": re.compile(r"^-?\d+(\.\d+)?$")}
        # Special numbers detected too, as a paste or the import dialog may: a kind is never
        # read as a logical value. (The grades file is for a learning system, in decimal
        # points, and in Turkish not for opening so.)
        acilislar = [("isaretli-virgul", "virgul", False), ("isaretli-nokta", "nokta", False),
                     ("notlar", "virgul", False), ("notlar", "nokta", False),
                     ("isaretli-virgul", "virgul", True), ("isaretli-nokta", "nokta", True), ("notlar", "nokta", True)]
        for ad, bicim, ozel in acilislar:
            dil, yerel, _ = BICIMLER[bicim]
            with self.subTest(dosya=ad, bicim=bicim, ozel_sayilar=ozel):
                dosya = os.path.join(self.dosyalar, "ogretmen-%s.csv" % ad)
                with open(dosya, encoding="utf-8-sig", newline="") as f:
                    yazilan = list(csv.reader(f, delimiter=";" if ad == "isaretli-virgul" else ","))
                okunan = self.ac([dosya], yerel, dil, (9, 44, 59), ozel, lambda f: hucreler(f, konumlu=True))[os.path.basename(dosya)]
                self.assertEqual(len(okunan), len(yazilan))
                sayilar = 0
                for satir, alanlar in zip(okunan, yazilan):
                    satir = satir + [None] * (len(alanlar) - len(satir))
                    self.assertEqual(len(satir), len(alanlar), alanlar)
                    for hucre, alan in zip(satir, alanlar):
                        if alan == "":
                            self.assertIsNone(hucre, alanlar)
                        elif ad == "notlar" and bicim == "virgul" and "." in alan:
                            # The grades file is for a learning system, in decimal points: a
                            # Turkish spreadsheet keeps 1.5 as the text it is, never a date.
                            self.assertEqual(hucre, ("string", alan), alanlar)
                        elif sayi[ad].match(alan):
                            sayilar += 1
                            self.assertEqual(hucre[0], "float", (alan, alanlar))
                            self.assertEqual(Decimal(hucre[1]), Decimal(alan.replace(",", ".")), alanlar)
                        else:
                            self.assertEqual(hucre, ("string", alan), alanlar)
                self.assertGreater(sayilar, len(yazilan))


    def test_ogretmen_kitaplari(self):
        # The marked file and the grades file as workbooks, opened in Calc in Turkish and in
        # English: every field the CSV writes as a plain number is that number, shown with
        # the digits it was written with; every other field, a student's number among them,
        # is the CSV's text. No cell is a logical value or a date.
        for ad, csv_adi in (("isaretli", "isaretli-nokta"), ("notlar", "notlar")):
            with open(os.path.join(self.dosyalar, "ogretmen-%s.csv" % csv_adi), encoding="utf-8-sig", newline="") as f:
                yazilan = list(csv.reader(f))
            numara = yazilan[0].index("Numara")
            for bicim in ("virgul", "nokta"):
                dil, yerel, _ = BICIMLER[bicim]
                with self.subTest(dosya=ad, bicim=bicim):
                    dosya = os.path.join(self.dosyalar, "ogretmen-%s.xlsx" % ad)
                    okunan = self.ac([dosya], yerel, dil, (44,), False, lambda f: (hucreler(f, konumlu=True), gorunen(f)))
                    hucre_satirlari, gorunenler = okunan[os.path.basename(dosya)]
                    self.assertEqual(len(hucre_satirlari), len(yazilan))
                    sayilar = 0
                    for satir, goster, alanlar in zip(hucre_satirlari, gorunenler, yazilan):
                        satir = satir + [None] * (len(alanlar) - len(satir))
                        for j, (hucre, alan) in enumerate(zip(satir, alanlar)):
                            if alan == "":
                                self.assertIsNone(hucre, alanlar)
                            elif j != numara and re.match(r"^-?\d+(\.\d+)?$", alan):
                                sayilar += 1
                                self.assertEqual(hucre[0], "float", (alan, alanlar))
                                self.assertEqual(Decimal(hucre[1]), Decimal(alan), alanlar)
                                self.assertEqual(goster[j], alan.replace(".", ",") if bicim == "virgul" else alan)
                            else:
                                # Text that a spreadsheet would take for a formula or a number has an apostrophe
                                # before it in the CSV only.
                                self.assertEqual((hucre[0], goster[j]), ("string", alan[1:] if alan.startswith("'") else alan),
                                                 alanlar)
                    self.assertGreater(sayilar, len(yazilan))

    def test_kitaptan_okunan(self):
        # A class kept in a workbook, its answer columns as text, is marked as its CSV is,
        # line for line and digit for digit, from .xlsx and from .ods. Saved in Calc's own
        # way, its numbers lose their trailing zeros: the page says so, once, with what to do.
        with open(os.path.join(self.dosyalar, "kitap-csv.csv"), encoding="utf-8") as f:
            csv_ile = f.read()
        self.assertGreater(csv_ile.count("\n"), 50)
        for ad in ("metin-xlsx", "metin-ods"):
            with self.subTest(kitap=ad):
                with open(os.path.join(self.dosyalar, "kitap-%s.csv" % ad), encoding="utf-8") as f:
                    self.assertEqual(f.read(), csv_ile)
                with open(os.path.join(self.dosyalar, "kitap-%s.txt" % ad), encoding="utf-8") as f:
                    ozet = f.read()
                self.assertIn("“sinif.%s” çalışma kitabı olarak okundu" % ad[-4:].lstrip("-"), ozet)
                self.assertNotIn("Hesap tablosu uyarısı", ozet)
        with open(os.path.join(self.dosyalar, "kitap-sayi-xlsx.txt"), encoding="utf-8") as f:
            ozet = f.read()
        self.assertIn("Hesap tablosu uyarısı", ozet)
        self.assertEqual(ozet.count("Hesap tablosu uyarısı"), 1)
        self.assertIn("sondaki sıfırları siler", ozet)
        self.assertIn("“Metin” olarak biçimlendirin", ozet)


def paragraf_metni(p):
    """A paragraph's text, a line break inside it as a new line."""
    parcalar = [p.text or ""]
    for o in p:
        parcalar.append("\n" if o.tag == "{%s}line-break" % AD["text"] else "".join(o.itertext()))
        parcalar.append(o.tail or "")
    return "".join(parcalar)


def gorunen(fods):
    """The first sheet's cells as shown, row by row, each in its column ("" for an empty one)."""
    satirlar = []
    for satir in ET.parse(fods).getroot().iter("{%s}table-row" % AD["table"]):
        hucre_listesi = []
        for h in satir.findall("{%s}table-cell" % AD["table"]):
            tekrar = min(int(h.get("{%s}number-columns-repeated" % AD["table"], "1")), 60)
            hucre_listesi.extend(["\n".join(paragraf_metni(p) for p in h.findall("{%s}p" % AD["text"]))] * tekrar)
        while hucre_listesi and hucre_listesi[-1] == "":
            hucre_listesi.pop()
        if hucre_listesi:
            satirlar.append(hucre_listesi)
    return satirlar


if __name__ == "__main__":
    calistir()
