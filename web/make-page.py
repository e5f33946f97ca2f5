"""Makes rk4.html, the page that holds the whole program: the page's own text, styles and
scripts (one for each of its parts: the plot, the table view, the console, which starts the
program and so comes last), the compiled program's JavaScript and its WebAssembly code in
base64, in one file, with a Content-Security-Policy that allows only the script and the
styles it holds.

Usage: make-page.py TEMPLATE STYLE PROGRAM_JS PROGRAM_WASM OUTPUT PAGE_SCRIPT..."""
import base64
import hashlib
import re
import sys


def main():
    sablon, stil, program_js, program_wasm, cikti = sys.argv[1:6]
    sayfa_betikleri = sys.argv[6:]

    def oku(yol):
        with open(yol, encoding="utf-8") as f:
            return f.read()

    kod = open(program_wasm, "rb").read()
    betik = "\n".join([
        oku(program_js),
        'var PROGRAM_KODU = "%s";' % base64.b64encode(kod).decode("ascii"),
        *(oku(betik) for betik in sayfa_betikleri),
    ])
    stil = oku(stil)
    for ad, icerik, kapanis in (("script", betik, "</script"), ("style", stil, "</style")):
        if kapanis in icerik.lower():
            raise SystemExit("the %s would end early: it holds %s" % (ad, kapanis))

    def ozet(metin):
        return "'sha256-%s'" % base64.b64encode(
            hashlib.sha256(metin.encode("utf-8")).digest()).decode("ascii")

    # WebAssembly.instantiate needs 'wasm-unsafe-eval'; nothing else is loaded, fetched or
    # evaluated.
    politika = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; "
                "base-uri 'none'; form-action 'none'" % (ozet(betik), ozet(stil)))
    parcalar = {"CSP": politika, "STYLE": stil, "SCRIPT": betik}
    sayfa_metni = oku(sablon)
    for ad in parcalar:
        if sayfa_metni.count("@%s@" % ad) != 1:
            raise SystemExit("the template must hold @%s@ once" % ad)
    sayfa_metni = re.sub(r"@(CSP|STYLE|SCRIPT)@", lambda e: parcalar[e.group(1)], sayfa_metni)
    with open(cikti, "w", encoding="utf-8", newline="\n") as f:
        f.write(sayfa_metni)


if __name__ == "__main__":
    main()
