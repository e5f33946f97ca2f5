"""The page's scripts under node's own test runner (node --test): the pure parts (reading the
printed table, exact decimal arithmetic, the worked step, the diagnosis of a student's
numbers) against fixtures from the independent model, and the start in turns, from
tests/sayfa_betikleri/. With PAGE, also the script as the built page holds it
(tests/derlenmis_sayfa.test.js).

Usage: sayfa_betikleri.py [PAGE]"""
import os
import subprocess
import sys
import unittest

from ortak import BURADA, calistir, gerekir

SAYFA = sys.argv[1] if __name__ == "__main__" and len(sys.argv) > 1 else None


def node_test(*dosyalar, ortam=None):
    return subprocess.run(["node", "--test", *dosyalar], cwd=BURADA, capture_output=True,
                          text=True, env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1", **(ortam or {})))


@gerekir("node")
class SayfaBetikleri(unittest.TestCase):
    def test_node(self):
        if SAYFA:
            sonuc = node_test("derlenmis_sayfa.test.js", ortam={"RK4_SAYFA": os.path.abspath(SAYFA)})
        else:
            sonuc = node_test(os.path.join("sayfa_betikleri", ""))
        print(sonuc.stdout[-4000:])
        self.assertEqual(sonuc.returncode, 0, sonuc.stdout[-20000:] + sonuc.stderr[-4000:])
        self.assertRegex(sonuc.stdout, r"# fail 0")


if __name__ == "__main__":
    calistir()
