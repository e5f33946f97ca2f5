"""Every package, as a packager checks it and as a user gets it. packaging/make-packages.sh
runs twice, in two fresh clones of the last commit at different paths, in different time
zones, with different umasks, minutes apart; the two dist folders must be the same bytes.
Then each package is checked: SHA256SUMS, the Debian package's fields and files and lintian,
and every package unpacked into a temporary folder with its program run through the
end-to-end cases (the Windows ones under wine, the page in headless Chromium).

Usage: paketler.py"""
import filecmp
import hashlib
import os
import re
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

from ortak import (BELGELER, BURADA, KOK, dosyalar, farkli_belgeler, selenium_python,
                   uctan_uca, yorumlayicili)

SURUM = re.search(r"project\(rk4 VERSION (\S+)", open(os.path.join(KOK, "CMakeLists.txt")).read())[1]
YER_TUTUCU = "rk4 developers <rk4@invalid>"  # the maintainer until a release names one


def paketleri_yap(dizin, saat_dilimi, umask):
    """Clones the project into `dizin` and makes its packages there, in the time zone and with
    the umask given (the clone's files get it too); returns dist/."""
    def hazirla():
        os.umask(umask)

    subprocess.run(["git", "clone", "-q", KOK, dizin], check=True, preexec_fn=hazirla)
    subprocess.run(["bash", "packaging/make-packages.sh"], cwd=dizin, check=True,
                   env=dict(os.environ, TZ=saat_dilimi), preexec_fn=hazirla,
                   stdout=subprocess.DEVNULL)
    return os.path.join(dizin, "dist")


