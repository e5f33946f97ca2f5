"""Writes every number the table prints, as the model computes them, as C++ hexadecimal
floating literals: one per line, with a comma, for an array initialiser.

Usage: tablo_degerleri.py OUTPUT"""
import sys

import tablo_modeli as m


def main():
    degerler = []
    for satir in m.tablo():
        degerler.extend(satir)
        degerler.append(m.gercek_deger(satir[0]))
    with open(sys.argv[1], "w") as f:
        for q in degerler:
            f.write("%s,\n" % float(q).hex())


if __name__ == "__main__":
    main()
