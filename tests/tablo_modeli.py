"""An independent model of rk4's output.

The table is computed here with exact rational numbers, each result rounded by hand to the
precision the program keeps it in: a 24-bit significand (single) for every stored value and
every argument of f, a 64-bit significand (x87 extended) for each operation of the ordinate
update. exp is taken from the decimal module, correctly rounded, then rounded to double.
Numbers are formatted as printf's %g with precision 6, which Python does exactly as C does.
None of this uses the program or the C library's arithmetic.
"""
import re
from decimal import Decimal, getcontext
from fractions import Fraction

TEK = 24      # significand bits of IEEE single precision
GENIS = 64    # significand bits of the x87 extended format
CIFT = 53     # significand bits of IEEE double precision


def yuvarla(q, bit, bagda_cifte=True):
    """q rounded to the nearest number with a significand of `bit` bits, ties to even
    (or, with bagda_cifte false, ties away from zero).

    Only normal numbers occur in the table, so there is no exponent range to mind."""
    q = Fraction(q)
    if q == 0:
        return q
    isaret = -1 if q < 0 else 1
    a = abs(q)
    # The exponent e for which 2**(bit-1) <= a / 2**e < 2**bit.
    e = a.numerator.bit_length() - a.denominator.bit_length() - bit
    while a / Fraction(2) ** e >= 2 ** bit:
        e += 1
    while a / Fraction(2) ** e < 2 ** (bit - 1):
        e -= 1
    m = a / Fraction(2) ** e
    n = m.numerator // m.denominator
    kalan = m - n
    if kalan > Fraction(1, 2) or (kalan == Fraction(1, 2) and (n % 2 == 1 or not bagda_cifte)):
        n += 1
    return isaret * n * Fraction(2) ** e


def tek(q):
    return yuvarla(q, TEK)


def genis(q):
    return yuvarla(q, GENIS)


H = tek(Fraction(1, 10))
SATIR_SAYISI = 30


def ordinat_adimi(y, k0, k1, k2, k3, yuvarlama=genis, saklama=tek):
    """y + (2 k1 + k0 + 2 k2 + k3) / 6, each operation rounded by `yuvarlama`, the sum by
    `saklama` when it is stored."""
    s = yuvarlama(2 * k1 + k0)
    s = yuvarlama(s + 2 * k2)
    s = yuvarlama(s + k3)
    return saklama(yuvarlama(y + yuvarlama(s / 6)))


def tablo(f=lambda x, y: -y, x0=Fraction(0), y0=Fraction(1), ordinat=ordinat_adimi,
          adim=H, saklama=tek):
    """The 30 rows (x, y, k0, k1, k2, k3) as exact fractions. `saklama` rounds every value
    that is stored or passed to f; `adim` is the step h."""
    satirlar = []
    x, y = Fraction(x0), Fraction(y0)
    for i in range(SATIR_SAYISI):
        k0 = saklama(adim * f(x, y))
        k1 = saklama(adim * f(saklama(x + adim / 2), saklama(y + k0 / 2)))
        k2 = saklama(adim * f(saklama(x + adim / 2), saklama(y + k1 / 2)))
        k3 = saklama(adim * f(saklama(x + adim), saklama(y + k2)))
        satirlar.append((x, y, k0, k1, k2, k3))
        if i + 1 < SATIR_SAYISI:
            x = saklama(x + adim)
            y = ordinat(y, k0, k1, k2, k3)
    return satirlar


def degisken_tablo(katsayi, baslangic, adim, yuvarlama=genis):
    """The rows of dy/dx = lambda y, y(0) = y0 with the step h, from the decimal values
    (Fractions) of the three, each held in single precision; `yuvarlama` is the precision
    of the ordinate update's operations."""
    lam = tek(katsayi)

    def ordinat(*a):
        return ordinat_adimi(*a, yuvarlama=yuvarlama)

    return tablo(f=lambda x, y: tek(lam * y), y0=tek(baslangic), adim=tek(adim),
                 ordinat=ordinat)


