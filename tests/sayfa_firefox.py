"""The page rk4.html in Firefox ESR, headless, opened from file://: the program reaches its
question, and the answer 1 typed at it gives the table byte for byte, as the model prints
it; in the page's worker, with no WebAssembly on the main thread, and again on the page
itself with no Worker to be had. The teacher's page beside it marks a pasted class, in its
worker and on the page, into the files the marking's modules make, and prints its summary
on one A4 page and its feedback sheets on a page each, and marks students' work files
dropped on it, loose or in a ZIP. Two tabs of the page keep one student's name and number
between them; an assignment's link gives a student their own problem, checked as the
model checks it. Debian has no driver for
Firefox, so the test speaks WebDriver BiDi, which Firefox itself serves with
--remote-debugging-port, over a WebSocket (trio-websocket, which Debian's Selenium brings).

Usage: sayfa_firefox.py PAGE"""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import unittest

import tablo_modeli as m
from arizalar import ARIZALAR, ARIZALI_ISCI
from ortak import BURADA, arguman_gerekir, calistir as testleri_calistir, gerekir

try:
    import trio
    from trio_websocket import open_websocket_url
except ImportError:
    trio = None

SAYFA = os.path.abspath(arguman_gerekir(1, "sayfa_firefox.py PAGE")[0])
with open(os.path.join(BURADA, "wasm_izi.js"), encoding="utf-8") as f:
    WASM_IZI = f.read()
SURE = 60  # seconds for Firefox to start, and for the page to get anywhere
ENTER = "\ue007"


def bos_kapi():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Oturum:
    """A WebDriver BiDi session over the WebSocket: commands, one at a time."""

    def __init__(self, ws):
        self.ws = ws
        self.sira = 0

    async def komut(self, yontem, **degistirgenler):
        self.sira += 1
        await self.ws.send_message(json.dumps({"id": self.sira, "method": yontem,
                                               "params": degistirgenler}))
        while True:
            ileti = json.loads(await self.ws.get_message())
            if ileti.get("id") == self.sira:
                if ileti.get("type") == "error":
                    raise AssertionError("%s: %s" % (yontem, ileti))
                return ileti["result"]

    async def deger(self, baglam, ifade):
        sonuc = await self.komut("script.evaluate", expression=ifade, awaitPromise=False,
                                 target={"context": baglam})
        return sonuc["result"].get("value")

    async def bekle(self, baglam, ifade, beklenen, ne):
        with trio.move_on_after(SURE):
            while True:
                deger = await self.deger(baglam, ifade)
                if deger == beklenen:
                    return
                await trio.sleep(0.05)
        raise AssertionError("never came in Firefox: %s; last %r" % (ne, deger))


def dinleyene_kadar(kapi, firefox):
    """Waits until Firefox listens on its port."""
    for _ in range(SURE * 10):
        if firefox.poll() is not None:
            raise AssertionError("Firefox ended with status %d" % firefox.returncode)
        try:
            socket.create_connection(("127.0.0.1", kapi), timeout=1).close()
            return
        except OSError:
            trio.run(trio.sleep, 0.1)
    raise AssertionError("Firefox never listened on port %d" % kapi)


# The files the teacher's page hands out, caught as it makes their Blobs, read as text with
# their byte-order marks.
YAKALA = ("window.rk4_bloblar = []; const yap = URL.createObjectURL;"
          "URL.createObjectURL = (b) => { window.rk4_bloblar.push(b); return yap(b); };")


async def ogretmen_sayfasi(o, once):
    """The teacher's page beside the page opened, with `once` run before its own script; its
    browsing context."""
    baglam = (await o.komut("browsingContext.getTree"))["contexts"][0]["context"]
    await o.komut("script.addPreloadScript", functionDeclaration="() => {%s\n}" % once)
    await o.komut("browsingContext.navigate", context=baglam, wait="complete",
                  url="file://" + os.path.join(os.path.dirname(SAYFA), "ogretmen.html"))
    return baglam


