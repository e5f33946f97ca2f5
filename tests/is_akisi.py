"""The hosted CI's workflow, .github/workflows/ci.yml, which cannot run here: valid for GitHub
Actions as action-validator reads it (installed by `npm ci --prefix tests`), every action it
uses pinned to a commit, and every preset it builds one that CMakePresets.json has.

Usage: is_akisi.py   (exits 77, a skip, when action-validator is not installed, unless
RK4_REQUIRE_ALL=1 asks for every check)"""
import json
import os
import re
import subprocess
import sys
import unittest

from ortak import BURADA, KOK, eksik_arac

IS_AKISI = os.path.join(KOK, ".github", "workflows", "ci.yml")
DOGRULAYICI = os.path.join(BURADA, "node_modules", ".bin", "action-validator")


class IsAkisi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(IS_AKISI, encoding="utf-8") as f:
            cls.metin = f.read()

    def test_action_validator(self):
        sonuc = subprocess.run([DOGRULAYICI, IS_AKISI], capture_output=True, text=True)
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
    if not os.access(DOGRULAYICI, os.X_OK):
        eksik_arac("action-validator is not installed: npm ci --prefix tests")
    unittest.main(argv=sys.argv[:1] + ["-v"])
