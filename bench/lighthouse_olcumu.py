"""Lighthouse (npm ci --prefix bench) on the page as a static host serves it, gzipped, from a
server on this machine, with its mobile settings (a slow phone's CPU and network) and Debian's
Chromium, in its two ways of slowing the phone down: simulated (its default: the page loaded
at this machine's speed, and the phone's times worked out from the tasks it recorded) and
applied (Chromium itself runs the page four times slower, on a slowed network, and the times
are measured). For each, the medians of several runs of its four scores, of the total
blocking time and of the main thread's work (all its tasks, long or short, as the phone's),
and the pass-or-fail audits that failed in any run. Given a second page to
compare with, the two are measured alternately, run by run, each way, so that what the
machine is doing at the time weighs on both alike. Prints one line of JSON: the figures of
each page, by the name it is given.

Usage: lighthouse_olcumu.py [--runs N] NAME=PAGE [NAME=PAGE]"""
import argparse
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


def lighthouse(adres, yontem):
    """One run of Lighthouse on `adres`, slowed down in the way `yontem` ("simulate" or
    "devtools"): its report."""
    with tempfile.TemporaryDirectory() as gecici:
        rapor = os.path.join(gecici, "rapor.json")
        subprocess.run(["node", LIGHTHOUSE, adres, "--quiet", "--output=json",
                        "--output-path=" + rapor, "--throttling-method=" + yontem,
                        "--chrome-flags=" + " ".join(CHROMIUM_BAYRAKLARI),
                        "--chrome-path=" + (shutil.which("chromium") or "/usr/bin/chromium")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, TMPDIR=gecici))
        with open(rapor, encoding="utf-8") as f:
            return json.load(f)


def ozet(raporlar):
    """The medians of the reports' scores, total blocking time and main-thread work, and the
    pass-or-fail audits that failed in any of them."""
    eksikler = set()
    for sonuc in raporlar:
        for k in KATEGORILER:
            eksikler.update(r["id"] for r in sonuc["categories"][k]["auditRefs"]
                            if sonuc["audits"][r["id"]]["scoreDisplayMode"] == "binary"
                            and sonuc["audits"][r["id"]]["score"] == 0)
    return {"puanlar": {k: statistics.median(r["categories"][k]["score"] * 100 for r in raporlar)
                        for k in KATEGORILER},
            "engelleme": statistics.median(r["audits"]["total-blocking-time"]["numericValue"]
                                           for r in raporlar),
            "ana_is": statistics.median(r["audits"]["mainthread-work-breakdown"]["numericValue"]
                                        for r in raporlar),
            "eksikler": sorted(eksikler)}


YONTEMLER = {"benzetilen": "simulate", "uygulanan": "devtools"}


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--runs", type=int, default=5)
    a.add_argument("sayfalar", nargs="+", metavar="NAME=PAGE")
    a = a.parse_args()
    sayfalar = dict(s.split("=", 1) for s in a.sayfalar)
    sunucular = {ad: gzipli_sunucu(yol) for ad, yol in sayfalar.items()}
    raporlar = {ad: {y: [] for y in YONTEMLER} for ad in sayfalar}
    try:
        sira = list(sayfalar)
        for _ in range(a.runs):
            for yontem, ayar in YONTEMLER.items():
                for ad in sira:
                    raporlar[ad][yontem].append(lighthouse(sunucular[ad][0], ayar))
            # The next run begins with the other page.
            sira.reverse()
    finally:
        for _, sunucu in sunucular.values():
            sunucu.shutdown()
    print(json.dumps({"kac": a.runs, "sayfalar": {
        ad: {y: ozet(r) for y, r in raporlar[ad].items()} for ad in sayfalar}}))


if __name__ == "__main__":
    main()
