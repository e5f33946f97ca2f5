"""The page rk4.html in a real browser, driven by Selenium, opened from file:// as a student
opens it: answers typed at the question, the transcript read back and compared byte for byte
with the independent model, the keys of the final wait, a new run, a phone's width, the
table view with each step worked out, the program in the page's worker and, without one, on
the page itself, the copied and downloaded table, the printed page, the plot, axe-core in
every state, the console and the network. Screenshots (a finished run at a desktop's and a
phone's width, a worked step, the printed page's first page) are kept in the output folder.

The same tests run in each engine (tests/tarayicilar.py): Chromium and WebKit; a test that
needs what an engine's driver cannot do is not made for it. They are grouped by the page's
features, a class each (Konsol, Telefon, Tablo, Adim, Isci, Denetim, DisaAktarma, Yazdirma,
Erisilebilirlik), which CTest runs as tests of their own. What the tests read from the page
is in tests/sayfa_sorgulari.js, one function each.

Usage: sayfa.py PAGE OUTPUT_DIR chromium|webkit [CLASS or CLASS.TEST ...]
Needs Debian's python3-selenium (importable by /usr/bin/python3), chromium and
chromium-driver, or webkit2gtk-driver run under xvfb-run, poppler-utils for the printed
page, and axe-core from `npm ci --prefix tests`; a check whose tool is missing is skipped."""
import contextlib
import csv
from fractions import Fraction
import io
import os
import re
import subprocess
import sys
import time
import unittest

import adim_modeli
from arizalar import ARIZALI_ISCI, ISCISIZ, ISTEK_SURESI, SOYLEME_PAYI, sayfanin
import denetim_modeli
import tablo_modeli as m
from ortak import BURADA, AracYok, arguman_gerekir, calistir, eksik, gerekir

try:
    import tarayicilar
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select
except ImportError:
    tarayicilar = None

# Set from the command line, in the main block.
SAYFA = CIKTI_DIZINI = MOTOR = ""
SURE = 30  # seconds to wait for any one thing
EN_BUYUK_BOYUT = 200 * 1000
AXE = "tests/node_modules/axe-core/axe.min.js"
with open(os.path.join(BURADA, "sayfa_sorgulari.js"), encoding="utf-8") as f:
    SORGULAR = f.read()
with open(os.path.join(BURADA, "wasm_izi.js"), encoding="utf-8") as f:
    WASM_IZI = f.read()

SORU = m.BASLIK[:-1]      # the banner and the question, up to the answer
# How long a student may pause in typing before a finished number is judged, as the page's
# guide for its users says (docs/using.md): "a pause of about 1.5 s".
with open(os.path.join(BURADA, "..", "docs", "using.md"), encoding="utf-8") as f:
    DURAKLAMA = float(re.search(r"a pause of about ([\d.]+) s", f.read()).group(1))
DURUM = "Program sona erdi. Çıkış durumu 1: bu, programın olağan sonudur."


def beklenen(yanki, gercek_degerler):
    """The transcript a terminal shows: the question, the echo of what was typed, then the
    rest of the program's output."""
    return SORU + yanki + "\n" + m.tablo_metni(gercek_degerler) + m.BEKLEME + "\n"


def model_satirlari(gercek_degerler):
    """The table as the model prints it: one list of strings per row."""
    return m.basilan_satirlar(gercek_degerler)[1]


def basliklar(gercek_degerler):
    return m.basilan_satirlar(gercek_degerler)[0]


def beklenen_adim(n, model):
    """The step of row n as the independent model works it: each formula with the row's
    printed numbers in place, the exact value, its six digits, = or ≈ and the table's
    value, and where they part the kind of reason and the held values named."""
    _, x, y, *_ = model_satirlari(False)[n - 1]
    sonuclar = []
    for r in model[n - 1]:
        neden = r["neden"]
        sonuclar.append({
            "ad": r["ad"], "formul": r["formul"], "yerine": "= " + r["yerine"],
            "tam": "= " + r["tam"],
            "yuvarlanmis": r["yuvarlanmis"],
            "esit": None if r["esit"] is None else "=" if r["esit"] else "≈",
            "deger": r["tablodaki"], "neden": neden and neden["tur"],
            "tutulanlar": neden and " ".join("%s=%s" % (a, v) for a, v in neden["tutulanlar"]),
            # The next y is y with the next index, written as a subscript.
            "etiket": "Sizin %s değeriniz" % (r["ad"] if r["ad"] != "y" else "y" + "".join(
                "₀₁₂₃₄₅₆₇₈₉"[int(c)] for c in str(n))),
        })
    # The expressions in the heading do not break across lines.
    return {"baslik": "%d. satırın adımı (i\u00a0=\u00a0%d): xᵢ\u00a0=\u00a0%s, "
                      "yᵢ\u00a0=\u00a0%s" % (n, n - 1, x, y),
            "sonuclar": sonuclar}


def kontrast(on, arka):
    """The contrast ratio of two CSS colours "rgb(r, g, b)", as WCAG defines it."""
    def isik(renk):
        kanallar = [int(v) / 255 for v in re.findall(r"\d+", renk)[:3]]
        d = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in kanallar]
        return 0.2126 * d[0] + 0.7152 * d[1] + 0.0722 * d[2]
    a, b = sorted((isik(on), isik(arka)), reverse=True)
    return (a + 0.05) / (b + 0.05)


def axe_ihlalleri(t):
    """axe-core's violations in the page open in the driver `t`, as it is now: each rule's
    name with the elements that break it."""
    with open(os.path.join(BURADA, "..", AXE), encoding="utf-8") as f:
        t.execute_script(f.read() + "\nreturn true;")
    return t.execute_async_script("""
        const bitti = arguments[arguments.length - 1];
        axe.run(document, {resultTypes: ['violations']}).then(
            r => bitti(r.violations.map(v => [v.id, v.nodes.map(n => n.target.join(' '))])),
            e => bitti([['axe', [String(e)]]]));""")


def komut_satiri(betik):
    """The page tests' arguments, PAGE OUTPUT_DIR chromium|webkit [TEST ...], as the page's
    full path, the output folder, the engine and the tests asked for."""
    kullanim = betik + " PAGE OUTPUT_DIR chromium|webkit [TEST ...]"
    sayfa, cikti_dizini, motor, *testler = arguman_gerekir(3, kullanim)
    if motor not in ("chromium", "webkit"):
        arguman_gerekir(99, kullanim)
    return os.path.abspath(sayfa), cikti_dizini, motor, testler


def motorla_calistir(taban, motor, testler):
    """Runs the tests asked for (all if none) of `taban`'s classes in `motor`, without those
    its driver cannot do."""
    if tarayicilar:
        for sinif in taban.__subclasses__():
            yapilamayanlari_cikar(sinif, tarayicilar.MOTORLAR[motor])
    calistir(testler)


def ister(fiil):
    """A test that needs the engine's verb `fiil`, which some engines' drivers cannot do: it
    is not made for them (yapilamayanlari_cikar), so that it is neither passed nor skipped."""
    def isaretle(test):
        test.ister = fiil
        return test
    return isaretle


def yapilamayanlari_cikar(sinif, motor):
    """Takes out of `sinif` the tests that need what `motor`'s driver cannot do, and says
    which, with where each is checked instead."""
    for ad in sorted(vars(sinif)):
        fiil = getattr(getattr(sinif, ad), "ister", None)
        if fiil in motor.yapamadiklari:
            delattr(sinif, ad)
            print("[%s] not made here: %s: %s" % (motor.ad, ad, motor.yapamadiklari[fiil]),
                  file=sys.stderr)


class SayfaTesti(unittest.TestCase):
    """What the page's tests share: the browser, opened once for a class of tests, and the
    steps a person takes on the page. Each class below is one feature of the page, run as a
    test of its own for each engine."""

    @classmethod
    def setUpClass(cls):
        neden = eksik("python:selenium", burada=True) or eksik(*tarayicilar.GEREKENLER[MOTOR])
        if neden:
            raise AracYok(neden)
        cls.motor = tarayicilar.MOTORLAR[MOTOR]()
        cls.t = cls.motor.t
        cls.adres = "file://" + SAYFA

    @classmethod
    def tearDownClass(cls):
        cls.motor.kapat()

    # --- helpers

    def ac(self, temiz=True):
        """Opens the page and waits for its question; `temiz`: with the student's work kept
        by an earlier test cleared first, as a first visit has none."""
        self.motor.git(self.adres)
        if temiz:
            self.js("localStorage.clear()")
            self.motor.git(self.adres)
        self.bekle(lambda: self.dokum() == SORU, "the banner and the question")
        self.bekle(lambda: self.asama() == "bekliyor", "the wait for the answer")
        # The focus comes in a task after the wait; keys before it would reach nothing.
        self.bekle(lambda: self.odakta() == "klavye", "the keyboard's focus on the answer")

    def bekle_deger(self, oku, kosul, ne, sure=SURE):
        """Waits until what `oku` reads satisfies `kosul`; returns it."""
        deger = [None]

        def dene():
            deger[0] = oku()
            return kosul(deger[0])
        self.bekle(dene, ne, sure)
        return deger[0]

    def bekle(self, kosul, ne, sure=SURE):
        if not tarayicilar.bekle(self.t, kosul, sure):
            self.fail("never came: %s\ntranscript ends: %r" % (ne, self.dokum()[-300:]))

    def js(self, betik, *argumanlar):
        return self.t.execute_script(betik, *argumanlar)

    def sorgu(self, ad, *argumanlar):
        """What the function `ad` of tests/sayfa_sorgulari.js reads from the page."""
        return self.t.execute_script(
            "const [ad, ...a] = arguments; return (%s)[ad](...a);" % SORGULAR, ad, *argumanlar)

    def dokum(self):
        return self.js("return document.getElementById('dokum').textContent")

    def asama(self):
        """What the run is doing: "bekliyor" for a line, "calisiyor", "duraklatildi" at the
        final wait, "bitti"."""
        return self.js("return document.getElementById('dokum').dataset.asama")

    def durum(self):
        return self.js("return document.getElementById('durum').textContent")

    def odakta(self):
        return self.js("const o = document.activeElement; return o.id || o.tagName")

    def yaz(self, tuslar):
        """Keys as the keyboard sends them, to whatever has the focus."""
        ActionChains(self.t).send_keys(tuslar).perform()

    def tabloya_kadar(self, yanki, gercek_degerler):
        """Waits for the table and PAUSE's message; the run then waits for a key."""
        tam = beklenen(yanki, gercek_degerler)
        self.bekle(lambda: self.dokum() == tam[:-1], "the table and the pause message")
        self.assertEqual((self.asama(), self.durum()), ("duraklatildi", ""))

    def cevapla(self, cevap):
        """Opens the page and answers the question; returns when the table is there."""
        self.ac()
        self.yaz(cevap + Keys.ENTER)
        self.tabloya_kadar(cevap + "\n", cevap == "1")

    def bitir(self):
        self.yaz("x")
        self.bekle(lambda: self.durum() == DURUM, "the end of the run")

    def yeni_calistir(self):
        """Tab on to the new-run button, as a keyboard reaches it, and Enter on it."""
        for _ in range(4):
            if self.odakta() == "yeniden":
                break
            self.yaz(Keys.TAB)
        self.assertEqual(self.odakta(), "yeniden")
        self.yaz(Keys.ENTER)
        self.bekle(lambda: self.dokum() == SORU, "a new run")
        # The question shows first; the wait for the answer, with the keyboard's focus, comes
        # in a task after it: keys typed before it would go to the button, and Enter there
        # would start yet another run.
        self.bekle(lambda: self.asama() == "bekliyor", "the new run's wait for the answer")
        self.bekle(lambda: self.odakta() == "klavye", "the keyboard's focus on the answer")

    def ekran_goruntusu(self, ad):
        self.motor.ekran_goruntusu(os.path.join(CIKTI_DIZINI, ad))

    def tablo_gorunumu(self):
        return self.sorgu("tablo_gorunumu")

    def adim(self):
        return self.sorgu("adim")

    def satir(self, n):
        """Row n of the table view, by its first cell, where a finger or a mouse takes it,
        scrolled to the middle of the window, as a person scrolls to what they click."""
        hucre = self.t.find_element(By.CSS_SELECTOR, "#tablo tbody tr:nth-child(%d) th" % n)
        self.js("arguments[0].scrollIntoView({block: 'center'})", hucre)
        return hucre

    @contextlib.contextmanager
    def telefonda(self, genislik=360):
        self.motor.telefon(genislik)
        try:
            yield
        finally:
            self.motor.masaustu()

    @gerekir(AXE)
    def axe(self, durum):
        """axe-core's violations in the page as it is now, `durum` naming the state."""
        self.assertEqual(axe_ihlalleri(self.t), [], "axe in state " + durum)

    def tr_odakla(self, n):
        self.js("document.querySelector('#tablo tbody tr:nth-child(%d)').focus()" % n)

    def satiri_ac(self, n):
        self.js("arguments[0].click()", self.satir(n))
        self.bekle(lambda: self.adim()["baslik"].startswith("%d. satır" % n), "the step of row %d" % n)

    def denetle(self, ad, metin, kutular=None):
        """Types `metin` in the student's box for result `ad`, the step's other boxes holding
        `kutular` ({yi, k0, .., y}) and the rest empty, presses Enter, and returns what the
        page says of it."""
        self.sorgu("kutulari_doldur", dict(kutular or {}, **{ad: ""}))
        kutu = self.t.find_element(By.ID, "denetim-" + ad)
        if any(c in metin for c in "\t\n"):
            # A row pasted: the text goes in at once, as a paste puts it.
            self.js("arguments[0].focus()", kutu)
            self.motor.yapistir(metin)
            kutu.send_keys(Keys.ENTER)
        else:
            kutu.send_keys(metin + Keys.ENTER)
        return self.sorgu("yargi", ad)

    def durumlari_denetle(self, durumlar):
        """Each of the model's cases typed in its row's step: the verdict's kind, class,
        slips, box and sentence the model's."""
        acik = None
        for i, kutular, ad, metin, tur, sinif, adlar, kutu, ileti in durumlar:
            with self.subTest(satir=i + 1, sonuc=ad, metin=metin, kutular=kutular):
                if acik != i:
                    self.satiri_ac(i + 1)
                    acik = i
                yargi = self.denetle(ad, metin, kutular)
                if metin.strip() == "":
                    # An empty box is told nothing.
                    self.assertEqual((yargi["tur"], yargi["metin"]), ("", ""))
                    continue
                self.assertEqual((yargi["tur"], yargi["sinif"]), (tur, sinif), yargi["metin"])
                if tur != "gecersiz":
                    self.assertEqual(sorted(yargi["yanlislar"].split()), adlar, yargi["metin"])
                    self.assertEqual(yargi["kutu"] or None, kutu, yargi["metin"])
                    self.assertTrue(yargi["metin"].startswith(ileti), yargi["metin"])

    def kopyalanani_yakala(self):
        self.sorgu("panoyu_yakala")