def tam_tablo():
    """RK-4 as a hand calculation carried exactly would give it: h exactly 1/10 and no
    value rounded at all."""
    def ayni(q):
        return q

    def ordinat(*a):
        return ordinat_adimi(*a, yuvarlama=ayni, saklama=ayni)

    return tablo(ordinat=ordinat, adim=Fraction(1, 10), saklama=ayni)


def cift(q):
    return yuvarla(q, CIFT)


def gercek_deger(x, katsayi=Fraction(-1), baslangic=Fraction(1)):
    """y0 exp(lambda x) as the program computes it in double precision: lambda and y0 rounded
    to double from their decimal values, each product rounded to double, exp correctly
    rounded from 50 digits. For the program's own problem, exp(-x)."""
    getcontext().prec = 50
    u = cift(cift(katsayi) * x)
    d = (Decimal(u.numerator) / Decimal(u.denominator)).exp()
    return cift(cift(baslangic) * cift(Fraction(d)))


def sayi(q):
    """A number as the output stream writes it by default: %g with 6 significant digits."""
    return "%g" % float(q)


def tam_sayi(q):
    """An exact fraction written as %g writes a number, rounded to 6 significant digits
    from its exact decimal value (ties to even), not from a nearby double."""
    getcontext().prec = 60
    metin = format(Decimal(q.numerator) / Decimal(q.denominator), ".6g")
    # %g drops trailing zeros and a trailing point; the decimal module keeps them.
    return re.sub(r"\.?0+$", "", metin) if "." in metin and "e" not in metin else metin


BASLIK = (
    "-------------------------------------------------------------------\n"
    " Bu program dy/dx = -y denkleminde y(0) = 1 noktasindan baslayarak\n"
    "     RK-4 yontemi ile y(i) yaklasik degerlerini bulmaktadir...\n"
    "-------------------------------------------------------------------\n"
    "\n"
    "Gercek Degerleri de Gormek Ister misiniz? ( 1 / 0 ) : \n"
)
TABLO_BASLIGI = (
    "  ARANAN RK-4 NOKTALARI             k0        k1        k2        k3\n"
    "-------------------------       ----------------------------------------\n"
)
BEKLEME = "Devam etmek icin bir tusa basin . . . "


def tablo_metni(gercek_degerler, satirlar=None, gercek=gercek_deger):
    """The table as the program writes it, from its header to the empty line under it;
    `gercek` is the exact solution under each row."""
    metin = TABLO_BASLIGI
    for i, (x, y, k0, k1, k2, k3) in enumerate(satirlar or tablo()):
        metin += " %d.\t( %s,\t%s )\t%s %s %s %s\n" % (
            i + 1, sayi(x), sayi(y), sayi(k0), sayi(k1), sayi(k2), sayi(k3))
        if gercek_degerler:
            metin += "\t( %s,\t%s )\n" % (sayi(x), sayi(gercek(x)))
    return metin + "\n"


def basilan_satirlar(gercek_degerler):
    """The table as the model prints it, one list of strings per row (n, x, y, k0..k3, and
    exp(-x) when asked for), and its header, as the page's table view and exports hold it."""
    satirlar = []
    for i, (x, y, k0, k1, k2, k3) in enumerate(tablo()):
        satir = [str(i + 1)] + [sayi(v) for v in (x, y, k0, k1, k2, k3)]
        if gercek_degerler:
            satir.append(sayi(gercek_deger(x)))
        satirlar.append(satir)
    return ["n", "x", "y", "k0", "k1", "k2", "k3"] + (["exp(-x)"] if gercek_degerler else []), satirlar


def cikti(gercek_degerler):
    """The whole output of a run whose standard input is not a terminal."""
    return BASLIK + tablo_metni(gercek_degerler) + BEKLEME + "\n"
