"""The packages made from a build, and an installation from it, as a user gets them: each is
unpacked into a temporary folder, its files are where they should be, and the end-to-end
cases run against the program found there.

Usage: paketler.py BUILD_DIR VERSION SYSTEM [EMULATOR ...]
  SYSTEM is the system named in the packages' file names (Linux, win64 or win32); EMULATOR
  runs a program of that system here, as for the end-to-end tests."""
import os
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

BURADA = os.path.dirname(os.path.abspath(__file__))
KOK = os.path.dirname(BURADA)
if len(sys.argv) >= 4:
    DERLEME, SURUM, SISTEM = sys.argv[1:4]
    EMULATOR = sys.argv[4:]
else:
    DERLEME = SURUM = SISTEM = ""
    EMULATOR = []
WINDOWS = SISTEM.startswith("win")

with open(os.path.join(KOK, "README.md"), "rb") as f:
    README = f.read()


def uctan_uca(program):
    """Runs the end-to-end cases against `program`; returns ctest-style output on failure."""
    sonuc = subprocess.run([sys.executable, os.path.join(BURADA, "uctan_uca.py"), *EMULATOR,
                            program], cwd=BURADA, capture_output=True, text=True, timeout=1200)
    return sonuc.returncode, sonuc.stdout + sonuc.stderr


@unittest.skipUnless(DERLEME, "usage: paketler.py BUILD_DIR VERSION SYSTEM [EMULATOR ...]")
class Paketler(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.gecici = tempfile.TemporaryDirectory()
        cls.paketler = os.path.join(cls.gecici.name, "paketler")
        subprocess.run(["cpack", "--config", os.path.join(DERLEME, "CPackConfig.cmake"),
                        "-B", cls.paketler], check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        cls.gecici.cleanup()

    def yeni_dizin(self, ad):
        dizin = os.path.join(self.gecici.name, ad)
        os.mkdir(dizin)
        return dizin

    def paket(self, ad):
        yol = os.path.join(self.paketler, ad)
        self.assertTrue(os.path.isfile(yol), "no package %s among %s" % (
            ad, sorted(os.listdir(self.paketler))))
        return yol

    def program_ve_belgesi(self, kok, program, readme):
        """The program at `program` under `kok` passes the end-to-end cases, and the README
        at `readme` is the project's."""
        program = os.path.join(kok, program)
        self.assertTrue(os.access(program, os.X_OK) or WINDOWS, program)
        with open(os.path.join(kok, readme), "rb") as f:
            self.assertEqual(f.read(), README)
        durum, cikti = uctan_uca(program)
        self.assertEqual(durum, 0, cikti)

    @unittest.skipIf(WINDOWS, "a Linux build makes the .deb")
    def test_deb(self):
        mimari = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                text=True, check=True).stdout.strip()
        deb = self.paket("rk4_%s_%s.deb" % (SURUM, mimari))

        alanlar = {}
        for alan in ("Package", "Version", "Architecture", "Maintainer", "Description"):
            alanlar[alan] = subprocess.run(["dpkg-deb", "-f", deb, alan], capture_output=True,
                                           text=True, check=True).stdout.rstrip("\n")
        self.assertEqual(alanlar["Package"], "rk4")
        self.assertEqual(alanlar["Version"], SURUM)
        self.assertEqual(alanlar["Architecture"], mimari)
        self.assertRegex(alanlar["Maintainer"], r"^\S.* <\S+@\S+>$")
        self.assertRegex(alanlar["Description"], r"^\S[^\n]*Runge-Kutta[^\n]*$")

        dizin = self.yeni_dizin("deb")
        subprocess.run(["dpkg-deb", "-x", deb, dizin], check=True)
        self.program_ve_belgesi(dizin, "usr/bin/rk4", "usr/share/doc/rk4/README.md")

    @unittest.skipIf(WINDOWS, "a Linux build makes the .tar.gz")
    def test_tar_gz(self):
        ad = "rk4-%s-%s" % (SURUM, SISTEM)
        dizin = self.yeni_dizin("tgz")
        with tarfile.open(self.paket(ad + ".tar.gz")) as tar:
            tar.extractall(dizin)
        self.program_ve_belgesi(os.path.join(dizin, ad), "bin/rk4", "share/doc/rk4/README.md")

    @unittest.skipUnless(WINDOWS, "a Windows build makes the ZIP")
    def test_zip(self):
        ad = "rk4-%s-%s" % (SURUM, SISTEM)
        dizin = self.yeni_dizin("zip")
        with zipfile.ZipFile(self.paket(ad + ".zip")) as z:
            self.assertEqual(sorted(z.namelist()), [ad + "/README.md", ad + "/rk4.exe"])
            z.extractall(dizin)
        self.program_ve_belgesi(os.path.join(dizin, ad), "rk4.exe", "README.md")

    def test_kurulum(self):
        dizin = self.yeni_dizin("kurulum")
        subprocess.run(["cmake", "--install", DERLEME, "--prefix", dizin], check=True,
                       capture_output=True)
        if WINDOWS:
            self.program_ve_belgesi(dizin, "rk4.exe", "README.md")
        else:
            self.program_ve_belgesi(dizin, "bin/rk4", "share/doc/rk4/README.md")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + ["-v"])
