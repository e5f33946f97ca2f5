"""The built program, run as a user runs it with a file on standard input: the whole output
compared with the independent model of the table, and the exit status.

Usage: uctan_uca.py [EMULATOR ...] PROGRAM

A Windows program (PROGRAM ending in .exe) writes every newline as CR LF, and its final
wait is the command processor's PAUSE, whose message is the command processor's own: it is
checked for being there, not for its words."""
import os
import re
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

import tablo_modeli as m
from ortak import arguman_gerekir, calistir as testleri_calistir

KOMUT = arguman_gerekir(1, "uctan_uca.py [EMULATOR ...] PROGRAM")
WINDOWS = bool(KOMUT) and KOMUT[-1].lower().endswith(".exe")


# Under 32-bit wine run by qemu-i386, about one run in twenty-five is lost to a crash of one
# of wine's own 64-bit helper processes ("wine: Unhandled page fault ... at address" a 64-bit
# address), before or beside the 32-bit program. Such a run is made again, at most twice, and
# said so; a crash of the program itself would come back every time.
WINE_COKMESI = re.compile(rb"^wine: Unhandled page fault on \w+ access to [0-9A-F]+ at address "
                          rb"[0-9A-F]{16} ")


def calistir(girdi, argumanlar=()):
    """Runs the program with `girdi` (bytes) as the file on its standard input.

    Its output goes to files, not pipes: a helper that outlives the program (the wine
    server, under wine) would hold a pipe open after the program has ended."""
    for deneme in range(3):
        with tempfile.TemporaryFile() as giris, tempfile.TemporaryFile() as cikis, \
                tempfile.TemporaryFile() as hata:
            giris.write(girdi)
            giris.seek(0)
            durum = subprocess.run([*KOMUT, *argumanlar], stdin=giris, stdout=cikis,
                                   stderr=hata, timeout=120).returncode
            cikis.seek(0)
            hata.seek(0)
            sonuc = subprocess.CompletedProcess(KOMUT, durum, cikis.read(), hata.read())
        if not (WINDOWS and WINE_COKMESI.match(sonuc.stderr)) or deneme == 2:
            return sonuc
        print("wine's own helper crashed (%r); the run is made again"
              % sonuc.stderr.splitlines()[0][:120], flush=True)


def hepsini_calistir(girdiler):
    """Runs the program once for each (input, arguments), two at a time or more: under an
    emulator a run takes seconds."""
    with ThreadPoolExecutor(max_workers=max(2, min(4, os.cpu_count() or 1))) as havuz:
        return list(havuz.map(lambda g: calistir(*g), girdiler))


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


class UctanUca(unittest.TestCase):
    def cikti_dogru(self, sonuc, gercek_degerler):
        cikti = sonuc.stdout.decode("ascii")
        if WINDOWS:
            self.assertNotIn("\n", cikti.replace("\r\n", ""), "a newline without CR")
            cikti = cikti.replace("\r\n", "\n")
            tablo = m.BASLIK + m.tablo_metni(gercek_degerler)
            self.assertEqual(cikti[:len(tablo)], tablo)
            self.assertNotEqual(cikti[len(tablo):].strip(), "", "no pause message")
        else:
            self.assertEqual(cikti, m.cikti(gercek_degerler))
        self.assertEqual(sonuc.stderr, b"")
        self.assertEqual(sonuc.returncode, 1)

    def test_cevaplar(self):
        sonuclar = hepsini_calistir([(girdi, ()) for girdi, _ in CEVAPLAR])
        for (girdi, gercek_degerler), sonuc in zip(CEVAPLAR, sonuclar):
            with self.subTest(girdi=girdi):
                self.cikti_dogru(sonuc, gercek_degerler)

    def test_argumanlar_bir_sey_degistirmez(self):
        durumlar = [(girdi, argumanlar, girdi == b"1\n") for girdi in (b"1\n", b"0\n")
                    for argumanlar in (["0"], ["--help"], ["1", "2", "/dev/null"])]
        sonuclar = hepsini_calistir([(girdi, argumanlar) for girdi, argumanlar, _ in durumlar])
        for (girdi, argumanlar, gercek_degerler), sonuc in zip(durumlar, sonuclar):
            with self.subTest(girdi=girdi, argumanlar=argumanlar):
                self.cikti_dogru(sonuc, gercek_degerler)


if __name__ == "__main__":
    testleri_calistir()
