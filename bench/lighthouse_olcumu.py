"""Lighthouse (npm ci --prefix bench) on the page as a static host serves it, gzipped, from a
server on this machine, with its mobile settings (a slow phone's CPU and network) and Debian's
Chromium, in its two ways of slowing the phone down: simulated (its default: the page loaded
at this machine's speed, and the phone's times worked out from the tasks it recorded) and
applied (Chromium itself runs the page four times slower, on a slowed network, and the times
are measured). For each, the medians of several runs of its four scores and of the total
blocking time, and the pass-or-fail audits that failed in any run. Prints one line of JSON.

Usage: lighthouse_olcumu.py PAGE [RUNS]"""
import gzip
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests"))
from ortak import CHROMIUM_BAYRAKLARI  # noqa: E402

LIGHTHOUSE = os.path.join(KOK, "bench", "node_modules", "lighthouse", "cli", "index.js")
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


def olc(adres, kac, yontem):
    """Medians of `kac` runs of Lighthouse on `adres`, slowed down in the way `yontem`
    ("simulate" or "devtools")."""
    puanlar = {k: [] for k in KATEGORILER}
    engelleme = []
    eksikler = set()
    for _ in range(kac):
        with tempfile.TemporaryDirectory() as gecici:
            rapor = os.path.join(gecici, "rapor.json")
            subprocess.run(["node", LIGHTHOUSE, adres, "--quiet", "--output=json",
                            "--output-path=" + rapor, "--throttling-method=" + yontem,
                            "--chrome-flags=" + " ".join(CHROMIUM_BAYRAKLARI),
                            "--chrome-path=" + (shutil.which("chromium") or "/usr/bin/chromium")],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           env=dict(os.environ, TMPDIR=gecici))
            with open(rapor, encoding="utf-8") as f:
                sonuc = json.load(f)
        for k in KATEGORILER:
            puanlar[k].append(sonuc["categories"][k]["score"] * 100)
            eksikler.update(r["id"] for r in sonuc["categories"][k]["auditRefs"]
                            if sonuc["audits"][r["id"]]["scoreDisplayMode"] == "binary"
                            and sonuc["audits"][r["id"]]["score"] == 0)
        engelleme.append(sonuc["audits"]["total-blocking-time"]["numericValue"])
    return {"puanlar": {k: statistics.median(v) for k, v in puanlar.items()},
            "engelleme": statistics.median(engelleme), "eksikler": sorted(eksikler)}


def main():
    sayfa = sys.argv[1]
    kac = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    adres, sunucu = gzipli_sunucu(sayfa)
    try:
        sonuc = {"kac": kac, "benzetilen": olc(adres, kac, "simulate"),
                 "uygulanan": olc(adres, kac, "devtools")}
    finally:
        sunucu.shutdown()
    print(json.dumps(sonuc))


if __name__ == "__main__":
    main()
