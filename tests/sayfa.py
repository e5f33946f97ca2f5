"""The page rk4.html in a real browser, headless Chromium driven by Selenium, opened from
file:// as a student opens it: answers typed at the question, the transcript read back and
compared byte for byte with the independent model, the key that ends the run, a new run, a
phone's width, the plot, the console and the network. Screenshots of a finished run, at a
desktop's and a phone's width, are kept in the output folder.

Usage: sayfa.py PAGE OUTPUT_DIR
Needs Debian's chromium, chromium-driver and python3-selenium (importable by /usr/bin/python3)."""
import base64
import json
import os
import shutil
import sys
import tempfile
import unittest

import tablo_modeli as m

try:
    from selenium import webdriver
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    sys.exit("sayfa.py needs Selenium: Debian package python3-selenium, run by /usr/bin/python3")

SAYFA = os.path.abspath(sys.argv[1]) if len(sys.argv) > 2 else ""
CIKTI_DIZINI = sys.argv[2] if len(sys.argv) > 2 else ""
SURE = 30  # seconds to wait for any one thing
EN_BUYUK_BOYUT = 300 * 1000

SORU = m.BASLIK[:-1]      # the banner and the question, up to the answer
DURUM = "Program 1 çıkış durumuyla sona erdi."


def beklenen(yanki, gercek_degerler):
    """The transcript a terminal shows: the question, the echo of what was typed, then the
    rest of the program's output."""
    return SORU + yanki + "\n" + m.tablo_metni(gercek_degerler) + m.BEKLEME + "\n"


def tarayici():
    secenekler = webdriver.ChromeOptions()
    secenekler.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--no-first-run", "--disable-background-networking", "--disable-component-update",
              "--disable-sync", "--disable-quic", "--window-size=1280,900",
              "--user-data-dir=" + tempfile.mkdtemp(prefix="rk4-chromium-")):
        secenekler.add_argument(a)
    secenekler.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    surucu = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    return webdriver.Chrome(service=Service(surucu), options=secenekler)


