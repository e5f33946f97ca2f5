"""What a run of rk4 costs, against the least a program that prints the same bytes can cost:
the one command that runs every measurement and prints one report.

- The native program (bench/yerel_olcum.py): against cat of its own output, instructions
  retired (callgrind), each over cat's, for rk4 linked statically and dynamically and for
  two floors that write the same bytes line by line; peak resident memory, rk4 over cat,
  median of several runs; whole-process wall time, runs of the two alternated, median of the
  per-pair ratios.
- The browser build, with no limit, where Emscripten and node are installed: the page's size;
  where Chromium and Selenium are too, the time from navigation to the question and from
  the answer to the finished table in headless Chromium (bench/sayfa_olcumu.py, medians of
  11 loads), and, with the CPU slowed fourfold, the main thread's longest task from
  navigation to the table and its time for Enter in a step full of a student's numbers; a
  run of rk4.js under node beside node's own start (medians of 11).
- Lighthouse (bench/lighthouse_olcumu.py), where `npm ci --prefix bench` installed it: its
  four scores, the total blocking time and the main thread's work, medians of 7 runs, and
  the audits that failed, with the slow phone simulated (its default) and applied by
  Chromium; beside the same figures of the page as built at an earlier commit (--against;
  by default the last before the page held its code gzipped and watched over its worker,
  from this repository's history), the two pages measured alternately. The earlier page's
  size and longest task at 4x are measured too.
- Classes' marking (bench/sinif_olcumu.mjs), where node and the page's packages are
  installed: 500 students with 3 rows each, marked in one pass, against one full row; 5,010
  lines marked ten times, with the longest turn and the memory held; a class of 100,020
  lines refused.

Each builds from a preset into its own folder (default: build-bench, build-bench-dynamic and
build-bench-wasm; the earlier page in build-bench-wasm-COMMIT). What a measurement needs, and
is missing, is named from cmake/araclar.tsv.

Usage: python3 bench/compare.py [--build-dir DIR] [--against COMMIT] [--check]
  --check  exit 1 when rk4's instruction ratio to cat is above 0.90 (the one figure that
           does not depend on the machine's load; Lighthouse's are printed against their
           targets, performance 100 and total blocking time under 50 ms)
"""
import argparse
import gzip
import io
import json
import os
import shutil
import statistics
import subprocess
import sys
import tarfile
import time

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BURADA = os.path.join(KOK, "bench")
sys.path.insert(0, os.path.join(KOK, "tests"))
from ortak import eksik, selenium_python  # noqa: E402

KOMUT_SINIRI = 0.90
ENGELLEME_SINIRI = 50  # ms of total blocking time, under Lighthouse's mobile settings: a target
# The page Lighthouse measures this one against: the last before its code was held gzipped
# and its worker watched over.
KARSI = "a3f861e"
SAYFA_OLCUMU = 11
LIGHTHOUSE_KOSUSU = 7  # runs of each page, each way of slowing the phone


def json_satiri(komut, **secenekler):
    return json.loads(subprocess.run(komut, check=True, capture_output=True, text=True,
                                     **secenekler).stdout)


def duvar_suresi(komut, bos):
    """The wall time of one run, with the answer 1 on its standard input."""
    basla = time.perf_counter_ns()
    subprocess.run(komut, input=b"1\n", stdout=bos, check=False)
    return time.perf_counter_ns() - basla


