"""What a run of rk4 costs, against the least a program that prints the same bytes can cost.
The yardstick is cat of the program's own output. Beside it stand the program linked
dynamically, as in the Debian package (only printed), and two floors, static
programs that hold the same bytes and write them one line at a time, as rk4 does: one
through std::cout with a flush per line, one in C with write(2). All read the answer 1 from
a file, so rk4 does not wait for a key. Prints, measured in this one run:

- instructions retired, counted by valgrind's callgrind (repeatable, whatever the load),
  each over cat's;
- peak resident memory, /usr/bin/time -f %M, median of several runs, rk4 over cat;
- whole-process wall time, runs of the two alternated, median of the per-pair ratios.

Where Emscripten, node, Chromium and Selenium are installed, it also prints what the browser
build costs, with no limit: the page's size, the time from navigation to the question and
from the answer to the finished table in headless Chromium (medians of 11 loads), and a run
of rk4.js under node beside node's own start (medians of 11). Where Lighthouse is installed
(`npm ci --prefix bench`), it runs it on the page as a static host serves it, gzipped, from
a server on this machine, with its mobile settings and Debian's Chromium, and prints the
medians of 5 runs of its four scores and of the total blocking time.

Usage: python3 bench/compare.py [--build-dir DIR] [--check]
  --build-dir DIR  where to build the release programs and the floors (default build-bench;
                   DIR-dynamic and DIR-wasm beside it)
  --check          exit 1 when rk4's instruction ratio to cat is above 0.90 (the one figure
                   that does not depend on the machine's load)
"""
import argparse
import gzip
import http.server
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests"))
from ortak import CHROMIUM_BAYRAKLARI, selenium_python  # noqa: E402
KOMUT_SINIRI = 0.90
BELLEK_OLCUMU = 21
SURE_OLCUMU = 301
SAYFA_OLCUMU = 11

# What the measurements need, with the Debian package that brings each.
ARACLAR = {"valgrind": "valgrind", "/usr/bin/time": "time", "cmake": "cmake", "cc": "gcc",
           "c++": "g++"}


