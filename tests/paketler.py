"""Every package, as a packager checks it and as a user gets it. packaging/make-packages.sh
runs twice, in two fresh clones of the last commit at different paths, in different time
zones, with different umasks, minutes apart; the two dist folders must be the same bytes.
Then each package is checked: SHA256SUMS; the Debian source package built again from its
.dsc elsewhere, to the same .deb, and under reprotest's variations; the .deb's fields, files
and releases; lintian on the .changes; make-packages.sh with Debian's tools out of reach; and
every package unpacked into a temporary folder with its program run through the end-to-end
cases (the Windows ones under wine, the page in headless Chromium). The packages are kept in
OUTPUT_DIR/dist for the test of the installed package (kurulu_paket.py).

The packages are made once, by the class Yapim, into OUTPUT_DIR; the checks are classes of
their own, which read them there and can run side by side: Debian (the source package, the
.deb, reprotest, lintian), Arsivler (the checksums, the .tar.gz and the ZIPs for Windows)
and Sayfa (the web ZIP's pages). CTest runs each as a test, the others needing Yapim's.

Usage: paketler.py OUTPUT_DIR [CLASS ...]"""
import filecmp
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

import tablo_modeli as m
from ortak import (BELGELER, BURADA, KOK, arguman_gerekir, calistir, dosyalar, farkli_belgeler,
                   selenium_python, uctan_uca, yorumlayicili)

CIKTI = arguman_gerekir(1, "paketler.py OUTPUT_DIR")[0] if __name__ == "__main__" else None

SURUM = re.search(r"project\(rk4 VERSION (\S+)", open(os.path.join(KOK, "CMakeLists.txt")).read())[1]
MIMARI = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                        check=True).stdout.strip()
DEB = "rk4_%s_%s.deb" % (SURUM, MIMARI)
YER_TUTUCU = "rk4 developers <rk4@invalid>"  # the maintainer until a release names one

# The C and C++ runtimes of Debian's and Ubuntu's releases (libc6, libstdc++6), against
# which the releases the documents name for the .deb are checked: those named, and no older.
SURUMLER = {"Debian 11": ("2.31", "10.2.1"), "Debian 12": ("2.36", "12.2.0"),
            "Ubuntu 20.04": ("2.31", "10.5.0"), "Ubuntu 22.04": ("2.35", "12.3.0")}
ADLANAN = ("Debian 12", "Ubuntu 22.04")
ONCEKI = ("Debian 11", "Ubuntu 20.04")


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


# Where the two sets of packages are made, in the output folder: the first is the one checked.
BIR = ("bir", "rk4")
IKINCI = ("ikinci-yer", "derin", "rk4-kopya")


class Yapim(unittest.TestCase):
    """The packages made twice, in two fresh clones, and compared."""

    @classmethod
    def setUpClass(cls):
        degisen = subprocess.run(["git", "status", "--porcelain", "--untracked-files=no"],
                                 cwd=KOK, capture_output=True, text=True, check=True).stdout
        if degisen:
            print("paketler.py: the packages are made from the last commit; not from:\n"
                  + degisen, file=sys.stderr)
        for yer in (BIR[0], IKINCI[0], "dist"):
            shutil.rmtree(os.path.join(CIKTI, yer), ignore_errors=True)
        cls.dist = paketleri_yap(os.path.join(CIKTI, *BIR), "UTC", 0o022)
        cls.ikinci = paketleri_yap(os.path.join(CIKTI, *IKINCI), "Pacific/Kiritimati", 0o077)
        shutil.copytree(cls.dist, os.path.join(CIKTI, "dist"))

    def test_iki_yapim_ayni_baytlar(self):
        self.assertEqual(sorted(os.listdir(self.dist)), sorted(os.listdir(self.ikinci)))
        for ad in sorted(os.listdir(self.dist)):
            with self.subTest(paket=ad):
                self.assertTrue(filecmp.cmp(os.path.join(self.dist, ad),
                                            os.path.join(self.ikinci, ad), shallow=False))


class Paketler(unittest.TestCase):
    """What the checks of the packages share: the packages Yapim made, and a folder of the
    check's own."""

    @classmethod
    def setUpClass(cls):
        cls.dist = os.path.join(CIKTI, *BIR, "dist")
        if not os.path.isdir(cls.dist):
            raise AssertionError("no packages in %s: the class Yapim makes them" % cls.dist)
        cls.gecici = tempfile.TemporaryDirectory(prefix="rk4-paketler-")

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


