"""Makes rk4.html, the page that holds the whole program, as one file: the page's own text and
styles; the namespace script (ad_alani.js); the compiled program's JavaScript, kept inside a
part of the namespace ("program"); its WebAssembly code in base64, in a data block that no
script engine reads, given by the part "program_kodu"; and the page's scripts, one for each
of its parts, each in a script element of its own so that its "use strict" takes effect, in
an order that puts the parts each one names as needed before it. Every script is minified
by terser. A Content-Security-Policy allows only these scripts and the styles the page holds.

Usage: make-page.py --terser TERSER TEMPLATE STYLE PROGRAM_JS PROGRAM_WASM OUTPUT PAGE_SCRIPT..."""
import argparse
import base64
import hashlib
import os
import re
import subprocess

AD_ALANI = "ad_alani.js"
KOD_OGESI = "program-kodu"
TANIM = re.compile(r'^rk4\.tanimla\("(\w+)",\s*\[([^\]]*)\]', re.M)


def oku(yol):
    with open(yol, encoding="utf-8") as f:
        return f.read()


def parca(yol, metin):
    """The part a page script defines and the parts it needs, from its rk4.tanimla call."""
    e = TANIM.search(metin)
    if not e:
        raise SystemExit("%s defines no part with rk4.tanimla" % yol)
    return e[1], re.findall(r'"(\w+)"', e[2])


def sirala(betikler, hazir):
    """The page scripts in an order that puts each part after the parts it needs."""
    tanimlar = {}
    for yol, metin in betikler:
        ad, gerekenler = parca(yol, metin)
        if ad in tanimlar or ad in hazir:
            raise SystemExit("the part %s is defined twice" % ad)
        tanimlar[ad] = (gerekenler, yol, metin)
    sira, yapilan = [], set(hazir)

    def ekle(ad, yol):
        if ad in yapilan:
            return
        if ad not in tanimlar:
            raise SystemExit("no part %s, which %s needs" % (ad, yol[-1]))
        if ad in yol:
            raise SystemExit("the parts need each other: " + ", ".join(yol + [ad]))
        for g in tanimlar[ad][0]:
            ekle(g, yol + [ad])
        yapilan.add(ad)
        sira.append(tanimlar[ad][1:])

    for ad in sorted(tanimlar):
        ekle(ad, [])
    return sira


def kucult(terser, metin):
    """The script minified by terser: its comments and spaces dropped, its local names
    shortened; a "use strict" at its start stays there."""
    return subprocess.run([terser, "--compress", "--mangle", "--comments", "false"],
                          input=metin, capture_output=True, text=True, check=True).stdout


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--terser", required=True)
    a.add_argument("sablon")
    a.add_argument("stil")
    a.add_argument("program_js")
    a.add_argument("program_wasm")
    a.add_argument("cikti")
    a.add_argument("betikler", nargs="+")
    a = a.parse_args()

    betikler = {os.path.basename(y): (y, oku(y)) for y in a.betikler}
    ad_alani = betikler.pop(AD_ALANI)[1]
    with open(a.program_wasm, "rb") as f:
        kod = base64.b64encode(f.read()).decode("ascii")
    # Emscripten's code defines the factory rk4_programi; kept inside the part, it is no global.
    # The WebAssembly code is no string in a script: a script's text is all compiled before it
    # runs, and the page is ready sooner when the browser only reads it.
    program = "\n".join([
        'rk4.tanimla("program", [], () => {', oku(a.program_js), "return rk4_programi;", "});",
        'rk4.tanimla("program_kodu", [], () => document.getElementById("%s").textContent);'
        % KOD_OGESI])
    sirali = [ad_alani, program] + [m for _, m in sirala(betikler.values(), {"program", "program_kodu"})]
    kucuk = [kucult(a.terser, m) for m in sirali]
    stil = oku(a.stil)
    for ad, icerik, kapanis in [("script", m, "</script") for m in kucuk] + [("style", stil, "</style")]:
        if kapanis in icerik.lower():
            raise SystemExit("the %s would end early: it holds %s" % (ad, kapanis))

    def ozet(metin):
        return "'sha256-%s'" % base64.b64encode(
            hashlib.sha256(metin.encode("utf-8")).digest()).decode("ascii")

    # WebAssembly.instantiate needs 'wasm-unsafe-eval'; nothing else is loaded, fetched or
    # evaluated.
    politika = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; "
                "base-uri 'none'; form-action 'none'"
                % (" ".join(ozet(m) for m in kucuk), ozet(stil)))
    parcalar = {"CSP": politika, "STYLE": stil,
                "SCRIPTS": "\n".join(['<script type="application/octet-stream" id="%s">%s</script>'
                                      % (KOD_OGESI, kod)] +
                                     ["<script>%s</script>" % m for m in kucuk])}
    sayfa_metni = oku(a.sablon)
    for ad in parcalar:
        if sayfa_metni.count("@%s@" % ad) != 1:
            raise SystemExit("the template must hold @%s@ once" % ad)
    sayfa_metni = re.sub(r"@(CSP|STYLE|SCRIPTS)@", lambda e: parcalar[e.group(1)], sayfa_metni)
    with open(a.cikti, "w", encoding="utf-8", newline="\n") as f:
        f.write(sayfa_metni)


if __name__ == "__main__":
    main()