def tarayici_olcumu(dizin, karsi):
    """The browser build's figures and, where Lighthouse ran, its medians for this page; or
    why not. Lighthouse measures the page at the commit `karsi` too, alternately."""
    neden = eksik("em-config", "node", "esbuild", "web/node_modules/fflate/package.json")
    if neden:
        return ["browser build: not measured, " + neden], None
    subprocess.run(["cmake", "--preset", "wasm", "-B", dizin, "-DBUILD_TESTING=OFF"], cwd=KOK,
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", dizin, "--target", "rk4", "rk4_html"], check=True,
                   stdout=subprocess.DEVNULL)
    sayfa = os.path.join(dizin, "rk4.html")
    with open(sayfa, "rb") as f:
        baytlar = f.read()
    satirlar = ["browser build (WebAssembly):",
                "  rk4.html: %s bytes, %s gzipped" % (format(len(baytlar), ","),
                                                     format(len(gzip.compress(baytlar, 9, mtime=0)), ","))]

    python = selenium_python()
    neden = eksik("chromium", "chromedriver", "python:selenium")
    onceki, onceki_nedeni = onceki_sayfa(karsi, dizin + "-" + karsi)
    if neden:
        satirlar.append("  Chromium: not measured, " + neden)
    else:
        olcum = json_satiri([python, os.path.join(BURADA, "sayfa_olcumu.py"), sayfa,
                             str(SAYFA_OLCUMU)])
        satirlar.append("  Chromium: question %.0f ms after navigation, table %.0f ms after the "
                        "answer (medians of %d)" % (olcum["soru"], olcum["tablo"], olcum["kac"]))
        satirlar.append("  Chromium, CPU slowed fourfold: the main thread's longest task from "
                        "navigation to the table, %.0f ms (median of %d loads), at most %.0f ms"
                        % (olcum["en_uzun"]["medyan"], olcum["denetim_kac"],
                           olcum["en_uzun"]["en_cok"]))
        for ad, sure in olcum["yapistirma"].items():
            satirlar.append("    pasting %s: longest task %.0f ms" % (ad, sure))
        if onceki:
            o = json_satiri([python, os.path.join(BURADA, "sayfa_olcumu.py"), onceki, "3",
                             "--no-paste"])
            with open(onceki, "rb") as f:
                boyut = len(f.read())
            satirlar.append("    the page at %s: %s bytes; its longest task %.0f ms (median), "
                            "at most %.0f ms" % (karsi, format(boyut, ","), o["en_uzun"]["medyan"],
                                                 o["en_uzun"]["en_cok"]))
        satirlar.append("  Chromium, CPU slowed fourfold: Enter in a step, every box judged "
                        "(median and longest of %d):" % olcum["denetim_kac"])
        for ad, sure in olcum["denetim"].items():
            satirlar.append("    %s: %.0f ms, %.0f ms" % (ad, sure["medyan"], sure["en_cok"]))

    with open(os.devnull, "wb") as bos:
        program = ["node", os.path.join(dizin, "rk4.js")]
        calisma = statistics.median(duvar_suresi(program, bos) for _ in range(SAYFA_OLCUMU))
        baslangic = statistics.median(duvar_suresi(["node", "-e", "0"], bos)
                                      for _ in range(SAYFA_OLCUMU))
    satirlar.append("  node rk4.js: %.0f ms a run, of which node's own start %.0f ms (medians "
                    "of %d)" % (calisma / 1e6, baslangic / 1e6, SAYFA_OLCUMU))

    neden = eksik("bench/node_modules/lighthouse/cli/index.js", "chromium")
    if neden:
        return satirlar + ["Lighthouse: not measured, " + neden], None
    sayfalar = ["bu=" + sayfa]
    if onceki:
        sayfalar.append("onceki=" + onceki)
    else:
        satirlar.append("  the page at %s: not measured, %s" % (karsi, onceki_nedeni))
    l = json_satiri(["python3", os.path.join(BURADA, "lighthouse_olcumu.py"),
                     "--runs", str(LIGHTHOUSE_KOSUSU), *sayfalar])
    satirlar.append("Lighthouse 12 (mobile, served gzipped from this machine; medians of %d%s):"
                    % (l["kac"], ", the two pages alternated" if onceki else ""))
    adlar = {"bu": "this page", "onceki": "the page at %s" % karsi}
    for yontem, yol in (("benzetilen", "slow phone simulated (its default)"),
                        ("uygulanan", "slow phone applied by Chromium")):
        satirlar.append("  %s:" % yol)
        for ad, o in l["sayfalar"].items():
            satirlar += [
                "    %s: %s" % (adlar[ad], ", ".join("%s %.0f" % (k, v) for k, v in
                                                 o[yontem]["puanlar"].items())),
                "      total blocking time %.0f ms (target under %d), main-thread work %.0f ms" % (
                    o[yontem]["engelleme"], ENGELLEME_SINIRI, o[yontem]["ana_is"]),
                "      audits failed: " + (", ".join(o[yontem]["eksikler"]) or "none")]
    return satirlar, l["sayfalar"]["bu"]