async def notlandir(o, baglam, ne):
    """The answers given the teacher's page (`ne` says what they are) marked."""
    await o.bekle(baglam, "document.getElementById('notla').disabled", False, ne)
    await o.deger(baglam, "document.getElementById('notla').click()")
    await o.bekle(baglam, "document.getElementById('notlama-durumu').textContent.startsWith('Notlandırıldı')",
                  True, "the marks")


async def indirilen(o, baglam, kimlik):
    """The file the teacher's page hands out on the button `kimlik`, as text (YAKALA keeps it)."""
    await o.deger(baglam, "document.getElementById('%s').click()" % kimlik)
    sonuc = await o.komut("script.evaluate", awaitPromise=True, target={"context": baglam},
                          expression="window.rk4_bloblar[window.rk4_bloblar.length - 1].arrayBuffer()"
                                     ".then((b) => new TextDecoder('utf-8', {ignoreBOM: true}).decode(b))")
    return sonuc["result"]["value"]


async def notlanmis_sinif(o, once, sinif):
    """The teacher's page beside the page opened, with `once` run before its own script, and
    the class `sinif` pasted and marked; its browsing context."""
    baglam = await ogretmen_sayfasi(o, once)
    await o.komut("script.callFunction", target={"context": baglam}, awaitPromise=False,
                  functionDeclaration="(m) => { const a = document.getElementById('yapistir');"
                                      " a.value = m; a.dispatchEvent(new Event('input')); }",
                  arguments=[{"type": "string", "value": sinif}])
    await notlandir(o, baglam, "the class read")
    return baglam


async def ogretmen(kapi, once, sinif):
    """The teacher's page beside the page: the class `sinif` pasted, marked, and the three
    files it then downloads, as text; and where it was marked ("isci" or "sayfa")."""
    async with open_websocket_url("ws://127.0.0.1:%d/session" % kapi) as ws:
        o = Oturum(ws)
        await o.komut("session.new", capabilities={})
        baglam = await notlanmis_sinif(o, once, sinif)
        await o.deger(baglam, YAKALA)
        dosyalar = [await indirilen(o, baglam, kimlik)
                    for kimlik in ("indir-isaretli-tr", "indir-isaretli-en", "indir-notlar")]
        yer = await o.deger(baglam, "typeof window.Worker === 'function' ? 'isci' : 'sayfa'")
        await o.komut("session.end")
        return dosyalar, yer


async def ogretmen_baskisi(kapi, once, sinif, kirik_sozcukler):
    """The class `sinif` marked on the teacher's page, its summary printed, then its
    feedback sheets, as Firefox prints them on A4: for each, the PDF's bytes and the words
    `kirik_sozcukler` finds broken across lines as it is laid out to be printed."""
    async with open_websocket_url("ws://127.0.0.1:%d/session" % kapi) as ws:
        o = Oturum(ws)
        await o.komut("session.new", capabilities={})
        baglam = await notlanmis_sinif(o, once, sinif)
        # The page's buttons lay it out for the printer, and then ask for the print dialog,
        # which the protocol's print stands in for.
        await o.deger(baglam, "window.print = () => {}")
        baskilar = []
        for kimlik in ("yazdir-ozet", "yazdir-sayfalar"):
            await o.deger(baglam, "document.getElementById('%s').click()" % kimlik)
            kirik = json.loads(await o.deger(baglam, "JSON.stringify((() => {%s\n})())" % kirik_sozcukler))
            pdf = await o.komut("browsingContext.print", context=baglam,
                                page={"width": 21.0, "height": 29.7})
            baskilar.append((base64.b64decode(pdf["data"]), kirik))
            await o.deger(baglam, "window.dispatchEvent(new Event('afterprint'))")
        await o.komut("session.end")
        return baskilar