class Arsivler(Paketler):
    """The checksums, and each archive unpacked and its program run."""

    def test_sha256sums(self):
        with open(self.paket("SHA256SUMS")) as f:
            satirlar = f.read().splitlines()
        paketler = sorted(ad for ad in os.listdir(self.dist) if ad != "SHA256SUMS")
        self.assertEqual(paketler, sorted([
            "rk4_%s.dsc" % SURUM, "rk4_%s.tar.xz" % SURUM, DEB, "rk4-%s-Linux.tar.gz" % SURUM,
            "rk4-%s-win64.zip" % SURUM, "rk4-%s-win32.zip" % SURUM, "rk4-%s-web.zip" % SURUM]))
        beklenen = {}
        for ad in paketler:
            with open(self.paket(ad), "rb") as f:
                beklenen[ad] = hashlib.sha256(f.read()).hexdigest()
        self.assertEqual(len(satirlar), len(paketler))
        self.assertEqual({ad: ozet for ozet, ad in (s.split("  ") for s in satirlar)}, beklenen)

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

        # The command the README and the guide give, typed where the archive was saved.
        komut = "tar xzf %s.tar.gz && %s/bin/rk4" % (ad, ad)
        for belge in ("README.md", "OKUBENI.md"):
            with open(os.path.join(KOK, belge), encoding="utf-8") as f:
                self.assertIn("\n      " + komut + "\n", f.read(), belge)
        indirilen = tempfile.mkdtemp(dir=self.gecici.name, prefix="indirilen-")
        shutil.copy(self.paket(ad + ".tar.gz"), indirilen)
        sonuc = subprocess.run(["sh", "-c", komut], cwd=indirilen, input=b"1\n",
                               capture_output=True)
        self.assertEqual((sonuc.returncode, sonuc.stdout.decode()), (1, m.cikti(True)))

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