def sinif_olcumu():
    """Marking classes under node (bench/sinif_olcumu.mjs): 500 students with 3 rows each
    against marking one row, 5,010 lines ten times, and a class beyond the page's limit
    refused: the report's lines."""
    neden = eksik("node", "web/node_modules/papaparse/package.json")
    if neden:
        return ["a class's marking: not measured, without " + neden]
    s = json_satiri(["node", "--expose-gc", os.path.join(BURADA, "sinif_olcumu.mjs")])
    return ["a class's marking, under node (%d students x %d rows, %d lines marked): %.0f ms, "
            "%.0f times marking one full row (%.2f ms; medians)"
            % (s["ogrenci"], s["satir"], s["notlanan"], s["sinif_ms"], s["oran"], s["satir_ms"]),
            "a class of %d lines (%d kB) marked %d times: %.0f ms (median), its longest turn "
            "%.0f ms, the most memory it held %.0f times the file's size"
            % (s["buyuk_satir"], s["buyuk_bayt"] // 1000, s["buyuk_olcum"], s["buyuk_ms"],
               s["buyuk_en_uzun_tur_ms"], s["buyuk_bellek_orani"]),
            "a class of %d lines refused%s in %.0f ms"
            % (s["fazla_satir"], "" if s["reddedildi"] else " (NOT)", s["fazla_ret_ms"]),
            "%d students' work files in a ZIP (%d kB), unzipped, read and marked (%d lines): %.0f ms "
            "(median), a ratio of %.2f to the class of the same lines typed into one table"
            % (s["ogrenci"], s["teslim_bayt"] // 1000, s["teslim_notlanan"], s["teslim_ms"], s["teslim_orani"])]


def onceki_sayfa(karsi, dizin):
    """The page as it was built at the commit `karsi`, from this repository's history, in
    `dizin`: its path, or None and why not."""
    neden = eksik("git")
    if neden:
        return None, neden
    if subprocess.run(["git", "-C", KOK, "cat-file", "-e", karsi + "^{commit}"],
                      stderr=subprocess.DEVNULL).returncode != 0:
        return None, "no commit %s in this repository" % karsi
    shutil.rmtree(dizin, ignore_errors=True)
    kaynak = os.path.join(dizin, "kaynak")
    arsiv = subprocess.run(["git", "-C", KOK, "archive", "--format=tar", karsi], check=True,
                           stdout=subprocess.PIPE).stdout
    with tarfile.open(fileobj=io.BytesIO(arsiv)) as t:
        t.extractall(kaynak)
    # What that page bundles from npm, where it bundles anything, from its own lock file.
    if os.path.exists(os.path.join(kaynak, "web", "package-lock.json")):
        subprocess.run(["npm", "ci", "--prefix", os.path.join(kaynak, "web"), "--ignore-scripts",
                        "--no-audit", "--no-fund", "--prefer-offline"], check=True,
                       stdout=subprocess.DEVNULL)
    insa = os.path.join(dizin, "insa")
    subprocess.run(["cmake", "--preset", "wasm", "-B", insa, "-DBUILD_TESTING=OFF"], cwd=kaynak,
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", insa, "--target", "rk4_html"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(insa, "rk4.html"), None


def main():
    secenekler = argparse.ArgumentParser()
    secenekler.add_argument("--build-dir", default=os.path.join(KOK, "build-bench"))
    secenekler.add_argument("--check", action="store_true")
    secenekler.add_argument("--against", default=KARSI)
    a = secenekler.parse_args()

    neden = eksik("cmake", "valgrind", "/usr/bin/time", "gcc", "g++")
    if neden:
        print("compare.py cannot measure without: " + neden, file=sys.stderr)
        return 2

    y = json_satiri(["python3", os.path.join(BURADA, "yerel_olcum.py"), a.build_dir])
    tarayici, lighthouse = tarayici_olcumu(a.build_dir + "-wasm", a.against)

    komut = y["komut"]
    oran = komut["rk4"] / komut["cat"]
    print("rk4 against cat of its own output (%d bytes), and the floors that write the same "
          "bytes line by line" % y["bayt"])
    print("instructions (callgrind):")
    for ad, sayi in komut.items():
        sinir = "  (limit %.2f)" % KOMUT_SINIRI if ad == "rk4" else ""
        print("  %-16s %9s  %.2f of cat%s" % (ad, format(sayi, ","), sayi / komut["cat"], sinir))
    print("peak memory:   %6d kB / %6d kB = %.2f  (median of %d)" % (
        *y["bellek"], y["bellek"][0] / y["bellek"][1], y["bellek_olcumu"]))
    print("wall time:     median ratio %.2f  (%d alternated pairs)" % (
        y["sure_orani"], y["sure_olcumu"]))
    for satir in tarayici + sinif_olcumu():
        print(satir)

    durum = 0
    if a.check and oran > KOMUT_SINIRI:
        print("instruction ratio above %.2f" % KOMUT_SINIRI)
        durum = 1
    for ad, yol in (("benzetilen", "simulated"), ("uygulanan", "applied")):
        if lighthouse and (lighthouse[ad]["puanlar"]["performance"] < 100 or
                           lighthouse[ad]["engelleme"] >= ENGELLEME_SINIRI):
            print("Lighthouse, slow phone %s: below its targets (performance 100, total "
                  "blocking time under %d ms); not held, since it varies with the machine and "
                  "the browser" % (yol, ENGELLEME_SINIRI))
    return durum


if __name__ == "__main__":
    sys.exit(main())