class Konsol(SayfaTesti):
    """The console: answers typed and pasted with the transcript compared byte for byte, the
    end of input, the keys of the final wait, a new run, the console and the network."""

    def test_boyut(self):
        self.assertLessEqual(os.path.getsize(SAYFA), EN_BUYUK_BOYUT)

    def test_acilista_soru_ve_imlec(self):
        self.ac()
        # The keyboard goes to the answer without a click, and the cursor is on the
        # question's line, after it.
        self.assertEqual(self.odakta(), "klavye")
        self.assertTrue(self.sorgu("imlec_soruyla_ayni_satirda"))
        self.yaz("0")
        self.assertEqual(self.dokum(), SORU + "0")

    def test_yazilan_cevaplar(self):
        # What is typed (Enter for each newline), which is also the echo a terminal shows,
        # and whether the true values show.
        durumlar = [("1\n", True), ("\n1\n", True), ("\n\n  +1\n", True), ("001x\n", True),
                    ("1.5\n", True), ("0\n", False), ("-0\n", False), ("0.5\n", False),
                    ("0x1\n", False), ("2\n", False), ("-1\n", False), ("4294967297\n", False),
                    ("evet\n", False), (".5\n", False),
                    # A Turkish letter before the digits: bytes above 127, as on a console.
                    ("ş1\n", False)]
        tuslar = [(yanki.replace("\n", Keys.ENTER), yanki, g) for yanki, g in durumlar]
        # A typing mistake mended with Backspace reaches the program mended.
        tuslar.append(("2" + Keys.BACKSPACE + "1" + Keys.ENTER, "1\n", True))
        self.ac()
        for tus, yanki, gercek_degerler in tuslar:
            with self.subTest(tuslar=tus):
                self.yaz(tus)
                self.tabloya_kadar(yanki, gercek_degerler)
                self.bitir()
                self.assertEqual(self.dokum(), beklenen(yanki, gercek_degerler))
                self.yeni_calistir()
        # Run after run, the page's timeline keeps one mark of each moment, not one a run.
        self.assertEqual(sorted(self.js("return performance.getEntriesByType('mark').map((m) => m.name)")),
                         ["rk4-soru", "rk4-tablo", "rk4-yanit"])

    def test_girdi_sonu(self):
        # Ctrl-D on an empty line ends the input; after digits, the first gives them
        # without an end-of-line and the program still waits, as on a Unix console.
        def ctrl_d():
            ActionChains(self.t).key_down(Keys.CONTROL).send_keys("d").key_up(Keys.CONTROL).perform()

        self.ac()
        for yanki, gercek_degerler in (("", False), ("1", True)):
            with self.subTest(yanki=yanki):
                self.yaz(yanki)
                ctrl_d()
                if yanki:
                    self.bekle(lambda: (self.asama(), self.dokum()) == ("bekliyor", SORU + yanki),
                               "the wait for more input")
                    ctrl_d()
                self.tabloya_kadar(yanki, gercek_degerler)
                self.bitir()
                self.yeni_calistir()

    def test_yapistirilan(self):
        # Several lines at once, a tab among them, and a megabyte before the answer.
        self.ac()
        for metin, gercek_degerler in (("\n\n  \t+1\n", True), (" " * 1000000 + "1\n", True),
                                       ("9" * 1000000 + "\n", False)):
            with self.subTest(uzunluk=len(metin), bas=metin[:8]):
                self.motor.yapistir(metin)
                self.tabloya_kadar(metin, gercek_degerler)
                self.bitir()
                self.yeni_calistir()

    def test_bos_satirlar_beklemeyi_surdurur(self):
        self.ac()
        self.yaz(Keys.ENTER + "   " + Keys.ENTER)
        self.bekle(lambda: (self.asama(), self.dokum()) == ("bekliyor", SORU + "\n   \n"),
                   "the wait for more input")
        self.assertEqual(self.durum(), "")
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("\n   \n1\n", True)

    def test_tus_biter_ve_yeni_calistirma(self):
        self.cevapla("1")
        # Shift alone is no key press at a console's PAUSE.
        self.yaz(Keys.SHIFT)
        self.assertEqual((self.asama(), self.durum()), ("duraklatildi", ""))
        self.bitir()
        self.assertEqual(self.dokum(), beklenen("1\n", True))
        # The key that ends the wait leaves the focus in the console, not on the button: a
        # second Enter, a moment later, starts no new run and loses nothing.
        self.assertTrue(self.js("return !document.getElementById('yeniden').hidden"))
        self.assertEqual(self.odakta(), "klavye")
        self.yaz(Keys.ENTER)
        time.sleep(0.5)
        self.assertEqual((self.asama(), self.durum(), self.dokum()),
                         ("bitti", DURUM, beklenen("1\n", True)))
        # Selecting the transcript and copying it gives a terminal's bytes, tabs and all.
        secilen = self.sorgu("dokumun_secimi")
        # (Chromium's selection ends with the last character shown, before the final
        # end-of-line; WebKit's takes that end-of-line too.)
        tam = beklenen("1\n", True)
        self.assertIn(secilen, (tam[:-1], tam))
        self.ekran_goruntusu("sayfa-masaustu.png")
        self.yeni_calistir()
        self.assertEqual(self.odakta(), "klavye")
        self.yaz("0" + Keys.ENTER)
        self.tabloya_kadar("0\n", False)

    def test_kaydirma_tuslari_beklemeyi_bitirmez(self):
        self.cevapla("1")
        # The waiting line is in view after the answer, as a terminal keeps its last line.
        self.assertTrue(self.sorgu("ekranin_alti_gorunur"))
        once = self.js("return scrollY")
        for ad, tus, yon in (("PageDown", Keys.PAGE_DOWN, 1), ("PageUp", Keys.PAGE_UP, -1),
                             ("End", Keys.END, 1), ("Home", Keys.HOME, -1),
                             ("ArrowDown", Keys.ARROW_DOWN, 1), ("ArrowUp", Keys.ARROW_UP, -1)):
            with self.subTest(tus=ad):
                self.yaz(tus)
                self.assertEqual((self.asama(), self.durum()), ("duraklatildi", ""))
                sonra = self.js("return scrollY")
                self.assertTrue((sonra - once) * yon > 0, (once, sonra))
                once = sonra
        self.yaz(Keys.ARROW_RIGHT)
        self.assertEqual(self.asama(), "duraklatildi")
        # Tab is a key too, and the focus goes on to the button for a new run.
        self.yaz(Keys.TAB)
        self.bekle(lambda: self.durum() == DURUM, "the end of the run after Tab")
        self.assertEqual(self.odakta(), "yeniden")
        self.assertEqual(self.dokum(), beklenen("1\n", True))

    def test_klavye_alani_ve_odak(self):
        self.ac()
        # iOS zooms in on a text box whose font is under 16px; the console shows that it has
        # the keyboard.
        alan = self.sorgu("klavye_alani")
        self.assertGreaterEqual(alan[0], 16)
        self.assertNotEqual(alan[1], "none")
        self.assertNotEqual(alan[2], "0px")

    def test_konsol_ve_ag(self):
        self.motor.izleyerek_ac(lambda: self.ac(temiz=False))
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        self.bitir()
        self.yeni_calistir()
        kayitlar, istekler = self.motor.uyarilar_ve_istekler()
        self.assertEqual(kayitlar, [])
        self.assertTrue(istekler, "no request at all was seen")
        # Besides the page, at most its worker: the page's own script, from a Blob it made.
        baska = [i for i in istekler if i != self.adres]
        self.assertLessEqual(len(baska), 1, baska)
        self.assertTrue(all(i.startswith("blob:") for i in baska), baska)


