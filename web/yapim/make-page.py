"""Makes rk4.html, the page that holds the whole program, as one file: the page's own text and
styles, minified; the compiled program's WebAssembly code, gzipped and in base64, in a data
block that no script engine reads; the worker's script, gzipped and in base64 in a data
block too: program/program_iscisi.js and what it imports, with the compiled program's
JavaScript (program/program_modulu.js), which the page inflates and starts as its worker, or
runs as a script of its own where no worker starts; the page's script, its modules (from
ogrenci_sayfasi/ogrenci.js), which read the blocks through program/bloklar.js, gzipped in a
data block as well; and the page's opening (program/acilis.js), the one script the page runs
as it is read, which inflates the page's script and runs it. The scripts bundle fflate's
inflater (from web/node_modules), for browsers without DecompressionStream. esbuild bundles
each script into one minified function in strict mode. A Content-Security-Policy allows only
these three scripts, the worker, and the styles the page holds.

The modules are given with their folders, as paths below --root (web/); the two generated
ones are made in their folder, program/.

The teacher's page is made the same way from its own template, entries and added styles:
--entry, --worker-entry and --more-style name them.

Usage: make-page.py --esbuild ESBUILD --root WEB [--entry JS] [--worker-entry JS]
                    [--more-style CSS]... TEMPLATE STYLE PROGRAM_JS PROGRAM_WASM OUTPUT
                    PAGE_MODULE..."""
import argparse
import base64
import gzip
import hashlib
import os
import re
import shutil
import subprocess
import tempfile

GIRIS = "ogrenci_sayfasi/ogrenci.js"
ISCI_GIRISI = "program/program_iscisi.js"
ACILIS = "program/acilis.js"
# The generated modules, where the modules import them from.
BLOKLAR = "program/bloklar.js"
PROGRAM_MODULU = "program/program_modulu.js"
KOD_OGESI = "program-kodu"
ISCI_OGESI = "isci-betigi"
SAYFA_OGESI = "sayfa-betigi"
YUKLEYICILERE = "if (typeof exports === 'object' && typeof module === 'object')"
YUKLEYICILERE_TAM = (re.escape(YUKLEYICILERE) + r"\s*module\.exports = rk4_programi;"
                     r"(\s*else if \(typeof define === 'function' && define\['amd'\]\)\s*"
                     r"define\(\[\], function\(\) \{ return rk4_programi; \}\);)?"
                     r"(\s*else if \(typeof exports === 'object'\)\s*"
                     r"exports\[\"rk4_programi\"\] = rk4_programi;)?")


def oku(yol):
    with open(yol, encoding="utf-8") as f:
        return f.read()


def program_modulu(program_js):
    """Emscripten's JavaScript as a module of the worker's script: the factory rk4_programi.
    Emscripten's last lines, which hand the factory to a CommonJS or AMD loader (the page has
    neither), are left out."""
    i = program_js.find(YUKLEYICILERE)
    if i < 0 or not re.fullmatch(YUKLEYICILERE_TAM, program_js[i:].strip()):
        raise SystemExit("make-page.py: the compiled program's JavaScript does not end as "
                         "Emscripten's MODULARIZE=1 output does")
    return "\n".join([program_js[:i], "export { rk4_programi as program };", ""])


def bloklar_modulu():
    """How the page's scripts read the data blocks: the program's code, the worker's script
    and the page's own, each gzipped, as base64 text."""
    return "".join('export const %s = () => document.getElementById("%s").textContent;\n'
                   % (ad, kimlik) for ad, kimlik in (("program_kodu", KOD_OGESI),
                                                     ("isci_betigi", ISCI_OGESI),
                                                     ("sayfa_betigi", SAYFA_OGESI)))


def sikistir(baytlar):
    """The bytes gzipped as tightly as zlib does, with no time or name in the header, so that
    the same code gives the same page."""
    return gzip.compress(baytlar, compresslevel=9, mtime=0)


def kucult(esbuild, stil):
    """The styles minified by esbuild."""
    return subprocess.run([esbuild, "--loader=css", "--minify", "--log-level=warning"],
                          input=stil, stdout=subprocess.PIPE, text=True, encoding="utf-8",
                          check=True).stdout.strip()