class Debian(Paketler):
    """The Debian source package and the .deb, as a packager checks them."""

    def kaynaktan_derle(self, dizin, komut, ortam=None):
        """Unpacks the source package into `dizin` and runs `komut` in it, in another time
        zone and with another umask than make-packages.sh used; returns what it printed."""
        os.makedirs(dizin)
        subprocess.run(["dpkg-source", "-x", self.paket("rk4_%s.dsc" % SURUM)], cwd=dizin,
                       check=True, capture_output=True)
        sonuc = subprocess.run(komut, cwd=os.path.join(dizin, "rk4-" + SURUM),
                               capture_output=True, text=True,
                               env=dict(os.environ, TZ="America/St_Johns", **(ortam or {})),
                               preexec_fn=lambda: os.umask(0o027))
        self.assertEqual(sonuc.returncode, 0, (sonuc.stdout + sonuc.stderr)[-3000:])
        return sonuc.stdout + sonuc.stderr

    def test_kaynak_paketinden_ayni_deb(self):
        # Built again from the .dsc elsewhere, and with nocheck, which leaves the tests out
        # of the build and changes nothing in the package.
        dizin = os.path.join(self.gecici.name, "kaynaktan", "baska-bir-yer")
        cikti = self.kaynaktan_derle(dizin, ["dpkg-buildpackage", "-us", "-uc", "-b"],
                                     {"DEB_BUILD_OPTIONS": "nocheck",
                                      "DEB_BUILD_PROFILES": "nocheck"})
        self.assertIn("-DBUILD_TESTING=OFF", cikti)
        self.assertNotIn("tests passed", cikti)
        self.assertTrue(filecmp.cmp(os.path.join(dizin, DEB), self.paket(DEB), shallow=False))

    def test_readme_deki_dpkg_buildpackage(self):
        # The packager's commands from docs/building.md, in a fresh clone: the same .deb as
        # make-packages.sh made, with the tests run inside the build.
        with open(os.path.join(KOK, "docs", "building.md"), encoding="utf-8") as f:
            metin = f.read()
        blok = re.search(r"\*\*For a packager\*\*[\s\S]*?\n\n((?:    [^\n]*\n)+)", metin)[1]
        komutlar = [satir[4:] for satir in blok.splitlines()]
        self.assertEqual(len(komutlar), 2, blok)
        kaynak = os.path.join(self.gecici.name, "paketci", "rk4")
        subprocess.run(["git", "clone", "-q", KOK, kaynak], check=True)
        sonuc = subprocess.run(["sh", "-ec", "\n".join(komutlar)], cwd=kaynak,
                               capture_output=True, text=True)
        self.assertEqual(sonuc.returncode, 0, (sonuc.stdout + sonuc.stderr)[-3000:])
        self.assertRegex(sonuc.stdout, r"100% tests passed, 0 tests failed out of \d+")
        self.assertTrue(filecmp.cmp(os.path.join(os.path.dirname(kaynak), DEB), self.paket(DEB),
                                    shallow=False))

    def test_reprotest(self):
        # Every variation reprotest has here but user_group: it runs the second build as
        # another user through `sudo -h`, which Debian 12's sudo refuses.
        cikti = self.kaynaktan_derle(
            os.path.join(self.gecici.name, "reprotest"),
            ["reprotest", "--verbosity", "0", "--vary=-user_group",
             "--store-dir", os.path.join(self.gecici.name, "reprotest-sonuc"), ".", "../*.deb"])
        self.assertIn("No differences in ./../*.deb", cikti)

    def test_deb(self):
        deb = self.paket(DEB)
        alan = {ad: subprocess.run(["dpkg-deb", "-f", deb, ad], capture_output=True, text=True,
                                   check=True).stdout.rstrip("\n")
                for ad in ("Package", "Version", "Architecture", "Maintainer", "Depends",
                           "Section", "Description")}
        self.assertEqual((alan["Package"], alan["Version"], alan["Architecture"]),
                         ("rk4", SURUM, MIMARI))
        self.assertEqual(alan["Maintainer"], YER_TUTUCU)
        ozet, _, uzun = alan["Description"].partition("\n")
        self.assertRegex(ozet, r"^[a-z].*Runge-Kutta")
        self.assertGreater(len(uzun.split()), 40)

        # Linked the Debian way, against the shared runtimes, whose versions name the
        # releases it installs on: the ones the documents name, and none older.
        asgari = [re.search(r"\b%s \(>= ([^)]+)\)" % re.escape(kutuphane), alan["Depends"])[1]
                  for kutuphane in ("libc6", "libstdc++6")]

        def kurulur(surum):
            return all(subprocess.run(["dpkg", "--compare-versions", var, "ge", gerek]).returncode
                       == 0 for var, gerek in zip(SURUMLER[surum], asgari))

        self.assertEqual([s for s in ADLANAN + ONCEKI if kurulur(s)], list(ADLANAN))
        for belge, soz in (("README.md", "**Debian 12, Ubuntu 22.04 and later**"),
                           ("OKUBENI.md", "**Debian 12 ve Ubuntu 22.04 ya da daha yenileri:**")):
            with open(os.path.join(KOK, belge), encoding="utf-8") as f:
                self.assertIn(soz, f.read())

        kok = self.ac(os.path.basename(deb))
        belgeler = "usr/share/doc/rk4/"
        # Debian gzips documents over 4 kB; the licence is its copyright file.
        sikistirilan = {b: os.path.getsize(os.path.join(KOK, b)) > 4096 for b in BELGELER}
        self.assertEqual(dosyalar(kok), sorted([
            "usr/bin/rk4", belgeler + "changelog.gz", belgeler + "copyright",
            "usr/share/lintian/overrides/rk4", "usr/share/man/man1/rk4.1.gz",
            "usr/share/man/tr/man1/rk4.1.gz",
            *(belgeler + b + (".gz" if sikistirilan[b] else "")
              for b in BELGELER if b != "LICENSE")]))
        for b in BELGELER:
            if sikistirilan[b]:
                subprocess.run(["gunzip", os.path.join(kok, belgeler + b + ".gz")], check=True)
        self.assertEqual(farkli_belgeler(kok, belgeler, haric=["LICENSE"]), [])
        self.assertTrue(yorumlayicili(os.path.join(kok, "usr/bin/rk4")))
        durum, cikti = uctan_uca(os.path.join(kok, "usr/bin/rk4"))
        self.assertEqual(durum, 0, cikti)

    def test_lintian(self):
        # On the .changes: the source package, the .deb and its debug symbols.
        degisiklikler = os.path.join(os.path.dirname(self.dist), "build-package-debian",
                                     "rk4_%s_%s.changes" % (SURUM, MIMARI))
        sonuc = subprocess.run(["lintian", "--info", degisiklikler], capture_output=True,
                               text=True)
        etiketler = re.findall(r"^([EWIXP]): (\S+): (\S+)", sonuc.stdout, re.M)
        self.assertTrue(sonuc.stdout, sonuc.stderr)
        # The placeholder maintainer is no real address, in the control file and in the
        # changelog's signature; nothing else may be reported.
        self.assertEqual([e for e in etiketler if not e[2].startswith("bogus-mail-host")], [],
                         sonuc.stdout)

    def test_debian_araclari_olmadan(self):
        # A Linux that is not Debian: no dpkg tools and no debhelper, and here no other
        # toolchain either; make-packages.sh makes what it can and names the rest.
        yollar = os.path.join(self.gecici.name, "yol")
        os.makedirs(yollar)
        gizli = re.compile(r"^(dpkg-.*|dh|dh_.*|debuild|.*mingw32-.*|em\+\+|emcc)$")
        for dizin in os.environ["PATH"].split(os.pathsep):
            if not os.path.isdir(dizin):
                continue
            for ad in os.listdir(dizin):
                hedef = os.path.join(yollar, ad)
                if not gizli.match(ad) and not os.path.lexists(hedef):
                    os.symlink(os.path.join(dizin, ad), hedef)
        kaynak = os.path.join(self.gecici.name, "debiansiz", "rk4")
        subprocess.run(["git", "clone", "-q", KOK, kaynak], check=True)
        sonuc = subprocess.run(["bash", "packaging/make-packages.sh"], cwd=kaynak,
                               capture_output=True, text=True,
                               env=dict(os.environ, PATH=yollar))
        self.assertEqual(sonuc.returncode, 0, sonuc.stdout + sonuc.stderr)
        atlanan = re.findall(r"^SKIPPED (.*)$", sonuc.stdout, re.M)
        self.assertEqual(atlanan, [
            "Debian source package and .deb: no dpkg-buildpackage (Debian package dpkg-dev)",
            "win64: no x86_64-w64-mingw32-g++ (Debian package g++-mingw-w64-x86-64)",
            "win32: no i686-w64-mingw32-g++ (Debian package g++-mingw-w64-i686)",
            "wasm: no em++ (Debian package emscripten)"])
        dist = os.path.join(kaynak, "dist")
        self.assertEqual(sorted(os.listdir(dist)), ["SHA256SUMS", "rk4-%s-Linux.tar.gz" % SURUM])
        # The same archive as where every tool is at hand.
        ad = "rk4-%s-Linux.tar.gz" % SURUM
        self.assertTrue(filecmp.cmp(os.path.join(dist, ad), self.paket(ad), shallow=False))


