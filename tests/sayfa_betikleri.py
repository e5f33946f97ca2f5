"""The page's modules under node's own test runner (node --test): the pure parts (reading the
printed table, exact decimal arithmetic, the worked step, the checking of a student's
numbers) against fixtures from the independent model, and the start in turns, from
tests/sayfa_betikleri/, whose folders are web/'s. With PAGE, only the script as the built
page holds it (yapim/derlenmis_sayfa.test.js).

Each test file is run on its own and must report tests, all passed: a file that ran no test,
or one that node's runner would not find by its name (*.test.js), is a failure, never
passed over.

Usage: sayfa_betikleri.py [PAGE]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

from ortak import BURADA, calistir, gerekir

SAYFA = sys.argv[1] if __name__ == "__main__" and len(sys.argv) > 1 else None
DIZIN = os.path.join(BURADA, "sayfa_betikleri")
# What the test files import, and the checker as a process for denetim_ozellikleri.py and a
# class's marking as one for sinif_dosyalari.py and ogretmen_sayfasi.py, which are no tests
# themselves.
YARDIMCILAR = {"yukle.js", "denetim/denetci.js", "ogretmen_sayfasi/sinif_denetci.js",
               "ogretmen_sayfasi/sinif_ciktisi.js"}
# The built page's test, which needs the page.
DERLENMIS = "yapim/derlenmis_sayfa.test.js"
# The test files whose modules import a package the page bundles (npm ci --prefix web), run
# as a test of their own, skipped where the package is not installed.
PAKETLI = ["program/acici.test.js", "ogretmen_sayfasi/sinif.test.js",
           "ogretmen_sayfasi/sinif_ciktilari.test.js", "ogretmen_sayfasi/ogretmen_ayarlari.test.js"]
WEB_PAKETLERI = ("web/node_modules/fflate/package.json", "web/node_modules/papaparse/package.json")


def test_dosyalari(dizin):
    """The test files under `dizin`, as paths relative to it, and those among them that node's
    runner would not find."""
    dosyalar = sorted(os.path.relpath(os.path.join(d, ad), dizin)
                      for d, _, adlar in os.walk(dizin) for ad in adlar if ad.endswith(".js"))
    dosyalar = [f for f in dosyalar if f not in YARDIMCILAR]
    return dosyalar, [f for f in dosyalar if not f.endswith(".test.js")]


def node_testi(dosya, ortam=None):
    """Runs one test file: (what went wrong, or None; node's report)."""
    sonuc = subprocess.run(["node", "--test", dosya], cwd=BURADA, capture_output=True, text=True,
                           env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1", **(ortam or {})))
    rapor = sonuc.stdout + sonuc.stderr
    if sonuc.returncode != 0 or "\n# fail 0\n" not in sonuc.stdout:
        return "failed", rapor
    # The tests it ran, by name. A file that defines none is reported as one test named
    # after the file itself.
    adlar = set(re.findall(r"(?m)^ok \d+ - (.*)$", sonuc.stdout))
    if not adlar or adlar == {os.path.abspath(os.path.join(BURADA, dosya))}:
        return "ran no test", rapor
    return None, rapor


def calistir_hepsi(test, isler):
    """Runs the test files `isler` [(file, environment)], two at a time, each a subtest."""
    with ThreadPoolExecutor(max_workers=2) as havuz:
        sonuclar = list(havuz.map(lambda i: node_testi(*i), isler))
    for (dosya, _), (hata, rapor) in zip(isler, sonuclar):
        with test.subTest(dosya=dosya):
            print(dosya + ": " + (hata or "passed"))
            test.assertIsNone(hata, rapor[-20000:])


@gerekir("node")
class SayfaBetikleri(unittest.TestCase):
    def test_node(self):
        if SAYFA:
            isler = [(os.path.join("sayfa_betikleri", DERLENMIS), {"RK4_SAYFA": os.path.abspath(SAYFA)})]
        else:
            dosyalar, bulunmaz = test_dosyalari(DIZIN)
            self.assertEqual(bulunmaz, [], "test files node's runner would not find by name")
            self.assertTrue(dosyalar)
            isler = [(os.path.join("sayfa_betikleri", f), None) for f in dosyalar
                     if f not in PAKETLI and f != DERLENMIS]
        calistir_hepsi(self, isler)

    @gerekir(*WEB_PAKETLERI)
    def test_paketli(self):
        calistir_hepsi(self, [(os.path.join("sayfa_betikleri", f), None) for f in PAKETLI])

    def test_bos_ya_da_bulunmaz_dosya_gecmez(self):
        # The runner's own checks: a test file that defines no test, or one named so that
        # node's runner would not find it, does not pass.
        with tempfile.TemporaryDirectory(prefix="rk4-node-") as dizin:
            os.mkdir(os.path.join(dizin, "alt"))
            with open(os.path.join(dizin, "alt", "bos.test.js"), "w") as f:
                f.write('require("node:test");\n')
            shutil.copy(os.path.join(DIZIN, "sayfa_araclari", "turlar.test.js"),
                        os.path.join(dizin, "turlar.deneme.js"))
            self.assertEqual(test_dosyalari(dizin), (["alt/bos.test.js", "turlar.deneme.js"],
                                                     ["turlar.deneme.js"]))
            self.assertEqual(node_testi(os.path.join(dizin, "alt", "bos.test.js"))[0], "ran no test")
            self.assertEqual(node_testi(os.path.join(DIZIN, "sayfa_araclari", "turlar.test.js"))[0],
                             None)


# The built page's test is one file, which needs no package.
if SAYFA:
    del SayfaBetikleri.test_paketli

if __name__ == "__main__":
    calistir()
