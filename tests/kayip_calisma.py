"""The end-to-end test under wine makes a run that wine lost again, and only such a run: a
stand-in for wine runs this machine's program as if it were a Windows one (its newlines
written as CR LF) and loses the runs it is told to, the way 32-bit wine under qemu-i386 now
and then does.

Usage: kayip_calisma.py PROGRAM"""
import os
import stat
import subprocess
import sys
import tempfile
import unittest

from ortak import BURADA, arguman_gerekir, calistir as testleri_calistir

PROGRAM = os.path.abspath(arguman_gerekir(1, "kayip_calisma.py PROGRAM")[0])

# The stand-in: "wine.sh DIR LOST HOW PROGRAM.exe" loses the first LOST runs, counted in the
# empty folder DIR, in one of the ways wine does (HOW "sessiz": status 1, not a byte written;
# "cokme": wine's crash message for one of its 64-bit helpers; "duraklamasiz": the program
# runs, but its PAUSE writes nothing; "istemci": the program runs whole, and wine's client
# says it lost the wine server), or, with LOST "hep", every run silently; the other runs
# are those of the program beside it, written as a Windows program writes.
WINE = r"""#!/bin/sh
dir=$1 lost=$2 how=$3
shift 3
if [ "$lost" = hep ]; then exit 1; fi
son=
i=1
while [ "$i" -le "$lost" ]; do
  if mkdir "$dir/kayip$i" 2>/dev/null; then
    if [ "$how" = cokme ]; then
      echo "wine: Unhandled page fault on read access to 00000000 at address 000000031CAA2391 (thread 0024), starting debugger..." >&2
      exit 3
    fi
    if [ "$how" != duraklamasiz ] && [ "$how" != istemci ]; then exit 1; fi
    son=$how
    break
  fi
  i=$((i + 1))
done
shift
out=$(mktemp)
status=0
"$(dirname "$0")/rk4" "$@" > "$out" || status=$?
if [ "$son" = duraklamasiz ]; then sed -i '$d' "$out"; fi
sed 's/$/\r/' "$out"
rm -f "$out"
if [ "$son" = istemci ]; then printf 'wine client error:138: ' >&2; fi
exit $status
"""


class KayipCalisma(unittest.TestCase):
    def setUp(self):
        gecici = tempfile.TemporaryDirectory()
        self.addCleanup(gecici.cleanup)
        self.dizin = gecici.name
        os.symlink(PROGRAM, os.path.join(self.dizin, "rk4"))
        self.wine = os.path.join(self.dizin, "wine.sh")
        with open(self.wine, "w") as f:
            f.write(WINE)
        os.chmod(self.wine, stat.S_IRWXU)

    def uctan_uca(self, kayip, nasil="sessiz"):
        sayac = tempfile.mkdtemp(dir=self.dizin)
        return subprocess.run(
            [sys.executable, os.path.join(BURADA, "uctan_uca.py"), self.wine, sayac,
             kayip, nasil, os.path.join(self.dizin, "rk4.exe")],
            cwd=BURADA, capture_output=True, text=True, timeout=600)

    def test_kaybedilen_yeniden_yapilir(self):
        for nasil in ("sessiz", "cokme", "duraklamasiz", "istemci"):
            with self.subTest(nasil=nasil):
                sonuc = self.uctan_uca("2", nasil)
                self.assertEqual(sonuc.returncode, 0, sonuc.stdout + sonuc.stderr)
                self.assertEqual(sonuc.stdout.count("it is made again"), 2, sonuc.stdout)

    def test_hep_kaybedilen_basarisizdir(self):
        sonuc = self.uctan_uca("hep")
        self.assertEqual(sonuc.returncode, 1, sonuc.stdout + sonuc.stderr)
        self.assertIn("status 1, standard error b''", sonuc.stderr)


if __name__ == "__main__":
    testleri_calistir()
