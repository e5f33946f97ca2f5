"""An installation of a build, as `cmake --install` makes it: every file where it belongs, the
documents the project's own, and the program found there passing the end-to-end cases.

Usage: kurulum.py BUILD_DIR SYSTEM [EMULATOR ...]
  SYSTEM is Linux, Windows or Emscripten; EMULATOR runs a program of that system here, as
  for the end-to-end tests. RK4_INSTALL_LICENSE=0: the build installs no LICENSE."""
import filecmp
import os
import subprocess
import tempfile
import unittest

from ortak import BELGELER, arguman_gerekir, calistir, dosyalar, farkli_belgeler, uctan_uca

DERLEME, SISTEM, *EMULATOR = arguman_gerekir(2, "kurulum.py BUILD_DIR SYSTEM [EMULATOR ...]")
# A distribution build (RK4_INSTALL_LICENSE=0) leaves the licence to the distribution.
BELGELER_BURADA = [b for b in BELGELER
                   if b != "LICENSE" or os.environ.get("RK4_INSTALL_LICENSE", "1") == "1"]

class Kurulum(unittest.TestCase):
    def test_kurulum(self):
        with tempfile.TemporaryDirectory() as onek:
            subprocess.run(["cmake", "--install", DERLEME, "--prefix", onek], check=True,
                           capture_output=True)
            if SISTEM == "Windows":
                program, belgeler = "rk4.exe", ""
                beklenen = [program, *BELGELER_BURADA]
            elif SISTEM == "Emscripten":
                program, belgeler = None, ""
                beklenen = ["rk4.html", "ogretmen.html", *BELGELER_BURADA]
            else:
                program, belgeler = "bin/rk4", "share/doc/rk4/"
                beklenen = [program, "share/man/man1/rk4.1", "share/man/tr/man1/rk4.1",
                            *(belgeler + b for b in BELGELER_BURADA)]
            self.assertEqual(dosyalar(onek), sorted(beklenen))

            self.assertEqual(
                farkli_belgeler(onek, belgeler, haric=set(BELGELER) - set(BELGELER_BURADA)), [])
            if program is None:
                for sayfa in ("rk4.html", "ogretmen.html"):
                    self.assertTrue(filecmp.cmp(os.path.join(onek, sayfa),
                                                os.path.join(DERLEME, sayfa), shallow=False), sayfa)
                return
            durum, cikti = uctan_uca(os.path.join(onek, program), EMULATOR)
            self.assertEqual(durum, 0, cikti)


if __name__ == "__main__":
    calistir()
