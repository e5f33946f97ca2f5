"""The teacher's page ogretmen.html in a real browser, opened from file:// as a teacher opens
it, with no network: a class's file opened (UTF-8 with a BOM, Turkish semicolons; Windows-1254
with Turkish names), cells pasted from a spreadsheet, columns of unknown headers mapped by hand;
the first lines and every line that will not be marked shown before marking; the class marked
in the page's worker; the three files downloaded; the summary and the feedback sheets printed;
and nothing of the class left in the browser after a reload.

The class is every case of the checker's model (tests/adim_modeli.py: right numbers, own
numbers, slips, cuts, early roundings, too few digits, empty boxes, boxes that are no number),
a line each, and lines that cannot be marked. What the page must hand out is worked out by the
marking's modules under node against the model's table and held values
(tests/sayfa_betikleri/ogretmen_sayfasi/sinif_ciktisi.js), whose verdicts the node tests hold to the model's;
the page runs the program itself for its table, so equal files also say that the program's
printed table and held values are the model's. The files are opened in LibreOffice Calc, in
Turkish and English, and every number must arrive as a number.

Usage: ogretmen_sayfasi.py PAGE OUTPUT_DIR chromium|webkit [CLASS or CLASS.TEST ...]"""
import base64
import csv
import functools
import io
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time
import unittest
from decimal import ROUND_HALF_UP, Decimal

import odev_baglantisi
from arizalar import ARIZALI_ISCI, ISCISIZ, NOTLAMA_SURESI, SOYLEME_PAYI, sayfanin
from ortak import BURADA, AracYok, eksik, gerekir
from sayfa import AXE, axe_ihlalleri, ister, komut_satiri, motorla_calistir

try:
    import tarayicilar
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select
except ImportError:
    tarayicilar = None

SAYFA = CIKTI_DIZINI = MOTOR = ""
SURE = 60  # seconds to wait for any one thing, the whole model's class marked among them
KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"]
ADLAR = ["Şükrü Öztürk", "İpek Çağlar", "Ayşe Yılmaz", "Gülşen Ilgaz", "Çiğdem Ünal"]
BASLIK = ["Öğrenci No", "Ad Soyad", "Satır", "yi", "k0", "k1", "k2", "k3", "yi+1"]


@functools.lru_cache(maxsize=None)
def adim_modeli_json():
    """The step model's output (adim_modeli.py), as JSON text: worked out once for a run, as
    it takes a while; read where the run has it already (RK4_ADIM_MODELI, which CTest's
    fixture adim_modeli writes)."""
    if os.environ.get("RK4_ADIM_MODELI"):
        with open(os.environ["RK4_ADIM_MODELI"], encoding="utf-8") as f:
            return f.read()
    return subprocess.run(["python3", "adim_modeli.py"], cwd=BURADA, check=True,
                          capture_output=True, text=True).stdout


def ogrenci_durumlari():
    """The model's cases of a student's box: (row index, every box typed, the box judged,
    its kind)."""
    return [(i, dict(kutular, **{ad: metin}), ad, tur)
            for i, kutular, ad, metin, tur, *_ in json.loads(adim_modeli_json())["ogrenci"]]


def model_durumlari():
    """Each of the model's cases as a class's line takes it: (row index, every box typed)."""
    return [(i, kutular) for i, kutular, _, _ in ogrenci_durumlari()]


def sinif_satirlari(durumlar, ilk=2024000):
    """A line per case, each its own student, then the lines that cannot be marked (a row
    outside 1-30, no student number, too few columns, the first student's row again) and a
    name with a line break and a separator inside its quotes."""
    satirlar = [[str(ilk + j), ADLAR[j % len(ADLAR)], str(i + 1)] + [k.get(a, "") for a in KUTULAR]
                for j, (i, k) in enumerate(durumlar)]
    ilk_satir = satirlar[0]
    return satirlar + [
        ["3000001", "Can Er", "40", "", "-0.1", "", "", "", ""],
        ["", "Numarasız Öğrenci", "3", "", "", "", "", "", ""],
        ["3000002", "Kısa Satır", "2"],
        list(ilk_satir),
        ["3000003", "Ali;\nVeli", "1", "", "-0.1", "-0.095", "", "", ""],
    ]


def csv_metni(satirlar, ayirici, baslik=BASLIK, virgul=False):
    f = io.StringIO()
    w = csv.writer(f, delimiter=ayirici, lineterminator="\r\n")
    if baslik:
        w.writerow(baslik)
    for s in satirlar:
        w.writerow([h.replace(".", ",") if virgul and h[:1] in "-0123456789" and "e" not in h else h
                    for h in s])
    return f.getvalue()


def altmis_ogrenci(sayi=60):
    """A class of 60 students (2025000 on), or `sayi`, each with three of the model's cases
    drawn at random, the same every run: a class's lines, for its printed summary and sheets."""
    tum = model_durumlari()
    rastgele = random.Random(46)
    satirlar = []
    for o in range(sayi):
        for i, kutular in rastgele.sample(tum, 3):
            # Three different rows for a student: the model's case moved nowhere, its row
            # kept; a student with one row twice keeps only the first.
            satirlar.append([str(2025000 + o), ADLAR[o % len(ADLAR)], str(i + 1)] +
                            [kutular.get(a, "") for a in KUTULAR])
    return satirlar


def pdf_sayfalari(yol):
    """How many pages the PDF at `yol` has, as pdfinfo reads it."""
    bilgi = subprocess.run(["pdfinfo", yol], capture_output=True, text=True, check=True).stdout
    return int([s for s in bilgi.splitlines() if s.startswith("Pages:")][0].split()[1])


# The words of the summary's and the sheets' cells broken across lines, as [word, cell]: a
# word may be shown on two lines only where it is longer than any number a student writes
# out in full, so that no heading, kind or number is cut into pieces. A line may end after
# an ellipsis ("k1…k4"), as after a space.
KIRIK_SOZCUKLER = """
    const kirik = [];
    for (const hucre of document.querySelectorAll(
            '.sinif-ozeti th, .sinif-ozeti td, .geri-bildirim th, .geri-bildirim td')) {
        const yuruyen = document.createTreeWalker(hucre, NodeFilter.SHOW_TEXT,
            (d) => d.parentElement.closest('svg') ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT);
        for (let d = yuruyen.nextNode(); d; d = yuruyen.nextNode()) {
            for (const s of d.data.matchAll(/[^\\s…]+…?/g)) {
                if ([...s[0]].length > 16) continue;
                const r = document.createRange();
                r.setStart(d, s.index);
                r.setEnd(d, s.index + s[0].length);
                const ustler = [...r.getClientRects()].filter((k) => k.width > 0).map((k) => k.top);
                if (Math.max(...ustler) - Math.min(...ustler) > 6) kirik.push([s[0], hucre.textContent]);
            }
        }
    }
    return kirik;"""


def beklenen(yol, ayarlar=None, esleme=None):
    """What the marking's modules give for the file at `yol` against the model's table."""
    return json.loads(subprocess.run(
        ["node", "sayfa_betikleri/ogretmen_sayfasi/sinif_ciktisi.js", yol, json.dumps(ayarlar or {}),
         json.dumps(esleme)], input=adim_modeli_json(), cwd=BURADA, check=True,
        capture_output=True, text=True).stdout)


