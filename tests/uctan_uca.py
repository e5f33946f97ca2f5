"""The built program, run as a user runs it with a file on standard input: the whole output
compared with the independent model of the table, and the exit status.

RK4_PROGRAM names the program to run."""
import os
import subprocess
import tempfile
import unittest

import tablo_modeli as m

PROGRAM = os.environ.get("RK4_PROGRAM", "")


def calistir(girdi, argumanlar=()):
    """Runs the program with `girdi` (bytes) as the file on its standard input."""
    with tempfile.TemporaryFile() as dosya:
        dosya.write(girdi)
        dosya.seek(0)
        return subprocess.run([PROGRAM, *argumanlar], stdin=dosya, capture_output=True,
                              timeout=60)


# Answers and whether they ask for the exact values.
CEVAPLAR = [
    (b"1\n", True),
    (b"1", True),
    (b"\n\n  \t+1\n", True),
    (b"001x\n", True),
    (b"1.5\n", True),
    (b"0\n", False),
    (b"-0\n", False),
    (b"0.5\n", False),
    (b"0x1\n", False),
    (b"2\n", False),
    (b"-1\n", False),
    (b"4294967297\n", False),
    (b"evet\n", False),
    (b".5\n", False),
    (b"", False),
]


@unittest.skipUnless(PROGRAM, "RK4_PROGRAM is not set")
class UctanUca(unittest.TestCase):
    def cikti_dogru(self, sonuc, gercek_degerler):
        self.assertEqual(sonuc.stdout.decode("ascii"), m.cikti(gercek_degerler))
        self.assertEqual(sonuc.stderr, b"")
        self.assertEqual(sonuc.returncode, 1)

    def test_cevaplar(self):
        for girdi, gercek_degerler in CEVAPLAR:
            with self.subTest(girdi=girdi):
                self.cikti_dogru(calistir(girdi), gercek_degerler)

    def test_argumanlar_bir_sey_degistirmez(self):
        for argumanlar in (["0"], ["--help"], ["1", "2", "/dev/null"]):
            with self.subTest(argumanlar=argumanlar):
                self.cikti_dogru(calistir(b"1\n", argumanlar), True)
                self.cikti_dogru(calistir(b"0\n", argumanlar), False)


if __name__ == "__main__":
    unittest.main()
