"""Makes rk4.html, the page that holds the whole program, as one file: the page's own text and
styles; the compiled program's WebAssembly code in base64, in a data block that no script
engine reads; and one script, the page's modules (web/*.js, from main.js) bundled by esbuild
into one minified function in strict mode, together with the compiled program's JavaScript,
which they import as ./program.js. The page starts the same script again as its worker, where
the program runs. A Content-Security-Policy allows only this script, that worker, and the
styles the page holds.

Usage: make-page.py --esbuild ESBUILD TEMPLATE STYLE PROGRAM_JS PROGRAM_WASM OUTPUT PAGE_MODULE..."""
import argparse
import base64
import hashlib
import os
import re
import shutil
import subprocess
import tempfile

GIRIS = "main.js"
KOD_OGESI = "program-kodu"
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
    """Emscripten's JavaScript as a module of the page: the factory rk4_programi, and the
    base64 of the code, which the page holds in its data block. Emscripten's last lines, which
    hand the factory to a CommonJS or AMD loader (the page has neither), are left out."""
    i = program_js.find(YUKLEYICILERE)
    if i < 0 or not re.fullmatch(YUKLEYICILERE_TAM, program_js[i:].strip()):
        raise SystemExit("make-page.py: the compiled program's JavaScript does not end as "
                         "Emscripten's MODULARIZE=1 output does")
    return "\n".join([program_js[:i], "export { rk4_programi as program };",
                      'export const program_kodu = () => document.getElementById("%s").textContent;'
                      % KOD_OGESI, ""])


def paketle(esbuild, betikler, program_js):
    """The modules, from main.js, as one classic script: an immediately called function,
    minified, with "use strict" at its start, so that the whole script is strict as the
    modules are. No code is split off: the page opens from file:// too."""
    with tempfile.TemporaryDirectory() as dizin:
        for yol in betikler:
            shutil.copy(yol, dizin)
        with open(os.path.join(dizin, "program.js"), "w", encoding="utf-8") as f:
            f.write(program_modulu(program_js))
        return subprocess.run(
            [esbuild, GIRIS, "--bundle", "--format=iife", "--minify", "--charset=utf8",
             "--target=es2020", "--legal-comments=none", "--log-level=warning",
             '--banner:js="use strict";'],
            cwd=dizin, capture_output=False, stdout=subprocess.PIPE, text=True,
            encoding="utf-8", check=True).stdout


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--esbuild", required=True)
    a.add_argument("sablon")
    a.add_argument("stil")
    a.add_argument("program_js")
    a.add_argument("program_wasm")
    a.add_argument("cikti")
    a.add_argument("betikler", nargs="+")
    a = a.parse_args()

    if GIRIS not in map(os.path.basename, a.betikler):
        raise SystemExit("make-page.py: no %s among the page's modules" % GIRIS)
    with open(a.program_wasm, "rb") as f:
        kod = base64.b64encode(f.read()).decode("ascii")
    betik = paketle(a.esbuild, a.betikler, oku(a.program_js))
    stil = oku(a.stil)
    for ad, icerik, kapanis in [("script", betik, "</script"), ("style", stil, "</style")]:
        if kapanis in icerik.lower():
            raise SystemExit("the %s would end early: it holds %s" % (ad, kapanis))

    def ozet(metin):
        return "'sha256-%s'" % base64.b64encode(
            hashlib.sha256(metin.encode("utf-8")).digest()).decode("ascii")

    # WebAssembly.instantiate needs 'wasm-unsafe-eval'; the worker, the page's own script
    # started again from a Blob of its text, needs worker-src blob: (no other script runs
    # that could make one); nothing else is loaded, fetched or evaluated. The WebAssembly
    # code is no string in the script: a script's text is all compiled before it runs, and
    # the page is ready sooner when the browser only reads it.
    politika = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; worker-src blob:; "
                "style-src %s; base-uri 'none'; form-action 'none'" % (ozet(betik), ozet(stil)))
    parcalar = {"CSP": politika, "STYLE": stil,
                "SCRIPTS": '<script type="application/octet-stream" id="%s">%s</script>\n'
                           '<script>%s</script>' % (KOD_OGESI, kod, betik)}
    sayfa_metni = oku(a.sablon)
    for ad in parcalar:
        if sayfa_metni.count("@%s@" % ad) != 1:
            raise SystemExit("the template must hold @%s@ once" % ad)
    sayfa_metni = re.sub(r"@(CSP|STYLE|SCRIPTS)@", lambda e: parcalar[e.group(1)], sayfa_metni)
    with open(a.cikti, "w", encoding="utf-8", newline="\n") as f:
        f.write(sayfa_metni)


if __name__ == "__main__":
    main()