@gerekir("node")
class OgretmenTesti(unittest.TestCase):
    """The browser, opened once for a class of tests, and a teacher's steps on the page."""

    @classmethod
    def setUpClass(cls):
        if tarayicilar is None:
            raise AracYok("no python3-selenium for " + sys.executable)
        neden = eksik(*tarayicilar.GEREKENLER[MOTOR], burada=True)
        if neden:
            raise AracYok(neden)
        cls.gecici = tempfile.TemporaryDirectory(prefix="rk4-ogretmen-")
        cls.motor = tarayicilar.MOTORLAR[MOTOR]()
        cls.t = cls.motor.t
        cls.adres = "file://" + SAYFA

    @classmethod
    def tearDownClass(cls):
        cls.motor.kapat()
        cls.gecici.cleanup()

    def yaz(self, ad, metin, kodlama="utf-8-sig"):
        yol = os.path.join(self.gecici.name, ad)
        with open(yol, "w", encoding=kodlama, newline="") as f:
            f.write(metin)
        return yol

    def bekle(self, kosul, ne, sure=SURE):
        if not tarayicilar.bekle(self.t, kosul, sure):
            self.fail("never came: " + ne)

    def ogeden(self, kimlik):
        return self.t.find_element(By.ID, kimlik)

    def ac(self):
        self.motor.git(self.adres)
        self.bekle(lambda: self.t.execute_script("return document.readyState") == "complete"
                   and self.ogeden("kutu-puanlari").text != "", "the page")

    def dosya_ver(self, yol):
        self.ogeden("dosya").send_keys(yol)
        self.bekle(lambda: self.ogeden("okuma-durumu").text not in ("", "Okunuyor…"), "the file read")

    def notla(self):
        self.ogeden("notla").click()
        self.bekle(lambda: self.ogeden("notlama-durumu").text.startswith("Notlandırıldı"),
                   "the marks (%s)" % self.ogeden("notlama-durumu").text)

    def notlandigi_yer(self):
        """Where the last marking was done: "isci", in the worker, or "sayfa", on the page."""
        return self.ogeden("notlama-durumu").get_attribute("data-notlandigi-yer")

    def indir(self, kimlik):
        baytlar, ad = self.motor.indirilen(self.ogeden(kimlik).click)
        return baytlar.decode("utf-8"), ad

    def dosyalar_ayni(self, b, ad):
        for kimlik, anahtar, son in (("indir-isaretli-tr", "isaretli_virgul", "-isaretli.csv"),
                                     ("indir-isaretli-en", "isaretli_nokta", "-isaretli-en.csv"),
                                     ("indir-notlar", "notlar", "-notlar.csv")):
            with self.subTest(dosya=kimlik):
                metin, dosya_adi = self.indir(kimlik)
                self.assertEqual(dosya_adi, ad + son)
                self.assertEqual(metin, b["dosyalar"][anahtar])


class Notlama(OgretmenTesti):
    """A class's file opened and marked: what is read is shown first, the marks are the
    checker's, every line is in the marked file, and nothing leaves the machine."""

    def test_modelin_sinifi(self):
        metin = csv_metni(sinif_satirlari(model_durumlari()), ";", virgul=True)
        yol = self.yaz("vize.csv", metin)
        b = beklenen(yol)
        self.motor.izleyerek_ac(self.ac)
        self.dosya_ver(yol)
        durum = self.ogeden("okuma-durumu").text
        self.assertIn("“vize.csv” UTF-8 (BOM ile) olarak okundu; ayırıcı noktalı virgül, başlık satırıyla.", durum)
        self.assertIn("%d satır okundu, %d satır notlandırılamayacak." % (b["satir"], len(b["notlanmayan"])), durum)
        # The first lines as read, each column under the field it is taken for.
        secilen = [Select(s).first_selected_option.text for s in
                   self.t.find_elements(By.CSS_SELECTOR, "#onizleme-tablosu select")]
        self.assertEqual(secilen, ["öğrenci numarası", "ad", "satır", "yᵢ", "k0", "k1", "k2", "k3", "yᵢ₊₁"])
        ilk = [h.text for h in self.t.find_elements(By.CSS_SELECTOR, "#onizleme-tablosu tbody tr:first-child > *")]
        self.assertEqual(ilk[:4], ["2", "2024000", ADLAR[0], metin.split("\r\n")[1].split(";")[2]])
        # Every line that will not be marked, and every box that is no number, by its line.
        sorunlar = self.t.execute_script(
            "return [...document.querySelectorAll('#okuma-sorunlari li')].map(li => li.textContent);")
        self.assertEqual(sorunlar, b["notlanmayan"] + b["hatalar"])
        for parca in ("satır numarası “40”", "öğrenci numarası yok", "sütun eksik",
                      "2024000 numaralı öğrencinin"):
            self.assertTrue(any(parca in n for n in b["notlanmayan"]), parca)

        self.notla()
        cubuk = self.t.execute_script("const p = document.getElementById('ilerleme');"
                                      "return [p.value, p.max];")
        self.assertEqual(cubuk, [b["satir"], b["satir"]])
        self.assertIn("Notlandırıldı: %d öğrenci, %d satır." % (b["ogrenci"], b["satir"]),
                      self.ogeden("notlama-durumu").text)
        self.dosyalar_ayni(b, "vize")
        # The summary's slips, most common first, with their counts, as the modules count them.
        yanlislar = self.t.execute_script(
            "return [...document.querySelector('.sinif-ozeti .yanlislar').tBodies[0].rows]"
            ".map(r => [r.cells[0].textContent, Number(r.cells[2].querySelector('span').textContent),"
            "           Number(r.querySelector('rect').getAttribute('width')), r.cells[3].textContent,"
            "           r.cells[1].textContent]);")
        self.assertEqual([y[:2] for y in yanlislar], [[y["ad"], y["sayi"]] for y in b["ozet"]["yanlislar"]])
        self.assertEqual([y[3] for y in yanlislar], [", ".join(y["ogrenciler"]) for y in b["ozet"]["yanlislar"]])
        self.assertEqual([y[4] for y in yanlislar], [", ".join(y["kutular"]) for y in b["ozet"]["yanlislar"]])
        self.assertGreater(len(yanlislar), 10)
        # The bars, most common first, as long as their counts, the longest the whole length.
        en_cok = yanlislar[0][1]
        for ad, sayi, uzunluk, _, _ in yanlislar:
            self.assertAlmostEqual(uzunluk, max(2, 200 * sayi / en_cok), delta=0.5, msg=ad)

        # A box of hundreds of digits breaks where it must: the page is no wider than its
        # window, with the list of what will not be marked and the sheets open.
        genislik = self.t.execute_script(
            "document.getElementById('sorunlar-kutusu').open = true;"
            "document.getElementById('sayfalar-kutusu').open = true;"
            "return [document.documentElement.scrollWidth, document.documentElement.clientWidth];")
        self.assertLessEqual(genislik[0], genislik[1])
        self.assertEqual(self.t.execute_script(KIRIK_SOZCUKLER), [])
        kayitlar, istekler = self.motor.uyarilar_ve_istekler()
        self.assertEqual(kayitlar, [])
        # Besides the page, at most its marking's worker, from a Blob it made.
        baska = [i for i in istekler if i != self.adres]
        self.assertTrue(all(i.startswith("blob:") for i in baska), baska)
        self.t.execute_script("document.getElementById('sorunlar-kutusu').open = false;"
                              "document.getElementById('sayfalar-kutusu').open = false;")
        self.motor.ekran_goruntusu(os.path.join(CIKTI_DIZINI, "ogretmen-ozet.png"))

    def test_windows_1254(self):
        satirlar = sinif_satirlari(model_durumlari()[:40])
        yol = self.yaz("sube-b.csv", csv_metni(satirlar, ";", virgul=True), kodlama="cp1254")
        b = beklenen(yol)
        self.ac()
        self.dosya_ver(yol)
        self.assertIn("Windows-1254 olarak okundu", self.ogeden("okuma-durumu").text)
        adlar = [td.text for td in self.t.find_elements(By.CSS_SELECTOR, "#onizleme-tablosu tbody td:nth-of-type(2)")]
        self.assertEqual(adlar, ADLAR[:5])
        self.notla()
        self.dosyalar_ayni(b, "sube-b")

        self.katilimcilarla(b, lambda liste: self.yaz("katilimcilar.csv", "\n".join(liste) + "\n", kodlama="utf-8"))

    @gerekir("soffice")
    def test_katilimcilar_kitapta(self):
        # The participants as Moodle's workbook download gives them (here a workbook saved by
        # LibreOffice, its ID numbers as text): read as the CSV is.
        yol = self.yaz("sube-c.csv", csv_metni(sinif_satirlari(model_durumlari()[:40]), ";", virgul=True))
        b = beklenen(yol)
        self.ac()
        self.dosya_ver(yol)
        self.notla()

        def kitap(liste):
            kaynak = self.yaz("katilimcilar.csv", "\n".join(liste) + "\n", kodlama="utf-8")
            subprocess.run(["soffice", "--headless", "--norestore",
                            "-env:UserInstallation=file://" + os.path.join(self.gecici.name, "profil"),
                            "--infilter=CSV:44,34,76,1,3/2,1055", "--convert-to", "xlsx",
                            "--outdir", os.path.join(self.gecici.name, "kitap"), kaynak],
                           check=True, capture_output=True, timeout=300)
            return os.path.join(self.gecici.name, "kitap", "katilimcilar.xlsx")
        self.katilimcilarla(b, kitap)

    def katilimcilarla(self, b, dosyasi):
        """The course's participants, as Moodle's Turkish download gives them, without the
        class's first student and with one who handed nothing in, in the file `dosyasi(lines)`
        makes: the first is named before the grades file is made, and left out of it, as
        Moodle would stop at the number."""
        notlar = list(csv.reader(io.StringIO(b["dosyalar"]["notlar"].lstrip("\ufeff"))))[1:]
        numaralar = [n[0] for n in notlar]
        liste = ["Adı,Soyadı,Kimlik numarası,E-posta adresi,Roller,Gruplar"] + [
            "Ad%d,Soyad,%s,o%d@ornek.edu.tr,Öğrenci,Grup yok" % (j, n, j) for j, n in enumerate(numaralar[1:] + ["2099999"])]
        self.ogeden("katilimcilar").send_keys(dosyasi(liste))
        self.bekle(lambda: "okundu" in self.ogeden("katilimci-durumu").text, "the participants read")
        self.notla()
        ozet = self.ogeden("ozet").text
        self.assertIn("Kursun katılımcı listesinde olmayan 1 öğrenci not dosyasına yazılmadı", ozet)
        self.assertIn(numaralar[0], ozet)
        self.assertIn("2099999 (Ad%d Soyad)" % (len(numaralar) - 1), ozet)
        metin, _ = self.indir("indir-notlar")
        self.assertEqual([n[0] for n in list(csv.reader(io.StringIO(metin.lstrip("\ufeff"))))[1:]], numaralar[1:])