def paketle(esbuild, kok, betikler, uretilen, giris):
    """The modules, from `giris`, with the generated modules `uretilen` ({path: text}), as one
    classic script: an immediately called function, minified, with "use strict" at its
    start, so that the whole script is strict as the modules are. No code is split off: the
    page opens from file:// too. The modules keep their folders below `kok`."""
    with tempfile.TemporaryDirectory() as dizin:
        for yol in betikler:
            hedef = os.path.join(dizin, os.path.relpath(yol, kok))
            os.makedirs(os.path.dirname(hedef), exist_ok=True)
            shutil.copy(yol, hedef)
        for ad, metin in uretilen.items():
            with open(os.path.join(dizin, ad), "w", encoding="utf-8") as f:
                f.write(metin)
        # The packages the modules import (fflate) come from web/node_modules, installed
        # from web/package-lock.json by `npm ci --prefix web`.
        moduller = os.path.join(kok, "node_modules")
        return subprocess.run(
            [esbuild, "./" + giris, "--bundle", "--format=iife", "--minify", "--charset=utf8",
             "--target=es2020", "--legal-comments=none", "--log-level=warning",
             '--banner:js="use strict";'],
            cwd=dizin, capture_output=False, stdout=subprocess.PIPE, text=True,
            encoding="utf-8", check=True, env=dict(os.environ, NODE_PATH=moduller)).stdout


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--esbuild", required=True)
    a.add_argument("--root", required=True)
    a.add_argument("--entry", default=GIRIS)
    a.add_argument("--worker-entry", default=ISCI_GIRISI)
    a.add_argument("--more-style", action="append", default=[])
    a.add_argument("sablon")
    a.add_argument("stil")
    a.add_argument("program_js")
    a.add_argument("program_wasm")
    a.add_argument("cikti")
    a.add_argument("betikler", nargs="+")
    a = a.parse_args()

    kok = os.path.abspath(a.root)
    moduller = [os.path.relpath(os.path.abspath(y), kok) for y in a.betikler]
    for giris in (a.entry, a.worker_entry, ACILIS):
        if giris not in moduller:
            raise SystemExit("make-page.py: no %s among the page's modules" % giris)
    with open(a.program_wasm, "rb") as f:
        kod = base64.b64encode(sikistir(f.read())).decode("ascii")
    betik = paketle(a.esbuild, kok, a.betikler, {BLOKLAR: bloklar_modulu()}, a.entry)
    acilis = paketle(a.esbuild, kok, a.betikler, {BLOKLAR: bloklar_modulu()}, ACILIS)
    isci = paketle(a.esbuild, kok, a.betikler, {PROGRAM_MODULU: program_modulu(oku(a.program_js))},
                   a.worker_entry)
    stil = kucult(a.esbuild, "\n".join(oku(y) for y in [a.stil] + a.more_style))
    for ad, icerik, kapanis in [("script", betik, "</script"), ("opening", acilis, "</script"),
                                ("worker's script", isci, "</script"),
                                ("style", stil, "</style")]:
        if kapanis in icerik.lower():
            raise SystemExit("the %s would end early: it holds %s" % (ad, kapanis))

    def ozet(metin):
        return "'sha256-%s'" % base64.b64encode(
            hashlib.sha256(metin.encode("utf-8")).digest()).decode("ascii")

    # WebAssembly.instantiate needs 'wasm-unsafe-eval'; the worker, started from a Blob of
    # its script's text, needs worker-src blob: (no other script runs that could make one),
    # and the same script run on the page, where no worker starts, its hash; the page's own
    # script, run by the opening as an inline script, its hash; nothing else is loaded,
    # fetched or evaluated. The WebAssembly code and the scripts are no strings in a script
    # the page runs: a script's text is all compiled before it runs, and the page is ready
    # sooner when the browser only reads them.
    politika = ("default-src 'none'; script-src %s %s %s 'wasm-unsafe-eval'; worker-src blob:; "
                "style-src %s; base-uri 'none'; form-action 'none'"
                % (ozet(acilis), ozet(betik), ozet(isci), ozet(stil)))

    def blok(kimlik, metin):
        return '<script type="application/octet-stream" id="%s">%s</script>\n' % (kimlik, metin)

    paketli = lambda metin: base64.b64encode(sikistir(metin.encode("utf-8"))).decode("ascii")
    parcalar = {"CSP": politika, "STYLE": stil,
                "SCRIPTS": blok(KOD_OGESI, kod) + blok(ISCI_OGESI, paketli(isci)) +
                           blok(SAYFA_OGESI, paketli(betik)) + "<script>%s</script>" % acilis}
    sayfa_metni = oku(a.sablon)
    for ad in parcalar:
        if sayfa_metni.count("@%s@" % ad) != 1:
            raise SystemExit("the template must hold @%s@ once" % ad)
    sayfa_metni = re.sub(r"@(CSP|STYLE|SCRIPTS)@", lambda e: parcalar[e.group(1)], sayfa_metni)
    with open(a.cikti, "w", encoding="utf-8", newline="\n") as f:
        f.write(sayfa_metni)


if __name__ == "__main__":
    main()
