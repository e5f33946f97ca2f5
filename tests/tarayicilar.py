"""The browsers the page's tests and the benchmark drive, each behind one interface, Motor:
Chromium (headless, through chromedriver and its DevTools protocol) and WebKit (WebKitGTK's
MiniBrowser through WebKitWebDriver, under Xvfb: Safari's engine). Where an engine's driver
cannot do what a person does, its adapter does the nearest thing and says so once, on
standard error. Each adapter removes what it made in the temporary folder when it is closed.

Needs Debian's python3-selenium, and chromium with chromium-driver, or webkit2gtk-driver."""
import abc
import base64
import glob
import json
import os
import shutil
import sys
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from ortak import CHROMIUM_BAYRAKLARI

SURE = 30  # seconds to wait for any one thing

# What each engine needs, as cmake/araclar.tsv names it.
GEREKENLER = {
    "chromium": ("python:selenium", "chromium", "chromedriver"),
    "webkit": ("python:selenium", "WebKitWebDriver", "xvfb-run"),
}


class Motor(abc.ABC):
    """A browser with the page's tests' verbs. `t` is its Selenium WebDriver."""

    ad = ""
    # What the engine's driver cannot do at all, and where it is checked instead: {verb: why}.
    # The tests that need such a verb are not made for the engine.
    yapamadiklari = {}

    def __init__(self):
        self.gecici = tempfile.mkdtemp(prefix="rk4-%s-" % self.ad)
        self.soylenen = set()

    def soyle(self, metin):
        """Says once, on standard error, what this engine does instead of what a person does."""
        if metin not in self.soylenen:
            self.soylenen.add(metin)
            print("[%s] %s" % (self.ad, metin), file=sys.stderr, flush=True)

    @abc.abstractmethod
    def git(self, adres):
        """Opens the page at `adres`."""

    @abc.abstractmethod
    def yapistir(self, metin):
        """Text put in at once, as a paste or a phone's keyboard does."""

    @abc.abstractmethod
    def telefon(self, genislik):
        """From the next page opened on: a phone's screen, `genislik` CSS pixels wide."""

    @abc.abstractmethod
    def masaustu(self):
        """Back to the desktop's window."""

    @abc.abstractmethod
    def pencere(self, genislik, yukseklik):
        """From the next page opened on: a window of `genislik` x `yukseklik` CSS pixels (a
        screen at 150 %, say), not a phone's; with None, the desktop's again."""

    @abc.abstractmethod
    def dokun(self, oge):
        """A finger's tap on the element."""

    @abc.abstractmethod
    def ekran_goruntusu(self, yol):
        """A PNG of the page at `yol` (the engine's name added where it is not Chromium)."""

    @abc.abstractmethod
    def yazdirma_ortami(self, acik):
        """The page's print rules applied (acik) or not."""

    @abc.abstractmethod
    def pdf(self):
        """The page printed to PDF on A4 portrait, as bytes."""

    @abc.abstractmethod
    def indirilen(self, tiklat):
        """The bytes of the file the page saves when `tiklat` clicks, and its name."""

    @abc.abstractmethod
    def diller(self, diller):
        """From the next page opened on, the browser's languages (navigator.languages) are
        `diller`, or its own again with None."""

    @abc.abstractmethod
    def betikler(self, acik):
        """From the next page opened on, JavaScript on or off."""

    @abc.abstractmethod
    def once_betik(self, betik):
        """From the next page opened on, `betik` runs in it before the page's own script, or
        none again with None."""

    @abc.abstractmethod
    def erisim_agaci(self):
        """Every name, value and description in the page's accessibility tree, as a screen
        reader is given them."""

    @abc.abstractmethod
    def izleyerek_ac(self, ac):
        """Opens the page by calling `ac`, and from then on watches its console and its
        requests."""

    @abc.abstractmethod
    def uyarilar_ve_istekler(self):
        """The console's warnings and errors, and the address of every request, since the
        page was opened by izleyerek_ac."""

    def yeni_sekme(self):
        """A second window of the same browser, as a student opens the page twice; the
        driver's commands go to it from now on. Returns the first window's handle."""
        ilk = self.t.current_window_handle
        self.t.switch_to.new_window("window")
        return ilk

    def sekmeyi_kapat(self, ilk):
        """Closes the window the driver is in and goes back to `ilk`."""
        self.t.close()
        self.t.switch_to.window(ilk)

    def kapat(self):
        try:
            self.t.quit()
        finally:
            shutil.rmtree(self.gecici, ignore_errors=True)