class Telefon(SayfaTesti):
    """The page on a phone: the question whole, a tap for the key, the page not scrolling
    sideways while the console and the table view do."""

    def test_telefon_genisligi(self):
        with self.telefonda():
            self.cevapla("1")
            # After the answer the way to the table is on the screen, below the waiting line.
            self.assertTrue(self.sorgu("gorunumde", "#kaydirma-ipucu a"))
            self.assertTrue(self.sorgu("ekranin_alti_gorunur"))
            self.bitir()
            genislik = self.sorgu("genislikler")
            # The page itself does not scroll sideways; the console and the table view scroll
            # in their own boxes, and a line says the console does.
            self.assertEqual(genislik["pencere"], 360)
            self.assertLessEqual(genislik["sayfa"], genislik["pencere"])
            self.assertGreater(genislik["tablo"], genislik["kutu"])
            self.assertGreater(genislik["gorunum"], genislik["gorunum_kutusu"])
            self.assertTrue(genislik["ipucu"])
            # The plot's axis numbers keep a readable size.
            self.assertGreaterEqual(genislik["eksen_yazisi"], 11)
            # The n column stays in view when the table view is scrolled to its end.
            n_sutunu = self.sorgu("n_sutunu_yerinde")
            self.assertEqual(n_sutunu, [True, True, True])
            self.tablo_adim_adim_kaydirilir()
            self.js("document.querySelector('.tablo-kutusu').scrollLeft = 0")
            self.satir(2).click()
            self.ekran_goruntusu("sayfa-telefon.png")
            self.axe("the phone's width, the table and a step open")

    def tablo_adim_adim_kaydirilir(self):
        """The table view, scrolled sideways from its start to its end in steps of 30 px as
        a finger would, comes to rest each time with no number's text beginning under the
        sticky n column, and a line under it says it scrolls."""
        self.js("document.querySelector('.tablo-kutusu').scrollLeft = 0")
        yerler = []
        for adim in range(60):
            durum = self.sorgu("tablo_kaydirmasi")
            self.assertTrue(durum["ipucu"])
            self.assertEqual(durum["yarim"], [], "at %s px of %s" % (durum["yer"], durum["son"]))
            yerler.append(durum["yer"])
            if durum["yer"] >= durum["son"] - 1:
                break
            if adim == 3:
                self.ekran_goruntusu("sayfa-telefon-tablo.png")
            self.js("document.querySelector('.tablo-kutusu').scrollBy({left: 30})")
            # At rest: the same place twice, a tenth of a second apart.
            onceki = [None]

            def durdu():
                simdi = self.sorgu("tablo_kaydirmasi")["yer"]
                sonuc = simdi == onceki[0]
                onceki[0] = simdi
                time.sleep(0.1)
                return sonuc
            self.bekle(durdu, "the table view at rest")
        else:
            self.fail("the table view never reached its end: %s" % yerler)
        self.assertGreater(len(set(yerler)), 2, yerler)

    def test_soru_telefonda_butun_okunur(self):
        for genislik in (360, 412):
            with self.subTest(genislik=genislik), self.telefonda(genislik):
                self.ac()
                # Every character of the banner and the question lies inside the console's
                # box as it is shown, unscrolled.
                disarida = self.sorgu("soru_kutuda")
                self.assertEqual(disarida, [0, 0, True])

    def test_dokunma_beklemeyi_bitirir(self):
        with self.telefonda():
            self.cevapla("1")
            ekran = self.t.find_element(By.ID, "ekran")
            self.motor.dokun(ekran)
            self.bekle(lambda: self.durum() == DURUM, "the end of the run after a tap")
            self.assertEqual(self.dokum(), beklenen("1\n", True))


class Tablo(SayfaTesti):
    """The table view and the plots, against the model."""

    def test_tablo_gorunumu(self):
        for cevap, gercek_degerler in (("1", True), ("0", False)):
            with self.subTest(cevap=cevap):
                self.cevapla(cevap)
                tablo = self.tablo_gorunumu()
                self.assertTrue(tablo["gorunur"])
                self.assertEqual(tablo["sutunlar"],
                                 [[b, "col"] for b in basliklar(gercek_degerler)])
                self.assertEqual(tablo["satirlar"], model_satirlari(gercek_degerler))
                self.assertEqual(set(tablo["satir_basliklari"]), {"TH row"})
                self.assertIn("30", tablo["baslik"])
                self.assertEqual("exp(−x)" in tablo["baslik"], gercek_degerler)
                # Numbers right-aligned in a monospace font; below the console, above the plot.
                yerlesim = self.sorgu("tablo_yerlesimi")
                self.assertEqual(yerlesim, ["right", True, True])
                # At a desktop's width the table needs no scrolling, and no line says it does.
                self.assertFalse(self.sorgu("tablo_kaydirmasi")["ipucu"])
                self.bitir()
                # A new run takes the table view away until its own table is printed.
                self.yeni_calistir()
                self.assertFalse(self.tablo_gorunumu()["gorunur"])

    def test_grafik(self):
        self.ac()
        for tuslar, gercek_degerler in (("1" + Keys.ENTER, True), ("0" + Keys.ENTER, False)):
            with self.subTest(gercek_degerler=gercek_degerler):
                self.yaz(tuslar)
                self.tabloya_kadar(tuslar[0] + "\n", gercek_degerler)
                grafik = self.sorgu("grafik")
                self.assertTrue(grafik["gorunur"])
                self.assertEqual(grafik["noktalar"], 30)
                self.assertEqual(grafik["cizgi"], 30 if gercek_degerler else 0)
                self.assertIn("x", grafik["eksenler"])
                self.assertIn("y", grafik["eksenler"])
                # Its numbers with a decimal point, as the table's; its name as drawn.
                self.assertIn("0.5", grafik["eksenler"])
                self.assertFalse(any("," in e for e in grafik["eksenler"]))
                self.assertEqual(self.js("return document.querySelector('#grafik svg')"
                                         ".getAttribute('aria-label')"),
                                 "RK-4 noktaları" + (" ve gerçek değerler" if gercek_degerler else ""))
                # The error at its own scale: exact RK-4's line and the held y's points.
                hata = self.bekle_deger(lambda: self.sorgu("hata_grafigi"),
                                        lambda h: h["gorunur"], "the error plot")
                self.assertEqual((hata["tam"], hata["tutulan"], hata["noktalar"]), (30, 30, 30))
                # Every point within the axes.
                self.assertEqual(hata["disarida"], 0)
                self.assertIn("×10⁻⁷", hata["eksenler"])
                self.assertFalse(any("," in e for e in hata["eksenler"]))
                self.bitir()
                self.yeni_calistir()


class Adim(SayfaTesti):
    """A row's worked step, against the model in every row, opened in view."""

    def test_adim_her_satirda_modelle(self):
        # Every row's step, opened by a click, against the independent model: 29 places in
        # 17 rows where the printed numbers give another last digit than the table, each with
        # the held values that decide it.
        tum = adim_modeli.satirlar()
        model = [adim_modeli.adim(i, tum) for i in range(len(tum))]
        self.cevapla("1")
        for n in range(1, 31):
            with self.subTest(satir=n):
                self.js("arguments[0].click()", self.satir(n))
                self.bekle(lambda: self.adim()["baslik"].startswith("%d. satır" % n), "the step")
                adim = self.adim()
                self.assertTrue(adim["gorunur"])
                self.assertEqual({k: adim[k] for k in ("baslik", "sonuclar")},
                                 beklenen_adim(n, model))
                self.assertIn("0.9048375", adim["carpan"])
        self.assertEqual(sum(r["esit"] is False for a in model for r in a), 29)

    def test_adim_gorunumde_acilir(self):
        # A click, Enter and Space each open the row's step in view, its heading focused.
        self.cevapla("0")
        self.assertFalse(self.adim()["gorunur"])
        self.satir(1).click()
        self.bekle(lambda: self.adim()["gorunur"], "the step of row 1")
        adim = self.adim()
        self.assertEqual((adim["odakta"], adim["gorunumde"]), (True, True))
        self.assertTrue(adim["baslik"].startswith("1. satır"))
        self.tr_odakla(1)
        self.yaz(Keys.ARROW_DOWN + Keys.ENTER)
        self.bekle(lambda: self.adim()["baslik"].startswith("2. satır"), "the step of row 2")
        self.assertEqual((self.adim()["odakta"], self.adim()["gorunumde"]), (True, True))
        self.tr_odakla(2)
        self.yaz(Keys.END + " ")
        self.bekle(lambda: self.adim()["baslik"].startswith("30. satır"), "the step of row 30")
        son = self.adim()["sonuclar"][-1]
        self.assertEqual((son["esit"], son["deger"]), (None, None))
        # The rows were worked through while the program waited for its key.
        self.assertEqual(self.asama(), "duraklatildi")


class Isci(SayfaTesti):
    """Where the program runs: in the page's worker, the main thread compiling and
    instantiating no WebAssembly; and, where no worker starts, on the page itself, with the
    same transcript, table and held values."""

    def calistigi_yer(self):
        return self.js("return document.getElementById('dokum').dataset.calistigiYer")

    def adim_satiri(self, n):
        """Row n's step, against the model, held values and all."""
        tum = adim_modeli.satirlar()
        self.satiri_ac(n)
        adim = self.adim()
        self.assertEqual({k: adim[k] for k in ("baslik", "sonuclar")},
                         beklenen_adim(n, [adim_modeli.adim(i, tum) for i in range(len(tum))]))

    def bastan_sona(self):
        """A whole run as a student makes it: the answer, the table, row 2's step (its k1
        differs in the last digit and is decided by the held values), the key, a new run to
        its question."""
        self.cevapla("1")
        self.adim_satiri(2)
        # The step has the focus; a click on the console is the key its final wait takes.
        self.t.find_element(By.ID, "ekran").click()
        self.bekle(lambda: self.durum() == DURUM, "the end of the run")
        self.yeni_calistir()

    def test_iscide(self):
        self.bastan_sona()
        self.assertEqual(self.calistigi_yer(), "isci")

    @ister("once_betik")
    def test_ana_is_parcaciginda_webassembly_yok(self):
        self.motor.once_betik(WASM_IZI)
        try:
            self.bastan_sona()
            self.assertEqual((self.calistigi_yer(), self.js("return window.rk4_wasm")),
                             ("isci", []))
        finally:
            self.motor.once_betik(None)

    @ister("once_betik")
    def test_iscisiz_sayfada(self):
        for ne, betik in ISCISIZ.items():
            with self.subTest(ne):
                self.motor.once_betik(WASM_IZI + "\n" + betik)
                try:
                    self.bastan_sona()
                    self.assertEqual(self.calistigi_yer(), "sayfa")
                    # The trace sees the main thread's WebAssembly where there is some.
                    self.assertIn("instantiate", self.js("return window.rk4_wasm"))
                finally:
                    self.motor.once_betik(None)


    @ister("once_betik")
    def test_arizali_isci(self):
        # Each fault ends in the table, or in a Turkish message with the focus on "Yeniden
        # çalıştır", within the deadline; the button's new run then gets the table from a
        # fresh worker.
        for ne, (ariza, sonuc) in sayfanin("ogrenci").items():
            with self.subTest(ne):
                self.motor.once_betik(ARIZALI_ISCI % ariza)
                try:
                    self.motor.git(self.adres)
                    bas = time.monotonic()
                    if sonuc == "soyler":
                        self.bekle_deger(self.durum, lambda d: d != "", "what the page says",
                                         sure=ISTEK_SURESI + SOYLEME_PAYI)
                        gecen = time.monotonic() - bas
                        durum = self.durum()
                        self.assertTrue(durum.startswith("Program çalıştırılamadı. "), durum)
                        self.assertIn("Yeniden çalıştırmayı deneyin", durum)
                        self.assertNotRegex(durum, r"Error|undefined|null|\(")
                        self.assertEqual(self.odakta(), "yeniden")
                        self.assertLess(gecen, ISTEK_SURESI + SOYLEME_PAYI)
                        self.yaz(Keys.ENTER)
                        self.bekle(lambda: self.asama() == "bekliyor", "the new run's question",
                                   sure=ISTEK_SURESI + SOYLEME_PAYI)
                    else:
                        self.bekle(lambda: self.asama() == "bekliyor", "the question")
                    self.assertEqual(self.dokum(), SORU)
                    self.yaz("1" + Keys.ENTER)
                    self.tabloya_kadar("1\n", True)
                    self.assertEqual(self.calistigi_yer(), "isci")
                    self.adim_satiri(2)
                finally:
                    self.motor.once_betik(None)


class Bolumler(SayfaTesti):
    """The page's parts set up one by one: one that fails says so in its own place, in
    Turkish, and the others work."""

    @ister("once_betik")
    def test_bir_bolum_kurulamazsa(self):
        # The step's part fails as it is set up: its first look for its element throws.
        self.motor.once_betik("""document.addEventListener('DOMContentLoaded', () => {
            const asil = document.getElementById.bind(document);
            let ilk = true;
            document.getElementById = (k) => {
                if (k === 'adim' && ilk) { ilk = false; throw new Error('bozuk'); }
                return asil(k);
            };
        });""")
        try:
            self.cevapla("1")
        finally:
            self.motor.once_betik(None)
        iletiler = self.js("return [...document.querySelectorAll('.kurulum-hatasi')]"
                           ".map((p) => [p.dataset.parca, p.textContent, p.nextElementSibling.id,"
                           " p.getAttribute('role')])")
        self.assertEqual(len(iletiler), 1, iletiler)
        parca, metin, sonraki, rol = iletiler[0]
        self.assertEqual((parca, sonraki, rol), ("adim", "adim", "alert"))
        self.assertTrue(metin.startswith("Sayfanın bir bölümü (adımın hesabı ve denetimi) "
                                         "kurulamadı"), metin)
        # The rest works: the table view, its export, both plots, and the console to its end.
        self.assertEqual(self.tablo_gorunumu()["satirlar"], model_satirlari(True))
        self.assertTrue(self.js("return ['grafik', 'hata-grafigi'].every((k) => "
                                "!document.getElementById(k).hidden)"))
        self.assertTrue(self.js("return !document.getElementById('tablo-bolumu').hidden"))
        self.bitir()
        self.assertEqual(self.dokum(), beklenen("1\n", True))