class BozukDosyalar(OgretmenTesti):
    """Files that are not the clean CSV the page expects, each given as a teacher gives it:
    every line marked or named by its number, in the marked file too, or the file refused in
    a sentence that says why, with nothing to mark; a line of thousands of cells is never
    drawn cell by cell."""

    def sorunlar(self):
        return [li.get_attribute("textContent") for li in
                self.t.find_elements(By.CSS_SELECTOR, "#okuma-sorunlari li")]

    def reddedilir(self, ad, baytlar, beklenen):
        yol = os.path.join(self.gecici.name, ad)
        with open(yol, "wb") as f:
            f.write(baytlar)
        self.ac()
        self.dosya_ver(yol)
        durum = self.ogeden("okuma-durumu").text
        self.assertRegex(durum, beklenen)
        self.assertFalse(self.ogeden("onizleme").is_displayed())
        self.assertFalse(self.ogeden("notla").is_enabled())
        self.assertLessEqual(len(self.t.find_elements(By.CSS_SELECTOR, "#onizleme-tablosu select")), 50)

    def test_tirnak_ve_genislik(self):
        # Line 3's name has a quote that does not close; line 4's numbers are written with
        # decimal commas in a file separated by commas. Every other line is marked.
        satirlar = sinif_satirlari(model_durumlari()[:14])[:14]
        satirlar[1][1] = '"Deli" Ali'
        metin = csv_metni(satirlar, ",", baslik=["Student ID", "Name", "Row", "y_i", "k0", "k1", "k2", "k3", "y_{i+1}"])
        hatlar = metin.split("\r\n")
        hatlar[2] = hatlar[2].replace('"""Deli"" Ali"', '"Deli" Ali')
        hatlar[3] = ",".join(h.replace(".", ",") for h in hatlar[3].split(","))
        yol = self.yaz("bozuk.csv", "\r\n".join(hatlar))
        b = beklenen(yol)
        self.ac()
        self.dosya_ver(yol)
        self.assertRegex(self.ogeden("okuma-durumu").text, r"14 satır okundu, 2 satır notlandırılamayacak\.$")
        sorunlar = self.sorunlar()
        self.assertRegex(sorunlar[0], r"^Dosya virgülle ayrılmış, ama 1 satırında öteki satırlardan çok hücre var")
        self.assertTrue(sorunlar[1].startswith("3. satır: tırnak işaretleri eşleşmiyor"), sorunlar[1])
        self.assertRegex(sorunlar[2], r"^4\. satır: \d+ hücre var, başlıkta 9; sütunları kaymış olabilir")
        self.notla()
        isaretli, _ = self.indir("indir-isaretli-en")
        self.assertEqual(isaretli, b["dosyalar"]["isaretli_nokta"])
        # Every line of the file is a line of the marked file, by its number.
        okunan = list(csv.reader(io.StringIO(isaretli.lstrip("\ufeff"))))
        self.assertEqual([s[0] for s in okunan[1:]], [str(n) for n in range(2, 16)])

    def test_metin_olmayan_dosyalar(self):
        metin = csv_metni(sinif_satirlari(model_durumlari()[:3])[:3], ";", virgul=True)
        for ad, baytlar, beklenen_durum in (
                ("resim.csv", b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 4,
                 r"^“resim\.csv” bir metin dosyası değil; bir PNG resmi gibi görünüyor\."),
                ("kitap.csv", b"PK\x03\x04" + bytes(200), r"çalışma kitabı \(\.xlsx, \.ods\)"),
                ("bos.csv", b"", r"^“bos\.csv” boş; içinde okunacak bir satır yok\.$"),
                ("genis.csv", (",".join("s%d" % j for j in range(20000)) + "\n1,2\n").encode(),
                 r"İlk satırda 20\.000 sütun var"),
                ("kalabalik.csv", ("Numara;Ad;Satır\n" + "1;a;1\n" * 100020).encode(),
                 r"Dosyada 100\.021 satır var; bu sayfa en çok 20\.000 satırlık bir sınıf okur\."),
                ("buyuk.csv", b"1;a;1\n" * 1000000, r"çok büyük \(6 MB\)")):
            with self.subTest(ad):
                self.reddedilir(ad, baytlar, beklenen_durum)
        # UTF-16, as Excel's "Unicode Text" saves it, tabs and all: read as text.
        for kodlama, ne in (("utf-16", "UTF-16 LE (BOM ile)"), ("utf-16-be", "UTF-16 BE")):
            with self.subTest(kodlama):
                yol = self.yaz("unicode.txt", metin.replace(";", "\t"), kodlama=kodlama)
                self.ac()
                self.dosya_ver(yol)
                self.assertIn(ne + " olarak okundu; ayırıcı sekme", self.ogeden("okuma-durumu").text)
                adlar = [td.text for td in self.t.find_elements(By.CSS_SELECTOR, "#onizleme-tablosu tbody td:nth-of-type(2)")]
                self.assertEqual(adlar, ADLAR[:3])

    def test_numaralar(self):
        satirlar = sinif_satirlari(model_durumlari()[:3])[:3]
        satirlar.append(["0" + satirlar[0][0]] + satirlar[0][1:])
        satirlar.append([satirlar[1][0], "Başka Ad", "7"] + [""] * 6)
        self.ac()
        self.dosya_ver(self.yaz("numaralar.csv", csv_metni(satirlar, ";")))
        self.assertRegex(self.ogeden("sorunlar-ozeti").text, r"; 2 numaraya bakın\.$")
        self.assertEqual([s.split(":")[0] for s in self.sorunlar()],
                         ["“%s” (2. satır) ve “0%s” (5. satır) aynı öğrencinin numarası olabilir" % (satirlar[0][0], satirlar[0][0]),
                          "“%s” numarası iki adla geçiyor" % satirlar[1][0]])


    def test_yirmi_bin_satir(self):
        # The largest class the page reads, every line with a box that is no number: read in
        # turns, every line counted, the list of what is wrong cut at a thousand and said so.
        satirlar = [[str(2024000 + j // 30), "Ad %d" % (j // 30), str(j % 30 + 1), "", "-0,1", "abc", "", "", ""]
                    for j in range(20000)]
        self.ac()
        self.dosya_ver(self.yaz("buyuk-sinif.csv", csv_metni(satirlar, ";")))
        self.assertRegex(self.ogeden("okuma-durumu").text, r"\. 20000 satır okundu\.$")
        self.assertEqual(self.ogeden("sorunlar-ozeti").text,
                         "0 satır notlandırılamayacak; 20000 kutu bir sayı değil.")
        sorunlar = self.sorunlar()
        self.assertEqual(len(sorunlar), 1001)
        self.assertEqual(sorunlar[-1], "… ve 19.000 tane daha; işaretli dosya her satırı adıyla söyler.")
        self.assertTrue(self.ogeden("notla").is_enabled())


class Yapistirma(OgretmenTesti):
    """Cells pasted from a spreadsheet, with English headers; and the settings."""

    def test_yapistirilan_hucreler(self):
        metin = csv_metni(sinif_satirlari(model_durumlari()[::7]), "\t",
                          baslik=["Student ID", "Full name", "Row", "Own y_i", "K1", "K2", "K3",
                                  "K4", "y_{i+1}"])
        yol = self.yaz("yapistirilan.txt", metin, kodlama="utf-8")
        ayarlar = {"puanlar": {"yi": "0", "k0": "2", "k1": "2", "k2": "2", "k3": "2", "y": "2,5"},
                   "en_az": {"tur": "ondalik", "n": 5}, "kendi": "yarim", "kesinti": "0,5"}
        b = beklenen(yol, ayarlar)
        self.ac()
        alan = self.ogeden("yapistir")
        alan.click()
        self.motor.yapistir(metin)
        self.bekle(lambda: "Yapıştırılan hücreler; ayırıcı sekme, başlık satırıyla." in
                   self.ogeden("okuma-durumu").text, "the pasted cells read")
        for k, p in ayarlar["puanlar"].items():
            kutu = self.t.find_element(By.CSS_SELECTOR, "#kutu-puanlari input[data-kutu=%s]" % k)
            kutu.clear()
            kutu.send_keys(p)
        n = self.ogeden("en-az-n")
        n.clear()
        n.send_keys("5")
        Select(self.ogeden("en-az-tur")).select_by_value("ondalik")
        Select(self.ogeden("kendi")).select_by_value("yarim")
        kesinti = self.ogeden("kesinti")
        kesinti.clear()
        kesinti.send_keys("0,5")
        self.notla()
        self.dosyalar_ayni(b, "sinif")
        # The settings are kept with the marks, in the summary.
        self.assertIn("Puan için en az 5 ondalık basamak", self.ogeden("ozet").text)
        self.assertIn("yᵢ₊₁ 2,5", self.ogeden("ozet").text)
        self.sayfalarin_puanlari(b)

    def sayfalarin_puanlari(self, b):
        """Each feedback sheet's points, written with a decimal comma, are the marked file's
        and the grades file's."""
        isaretli = list(csv.reader(io.StringIO(b["dosyalar"]["isaretli_virgul"].lstrip("\ufeff")),
                                   delimiter=";"))
        baslik, isaretli = isaretli[0], {int(s[0]): s for s in isaretli[1:]}
        notlar = {s[0]: s[1] for s in csv.reader(io.StringIO(b["dosyalar"]["notlar"].lstrip("\ufeff")))}
        sayfalar = self.t.execute_script("""
            return [...document.querySelectorAll('#sayfalar article')].map(a => ({
                numara: a.querySelector('h3').textContent.split(' — ').pop(),
                toplam: a.querySelector('h3 + p').textContent,
                satirlar: [...a.querySelectorAll('table')].map(t => ({
                    baslik: t.querySelector('caption').textContent,
                    puanlar: [...t.querySelectorAll('tbody tr')].map(r => [r.cells[0].textContent, r.cells[3].textContent])}))}));""")
        self.assertEqual(len(sayfalar), b["ogrenci"])
        for sayfa in sayfalar:
            with self.subTest(ogrenci=sayfa["numara"]):
                self.assertTrue(sayfa["toplam"].startswith("Toplam %s / " % notlar[sayfa["numara"]].replace(".", ",")),
                                sayfa["toplam"])
                for satir in sayfa["satirlar"]:
                    dosya_satiri = int(satir["baslik"].split("(dosyanın ")[1].split(".")[0])
                    hucreler = isaretli[dosya_satiri]
                    self.assertTrue(satir["baslik"].endswith(": %s puan" % hucreler[baslik.index("Toplam")]),
                                    satir["baslik"])
                    self.assertEqual(satir["puanlar"], [[k, hucreler[baslik.index(k + " puanı")]]
                                                        for k, _ in satir["puanlar"]])

    def test_dort_ondalik(self):
        # A class that works to four decimals, as a Turkish exam asks: the page offers four
        # decimals for the digit rule, and every box, the table's value rounded so, earns
        # its point, -0.0061 with its two significant digits among them.
        tablo = json.loads(adim_modeli_json())["satirlar"]
        dort = lambda x: str(Decimal(x).quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP))
        satirlar = [[str(2026000 + o), ADLAR[o % len(ADLAR)], str(i + 1), ""] +
                    [dort(k) for k in tablo[i]["k"]] + [dort(tablo[i + 1]["y"])]
                    for o in range(12) for i in (o, o + 14)]
        self.assertTrue(any(h.startswith("-0.00") for s in satirlar for h in s[4:]))
        self.ac()
        self.dosya_ver(self.yaz("sinav.csv", csv_metni(satirlar, ";", virgul=True)))
        self.bekle(lambda: self.ogeden("basamak-onerisi").is_displayed(), "the digit rule offered")
        self.assertEqual((Select(self.ogeden("en-az-tur")).first_selected_option.get_attribute("value"),
                          self.ogeden("en-az-n").get_attribute("value")), ("ondalik", "4"))
        self.assertIn("4 ondalıkla yazılmış", self.ogeden("basamak-onerisi").text)
        self.notla()
        notlar, _ = self.indir("indir-notlar")
        self.assertEqual([n[1] for n in list(csv.reader(io.StringIO(notlar.lstrip("\ufeff"))))[1:]], ["10"] * 12)
        # The teacher's own choice stands for the next file.
        Select(self.ogeden("en-az-tur")).select_by_value("anlamli")
        self.dosya_ver(self.yaz("sinav-2.csv", csv_metni(satirlar[:6], ";", virgul=True)))
        self.assertEqual(Select(self.ogeden("en-az-tur")).first_selected_option.get_attribute("value"), "anlamli")
        self.assertFalse(self.ogeden("basamak-onerisi").is_displayed())

    def test_yanlis_ayar(self):
        self.ac()
        kesinti = self.ogeden("kesinti")
        kesinti.clear()
        kesinti.send_keys("bir")
        self.bekle(lambda: self.ogeden("ayar-hatasi").is_displayed(), "the settings' error")
        self.assertIn("(“bir”) 0 ya da artı bir sayı olmalı", self.ogeden("ayar-hatasi").text)


class Esleme(OgretmenTesti):
    """Columns whose headers the page does not know, in another order, mapped by hand."""

    def test_elle_eslenen_sutunlar(self):
        durumlar = model_durumlari()[::11]
        sira = ["satir", "numara", "y", "k3", "k2", "k1", "k0", "ad"]
        satirlar = [[s[2], s[0], s[8], s[7], s[6], s[5], s[4], s[1]] for s in sinif_satirlari(durumlar)[:len(durumlar)]]
        yol = self.yaz("eslenen.csv", csv_metni(satirlar, ",", baslik=[
            "Basamak", "Kimlik", "Sonuç", "Dördüncü", "Üçüncü", "İkinci", "Birinci", "Kişi"]))
        esleme = {a: j for j, a in enumerate(sira)}
        b = beklenen(yol, None, esleme)
        self.ac()
        self.dosya_ver(yol)
        secimler = self.t.find_elements(By.CSS_SELECTOR, "#onizleme-tablosu select")
        self.assertEqual(len(secimler), 8)
        for j, alan in enumerate(sira):
            Select(self.t.find_elements(By.CSS_SELECTOR, "#onizleme-tablosu select")[j]).select_by_value(alan)
        self.bekle(lambda: "%d satır okundu." % len(durumlar) in self.ogeden("okuma-durumu").text,
                   "every line readable once mapped (%s)" % self.ogeden("okuma-durumu").text)
        # Only the boxes that are no number are named: no line is left unmarked.
        self.assertEqual(b["notlanmayan"], [])
        self.assertEqual(self.t.execute_script(
            "return [...document.querySelectorAll('#okuma-sorunlari li')].map(li => li.textContent);"),
            b["hatalar"])
        self.notla()
        self.dosyalar_ayni(b, "eslenen")




class Erisilebilirlik(OgretmenTesti):
    """axe-core finds nothing wrong: empty, with a class read and its mapping shown, and
    marked, the sheets open."""

    @gerekir(AXE)
    def test_axe(self):
        def ihlaller(durum):
            self.assertEqual(axe_ihlalleri(self.t), [], "axe: " + durum)

        self.ac()
        ihlaller("empty")
        self.dosya_ver(self.yaz("erisim.csv", csv_metni(sinif_satirlari(model_durumlari()[:20]), ";", virgul=True)))
        ihlaller("read")
        self.notla()
        self.t.execute_script("document.getElementById('sayfalar-kutusu').open = true")
        ihlaller("marked")


class Isci(OgretmenTesti):
    """The marking's worker failing as real ones can (tests/arizalar.py, put in before the
    page's own script): each fault ends in the marks, from a fresh worker, or in a Turkish
    message within the marking's deadline with the button ready again, whose new marking a
    fresh worker then gives; where no worker starts, the page marks the class itself."""

    @ister("once_betik")
    def test_arizali_isci(self):
        yol = self.yaz("ariza.csv", csv_metni(sinif_satirlari(model_durumlari()[:5]), ";", virgul=True))
        b = beklenen(yol)
        for ne, (ariza, sonuc) in sayfanin("ogretmen").items():
            with self.subTest(ne):
                self.motor.once_betik(ARIZALI_ISCI % ariza)
                try:
                    self.ac()
                    self.dosya_ver(yol)
                    if sonuc == "soyler":
                        self.soyler()
                    self.notla()
                    self.assertEqual(self.notlandigi_yer(), "isci")
                    self.dosyalar_ayni(b, "ariza")
                finally:
                    self.motor.once_betik(None)

    @ister("once_betik")
    def test_iscisiz(self):
        # No worker starts: the class is marked on the page itself, to the same files.
        yol = self.yaz("iscisiz.csv", csv_metni(sinif_satirlari(model_durumlari()[:5]), ";", virgul=True))
        b = beklenen(yol)
        for ne, betik in ISCISIZ.items():
            with self.subTest(ne):
                self.motor.once_betik(betik)
                try:
                    self.ac()
                    self.dosya_ver(yol)
                    self.notla()
                    self.assertEqual(self.notlandigi_yer(), "sayfa")
                    self.dosyalar_ayni(b, "iscisiz")
                finally:
                    self.motor.once_betik(None)

    def soyler(self):
        """Marking asked of a worker that fails: said in Turkish, in time, the button again."""
        dugme = self.ogeden("notla")
        dugme.click()
        bas = time.monotonic()
        self.bekle(lambda: self.ogeden("notlama-durumu").text.startswith("Notlandırılamadı: "),
                   "what the page says (%s)" % self.ogeden("notlama-durumu").text,
                   sure=NOTLAMA_SURESI + SOYLEME_PAYI)
        self.assertLess(time.monotonic() - bas, NOTLAMA_SURESI + SOYLEME_PAYI)
        durum = self.ogeden("notlama-durumu").text
        self.assertTrue(durum.endswith(" Yeniden notlandırmayı deneyin."), durum)
        self.assertNotRegex(durum, r"Error|undefined|null|\(")
        self.assertTrue(dugme.is_enabled())


class Telefon(OgretmenTesti):
    """On a phone's screen, 360 px wide, a marked class of 60 with its sheets open: the page
    is no wider than the screen, a table wider than it scrolls in its own box, no word is
    cut across lines, and axe-core finds nothing."""

    @gerekir(AXE)
    def test_telefonda(self):
        self.motor.telefon(360)
        try:
            self.ac()
            self.dosya_ver(self.yaz("telefon.csv", csv_metni(altmis_ogrenci(), ";", virgul=True)))
            self.notla()
            genislik, kayan = self.t.execute_script(
                "document.getElementById('sayfalar-kutusu').open = true;"
                "return [[document.documentElement.scrollWidth, document.documentElement.clientWidth],"
                "        [...document.querySelectorAll('.kaydirilir')].filter(k => k.scrollWidth > k.clientWidth).length];")
            self.assertLessEqual(genislik[0], genislik[1])
            self.assertGreater(kayan, 0)
            self.assertEqual(self.t.execute_script(KIRIK_SOZCUKLER), [])
            self.assertEqual(axe_ihlalleri(self.t), [])
            # The summary, the sheets closed again: the whole page is then a picture of a
            # size to look at.
            self.t.execute_script("document.getElementById('sayfalar-kutusu').open = false;"
                                  "document.getElementById('ozet').scrollIntoView();")
            self.motor.ekran_goruntusu(os.path.join(CIKTI_DIZINI, "ogretmen-telefon.png"))
        finally:
            self.motor.masaustu()


class Baglanti(OgretmenTesti):
    """The student's page leads to the teacher's beside it, and back."""

    def test_ogrencinin_sayfasindan(self):
        self.motor.git("file://" + os.path.join(os.path.dirname(SAYFA), "rk4.html"))
        # The program's banner and question move the link down as they come; a person
        # clicks it once the page has settled, and a click before that lands beside it.
        self.bekle(lambda: self.t.execute_script(
            "return document.getElementById('dokum').dataset.asama") == "bekliyor",
            "the student's page waiting for its answer")
        self.t.find_element(By.LINK_TEXT, "Öğretmenler için: bir sınıfın hesaplarını notlandırma").click()
        self.bekle(lambda: self.t.title == "rk4: bir sınıfın RK-4 hesaplarını notlandırma", "the teacher's page")
        self.t.find_element(By.LINK_TEXT, "Öğrencinin sayfası").click()
        self.bekle(lambda: self.t.title == "rk4: RK-4 yöntemi adım adım", "the student's page")


class Odev(OgretmenTesti):
    """An assignment's link made on the form, as a teacher types it: the values allowed stated,
    each fault named, and the link to the student's page beside this one holding exactly the
    assignment typed."""

    def alana(self, kimlik, metin):
        alan = self.ogeden(kimlik)
        alan.clear()
        alan.send_keys(metin)

    def test_baglanti(self):
        self.ac()
        self.assertEqual(self.ogeden("odev-sinirlar").text,
                         "İzin verilen değerler: λ −3 ile −0,1 ya da 0,1 ile 1; y₀ 0,1 ile 10; "
                         "h 0,01 ile 0,5; her biri en çok üç anlamlı basamaklı.")
        self.alana("odev-adi", "3. hafta ödevi: Çarşamba şubesi")
        self.alana("odev-lambda", "5 -0,5 x")
        self.ogeden("odev-olustur").click()
        self.bekle(lambda: self.ogeden("odev-hatalari").is_displayed(), "the faults")
        self.assertEqual([li.text for li in self.ogeden("odev-hatalari").find_elements(By.TAG_NAME, "li")], [
            "λ −3 ile −0,1 ya da 0,1 ile 1 arasında olmalı; yazılan: 5.",
            "λ bir ondalık sayı olmalı (örneğin 0,2); yazılan: “x”."])
        self.assertFalse(self.ogeden("odev-sonucu").is_displayed())

        self.alana("odev-lambda", "-0,5 −1; -2.5")
        self.alana("odev-y0", "1 2")
        self.alana("odev-h", "0,1 0.25")
        self.alana("odev-adet", "2")
        self.alana("odev-ilk", "5")
        self.alana("odev-son", "12")
        self.ogeden("odev-goster").click()
        self.ogeden("odev-olustur").click()
        self.bekle(lambda: self.ogeden("odev-sonucu").is_displayed(), "the link")
        self.assertFalse(self.ogeden("odev-hatalari").is_displayed())
        adres = self.ogeden("odev-baglantisi").get_attribute("value")
        ogrencinin = "file://" + os.path.join(os.path.dirname(SAYFA), "rk4.html")
        self.assertEqual(adres.split("#")[0], ogrencinin)
        self.assertEqual(odev_baglantisi.parcadan(adres), ("1", True, {
            "ad": "3. hafta ödevi: Çarşamba şubesi", "lambda": ["-0.5", "-1", "-2.5"],
            "y0": ["1", "2"], "h": ["0.1", "0.25"], "satirlar": {"ilk": 5, "son": 12, "adet": 2},
            "goster": True}))

        # Copied, or selected for Ctrl+C where the browser keeps the clipboard to itself.
        self.ogeden("odev-kopyala").click()
        self.bekle(lambda: self.ogeden("odev-kopyalandi").text, "the copy's word")
        self.assertIn(self.ogeden("odev-kopyalandi").text,
                      ("Bağlantı kopyalandı.", "Bağlantı seçildi: Ctrl+C ile kopyalayabilirsiniz."))
        self.assertEqual(self.t.execute_script(
            "const k = document.getElementById('odev-baglantisi');"
            "return [k.selectionStart, k.selectionEnd, k.value.length]")[:2], [0, len(adres)])

        # The link followed, as a student does: the assignment's name, and for a number one of
        # its problems and two of its rows.
        self.t.get(adres)
        self.bekle(lambda: self.ogeden("odev").is_displayed(), "the assignment on the student's page")
        self.assertEqual(self.ogeden("odev-adi").text, "3. hafta ödevi: Çarşamba şubesi")
        self.ogeden("odev-numara").send_keys("2024 0042" + Keys.ENTER)
        self.bekle(lambda: self.ogeden("odev-probleminiz").is_displayed(), "the student's problem")
        problemler = ["dy/dx = %s·y, y(0) = %s, h = %s;" % (l.replace("-", "−"), y0, h) if l != "-1"
                      else "dy/dx = −y, y(0) = %s, h = %s;" % (y0, h)
                      for l in ("-0.5", "-1", "-2.5") for y0 in ("1", "2") for h in ("0.1", "0.25")]
        self.assertTrue(any(self.ogeden("odev-problem").text.startswith(p) for p in problemler),
                        self.ogeden("odev-problem").text)
        satirlar = [int(n) for n in self.ogeden("odev-satirlar").text.split(", ")]
        self.assertTrue(len(satirlar) == 2 and satirlar == sorted(set(satirlar)) and
                        all(5 <= n <= 12 for n in satirlar), satirlar)


class Teslimler(OgretmenTesti):
    """A class of 40 students' own work files, made by driving the student's page as students
    do (an assignment's link opened, a number typed, a row worked, a value revealed, the file
    downloaded), zipped in Moodle's layout with a PDF beside them, and marked on this page
    against each student's own problem: every box's kind the student's page's, a revealed
    value earning nothing, the PDF named; the same files dropped loose; and the same numbers
    typed from paper."""

    ODEV = {"ad": "5. hafta", "lambda": ["-1.5", "-0.8"], "y0": ["2"], "h": ["0.25"],
            "satirlar": {"ilk": 2, "son": 12, "adet": 1}, "goster": True}
    OGRENCI = 40

    yazilanlar = {}  # each student's boxes as typed, by number

    def calis(self, parca, numara, ad, kutulari):
        """One student's work on the student's page: their row's boxes as `kutulari(problem,
        row)` gives them ({box: text}, typed in order; "Göster" for a box revealed first and
        then typed as shown); their row, the page's kind of verdict of each box, and their
        file's bytes and name."""
        self.t.get("file://" + os.path.join(os.path.dirname(SAYFA), "rk4.html") + parca)
        self.t.execute_script("localStorage.clear()")
        self.t.refresh()
        self.bekle(lambda: self.ogeden("odev").is_displayed(), "the assignment")
        self.ogeden("odev-numara").send_keys(numara + Keys.ENTER)
        js = self.t.execute_script
        self.bekle(lambda: js("return document.getElementById('dokum').dataset.asama") == "bekliyor" and
                   js("return document.activeElement.id") == "klavye", "the student's problem's question")
        self.ogeden("klavye").send_keys("0" + Keys.ENTER)
        self.bekle(lambda: js("return document.getElementById('dokum').dataset.asama") == "duraklatildi", "the table")
        n = int(self.ogeden("odev-satirlar").text)
        js("document.querySelector('#tablo tbody tr:nth-child(%d) th').click()" % n)
        self.bekle(lambda: self.ogeden("adim-basligi").text.startswith("%d. satır" % n), "the step")
        problem = js("return document.getElementById('odev-problem').textContent")
        self.yazilanlar[numara] = kutulari(problem, n)
        for kutu, metin in self.yazilanlar[numara].items():
            if metin == "Göster":
                self.ogeden("goster").click()
                metin = js("return document.querySelector('.hesap > li[data-ad=%s] .deger').textContent" % kutu)
            self.ogeden("denetim-" + kutu).send_keys(metin + Keys.ENTER)
        yargilar = js("return Object.fromEntries(['k0', 'k1', 'k2', 'k3', 'y'].map((a) => [a, "
                      "document.getElementById('denetim-' + a + '-yargi').dataset.sinif || '']))")
        self.ogeden("ogrenci-ad").send_keys(ad)
        baytlar, dosya_adi = self.motor.indirilen(self.ogeden("calismami-indir").click)
        return n, yargilar, baytlar, dosya_adi

    def test_zip(self):
        import adim_modeli
        import denetim_modeli
        parca = odev_baglantisi.parcaya(self.ODEV)

        def modelin(problem, n, secim):
            lam = "-1.5" if "−1.5·y" in problem else "-0.8"
            adim_modeli.problemi_kur(lam, "2", "0.25")
            try:
                d = denetim_modeli.ogrenci_durumlari(adim_modeli.satirlar(), satirlar=(n - 1,))
            finally:
                adim_modeli.problemi_kur("-1", "1", "0.1")
            j = secim(d)
            return dict(d[j][1], **{d[j][2]: d[j][3]})
        # Right at full precision; a slip in k0 followed through; k0 revealed, then copied.
        # Forty students, in turn: right at full precision; a slip in k0 followed through;
        # k0 revealed, then copied.
        yollar = [lambda p, n: modelin(p, n, lambda d: 4),
                  lambda p, n: modelin(p, n, lambda d: next(k for k, x in enumerate(d) if x[6]) + 5),
                  lambda p, n: {"k0": "Göster"}]
        ogrenciler = [("20240%02d" % (k + 1), ADLAR[k % 5], yollar[k % 3]) for k in range(self.OGRENCI)]
        gosteren = {numara for k, (numara, _, _) in enumerate(ogrenciler) if k % 3 == 2}
        calismalar = {numara: self.calis(parca, numara, ad, f) for numara, ad, f in ogrenciler}
        import zipfile
        yol = os.path.join(self.gecici.name, "tum-gonderimler.zip")
        with zipfile.ZipFile(yol, "w", zipfile.ZIP_DEFLATED) as z:
            for k, (numara, ad, _) in enumerate(ogrenciler):
                _, _, baytlar, dosya_adi = calismalar[numara]
                z.writestr("%s_%d_assignsubmission_file_/%s" % (ad, 100 + k, dosya_adi), baytlar)
            z.writestr("Jale Oz_200_assignsubmission_file_/odev.pdf", b"%PDF-1.7\n")
        self.ac()
        self.ogeden("teslimler").send_keys(yol)
        self.ogeden("cevap-odevi").send_keys("file:///x/rk4.html" + parca)
        self.bekle(lambda: self.ogeden("odev-durumu").text == "“5. hafta” ödevine göre notlandırılacak." and
                   self.ogeden("teslim-durumu").text == "1 dosya seçildi.", "the files taken")
        self.notla()
        metin, _ = self.indir("indir-isaretli-en")
        satirlar = list(csv.DictReader(io.StringIO(metin.lstrip("\ufeff"))))
        kelime = {"dogru": "Doğru", "kendi": "Tutarlı", "kismen": "Kısmen doğru", "yanlis": "Yanlış", "": ""}
        for numara, (n, yargilar, _, _) in calismalar.items():
            with self.subTest(numara=numara):
                [satir] = [x for x in satirlar if x["Numara"] == numara]
                self.assertEqual(satir["Satır"], str(n))
                for kutu, ad in (("k0", "k0"), ("k1", "k1"), ("k2", "k2"), ("k3", "k3"), ("y", "yᵢ₊₁")):
                    beklenen = "" if numara in gosteren else kelime[yargilar[kutu]]
                    # The kind, then what it earned: "Doğru (tam puan)".
                    self.assertEqual(satir[ad + " türü"].split(" (")[0], beklenen, kutu)
                # By the default points: a box right, or right for the student's own numbers,
                # 1; a named slip takes the box's one point; the value revealed, nothing.
                self.assertEqual(satir["Toplam"], "0" if numara in gosteren else
                                 str(sum(k in ("dogru", "kendi") for k in yargilar.values())))
                if numara in gosteren:
                    self.assertEqual(yargilar["k0"], "dogru", "the copy was right on the student's page")
                    self.assertIn("k0 değeri “Göster” ile gösterildi; puan almadı.", satir["Açıklama"])
        self.assertEqual([x["Numara"] for x in satirlar], [o[0] for o in ogrenciler])
        self.assertEqual(satirlar[0]["Toplam"], "5")
        ozet = self.ogeden("ozet").text
        self.assertIn("odev.pdf”: bir metin dosyası değil; bir PDF belgesi gibi görünüyor.", ozet)
        self.assertIn("2024003 numaralı öğrencinin (%s) %d. satırdaki k0 değeri “Göster” ile gösterilmiş"
                      % (ADLAR[2], calismalar["2024003"][0]), ozet)
        # The same files dropped on the answers' part, loose: the same marks.
        self.t.execute_script("""
            const dt = new DataTransfer();
            for (const [ad, b64] of arguments[0]) {
              dt.items.add(new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], ad));
            }
            document.getElementById('girdi').dispatchEvent(new DragEvent('drop', {dataTransfer: dt, bubbles: true}));""",
            [[c[3], base64.b64encode(c[2]).decode("ascii")] for c in calismalar.values()])
        self.bekle(lambda: self.ogeden("teslim-durumu").text == "%d dosya seçildi." % self.OGRENCI, "the files dropped")
        self.notla()
        birakilan, _ = self.indir("indir-isaretli-en")
        self.assertEqual(birakilan, metin)
        # The same numbers from paper, typed into a spreadsheet and pasted, with a line for a
        # row the student was not given: each marked against the student's own problem.
        yazilan = {numara: self.yazilanlar[numara] for numara in ("2024001", "2024002")}
        basliklar = ["Numara", "Ad Soyad", "Satır", "k0", "k1", "k2", "k3", "yi+1"]
        satir = lambda numara, n, k: "\t".join([numara, "x", str(n)] + [k.get(a, "") for a in ("k0", "k1", "k2", "k3", "y")])
        baska = 13 if calismalar["2024001"][0] != 13 else 12
        yapistirilan = "\n".join(["\t".join(basliklar)] + [satir(numara, calismalar[numara][0], yazilan[numara])
                                                            for numara in yazilan] +
                                 [satir("2024001", baska, yazilan["2024001"])])
        kutu = self.ogeden("yapistir")
        self.t.execute_script("arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'))",
                              kutu, yapistirilan)
        self.bekle(lambda: "satır okundu" in self.ogeden("okuma-durumu").text, "the paste read")
        self.notla()
        kagit = list(csv.DictReader(io.StringIO(self.indir("indir-isaretli-en")[0].lstrip("\ufeff"))))
        self.assertEqual([x["Toplam"] for x in kagit[:2]], [x["Toplam"] for x in satirlar[:2]])
        for x, y in zip(kagit[:2], satirlar[:2]):
            self.assertEqual([x[a + " türü"] for a in ("k0", "k1", "k2", "k3", "yᵢ₊₁")],
                             [y[a + " türü"] for a in ("k0", "k1", "k2", "k3", "yᵢ₊₁")])
        self.assertEqual(kagit[2]["Toplam"], "")
        self.assertIn("2024001 numaralı öğrenciye %d. satır verilmemiş" % baska, kagit[2]["Açıklama"])


class Kagitlar(OgretmenTesti):
    """An in-class paper for 60 students from Moodle's participants download as it is: a
    sheet each, on a page of its own, with the student's problem, rows and empty boxes; and
    the key, each value the independent model's for that student's problem."""

    ODEV = {"ad": "Ara sınav", "lambda": ["-1.5", "-0.8"], "y0": ["2"], "h": ["0.25"],
            "satirlar": {"ilk": 2, "son": 12, "adet": 3}, "goster": False}

    @ister("pdf")
    @gerekir("pdfinfo", "pdftotext")
    def test_kagitlar_ve_anahtar(self):
        liste = ["First name,Last name,ID number,Email address,Roles,Groups,Last access to course"]
        liste += ["%s,%s,0220%06d,o%d@example.org,Student,No groups,Never" % (ADLAR[k % 5].split()[0],
                  ADLAR[k % 5].split()[1], k, k) for k in range(60)]
        self.ac()
        self.ogeden("kagit-odevi").send_keys("file:///x/rk4.html" + odev_baglantisi.parcaya(self.ODEV))
        self.t.execute_script("document.getElementById('kagit-listesi').value = arguments[0]", "\n".join(liste))
        self.ogeden("kagitlari-hazirla").click()
        self.bekle(lambda: self.ogeden("kagit-durumu").text == "60 öğrencinin kâğıdı ve cevap anahtarı hazır.",
                   "the papers")
        kagitlar = self.t.execute_script("return [...document.querySelectorAll('.kagit')].map((k) => k.textContent)")
        self.assertEqual(len(kagitlar), 60)
        self.assertIn("Numara: 0220000000", kagitlar[0])
        self.assertIn(ADLAR[0], kagitlar[0])
        # The key, row by row, against the model of each student's problem: the table's
        # values, and the printed numbers' own where they give another sixth digit.
        anahtar = self.t.execute_script("""return [...document.querySelectorAll('.anahtar tbody tr')].map((tr) => ({
            numara: tr.dataset.numara, satir: Number(tr.dataset.satir), problem: tr.dataset.problem,
            degerler: [...tr.querySelectorAll('td[data-sonuc]')].map((td) => [td.firstChild.textContent,
              td.querySelector('.elle') ? td.querySelector('.elle').textContent : null])}))""")
        self.assertEqual(len(anahtar), 180)
        modeller = {}
        for satir in anahtar:
            lam = "-1.5" if "−1.5·y" in satir["problem"] else "-0.8"
            self.assertEqual(satir["problem"], "dy/dx = %s·y, y(0) = 2, h = 0.25" % lam.replace("-", "−"))
            if lam not in modeller:
                modeller[lam] = json.loads(subprocess.run(
                    [sys.executable, "adim_modeli.py", "--problem", lam, "2", "0.25"], cwd=BURADA,
                    capture_output=True, text=True, check=True).stdout)
            adim = modeller[lam]["adimlar"][satir["satir"] - 1]
            for (tablodaki, elle), r in zip(satir["degerler"], adim):
                with self.subTest(numara=satir["numara"], satir=satir["satir"], sonuc=r["ad"]):
                    self.assertEqual(tablodaki, r["tablodaki"])
                    self.assertEqual(elle is not None, r["esit"] is False)
                    if elle:
                        self.assertTrue(elle.startswith("elle %s; bellekte " % r["yuvarlanmis"]), elle)
        self.assertEqual(len({s["problem"] for s in anahtar}), 2, "both problems given out")
        # Printed: a sheet a page, nothing of the page around them; the key after.
        self.t.execute_script("window.print = () => { window.rk4_yazdirilan = document.body.dataset.baski; };")
        for kimlik, ad in (("yazdir-kagitlar", "ogretmen-kagitlar"), ("yazdir-anahtar", "ogretmen-anahtar")):
            self.ogeden(kimlik).click()
            pdf = os.path.join(CIKTI_DIZINI, ad + ".pdf")
            with open(pdf, "wb") as f:
                f.write(self.motor.pdf())
            metin = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                                   check=True).stdout
            self.t.execute_script("window.dispatchEvent(new Event('afterprint'))")
            if kimlik == "yazdir-kagitlar":
                self.assertEqual(pdf_sayfalari(pdf), 60)
                sayfalar = metin.split("\f")
                for k in (0, 37, 59):
                    self.assertIn("0220%06d" % k, sayfalar[k])
                    self.assertNotIn("0220%06d" % (k + 1), sayfalar[k])
                self.assertNotIn("cevap anahtarı", metin)
            else:
                self.assertIn("Ara sınav: cevap anahtarı", metin)
                self.assertNotIn("çalışma kâğıdı", metin)
            for soz in ("Kâğıtları hazırla", "1. Cevaplar", "Ödev bağlantısı"):
                self.assertNotIn(soz, metin)


