"""The program in a real terminal, as a person uses it: the answer typed at the prompt, the
wait for one key at the end, and the terminal left as it was found, also when the wait is
stopped with Ctrl-Z and taken up again with fg under a shell with job control.

Usage: ucbirim.py PROGRAM"""
import fcntl
import os
import select
import shutil
import signal
import subprocess
import tempfile
import termios
import time
import unittest

import tablo_modeli as m
from ortak import AracYok, arguman_gerekir, calistir, eksik

PROGRAM = arguman_gerekir(1, "ucbirim.py PROGRAM")[0]
SURE = 60  # seconds to wait for any one thing


class Ucbirim:
    """A program running in a new pseudo-terminal, which is its controlling terminal: rk4
    itself, or a shell."""

    def __init__(self, komut=None, ortam=None):
        self.ana, self.uc = os.openpty()
        self.kip_once = self.stty()
        self.surec = subprocess.Popen(
            komut or [PROGRAM], stdin=self.uc, stdout=self.uc, stderr=self.uc, env=ortam,
            start_new_session=True, preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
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


KABUK_ISTEMI = b"rk4-kabuk> "
KABUKLAR = {"dash": ["dash", "-i"], "bash": ["bash", "--norc", "--noprofile", "-i"]}


class IsDenetimi(unittest.TestCase):
    """Ctrl-Z during the wait, the shell's prompt, then fg: under each shell (one that is not
    installed is skipped).
    dash leaves the terminal as a stopped job left it; bash puts its own modes back when it
    takes the terminal, and the job finds those modes after fg."""

    def kabukta(self, kabuk):
        dizin = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, dizin)
        ortam = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": dizin,
                 "TERM": "dumb", "PS1": KABUK_ISTEMI.decode(), "HISTFILE": "/dev/null"}
        u = Ucbirim(KABUKLAR[kabuk], ortam)
        self.addCleanup(u.kapat)
        u.dizin = dizin
        u.bekle(KABUK_ISTEMI)
        return u

    def komut(self, u, metin):
        """Types a command at the shell's prompt and waits for the next prompt."""
        u.ekran = b""
        u.yaz(metin.encode() + b"\r")
        u.bekle(KABUK_ISTEMI)
        return u.ekran

    def stty(self, u, ad):
        self.komut(u, "stty -g > %s/%s" % (u.dizin, ad))
        with open(os.path.join(u.dizin, ad)) as f:
            return f.read()

    def test_ctrl_z_ve_fg(self):
        # With bg before fg, the wait reads the terminal from the background and is
        # stopped again, by SIGTTIN, until fg.
        for kabuk in KABUKLAR:
            for bg in (False, True):
                with self.subTest(kabuk=kabuk, bg=bg):
                    neden = eksik(kabuk)
                    if neden:
                        raise AracYok(neden)
                    self.durdur_ve_surdur(kabuk, bg)

    def durdur_ve_surdur(self, kabuk, bg):
        u = self.kabukta(kabuk)
        once = self.stty(u, "once")

        u.ekran = b""
        u.yaz(PROGRAM.encode() + b"\r")
        u.bekle(b"( 1 / 0 ) : ")
        u.yaz(b"1\r")
        u.bekle(m.BEKLEME.encode())
        time.sleep(0.3)

        # Ctrl-Z: the shell's prompt comes back with the terminal as it was.
        u.ekran = b""
        u.yaz(b"\x1a")
        u.bekle(KABUK_ISTEMI)
        self.assertEqual(self.stty(u, "durunca"), once)
        if bg:
            self.komut(u, "bg")
            time.sleep(0.5)
            self.assertIn(b"Stopped", self.komut(u, "jobs"))
            self.assertEqual(self.stty(u, "arkada"), once)

        # fg: one key, not echoed, ends the program.
        u.ekran = b""
        u.yaz(b"fg\r")
        u.bekle(PROGRAM.encode())
        time.sleep(0.5)
        u.ekran = b""
        u.yaz(b"q")
        u.bekle(KABUK_ISTEMI)
        self.assertNotIn(b"q", u.ekran)

        # Its status is 1, and the next command typed runs.
        self.assertIn(b"durum=1", self.komut(u, 'echo "durum=$?"'))
        self.assertEqual(self.stty(u, "sonra"), once)


if __name__ == "__main__":
    calistir()