class Denetim(SayfaTesti):
    """The checker of a student's own numbers: the model's hand calculations typed in, two
    calculations typed box by box, half-typed numbers, and the four kinds of verdict as seen
    and as printed."""

    def test_ogrencinin_sayilari(self):
        # The model's table of a student's numbers in rows 2 and 20, each typed with the
        # student's other boxes as the model has them: at full precision, to six digits, from
        # their own y, each slip and the work after it, roundings and cuts, the sign, an early
        # rounding, and bad input; each verdict's kind, sentence, slips and box the model's.
        durumlar = denetim_modeli.ogrenci_durumlari(adim_modeli.satirlar(), satirlar=(1, 19))
        self.cevapla("1")
        self.durumlari_denetle(durumlar)

    def kutuya_yaz(self, ad, metin):
        kutu = self.t.find_element(By.ID, "denetim-" + ad)
        kutu.clear()
        kutu.send_keys(metin)
        return kutu

    def sureyi_olc(self, ad):
        """From now on, the page's own clock notes when the box `ad` was last typed in and
        when its verdict was written after that (sureyi_oku)."""
        self.js("""const ad = arguments[0];
            window.rk4_sure = {ad, girdi: null, yargi: null};
            const kutu = document.getElementById('denetim-' + ad);
            const yargi = document.getElementById('denetim-' + ad + '-yargi');
            if (kutu.dataset.olculuyor) return;
            kutu.dataset.olculuyor = '1';
            kutu.addEventListener('input', () => {
                if (window.rk4_sure.ad !== ad) return;
                window.rk4_sure.girdi = performance.now();
                window.rk4_sure.yargi = null;
            });
            new MutationObserver(() => {
                const s = window.rk4_sure;
                if (s.ad === ad && s.girdi !== null && s.yargi === null && yargi.dataset.tur)
                    s.yargi = performance.now();
            }).observe(yargi, {attributes: true, childList: true, subtree: true});""", ad)

    def sureyi_oku(self):
        """Seconds from the last key in the box measured to its verdict."""
        s = self.js("return window.rk4_sure")
        return (s["yargi"] - s["girdi"]) / 1000

    def zinciri_yaz(self, i, adimlar):
        """Types the student's numbers of row i + 1's step box by box, `adimlar` [(box,
        text)], without Enter: first only its beginning, on which nothing is said however
        long the student pauses, then the whole number, whose verdict, once it comes after
        the pause (for a number of fewer than three digits, once the student leaves the box),
        is the model's for it with the boxes above it. A timer never fires early, so the
        verdict after a pause comes no sooner than the pause the guide gives after the last
        key, however busy the machine."""
        tum = adim_modeli.satirlar()
        kutular = {}
        for ad, metin in adimlar:
            yarim = metin[:metin.index(".") + 1]
            kutu = self.kutuya_yaz(ad, yarim[:2])
            for harf in yarim[2:]:
                time.sleep(0.3)
                kutu.send_keys(harf)
            time.sleep(2.2)
            self.assertEqual(self.sorgu("yargi", ad)["tur"], "", "%s %r judged half typed" % (ad, yarim))
            self.sureyi_olc(ad)
            kutu.send_keys(metin[len(yarim):])
            kisa = denetim_modeli.oku(metin).n < 3
            if kisa:
                # A number this short is judged once the student leaves its box.
                kutu.send_keys(Keys.TAB)
            kutular[ad] = metin
            beklenen = denetim_modeli.denetle(i, tum, kutular, ad, metin)
            yargi = self.bekle_deger(lambda: self.sorgu("yargi", ad), lambda y: y["tur"] != "",
                                     "the verdict on %s, without Enter" % ad)
            if not kisa:
                self.assertGreaterEqual(self.sureyi_oku(), DURAKLAMA - 0.02, "%s %r" % (ad, metin))
            self.assertEqual((yargi["tur"], sorted(yargi["yanlislar"].split()), yargi["kutu"] or None),
                             (beklenen["tur"], beklenen["yanlislar"], beklenen["kutu"]),
                             "%s %r: %s" % (ad, metin, yargi["metin"]))
            self.assertTrue(yargi["metin"].startswith(beklenen["ileti"]), yargi["metin"])
        return kutular

    def test_sayilar_kalir(self):
        # The student's numbers stay with their row: across another row, the final wait's key
        # pressed twice, and a new run. A number changed loses its verdict at once, before
        # any pause, and so does every box below it.
        tum = adim_modeli.satirlar()
        k0, k1 = tum[2][0]["k"][0], tum[2][0]["k"][1]
        self.cevapla("1")
        self.satiri_ac(3)
        self.kutuya_yaz("k0", k0).send_keys(Keys.ENTER)
        self.kutuya_yaz("k1", k1).send_keys(Keys.ENTER)
        self.assertEqual([self.sorgu("yargi", a)["tur"] for a in ("k0", "k1")], ["tablo", "tablo"])

        def kalan():
            return [(self.t.find_element(By.ID, "denetim-" + a).get_attribute("value"),
                     self.sorgu("yargi", a)["tur"]) for a in ("k0", "k1")]

        self.satiri_ac(5)
        self.assertEqual(self.t.find_element(By.ID, "denetim-k0").get_attribute("value"), "")
        self.satiri_ac(3)
        self.assertEqual(kalan(), [(k0, "tablo"), (k1, "tablo")])
        # The console's key, then Enter and Enter again: nothing is lost, no new run starts.
        self.t.find_element(By.ID, "ekran").click()
        self.bekle(lambda: self.durum() == DURUM, "the end of the run")
        self.yaz(Keys.ENTER + Keys.ENTER)
        time.sleep(0.5)
        self.assertEqual((self.asama(), self.dokum()), ("bitti", beklenen("1\n", True)))
        self.assertEqual(kalan(), [(k0, "tablo"), (k1, "tablo")])
        self.yeni_calistir()
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        self.satiri_ac(3)
        self.assertEqual(kalan(), [(k0, "tablo"), (k1, "tablo")])
        # One more digit on k0: its verdict and k1's go at once.
        self.t.find_element(By.ID, "denetim-k0").send_keys("1")
        self.assertEqual([self.sorgu("yargi", a)["tur"] for a in ("k0", "k1")], ["", ""])

    def test_zincirler(self):
        # Two calculations typed box by box, each verdict coming after a pause, without Enter,
        # and nothing said of a number half typed: row 5 with k1's /2 forgotten and the rest
        # worked from it; row 24 exam style, from the student's own y carried from row 1, to
        # four decimals.
        tum = adim_modeli.satirlar()
        self.cevapla("1")
        self.satiri_ac(5)
        sayilar = denetim_modeli.yazilanlar(tum[4][0])
        kaymis = denetim_modeli.YANLISLAR["k_yarim_degil"][1](sayilar, 1, None)
        d = dict(sayilar, k1=denetim_modeli.ks(denetim_modeli.metin(kaymis, 7)))
        adimlar = [("k0", tum[4][0]["k"][0]), ("k1", denetim_modeli.metin(kaymis, 7))]
        for ad in ("k2", "k3", "y"):
            yazilan = denetim_modeli.metin(adim_modeli.formul(ad, d), 7)
            adimlar.append((ad, yazilan))
            if ad != "y":
                d[ad] = denetim_modeli.ks(yazilan)
        kutular = self.zinciri_yaz(4, adimlar)
        self.assertEqual([self.sorgu("yargi", a)["sinif"] for a in ("k0", "k1", "k2", "k3", "y")],
                         ["dogru", "yanlis", "kendi", "kendi", "kendi"])
        # k1 mended: what was said of the boxes below it goes at once, and comes again for
        # the new k1.
        dogru_k1 = denetim_modeli.metin(adim_modeli.formul("k1", sayilar), 7)
        self.kutuya_yaz("k1", dogru_k1)
        self.assertEqual([self.sorgu("yargi", a)["tur"] for a in ("k1", "k2", "k3", "y")], [""] * 4)
        kutular["k1"] = dogru_k1
        beklenen = denetim_modeli.denetle(4, tum, kutular, "k2", kutular["k2"])
        self.assertNotEqual(beklenen["tur"], "kendi")
        self.bekle(lambda: self.sorgu("yargi", "k2")["tur"] == beklenen["tur"],
                   "k2's verdict after k1 mended")
        self.ekran_goruntusu("sayfa-zincir.png")

        # Row 24's y from the student's own y is not the table's rounded, but right for it.
        self.satiri_ac(24)
        sinav = denetim_modeli.sinav_kutulari(tum, 23)
        self.zinciri_yaz(23, [(ad, sinav[ad]) for ad in ("yi", "k0", "k1", "k2", "k3", "y")])
        self.assertEqual((self.sorgu("yargi", "y")["sinif"], self.sorgu("yargi", "y")["kutu"]),
                         ("kendi", "yi"))
        self.js("document.getElementById('denetim-k3').scrollIntoView({block: 'center'})")
        self.ekran_goruntusu("sayfa-kendi-y.png")
        self.axe("a step followed from the student's own y")

    def satir_modelle_ayni(self, i, kutular, R=None):
        """Every box of the open step, row i + 1, holding `kutular`, as the model judges that
        row read as the student worked it: its kind, its class and its sentence."""
        model = denetim_modeli.satiri_denetle(i, adim_modeli.satirlar(), kutular, yuvarlama=R)
        for ad in kutular:
            sayfa = self.sorgu("yargi", ad)
            self.assertEqual((sayfa["tur"], sayfa["sinif"]), (model[ad]["tur"], model[ad]["sinif"]),
                             (i + 1, ad, kutular[ad], sayfa["metin"]))
            self.assertTrue(sayfa["metin"].startswith(model[ad]["ileti"]), (i + 1, ad, sayfa["metin"]))
        return model

    def test_uc_yolla(self):
        # Rows 3 and 19 typed box by box in the three ways students work: at full precision
        # (ten digits, each next from the unrounded value), to six digits (each next from what
        # was typed), both right throughout; and exam style to four decimals, carried from the
        # row before, whose yᵢ₊₁ is corrected after it was carried: the carried yᵢ follows it,
        # and every verdict is the model's, in that rounding, for the row as it stands.
        tum = adim_modeli.satirlar()
        R = ("ondalik", 4)
        self.cevapla("1")
        for i in (2, 18):
            p = denetim_modeli.yazilanlar(tum[i][0])
            for yol, yazim, ileri in (
                    ("full precision", lambda q: denetim_modeli.metin(q, 10), lambda tam, yazilan: tam),
                    ("six digits", lambda q: denetim_modeli.metin(q, 6), lambda tam, yazilan: yazilan)):
                with self.subTest(satir=i + 1, yol=yol):
                    self.satiri_ac(i + 1)
                    self.t.find_element(By.ID, "denetim-yi").clear()
                    d, kutular = {"y": p["y"]}, {}
                    for ad in denetim_modeli.SONUCLAR:
                        tam = adim_modeli.formul(ad, d)
                        kutular[ad] = yazim(tam)
                        self.kutuya_yaz(ad, kutular[ad]).send_keys(Keys.ENTER)
                        if ad != "y":
                            d[ad] = ileri(tam, denetim_modeli.ks(kutular[ad]))
                    model = self.satir_modelle_ayni(i, kutular)
                    self.assertTrue(all(v["sinif"] == "dogru" for v in model.values()), model)
            with self.subTest(satir=i + 1, yol="exam style"):
                Select(self.t.find_element(By.ID, "sinav-turu")).select_by_value("ondalik")
                basamak = self.t.find_element(By.ID, "sinav-basamagi")
                basamak.clear()
                basamak.send_keys("4")
                onceki = denetim_modeli.sinav_kutulari(tum, i - 1, R)
                kaymis = denetim_modeli.ondalikli(denetim_modeli.ks(onceki["y"]) + Fraction(1, 10000), 4)
                self.satiri_ac(i)
                for ad, metin in dict(onceki, y=kaymis).items():
                    self.kutuya_yaz(ad, metin).send_keys(Keys.ENTER)
                self.satiri_ac(i + 1)
                kutu = self.t.find_element(By.ID, "denetim-yi")
                self.assertEqual(kutu.get_attribute("value"), kaymis)
                self.kutuya_yaz("k0", "-0.0001").send_keys(Keys.ENTER)
                # The row before's yᵢ₊₁ corrected: the carried yᵢ follows, and its note stays.
                self.satiri_ac(i)
                self.kutuya_yaz("y", onceki["y"]).send_keys(Keys.ENTER)
                self.satiri_ac(i + 1)
                self.assertEqual(kutu.get_attribute("value"), onceki["y"])
                self.assertIn("%d. satıra yazdığınız" % i,
                              self.t.find_element(By.ID, "denetim-yi-tasindi").text)
                kutular = denetim_modeli.sinav_kutulari(tum, i, R)
                self.assertEqual(kutular["yi"], onceki["y"])
                for ad in denetim_modeli.SONUCLAR:
                    self.kutuya_yaz(ad, kutular[ad]).send_keys(Keys.ENTER)
                model = self.satir_modelle_ayni(i, kutular, R)
                self.assertFalse(any(v["sinif"] == "yanlis" for v in model.values()), model)
                Select(self.t.find_element(By.ID, "sinav-turu")).select_by_value("")
        self.js("document.getElementById('denetim-k1').scrollIntoView({block: 'start'})")
        self.ekran_goruntusu("sayfa-uc-yol.png")

    def test_dort_tur_gorunur_ve_basilir(self):
        # Row 5's step with a number of each kind: right, right for the student's own
        # numbers, right in part, wrong; each starts with its own word, and the four look
        # different on screen and when printed, at a desktop's width and a phone's.
        tum = adim_modeli.satirlar()
        kutular = {"k0": "-0.067032", "k1": "-0.0603288", "k2": "-0.06401556", "k3": "-0.0606"}
        beklenen = {ad: denetim_modeli.denetle(4, tum, {a: kutular[a] for a in kutular if a < ad},
                                               ad, kutular[ad]) for ad in kutular}
        self.assertEqual([beklenen[a]["sinif"] for a in ("k0", "k1", "k2", "k3")],
                         ["dogru", "yanlis", "kendi", "kismen"])
        for genislik in (None, 360):
            baglam = self.telefonda(genislik) if genislik else contextlib.nullcontext()
            with self.subTest(genislik=genislik), baglam:
                self.cevapla("1")
                self.satiri_ac(5)
                self.sorgu("kutulari_doldur", kutular)
                self.t.find_element(By.ID, "denetim-k3").send_keys(Keys.ENTER)
                gorunum = {a: self.sorgu("yargi_gorunumu", a) for a in kutular}
                for a, y in gorunum.items():
                    self.assertEqual(y["sinif"], beklenen[a]["sinif"], y)
                    self.assertTrue(y["metin"].startswith(beklenen[a]["ileti"]), y)
                    self.assertEqual(y["sozcuk"], beklenen[a]["ileti"].split(":")[0].split(",")[0])
                # Four colours and four kinds of line beside them.
                self.assertEqual(len({y["renk"] for y in gorunum.values()}), 4, gorunum)
                self.assertEqual(len({y["cizgi"] for y in gorunum.values()}), 4, gorunum)
                self.js("document.getElementById('denetim-k1').scrollIntoView({block: 'start'})")
                ek = "-telefon" if genislik else ""
                self.ekran_goruntusu("sayfa-dort-tur%s.png" % ek)
                self.motor.yazdirma_ortami(True)
                try:
                    basili = {a: self.sorgu("yargi_gorunumu", a) for a in kutular}
                    self.ekran_goruntusu("sayfa-dort-tur-basili%s.png" % ek)
                finally:
                    self.motor.yazdirma_ortami(False)
                # Printed in black, the kinds still told apart by their word and their line.
                self.assertEqual({y["renk"] for y in basili.values()}, {"rgb(0, 0, 0)"})
                self.assertEqual(len({y["cizgi"] for y in basili.values()}), 4, basili)
                self.assertTrue(all(y["sozcuk_kalin"] for y in basili.values()), basili)
                self.axe("the four kinds of verdict" + (" at 360 px" if genislik else ""))