class Sayfa(Paketler):
    """The web ZIP's pages, opened in Chromium."""

    def test_web_zip(self):
        ad = "rk4-%s-web" % SURUM
        kok = os.path.join(self.ac(ad + ".zip"), ad)
        self.assertEqual(dosyalar(kok), sorted(["rk4.html", "ogretmen.html", *BELGELER]))
        self.assertEqual(farkli_belgeler(kok), [])
        python = selenium_python()
        self.assertIsNotNone(python, "no Selenium for Python (Debian package python3-selenium)")
        sonuc = subprocess.run([python, os.path.join(BURADA, "sayfa.py"),
                                os.path.join(kok, "rk4.html"), self.gecici.name, "chromium"],
                               cwd=BURADA, capture_output=True, text=True, timeout=1200)
        self.assertEqual(sonuc.returncode, 0, sonuc.stdout + sonuc.stderr)
        # The teacher's page beside it marks a class.
        sonuc = subprocess.run([python, os.path.join(BURADA, "ogretmen_sayfasi.py"),
                                os.path.join(kok, "ogretmen.html"), self.gecici.name, "chromium",
                                "Notlama.test_windows_1254"],
                               cwd=BURADA, capture_output=True, text=True, timeout=600)
        self.assertEqual(sonuc.returncode, 0, sonuc.stdout + sonuc.stderr)


if __name__ == "__main__":
    # The packages made first, then every check, unless some are named.
    calistir(sys.argv[2:] or ["Yapim", "Arsivler", "Debian", "Sayfa"])
