"""tests/run-all.sh reports success only for what ran and passed: a mistyped name, a preset
without tests and a build that fails are failures, counted in its total.

Usage: calistirici.py"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def calistir(*presetler, kok=KOK):
    ortam = {k: v for k, v in os.environ.items() if k != "RK4_REQUIRE_ALL"}
    sonuc = subprocess.run(["bash", os.path.join(kok, "tests", "run-all.sh"), *presetler],
                           cwd=kok, env=ortam, stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                           timeout=900)
    return sonuc.returncode, sonuc.stdout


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
            kopya = os.path.join(gecici, "rk4")
            shutil.copytree(KOK, kopya, ignore=shutil.ignore_patterns(".git", "build*", "dist"))
            with open(os.path.join(kopya, "front_end", "on_yuz.cpp"), "a") as f:
                f.write("\nthis does not compile;\n")
            durum, cikti = calistir("gcc", kok=kopya)
        self.assertEqual(durum, 1, cikti)
        self.assertIn("FAILED  gcc", cikti)
        self.assertIn("Total: 0 passed, 1 failed", cikti)
        self.assertNotIn("All checks passed", cikti)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + ["-v"])