# The browser's storage refused, or full, as a private window or a full disk has it; run
# before the page's own script.
DEPOLAMA_YOK = {
    "refused": """Object.defineProperty(window, "localStorage", {
        get() { throw new DOMException("The operation is insecure.", "SecurityError"); } });""",
    "full": """Storage.prototype.setItem = function () {
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };""",
}


class Calisma(SayfaTesti):
    """The student's work kept, in "Çalışmam", and handed in as a file."""

    def kutuya_yaz(self, ad, metin):
        kutu = self.t.find_element(By.ID, "denetim-" + ad)
        kutu.clear()
        kutu.send_keys(metin + Keys.ENTER)

    def kalanlar(self, adlar):
        return {a: (self.t.find_element(By.ID, "denetim-" + a).get_attribute("value"),
                    self.sorgu("yargi", a)["sinif"]) for a in adlar}

    def calismam(self):
        return self.js("return [...document.querySelectorAll('#calismam-listesi li')]"
                       ".map((li) => [li.dataset.satir, li.querySelector('.calismam-satiri').textContent])")

    def test_iki_sekme(self):
        # Two tabs of the page, as a student opens it twice, rows and the name typed in
        # turn: each tab keeps what it typed without losing the other's, takes in what the
        # other keeps as it keeps it, and after a reload everything typed is there.
        tum = adim_modeli.satirlar()
        k = {i: tum[i][0]["k"] for i in (1, 4)}
        self.cevapla("1")
        self.satiri_ac(2)
        self.kutuya_yaz("k0", k[1][0])
        self.kutuya_yaz("k1", k[1][1])
        self.t.find_element(By.ID, "ogrenci-ad").send_keys("Ayşe Yılmaz")
        ilk = self.motor.yeni_sekme()
        try:
            self.ac(temiz=False)
            self.yaz("1" + Keys.ENTER)
            self.tabloya_kadar("1\n", True)
            self.satiri_ac(2)
            self.kutuya_yaz("k2", k[1][2])
            self.satiri_ac(5)
            self.kutuya_yaz("k0", k[4][0])
            self.t.find_element(By.ID, "ogrenci-numara").send_keys("2024001")
        finally:
            self.motor.sekmeyi_kapat(ilk)
        # The first tab has taken in the other's numbers: its open row 2 shows k2 too.
        self.bekle(lambda: self.t.find_element(By.ID, "denetim-k2").get_attribute("value") == k[1][2],
                   "row 2's k2 from the other tab")
        self.kutuya_yaz("k3", k[1][3])
        self.ac(temiz=False)
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        self.assertEqual([n for n, _ in self.calismam()], ["2", "5"])
        self.satiri_ac(2)
        self.assertEqual({a: v for a, (v, _) in self.kalanlar(("k0", "k1", "k2", "k3")).items()},
                         dict(zip(("k0", "k1", "k2", "k3"), k[1])))
        self.satiri_ac(5)
        self.assertEqual(self.kalanlar(("k0",))["k0"][0], k[4][0])
        self.assertEqual([self.t.find_element(By.ID, a).get_attribute("value")
                          for a in ("ogrenci-ad", "ogrenci-numara")], ["Ayşe Yılmaz", "2024001"])

    def test_okunamayan_calisma(self):
        # Kept work that cannot be read: said once in Turkish, a copy set aside, the page
        # whole (every part set up, a step opens), and what is typed then kept over a reload.
        for ne, metin in (("no JSON", "{not json"), ("rows null", '{"satirlar":null}'),
                          ("student null", '{"ogrenci":null,"satirlar":{"x":{"kutular":{"k0":"1"}}}}')):
            with self.subTest(ne):
                self.motor.git(self.adres)
                self.js("localStorage.clear(); localStorage.setItem(arguments[0], arguments[1])",
                        "rk4.calisma.2026-12", metin)
                self.ac(temiz=False)
                self.assertEqual(self.js("return document.querySelectorAll('.kurulum-hatasi').length"), 0)
                self.yaz("1" + Keys.ENTER)
                self.tabloya_kadar("1\n", True)
                self.assertRegex(self.js("return document.getElementById('calismam-durumu').textContent"),
                                 r"^Kaydedilmiş çalışmanız(ın bir kısmı)? okunamadı; bir kopyası saklandı")
                self.assertEqual(self.js("return localStorage.getItem('rk4.calisma.2026-12.okunamayan')"), metin)
                self.assertEqual(self.t.find_element(By.ID, "ogrenci-ad").get_attribute("value"), "")
                self.assertEqual(self.calismam(), [])
                self.satiri_ac(3)
                self.kutuya_yaz("k0", adim_modeli.satirlar()[2][0]["k"][0])
                self.ac(temiz=False)
                self.yaz("1" + Keys.ENTER)
                self.tabloya_kadar("1\n", True)
                self.assertEqual([n for n, _ in self.calismam()], ["3"])

    def iki_satir(self):
        """Numbers in two rows, row 3 from the table and row 5 from the student's own y with
        a slip in k1: what the model says of each, by box."""
        tum = adim_modeli.satirlar()
        yazilan = {2: {"k0": tum[2][0]["k"][0], "k1": tum[2][0]["k"][1]},
                   4: {"yi": "0.67032", "k0": "-0.067032", "k1": "-0.0603288"}}
        beklenen = {}
        for i, kutular in yazilan.items():
            self.satiri_ac(i + 1)
            for ad, metin in kutular.items():
                self.kutuya_yaz(ad, metin)
            beklenen[i] = {ad: (metin, denetim_modeli.denetle(i, tum, kutular, ad, metin)["sinif"]
                                if ad != "yi" else self.sorgu("yargi", "yi")["sinif"])
                           for ad, metin in kutular.items()}
            self.assertEqual(self.kalanlar(kutular), beklenen[i])
        return beklenen

    def test_calisma_kalir(self):
        # Typed in two rows, the numbers and their verdicts survive another row, a new run
        # and a reload, and "Çalışmam" lists both rows by the kinds of their verdicts.
        self.cevapla("1")
        beklenen = self.iki_satir()
        for i, kutular in beklenen.items():
            self.satiri_ac(i + 1)
            self.assertEqual(self.kalanlar(kutular), kutular, "row %d again" % (i + 1))
        self.assertEqual([n for n, _ in self.calismam()], ["3", "5"])
        self.assertTrue(self.calismam()[0][1].startswith("3. satır: 2 kutu: Doğru 2"),
                        self.calismam())
        # The console's key is a click on it, the focus being in the step.
        self.t.find_element(By.ID, "ekran").click()
        self.bekle(lambda: self.durum() == DURUM, "the end of the run")
        self.yeni_calistir()
        self.yaz("0" + Keys.ENTER)
        self.tabloya_kadar("0\n", False)
        self.satiri_ac(5)
        self.assertEqual(self.kalanlar(beklenen[4]), beklenen[4], "after a new run")
        # A reload: the page opened again, as after closing it.
        self.ac(temiz=False)
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        for i, kutular in beklenen.items():
            self.satiri_ac(i + 1)
            self.assertEqual(self.kalanlar(kutular), kutular, "row %d after a reload" % (i + 1))
        self.assertEqual([n for n, _ in self.calismam()], ["3", "5"])
        self.assertEqual(self.js("return document.getElementById('calismam-durumu').textContent"), "")
        self.ekran_goruntusu("sayfa-calismam.png")

    def test_silmek_istenince(self):
        # One row cleared by its own button; the whole only after the second question.
        self.cevapla("1")
        self.iki_satir()
        self.js("document.querySelector('#calismam-listesi li[data-satir=\"3\"] button:last-child').click()")
        self.assertEqual([n for n, _ in self.calismam()], ["5"])
        self.satiri_ac(3)
        self.assertEqual(self.kalanlar(["k0", "k1"]), {"k0": ("", ""), "k1": ("", "")})
        self.t.find_element(By.ID, "hepsini-sil").click()
        self.assertTrue(self.js("return !document.getElementById('silme-onayi').hidden"))
        self.assertEqual(self.odakta(), "sil-hayir")
        self.yaz(Keys.ENTER)
        self.assertEqual([n for n, _ in self.calismam()], ["5"])
        self.t.find_element(By.ID, "hepsini-sil").click()
        self.t.find_element(By.ID, "sil-evet").click()
        self.assertEqual(self.calismam(), [])
        self.ac(temiz=False)
        self.assertEqual(self.calismam(), [])

    @ister("once_betik")
    def test_depolama_yoksa(self):
        # Refused or full: the page says so once, in its place, and the work is kept while
        # the page is open.
        for ne, betik in DEPOLAMA_YOK.items():
            with self.subTest(ne):
                self.motor.once_betik(betik)
                try:
                    self.ac(temiz=False)
                    self.yaz("1" + Keys.ENTER)
                    self.tabloya_kadar("1\n", True)
                    beklenen = self.iki_satir()
                    soylenen = self.js("return document.getElementById('calismam-durumu').textContent")
                    self.assertIn("Çalışmamı indir", soylenen)
                    self.satiri_ac(3)
                    self.assertEqual(self.kalanlar(beklenen[2]), beklenen[2])
                    self.assertEqual([n for n, _ in self.calismam()], ["3", "5"])
                finally:
                    self.motor.once_betik(None)

    def test_calismami_indir(self):
        # The file handed in: named after the student's number, a line per box with the number
        # as typed and the model's kind of verdict, in both of the page's forms.
        self.cevapla("1")
        self.t.find_element(By.ID, "ogrenci-ad").send_keys("Ayşe Yılmaz")
        self.t.find_element(By.ID, "ogrenci-numara").send_keys("2024001")
        beklenen = self.iki_satir()
        self.assertIn("Numara: 2024001", self.js("return document.querySelector('.kunye').textContent"))
        for bicim, (ayirici, ondalik) in (("nokta", (",", ".")), ("virgul", (";", ","))):
            with self.subTest(bicim=bicim):
                self.js("document.querySelector('input[name=ayirici][value=%s]').click()" % bicim)
                baytlar, ad = self.motor.indirilen(
                    self.t.find_element(By.ID, "calismami-indir").click)
                self.assertEqual(ad, "rk4-calismam-2024001.csv")
                self.assertTrue(baytlar.startswith("\ufeff".encode("utf-8")))
                satirlar = list(csv.reader(io.StringIO(baytlar.decode("utf-8-sig")), delimiter=ayirici))
                self.assertEqual(satirlar[0], ["Ad Soyad", "Numara", "Satır", "Kutu", "Sayı", "Tür",
                                               "Yanlış", "Dayanak"])
                sozcukler = {"dogru": "Doğru", "kendi": "Tutarlı", "kismen": "Kısmen doğru",
                             "yanlis": "Yanlış", "": "Denetlenmedi"}
                kutu_adi = {"yi": "yᵢ", "k0": "k0", "k1": "k1", "k2": "k2", "k3": "k3", "y": "yᵢ₊₁"}
                beklenen_satirlar = [["Ayşe Yılmaz", "2024001", str(i + 1), kutu_adi[a],
                                      metin.replace(".", ondalik), sozcukler[sinif]]
                                     for i, kutular in beklenen.items()
                                     for a, (metin, sinif) in kutular.items()]
                self.assertEqual([s[:6] for s in satirlar[1:]], beklenen_satirlar)


    def test_sinav_yuvarlamasi(self):
        # Exam style, four decimals, said once: the student's own yᵢ₊₁ of each row is carried
        # into the next row's own-yᵢ box, and from row 1 to row 6 every box, typed as they
        # round, gets the model's verdict in that rounding; the rounding and the chain survive
        # a reload.
        tum = adim_modeli.satirlar()
        R = ("ondalik", 4)
        self.cevapla("1")
        Select(self.t.find_element(By.ID, "sinav-turu")).select_by_value("ondalik")
        basamak = self.t.find_element(By.ID, "sinav-basamagi")
        basamak.clear()
        basamak.send_keys("4")
        for i in range(6):
            kutular = denetim_modeli.sinav_kutulari(tum, i, R)
            self.satiri_ac(i + 1)
            tasindi = self.js("return document.getElementById('denetim-yi-tasindi')")
            if i == 0:
                self.kutuya_yaz("yi", kutular["yi"])
                self.assertFalse(tasindi.is_displayed())
            else:
                self.assertEqual(self.t.find_element(By.ID, "denetim-yi").get_attribute("value"),
                                 kutular["yi"], "row %d's own yᵢ carried" % (i + 1))
                self.assertIn("%d. satıra yazdığınız" % i, tasindi.text)
            for ad in ("k0", "k1", "k2", "k3", "y"):
                self.kutuya_yaz(ad, kutular[ad])
            for ad, metin in kutular.items():
                model = denetim_modeli.denetle(i, tum, kutular, ad, metin, yuvarlama=R)
                sayfa = self.sorgu("yargi", ad)
                self.assertEqual((sayfa["tur"], sayfa["sinif"]), (model["tur"], model["sinif"]),
                                 (i + 1, ad, metin, sayfa["metin"]))
                self.assertTrue(sayfa["metin"].startswith(model["ileti"]), (i + 1, ad, sayfa["metin"]))
                self.assertNotEqual(sayfa["sinif"], "yanlis", (i + 1, ad, sayfa["metin"]))
        self.assertIn("sınavdaki yuvarlamanızla", self.sorgu("yargi", "k0")["metin"])
        self.ac(temiz=False)
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        self.assertEqual(Select(self.t.find_element(By.ID, "sinav-turu")).first_selected_option
                         .get_attribute("value"), "ondalik")
        self.satiri_ac(7)
        self.assertEqual(self.t.find_element(By.ID, "denetim-yi").get_attribute("value"),
                         denetim_modeli.sinav_kutulari(tum, 6, R)["yi"])
        self.ekran_goruntusu("sayfa-sinav-yuvarlamasi.png")


