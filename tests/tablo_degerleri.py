"""Writes what the model computes for the table, as C++ initialisers, one per line, each value
as a hexadecimal floating literal:

- OUTPUT: every number the table prints, {value, "text"}, the text from Python's own %g,
  which shares no code with the C or C++ library under test;
- STEPS (when given): each row's step, {x, y, k0, k1, k2, k3, next x, next y}, the last
  row's successor included, which the table does not print.

Usage: tablo_degerleri.py OUTPUT [STEPS]"""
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
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w") as f:
            for x, y, k0, k1, k2, k3 in m.tablo():
                adim = (x, y, k0, k1, k2, k3, m.tek(x + m.H), m.ordinat_adimi(y, k0, k1, k2, k3))
                f.write("{%s},\n" % ", ".join(float(q).hex() + "f" for q in adim))


if __name__ == "__main__":
    main()