class Paketler(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        degisen = subprocess.run(["git", "status", "--porcelain", "--untracked-files=no"],
                                 cwd=KOK, capture_output=True, text=True, check=True).stdout
        if degisen:
            print("paketler.py: the packages are made from the last commit; not from:\n"
                  + degisen, file=sys.stderr)
        cls.gecici = tempfile.TemporaryDirectory(prefix="rk4-paketler-")
        g = cls.gecici.name
        cls.dist = paketleri_yap(os.path.join(g, "bir", "rk4"), "UTC", 0o022)
        cls.ikinci = paketleri_yap(os.path.join(g, "ikinci-yer", "derin", "rk4-kopya"),
                                   "Pacific/Kiritimati", 0o077)

    @classmethod
    def tearDownClass(cls):
        cls.gecici.cleanup()

    def paket(self, ad):
        yol = os.path.join(self.dist, ad)
        self.assertTrue(os.path.isfile(yol), "no %s among %s" % (ad, os.listdir(self.dist)))
        return yol

    def ac(self, ad):
        dizin = tempfile.mkdtemp(dir=self.gecici.name, prefix="acilan-")
        yol = self.paket(ad)
        if ad.endswith(".zip"):
            with zipfile.ZipFile(yol) as z:
                z.extractall(dizin)
        elif ad.endswith(".tar.gz"):
            with tarfile.open(yol) as t:
                t.extractall(dizin)
        else:
            subprocess.run(["dpkg-deb", "-x", yol, dizin], check=True)
        return dizin

    def test_iki_yapim_ayni_baytlar(self):
        self.assertEqual(sorted(os.listdir(self.dist)), sorted(os.listdir(self.ikinci)))
        for ad in sorted(os.listdir(self.dist)):
            with self.subTest(paket=ad):
                self.assertTrue(filecmp.cmp(os.path.join(self.dist, ad),
                                            os.path.join(self.ikinci, ad), shallow=False))

    def test_sha256sums(self):
        with open(self.paket("SHA256SUMS")) as f:
            satirlar = f.read().splitlines()
        paketler = sorted(ad for ad in os.listdir(self.dist) if ad != "SHA256SUMS")
        self.assertEqual(paketler, sorted([
            "rk4_%s_amd64.deb" % SURUM, "rk4-%s-Linux.tar.gz" % SURUM, "rk4-%s-win64.zip" % SURUM,
            "rk4-%s-win32.zip" % SURUM, "rk4-%s-web.zip" % SURUM]))
        beklenen = {}
        for ad in paketler:
            with open(self.paket(ad), "rb") as f:
                beklenen[ad] = hashlib.sha256(f.read()).hexdigest()
        self.assertEqual(len(satirlar), len(paketler))
        self.assertEqual({ad: ozet for ozet, ad in (s.split("  ") for s in satirlar)}, beklenen)

    def test_deb(self):
        deb = self.paket("rk4_%s_amd64.deb" % SURUM)
        alan = {ad: subprocess.run(["dpkg-deb", "-f", deb, ad], capture_output=True, text=True,
                                   check=True).stdout.rstrip("\n")
                for ad in ("Package", "Version", "Architecture", "Maintainer", "Depends",
                           "Section", "Description")}
        self.assertEqual((alan["Package"], alan["Version"], alan["Architecture"]),
                         ("rk4", SURUM, "amd64"))
        self.assertEqual(alan["Maintainer"], YER_TUTUCU)
        # Linked the Debian way: against the shared runtimes, which it depends on.
        self.assertRegex(alan["Depends"], r"libc6 \(>= [\d.]+\).*libstdc\+\+6 \(>= [\d.]+\)")
        ozet, _, uzun = alan["Description"].partition("\n")
        self.assertRegex(ozet, r"^[a-z].*Runge-Kutta")
        self.assertGreater(len(uzun.split()), 40)

        kok = self.ac(os.path.basename(deb))
        self.assertEqual(dosyalar(kok), sorted([
            "usr/bin/rk4", "usr/share/doc/rk4/changelog.gz", "usr/share/doc/rk4/copyright",
            "usr/share/lintian/overrides/rk4", "usr/share/man/man1/rk4.1.gz",
            "usr/share/man/tr/man1/rk4.1.gz",
            *("usr/share/doc/rk4/" + b for b in BELGELER if b != "LICENSE")]))
        # Debian's copyright file holds the licence.
        self.assertEqual(farkli_belgeler(kok, "usr/share/doc/rk4/", haric=["LICENSE"]), [])
        self.assertTrue(yorumlayicili(os.path.join(kok, "usr/bin/rk4")))
        durum, cikti = uctan_uca(os.path.join(kok, "usr/bin/rk4"))
        self.assertEqual(durum, 0, cikti)

    def test_lintian(self):
        deb = self.paket("rk4_%s_amd64.deb" % SURUM)
        sonuc = subprocess.run(["lintian", "--display-info", deb], capture_output=True, text=True)
        etiketler = re.findall(r"^([EWI]): rk4: (\S+)", sonuc.stdout, re.M)
        # The placeholder maintainer is no real address, in the control file and in the
        # changelog's signature; nothing else may be reported.
        self.assertEqual([e for e in etiketler if not e[1].startswith("bogus-mail-host")], [],
                         sonuc.stdout)

    def test_tar_gz(self):
        ad = "rk4-%s-Linux" % SURUM
        kok = os.path.join(self.ac(ad + ".tar.gz"), ad)
        self.assertEqual(dosyalar(kok), sorted([
            "bin/rk4", "share/man/man1/rk4.1", "share/man/tr/man1/rk4.1",
            *("share/doc/rk4/" + b for b in BELGELER)]))
        self.assertEqual(farkli_belgeler(kok, "share/doc/rk4/"), [])
        # For any Linux: linked statically.
        self.assertFalse(yorumlayicili(os.path.join(kok, "bin/rk4")))
        durum, cikti = uctan_uca(os.path.join(kok, "bin/rk4"))
        self.assertEqual(durum, 0, cikti)

    def windows_zip(self, sistem, emulator):
        ad = "rk4-%s-%s" % (SURUM, sistem)
        kok = os.path.join(self.ac(ad + ".zip"), ad)
        self.assertEqual(dosyalar(kok), sorted(["rk4.exe", *BELGELER]))
        self.assertEqual(farkli_belgeler(kok), [])
        # A new wine prefix announces itself on standard error: made before the runs.
        subprocess.run([*emulator, "wineboot", "-i"], capture_output=True, check=True,
                       timeout=600)
        durum, cikti = uctan_uca(os.path.join(kok, "rk4.exe"), emulator)
        self.assertEqual(durum, 0, cikti)

    def test_win64_zip(self):
        onek = os.path.join(self.gecici.name, "wine64")
        self.windows_zip("win64", ["env", "WINEDEBUG=-all", "WINEPREFIX=" + onek,
                                   "/usr/lib/wine/wine64"])

    def test_win32_zip(self):
        self.windows_zip("win32", ["sh", os.path.join(KOK, "cmake", "wine32-under-qemu.sh"),
                                   os.path.join(self.gecici.name, "wine32")])

    def test_web_zip(self):
        ad = "rk4-%s-web" % SURUM
        kok = os.path.join(self.ac(ad + ".zip"), ad)
        self.assertEqual(dosyalar(kok), sorted(["rk4.html", *BELGELER]))
        self.assertEqual(farkli_belgeler(kok), [])
        python = selenium_python()
        self.assertIsNotNone(python, "no Selenium for Python (Debian package python3-selenium)")
        sonuc = subprocess.run([python, os.path.join(BURADA, "sayfa.py"),
                                os.path.join(kok, "rk4.html"), self.gecici.name],
                               cwd=BURADA, capture_output=True, text=True, timeout=1200)
        self.assertEqual(sonuc.returncode, 0, sonuc.stdout + sonuc.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + ["-v"])