class Gizlilik(OgretmenTesti):
    """Nothing of the class is left in the browser once the page is reloaded."""

    def test_yeniden_yuklenince(self):
        metin = csv_metni(sinif_satirlari(model_durumlari()[:30]), "\t")
        self.ac()
        self.ogeden("yapistir").click()
        self.motor.yapistir(metin)
        self.bekle(lambda: self.ogeden("okuma-durumu").text, "the pasted cells read")
        self.notla()
        self.t.refresh()
        self.bekle(lambda: self.ogeden("kutu-puanlari").text != "", "the page again")
        kalan = self.t.execute_async_script("""
            const bitti = arguments[arguments.length - 1];
            const veritabanlari = indexedDB.databases ? indexedDB.databases() : Promise.resolve([]);
            veritabanlari.then((v) => bitti([localStorage.length, sessionStorage.length, v.length,
              document.cookie, document.getElementById('yapistir').value,
              document.getElementById('sonuclar').hidden, document.getElementById('onizleme').hidden]));""")
        self.assertEqual(kalan, [0, 0, 0, "", "", True, True])


class Baski(OgretmenTesti):
    """The summary on one A4 page, and a feedback sheet per student, each on a page of its own,
    for a class of 60 students with three rows each."""

    @ister("pdf")
    @gerekir("pdfinfo", "pdftotext", "pdftoppm")
    def test_ozet_ve_sayfalar(self):
        self.ac()
        self.dosya_ver(self.yaz("sinif-60.csv", csv_metni(altmis_ogrenci(), ";", virgul=True)))
        self.notla()
        self.t.execute_script("window.print = () => { window.rk4_yazdirilan = document.body.dataset.baski; };")
        for kimlik, ad, beklenen_sayfa in (("yazdir-ozet", "ogretmen-ozet", 1),
                                           ("yazdir-sayfalar", "ogretmen-sayfalar", 60)):
            with self.subTest(baski=ad):
                self.ogeden(kimlik).click()
                # As laid out to fit the page.
                self.assertEqual(self.t.execute_script(KIRIK_SOZCUKLER), [])
                pdf = os.path.join(CIKTI_DIZINI, ad + ".pdf")
                with open(pdf, "wb") as f:
                    f.write(self.motor.pdf())
                self.assertEqual(pdf_sayfalari(pdf), beklenen_sayfa)
                metin = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                       text=True, check=True).stdout
                for soz in ("3. Notlandırma", "Özeti yazdır", "1. Cevaplar", "İşaretli dosya"):
                    self.assertNotIn(soz, metin)
                subprocess.run(["pdftoppm", "-png", "-r", "70", "-f", "1", "-l", "2", pdf,
                                os.path.join(CIKTI_DIZINI, ad)], check=True)
                self.t.execute_script("window.dispatchEvent(new Event('afterprint'))")
        ozet = subprocess.run(["pdftotext", "-layout", os.path.join(CIKTI_DIZINI, "ogretmen-ozet.pdf"), "-"],
                              capture_output=True, text=True, check=True).stdout
        for soz in ("Sınıfın özeti", "Her kutuda kaç satır", "Yanlışlar", "Toplam puanların dağılımı"):
            self.assertIn(soz, ozet)
        sayfalar = subprocess.run(["pdftotext", "-layout", os.path.join(CIKTI_DIZINI, "ogretmen-sayfalar.pdf"), "-"],
                                  capture_output=True, text=True, check=True).stdout.split("\f")
        self.assertIn("2025000", sayfalar[0])
        self.assertIn("Denetimin söylediği", sayfalar[0])
        self.assertIn("2025059", sayfalar[59])
        # Every number on the sheets written with the one separator the teacher chose, the
        # comma by default; the table's value beside a box that is not right.
        self.assertIsNone(re.search(r"\d\.\d", "".join(sayfalar)))
        self.assertIn("Tablodaki değer", sayfalar[0])

    @ister("pdf")
    @gerekir("pdfinfo", "pdftotext")
    def test_isimsiz_ozet(self):
        # For a class of 120, the summary fits one A4 page; so does the summary for a
        # projector, in which no student's number or name is left.
        self.ac()
        satirlar = altmis_ogrenci(120)
        self.dosya_ver(self.yaz("sinif-120.csv", csv_metni(satirlar, ";", virgul=True)))
        self.notla()
        self.t.execute_script("window.print = () => { window.rk4_yazdirilan = document.body.dataset.baski; };")
        metinler = {}
        for isimsiz in (False, True):
            with self.subTest(isimsiz=isimsiz):
                if isimsiz:
                    self.ogeden("isimsiz-ozet").click()
                self.ogeden("yazdir-ozet").click()
                pdf = os.path.join(CIKTI_DIZINI, "ogretmen-ozet-120%s.pdf" % ("-isimsiz" if isimsiz else ""))
                with open(pdf, "wb") as f:
                    f.write(self.motor.pdf())
                self.assertEqual(pdf_sayfalari(pdf), 1)
                metinler[isimsiz] = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                                   text=True, check=True).stdout
                self.t.execute_script("window.dispatchEvent(new Event('afterprint'))")
        numaralar = {s[0] for s in satirlar}
        adlar = {s[1] for s in satirlar}
        self.assertTrue(any(n in metinler[False] for n in numaralar))
        for metin in (metinler[True], self.ogeden("ozet").text):
            self.assertEqual([n for n in numaralar | adlar if n in metin], [])
        for soz in ("Yanlışlar, en sık olan önce", "Kutular", "Toplam puanların dağılımı", "Notlandırılmayan satırlar"):
            self.assertIn(soz, metinler[True])


if __name__ == "__main__":
    SAYFA, CIKTI_DIZINI, MOTOR, TESTLER = komut_satiri("ogretmen_sayfasi.py")
    motorla_calistir(OgretmenTesti, MOTOR, TESTLER)
