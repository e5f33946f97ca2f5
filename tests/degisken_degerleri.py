"""Writes what the model computes for a grid of problems dy/dx = lambda y, y(0) = y0 with
the step h, as C++ initialisers, one problem per line:

{"lambda", "y0", "h", {{x, y, k0, k1, k2, k3, next x, next y} x 30}, "table"}

each value a hexadecimal floating literal, the table as the program writes it with the
exact value under each row, as a C string.

Usage: degisken_degerleri.py OUTPUT"""
import itertools
import sys
from fractions import Fraction

import tablo_modeli as m

# The ends of the values the page gives and some between: a lambda that grows y and one that
# shrinks it, steps from 0.01 to 0.5, and decimals that no binary format holds exactly.
KATSAYILAR = ["-3", "-1", "-0.37", "-0.1", "0.1", "1"]
BASLANGICLAR = ["0.1", "2.5", "10"]
ADIMLAR = ["0.01", "0.1", "0.333", "0.5"]
# The program's own problem on the variants' path, and one of each kind at the edges.
DIGERLERI = [("-1", "1", "0.1"), ("-0.5", "2", "0.2"), ("-2.7", "9.99", "0.47"),
             ("0.55", "0.13", "0.03")]


def problemler():
    return list(itertools.product(KATSAYILAR, BASLANGICLAR, ADIMLAR)) + DIGERLERI


def c_metni(metin):
    return '"%s"' % metin.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def satir_yaz(katsayi, baslangic, adim):
    lam, y0, h = Fraction(katsayi), Fraction(baslangic), Fraction(adim)
    satirlar = m.degisken_tablo(lam, y0, h)
    adimlar = []
    for x, y, k0, k1, k2, k3 in satirlar:
        degerler = (x, y, k0, k1, k2, k3, m.tek(x + m.tek(h)), m.ordinat_adimi(y, k0, k1, k2, k3))
        adimlar.append("{%s}" % ", ".join(float(q).hex() + "f" for q in degerler))
    metin = m.tablo_metni(True, satirlar, lambda x: m.gercek_deger(x, lam, y0))
    return '{"%s", "%s", "%s", {%s}, %s},\n' % (katsayi, baslangic, adim, ", ".join(adimlar),
                                               c_metni(metin))


def main():
    with open(sys.argv[1], "w") as f:
        for p in problemler():
            f.write(satir_yaz(*p))


if __name__ == "__main__":
    main()