async def teslimler(kapi, _once, dosyalar):
    """The teacher's page with the work files `dosyalar` [(name, bytes)] dropped on its
    answers' part and marked: the marked file (English form) and the summary's text."""
    async with open_websocket_url("ws://127.0.0.1:%d/session" % kapi) as ws:
        o = Oturum(ws)
        await o.komut("session.new", capabilities={})
        baglam = await ogretmen_sayfasi(o, YAKALA)
        await o.komut("script.callFunction", target={"context": baglam}, awaitPromise=False,
                      functionDeclaration="(d) => { const dt = new DataTransfer(); for (const [ad, b] of JSON.parse(d))"
                                          " dt.items.add(new File([Uint8Array.from(atob(b), (c) => c.charCodeAt(0))], ad));"
                                          " document.getElementById('girdi').dispatchEvent(new DragEvent('drop',"
                                          " {dataTransfer: dt, bubbles: true})); }",
                      arguments=[{"type": "string", "value": json.dumps(
                          [[ad, base64.b64encode(b).decode("ascii")] for ad, b in dosyalar])}])
        await notlandir(o, baglam, "the files taken")
        isaretli = await indirilen(o, baglam, "indir-isaretli-en")
        ozet = await o.deger(baglam, "document.getElementById('ozet').textContent")
        await o.komut("session.end")
        return isaretli, ozet


async def calistir(kapi, once):
    """The question and the table as the page shows them, where the program ran, and the
    main thread's WebAssembly, with `once` run in the page before its own script."""
    async with open_websocket_url("ws://127.0.0.1:%d/session" % kapi) as ws:
        o = Oturum(ws)
        await o.komut("session.new", capabilities={})
        baglam = (await o.komut("browsingContext.getTree"))["contexts"][0]["context"]
        await o.komut("script.addPreloadScript", functionDeclaration="() => {%s\n}" % once)
        await o.komut("browsingContext.navigate", context=baglam, url="file://" + SAYFA,
                      wait="complete")
        dokum = "document.getElementById('dokum')"
        await o.bekle(baglam, dokum + ".dataset.asama", "bekliyor", "the question")
        soru = await o.deger(baglam, dokum + ".textContent")
        tuslar = [{"type": tur, "value": t} for t in ("1", ENTER) for tur in ("keyDown", "keyUp")]
        await o.komut("input.performActions", context=baglam,
                      actions=[{"type": "key", "id": "klavye", "actions": tuslar}])
        await o.bekle(baglam, dokum + ".dataset.asama", "duraklatildi", "the table")
        tablo = await o.deger(baglam, dokum + ".textContent")
        yer = await o.deger(baglam, dokum + ".dataset.calistigiYer")
        wasm = await o.deger(baglam, "window.rk4_wasm.join(' ')")
        await o.komut("session.end")
        return soru, tablo, yer, wasm


async def tuslar(o, baglam, metin):
    await o.komut("input.performActions", context=baglam, actions=[{
        "type": "key", "id": "klavye", "actions": [{"type": tur, "value": t} for t in metin
                                                   for tur in ("keyDown", "keyUp")]}])


async def sayfayi_ac(o, baglam):
    """The page opened, the answer 1 typed at its question, up to its table."""
    await o.komut("browsingContext.navigate", context=baglam, url="file://" + SAYFA, wait="complete")
    dokum = "document.getElementById('dokum')"
    await o.bekle(baglam, dokum + ".dataset.asama", "bekliyor", "the question")
    await o.bekle(baglam, "document.activeElement.id", "klavye", "the console's focus")
    await tuslar(o, baglam, "1" + ENTER)
    await o.bekle(baglam, dokum + ".dataset.asama", "duraklatildi", "the table")


async def yaz(o, baglam, kimlik, metin):
    """`metin` typed, key by key, into the element `kimlik`."""
    await o.deger(baglam, "document.getElementById('%s').focus()" % kimlik)
    await o.bekle(baglam, "document.activeElement.id", kimlik, "the focus in " + kimlik)
    await tuslar(o, baglam, metin)