class OnceKendim(SayfaTesti):
    """Answer-first ("Önce kendim"): what the student is to work out is not on the page (its
    text, its attributes, its accessibility tree) until their number has a verdict or they
    ask for it; a teacher's link opens the page that way; the way from row to row."""

    def gizli_degerler(self, tum, haric=()):
        """The printed values of rows 2-30 (y, k0..k3, exp(−x)) not in `haric` [(row, column)]:
        what answer-first keeps off the page."""
        degerler = set()
        for n, (satir, gercek) in enumerate(tum, start=1):
            if n == 1:
                continue
            for sutun, deger in [("y", satir["y"]), *zip(("k0", "k1", "k2", "k3"), satir["k"]),
                                 ("gercek", gercek)]:
                if (n, sutun) not in haric and (n, "y" if sutun == "gercek" else sutun) not in haric:
                    degerler.add(deger.lstrip("-"))
        return degerler

    def sayfada_olanlar(self, degerler):
        """Those of `degerler` found in the page's text or in any attribute of its elements."""
        metin = self.js("return document.documentElement.textContent + ' ' + "
                        "[...document.querySelectorAll('*')].flatMap((o) => [...o.attributes]"
                        ".map((a) => a.value)).join(' ')")
        return sorted(d for d in degerler if d in metin)

    def gizli_ac(self, adres_eki):
        self.motor.git(self.adres)
        self.js("localStorage.clear()")
        # A link followed from elsewhere: the page loaded afresh with that address.
        self.motor.git("about:blank")
        self.motor.git(self.adres + adres_eki)
        self.bekle(lambda: self.asama() == "bekliyor", "the question")
        self.yaz("1" + Keys.ENTER)
        self.bekle(lambda: self.asama() == "duraklatildi", "the table")

    def test_gizli_degerler_sayfada_yok(self):
        # Each printed row with its exp(−x), as the model prints them.
        tum = [(satir, hucreler[-1]) for (satir, _), hucreler in
               zip(adim_modeli.satirlar(), model_satirlari(True))]
        self.gizli_ac("#satir=5&gizli")
        self.assertTrue(self.js("return document.getElementById('once-kendim').checked"))
        # The table shows row 1 whole and "?" for the others (but row 5's y, which the step
        # opened at row 5 starts from); the transcript, row 1 and a line.
        tablo = self.tablo_gorunumu()["satirlar"]
        self.assertEqual(tablo[0], model_satirlari(True)[0])
        for n, satir in enumerate(tablo[1:], start=2):
            if n != 5:
                self.assertEqual(satir[2:], ["?"] * 6, satir)
        self.assertIn("2.–30. satırlar gizli", self.dokum())
        # The address opened row 5 with its yᵢ, the answer of row 4 that the step starts from,
        # and its results' values off the page.
        self.bekle(lambda: self.adim()["baslik"].startswith("5. satır"), "row 5's step")
        self.assertIn("yᵢ\u00a0=\u00a00.67032", self.adim()["baslik"])
        self.assertEqual(self.adim()["sonuclar"][0]["yerine"], "= 0.1·f(0.4, 0.67032)")
        acik = [(5, "y")]
        self.assertEqual(self.tablo_gorunumu()["satirlar"][4][2], "0.67032")
        self.assertEqual(self.sayfada_olanlar(self.gizli_degerler(tum, acik)), [])
        # The student's k0, right, and k1, right to fewer digits only, judged: k0 is in, and
        # nothing else; k1 is told how far it is right, not its value.
        kutu = self.t.find_element(By.ID, "denetim-k0")
        kutu.send_keys("-0.067032" + Keys.ENTER)
        self.bekle(lambda: self.adim()["sonuclar"][0]["tam"] is not None, "k0's value")
        self.assertEqual(self.tablo_gorunumu()["satirlar"][4][3], "-0.067032")
        acik.append((5, "k0"))
        kutu = self.t.find_element(By.ID, "denetim-k1")
        kutu.send_keys("-0.0637" + Keys.ENTER)
        self.bekle(lambda: self.js("return document.getElementById('denetim-k1-yargi').dataset.sinif")
                   == "kismen", "k1's verdict")
        self.assertIsNone(self.adim()["sonuclar"][1]["tam"])
        self.assertEqual(self.sayfada_olanlar(self.gizli_degerler(tum, acik)), [])
        self.assertEqual(self.adim()["sonuclar"][1]["yerine"],
                         "= 0.1·f(0.4 + 0.1/2, 0.67032 + (-0.067032)/2)")
        # "Göster" brings in k1 alone; Page Down on the step, k2, k3 and the next y, in turn.
        self.t.find_element(By.ID, "goster").click()
        acik.append((5, "k1"))
        self.assertIsNotNone(self.adim()["sonuclar"][1]["tam"])
        self.assertEqual(self.sayfada_olanlar(self.gizli_degerler(tum, acik)), [])
        self.js("document.getElementById('adim-basligi').focus()")
        for ad, yer in (("k2", (5, "k2")), ("k3", (5, "k3")), ("y", (6, "y"))):
            self.yaz(Keys.PAGE_DOWN)
            acik.append(yer)
            self.assertEqual(self.sayfada_olanlar(self.gizli_degerler(tum, acik)), [], ad)
        self.assertTrue(self.js("return document.getElementById('goster').hidden"))
        # The table, its cells filled in place as each value came in: the model's rows with
        # "?" wherever a value is still out.
        sutunlar = (None, None, "y", "k0", "k1", "k2", "k3", "y")
        self.assertEqual(self.tablo_gorunumu()["satirlar"], [
            [h if n == 1 or j < 2 or (n, sutunlar[j]) in acik else "?" for j, h in enumerate(satir)]
            for n, satir in enumerate(model_satirlari(True), start=1)])
        if "erisim_agaci" not in self.motor.yapamadiklari:
            agac = " ".join(self.motor.erisim_agaci())
            self.assertEqual(sorted(d for d in self.gizli_degerler(tum, acik) if d in agac), [])
        # With everything of row 5 in, Page Down goes on to row 6, and the address with it.
        self.yaz(Keys.PAGE_DOWN)
        self.bekle(lambda: self.adim()["baslik"].startswith("6. satır"), "row 6's step")
        self.assertEqual(self.js("return location.hash"), "#satir=6&gizli")
        self.ekran_goruntusu("sayfa-once-kendim.png")
        # Off again: the page whole.
        self.t.find_element(By.ID, "once-kendim").click()
        self.assertEqual(self.tablo_gorunumu()["satirlar"], model_satirlari(True))
        self.assertNotIn("gizli", self.js("return location.hash"))

    def test_satirdan_satira(self):
        # Without answer-first: the buttons and Page Up and Page Down from the step.
        self.cevapla("1")
        self.satiri_ac(2)
        self.t.find_element(By.ID, "sonraki-satir").click()
        self.bekle(lambda: self.adim()["baslik"].startswith("3. satır"), "row 3's step")
        self.assertEqual(self.odakta(), "adim-basligi")
        self.yaz(Keys.PAGE_DOWN)
        self.bekle(lambda: self.adim()["baslik"].startswith("4. satır"), "row 4's step")
        self.yaz(Keys.PAGE_UP + Keys.PAGE_UP)
        self.bekle(lambda: self.adim()["baslik"].startswith("2. satır"), "row 2's step")
        self.t.find_element(By.ID, "onceki-satir").click()
        self.bekle(lambda: self.adim()["baslik"].startswith("1. satır"), "row 1's step")
        self.assertTrue(self.js("return document.getElementById('onceki-satir').disabled"))
        # Page Down in a box of the step keeps its own meaning.
        kutu = self.t.find_element(By.ID, "denetim-k0")
        kutu.send_keys(Keys.PAGE_DOWN)
        self.assertTrue(self.adim()["baslik"].startswith("1. satır"))
        # The explanation folded, and still folded after a reload.
        self.js("document.querySelector('#adim-aciklamasi summary').click()")
        self.assertFalse(self.js("return document.getElementById('adim-aciklamasi').open"))
        self.ac(temiz=False)
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        self.satiri_ac(2)
        self.assertFalse(self.js("return document.getElementById('adim-aciklamasi').open"))

    def test_projeksiyonda_bir_sonuc_ekrana_sigar(self):
        # At 1024x768 with the browser at 150 % (683x512 CSS pixels), and on a phone: each of
        # row 2's results, with its formula, the student's box and a verdict, fits on the screen.
        for genislik, yukseklik, ad in ((683, 512, "sayfa-projeksiyon.png"), (360, 740, None)):
            with self.subTest(genislik=genislik):
                self.motor.pencere(genislik, yukseklik)
                try:
                    self.cevapla("1")
                    self.satiri_ac(2)
                    tum = adim_modeli.satirlar()
                    for ad_, deger in (("k0", tum[1][0]["k"][0]), ("k1", "-0.0859")):
                        kutu = self.t.find_element(By.ID, "denetim-" + ad_)
                        kutu.send_keys(deger + Keys.ENTER)
                    boylar = self.js("return [...document.querySelectorAll('#adim .hesap > li')]"
                                     ".map((li) => li.getBoundingClientRect().height)")
                    self.assertTrue(all(b <= yukseklik for b in boylar), (boylar, yukseklik))
                    if ad:
                        self.js("document.querySelector('#adim .hesap > li[data-ad=k1]')"
                                ".scrollIntoView({block: 'start'})")
                        self.ekran_goruntusu(ad)
                finally:
                    self.motor.pencere(None, None)


