"""An independent model of what the page says about a row's step and about a student's own
numbers, from the table's printed strings and the values the program holds, in exact
rational arithmetic (Python's fractions and decimal modules); none of it is the page's code.

For each row and each of its five results (k0..k3 and the next y):
- its formula, and the formula with the row's printed numbers in place, as the page writes
  them;
- the exact value of the formula with the printed numbers in place, written as a calculator
  with enough digits shows it (every digit up to 12 significant ones, else the first 12
  and "…");
- that rounded to six significant digits, a tie away from zero, as a student rounds, all six
  written (0.818730);
- the table's value, and whether the two agree;
- where they do not, which held values decide the place: the first of the formula's values
  (y, then the k's, one at a time), then all of them together, that held as the program
  holds it and the rest as printed gives the table's digit; each held value to nine
  significant digits; and what the formula gives with them, as a calculator shows it. Where
  none does and the value held of the result is exactly halfway between two six-digit
  numbers, printed as the even one, the print's tie decides it ("yari").

Run as a script, prints all of it as JSON, with the rows as printed, the held values, and a
table of a student's numbers with what the page must say of them (denetim_modeli.py), for
the page's own tests; with --out FILE, writes it there, for every test of a run to read
(CTest's fixture adim_modeli).

With --problem LAMBDA Y0 H, the step's part alone (the rows, the held values and the steps)
for the problem dy/dx = LAMBDA y, y(0) = Y0 with the step H, each given as a decimal.

Usage: adim_modeli.py [--out FILE] [--problem LAMBDA Y0 H]"""
import json
import os
import sys
from decimal import ROUND_DOWN, ROUND_HALF_UP, Decimal, getcontext
from fractions import Fraction

import tablo_modeli as m

# The problem, dy/dx = lambda y, y(0) = y0 with the step h, as decimals: the program's own
# unless problemi_kur says otherwise.
PROBLEM = {"lambda": "-1", "y0": "1", "h": "0.1"}


def problemi_kur(katsayi, baslangic, adim):
    PROBLEM.update({"lambda": katsayi, "y0": baslangic, "h": adim})


def h():
    return Fraction(PROBLEM["h"])


def f(y):
    """The right-hand side lambda y (-y for the program's problem), with lambda as written."""
    return Fraction(PROBLEM["lambda"]) * y


SONUCLAR = ("k0", "k1", "k2", "k3", "y")
GIRDILER = {"k0": ("y",), "k1": ("y", "k0"), "k2": ("y", "k1"), "k3": ("y", "k2"),
            "y": ("y", "k0", "k1", "k2", "k3")}


def formul(ad, d):
    """Result `ad` from the values d (y, k0..k3), for f(x, y) = lambda y and the step h as
    written (1/10 for the program's problem)."""
    if ad == "k0":
        return h() * f(d["y"])
    if ad in ("k1", "k2"):
        return h() * f(d["y"] + d["k" + str(int(ad[1]) - 1)] / 2)
    if ad == "k3":
        return h() * f(d["y"] + d["k2"])
    return d["y"] + (d["k0"] + 2 * d["k1"] + 2 * d["k2"] + d["k3"]) / 6


def ondalik(q):
    getcontext().prec = 200
    return Decimal(q.numerator) / Decimal(q.denominator)


def g_bicimi(d):
    """A Decimal written without exponent and without trailing zeros, as %g writes the
    table's numbers."""
    metin = format(d, "f")
    if "." in metin:
        metin = metin.rstrip("0").rstrip(".")
    return "0" if metin in ("", "-0") else metin


def anlamli(q, n, kip=ROUND_HALF_UP, sifirlarla=False):
    """q to n significant digits (a tie away from zero, or cut with ROUND_DOWN); with
    sifirlarla, all n digits written, trailing zeros too."""
    if q == 0:
        return "0"
    d = ondalik(q)
    d = d.quantize(Decimal(1).scaleb(d.adjusted() - n + 1), rounding=kip)
    if sifirlarla:
        d = d.quantize(Decimal(1).scaleb(d.adjusted() - n + 1))
        return format(d, "f")
    return g_bicimi(d)


def hesap_makinesi(q, en_cok=12):
    """Every digit of q when it ends within `en_cok` significant ones, else the first
    `en_cok`, cut, and "…"."""
    payda = q.denominator
    for p in (2, 5):
        while payda % p == 0:
            payda //= p
    d = ondalik(q)
    if payda == 1:
        tam = g_bicimi(d)
        rakamlar = tam.lstrip("-").replace(".", "").lstrip("0")
        if len(rakamlar) <= en_cok:
            return tam
    return anlamli(q, en_cok, ROUND_DOWN, sifirlarla=True) + "…"


def satirlar():
    """The rows as printed and as held: [(printed {n, x, y, k}, held (x, y, k0..k3, next y))]."""
    sonuc = []
    tablo = m.degisken_tablo(*(Fraction(PROBLEM[a]) for a in ("lambda", "y0", "h")))
    for i, (x, y, k0, k1, k2, k3) in enumerate(tablo):
        yazilan = {"n": str(i + 1), "x": m.sayi(x), "y": m.sayi(y),
                   "k": [m.sayi(k) for k in (k0, k1, k2, k3)]}
        sonuc.append((yazilan, (x, y, k0, k1, k2, k3, m.ordinat_adimi(y, k0, k1, k2, k3))))
    return sonuc