def derle(dizin, *ayarlar):
    subprocess.run(["cmake", "-S", KOK, "-B", dizin, "-DCMAKE_BUILD_TYPE=Release",
                    "-DBUILD_TESTING=OFF", *ayarlar], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", dizin, "--target", "rk4"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(dizin, "rk4")


def c_dizisi(satirlar):
    """The lines as the initialiser of a C array of string literals, byte for byte."""
    return ",\n".join('"%s"' % "".join("\\%03o" % b for b in satir) for satir in satirlar)


C_TABANI = """#include <string.h>
#include <unistd.h>
static const char* const satirlar[] = {
%s
};
int main(void)
{
    for (unsigned i = 0; i < sizeof satirlar / sizeof satirlar[0]; ++i)
        if (write(1, satirlar[i], strlen(satirlar[i])) < 0)
            return 1;
    return 1;
}
"""

CXX_TABANI = """#include <cstring>
#include <iostream>
static const char* const satirlar[] = {
%s
};
int main()
{
    for (const char* satir : satirlar) {
        std::cout.write(satir, std::strlen(satir));
        std::cout.flush();
    }
    return 1;
}
"""


def tabanlar(dizin, cikti):
    """Builds the two floors for the bytes `cikti`; returns their commands."""
    satirlar = cikti.splitlines(keepends=True)
    komutlar = []
    for ad, derleyici, taban, uzanti in (("C++, std::cout", "c++", CXX_TABANI, "cpp"),
                                         ("C, write(2)", "cc", C_TABANI, "c")):
        kaynak = os.path.join(dizin, "taban." + uzanti)
        program = os.path.join(dizin, "taban-" + uzanti)
        with open(kaynak, "w") as f:
            f.write(taban % c_dizisi(satirlar))
        subprocess.run([derleyici, "-O2", "-static", kaynak, "-o", program], check=True)
        if subprocess.run([program], capture_output=True).stdout != cikti:
            raise SystemExit("the floor %s does not write rk4's bytes" % ad)
        komutlar.append((ad, [program]))
    return komutlar


def tarayici_olcumu(dizin, girdi):
    """The browser build's figures, or why they cannot be measured here."""
    python = selenium_python()
    eksik = [ad for ad, var in (("em-config (emscripten)", shutil.which("em-config")),
                                ("node (nodejs)", shutil.which("node")),
                                ("chromium", shutil.which("chromium")),
                                ("chromedriver (chromium-driver)", shutil.which("chromedriver")),
                                ("selenium (python3-selenium)", python)) if not var]
    if eksik:
        return ["browser build: not measured, missing " + ", ".join(eksik)]
    subprocess.run(["cmake", "--preset", "wasm", "-B", dizin, "-DBUILD_TESTING=OFF"], cwd=KOK,
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", dizin, "--target", "rk4", "rk4_html"], check=True,
                   stdout=subprocess.DEVNULL)
    sayfa = os.path.join(dizin, "rk4.html")
    with open(sayfa, "rb") as f:
        baytlar = f.read()
    boyut, sikistirilmis = len(baytlar), len(gzip.compress(baytlar, 9, mtime=0))
    olcum = json.loads(subprocess.run(
        [python, os.path.join(KOK, "bench", "sayfa_olcumu.py"), sayfa, str(SAYFA_OLCUMU)],
        check=True, capture_output=True, text=True).stdout)

    bos = os.open(os.devnull, os.O_WRONLY)
    node = shutil.which("node")
    program = [node, os.path.join(dizin, "rk4.js")]
    calisma = statistics.median(duvar_suresi(program, girdi, bos) for _ in range(SAYFA_OLCUMU))
    baslangic = statistics.median(duvar_suresi([node, "-e", "0"], girdi, bos)
                                  for _ in range(SAYFA_OLCUMU))
    os.close(bos)
    return [
        "browser build (WebAssembly):",
        "  rk4.html: %s bytes, %s gzipped" % (format(boyut, ","), format(sikistirilmis, ",")),
        "  Chromium: question %.0f ms after navigation, table %.0f ms after the answer "
        "(medians of %d)" % (olcum["soru"], olcum["tablo"], olcum["kac"]),
        "  node rk4.js: %.0f ms a run, of which node's own start %.0f ms (medians of %d)" % (
            calisma / 1e6, baslangic / 1e6, SAYFA_OLCUMU),
    ] + lighthouse_olcumu(sayfa)


LIGHTHOUSE = os.path.join(KOK, "bench", "node_modules", "lighthouse", "cli", "index.js")
LIGHTHOUSE_OLCUMU = 5
KATEGORILER = ("performance", "accessibility", "best-practices", "seo")


def gzipli_sunucu(sayfa):
    """A static host on this machine: the page, gzipped as such hosts serve it, and nothing
    else (so no robots.txt: that is the host's file). Returns its address and the server."""
    with open(sayfa, "rb") as f:
        govde = gzip.compress(f.read(), 9, mtime=0)

    class Isleyici(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            if self.path.split("?")[0] != "/rk4.html":
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(govde)))
            self.end_headers()
            self.wfile.write(govde)

        def log_message(self, *_):
            pass

    sunucu = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Isleyici)
    threading.Thread(target=sunucu.serve_forever, daemon=True).start()
    return "http://127.0.0.1:%d/rk4.html" % sunucu.server_address[1], sunucu


def lighthouse_olcumu(sayfa):
    """Lighthouse's four scores and the total blocking time, medians of several runs."""
    if not os.path.exists(LIGHTHOUSE):
        return ["Lighthouse: not measured, not installed (npm ci --prefix bench)"]
    adres, sunucu = gzipli_sunucu(sayfa)
    puanlar = {k: [] for k in KATEGORILER}
    engelleme = []
    eksikler = set()  # the pass-or-fail audits that failed, in any run
    try:
        for _ in range(LIGHTHOUSE_OLCUMU):
            with tempfile.TemporaryDirectory() as gecici:
                rapor = os.path.join(gecici, "rapor.json")
                subprocess.run(["node", LIGHTHOUSE, adres, "--quiet", "--output=json",
                                "--output-path=" + rapor,
                                "--chrome-flags=" + " ".join(CHROMIUM_BAYRAKLARI),
                                "--chrome-path=" + (shutil.which("chromium") or "/usr/bin/chromium")],
                               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                with open(rapor, encoding="utf-8") as f:
                    sonuc = json.load(f)
            for k in KATEGORILER:
                puanlar[k].append(sonuc["categories"][k]["score"] * 100)
                eksikler.update(r["id"] for r in sonuc["categories"][k]["auditRefs"]
                                if sonuc["audits"][r["id"]]["scoreDisplayMode"] == "binary"
                                and sonuc["audits"][r["id"]]["score"] == 0)
            engelleme.append(sonuc["audits"]["total-blocking-time"]["numericValue"])
    finally:
        sunucu.shutdown()
    return ["Lighthouse 12 (mobile, served gzipped from this machine; medians of %d):"
            % LIGHTHOUSE_OLCUMU,
            "  " + ", ".join("%s %.0f" % (k, statistics.median(v)) for k, v in puanlar.items()),
            "  total blocking time %.0f ms" % statistics.median(engelleme),
            "  audits failed: " + (", ".join(sorted(eksikler)) or "none")]


def komut_sayisi(komut, girdi):
    with tempfile.TemporaryDirectory() as gecici, open(girdi, "rb") as giris:
        dosya = os.path.join(gecici, "callgrind.out")
        sonuc = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + dosya,
                                *komut], stdin=giris, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    return int(re.search(r"Collected : (\d+)", sonuc.stderr).group(1))