async def iki_sekme(kapi, _once):
    """The page in two tabs of one Firefox, the student's name typed in the first, their
    number in the second, more of the name in the first again: what each tab's boxes show
    before a reload, and after one, as [name, number] by tab."""
    kutular = "[document.getElementById('ogrenci-ad').value, document.getElementById('ogrenci-numara').value]"
    async with open_websocket_url("ws://127.0.0.1:%d/session" % kapi) as ws:
        o = Oturum(ws)
        await o.komut("session.new", capabilities={})
        a = (await o.komut("browsingContext.getTree"))["contexts"][0]["context"]
        await sayfayi_ac(o, a)
        await o.deger(a, "localStorage.clear()")
        await sayfayi_ac(o, a)
        await yaz(o, a, "ogrenci-ad", "Ayşe Yılmaz")
        b = (await o.komut("browsingContext.create", type="tab"))["context"]
        await sayfayi_ac(o, b)
        await yaz(o, b, "ogrenci-numara", "2024001")
        await o.komut("browsingContext.activate", context=a)
        await o.bekle(a, "document.getElementById('ogrenci-numara').value", "2024001",
                      "the number the other tab kept")
        await yaz(o, a, "ogrenci-ad", " Kaya")
        once = [json.loads(await o.deger(t, "JSON.stringify(%s)" % kutular)) for t in (a, b)]
        for t in (a, b):
            await sayfayi_ac(o, t)
        sonra = [json.loads(await o.deger(t, "JSON.stringify(%s)" % kutular)) for t in (a, b)]
        await o.komut("session.end")
        return once, sonra


@gerekir("firefox-esr", "python:trio_websocket")
async def odev(kapi, _once, parca, numara, durumlari):
    """An assignment's link opened, the number typed, the student's problem answered 0, the
    first row given opened, and each of the cases `durumlari(row index)` gives typed in its
    box, the other boxes holding what the case says: [(the case, [kind, class])]."""
    async with open_websocket_url("ws://127.0.0.1:%d/session" % kapi) as ws:
        o = Oturum(ws)
        await o.komut("session.new", capabilities={})
        b = (await o.komut("browsingContext.getTree"))["contexts"][0]["context"]
        await o.komut("browsingContext.navigate", context=b, url="file://" + SAYFA + parca, wait="complete")
        await o.bekle(b, "document.getElementById('odev').hidden", False, "the assignment")
        await yaz(o, b, "odev-numara", numara + ENTER)
        dokum = "document.getElementById('dokum')"
        await o.bekle(b, dokum + ".textContent.includes('dy/dx = -0.5*y denkleminde') && " + dokum +
                      ".dataset.asama", "bekliyor", "the student's problem's question")
        await o.bekle(b, "document.activeElement.id", "klavye", "the console's focus")
        await tuslar(o, b, "0" + ENTER)
        await o.bekle(b, dokum + ".dataset.asama", "duraklatildi", "the table")
        n = int((await o.deger(b, "document.getElementById('odev-satirlar').textContent")).split(", ")[0])
        await o.deger(b, "document.querySelector('#tablo tbody tr:nth-child(%d) th').click()" % n)
        await o.bekle(b, "document.getElementById('adim-basligi').textContent.startsWith('%d. satır')" % n,
                      True, "the step of row %d" % n)
        sonuc = []
        for durum in durumlari(n - 1):
            _, kutular, ad, metin = durum[:4]
            await o.deger(b, "for (const [a, m] of Object.entries(%s)) document.getElementById('denetim-' + a).value = m"
                          % json.dumps(dict({k: "" for k in ("yi", "k0", "k1", "k2", "k3", "y")}, **kutular)))
            await yaz(o, b, "denetim-" + ad, metin + ENTER)
            yargi = "document.getElementById('denetim-%s-yargi').dataset" % ad
            await o.bekle(b, yargi + ".tur !== undefined && " + yargi + ".tur !== ''", True, "the verdict")
            sonuc.append((durum, json.loads(await o.deger(b, "JSON.stringify([%s.tur, %s.sinif])" % (yargi, yargi)))))
        await o.komut("session.end")
        return sonuc


