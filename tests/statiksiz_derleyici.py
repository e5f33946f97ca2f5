"""A toolchain that cannot link statically (macOS, or Linux without a static C library): the
README's first command must still build the program, linked the ordinary way, and the program
must print the right table. The toolchain is a wrapper around a real compiler that refuses
-static, as those linkers do.

Usage: statiksiz_derleyici.py COMPILER"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import tablo_modeli as m
from ortak import KOK, arguman_gerekir, calistir, derlemesiz, yorumlayicili

DERLEYICI = arguman_gerekir(1, "statiksiz_derleyici.py COMPILER")[0]

SARMALAYICI = """#!/bin/sh
for a in "$@"; do
  if [ "$a" = -static ]; then
    echo "ld: library not found for -lcrt0.o (-static is not supported here)" >&2
    exit 1
  fi
done
exec "%s" "$@"
"""


# The README's command that builds and runs the program on Linux.
ILK_KOMUT = "cmake --preset default && cmake --build --preset default && build/rk4"


def ilk_komut():
    """The README's first command, found by its text among its first lines, where a new
    user looks for it."""
    with open(os.path.join(KOK, "README.md"), encoding="utf-8") as f:
        ilk_satirlar = [satir.strip() for satir in f.readlines()[:12]]
    if ILK_KOMUT not in ilk_satirlar:
        raise AssertionError("the README's first lines do not give: " + ILK_KOMUT)
    return ILK_KOMUT


class StatiksizDerleyici(unittest.TestCase):
    def test_readme_komutu_olagan_baglar(self):
        with tempfile.TemporaryDirectory() as gecici:
            kaynak = os.path.join(gecici, "rk4")
            shutil.copytree(KOK, kaynak, ignore=derlemesiz)
            sarmalayici = os.path.join(gecici, "c++-no-static")
            with open(sarmalayici, "w") as f:
                f.write(SARMALAYICI % DERLEYICI)
            os.chmod(sarmalayici, 0o755)

            ortam = dict(os.environ, CXX=sarmalayici)
            sonuc = subprocess.run(["bash", "-c", ilk_komut()], cwd=kaynak, env=ortam,
                                   input=b"1\n", capture_output=True, timeout=600)
            cikti = sonuc.stdout.decode("ascii", "replace")

            # The build went through the wrapper, and said it could not link statically.
            with open(os.path.join(kaynak, "build", "CMakeCache.txt")) as f:
                self.assertRegex(f.read(), r"CMAKE_CXX_COMPILER:\w+=" + re.escape(sarmalayici))
            self.assertRegex(cikti, r"(?m)^-- rk4: .*cannot link statically.*$")
            self.assertEqual(sonuc.returncode, 1, sonuc.stderr.decode("ascii", "replace"))
            # The program's own output ends what the command printed.
            self.assertTrue(cikti.endswith(m.cikti(True)), cikti[-500:])

            # And it is linked the ordinary way: it asks for a dynamic loader.
            self.assertTrue(yorumlayicili(os.path.join(kaynak, "build", "rk4")))


if __name__ == "__main__":
    calistir()
