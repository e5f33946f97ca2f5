"""The page's modules under node's own test runner (node --test), from tests/sayfa_betikleri/,
whose folders are web/'s: the pure parts against fixtures from the independent models, and
the start in turns.

    sayfa_betikleri.py FILE      one test file (CTest's node_FOLDER_NAME tests)
    sayfa_betikleri.py --page PAGE
                                 the script as the built page PAGE holds it
                                 (yapim/derlenmis_sayfa.test.js)
    sayfa_betikleri.py [--registered FILE...]
                                 the runner's own checks, and that the test files on disk are
                                 those CTest was configured with

A test file must report tests, all passed: one that ran no test, or one that node's runner
would not find by its name (*.test.js), is a failure, never passed over. A file whose modules
import a package the page bundles (npm ci --prefix web) or the tests' own (npm ci --prefix
tests) is skipped, named, where the package is not installed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from ortak import ATLAMA_DURUMU, BURADA, KOK, calistir, eksik, gerekir

DIZIN = os.path.join(BURADA, "sayfa_betikleri")
# What the test files import, and the processes the Python tests start (the checker for
# denetim_ozellikleri.py, a class's marking for sinif_dosyalari.py and ogretmen_sayfasi.py),
# which are no tests themselves.
YARDIMCILAR = {"yukle.js", "denetim/denetci.js", "ogretmen_sayfasi/sinif_denetci.js",
               "ogretmen_sayfasi/sinif_ciktisi.js", "ogretmen_sayfasi/okuma.js"}
# The built page's test, which needs the page.
DERLENMIS = "yapim/derlenmis_sayfa.test.js"
# The packages the page bundles, which the teacher's and the inflater's modules import, and
# those the tests import themselves.
PAKETLER = {"fflate": "web/node_modules/fflate/package.json",
            "papaparse": "web/node_modules/papaparse/package.json",
            "@e965/xlsx": "web/node_modules/@e965/xlsx/package.json",
            "fast-check": "tests/node_modules/fast-check/package.json"}


def test_dosyalari(dizin):
    """The .js files under `dizin` that are no helpers, as paths relative to it, and those
    among them that node's runner would not find."""
    dosyalar = sorted(os.path.relpath(os.path.join(d, ad), dizin)
                      for d, _, adlar in os.walk(dizin) for ad in adlar
                      if ad.endswith(".js") and "node_modules" not in d)
    dosyalar = [f for f in dosyalar if f not in YARDIMCILAR]
    return dosyalar, [f for f in dosyalar if not f.endswith(".test.js")]


def node_testi(dosya, ortam=None):
    """Runs one test file: (what went wrong, or None; node's report). A test the file skips,
    saying why ("# SKIP why"), makes it "skipped: why"."""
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
    atlanan = sorted(set(re.findall(r"(?m)^ok \d+ - .* # SKIP (.+)$", sonuc.stdout)))
    if atlanan:
        return "skipped: " + "; ".join(atlanan), rapor
    return None, rapor


def bir_dosya(dosya, ortam=None):
    """Runs the test file `dosya` (relative to tests/sayfa_betikleri/) and ends as CTest reads
    it: 0 passed, 1 failed, 77 skipped because node, or a package it imports, is not here."""
    if not shutil.which("node"):
        print("skipped: " + eksik("node"))
        sys.exit(1 if os.environ.get("RK4_REQUIRE_ALL") == "1" else ATLAMA_DURUMU)
    hata, rapor = node_testi(os.path.join("sayfa_betikleri", dosya), ortam)
    if hata is None:
        print(dosya + ": passed")
        sys.exit(0)
    if hata.startswith("skipped: "):
        print(rapor[-2000:])
        print(hata)
        sys.exit(1 if os.environ.get("RK4_REQUIRE_ALL") == "1" else ATLAMA_DURUMU)
    for paket, yol in PAKETLER.items():
        if "Cannot find package '%s'" % paket in rapor and not os.path.exists(os.path.join(KOK, yol)):
            print(rapor[-2000:])
            print("skipped: " + eksik(yol))
            sys.exit(1 if os.environ.get("RK4_REQUIRE_ALL") == "1" else ATLAMA_DURUMU)
    print(rapor[-20000:])
    print(dosya + ": " + hata)
    sys.exit(1)


@gerekir("node")
class SayfaBetikleri(unittest.TestCase):
    KAYITLI = None  # the test files CTest was configured with, where given

    def test_her_dosya_bulunur_ve_kayitli(self):
        dosyalar, bulunmaz = test_dosyalari(DIZIN)
        self.assertEqual(bulunmaz, [], "test files node's runner would not find by name")
        self.assertIn(DERLENMIS, dosyalar)
        if self.KAYITLI is not None:
            self.assertEqual(sorted(self.KAYITLI), sorted(f for f in dosyalar if f != DERLENMIS),
                             "the test files are not those CTest knows: configure the build again")

    def test_bos_bulunmaz_ya_da_atlanan_dosya_gecmez(self):
        # The runner's own checks: a test file that defines no test, or one named so that
        # node's runner would not find it, does not pass; one that skips a test is skipped.
        with tempfile.TemporaryDirectory(prefix="rk4-node-") as dizin:
            os.mkdir(os.path.join(dizin, "alt"))
            with open(os.path.join(dizin, "alt", "bos.test.js"), "w") as f:
                f.write('require("node:test");\n')
            with open(os.path.join(dizin, "atlar.test.js"), "w") as f:
                f.write('const test = require("node:test");\n'
                        'test("a", () => {});\n'
                        'test("b", { skip: "no tool (Debian package x)" }, () => {});\n')
            self.assertEqual(node_testi(os.path.join(dizin, "atlar.test.js"))[0],
                             "skipped: no tool (Debian package x)")
            shutil.copy(os.path.join(DIZIN, "sayfa_araclari", "turlar.test.js"),
                        os.path.join(dizin, "turlar.deneme.js"))
            self.assertEqual(test_dosyalari(dizin), (["alt/bos.test.js", "atlar.test.js", "turlar.deneme.js"],
                                                     ["turlar.deneme.js"]))
            self.assertEqual(node_testi(os.path.join(dizin, "alt", "bos.test.js"))[0], "ran no test")
            self.assertEqual(node_testi(os.path.join(DIZIN, "sayfa_araclari", "turlar.test.js"))[0],
                             None)


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1].endswith(".js"):
        bir_dosya(sys.argv[1])
    elif len(sys.argv) == 3 and sys.argv[1] == "--page":
        bir_dosya(DERLENMIS, {"RK4_SAYFA": os.path.abspath(sys.argv[2])})
    else:
        if sys.argv[1:2] == ["--registered"]:
            SayfaBetikleri.KAYITLI = sys.argv[2:]
            del sys.argv[1:]
        calistir()