class SayfaFirefox(unittest.TestCase):
    def firefoxta(self, once, is_=calistir, *argumanlar):
        kapi = bos_kapi()
        profil = tempfile.mkdtemp(prefix="rk4-firefox-")
        firefox = subprocess.Popen(
            [shutil.which("firefox-esr") or shutil.which("firefox"), "--headless", "--no-remote",
             "--profile", profil, "--remote-debugging-port", str(kapi), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            dinleyene_kadar(kapi, firefox)
            return trio.run(is_, kapi, once, *argumanlar)
        finally:
            firefox.terminate()
            firefox.wait(timeout=SURE)
            shutil.rmtree(profil, ignore_errors=True)

    def test_soru_ve_tablo(self):
        # In the page's worker, as Firefox gives it one; and on the page where it has none.
        # And with a first worker that cannot compile the code: the page asks a fresh one.
        derlemez = ARIZALI_ISCI % ARIZALAR["cannot compile its code once"][0]
        for ne, once, yer in (("the worker", WASM_IZI, "isci"),
                              ("no worker", WASM_IZI + "\ndelete window.Worker;", "sayfa"),
                              ("a worker that cannot compile", WASM_IZI + "\n" + derlemez, "isci")):
            with self.subTest(ne):
                soru, tablo, calistigi_yer, wasm = self.firefoxta(once)
                self.assertEqual(soru, m.BASLIK[:-1])
                # The echo of the answer, the program's end-of-line after it, the table, and
                # PAUSE's message, whose end-of-line waits for a key.
                self.assertEqual(tablo, m.BASLIK[:-1] + "1\n" + "\n" + m.tablo_metni(True) +
                                 m.BEKLEME)
                self.assertEqual(calistigi_yer, yer)
                # No WebAssembly on the main thread, unless the program runs there.
                self.assertEqual(wasm == "", yer == "isci", wasm)

    def test_iki_sekme(self):
        # Two tabs of the page keep one student's work between them, neither losing what
        # the other typed; each takes in the other's as it is kept.
        once, sonra = self.firefoxta("", iki_sekme)
        self.assertEqual(once[0], ["Ayşe Yılmaz Kaya", "2024001"])
        self.assertEqual(sonra, [["Ayşe Yılmaz Kaya", "2024001"]] * 2)

    def test_odev(self):
        # An assignment's link in Firefox: the student's own problem, and one of their rows
        # worked at full precision, to six digits and with a slip followed through, each
        # verdict the model's for that problem.
        import adim_modeli
        import denetim_modeli
        import odev_baglantisi
        parca = odev_baglantisi.parcaya({"ad": "Ödev", "lambda": ["-0.5"], "y0": ["2"], "h": ["0.2"],
                                         "satirlar": {"ilk": 2, "son": 30, "adet": 1}, "goster": False})

        def durumlari(i):
            adim_modeli.problemi_kur("-0.5", "2", "0.2")
            try:
                d = denetim_modeli.ogrenci_durumlari(adim_modeli.satirlar(), satirlar=(i,))
            finally:
                adim_modeli.problemi_kur("-1", "1", "0.1")
            j = next(k for k, x in enumerate(d) if x[6])
            return d[:10] + d[j:j + 6]
        sonuc = self.firefoxta("", odev, parca, "2024001", durumlari)
        self.assertEqual(len(sonuc), 16)
        for durum, (tur, sinif) in sonuc:
            with self.subTest(durum=durum[1:4]):
                self.assertEqual([tur, sinif], list(durum[4:6]))

    def test_teslimler(self):
        # The students' own work files, as the stated form of the student's page's file has
        # them (a semicolon and a decimal comma), loose and in a ZIP with a PDF beside them:
        # marked on the teacher's page in Firefox against the program's table, the PDF named.
        import csv as csv_
        import io
        import zipfile
        _, satirlar = m.basilan_satirlar(False)

        def dosya(numara, n):
            k = satirlar[n - 1][3:7] + [satirlar[n][2]]
            metin = io.StringIO()
            w = csv_.writer(metin, delimiter=";", lineterminator="\r\n")
            w.writerow(["Ad Soyad", "Numara", "Satır", "Kutu", "Sayı", "Tür", "Yanlış", "Dayanak"])
            for ad, deger in zip(("k0", "k1", "k2", "k3", "yᵢ₊₁"), k):
                w.writerow(["Öğrenci " + numara, numara, n, ad, deger.replace(".", ","), "Doğru", "", ""])
            return ("rk4-calismam-%s.csv" % numara, ("\ufeff" + metin.getvalue()).encode("utf-8"))
        dosyalar = [dosya("2024001", 5), dosya("2024002", 12)]
        zip_ = io.BytesIO()
        with zipfile.ZipFile(zip_, "w", zipfile.ZIP_DEFLATED) as z:
            for ad, b in dosyalar:
                z.writestr("Öğrenci_%s_assignsubmission_file_/%s" % (ad[-11:-4], ad), b)
            z.writestr("Öğrenci_9_assignsubmission_file_/odev.pdf", b"%PDF-1.7\n")
        for ne, verilen in (("loose", dosyalar), ("a ZIP", [("tum.zip", zip_.getvalue())])):
            with self.subTest(ne):
                isaretli, ozet = self.firefoxta("", teslimler, verilen)
                satir = list(csv_.DictReader(io.StringIO(isaretli.lstrip("\ufeff"))))
                self.assertEqual([(x["Numara"], x["Satır"], x["Toplam"]) for x in satir],
                                 [("2024001", "5", "5"), ("2024002", "12", "5")])
                self.assertEqual("odev.pdf" in ozet, ne == "a ZIP")

    @gerekir("node")
    def test_ogretmen_sayfasi(self):
        # The teacher's page marks a class in Firefox too, in its worker and, with none, on
        # the page, and hands out the files the marking's modules make of it (the cases'
        # verdicts held to the model's by the node tests, the page running the program for
        # its table).
        import ogretmen_sayfasi as o
        sinif = o.csv_metni(o.sinif_satirlari(o.model_durumlari()[::5]), "\t")
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write(sinif)
        try:
            b = o.beklenen(f.name)
        finally:
            os.remove(f.name)
        for ne, once, yer in (("the worker", "", "isci"), ("no worker", "delete window.Worker;", "sayfa")):
            with self.subTest(ne):
                dosyalar, calistigi_yer = self.firefoxta(once, ogretmen, sinif)
                self.assertEqual(calistigi_yer, yer)
                self.assertEqual(dosyalar, [b["dosyalar"][a] for a in ("isaretli_virgul", "isaretli_nokta", "notlar")])

    @gerekir("node", "pdfinfo")
    def test_ogretmen_baskisi(self):
        # The summary prints on one A4 page and the sheets on a page each in Firefox too,
        # with no word cut across lines.
        import ogretmen_sayfasi as o
        baskilar = self.firefoxta("", ogretmen_baskisi, o.csv_metni(o.altmis_ogrenci(), "\t"),
                                  o.KIRIK_SOZCUKLER)
        for (pdf, kirik), (ne, sayfa) in zip(baskilar, (("the summary", 1), ("the sheets", 60))):
            with self.subTest(ne), tempfile.TemporaryDirectory(prefix="rk4-firefox-baski-") as dizin:
                yol = os.path.join(dizin, "baski.pdf")
                with open(yol, "wb") as f:
                    f.write(pdf)
                self.assertEqual(o.pdf_sayfalari(yol), sayfa)
                self.assertEqual(kirik, [])


if __name__ == "__main__":
    testleri_calistir()
