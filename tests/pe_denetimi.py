"""A Windows build of rk4 must run on a Windows machine with no compiler installed: a console
program of the right kind that imports no DLL but the system's own.

Usage: pe_denetimi.py OBJDUMP PROCESSOR PROGRAM"""
import re
import subprocess
import unittest

from ortak import arguman_gerekir, calistir

OBJDUMP, ISLEMCI, PROGRAM = arguman_gerekir(3, "pe_denetimi.py OBJDUMP PROCESSOR PROGRAM")[:3]

# DLLs that every Windows installation has.
SISTEM_DLLERI = {"kernel32.dll", "msvcrt.dll"}

BICIMLER = {"i686": ("pei-i386", "010b"), "x86_64": ("pei-x86-64", "020b")}


class WindowsProgrami(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.basliklar = subprocess.run([OBJDUMP, "-p", PROGRAM], capture_output=True, text=True,
                                       check=True).stdout

    def test_bicim_ve_konsol(self):
        bicim, sihir = BICIMLER[ISLEMCI]
        self.assertIn("file format " + bicim, self.basliklar)
        self.assertRegex(self.basliklar, r"Magic\s+" + sihir)
        self.assertRegex(self.basliklar, r"Subsystem\s+00000003\s+\(Windows CUI\)")

    def test_yalniz_sistem_dllleri(self):
        dller = {d.lower() for d in re.findall(r"DLL Name: (\S+)", self.basliklar)}
        self.assertTrue(dller)
        self.assertLessEqual(dller, SISTEM_DLLERI)


if __name__ == "__main__":
    calistir()
