"""The Debian package installed on this machine, as autopkgtest's null server installs it, and
its tests (debian/tests) run against it: the end-to-end cases on /usr/bin/rk4, and man rk4 in
English and Turkish. This changes the machine: apt installs the package and the tests'
dependencies, and they stay installed. So it runs only when asked (RK4_INSTALL=1, which
tests/run-all.sh sets with --install or under CI=true), and as root; otherwise it is skipped,
and nothing is installed.

Usage: kurulu_paket.py DIST   (DIST holds the .deb and the .dsc, from paketler.py)"""
import glob
import os
import subprocess
import tempfile
import unittest

from ortak import AracYok, arguman_gerekir, calistir, gerekir

DIST = arguman_gerekir(1, "kurulu_paket.py DIST")[0] if __name__ == "__main__" else None


def kurmaya_izin():
    """Why the package may not be installed here, or None when it may."""
    if os.environ.get("RK4_INSTALL") != "1":
        return ("not asked to install: autopkgtest installs the .deb and its test dependencies "
                "on this machine (tests/run-all.sh --install)")
    if os.geteuid() != 0:
        return "not root: autopkgtest installs the .deb on this machine"
    return None


class KuruluPaket(unittest.TestCase):
    @gerekir("autopkgtest")
    def test_autopkgtest(self):
        neden = kurmaya_izin()
        if neden:
            raise AracYok(neden)
        deb = glob.glob(os.path.join(DIST, "rk4_*.deb"))
        dsc = glob.glob(os.path.join(DIST, "rk4_*.dsc"))
        self.assertEqual((len(deb), len(dsc)), (1, 1), os.listdir(DIST))
        with tempfile.TemporaryDirectory() as gecici:
            cikti = os.path.join(gecici, "autopkgtest")
            sonuc = subprocess.run(["autopkgtest", "-o", cikti, deb[0], dsc[0], "--", "null"],
                                   capture_output=True, text=True)
            self.assertEqual(sonuc.returncode, 0, (sonuc.stdout + sonuc.stderr)[-3000:])
            with open(os.path.join(cikti, "summary")) as f:
                ozet = dict(satir.split()[:2] for satir in f.read().splitlines())
        self.assertEqual(ozet, {"uctan-uca": "PASS", "el-kitabi": "PASS"})


if __name__ == "__main__":
    calistir()
