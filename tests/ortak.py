"""What the test scripts share: how a script that needs an argument says so, how a check
whose tool is missing skips alone (and the package that brings the tool, from
cmake/araclar.tsv), how a script ends so that CTest counts a skip as a skip; and, for the
tests of the installed and packaged program, the documents that go with it and whether they
are the project's, its files as a list, the end-to-end cases run against a program found
somewhere, the ELF loader check, and a python that can drive a browser."""
import filecmp
import functools
import os
import shutil
import struct
import subprocess
import sys
import unittest

BURADA = os.path.dirname(os.path.abspath(__file__))
KOK = os.path.dirname(BURADA)

# The documents installed and packaged with the program, relative to where they go.
BELGELER = ["LICENSE", "OKUBENI.md", "README.md", "docs/building.md", "docs/costs.md",
            "docs/digits.md", "docs/layout.md", "docs/marking.md", "docs/platforms.md", "docs/tests.md",
            "docs/using.md", "docs/words.md"]

ATLAMA_DURUMU = 77  # CTest's SKIP_RETURN_CODE for these scripts

# Debian's Chromium as the tests and the benchmark start it: headless, without the sandbox
# (CI runs as root) or a GPU, and with none of its own traffic to the network.
CHROMIUM_BAYRAKLARI = ("--headless=new", "--no-sandbox", "--disable-gpu",
                       "--disable-dev-shm-usage", "--no-first-run",
                       "--disable-background-networking", "--disable-component-update",
                       "--disable-sync", "--disable-quic")


def araclar():
    """cmake/araclar.tsv: {what is needed: where it comes from}."""
    tablo = {}
    with open(os.path.join(KOK, "cmake", "araclar.tsv"), encoding="utf-8") as f:
        for satir in f:
            if satir.strip() and not satir.startswith("#"):
                ad, paket = satir.rstrip("\n").split("\t")
                tablo[ad] = paket
    return tablo


def kaynagi(ad):
    """Where `ad` comes from, for a message: "Debian package P", or the npm command."""
    paket = araclar()[ad]
    if paket.startswith("npm "):
        return paket
    return ("Debian packages " if " " in paket else "Debian package ") + paket


def arac_var(ad, burada=False):
    """Whether `ad` is here: a command on the path, a file (absolute, or relative to the
    source tree), or a Python module (python:NAME) that python3 or /usr/bin/python3 imports
    (with `burada`, that this very python imports, for a script that imports it itself)."""
    if ad.startswith("python:"):
        pythonlar = (sys.executable,) if burada else (sys.executable, "/usr/bin/python3")
        return any(subprocess.run([p, "-c", "import " + ad[7:]], capture_output=True)
                   .returncode == 0 for p in pythonlar)
    if "/" in ad:
        return os.path.exists(os.path.join(KOK, ad))
    return shutil.which(ad) is not None


def eksik(*adlar, burada=False):
    """Why a check that needs `adlar` cannot be made here ("no X (Debian package P)"), or
    None when everything is here. With `burada`, a Python module must be this python's: a
    pyenv's or a virtual environment's python may not see Debian's modules."""
    for ad in adlar:
        if not arac_var(ad, burada):
            if ad.startswith("python:") and burada:
                return "no %s for %s (%s, which /usr/bin/python3 imports)" % (
                    ad, sys.executable, kaynagi(ad))
            return "no %s (%s)" % (ad, kaynagi(ad))
    return None


class AracYok(unittest.SkipTest):
    """A check skipped because what it needs is not here, or not allowed here."""


def gerekir(*adlar):
    """A test, or every test of a class, that needs `adlar`: skipped alone when one is missing."""
    def sarmala(nesne):
        if isinstance(nesne, type):
            onceki = nesne.setUpClass.__func__

            @classmethod
            def kur(cls):
                neden = eksik(*adlar, burada=True)
                if neden:
                    raise AracYok(neden)
                onceki(cls)
            nesne.setUpClass = kur
            return nesne

        @functools.wraps(nesne)
        def test(*a, **k):
            neden = eksik(*adlar, burada=True)
            if neden:
                raise AracYok(neden)
            return nesne(*a, **k)
        return test
    return sarmala


