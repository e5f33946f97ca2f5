"""Writes every number the table prints, as the model computes them, with the characters the
model prints for it: one C++ initialiser {value, "text"} per line, the value as a
hexadecimal floating literal, the text from Python's own %g, which shares no code with the C
or C++ library under test.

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
            f.write('{%s, "%s"},\n' % (float(q).hex(), m.sayi(q)))


if __name__ == "__main__":
    main()