class DisaAktarma(SayfaTesti):
    """The table to take away: copied, saved as CSV, with either decimal separator."""

    def ayirici_sec(self, deger):
        self.t.find_element(By.CSS_SELECTOR, "input[name=ayirici][value=%s]" % deger).click()

    def test_kopyala_ve_csv(self):
        self.cevapla("1")
        for ayirici, ondalik, csv_ayirici in (("nokta", ".", ","), ("virgul", ",", ";")):
            with self.subTest(ayirici=ayirici):
                # The same number strings, with only the decimal separator changed.
                satirlar = [[h.replace(".", ondalik) for h in s] for s in model_satirlari(True)]
                self.ayirici_sec(ayirici)
                self.assertIn("Seçili biçim, " + ("nokta" if ayirici == "nokta" else "virgül"),
                              self.js("return document.getElementById('ayirici-secimi').textContent"))
                # Copied: tab-separated lines, one number to a cell when pasted.
                self.kopyalanani_yakala()
                self.t.find_element(By.ID, "kopyala").click()
                self.bekle(lambda: self.js("return window.rk4_panoya.length") == 1,
                           "the copy to the clipboard")
                kopya = self.js("return window.rk4_panoya[0]")
                okunan = list(csv.reader(io.StringIO(kopya), delimiter="\t"))
                self.assertEqual(okunan[0], basliklar(True))
                self.assertEqual(okunan[1:], satirlar)
                self.assertIn("kopyalandı", self.js(
                    "return document.getElementById('disa-aktarma-durumu').textContent"))
                # Saved as rk4-tablo-nokta.csv or rk4-tablo-virgul.csv, UTF-8, read back as
                # Python's csv module reads it; with the decimal comma, each number that holds
                # one is quoted.
                baytlar, ad = self.motor.indirilen(self.t.find_element(By.ID, "csv-indir").click)
                self.assertEqual(ad, "rk4-tablo-%s.csv" % ayirici)
                metin = baytlar.decode("utf-8")
                okunan = list(csv.reader(io.StringIO(metin, newline=""), delimiter=csv_ayirici))
                self.assertEqual(okunan[0], basliklar(True))
                self.assertEqual(okunan[1:], satirlar)
                ikinci = metin.split("\r\n")[2]
                self.assertEqual(ikinci, {"nokta": "2,0.1,0.904837,-0.0904837,-0.0859596,"
                                                   "-0.0861858,-0.0818652,0.904837",
                                          "virgul": '2;"0,1";"0,904837";"-0,0904837";'
                                                    '"-0,0859596";"-0,0861858";"-0,0818652";'
                                                    '"0,904837"'}[ayirici])

    @ister("diller")
    def test_ayirici_dile_gore(self):
        # The browser's language chooses the first form.
        try:
            for diller, ilk in ((["tr-TR", "tr", "en"], "virgul"), (["en-US", "en"], "nokta"),
                                (["de-DE", "tr"], "virgul")):
                with self.subTest(diller=diller):
                    self.motor.diller(diller)
                    self.cevapla("1")
                    self.assertEqual(self.js(
                        "return document.querySelector('input[name=ayirici]:checked').value"), ilk)
        finally:
            self.motor.diller(None)

    def test_ayirici_bosluk_tusuyla(self):
        # Space on an option chooses it, and on the one already chosen says the choice again.
        self.cevapla("1")
        secili = self.t.find_element(By.CSS_SELECTOR, "input[name=ayirici]:checked")
        self.js("document.getElementById('ayirici-secimi').textContent = ''")
        self.js("arguments[0].focus()", secili)
        self.yaz(" ")
        self.assertTrue(self.js("return document.getElementById('ayirici-secimi').textContent")
                        .startswith("Seçili biçim, "))
        diger = self.t.find_element(By.CSS_SELECTOR, "input[name=ayirici]:not(:checked)")
        deger = diger.get_attribute("value")
        self.js("arguments[0].focus()", diger)
        self.yaz(" ")
        self.assertEqual(self.js(
            "return document.querySelector('input[name=ayirici]:checked').value"), deger)


class Yazdirma(SayfaTesti):
    """The printed page: its look, and the PDF."""

    def test_yazdirma_gorunumu(self):
        self.cevapla("1")
        self.satir(2).click()
        self.motor.yazdirma_ortami(True)
        try:
            gorunum = self.sorgu("yazdirma_gorunumu")
        finally:
            self.motor.yazdirma_ortami(False)
        # Dark on white throughout, the chosen row included; nothing only for the screen; a
        # line for the name, the number and the date; no transcript unless asked for.
        self.assertGreaterEqual(kontrast(gorunum["tablo"], gorunum["sayfa"]), 7)
        for renk, zemin in (("secili_n", "secili_n_zemin"), ("secili_hucre", "secili_zemin")):
            self.assertGreaterEqual(kontrast(gorunum[renk], "rgb(255, 255, 255)"), 7, renk)
            self.assertIn(gorunum[zemin], ("rgba(0, 0, 0, 0)", "rgb(255, 255, 255)"), zemin)
        self.assertEqual(gorunum["gorunen"], [])
        self.assertEqual((gorunum["konsol"], gorunum["kunye"]), (False, "flex"))

    def pdf_metni(self, ad, *secenekler):
        baytlar = self.motor.pdf()
        pdf = os.path.join(CIKTI_DIZINI, ad + ".pdf")
        with open(pdf, "wb") as f:
            f.write(baytlar)
        sayfalar = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                                  text=True, check=True).stdout.split("\f")
        return pdf, sayfalar

    @ister("pdf")
    @gerekir("pdftotext", "pdftoppm")
    def test_yazdirma_pdf(self):
        self.cevapla("1")
        self.satir(2).click()
        self.bekle(lambda: self.adim()["gorunur"], "the step of row 2")
        pdf, sayfalar = self.pdf_metni("sayfa-yazdirma")
        ilk = sayfalar[0]
        # The line to hand it in with, the whole table and the open step on the first page.
        self.assertRegex(ilk, r"Ad Soyad:\s+Numara:\s+Tarih:")
        for n, x, y, k0, k1, k2, k3, t in model_satirlari(True):
            with self.subTest(satir=n):
                self.assertRegex(ilk, r"(?m)^\s*%s\s+%s\s+%s\s+%s\s+%s\s+%s\s+%s\s+%s\s*$"
                                 % tuple(re.escape(v) for v in (n, x, y, k0, k1, k2, k3, t)))
        self.assertIn("2. satırın adımı", ilk)
        self.assertIn("0.9048375", ilk)
        # The numbers once: the transcript is not printed, nor a button or an instruction.
        metin = "\f".join(sayfalar)
        self.assertNotIn("ARANAN RK-4 NOKTALARI", metin)
        for soz in ("Tabloyu kopyala", "CSV indir", "Yeniden", "Enter’a basın", "Enter'a basın"):
            self.assertNotIn(soz, metin)
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "2", pdf,
                        os.path.join(CIKTI_DIZINI, "sayfa-yazdirma")], check=True)

        # Asked for, the transcript is printed too, every row of it whole within the page.
        self.t.find_element(By.ID, "dokumu-yazdir").click()
        pdf, sayfalar = self.pdf_metni("sayfa-yazdirma-dokumlu")
        metin = "\f".join(sayfalar)
        for n, x, y, k0, k1, k2, k3, _ in model_satirlari(True):
            with self.subTest(dokum=n):
                self.assertRegex(metin, r"(?m)^\s*%s\.\s+\(\s*%s,\s+%s\s+\)\s+%s\s+%s\s+%s\s+%s\s*$"
                                 % tuple(re.escape(v) for v in (n, x, y, k0, k1, k2, k3)))
        kutular = subprocess.run(["pdftotext", "-bbox", pdf, "-"],
                                 capture_output=True, text=True, check=True).stdout
        genislik = float(re.search(r'<page width="([\d.]+)"', kutular)[1])
        sag = [float(e) for e in re.findall(r'xMax="([\d.]+)"', kutular)]
        self.assertLessEqual(max(sag), genislik - 20)


    @ister("pdf")
    @gerekir("pdftotext", "pdftoppm")
    def test_calismanin_baskisi(self):
        # Three rows worked, printed: on the first page the name line with the name and
        # number, the summary of the verdicts and the whole table; then each row's step from
        # a page of its own, every result with its box and its verdict on one page, the
        # focus in a box of the step printing no ring.
        tum = adim_modeli.satirlar()
        self.cevapla("1")
        self.t.find_element(By.ID, "ogrenci-ad").send_keys("Ayşe Yılmaz")
        self.t.find_element(By.ID, "ogrenci-numara").send_keys("2024001")
        isler = {1: {ad: metin for ad, metin in zip(("k0", "k1", "k2", "k3"), tum[1][0]["k"])},
                 4: {"yi": "0.67032", "k0": "-0.067032", "k1": "-0.0603288", "k2": "-0.0640156"},
                 19: {"k0": "-0.0149569", "k1": "-0.0142"}}
        isler[1]["y"] = tum[2][0]["y"]
        for i, kutular in isler.items():
            self.satiri_ac(i + 1)
            for ad, metin in kutular.items():
                kutu = self.t.find_element(By.ID, "denetim-" + ad)
                kutu.send_keys(metin + Keys.ENTER)
        self.motor.yazdirma_ortami(True)
        try:
            self.assertEqual(self.js("return getComputedStyle(document.activeElement).outlineStyle"),
                             "none")
        finally:
            self.motor.yazdirma_ortami(False)
        pdf, sayfalar = self.pdf_metni("sayfa-calisma-baskisi")
        ilk = sayfalar[0]
        self.assertRegex(ilk, r"Ad Soyad: Ayşe Yılmaz\s+Numara: 2024001\s+Tarih:")
        self.assertIn("Çalışmamın özeti", ilk)
        for i, kutular in isler.items():
            y = {ad: denetim_modeli.denetle(i, tum, kutular, ad, metin)
                 for ad, metin in kutular.items()}
            sayim = [sum(1 for d in y.values() if d["sinif"] == s)
                     for s in ("dogru", "kendi", "kismen", "yanlis", "bilgi")]
            self.assertRegex(ilk, r"(?m)^\s*%d\s+%d\s+%s\s+\d+\s*$"
                             % (i + 1, len(kutular), r"\s+".join(map(str, sayim))), (i + 1, sayim))
        self.assertRegex(ilk, r"(?m)^\s*30\s+2\.9\s+0\.0550234")
        self.assertNotIn("satırın adımı", ilk)
        # Each step from a page of its own; its results whole, each with its box and verdict.
        basliklar = [(n, sayfa) for n, sayfa in enumerate(sayfalar)
                     for i in isler if re.search(r"^\s*%d\. satırın adımı" % (i + 1), sayfa.lstrip("\n"))]
        self.assertEqual(len(basliklar), 3, [s[:80] for s in sayfalar])
        metin = "\f".join(sayfalar[1:])
        for i, kutular in isler.items():
            sayfa = next((s for s in sayfalar[1:] if "%d. satırın adımı" % (i + 1) in s), "")
            for ad, yazilan in kutular.items():
                self.assertIn(yazilan, sayfa, (i + 1, ad))
            self.assertEqual(sum(1 for s in sayfalar if "%d. satırın adımı" % (i + 1) in s), 1)
        for sayfa in sayfalar[1:]:
            # A box's line and the verdict under it stay on one page.
            for eslesme in re.finditer(r"(?m)^\s*(Sizin \S+ değeriniz|Kendi yᵢ değeriniz): (\S+)", sayfa):
                sonrasi = sayfa[eslesme.end():]
                self.assertRegex(sonrasi.lstrip(), r"^(Doğru|Tutarlı|Kısmen doğru|Yanlış|Tablodaki|Denetlenmedi)",
                                 eslesme.group(0))
        self.assertIn("Tutarlı", metin)
        subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "3", pdf,
                        os.path.join(CIKTI_DIZINI, "sayfa-calisma-baskisi")], check=True)


