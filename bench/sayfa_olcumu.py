"""How long the page takes in headless Chromium, from its own marks: from navigation to the
question on the screen, and from the answer to the finished table with its plot; and, with
the CPU slowed fourfold as Lighthouse slows a phone, the main thread's longest task from
navigation to the finished table (the answer pasted as soon as the question is up) and
while a megabyte, or a thousand lines, is pasted at the question, and how
long the main thread works when Enter is pressed in a step whose boxes hold a student's
numbers, every box judged then, in the program's problem and in a student's own from an
assignment's link. Prints one line of JSON with the medians over several
loads, of the longest task its median and its longest, and of the checker's times the
median and the longest of several presses.

Usage: sayfa_olcumu.py PAGE [LOADS [--no-paste]]   (run by a python that can import selenium)"""
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import tarayicilar  # noqa: E402


# Steps with a student's numbers in every box: (row, boxes).
ADIMLAR = {
    "a slip in k1, followed through (row 5)":
        (5, {"yi": "0.67032", "k0": "-0.067032", "k1": "-0.0603288", "k2": "-0.06401556",
             "k3": "-0.06063044", "y": "0.6077"}),
    "exam style, four decimals from the own y (row 24)":
        (24, {"yi": "0.1003", "k0": "-0.0100", "k1": "-0.0095", "k2": "-0.0095",
              "k3": "-0.0091", "y": "0.0908"}),
    "ten digits each, unrounded (row 11)":
        (11, {"yi": "0.3678800000", "k0": "-0.03678800000", "k1": "-0.03494860000",
              "k2": "-0.03504057000", "k3": "-0.03328394300", "y": "0.3328717000"}),
    "thirty digits each (row 17)":
        (17, {"yi": "0.201897123456789012345678901234",
              "k0": "-0.0201897123456789012345678901234",
              "k1": "-0.0191802267283950561728394856172",
              "k2": "-0.0192276880647376984567890123456",
              "k3": "-0.0181669411591262301234567890123",
              "y": "0.182683123456789012345678901234"}),
}
# Opens row n's step, fills its boxes, and times Enter in the last: the verdicts are given
# in the key's own task, so the time around it is the main thread's. Enter is pressed once
# the opened step has been drawn (two frames on), as no one presses it sooner; else the
# step's own layout, still owed, is counted in the verdict's time.
ENTER_SURESI = """
const [n, kutular] = arguments;
document.querySelectorAll('#tablo tbody tr')[n - 1].click();
return new Promise((bitti) => {
  const dene = () => {
    if (document.getElementById('adim').hidden ||
        !document.getElementById('adim-basligi').textContent.startsWith(n + '.')) {
      setTimeout(dene, 20);
      return;
    }
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(bas, 0)));
  };
  const bas = () => {
    for (const ad of ['yi', 'k0', 'k1', 'k2', 'k3', 'y']) {
      document.getElementById('denetim-' + ad).value = kutular[ad] || '';
    }
    const t0 = performance.now();
    document.getElementById('denetim-y').dispatchEvent(
      new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
    bitti(performance.now() - t0);
  };
  dene();
});"""
DENETIM_OLCUMU = 7
# A student's own problem from an assignment's link, where the page has assignments: a step
# of it with a slip in k1 followed through, as the model works them.
ODEV = {"ad": "Ölçüm", "lambda": ["-0.37"], "y0": ["7.77"], "h": ["0.333"],
        "satirlar": {"ilk": 1, "son": 30, "adet": 3}, "goster": False}
ODEV_SATIRI = 5


def odev_adimi():
    """(name, row, boxes) of the assignment's step: the slip in k1 and the rest after it."""
    import adim_modeli
    import denetim_modeli
    adim_modeli.problemi_kur(*ODEV["lambda"], *ODEV["y0"], *ODEV["h"])
    durumlar = denetim_modeli.ogrenci_durumlari(adim_modeli.satirlar(), satirlar=(ODEV_SATIRI - 1,))
    j = next(k for k, d in enumerate(durumlar) if d[2] == "k1" and d[6])
    _, kutular, ad, metin = durumlar[j + 4][:4]
    return ("an assignment's problem, dy/dx = -0.37y, a slip in k1 followed through (row %d)"
            % ODEV_SATIRI, ODEV_SATIRI, dict(kutular, **{ad: metin}))

# Pastes at the question: a megabyte on one line, and a thousand empty lines before the 1.
YAPISTIRMALAR = {"a megabyte on one line": "9" * 1000000 + "\n",
                 "a thousand newlines": "\n" * 1000 + "1\n"}
