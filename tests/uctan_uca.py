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


# Under 32-bit wine run by qemu-i386, a run is now and then lost before or beside the 32-bit
# program, in one of two ways:
# - one of wine's own 64-bit helper processes crashes ("wine: Unhandled page fault ... at
#   address" a 64-bit address), seen in about one run of twenty-five on a loaded machine;
# - the run ends with status 1 and neither a byte of output nor a message, seen once in five
#   hundred runs. The program's first act is to write its introduction, so it never ran.
# And under 64-bit wine, on a loaded machine, once in some hundreds of runs the command
# processor that the program hands PAUSE to writes nothing: the output ends with the table's
# closing empty line, status 1, no message. The program's part is then done; it ignores the
# command's status, as on a console where there is none. Once, under 32-bit wine, a whole run
# came with wine's own client saying it lost the wine server ("wine client error:138: ") on
# standard error, where the program writes nothing.
# Such a run is made again, at most twice, and said so; a fault of the program itself would
# come back every time.
WINE_COKMESI = re.compile(rb"^wine: Unhandled page fault on \w+ access to [0-9A-F]+ at address "
                          rb"[0-9A-F]{16} |^wine client error:\d+: ")


def kayip(sonuc):
    """Whether a Windows run was lost to wine, not made by the program (see above)."""
    return WINDOWS and (bool(WINE_COKMESI.match(sonuc.stderr))
                        or (sonuc.stderr == b"" and (sonuc.stdout == b"" or
                                                     sonuc.stdout.endswith(b"\r\n\r\n"))))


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
        if not kayip(sonuc) or deneme == 2:
            return sonuc
        print("a run was lost to wine (status %d, %r); it is made again"
              % (durum, (sonuc.stderr.splitlines() or [b""])[0][:120]), flush=True)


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
        # A wrong output is shown with how the run ended: under an emulator, the status and
        # standard error tell the program's fault from the emulator's.
        nasil = "status %d, standard error %r" % (sonuc.returncode, sonuc.stderr[:2000])
        if WINDOWS:
            self.assertNotIn("\n", cikti.replace("\r\n", ""), "a newline without CR")
            cikti = cikti.replace("\r\n", "\n")
            tablo = m.BASLIK + m.tablo_metni(gercek_degerler)
            self.assertEqual(cikti[:len(tablo)], tablo, nasil)
            self.assertNotEqual(cikti[len(tablo):].strip(), "", "no pause message; " + nasil)
        else:
            self.assertEqual(cikti, m.cikti(gercek_degerler), nasil)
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