class Odev(SayfaTesti):
    """An assignment's link opened: the number asked for, the student's own problem run and
    its table, one of their rows worked by hand three ways (full precision, six digits, a slip
    followed through) with each verdict the model's for that problem, answer-first held on,
    a reveal recorded, the work kept through a reload and apart from the practice, and the
    file handed in read back."""

    ODEV = {"ad": "3. hafta: RK-4 ödevi", "lambda": ["-0.5"], "y0": ["2"], "h": ["0.2"],
            "satirlar": {"ilk": 2, "son": 30, "adet": 3}, "goster": True}
    NUMARA = "2024001"

    def odevi_ac(self, parca):
        self.motor.git(self.adres + parca)
        self.js("localStorage.clear()")
        self.t.refresh()
        self.bekle(lambda: self.js("return !document.getElementById('odev').hidden"), "the assignment")

    def problemin_tablosuna_kadar(self):
        self.bekle(lambda: "dy/dx = -0.5*y denkleminde y(0) = 2 noktasindan" in self.dokum() and
                   self.asama() == "bekliyor", "the student's own problem's question")
        self.bekle(lambda: self.odakta() == "klavye", "the keyboard's focus on the answer")
        self.yaz("0" + Keys.ENTER)
        self.bekle(lambda: self.asama() == "duraklatildi", "the table of the student's problem")

    def test_odev(self):
        import odev_baglantisi
        parca = odev_baglantisi.parcaya(self.ODEV)
        # A damaged link: said so, and the page is there for practice.
        self.motor.git(self.adres + parca[:-6])
        self.bekle(lambda: self.dokum() == SORU, "the practice's question")
        self.assertTrue(self.js("return document.getElementById('odev').hidden"))
        self.assertTrue(self.js("return document.getElementById('odev-hatasi').textContent")
                        .startswith("Ödev bağlantısı eksik ya da bozuk"))
        self.odevi_ac(parca)
        self.assertEqual(self.js("return document.getElementById('odev-adi').textContent"), self.ODEV["ad"])
        anahtar = self.t.find_element(By.ID, "once-kendim")
        self.assertTrue(anahtar.is_selected() and not anahtar.is_enabled(), "answer-first held on")
        # No number: asked for, nothing else changes.
        numara = self.t.find_element(By.ID, "odev-numara")
        numara.send_keys(Keys.ENTER)
        self.assertEqual(self.js("return document.getElementById('odev-numara-hatasi').textContent"),
                         "Öğrenci numaranızı yazın.")
        numara.send_keys(self.NUMARA + Keys.ENTER)
        self.problemin_tablosuna_kadar()
        self.assertIn("dy/dx = −0.5·y, y(0) = 2, h = 0.2;", self.js("return document.getElementById('odev-problem').textContent"))
        satirlar = [int(n) for n in self.js(
            "return document.getElementById('odev-satirlar').textContent").split(", ")]
        self.assertEqual(len(satirlar), 3)
        self.assertTrue(all(2 <= n <= 30 for n in satirlar), satirlar)
        n = satirlar[0]
        # The model, for the student's problem: full precision, six digits, and the first
        # slip with the work after it.
        adim_modeli.problemi_kur("-0.5", "2", "0.2")
        try:
            durumlar = denetim_modeli.ogrenci_durumlari(adim_modeli.satirlar(), satirlar=(n - 1,))
        finally:
            adim_modeli.problemi_kur("-1", "1", "0.1")
        j = next(k for k, d in enumerate(durumlar) if d[6])
        self.durumlari_denetle(durumlar[:10] + durumlar[j:j + 6])
        # Another of the rows, not worked: "Göster" brings its k0 in, and the reveal is recorded.
        acilan = satirlar[1]
        self.satiri_ac(acilan)
        self.assertEqual(self.js("return document.getElementById('goster').textContent"), "Göster: k0")
        self.t.find_element(By.ID, "goster").click()
        self.bekle(lambda: self.js("return document.getElementById('goster').textContent") == "Göster: k1",
                   "k0 shown")
        # A reload: the same problem without the number typed again, the work and the reveal kept.
        self.t.refresh()
        self.bekle(lambda: self.js("return !document.getElementById('odev').hidden"), "the assignment again")
        self.problemin_tablosuna_kadar()
        # The address reopens the step last opened, once the table is there, and the focus
        # goes to it: the name is typed after that, as a person does.
        self.bekle(lambda: self.adim()["baslik"].startswith("%d. satır" % acilan), "the step reopened")
        self.t.find_element(By.ID, "ogrenci-ad").send_keys("Ayşe Yılmaz")
        self.js("document.querySelector('input[name=ayirici][value=virgul]').click()")
        baytlar, ad = self.motor.indirilen(self.t.find_element(By.ID, "calismami-indir").click)
        self.assertEqual(ad, "rk4-3-hafta-rk-4-odevi-2024001.csv")
        okunan = list(csv.reader(io.StringIO(baytlar.decode("utf-8-sig")), delimiter=";"))
        self.assertEqual(okunan[0][8:], ["Gösterildi", "Ödev", "Ödev kimliği", "λ", "y₀", "h"])
        son = durumlar[j + 5]
        kutular = dict(son[1], **{son[2]: son[3]})
        satir = {s[3]: s for s in okunan[1:] if s[2] == str(n)}
        for kutu, metin in kutular.items():
            adi = {"y": "yᵢ₊₁"}.get(kutu, kutu)
            with self.subTest(kutu=kutu):
                self.assertEqual(satir[adi][:5], ["Ayşe Yılmaz", self.NUMARA, str(n), adi, metin.replace(".", ",")])
                self.assertEqual(satir[adi][8:], ["", self.ODEV["ad"], parca.split(".")[1], "-0,5", "2", "0,2"])
        # The value shown, and the row given and not worked, are there too.
        self.assertIn([str(acilan), "k0", "", "Boş", "", "", "Evet"], [s[2:9] for s in okunan[1:]])
        self.assertIn([str(satirlar[2]), "", "", "Çalışılmadı"], [s[2:6] for s in okunan[1:]])
        # The practice, opened without the link, is as it was: none of the assignment's rows.
        self.motor.git(self.adres)
        self.bekle(lambda: self.dokum() == SORU, "the practice's question")
        self.assertEqual(self.js("return document.querySelectorAll('#calismam-listesi li').length"), 0)


class Erisilebilirlik(SayfaTesti):
    """Without JavaScript, axe-core in every state, every control by keyboard alone."""

    @ister("betikler")
    def test_betiksiz(self):
        # Without JavaScript only the introduction, the sentence that asks for it and the
        # link to the teacher's page (a page of its own, which says the same) show.
        self.motor.betikler(False)
        try:
            self.motor.git(self.adres)
            gorunen = self.js("""
                return Array.from(document.querySelectorAll('main > *'))
                    .filter(o => o.getClientRects().length > 0).map(o => o.className || o.tagName);""")
        finally:
            self.motor.betikler(True)
        self.assertEqual(gorunen, ["H1", "giris", "NOSCRIPT", "ogretmen-baglantisi"])

    def test_erisilebilirlik(self):
        self.ac()
        self.axe("the question")
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        self.axe("the table, at the final wait")
        self.bitir()
        self.axe("finished")

    def test_klavyeyle_her_denetim(self):
        self.cevapla("1")
        self.yaz(Keys.TAB)
        self.bekle(lambda: self.odakta() == "yeniden", "the new-run button")
        # Tab on from the button: the separator's choices, the two buttons, the table's row.
        sira = []
        for _ in range(4):
            self.yaz(Keys.TAB)
            sira.append(self.js("const o = document.activeElement;"
                                "return o.id || o.value || o.tagName"))
        self.assertEqual(sira, ["nokta", "kopyala", "csv-indir", "dokumu-yazdir"])
        self.yaz(Keys.TAB)
        self.assertEqual(self.odakta(), "TR")
        # The separator by arrow keys, a row's step by Enter.
        for _ in range(4):
            ActionChains(self.t).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.js("return document.activeElement.value"), "nokta")
        self.yaz(Keys.ARROW_RIGHT)
        self.assertEqual(self.js(
            "return document.querySelector('input[name=ayirici]:checked').value"), "virgul")
        self.yaz(Keys.TAB)
        self.kopyalanani_yakala()
        self.yaz(Keys.ENTER)
        self.bekle(lambda: self.js("return window.rk4_panoya.length") == 1, "the copy by Enter")
        self.assertIn("\t-0,0904837\t", self.js("return window.rk4_panoya[0]"))
        self.yaz(Keys.TAB + Keys.TAB + Keys.TAB + Keys.ENTER)
        self.bekle(lambda: self.adim()["gorunur"], "the step by Enter")
        # A focused row's outline is drawn inside its cells, whole beside the n column.
        self.tr_odakla(3)
        cerceve = self.sorgu("odak_cercevesi")
        self.assertEqual(cerceve[:2], ["TR", "none"])
        self.assertIn("inset", cerceve[2])
        self.assertIn("inset", cerceve[3])
        # The console's box, which scrolls sideways, can be reached too.
        self.assertEqual(self.js("return document.getElementById('ekran').tabIndex"), 0)


if __name__ == "__main__":
    SAYFA, CIKTI_DIZINI, MOTOR, TESTLER = komut_satiri("sayfa.py")
    motorla_calistir(SayfaTesti, MOTOR, TESTLER)