# Every task of 50 ms or more from the document's start, as the page's own observer sees it.
UZUN_GOREVLER = """
window.rk4_uzun = [];
new PerformanceObserver((l) => { for (const g of l.getEntries()) window.rk4_uzun.push(g.duration); })
  .observe({ type: 'longtask', buffered: true });"""


def main():
    adres = "file://" + os.path.abspath(sys.argv[1])
    kac = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    # An earlier page, which took minutes for the pastes, is measured without them.
    yapistirmali = "--no-paste" not in sys.argv[3:]
    motor = tarayicilar.Chromium()
    t = motor.t
    asama = "return document.getElementById('dokum').dataset.asama"
    soru, tablo = [], []
    try:
        def tabloya_kadar(nasil=""):
            """The page loaded, answered 1, and its table waited for."""
            t.get(adres)
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "bekliyor", siklik=0.005):
                raise SystemExit("the question never came" + nasil)
            motor.yapistir("1\n")
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "duraklatildi",
                                     siklik=0.005):
                raise SystemExit("the table never came" + nasil)

        for _ in range(kac):
            tabloya_kadar()
            isaret = t.execute_script(
                "const i = n => performance.getEntriesByName(n).pop().startTime;"
                "return [i('rk4-soru'), i('rk4-tablo') - i('rk4-yanit')];")
            soru.append(isaret[0])
            tablo.append(isaret[1])
        t.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        betik = t.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                  {"source": UZUN_GOREVLER})["identifier"]
        en_uzun = []
        for _ in range(DENETIM_OLCUMU):
            tabloya_kadar(", CPU slowed")
            en_uzun.append(max(t.execute_script("return window.rk4_uzun") or [0]))
        # A paste that once held the page up for seconds: its longest task, the same way.
        yapistirma = {}
        for ad, metin in (YAPISTIRMALAR.items() if yapistirmali else ()):
            t.get(adres)
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "bekliyor"):
                raise SystemExit("the question never came, CPU slowed")
            t.execute_script("window.rk4_uzun = [];")
            motor.yapistir(metin)
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) in ("duraklatildi", "bitti"),
                                     sure=120):
                raise SystemExit("the table never came after " + ad)
            yapistirma[ad] = max(t.execute_script("return window.rk4_uzun") or [0])
        t.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": betik})
        t.get(adres)
        if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "bekliyor"):
            raise SystemExit("the question never came, CPU slowed")
        motor.yapistir("1\n")
        if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "duraklatildi"):
            raise SystemExit("the table never came, CPU slowed")
        denetim = {}
        adimlar = [(ad, n, kutular) for ad, (n, kutular) in ADIMLAR.items()]
        for ad, n, kutular in adimlar:
            sureler = [t.execute_script(ENTER_SURESI, n, kutular) for _ in range(DENETIM_OLCUMU)]
            denetim[ad] = {"medyan": statistics.median(sureler), "en_cok": max(sureler)}
        if t.execute_script("return document.getElementById('odev') !== null"):
            import odev_baglantisi
            ad, n, kutular = odev_adimi()
            t.get(adres + odev_baglantisi.parcaya(ODEV))
            t.refresh()
            if not tarayicilar.bekle(t, lambda: t.execute_script(
                    "return !document.getElementById('odev').hidden")):
                raise SystemExit("the assignment never came")
            t.execute_script("document.getElementById('odev-numara').value = '2024001';"
                             "document.getElementById('odev-formu').requestSubmit();")
            if not tarayicilar.bekle(t, lambda: "-0.37*y" in t.execute_script(
                    "return document.getElementById('dokum').textContent") and
                    t.execute_script(asama) == "bekliyor"):
                raise SystemExit("the assignment's question never came")
            motor.yapistir("1\n")
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "duraklatildi"):
                raise SystemExit("the assignment's table never came")
            sureler = [t.execute_script(ENTER_SURESI, n, kutular) for _ in range(DENETIM_OLCUMU)]
            denetim[ad] = {"medyan": statistics.median(sureler), "en_cok": max(sureler)}
    finally:
        motor.kapat()
    print(json.dumps({"soru": statistics.median(soru), "tablo": statistics.median(tablo),
                      "kac": kac, "en_uzun": {"medyan": statistics.median(en_uzun),
                                              "en_cok": max(en_uzun)},
                      "yapistirma": yapistirma,
                      "denetim": denetim, "denetim_kac": DENETIM_OLCUMU}))


if __name__ == "__main__":
    main()
