"""The versions docs/building.md says the tests here build with are the versions of the compilers
and the CMake that the presets run: each preset's compiler asked for its own version.

Usage: surumler.py   (a compiler that is not installed is skipped, and the script exits 77 for
it, unless RK4_REQUIRE_ALL=1 asks for every check)"""
import json
import os
import re
import subprocess
import unittest

from ortak import KOK, AracYok, calistir, eksik

# The presets of this machine's own compilers, and the README's name for each kind.
PRESETLER = {"gcc": "GCC", "clang": "Clang", "gcc-11": "GCC", "clang-13-libcxx": "Clang"}


def derleyiciler():
    """{preset: compiler} from CMakePresets.json."""
    with open(os.path.join(KOK, "CMakePresets.json"), encoding="utf-8") as f:
        presetler = {p["name"]: p for p in json.load(f)["configurePresets"]}
    sonuc = {}
    for ad in PRESETLER:
        p = presetler[ad]
        while "CMAKE_CXX_COMPILER" not in p.get("cacheVariables", {}):
            p = presetler[p["inherits"]]
        sonuc[ad] = p["cacheVariables"]["CMAKE_CXX_COMPILER"]
    return sonuc


def ana_surum(komut):
    cikti = subprocess.run([komut, "--version"], capture_output=True, text=True,
                           check=True).stdout
    return re.search(r"(\d+)\.\d+\.\d+", cikti.splitlines()[0])[1]


class Surumler(unittest.TestCase):
    def test_readme_testlerin_derledigi_surumleri_soyler(self):
        with open(os.path.join(KOK, "docs", "building.md"), encoding="utf-8") as f:
            metin = " ".join(f.read().split())
        iddia = re.search(r"The tests here \(`tests/run-all\.sh`, on Debian 12\) build with "
                          r"(.*?)\. ", metin)
        self.assertIsNotNone(iddia, "docs/building.md no longer says which versions the tests build")
        iddia = iddia[1]
        surumler = {}
        for preset, derleyici in derleyiciler().items():
            neden = eksik(derleyici)
            if neden:
                raise AracYok(neden)
            surumler.setdefault(PRESETLER[preset], set()).add(ana_surum(derleyici))
        # "GCC 11 and 12, Clang 13 (on libc++ 13) and 14, and CMake 3.25"
        for tur, surum in surumler.items():
            with self.subTest(derleyici=tur):
                self.assertEqual(set(re.findall(r"\d+", re.search(tur + r" (.*?), ", iddia)[1])),
                                 surum)
        self.assertIn("Clang 13 (on libc++ 13)", iddia)
        cmake = re.search(r"cmake version (\d+\.\d+)",
                          subprocess.run(["cmake", "--version"], capture_output=True,
                                         text=True).stdout)[1]
        self.assertIn("CMake " + cmake, iddia)


if __name__ == "__main__":
    calistir()