@unittest.skipUnless(SAYFA, "usage: sayfa.py PAGE OUTPUT_DIR")
class Sayfa(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.t = tarayici()
        cls.adres = "file://" + SAYFA

    @classmethod
    def tearDownClass(cls):
        cls.t.quit()

    # --- helpers

    def ac(self):
        self.t.get(self.adres)
        self.bekle(lambda: self.dokum() == SORU, "the banner and the question")

    def bekle(self, kosul, ne):
        try:
            WebDriverWait(self.t, SURE, poll_frequency=0.02).until(lambda _: kosul())
        except TimeoutException:
            self.fail("never came: %s\ntranscript ends: %r" % (ne, self.dokum()[-300:]))

    def js(self, betik, *argumanlar):
        return self.t.execute_script(betik, *argumanlar)

    def dokum(self):
        return self.js("return document.getElementById('dokum').textContent")

    def asama(self):
        """What the run is doing: "bekliyor" for a line, "calisiyor", "duraklatildi" at the
        final wait, "bitti"."""
        return self.js("return document.getElementById('dokum').dataset.asama")

    def durum(self):
        return self.js("return document.getElementById('durum').textContent")

    def yaz(self, tuslar):
        """Keys as the keyboard sends them, to whatever has the focus."""
        ActionChains(self.t).send_keys(tuslar).perform()

    def yapistir(self, metin):
        """Text put in at once, as a paste or a phone's keyboard does."""
        self.t.execute_cdp_cmd("Input.insertText", {"text": metin})

    def tabloya_kadar(self, yanki, gercek_degerler):
        """Waits for the table and PAUSE's message; the run then waits for a key."""
        tam = beklenen(yanki, gercek_degerler)
        self.bekle(lambda: self.dokum() == tam[:-1], "the table and the pause message")
        self.assertEqual((self.asama(), self.durum()), ("duraklatildi", ""))

    def bitir(self):
        self.yaz("x")
        self.bekle(lambda: self.durum() == DURUM, "the end of the run")

    def yeni_calistir(self):
        self.yaz(Keys.ENTER)  # the new-run button has the focus
        self.bekle(lambda: self.dokum() == SORU, "a new run")

    # --- tests

    def test_boyut(self):
        self.assertLessEqual(os.path.getsize(SAYFA), EN_BUYUK_BOYUT)

    def test_acilista_soru_ve_imlec(self):
        self.ac()
        # The keyboard goes to the answer without a click, and the cursor is on the
        # question's line, after it.
        self.assertEqual(self.js("return document.activeElement.id"), "klavye")
        ayni_satirda = self.js("""
            const dokum = document.getElementById('dokum');
            const metin = dokum.firstChild;
            const aralik = document.createRange();
            aralik.setStart(metin, metin.length - 1);
            aralik.setEnd(metin, metin.length);
            const soru = aralik.getBoundingClientRect();
            const imlec = dokum.querySelector('.imlec').getBoundingClientRect();
            return Math.abs(soru.top - imlec.top) < 4 && imlec.left >= soru.right - 1;""")
        self.assertTrue(ayni_satirda)
        self.yaz("0")
        self.assertEqual(self.dokum(), SORU + "0")

    def test_yazilan_cevaplar(self):
        # What is typed (Enter for each newline), which is also the echo a terminal shows,
        # and whether the exact values show.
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
                self.yapistir(metin)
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
        self.ac()
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        # Shift alone is no key press at a console's PAUSE.
        self.yaz(Keys.SHIFT)
        self.assertEqual((self.asama(), self.durum()), ("duraklatildi", ""))
        self.bitir()
        self.assertEqual(self.dokum(), beklenen("1\n", True))
        self.assertTrue(self.js("return !document.getElementById('yeniden').hidden && "
                                "document.activeElement.id === 'yeniden'"))
        # Selecting the transcript and copying it gives a terminal's bytes, tabs and all.
        secilen = self.js("""
            const aralik = document.createRange();
            aralik.selectNodeContents(document.getElementById('dokum'));
            const secim = window.getSelection();
            secim.removeAllRanges();
            secim.addRange(aralik);
            const metin = secim.toString();
            secim.removeAllRanges();
            return metin;""")
        # (A selection ends with the last character shown, before the final end-of-line.)
        self.assertEqual(secilen + "\n", beklenen("1\n", True))
        self.ekran_goruntusu("sayfa-masaustu.png")
        self.yeni_calistir()
        self.assertEqual(self.js("return document.activeElement.id"), "klavye")
        self.yaz("0" + Keys.ENTER)
        self.tabloya_kadar("0\n", False)

    def test_grafik(self):
        self.ac()
        for tuslar, gercek_degerler in (("1" + Keys.ENTER, True), ("0" + Keys.ENTER, False)):
            with self.subTest(gercek_degerler=gercek_degerler):
                self.yaz(tuslar)
                self.tabloya_kadar(tuslar[0] + "\n", gercek_degerler)
                grafik = self.js("""
                    const g = document.getElementById('grafik');
                    const cizgi = g.querySelector('polyline.gercek');
                    return {gorunur: !g.hidden,
                            noktalar: g.querySelectorAll('circle').length,
                            cizgi: cizgi ? cizgi.getAttribute('points').split(' ').length : 0,
                            eksenler: Array.from(g.querySelectorAll('.eksen text'),
                                                 t => t.textContent)};""")
                self.assertTrue(grafik["gorunur"])
                self.assertEqual(grafik["noktalar"], 30)
                self.assertEqual(grafik["cizgi"], 30 if gercek_degerler else 0)
                self.assertIn("x", grafik["eksenler"])
                self.assertIn("y", grafik["eksenler"])
                self.bitir()
                self.yeni_calistir()

    def test_telefon_genisligi(self):
        self.t.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        try:
            self.ac()
            self.yaz("1" + Keys.ENTER)
            self.tabloya_kadar("1\n", True)
            self.bitir()
            genislik = self.js("""
                const e = document.getElementById('ekran');
                return {sayfa: document.documentElement.scrollWidth,
                        pencere: document.documentElement.clientWidth,
                        kutu: e.clientWidth, tablo: e.scrollWidth};""")
            # The page itself does not scroll sideways; the table scrolls in its own box.
            self.assertEqual(genislik["pencere"], 360)
            self.assertLessEqual(genislik["sayfa"], genislik["pencere"])
            self.assertGreater(genislik["tablo"], genislik["kutu"])
            self.ekran_goruntusu("sayfa-telefon.png")
        finally:
            self.t.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_konsol_ve_ag(self):
        self.t.get_log("browser")
        self.t.get_log("performance")
        self.ac()
        self.yaz("1" + Keys.ENTER)
        self.tabloya_kadar("1\n", True)
        self.bitir()
        self.yeni_calistir()
        kayitlar = [k for k in self.t.get_log("browser") if k["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(kayitlar, [])
        istekler = []
        for k in self.t.get_log("performance"):
            ileti = json.loads(k["message"])["message"]
            if ileti["method"] in ("Network.requestWillBeSent", "Network.webSocketCreated"):
                istekler.append(ileti["params"].get("request", ileti["params"])["url"])
        self.assertTrue(istekler, "the performance log shows no request at all")
        self.assertEqual(set(istekler), {self.adres})

    def ekran_goruntusu(self, ad):
        goruntu = self.t.execute_cdp_cmd("Page.captureScreenshot",
                                         {"format": "png", "captureBeyondViewport": True})
        with open(os.path.join(CIKTI_DIZINI, ad), "wb") as f:
            f.write(base64.b64decode(goruntu["data"]))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + ["-v"])
