"""How long the page takes in headless Chromium, from its own marks: from navigation to the
question on the screen, and from the answer to the finished table with its plot. Prints one
line of JSON with the medians over several loads.

Usage: sayfa_olcumu.py PAGE [LOADS]   (run by a python that can import selenium)"""
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import tarayicilar  # noqa: E402


def main():
    adres = "file://" + os.path.abspath(sys.argv[1])
    kac = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    motor = tarayicilar.Chromium()
    t = motor.t
    asama = "return document.getElementById('dokum').dataset.asama"
    soru, tablo = [], []
    try:
        for _ in range(kac):
            t.get(adres)
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "bekliyor", siklik=0.005):
                raise SystemExit("the question never came")
            motor.yapistir("1\n")
            if not tarayicilar.bekle(t, lambda: t.execute_script(asama) == "duraklatildi",
                                     siklik=0.005):
                raise SystemExit("the table never came")
            isaret = t.execute_script(
                "const i = n => performance.getEntriesByName(n).pop().startTime;"
                "return [i('rk4-soru'), i('rk4-tablo') - i('rk4-yanit')];")
            soru.append(isaret[0])
            tablo.append(isaret[1])
    finally:
        motor.kapat()
    print(json.dumps({"soru": statistics.median(soru), "tablo": statistics.median(tablo),
                      "kac": kac}))


if __name__ == "__main__":
    main()