def arguman_gerekir(kac, kullanim):
    """The script's arguments, which must be at least `kac`; without them it cannot test
    anything, and ends at once with a usage error (status 2), neither a pass nor a skip."""
    if len(sys.argv) - 1 < kac:
        print("usage: " + kullanim, file=sys.stderr)
        sys.exit(2)
    return sys.argv[1:]


def calistir(testler=()):
    """Runs the script's tests, verbosely, and ends with the status CTest reads: 1 when one
    failed, or when none ran; 77 (a skip) when all that ran passed but some were skipped,
    each named on a line "skipped: REASON"; 0 when everything ran and passed. A skip is never
    a pass: a check that cannot be made here is skipped only because a tool is missing
    (gerekir), and one that an engine cannot make is not made for it. With
    RK4_REQUIRE_ALL=1 a skip is a failure."""
    program = unittest.main(argv=sys.argv[:1] + ["-v"] + list(testler), exit=False)
    sonuc = program.result
    if not sonuc.wasSuccessful():
        sys.exit(1)
    if sonuc.testsRun == 0 and not sonuc.skipped:
        print("no test ran")
        sys.exit(1)
    nedenler = sorted({neden for _, neden in sonuc.skipped})
    if nedenler:
        for neden in nedenler:
            print("skipped: " + neden)
        sys.exit(1 if os.environ.get("RK4_REQUIRE_ALL") == "1" else ATLAMA_DURUMU)
    sys.exit(0)


def derlemesiz(dizin, adlar):
    """For shutil.copytree: the build folders (build, build-*), dist, .git and the npm tools
    of a source tree, which a copy of its sources leaves out."""
    return [ad for ad in adlar if ad in (".git", "dist", "node_modules", "__pycache__") or
            ((ad == "build" or ad.startswith("build-")) and os.path.isdir(os.path.join(dizin, ad)))]


def dosyalar(kok):
    """Every file under `kok`, as sorted paths relative to it."""
    return sorted(os.path.relpath(os.path.join(d, ad), kok)
                  for d, _, adlar in os.walk(kok) for ad in adlar)


def farkli_belgeler(kok, yer="", haric=()):
    """The documents, found under `kok` at `yer`, that are not the project's own."""
    return [belge for belge in BELGELER if belge not in haric and not filecmp.cmp(
        os.path.join(kok, yer + belge), os.path.join(KOK, belge), shallow=False)]


def uctan_uca(program, emulator=()):
    """Runs the end-to-end cases against `program`; returns their status and output."""
    sonuc = subprocess.run([sys.executable, os.path.join(BURADA, "uctan_uca.py"), *emulator,
                            program], cwd=BURADA, capture_output=True, text=True, timeout=1800)
    return sonuc.returncode, sonuc.stdout + sonuc.stderr


def yorumlayicili(yol):
    """Whether the 64-bit ELF program at `yol` has a PT_INTERP header (a dynamic loader)."""
    with open(yol, "rb") as f:
        elf = f.read()
    if elf[:4] != b"\x7fELF" or elf[4] != 2:
        raise AssertionError("not a 64-bit ELF program: " + yol)
    (baslangic,) = struct.unpack_from("<Q", elf, 0x20)
    boy, sayi = struct.unpack_from("<HH", elf, 0x36)
    return any(struct.unpack_from("<I", elf, baslangic + i * boy)[0] == 3 for i in range(sayi))


def selenium_python():
    """A python that can import selenium: Debian's python3-selenium is /usr/bin/python3's,
    which a pyenv or virtual environment's python may not see."""
    for aday in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([aday, "-c", "import selenium"], capture_output=True).returncode == 0:
            return aday
    return None
