"""The page rk4.html in Firefox ESR, headless, opened from file://: the program reaches its
question, and the answer 1 typed at it gives the table byte for byte, as the model prints
it; in the page's worker, with no WebAssembly on the main thread, and again on the page
itself with no Worker to be had. Debian has no driver for Firefox, so the test speaks WebDriver BiDi, which Firefox
itself serves with --remote-debugging-port, over a WebSocket (trio-websocket, which Debian's
Selenium brings).

Usage: sayfa_firefox.py PAGE"""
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


@gerekir("firefox-esr", "python:trio_websocket")
class SayfaFirefox(unittest.TestCase):
    def firefoxta(self, once):
        kapi = bos_kapi()
        profil = tempfile.mkdtemp(prefix="rk4-firefox-")
        firefox = subprocess.Popen(
            [shutil.which("firefox-esr") or shutil.which("firefox"), "--headless", "--no-remote",
             "--profile", profil, "--remote-debugging-port", str(kapi), "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            dinleyene_kadar(kapi, firefox)
            return trio.run(calistir, kapi, once)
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


if __name__ == "__main__":
    testleri_calistir()
