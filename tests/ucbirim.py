"""The program in a real terminal, as a person uses it: the answer typed at the prompt, the
wait for one key at the end, and the terminal left as it was found.

Usage: ucbirim.py PROGRAM"""
import fcntl
import os
import select
import signal
import subprocess
import sys
import termios
import time
import unittest

import tablo_modeli as m

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else ""
SURE = 60  # seconds to wait for any one thing


class Ucbirim:
    """The program running in a new pseudo-terminal, which is its controlling terminal."""

    def __init__(self):
        self.ana, self.uc = os.openpty()
        self.kip_once = self.stty()
        self.surec = subprocess.Popen(
            [PROGRAM], stdin=self.uc, stdout=self.uc, stderr=self.uc, start_new_session=True,
            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        self.ekran = b""

    def stty(self):
        return subprocess.run(["stty", "-g"], stdin=self.uc, capture_output=True, text=True,
                              check=True).stdout

    def bekle(self, metin):
        """Reads the screen until `metin` is on it."""
        son = time.monotonic() + SURE
        while metin not in self.ekran:
            kalan = son - time.monotonic()
            if kalan <= 0:
                raise AssertionError("never shown: %r\nscreen: %r" % (metin, self.ekran[-300:]))
            if select.select([self.ana], [], [], kalan)[0]:
                self.ekran += os.read(self.ana, 4096)

    def yaz(self, tuslar):
        os.write(self.ana, tuslar)

    def bitis(self):
        return self.surec.wait(timeout=SURE)

    def kalan_girdi(self):
        """What the next program to read the terminal would get, without waiting for it."""
        kip = termios.tcgetattr(self.uc)
        kip[3] &= ~termios.ICANON
        kip[6][termios.VMIN] = 0
        kip[6][termios.VTIME] = 0
        termios.tcsetattr(self.uc, termios.TCSANOW, kip)
        return os.read(self.uc, 4096)

    def kapat(self):
        if self.surec.poll() is None:
            self.surec.kill()
            self.surec.wait()
        os.close(self.ana)
        os.close(self.uc)


def ekran_metni(gercek_degerler):
    """The screen after the answer line: the terminal echoes what is typed and ends lines
    with CR LF."""
    return (m.tablo_metni(gercek_degerler) + m.BEKLEME).replace("\n", "\r\n").encode()


@unittest.skipUnless(PROGRAM, "usage: ucbirim.py PROGRAM")
class UcbirimdeBekleme(unittest.TestCase):
    def setUp(self):
        self.u = Ucbirim()
        self.addCleanup(self.u.kapat)
        self.u.bekle(b"( 1 / 0 ) : ")

    def tabloya_kadar(self, cevap, gercek_degerler):
        self.u.yaz(cevap)
        self.u.bekle(ekran_metni(gercek_degerler))
        # The rest of the answer's line is no key press: the program is still waiting.
        time.sleep(0.3)
        self.assertIsNone(self.u.surec.poll())

    def test_bir_tus_bekler_ve_ucbirimi_geri_verir(self):
        self.tabloya_kadar(b"1 ve sonrasi\r", True)
        self.u.yaz(b"x")
        self.assertEqual(self.u.bitis(), 1)
        self.u.bekle(b". . . \r\n")
        self.assertEqual(self.u.stty(), self.u.kip_once)
        self.assertEqual(self.u.kalan_girdi(), b"")

    def test_ok_tusunun_tamami_okunur(self):
        self.tabloya_kadar(b"0\r", False)
        self.u.yaz(b"\x1b[A")
        self.assertEqual(self.u.bitis(), 1)
        self.assertEqual(self.u.stty(), self.u.kip_once)
        self.assertEqual(self.u.kalan_girdi(), b"")

    def test_ctrl_c_kipleri_geri_koyar(self):
        self.tabloya_kadar(b"1\r", True)
        self.u.yaz(b"\x03")
        self.assertEqual(self.u.bitis(), -signal.SIGINT)
        self.assertEqual(self.u.stty(), self.u.kip_once)

    def test_sonlandirma_kipleri_geri_koyar(self):
        self.tabloya_kadar(b"0\r", False)
        self.u.surec.send_signal(signal.SIGTERM)
        self.assertEqual(self.u.bitis(), -signal.SIGTERM)
        self.assertEqual(self.u.stty(), self.u.kip_once)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + ["-v"])
