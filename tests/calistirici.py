"""tests/run-all.sh reports success only for what ran and passed, and changes nothing outside
the build trees unless asked: a mistyped name, a preset without tests and a build that fails
are failures, counted in its total; a preset whose tools are missing, and a single test whose
tool is missing, are counted and named as skipped, and then it does not say "All checks
passed."; the Debian package is installed on this machine only when asked.

Usage: calistirici.py"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from ortak import KOK, AracYok, calistir as testleri_calistir, derlemesiz, gerekir


def calistir(*presetler, kok=KOK, ortam=None):
    ortam = dict(ortam or os.environ)
    for ad in ("RK4_REQUIRE_ALL", "RK4_INSTALL", "CI"):
        ortam.pop(ad, None)
    sonuc = subprocess.run(["bash", os.path.join(kok, "tests", "run-all.sh"), *presetler],
                           cwd=kok, env=ortam, stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                           timeout=1200)
    return sonuc.returncode, sonuc.stdout


def kopya(gecici):
    """The source tree copied, without its builds, its git history and the npm tools."""
    hedef = os.path.join(gecici, "rk4")
    shutil.copytree(KOK, hedef, ignore=derlemesiz)
    return hedef


def yolsuz(gecici, gizli):
    """A PATH with every command of this one but those whose names match `gizli`."""
    yollar = os.path.join(gecici, "yol")
    os.makedirs(yollar)
    for dizin in os.environ["PATH"].split(os.pathsep):
        if not os.path.isdir(dizin):
            continue
        for ad in os.listdir(dizin):
            hedef = os.path.join(yollar, ad)
            if not re.fullmatch(gizli, ad) and not os.path.lexists(hedef):
                os.symlink(os.path.join(dizin, ad), hedef)
    return yollar


class Calistirici(unittest.TestCase):
    def test_bilinmeyen_ad_hatadir(self):
        for presetler, neden in ((["gc"], "gc: no such preset"),
                                 (["default"], "default: this preset builds the program alone"),
                                 (["gcc", "i368"], "i368: no such preset")):
            with self.subTest(presetler=presetler):
                durum, cikti = calistir(*presetler)
                self.assertEqual(durum, 2, cikti)
                self.assertIn(neden, cikti)
                self.assertRegex(cikti, r"The presets with tests: gcc clang .*win32")
                # Refused before anything was built.
                self.assertNotIn("===", cikti)
                self.assertNotIn("All checks passed", cikti)

    def test_derlenemeyen_preset_basarisiz_sayilir(self):
        with tempfile.TemporaryDirectory() as gecici:
            kok = kopya(gecici)
            with open(os.path.join(kok, "front_end", "on_yuz.cpp"), "a") as f:
                f.write("\nthis does not compile;\n")
            durum, cikti = calistir("gcc", kok=kok)
        self.assertEqual(durum, 1, cikti)
        self.assertIn("FAILED  gcc", cikti)
        self.assertIn("Total: 0 passed, 1 failed, 0 skipped", cikti)
        self.assertNotIn("All checks passed", cikti)

    def test_araci_olmayan_preset_atlanir(self):
        with tempfile.TemporaryDirectory() as gecici:
            ortam = dict(os.environ, PATH=yolsuz(gecici, r".*-w64-mingw32-.*"))
            durum, cikti = calistir("win64", ortam=ortam)
        self.assertEqual(durum, 0, cikti)
        self.assertIn("SKIPPED win64: no x86_64-w64-mingw32-g++ (Debian package "
                      "g++-mingw-w64-x86-64)", cikti)
        self.assertIn("Total: 0 passed, 0 failed, 0 skipped", cikti)
        self.assertIn("Not every check ran: 0 tests and 1 presets were skipped", cikti)
        self.assertNotIn("All checks passed", cikti)

    @gerekir("g++-11", "/usr/include/gtest/gtest.h")
    def test_araci_olmayan_test_atlanir_ve_sayilir(self):
        # A preset that builds and runs, with dash hidden: the terminal test's checks under
        # dash are skipped, its others run, and the test is counted as skipped.
        with tempfile.TemporaryDirectory() as gecici:
            kok = kopya(gecici)
            ortam = dict(os.environ, PATH=yolsuz(gecici, r"dash"))
            durum, cikti = calistir("gcc-11", kok=kok, ortam=ortam)
        self.assertEqual(durum, 0, cikti)
        sayilar = re.search(r"^gcc-11: (\d+) passed, 0 failed, 1 skipped$", cikti, re.M)
        self.assertIsNotNone(sayilar, cikti[-3000:])
        self.assertGreater(int(sayilar[1]), 40)
        self.assertIn("SKIPPED gcc-11/ucbirim: no dash (Debian package dash)", cikti)
        self.assertIn("Total: %s passed, 0 failed, 1 skipped" % sayilar[1], cikti)
        self.assertIn("Not every check ran: 1 tests and 0 presets were skipped", cikti)
        self.assertNotIn("All checks passed", cikti)


class Betikler(unittest.TestCase):
    # Every test script that needs an argument, and how many.
    ARGUMANLI = ["uctan_uca.py", "aksakliklar.py", "ucbirim.py", "kurulum.py", "pe_denetimi.py",
                 "statiksiz_derleyici.py", "sayfa.py", "sayfa_firefox.py", "paketler.py",
                 "kurulu_paket.py", "hesap_tablosu.py", "ogretmen_sayfasi.py"]

    def test_argumansiz_kullanim_hatasi(self):
        # Without its argument a script can test nothing: a usage error, neither a pass nor
        # a skip.
        for betik in self.ARGUMANLI:
            with self.subTest(betik=betik):
                sonuc = subprocess.run([sys.executable, os.path.join(KOK, "tests", betik)],
                                       capture_output=True, text=True, cwd=os.path.join(KOK, "tests"))
                self.assertEqual(sonuc.returncode, 2, sonuc.stdout + sonuc.stderr)
                self.assertTrue(sonuc.stderr.startswith("usage: " + betik), sonuc.stderr)
                self.assertNotRegex(sonuc.stdout + sonuc.stderr, r"\bOK\b|skipped")


class KuruluPaket(unittest.TestCase):
    """The test that installs the .deb, with autopkgtest and apt-get as stubs that note
    each call: it installs only when asked."""

    def calistir(self, istendi):
        with tempfile.TemporaryDirectory() as gecici:
            dist = os.path.join(gecici, "dist")
            os.makedirs(dist)
            for ad in ("rk4_1.0.0_amd64.deb", "rk4_1.0.0.dsc"):
                open(os.path.join(dist, ad), "w").close()
            kutuk = os.path.join(gecici, "cagrilar")
            taslaklar = os.path.join(gecici, "taslaklar")
            os.makedirs(taslaklar)
            for ad in ("autopkgtest", "apt-get", "dpkg"):
                yol = os.path.join(taslaklar, ad)
                with open(yol, "w") as f:
                    # autopkgtest -o DIR ...: notes the call and writes a passing summary.
                    f.write('#!/bin/sh\necho "%s $*" >> %s\n'
                            '[ "$1" = -o ] && mkdir -p "$2" && '
                            'printf "uctan-uca PASS\\nel-kitabi PASS\\n" > "$2/summary"\n'
                            'exit 0\n' % (ad, kutuk))
                os.chmod(yol, 0o755)
            ortam = {k: v for k, v in os.environ.items() if k not in ("RK4_INSTALL", "CI",
                                                                      "RK4_REQUIRE_ALL")}
            ortam["PATH"] = taslaklar + os.pathsep + ortam["PATH"]
            if istendi:
                ortam["RK4_INSTALL"] = "1"
            sonuc = subprocess.run([sys.executable, os.path.join(KOK, "tests", "kurulu_paket.py"),
                                    dist], env=ortam, capture_output=True, text=True)
            cagrilar = ""
            if os.path.exists(kutuk):
                with open(kutuk) as f:
                    cagrilar = f.read()
        return sonuc, cagrilar

    def setUp(self):
        if os.geteuid() != 0:
            raise AracYok("not root: the test of the package installs only as root")

    def test_istenmeden_kurmaz(self):
        sonuc, cagrilar = self.calistir(False)
        self.assertEqual(sonuc.returncode, 77, sonuc.stdout + sonuc.stderr)
        self.assertIn("skipped: not asked to install", sonuc.stdout)
        self.assertEqual(cagrilar, "")

    def test_istenince_autopkgtest_calisir(self):
        sonuc, cagrilar = self.calistir(True)
        self.assertEqual(sonuc.returncode, 0, sonuc.stdout + sonuc.stderr)
        self.assertRegex(cagrilar, r"^autopkgtest -o .* null\n$")


if __name__ == "__main__":
    testleri_calistir()
