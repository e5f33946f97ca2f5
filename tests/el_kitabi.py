"""The manual pages, English and Turkish, render without a warning: checked by man with
groff's warnings on, as lintian checks them, and by mandoc's lint.

Usage: el_kitabi.py"""
import os
import shutil
import subprocess
import unittest

from ortak import calistir, gerekir

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAYFALAR = ["docs/man/rk4.1", "docs/man/tr/rk4.1"]


class ElKitabi(unittest.TestCase):
    def calistir(self, komut, sayfa):
        return subprocess.run([*komut, os.path.join(KOK, sayfa)], capture_output=True, text=True,
                              env=dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80"))

    @gerekir("man")
    def test_groff(self):
        for sayfa in SAYFALAR:
            with self.subTest(sayfa=sayfa):
                sonuc = self.calistir(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8"], sayfa)
                self.assertEqual((sonuc.returncode, sonuc.stderr), (0, ""))
                self.assertIn("rk4", sonuc.stdout)

    @gerekir("mandoc")
    def test_mandoc(self):
        # mandoc's lint prints what it finds, and nothing for a clean page.
        for sayfa in SAYFALAR:
            with self.subTest(sayfa=sayfa):
                sonuc = self.calistir(["mandoc", "-T", "lint", "-W", "warning"], sayfa)
                self.assertEqual((sonuc.returncode, sonuc.stdout + sonuc.stderr), (0, ""))

    def test_en_az_bir_denetci(self):
        self.assertTrue(shutil.which("man") or shutil.which("mandoc"),
                        "neither man (man-db) nor mandoc is installed")


if __name__ == "__main__":
    calistir()
