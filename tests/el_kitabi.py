"""The manual pages, English and Turkish, render without a warning: checked by man with
groff's warnings on, as lintian checks them, in a UTF-8 locale and in the plain C and POSIX
locales a bare environment has (where groff writes ASCII), and by mandoc's lint.

Usage: el_kitabi.py"""
import os
import shutil
import subprocess
import unittest

from ortak import calistir, gerekir

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAYFALAR = ["docs/man/rk4.1", "docs/man/tr/rk4.1"]


class ElKitabi(unittest.TestCase):
    def calistir(self, komut, sayfa, yerel="C.UTF-8"):
        # As in a bare environment: the locale and the path, nothing else.
        return subprocess.run([*komut, os.path.join(KOK, sayfa)], capture_output=True, text=True,
                              errors="replace",
                              env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                                   "LC_ALL": yerel, "MANWIDTH": "80", "MANPAGER": "cat"})

    @gerekir("man")
    def test_groff(self):
        for sayfa in SAYFALAR:
            for yerel in ("C.UTF-8", "C", "POSIX"):
                with self.subTest(sayfa=sayfa, yerel=yerel):
                    sonuc = self.calistir(["man", "--warnings", "-l"], sayfa, yerel)
                    self.assertEqual((sonuc.returncode, sonuc.stderr), (0, ""))
                    self.assertIn("rk4", sonuc.stdout)
                    # Every sentence whole: nothing dropped for a character the locale lacks.
                    self.assertIn("2.9", sonuc.stdout)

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
