"""The hosted CI's workflow, .github/workflows/ci.yml, which cannot run here: valid for GitHub
Actions as action-validator reads it (installed by `npm ci --prefix tests`), every action it
uses pinned to a commit, and every preset it builds one that CMakePresets.json has.

Usage: is_akisi.py   (without action-validator, the other checks run, and it exits 77, a
skip, unless RK4_REQUIRE_ALL=1 asks for every check)"""
import json
import os
import re
import subprocess
import unittest

from ortak import KOK, calistir, gerekir

IS_AKISI = os.path.join(KOK, ".github", "workflows", "ci.yml")
DOGRULAYICI = "tests/node_modules/.bin/action-validator"


class IsAkisi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(IS_AKISI, encoding="utf-8") as f:
            cls.metin = f.read()

    @gerekir(DOGRULAYICI)
    def test_action_validator(self):
        sonuc = subprocess.run([os.path.join(KOK, DOGRULAYICI), IS_AKISI], capture_output=True,
                               text=True)
        self.assertEqual(sonuc.returncode, 0, sonuc.stdout + sonuc.stderr)

    def test_eylemler_bir_commite_baglidir(self):
        eylemler = re.findall(r"uses:\s*(\S+)", self.metin)
        self.assertTrue(eylemler)
        for eylem in eylemler:
            self.assertRegex(eylem, r"^[\w.-]+/[\w.-]+@[0-9a-f]{40}$")

    def test_presetler_var(self):
        with open(os.path.join(KOK, "CMakePresets.json"), encoding="utf-8") as f:
            presetler = {p["name"] for p in json.load(f)["configurePresets"]}
        adlar = set(re.findall(r"--preset (\S+)", self.metin))
        for satir in re.findall(r"^\s*(?:- )?run: bash tests/run-all\.sh (.+)$", self.metin, re.M):
            adlar |= set(satir.split())
        self.assertTrue(adlar)
        self.assertLessEqual(adlar, presetler)


if __name__ == "__main__":
    calistir()
