"""What the program meets when it is piped, redirected and closed: no crash and no hang; where
there is output to read it is the right one and the run ends with status 1, its normal end;
where its output cannot be written, it says so on standard error and ends with status 2; a
pipe whose reader has gone ends it through SIGPIPE, silently, as it ends cat.

Usage: aksakliklar.py PROGRAM (RK4_SANITIZED=1: the program is built with sanitizers, whose
shadow memory makes its resident size meaningless)."""
import contextlib
import os
import signal
import subprocess
import tempfile
import unittest

import tablo_modeli as m
from ortak import arguman_gerekir, calistir as testleri_calistir, gerekir

PROGRAM = arguman_gerekir(1, "aksakliklar.py PROGRAM")[0]
SANITIZED = os.environ.get("RK4_SANITIZED") == "1"
SURE = 120  # seconds a run may take, sanitizers included
IKI_YUZ_MB = 200 * 1000 * 1000
BELLEK_SINIRI_KB = 16 * 1024


def calistir(stdin=None, stdout=subprocess.PIPE, kapat=(), onek=()):
    """Runs the program; `kapat` lists the standard descriptors it starts without."""
    return subprocess.run([*onek, PROGRAM], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          timeout=SURE, preexec_fn=(lambda: [os.close(fd) for fd in kapat]))


@contextlib.contextmanager
def girdi_dosyasi(girdi):
    """A file holding `girdi`, open for reading from its start."""
    with tempfile.TemporaryFile() as dosya:
        dosya.write(girdi)
        dosya.seek(0)
        yield dosya


def buyuk_dosya(dizin, dolgu, kuyruk):
    """200 MB of one byte and a tail, written in pieces."""
    yol = os.path.join(dizin, "girdi")
    with open(yol, "wb") as f:
        parca = dolgu * (1 << 20)
        for _ in range(IKI_YUZ_MB // len(parca)):
            f.write(parca)
        f.write(dolgu * (IKI_YUZ_MB % len(parca)) + kuyruk)
    return yol


class BozukCikti(unittest.TestCase):
    RAPOR = b"rk4: standart ciktiya yazilamadi: "

    def test_dolu_cikti(self):
        with open("/dev/full", "wb") as dolu, girdi_dosyasi(b"1\n") as giris:
            sonuc = calistir(stdin=giris, stdout=dolu)
        self.assertEqual((sonuc.returncode, sonuc.stderr),
                         (2, self.RAPOR + b"No space left on device\n"))

    def test_kapali_boru(self):
        # A pipe whose reader has gone (rk4 | head -1): as for cat, the signal SIGPIPE ends the
        # program at its first write, silently, and the shell reports 128 + 13.
        okuma, yazma = os.pipe()
        os.close(okuma)
        try:
            with girdi_dosyasi(b"1\n") as giris:
                sonuc = calistir(stdin=giris, stdout=yazma)
        finally:
            os.close(yazma)
        self.assertEqual((sonuc.returncode, sonuc.stderr), (-signal.SIGPIPE, b""))

    def test_kapali_cikti(self):
        with girdi_dosyasi(b"1\n") as giris:
            sonuc = calistir(stdin=giris, stdout=None, kapat=(1,))
        self.assertEqual((sonuc.returncode, sonuc.stderr),
                         (2, self.RAPOR + b"Bad file descriptor\n"))


class BozukGirdi(unittest.TestCase):
    def cikti_dogru(self, sonuc, gercek_degerler):
        self.assertEqual(sonuc.stdout.decode("ascii"), m.cikti(gercek_degerler))
        self.assertEqual((sonuc.returncode, sonuc.stderr), (1, b""))

    def test_kapali_girdi(self):
        self.cikti_dogru(calistir(kapat=(0,)), False)

    def test_dizin_girdi(self):
        with tempfile.TemporaryDirectory() as dizin:
            fd = os.open(dizin, os.O_RDONLY)
            try:
                self.cikti_dogru(calistir(stdin=fd), False)
            finally:
                os.close(fd)

    def test_gecersiz_baytlar(self):
        for girdi in (b"", b"\xff1\n", b"\xa0" b"1\n", b"\x001\n", b" \x00 1"):
            with self.subTest(girdi=girdi), girdi_dosyasi(girdi) as giris:
                self.cikti_dogru(calistir(stdin=giris), False)

    @gerekir("/usr/bin/time")
    def test_iki_yuz_megabayt(self):
        durumlar = [
            (b" ", b"1\n", True),   # white space, then the answer
            (b"0", b"1\n", True),   # leading zeros of a 1
            (b"9", b"", False),     # a number far beyond any integer type
        ]
        for dolgu, kuyruk, gercek_degerler in durumlar:
            with self.subTest(dolgu=dolgu), tempfile.TemporaryDirectory() as dizin:
                olcum = os.path.join(dizin, "bellek")
                with open(buyuk_dosya(dizin, dolgu, kuyruk), "rb") as giris:
                    sonuc = calistir(stdin=giris,
                                     onek=("/usr/bin/time", "-f", "%M", "-o", olcum))
                self.cikti_dogru(sonuc, gercek_degerler)
                if not SANITIZED:
                    with open(olcum) as f:
                        self.assertLess(int(f.read().split()[-1]), BELLEK_SINIRI_KB)


if __name__ == "__main__":
    testleri_calistir()