def tepe_bellek(komut, girdi):
    with tempfile.NamedTemporaryFile("r") as olcum, open(girdi, "rb") as giris:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", olcum.name, *komut], stdin=giris,
                       stdout=subprocess.DEVNULL)
        return int(olcum.read().split()[-1])


def duvar_suresi(komut, girdi, bos):
    with open(girdi, "rb") as giris:
        basla = time.perf_counter_ns()
        pid = os.posix_spawn(komut[0], komut, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, giris.fileno(), 0),
                                           (os.POSIX_SPAWN_DUP2, bos, 1)])
        os.waitpid(pid, 0)
        return time.perf_counter_ns() - basla


def main():
    secenekler = argparse.ArgumentParser()
    secenekler.add_argument("--build-dir", default=os.path.join(KOK, "build-bench"))
    secenekler.add_argument("--check", action="store_true")
    a = secenekler.parse_args()

    eksikler = ["%s (Debian package %s)" % (arac, paket) for arac, paket in ARACLAR.items()
                if not shutil.which(arac)]
    if eksikler:
        print("compare.py cannot measure without: " + ", ".join(eksikler), file=sys.stderr)
        return 2

    program = derle(a.build_dir)
    with tempfile.TemporaryDirectory() as gecici:
        girdi = os.path.join(gecici, "cevap")
        cikti = os.path.join(gecici, "cikti")
        with open(girdi, "wb") as f:
            f.write(b"1\n")
        with open(girdi, "rb") as giris, open(cikti, "wb") as f:
            subprocess.run([program], stdin=giris, stdout=f)
        with open(cikti, "rb") as f:
            baytlar = f.read()
        rk4 = [program]
        cat = ["/bin/cat", cikti]
        # The Debian package's program is linked dynamically, as Debian links its own.
        dinamik = [derle(a.build_dir + "-dynamic", "-DRK4_STATIC=OFF")]
        olculenler = [("rk4", rk4), ("rk4, dynamic", dinamik), ("cat", cat),
                      *tabanlar(a.build_dir, baytlar)]

        komut = {ad: komut_sayisi(k, girdi) for ad, k in olculenler}

        bellek = ([], [])
        for _ in range(BELLEK_OLCUMU):
            bellek[0].append(tepe_bellek(rk4, girdi))
            bellek[1].append(tepe_bellek(cat, girdi))
        bellek = tuple(statistics.median(b) for b in bellek)

        bos = os.open(os.devnull, os.O_WRONLY)
        oranlar = []
        for _ in range(SURE_OLCUMU):
            t_rk4 = duvar_suresi(rk4, girdi, bos)
            t_cat = duvar_suresi(cat, girdi, bos)
            oranlar.append(t_rk4 / t_cat)
        os.close(bos)

        tarayici = tarayici_olcumu(a.build_dir + "-wasm", girdi)

    oran = komut["rk4"] / komut["cat"]
    print("rk4 against cat of its own output (%d bytes), and the floors that write the same "
          "bytes line by line" % len(baytlar))
    print("instructions (callgrind):")
    for ad, sayi in komut.items():
        sinir = "  (limit %.2f)" % KOMUT_SINIRI if ad == "rk4" else ""
        print("  %-16s %9s  %.2f of cat%s" % (ad, format(sayi, ","), sayi / komut["cat"], sinir))
    print("peak memory:   %6d kB / %6d kB = %.2f  (median of %d)" % (
        *bellek, bellek[0] / bellek[1], BELLEK_OLCUMU))
    print("wall time:     median ratio %.2f  (%d alternated pairs)" % (
        statistics.median(oranlar), SURE_OLCUMU))
    for satir in tarayici:
        print(satir)
    if a.check and oran > KOMUT_SINIRI:
        print("instruction ratio above %.2f" % KOMUT_SINIRI)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
