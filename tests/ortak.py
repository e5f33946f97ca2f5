"""What several tests of the installed and packaged program share: the documents that go
with it and whether they are the project's, its files as a list, the end-to-end cases run
against a program found somewhere, the ELF loader check, a python that can drive Chromium
and the flags Chromium is started with, and the way a test says that a tool it needs is
missing."""
import filecmp
import os
import struct
import subprocess
import sys

BURADA = os.path.dirname(os.path.abspath(__file__))
KOK = os.path.dirname(BURADA)

# The documents installed and packaged with the program, relative to where they go.
BELGELER = ["LICENSE", "OKUBENI.md", "README.md", "docs/costs.md", "docs/digits.md",
            "docs/platforms.md", "docs/tests.md", "docs/words.md"]

# Debian's Chromium as the page's tests and the benchmark start it: headless, without the
# sandbox (CI runs as root) or a GPU, and with none of its own traffic to the network.
CHROMIUM_BAYRAKLARI = ("--headless=new", "--no-sandbox", "--disable-gpu",
                       "--disable-dev-shm-usage", "--no-first-run",
                       "--disable-background-networking", "--disable-component-update",
                       "--disable-sync", "--disable-quic")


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


def eksik_arac(neden):
    """Ends a test whose tool is not installed: a skip (exit status 77, as CTest's
    SKIP_RETURN_CODE takes it), or a failure when RK4_REQUIRE_ALL=1 asks for every check."""
    print(neden)
    sys.exit(1 if os.environ.get("RK4_REQUIRE_ALL") == "1" else 77)