# How each formula is written, and the row's printed numbers in place in it.
FORMULLER = {
    "k0": ("k0 = h·f(xᵢ, yᵢ)", "{h}·f({x}, {y})"),
    "k1": ("k1 = h·f(xᵢ + h/2, yᵢ + k0/2)", "{h}·f({x} + {h}/2, {y} + {t0}/2)"),
    "k2": ("k2 = h·f(xᵢ + h/2, yᵢ + k1/2)", "{h}·f({x} + {h}/2, {y} + {t1}/2)"),
    "k3": ("k3 = h·f(xᵢ + h, yᵢ + k2)", "{h}·f({x} + {h}, {y} + {t2})"),
    "y": ("yᵢ₊₁ = yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6", "{y} + ({k0} + 2·{t1} + 2·{t2} + {t3})/6"),
}


def yerine(ad, yazilan):
    """Formula `ad` with the printed row's numbers in place, a negative one in parentheses
    after an operator."""
    k = yazilan["k"]
    return FORMULLER[ad][1].format(
        h=PROBLEM["h"], x=yazilan["x"], y=yazilan["y"], k0=k[0],
        **{"t%d" % j: "(" + v + ")" if v.startswith("-") else v for j, v in enumerate(k)})


def adim(i, tum):
    """The five results of row i + 1."""
    yazilan, tutulan = tum[i]
    p = {"y": Fraction(Decimal(yazilan["y"])),
         **{"k%d" % j: Fraction(Decimal(v)) for j, v in enumerate(yazilan["k"])}}
    t = dict(zip(("y", "k0", "k1", "k2", "k3"), tutulan[1:6]))
    sonuc = []
    for j, ad in enumerate(SONUCLAR):
        tam = formul(ad, p)
        tablodaki = yazilan["k"][j] if j < 4 else (tum[i + 1][0]["y"] if i + 1 < len(tum) else None)
        r = {"ad": ad, "formul": FORMULLER[ad][0], "yerine": yerine(ad, yazilan),
             "tam": hesap_makinesi(tam), "yuvarlanmis": anlamli(tam, 6, sifirlarla=True),
             "tablodaki": tablodaki, "esit": None if tablodaki is None else
             Fraction(Decimal(anlamli(tam, 6))) == Fraction(Decimal(tablodaki)), "neden": None}
        if r["esit"] is False:
            r["neden"] = {"tur": "adim", "tutulanlar": [], "tutulanla": None}
            # The value the program held of this result, which the table prints: exactly
            # halfway between two six-digit numbers, printed as the even one (%g's tie).
            sonucu = tutulan[2 + j] if j < 4 else tutulan[6]
            yedi = ondalik(sonucu).quantize(Decimal(1).scaleb(ondalik(sonucu).adjusted() - 6))
            if Fraction(yedi) == sonucu and str(yedi.normalize()).endswith("5") \
                    and int(anlamli(Fraction(Decimal(tablodaki)), 6, sifirlarla=True)[-1]) % 2 == 0:
                r["neden"] = {"tur": "yari", "tutulanlar": [], "tutulanla": hesap_makinesi(sonucu)}
            bulunan = bellekle(ad, p, t, tablodaki)
            if bulunan:
                adlar, v = bulunan
                r["neden"] = {"tur": adlar[0] if len(adlar) == 1 else "hepsi",
                              "tutulanlar": [[g, anlamli(t[g], 9, sifirlarla=True)]
                                             for g in adlar],
                              "tutulanla": hesap_makinesi(v)}
        sonuc.append(r)
    return sonuc


def bellekle(ad, p, t, tablodaki):
    """Where the printed numbers p give result `ad` another sixth digit than the table's:
    the first of the formula's values (y, then the k's, one at a time), then all of them
    together, that held as the program holds it (t) and the rest as printed gives the table's
    digit, and what the formula gives so, exactly: (names, value); None where none does."""
    girdiler = GIRDILER[ad]
    for adlar in [(g,) for g in girdiler] + ([girdiler] if len(girdiler) > 1 else []):
        v = formul(ad, dict(p, **{g: t[g] for g in adlar}))
        if anlamli(v, 6) == tablodaki:
            return adlar, v
    return None


def main():
    import denetim_modeli
    argumanlar = sys.argv[1:]
    cikti = sys.stdout
    if argumanlar[:1] == ["--out"]:
        cikti = open(argumanlar[1] + ".yeni", "w", encoding="utf-8")
        argumanlar = argumanlar[2:]
    if argumanlar[:1] == ["--problem"]:
        problemi_kur(*argumanlar[1:4])
    tum = satirlar()
    adim_kismi = {
        "satirlar": [y for y, _ in tum],
        "tutulanlar": [{"x": float(t[0]), "y": float(t[1]), "k": [float(v) for v in t[2:6]],
                        "y_sonraki": float(t[6])} for _, t in tum],
        "adimlar": [adim(i, tum) for i in range(len(tum))],
    }
    if argumanlar[:1] == ["--problem"]:
        yazilacak = adim_kismi
    else:
        yazilacak = dict(adim_kismi, **denetim_kismi(denetim_modeli, tum))
    json.dump(yazilacak, cikti, ensure_ascii=False, indent=1)
    if cikti is not sys.stdout:
        # Whole or not at all: a test never reads half a file.
        cikti.close()
        os.replace(sys.argv[2] + ".yeni", sys.argv[2])


def denetim_kismi(denetim_modeli, tum):
    """What the page must say of a student's numbers, for the program's own problem."""
    return {
        "ogrenci": denetim_modeli.ogrenci_durumlari(tum),
        "sinav": denetim_modeli.sinav_durumlari(tum),
        "okuma": denetim_modeli.okuma_durumlari(tum),
        "turler": sorted(denetim_modeli.TURLER),
        "yanlis_adlari": sorted(denetim_modeli.YANLISLAR),
    }


if __name__ == "__main__":
    main()