def chromium_surucusu(indirme_dizini=None, veri_dizini=None):
    """Headless Chromium as the probe of this machine starts it, with its own profile."""
    secenekler = webdriver.ChromeOptions()
    secenekler.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for a in (*CHROMIUM_BAYRAKLARI, "--window-size=1280,900",
              "--user-data-dir=" + veri_dizini):
        secenekler.add_argument(a)
    if indirme_dizini:
        secenekler.add_experimental_option("prefs", {
            "download.default_directory": indirme_dizini, "download.prompt_for_download": False})
    secenekler.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    surucu = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    return webdriver.Chrome(service=Service(surucu), options=secenekler)


class Chromium(Motor):
    """Through Chromium's DevTools protocol, which its driver offers."""

    ad = "chromium"

    def __init__(self):
        super().__init__()
        self.indirme_dizini = os.path.join(self.gecici, "indirilen")
        os.makedirs(self.indirme_dizini)
        self.t = chromium_surucusu(self.indirme_dizini, os.path.join(self.gecici, "profil"))

    def git(self, adres):
        self.t.get(adres)

    def yapistir(self, metin):
        # A real paste: the text on the clipboard, then Ctrl+V with the editing command it
        # sends.
        if not getattr(self, "pano_izni", False):
            self.t.execute_cdp_cmd("Browser.grantPermissions", {
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            self.pano_izni = True
        sonuc = self.t.execute_async_script(
            "const bitti = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => bitti(null), (e) => bitti(String(e)));",
            metin)
        if sonuc is not None:
            raise RuntimeError("the clipboard took no text: " + sonuc)
        tus = {"key": "v", "code": "KeyV", "modifiers": 2, "windowsVirtualKeyCode": 86}
        self.t.execute_cdp_cmd("Input.dispatchKeyEvent", dict(tus, type="keyDown", commands=["paste"]))
        self.t.execute_cdp_cmd("Input.dispatchKeyEvent", dict(tus, type="keyUp"))

    def telefon(self, genislik):
        self.t.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": genislik, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        self.t.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})

    def masaustu(self):
        self.t.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.t.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def pencere(self, genislik, yukseklik):
        if genislik is None:
            self.t.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            return
        self.t.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": genislik, "height": yukseklik, "deviceScaleFactor": 1.5, "mobile": False})

    def dokun(self, oge):
        # The middle of the part of it in view.
        kutu = self.t.execute_script(
            "const k = arguments[0].getBoundingClientRect();"
            "const ust = Math.max(k.top, 0), alt = Math.min(k.bottom, innerHeight);"
            "return [k.left + k.width / 2, (ust + alt) / 2];", oge)
        nokta = [{"x": kutu[0], "y": kutu[1]}]
        self.t.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart",
                                                             "touchPoints": nokta})
        self.t.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd",
                                                             "touchPoints": []})

    def ekran_goruntusu(self, yol):
        goruntu = self.t.execute_cdp_cmd("Page.captureScreenshot",
                                         {"format": "png", "captureBeyondViewport": True})
        with open(yol, "wb") as f:
            f.write(base64.b64decode(goruntu["data"]))

    def yazdirma_ortami(self, acik):
        self.t.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print" if acik else ""})

    def pdf(self):
        pdf = self.t.execute_cdp_cmd("Page.printToPDF", {
            "paperWidth": 8.27, "paperHeight": 11.69, "preferCSSPageSize": False})
        return base64.b64decode(pdf["data"])

    def indirilen(self, tiklat):
        for ad in os.listdir(self.indirme_dizini):
            os.remove(os.path.join(self.indirme_dizini, ad))
        tiklat()
        son = time.monotonic() + SURE
        while time.monotonic() < son:
            # Chromium writes a .crdownload or a hidden temporary file first, perhaps beside an
            # empty file of the final name, and renames it when it is whole.
            adlar = os.listdir(self.indirme_dizini)
            bitmis = [a for a in adlar if not a.endswith(".crdownload") and not a.startswith(".")]
            if bitmis and len(bitmis) == len(adlar):
                yol = os.path.join(self.indirme_dizini, bitmis[0])
                if os.path.getsize(yol) > 0:
                    with open(yol, "rb") as f:
                        return f.read(), bitmis[0]
            time.sleep(0.05)
        raise AssertionError("nothing saved; the folder holds %s" % os.listdir(self.indirme_dizini))

    def diller(self, diller):
        if getattr(self, "dil_betigi", None):
            self.t.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                   {"identifier": self.dil_betigi})
            self.dil_betigi = None
        if diller is not None:
            self.dil_betigi = self.t.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
                "source": "Object.defineProperty(navigator, 'languages', {get: () => %s});"
                          "Object.defineProperty(navigator, 'language', {get: () => %s});"
                          % (json.dumps(diller), json.dumps(diller[0]))})["identifier"]

    def betikler(self, acik):
        self.t.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": not acik})

    def once_betik(self, betik):
        if getattr(self, "once_betigi", None):
            self.t.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                   {"identifier": self.once_betigi})
            self.once_betigi = None
        if betik is not None:
            self.once_betigi = self.t.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                      {"source": betik})["identifier"]

    def erisim_agaci(self):
        metinler = []
        for dugum in self.t.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
            for alan in ("name", "value", "description"):
                deger = (dugum.get(alan) or {}).get("value")
                if deger not in (None, ""):
                    metinler.append(str(deger))
        return metinler

    def izleyerek_ac(self, ac):
        # Chromium's own logs see everything from the page's first byte on.
        self.t.get_log("browser")
        self.t.get_log("performance")
        ac()

    def uyarilar_ve_istekler(self):
        kayitlar = [k for k in self.t.get_log("browser") if k["level"] in ("SEVERE", "WARNING")]
        istekler = []
        for k in self.t.get_log("performance"):
            ileti = json.loads(k["message"])["message"]
            if ileti["method"] in ("Network.requestWillBeSent", "Network.webSocketCreated"):
                # Not the browser's own pages (its new-tab page, as it starts, loads chrome://
                # resources): only what a page of the web asked for.
                if ileti["params"].get("documentURL", "").startswith("chrome://"):
                    continue
                istekler.append(ileti["params"].get("request", ileti["params"])["url"])
        return kayitlar, istekler


def minibrowser():
    """WebKitGTK's MiniBrowser, which Debian keeps beside the engine's own processes."""
    yollar = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))
    if not yollar:
        raise RuntimeError("no MiniBrowser (Debian package webkit2gtk-driver)")
    return yollar[0]


class WebKit(Motor):
    """WebKitGTK's MiniBrowser through WebKitWebDriver, which speaks plain WebDriver only."""

    ad = "webkit"
    yapamadiklari = {
        "pdf": "WebKitWebDriver has no print command; the PDF is checked in Chromium, and the "
               "print rules by the test of the print's look",
        "diller": "WebKitWebDriver cannot set the browser's languages; the first decimal "
                  "separator by language is checked in Chromium",
        "betikler": "WebKitWebDriver cannot turn JavaScript off; the page without it is checked "
                    "in Chromium",
        "erisim_agaci": "WebKitWebDriver cannot read the accessibility tree; what answer-first "
                        "keeps off the page is looked for in the page's text and attributes here, "
                        "and in the tree in Chromium",
    }
    CERCEVE = """<!DOCTYPE html><meta charset="utf-8"><title>rk4, %d px</title>
<style>body { margin: 0 } iframe { border: 0; width: %dpx; height: %dpx }</style>
<iframe src="%s"></iframe>"""

    def __init__(self):
        super().__init__()
        from selenium.webdriver import WebKitGTKOptions
        secenekler = WebKitGTKOptions()
        secenekler.binary_location = minibrowser()
        secenekler.add_argument("--automation")
        self.t = webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver"),
                                     options=secenekler)
        self.t.set_window_size(1280, 900)
        self.cerceve = None
        self.cerceve_boyu = 740
        self.once_betigi = None

    def git(self, adres):
        if self.once_betigi is not None and adres.startswith("file://"):
            adres = self.betikli_kopya(adres[len("file://"):])
        if self.cerceve is None:
            self.t.get(adres)
            return
        yol = os.path.join(self.gecici, "cerceve.html")
        with open(yol, "w", encoding="utf-8") as f:
            f.write(self.CERCEVE % (self.cerceve, self.cerceve, self.cerceve_boyu, adres))
        self.t.get("file://" + yol)
        self.t.switch_to.frame(0)
        WebDriverWait(self.t, SURE).until(
            lambda _: self.t.execute_script("return document.readyState") == "complete")
        if self.t.find_elements(By.ID, "ekran"):
            # The program's console in a frame gets the keyboard once it is clicked, as a
            # person would.
            WebDriverWait(self.t, SURE).until(
                lambda _: self.t.execute_script("return document.getElementById('dokum').dataset.asama")
                == "bekliyor")
            self.t.find_element(By.ID, "ekran").click()

    def yapistir(self, metin):
        self.soyle("a paste: WebKitWebDriver has no way to insert text at once; the text goes "
                   "in by the editing command a paste uses, insertText")
        self.t.execute_script("document.execCommand('insertText', false, arguments[0])", metin)

    def telefon(self, genislik):
        self.soyle("a phone's width: MiniBrowser's window is never narrower than about 450 px, "
                   "and its driver emulates no device; the page is opened in a frame %d px wide, "
                   "and its console clicked to give it the keyboard" % genislik)
        self.cerceve = genislik
        self.cerceve_boyu = 740

    def masaustu(self):
        self.cerceve = None
        self.cerceve_boyu = 740
        self.t.switch_to.default_content()

    def pencere(self, genislik, yukseklik):
        if genislik is None:
            self.masaustu()
            return
        self.soyle("a window of a given size: MiniBrowser's window is never that small, and its "
                   "driver emulates no screen; the page is opened in a frame of that size")
        self.cerceve = genislik
        self.cerceve_boyu = yukseklik

    def dokun(self, oge):
        self.soyle("a tap: WebKitWebDriver has no touch input; a click stands for the tap")
        oge.click()

    def ekran_goruntusu(self, yol):
        self.soyle("screenshots: WebKitWebDriver takes the window only")
        kok, uzanti = os.path.splitext(yol)
        with open(kok + "-webkit" + uzanti, "wb") as f:
            f.write(self.t.get_screenshot_as_png())

    def yazdirma_ortami(self, acik):
        self.soyle("print media: WebKitWebDriver cannot emulate it; the page's print rules are "
                   "applied to the screen instead")
        self.t.execute_script("""
            for (const sayfa of document.styleSheets)
                for (const kural of sayfa.cssRules)
                    if (kural instanceof CSSMediaRule && /\\bprint\\b/.test(kural.conditionText)) {
                        if (arguments[0]) kural.media.appendMedium('screen');
                        else kural.media.deleteMedium('screen');
                    }""", acik)

    def pdf(self):
        raise NotImplementedError(self.yapamadiklari["pdf"])

    def indirilen(self, tiklat):
        self.soyle("a download: WebKitWebDriver sets no download folder; the file's bytes are "
                   "read from the Blob the page hands to the download, its name from the link")
        self.t.execute_script("""
            window.rk4_indirilen = [];
            const nesneler = new Map();
            const adres_yap = URL.createObjectURL;
            URL.createObjectURL = nesne => {
                const adres = adres_yap(nesne);
                nesneler.set(adres, nesne);
                return adres;
            };
            const tikla = HTMLAnchorElement.prototype.click;
            HTMLAnchorElement.prototype.click = function () {
                if (this.download) window.rk4_indirilen.push([nesneler.get(this.href), this.download]);
                return tikla.call(this);
            };""")
        # A click that WebKitWebDriver lands while the page is still laying itself out (a
        # loaded machine) may reach no element; one that starts no download is made again.
        for _ in range(3):
            tiklat()
            veri = self.t.execute_async_script("""
                const bitti = arguments[arguments.length - 1];
                const son = Date.now() + 8000;
                const beklet = () => {
                    if (window.rk4_indirilen.length === 0) {
                        if (Date.now() > son) bitti(null); else setTimeout(beklet, 20);
                        return;
                    }
                    const [nesne, ad] = window.rk4_indirilen[0];
                    nesne.arrayBuffer().then(b => bitti([Array.from(new Uint8Array(b)), ad]));
                };
                beklet();""")
            if veri is not None:
                return bytes(veri[0]), veri[1]
            self.soyle("a click that started no download was made again")
        raise TimeoutException("three clicks started no download")

    def diller(self, diller):
        if diller is not None:
            raise NotImplementedError(self.yapamadiklari["diller"])

    def betikler(self, acik):
        if not acik:
            raise NotImplementedError(self.yapamadiklari["betikler"])

    def erisim_agaci(self):
        raise NotImplementedError(self.yapamadiklari["erisim_agaci"])

    def once_betik(self, betik):
        if betik is not None:
            self.soyle("a script before the page's own: WebKitWebDriver cannot add one; the page "
                       "is opened as a copy beside it with the script first in its head, before "
                       "its Content-Security-Policy, which holds for everything after it")
        self.once_betigi = betik

    def betikli_kopya(self, yol):
        """A copy of the page at `yol` whose first script is the one asked for, as its
        address."""
        with open(yol, encoding="utf-8") as f:
            metin = f.read()
        bas = '<meta charset="utf-8">'
        if metin.count(bas) != 1:
            raise RuntimeError("the page has no single %s to put the script after" % bas)
        kopya = os.path.join(self.gecici, "betikli-" + os.path.basename(yol))
        with open(kopya, "w", encoding="utf-8") as f:
            f.write(metin.replace(bas, bas + "\n<script>" + self.once_betigi + "</script>"))
        return "file://" + kopya

    def izleyerek_ac(self, ac):
        self.soyle("the console and the network: WebKitWebDriver reads no browser log; the "
                   "page's errors, warnings and blocked loads are caught in the page once it is "
                   "open, and its requests are read from its Performance timeline")
        ac()
        self.t.execute_script("""
            window.rk4_uyarilar = [];
            const kaydet = tur => (...a) => window.rk4_uyarilar.push(tur + ': ' + a.join(' '));
            console.error = kaydet('error');
            console.warn = kaydet('warning');
            addEventListener('error', e => window.rk4_uyarilar.push('error: ' + e.message));
            addEventListener('unhandledrejection', e => window.rk4_uyarilar.push('rejection: ' + e.reason));
            document.addEventListener('securitypolicyviolation',
                                      e => window.rk4_uyarilar.push('blocked: ' + e.blockedURI));""")

    def uyarilar_ve_istekler(self):
        return self.t.execute_script("""
            return [window.rk4_uyarilar,
                    performance.getEntries().filter(e => e.entryType === 'navigation' ||
                                                        e.entryType === 'resource')
                                            .map(e => e.name)];""")


MOTORLAR = {"chromium": Chromium, "webkit": WebKit}


def bekle(surucu, kosul, sure=SURE, siklik=0.02):
    """Waits until `kosul()` is true; returns False if it never was."""
    try:
        WebDriverWait(surucu, sure, poll_frequency=siklik).until(lambda _: kosul())
        return True
    except TimeoutException:
        return False
