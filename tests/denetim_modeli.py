"""An independent model of how the page marks a student's own numbers in a row's step,
written from the marking rules below in exact rational arithmetic (Python's fractions and
decimal modules); none of it is the page's code. The page's checker must give every number
the verdict, the sentence, the slips and the boxes that these rules give.

THE RULES

Reading. A box's text is one number: a decimal point or comma, "-" or "−", spaces around it
and after its sign, an exponent written with e. Direction marks and the byte-order mark are
not seen. Every digit typed after the leading zeros is significant, trailing zeros too: n
is their count, n0 the count without the trailing zeros; up to 30 of them are read. Text
that is no number is named, and told so in one sentence (GIRDI_CUMLELERI): bos, harf,
cok_sayi, bosluk (digits with spaces between them), us_bicimi (10^-2 written as on paper),
rakam_bicimi (digits of another script), cok_uzun (more than 30 significant digits),
cok_buyuk (an exponent beyond 30 either way), cift_isaret, sonda_ayirici.

What a result reads. k0 reads yᵢ; k1 yᵢ and k0; k2 yᵢ and k1; k3 yᵢ and k2; the next y yᵢ
and k0..k3. The student works a step from one yᵢ, and may have held each value as:
- yᵢ: the printed one; the one in their yᵢ box, as written; a right value of the row
  before that it is a rounding or a cut of (its printed-numbers value, its full-precision
  value, the value the program held, the table's).
- a k: the printed one; where its box holds a number, that number as written, and the
  formula's value on each way the values before it may have been held, where the written
  number is its rounding or cut, and, where the box's own verdict is not right, each slip's
  value on them likewise; where the box is empty, the formula's value on each of them.
A value is right unless it stands on one of the student's boxes whose number is not right
("differs"): a box as written differs when its own verdict is not right; a formula's value
differs where a value it reads does; a slip's value differs in its box.

References of result j, in this order: P, its formula on the printed numbers; C, its
formula on the full-precision chain from the printed yᵢ; H, the value the program held
(not for the 30th row's next y); M, where P to six digits is not the table's, the formula
with the held values that the step shows give the table's digit (the first of yᵢ, then
each k alone, then all of them, held, the rest printed); T, the table's value, good to six
significant digits only (row 1's yᵢ, the start value, exactly); S, each of P and M as the
step shows it where it does not end, cut to twelve significant digits, good to those only;
then the formula on each way of choosing the values it reads, each value worked out at
most one way in a way (the next y reads k1 and k2: a k1 it takes unrounded is the k1 that
k2 is worked from, where k2 is worked from k1 unrounded), though it may be taken as written
in one place and unrounded in another, as a calculator keeps it. Those that stand on no differing box are right ("karisik" without the student's
boxes, "kutular" with them: fewest boxes, then fewest taken unrounded, then the earliest
boxes first), the others own ("kendi": fewest differing boxes, then fewest taken unrounded,
then the earliest first); ways equal in all these keep the order they are come to in.

Agreement of the number g with a value v: exactly (ayni); rounded, g is v rounded half up at
the place of its last digit (yuvarlanmis: the same as to n significant digits, but that
0.010 is also 0.00955 to three decimals); zeros, for the largest m with n0 <= m < n, g is v
rounded at the place of its m-th digit (sifirlar); cut, g is v cut toward zero at that
place and not rounded (kesik). T agrees to at most six digits. A box written 0 (0.000, say)
agrees with no value but 0, yet it is the rounding or the cut of any value smaller than a
unit of its last place, which the student may have held. A 0 is wrong (sifir), no value of
a step being 0, unless the student's own numbers as written give exactly 0 (a slip can: k0
without h, where h*lambda = -0.4, makes y_i + k0/2 exactly 0 for k1). A 0 written as the
student rounds in an exam (-0.0000, to four decimals) agrees by rounding with any value
under half a unit of its last place, as a problem's y may fall that far (-0.0000305), and is
read as any such number.

An early rounding (only for n >= 3): from the printed numbers, from the chain, or from the
student's own as written (their yᵢ if written, each k as written or, if empty, the
formula's value on the ones before it), the k's the formula reads (then those with yᵢ) all
rounded to 2..8 decimals, then to 2..n-1 significant digits (at most 12, a calculator's
display), then as the student rounds in an exam where that is none of these; each to fewer
significant digits than n and not 0, at least one changed, each keeping three significant
places or more (-0.0497, four decimals of -0.0496586, keeps three; -0.050 keeps two), but
in the student's exam rounding; whose formula value g is a rounding of. Its box is the
first box the formula reads, in the own base, whose number is not right.

Slips (formuller.js's table, Euler's step among them, then another row's value: the k of
another row, or the y printed in any row but the next, whose y is the right value): each
slip's value on the three values an early rounding is looked for from (the printed numbers,
the chain, the student's own as written; its box is the first box of the base's), and the
sign: the negative of every reference (its box, the reference's first differing box);
found when g is the value or (for a wrong number, only with n >= 3) its rounding to n
digits.

Other values, for a number (n >= 3) that none of these gives: in the box of the next y, the
true solution exp(-x) at the next point, x = (i + 1)/10 (gercek: wrong, the box is for
RK-4's value); the digits of a fixed right value (but S) ten, a hundred or a thousand times
off, but a k ten times too large where the slip of h left out gives it (on_kat: wrong,
with the likely cause: h = 0.01 for 0.1, for a k ten times too small; h left out, for one ten
times too large). A factor of ten comes after
the cuts, the true solution after the slips, before an early rounding, where the number is
not a right value to six digits or more with zeros typed after them.

Digits that agree. The number g agrees with a value v to as many significant digits as it
has leading digits in common with v at the same places, or as the most k for which |g| is
within half a unit of g's k-th significant digit of |v|, the more of the two (so that
-0.04731 and -0.04728 agree with -0.0472998 alike, to three, and 0.606537 with 0.6065307 to
five). A wrong number's first differing digit, the (k+1)-th typed, is
named against P, C, H, M, T and the student's own as written: the one it agrees with to the
most digits, the first such. A number that agrees so to three digits or more, and no
further, is right in part, and says so ("basamak"); with fewer, it is wrong.

Exam style. The student may say how they round in an exam: to n decimals, or to n
significant digits, half up. A number is written that way when it has exactly n decimals
typed, or exactly n significant digits. Such a number that is a right value rounded at the
place of its last digit is right "in the student's rounding" (sinav), before the rows that
count its digits against the table's six; any other number that is not so written, of any
verdict but sifir, is told so after its verdict: "Sınavdaki yuvarlamanız dört ondalık; bu
sayı altı ondalıkla yazılmış."

Which way of holding the values an account rests on: the first in the order of what it
takes that the student did not write (each box read that holds their number but is taken
as another value, and each box taken unrounded, counted), then right before own, then as
above. The right references a verdict reads are the fixed ones (P, C, H, M, T, S), then
that first way where it is right; the own one is that first way where it is own.

Verdicts, the first that holds; a number that is no right value's rounding is accounted for
in the order of plausibility: the student's own numbers exactly as written (kanitli), a cut
of a fixed right value, the student's own numbers otherwise held, a cut of a way's value, a
named slip, then an early rounding:"""
import itertools
import re
from decimal import ROUND_DOWN, ROUND_HALF_UP, Decimal, localcontext
from fractions import Fraction

import adim_modeli as a

KOSULLAR = (
    # (kind, class, what it compares with, how it agrees, a condition on the digits)
    ("sifir", "yanlis", "sifir", None, None),
    ("tablo", "dogru", "T", "ayni", None),
    ("dogru", "dogru", "S", "ayni", None),
    ("dogru", "dogru", "dogru", "ayni", None),
    ("sinav", "dogru", "dogru", "sinav", None),
    ("dogru", "dogru", "dogru", "yuvarlanmis", lambda n: n >= 6),
    ("az", "kismen", "dogru", "yuvarlanmis", lambda n: n < 6),
    ("kendi", "kendi", "kanitli", "yuvarlanmis", None),
    ("kesik", "kismen", "sabit", "kesik", None),
    ("kendi", "kendi", "kendi", "yuvarlanmis", None),
    ("kesik", "kismen", "yol", "kesik", None),
    ("on_kat", "yanlis", "on_kat", None, None),
    ("yanlis", "yanlis", "yanlislar", None, None),
    ("gercek", "yanlis", "gercek", None, None),
    ("erken", "kismen", "erken", None, None),
    ("dogru", "dogru", "dogru", "sifirlar", lambda m: m >= 6),
    ("az", "kismen", "dogru", "sifirlar", lambda m: 3 <= m < 6),
    ("kendi", "kendi", "kendi", "sifirlar", lambda m: m >= 3),
    ("basamak", "kismen", "basamak", None, None),
    ("yanlis", "yanlis", None, None, None),
)
__doc__ += "\n" + "\n".join("  %-7s %-7s %-8s %s" % (t, s, r or "-", u or "-")
                            for t, s, r, u, _ in KOSULLAR)

KLER = ("k0", "k1", "k2", "k3")
SONUCLAR = KLER + ("y",)
OKUR = a.GIRDILER  # the values each result's formula reads
KUTU = {"y": "yi", "k0": "k0", "k1": "k1", "k2": "k2", "k3": "k3"}
KUTU_SIRASI = ("yi", "k0", "k1", "k2", "k3")
TABLO = 6
GOSTERILEN = 12  # the digits the step shows of a value that does not end


def ks(text):
    return Fraction(Decimal(text))


def yazilanlar(satir):
    """A printed row's y and k0..k3 as exact values."""
    return {"y": ks(satir["y"]), **{k: ks(v) for k, v in zip(KLER, satir["k"])}}


def yuvarla(q, n, kip=ROUND_HALF_UP):
    return Fraction(Decimal(a.anlamli(q, n, kip))) if q != 0 else q


def kes(q, n):
    return yuvarla(q, n, ROUND_DOWN)


def ondaliga(q, r):
    """q rounded half up to r decimals."""
    return Fraction(a.ondalik(q).quantize(Decimal(1).scaleb(-r), rounding=ROUND_HALF_UP))


def gercek_cozum(x):
    """y0 exp(lambda x), the true solution y(x) of dy/dx = lambda y, y(0) = y0 (exp(-x) for
    the program's problem), to 60 significant digits (far beyond any digit a student types)."""
    with localcontext() as c:
        c.prec = 60
        u = Fraction(a.PROBLEM["lambda"]) * x
        return Fraction(Decimal(a.PROBLEM["y0"]) * (Decimal(u.numerator) / Decimal(u.denominator)).exp())


def sag_taraf_adi():
    """f(x, y) = lambda y as the page writes it: -y as "−y", y as "y", else "λ·y"."""
    lam = a.PROBLEM["lambda"]
    return {"-1": "−y", "1": "y"}.get(lam, lam.replace("-", "−") + "·y")


def cozum_adi():
    """The true solution as the page names it: exp(−x), or y0·e^(lambda x) with the numbers."""
    lam, y0 = a.PROBLEM["lambda"], a.PROBLEM["y0"]
    if (lam, y0, a.PROBLEM["h"]) == ("-1", "1", "0.1"):
        return "exp(−x)"
    katsayi = {"1": "", "-1": "−"}.get(lam, lam.replace("-", "−"))
    return ("" if y0 == "1" else y0 + "·") + "e^(" + katsayi + "x)"


def yerleri(q, tur, r):
    """The significant places that q, not 0, keeps rounded so (tur "ondalik": to r decimals;
    "anlamli": to r significant digits): -0.0497 to four decimals keeps three."""
    return r if tur == "anlamli" else r + a.ondalik(abs(q)).adjusted() + 1


def rakam_sayisi(q):
    """The significant digits of a value whose decimals end."""
    return len(re.sub(r"[^0-9]", "", a.g_bicimi(a.ondalik(q))).lstrip("0"))


# --- reading


class Sayi:
    """A number as typed: its value, its significant digits (n, and n0 without the trailing
    zeros), and the exponent of its last digit."""

    def __init__(self, deger, rakamlar, son):
        self.deger = deger
        self.n = max(len(rakamlar), 1)
        self.n0 = max(len(rakamlar.rstrip("0")), 1)
        self.son = son


# What a student is told of text that is no number, by its name.
GIRDI_CUMLELERI = {
    "bos": "Bir sayı yazın.",
    "harf": "Bu bir sayı değil: yalnızca rakam, bir ondalık ayırıcı (nokta ya da virgül) ve "
            "bir eksi işareti yazın.",
    "cok_sayi": "Bir kutuya tek bir sayı yazın.",
    "bosluk": "Rakamların arasına boşluk koymayın.",
    "us_bicimi": "Üslü sayıyı -6.7032e-2 biçiminde yazın.",
    "rakam_bicimi": "Bu rakamlar başka bir yazının rakamları: sayıyı 0–9 rakamlarıyla yazın.",
    "cok_uzun": "Bu kadar rakam gerekmez: en çok 30 rakam yazın.",
    "cok_buyuk": "Bu sayı çok büyük ya da çok küçük: tablodaki sayılar 0.001 ile 1 arasındadır.",
    "cift_isaret": "Sayının önünde iki işaret var: yalnızca bir eksi işareti yazın.",
    "sonda_ayirici": "Sayı bir ondalık ayırıcıyla bitiyor: sondaki nokta ya da virgülü silin.",
}


def oku(metin):
    """A Sayi, or the name of what is wrong with the text."""
    m = re.sub("[\u200e\u200f\u202a-\u202e\u2066-\u2069\ufeff]", "", str(metin))
    m = re.sub("[\u00a0\u2007\u2009\u202f]", " ", m)
    m = m.replace("\u2212", "-").replace("\u2013", "-").strip()
    if not m:
        return "bos"
    if re.search("[\uff10-\uff19\u0660-\u0669\u06f0-\u06f9]", m):
        return "rakam_bicimi"
    if len(m) > 70:
        return "cok_sayi" if re.search(r"\s", m) else "cok_uzun"
    if re.search("10\\s*(\\^|\\*\\*|[\u2070\u00b9\u00b2\u00b3\u2074-\u2079\u207a\u207b])", m):
        return "us_bicimi"
    if re.match(r"[+-]\s*[+-]\s*[\d.,]", m):
        return "cift_isaret"
    isaret, govde = ("", m)
    if m[0] in "+-":
        isaret, govde = m[0], m[1:].lstrip()
    parcalar = govde.split()
    if len(parcalar) > 1 and re.fullmatch(r"[\d.,]+", parcalar[0]) and \
       all(re.fullmatch(r"\d[\d.,]*", p) for p in parcalar[1:]) and \
       isinstance(oku(isaret + "".join(parcalar)), Sayi):
        return "bosluk"
    if len(parcalar) > 1 or re.search(r"[+-].*\d", re.sub(r"[eE][+-]", "", govde, count=1)):
        return "cok_sayi"
    if re.fullmatch(r"\d*[.,]?\d+[.,]", govde):
        return "sonda_ayirici"
    if len(re.findall(r"[.,]", govde)) > 1:
        return "cok_sayi"
    s = re.fullmatch(r"(\d*)(?:[.,](\d*))?(?:[eE]([+-]?\d+))?", govde)
    if not s or not (s.group(1) + (s.group(2) or "")):
        return "harf"
    us = int(s.group(3) or 0)
    if abs(us) > 30:
        return "cok_buyuk"
    tam, kesirli = s.group(1), s.group(2) or ""
    rakamlar = (tam + kesirli).lstrip("0")
    if len(rakamlar) > 30:
        return "cok_uzun"
    deger = Fraction(int(tam + kesirli or "0"), 1) * Fraction(10) ** (us - len(kesirli))
    return Sayi(-deger if isaret == "-" else deger, rakamlar, us - len(kesirli))


# --- agreement


def yerinde(q, yer, kip=ROUND_HALF_UP):
    """q rounded (or, with ROUND_DOWN, cut) at the place 10^yer."""
    return Fraction(a.ondalik(q).quantize(Decimal(1).scaleb(yer), rounding=kip))


def tutar(g, v, basamak=None):
    """Whether the typed g is v rounded half up at the place of its last digit (or of its
    `basamak`-th significant digit, its further digits zeros)."""
    yer = g.son + (0 if basamak is None else g.n - basamak)
    return g.deger == v or g.deger == yerinde(v, yer)


def uyum(g, v, sinir=None, sinavda=False):
    """How the typed g agrees with v: {ayni, yuvarlanmis, kesik, m}. A 0 agrees with no value
    but 0, unless it is written as the student rounds in an exam (`sinavda`): then it is the
    rounding of any value under half a unit of its last place."""
    u = {"ayni": False, "yuvarlanmis": False, "kesik": False, "m": None}
    if g.deger == 0:
        u["ayni"] = v == 0
        u["yuvarlanmis"] = v == 0 or (sinavda and tutar(g, v))
        return u
    ust = g.n if sinir is None else min(g.n, sinir + 1)
    if sinir is None or g.n <= sinir:
        u["ayni"] = g.deger == v
        u["yuvarlanmis"] = tutar(g, v)
        u["kesik"] = not u["yuvarlanmis"] and g.deger == yerinde(v, g.son, ROUND_DOWN)
    if not u["yuvarlanmis"]:
        u["m"] = next((m for m in range(ust - 1, g.n0 - 1, -1) if m < g.n and tutar(g, v, m)), None)
    return u


def rounding_of(g, v):
    """Whether the typed g is v rounded or cut at the place of its last digit (and is not v
    itself); a typed 0 (0.000, say) so stands for any value less than a unit of that place."""
    return g.deger != v and (tutar(g, v) or g.deger == yerinde(v, g.son, ROUND_DOWN))


# --- the slips, worked out independently: the results each can give, and its value from the
# values d and the right value v


def _agirlikli(d, w):
    return sum(c * d[k] for c, k in zip(w, KLER))


def _f_argumani(d, j):
    return d["y"] if j == 0 else d["y"] + d["k%d" % (j - 1)] / 2 if j < 3 else d["y"] + d["k2"]


YANLISLAR = {
    "h_yok": (KLER, lambda d, j, v: a.f(_f_argumani(d, j))),
    "k_yarim_degil": (("k1", "k2"), lambda d, j, v: a.h() * a.f(d["y"] + d["k%d" % (j - 1)])),
    "k_yarim": (("k3",), lambda d, j, v: a.h() * a.f(d["y"] + d["k2"] / 2)),
    "k_eklenmemis": (("k1", "k2", "k3"), lambda d, j, v: a.h() * a.f(d["y"])),
    "numaralama": (("k1", "k2", "k3"), lambda d, j, v: d["k%d" % (j - 1)]),
    "isaret": (SONUCLAR, lambda d, j, v: -v),
    "euler": (("y",), lambda d, j, v: d["y"] + d["k0"]),
    "agirliklar": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (1, 1, 1, 1)) / 6),
    "agirliklar_2112": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (2, 1, 1, 2)) / 6),
    "ortalama": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (1, 1, 1, 1)) / 4),
    "alti_yok": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (1, 2, 2, 1))),
    "tek_terime_k3": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (1, 2, 2, 0)) + d["k3"] / 6),
    "tek_terime_k0": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (0, 2, 2, 1)) + d["k0"] / 6),
    "y_eklenmemis": (("y",), lambda d, j, v: _agirlikli(d, (1, 2, 2, 1)) / 6),
    "artim_cikarilmis": (("y",), lambda d, j, v: d["y"] - _agirlikli(d, (1, 2, 2, 1)) / 6),
}
YANLIS_SIRASI = tuple(YANLISLAR) + ("baska_satir",)

# What a student reads of each slip, and the slip named as a doing (for "another way").
_IC = {1: "yᵢ + k0/2", 2: "yᵢ + k1/2", 3: "yᵢ + k2"}
YANLIS_METNI = {
    "h_yok": lambda j: ("Büyük olasılıkla h ile çarpmayı unuttunuz: f(x, y) bir eğimdir, k ise "
                        "h·f(…) artımıdır.", "h ile çarpmayı unutmak"),
    "k_yarim_degil": lambda j: ("Büyük olasılıkla yᵢ + k%d/2 yerine yᵢ + k%d aldınız." % (j - 1, j - 1),
                                "yᵢ + k%d/2 yerine yᵢ + k%d almak" % (j - 1, j - 1)),
    "k_yarim": lambda j: ("Büyük olasılıkla yᵢ + k2 yerine yᵢ + k2/2 aldınız: k3’te artımın "
                          "yarısı değil, tamamı eklenir.", "yᵢ + k2 yerine yᵢ + k2/2 almak"),
    "k_eklenmemis": lambda j: ("Büyük olasılıkla önceki artımı eklemediniz: f’yi yalnızca yᵢ ile "
                               "hesapladınız.", "önceki artımı eklememek"),
    "numaralama": lambda j: ("Bu, k%d değeri: ders kitapları artımları k1…k4 diye numaralar, "
                             "program k0…k3 diye; bu kutu programın k%d değeri (kitaptaki k%d) "
                             "içindir." % (j - 1, j, j + 1), "önceki k’yi yazmak"),
    "isaret": lambda j: (("Rakamlar doğru, yalnızca işaret ters: f(x, y) = %s olduğundan k’ler "
                          "%s." % (sag_taraf_adi(), "negatiftir" if Fraction(a.PROBLEM["lambda"]) < 0
                                   else "pozitiftir") if j < 4 else
                          "Rakamlar doğru, yalnızca işaret ters: y pozitiftir."), "işareti ters almak"),
    "euler": lambda j: ("Bu, Euler yönteminin adımı: yᵢ + k0. RK-4’te yᵢ’ye dört artımın "
                        "ağırlıklı ortalaması eklenir: yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6.",
                        "Euler yönteminin adımını, yᵢ + k0, almak"),
    "agirliklar": lambda j: ("Büyük olasılıkla ağırlıkları 1, 2, 2, 1 yerine 1, 1, 1, 1 aldınız.",
                             "ağırlıkları 1, 1, 1, 1 almak"),
    "agirliklar_2112": lambda j: ("Büyük olasılıkla ağırlıkları 1, 2, 2, 1 yerine 2, 1, 1, 2 "
                                  "aldınız: 2 ile çarpılanlar ortadaki iki artımdır, k1 ve k2.",
                                  "ağırlıkları 2, 1, 1, 2 almak"),
    "ortalama": lambda j: ("Büyük olasılıkla artımların düz ortalamasını, (k0 + k1 + k2 + k3)/4, "
                           "aldınız.", "artımların düz ortalamasını almak"),
    "alti_yok": lambda j: ("Büyük olasılıkla 6’ya bölmeyi unuttunuz.", "6’ya bölmeyi unutmak"),
    "tek_terime_k3": lambda j: ("Büyük olasılıkla parantezi unuttunuz: 6’ya yalnızca k3’ü "
                                "böldünüz.", "6’ya yalnızca k3’ü bölmek"),
    "tek_terime_k0": lambda j: ("Büyük olasılıkla 6’ya yalnızca k0’ı böldünüz.",
                                "6’ya yalnızca k0’ı bölmek"),
    "y_eklenmemis": lambda j: ("Büyük olasılıkla yᵢ’yi eklemediniz: bu yalnızca adımın artımı.",
                               "yᵢ’yi eklememek"),
    "artim_cikarilmis": lambda j: ("Büyük olasılıkla artımı eklemek yerine çıkardınız: "
                                   "yᵢ − (…)/6.", "artımı eklemek yerine çıkarmak"),
}


# --- Turkish words


_BIR = ["", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"]
_ON = ["", "on", "yirmi", "otuz"]
_SIRA = {"bir": "birinci", "iki": "ikinci", "üç": "üçüncü", "dört": "dördüncü",
         "beş": "beşinci", "altı": "altıncı", "yedi": "yedinci", "sekiz": "sekizinci",
         "dokuz": "dokuzuncu", "on": "onuncu", "yirmi": "yirminci", "otuz": "otuzuncu"}


def sozle(n):
    return " ".join(w for w in (_ON[n // 10], _BIR[n % 10]) if w)


def sirayla(n):
    w = sozle(n).split(" ")
    return " ".join(w[:-1] + [_SIRA[w[-1]]])


AD = {"yi": "yᵢ", "k0": "k0", "k1": "k1", "k2": "k2", "k3": "k3", "y": "yᵢ₊₁"}
AD_IN = {"yi": "yᵢ’nin", "k0": "k0’ın", "k1": "k1’in", "k2": "k2’nin", "k3": "k3’ün"}


def ve_ile(ogeler):
    return ogeler[0] if len(ogeler) == 1 else ", ".join(ogeler[:-1]) + " ve " + ogeler[-1]


def buyuk(s):
    return s[0].upper() + s[1:]


# --- the step


class Secim:
    """A value the student may have held: its value, how it came, the student's boxes it
    stands on, those of them that differ, those taken unrounded."""

    def __init__(self, v, kaynak, kutular=(), farklar=(), yuvarlanmamis=(), girdiler=None,
                 yanlis=None):
        self.v, self.kaynak, self.girdiler, self.yanlis = v, kaynak, girdiler, yanlis
        self.kutular = tuple(kutular)
        self.farklar = tuple(farklar)
        self.yuvarlanmamis = tuple(yuvarlanmamis)


def _birlesik(*gruplar):
    """The boxes of several groups, once each, in the step's order."""
    return tuple(sorted(set().union(*gruplar), key=KUTU_SIRASI.index))


# The kinds of reference that are a way of holding the values a result reads.
YOL_AILELERI = ("karisik", "kutular", "kendi")


class Referans:
    def __init__(self, v, aile, secimler=None, kutular=(), farklar=(), yuvarlanmamis=(),
                 sinir=None):
        self.v, self.aile, self.secimler, self.sinir = v, aile, secimler, sinir
        self.kutular, self.farklar, self.yuvarlanmamis = kutular, farklar, yuvarlanmamis


class Adim:
    """Row i + 1's step with the student's boxes ({yi, k0.., y}: text as typed)."""

    def __init__(self, tum, i, kutular, tutulanlar=True, yuvarlama=None):
        self.tum, self.i, self.kutular = tum, i, dict(kutular)
        self.yuvarlama = yuvarlama
        yazilan, tutulan = tum[i]
        self.p = yazilanlar(yazilan)
        self.tablo_metni = {"yi": yazilan["y"], **dict(zip(KLER, yazilan["k"])),
                            "y": tum[i + 1][0]["y"] if i + 1 < len(tum) else None}
        self.tutulan = None
        if tutulanlar:
            self.tutulan = {"yi": Fraction(tutulan[1]),
                            **{k: Fraction(v) for k, v in zip(KLER, tutulan[2:6])},
                            "y": Fraction(tutulan[6]) if i + 1 < len(tum) else None}
        self.c = {"y": self.p["y"]}
        for k in KLER:
            self.c[k] = a.formul(k, self.c)
        # Where the printed numbers give another sixth digit than the table's, the step shows
        # what the program's held values give (bellekle); and it shows each such value, and
        # the printed numbers' value, to twelve significant digits, cut (gosterilen).
        self.bellekle, self.gosterilen = {}, {}
        for ad in SONUCLAR:
            tam = a.formul(ad, self.p)
            degerler = [tam]
            tablodaki = self.tablo_metni[ad]
            if self.tutulan and tablodaki is not None and yuvarla(tam, 6) != ks(tablodaki):
                t = {"y": self.tutulan["yi"], **{k: self.tutulan[k] for k in KLER}}
                bulunan = a.bellekle(ad, self.p, t, tablodaki)
                if bulunan:
                    self.bellekle[ad] = bulunan[1]
                    degerler.append(bulunan[1])
            self.gosterilen[ad] = [ks(m[:-1]) for m in map(a.hesap_makinesi, degerler)
                                   if m.endswith("…")]
        self.okunan = {}
        for ad, metin in self.kutular.items():
            g = oku(metin)
            if isinstance(g, Sayi):
                self.okunan[ad] = g
        self.yargilar = {}
        self.secimler = {}

    def dogru_mu(self, kutu):
        return self.yargi(kutu)["sinif"] == "dogru"

    # The values of yᵢ: the table's, and from the row before.
    def yi_referanslari(self):
        refs = []
        if self.i > 0:
            onceki = yazilanlar(self.tum[self.i - 1][0])
            zincir = {"y": onceki["y"]}
            for k in KLER:
                zincir[k] = a.formul(k, zincir)
            refs += [Referans(a.formul("y", onceki), "onceki_yazilan"),
                     Referans(a.formul("y", zincir), "onceki_zincir")]
            if self.tutulan:
                refs.append(Referans(self.tutulan["yi"], "onceki_tutulan"))
        refs.append(Referans(self.p["y"], "tablo", sinir=TABLO if self.i > 0 else None))
        return refs

    def y_secimleri(self):
        if "y" not in self.secimler:
            secimler = [Secim(self.p["y"], "tablo")]
            g = self.okunan.get("yi")
            if g is not None:
                secimler.append(Secim(g.deger, "yazilan", ["yi"],
                                      [] if self.dogru_mu("yi") else ["yi"]))
                secimler += [Secim(r.v, "yuvarlanmamis", ["yi"], [], ["yi"])
                             for r in self.yi_referanslari() if rounding_of(g, r.v)]
            self.secimler["y"] = _ilk_secimler(secimler)
        return self.secimler["y"]

    def k_secimleri(self, s, k):
        """The values k may have been held as, yᵢ being held as its s-th option."""
        if (s, k) in self.secimler:
            return self.secimler[(s, k)]
        y = self.y_secimleri()[s]
        m = SONUCLAR.index(k)
        oncekiler = [None] if m == 0 else self.k_secimleri(s, KLER[m - 1])

        def girdiler(u):
            return {"y": y} if m == 0 else {"y": y, KLER[m - 1]: u}

        def formulden(gi, v, kaynak, kendisi):
            return Secim(v, kaynak, _birlesik(kendisi, *(x.kutular for x in gi.values())),
                         _birlesik(*(x.farklar for x in gi.values())),
                         _birlesik(kendisi, *(x.yuvarlanmamis for x in gi.values())), gi)

        def degerler(gi):
            return {x: t.v for x, t in gi.items()}

        secimler = [Secim(self.p[k], "tablo")]
        g = self.okunan.get(k)
        if g is None:
            secimler += [formulden(girdiler(u), a.formul(k, degerler(girdiler(u))), "zincir", ())
                         for u in oncekiler]
        else:
            dogru = self.dogru_mu(k)
            secimler.append(Secim(g.deger, "yazilan", [k], [] if dogru else [k]))
            for u in oncekiler:
                v = a.formul(k, degerler(girdiler(u)))
                if rounding_of(g, v):
                    secimler.append(formulden(girdiler(u), v, "yuvarlanmamis", (k,)))
            if not dogru:
                for y_, (sonuclar, deger) in YANLISLAR.items():
                    if k not in sonuclar:
                        continue
                    for u in oncekiler:
                        dd = degerler(girdiler(u))
                        v = deger(dd, m, a.formul(k, dd))
                        if rounding_of(g, v):
                            secimler.append(Secim(v, "yuvarlanmamis", [k], [k], [k], girdiler(u), y_))
        self.secimler[(s, k)] = _ilk_secimler(secimler)
        return self.secimler[(s, k)]

    def referanslar(self, ad):
        """(right, own) references of result `ad`, each list in the rules' order."""
        onceki = ("y",) + KLER[:min(SONUCLAR.index(ad), 4)]
        P = {x: Secim(self.p[x], "tablo") for x in onceki}
        C = {x: Secim(self.c[x], "tablo" if x == "y" else "zincir") for x in onceki}
        dogru = [Referans(a.formul(ad, self.p), "yazilan", P),
                 Referans(a.formul(ad, self.c), "zincir", C)]
        if self.tutulan and self.tutulan[ad] is not None:
            dogru.append(Referans(self.tutulan[ad], "tutulan"))
        if ad in self.bellekle:
            dogru.append(Referans(self.bellekle[ad], "tutulanla"))
        if self.tablo_metni[ad] is not None:
            dogru.append(Referans(ks(self.tablo_metni[ad]), "tablo", sinir=TABLO))
        dogru += [Referans(v, "adimda", sinir=GOSTERILEN) for v in self.gosterilen[ad]]
        sonra, kendi = [], []
        kler = [x for x in OKUR[ad] if x != "y"]
        sira = 0
        for s, y in enumerate(self.y_secimleri()):
            for secim in itertools.product(*(self.k_secimleri(s, x) for x in kler)):
                secili = dict(zip(kler, secim), y=y)
                if not _tutarli(secili):
                    continue
                okunan = list(secili.values())
                r = Referans(a.formul(ad, {x: t.v for x, t in secili.items()}), None, secili,
                             _birlesik(*(t.kutular for t in okunan)),
                             _birlesik(*(t.farklar for t in okunan)),
                             _birlesik(*(t.yuvarlanmamis for t in okunan)))
                r.aile = "kendi" if r.farklar else "kutular" if r.kutular else "karisik"
                # What the way takes that the student did not write: a box read that holds
                # their number, taken as another value, and each box taken unrounded.
                r.yazilmayan = sum(1 for x, t in secili.items() if KUTU[x] in self.okunan and
                                   t.v != self.okunan[KUTU[x]].deger) + len(r.yuvarlanmamis)
                anahtar = (r.yazilmayan, YOL_AILELERI.index(r.aile),
                           len(r.farklar or r.kutular), len(r.yuvarlanmamis),
                           [KUTU_SIRASI.index(b) for b in (r.farklar or r.kutular)], sira)
                (kendi if r.farklar else sonra).append((anahtar, r))
                sira += 1
        yollar = [r for _, r in sorted(sonra + kendi, key=lambda e: e[0])]
        dogru += [r for r in yollar if not r.farklar]
        return dogru, [r for r in yollar if r.farklar], yollar

    # --- verdicts

    def yargi(self, kutu):
        if kutu not in self.yargilar:
            self.yargilar[kutu] = self._yargi(kutu)
        return self.yargilar[kutu]

    def _yargi(self, kutu):
        g = oku(self.kutular.get(kutu, ""))
        if not isinstance(g, Sayi):
            return {"tur": "gecersiz", "sinif": "gecersiz", "hata": g, "yanlislar": [],
                    "kutu": None, "ileti": GIRDI_CUMLELERI[g]}
        if kutu == "yi":
            return Yargic(self, "yi", g, (self.yi_referanslari(), [], [])).sec(yalniz_dogru=True)
        return Yargic(self, kutu, g, self.referanslar(kutu)).sec()


def _tutarli(secili):
    """Whether a way works each value at most one way: every value it takes worked out (a k
    from those before it, unrounded, with a slip or not), wherever in the way, the same. A
    value may be taken as written in one place and as worked out in another, as a calculator
    keeps it."""
    hesaplanan = {}

    def gez(x, t):
        if t.girdiler is None:
            return True
        if hesaplanan.setdefault(x, t.v) != t.v:
            return False
        return all(gez(z, u) for z, u in t.girdiler.items())

    return all(gez(x, t) for x, t in secili.items())


def _ilk_secimler(secimler):
    gorulen, sonuc = set(), []
    for t in secimler:
        if t.v not in gorulen:
            gorulen.add(t.v)
            sonuc.append(t)
    return sonuc


class Yargic:
    """The facts for one number and the choice of its verdict by KOSULLAR."""

    def __init__(self, adim, ad, g, refs):
        self.adim, self.ad, self.g = adim, ad, g
        self.dogru, self.kendi, self.yollar = refs
        self.sabit = [r for r in self.dogru if r.aile not in YOL_AILELERI]
        self.tablo_metni = adim.tablo_metni[ad]

    def u(self, r):
        return uyum(self.g, r.v, r.sinir, bicimde(self.g, self.adim.yuvarlama))

    def u_olcekli(self, r, c):
        """How the number agrees with r's value times c."""
        return uyum(self.g, r.v * c, r.sinir)

    def adaylar(self, neyle):
        """The references a rule reads: the fixed ones of a kind; or the fixed right ones,
        then the first way of holding the values, by what it takes that the student did not
        write, that the number is a rounding of, where it is a right one; that way where it is
        the student's own (with nothing taken that they did not write, for "kanitli"); the
        first way the number is a cut of."""
        yol = next((r for r in self.yollar if self.u(r)["yuvarlanmis"]), None)
        if neyle in ("T", "S"):
            return [r for r in self.sabit if r.aile == {"T": "tablo", "S": "adimda"}[neyle]]
        if neyle == "dogru":
            return self.sabit + ([yol] if yol is not None and not yol.farklar else [])
        if neyle == "sabit":
            return self.sabit
        if neyle in ("kendi", "kanitli"):
            return [yol] if yol is not None and yol.farklar and (
                neyle == "kendi" or yol.yazilmayan == 0) else []
        if neyle == "yol":
            return self.yollar
        raise ValueError(neyle)

    def yanlislar(self):
        g, ad = self.g, self.ad
        j = SONUCLAR.index(ad)
        bulunan = {}
        for y, (sonuclar, deger) in YANLISLAR.items():
            if ad not in sonuclar:
                continue
            kaynaklar = ([(-r.v, r.farklar) for r in self.dogru + self.kendi] if y == "isaret" else
                         [(deger(d, j, a.formul(ad, d)), farklar) for d, farklar in self.tabanlar()])
            for v, farklar in kaynaklar:
                if tutar(g, v):
                    onceki = bulunan.get(y)
                    bulunan[y] = {"ad": y, "tam": (onceki or {}).get("tam") or g.deger == v,
                                  "kutu": (onceki or {"kutu": (list(farklar) or [None])[0]})["kutu"]}
        # Another row's value: its k_j, or its printed y; not the row whose printed y is this
        # box's own value (the next row's, for the next y).
        kendisi = self.adim.i if j < 4 else self.adim.i + 1
        for m, (diger, _) in enumerate(self.adim.tum):
            if m != kendisi:
                v = ks(diger["k"][j] if j < 4 else diger["y"])
                if tutar(g, v):
                    bulunan.setdefault("baska_satir", {"ad": "baska_satir", "tam": False,
                                                       "kutu": None, "satir": diger["n"]})
                    bulunan["baska_satir"]["tam"] |= g.deger == v
        return [bulunan[y] for y in YANLIS_SIRASI if y in bulunan]

    def yanlis_metni(self, y):
        j = SONUCLAR.index(self.ad)
        if y["ad"] == "baska_satir":
            return ("Bu, %s. satırın %s değeri." % (y["satir"], "k%d" % j if j < 4 else "y"),
                    "%s. satırın değerini almak" % y["satir"])
        return YANLIS_METNI[y["ad"]](j)

    def tabanlar(self):
        """The values a slip or an early rounding is looked for from: the printed numbers,
        the full-precision chain, and the student's as written (yᵢ as written if they wrote
        it, each k as written or, if empty, the formula's value on those before it), each
        with the boxes the formula reads whose numbers are not right."""
        ad, adim = self.ad, self.adim
        onceki = ("y",) + KLER[:min(SONUCLAR.index(ad), 4)]
        kendi = {}
        for x in onceki:
            b = adim.okunan.get(KUTU[x])
            kendi[x] = b.deger if b is not None else a.formul(x, kendi) if x != "y" else adim.p["y"]
        farkli = [KUTU[x] for x in OKUR[ad] if KUTU[x] in adim.okunan and
                  not (x == "y" and adim.okunan["yi"].deger == adim.p["y"]) and
                  not adim.dogru_mu(KUTU[x])]
        return [(adim.p, []), (adim.c, []), (kendi, farkli)]

    def erken(self):
        g, ad, adim = self.g, self.ad, self.adim
        if g.n < 3:
            return None
        tabanlar = self.tabanlar()
        ks_ = tuple(x for x in OKUR[ad] if x != "y")
        kumeler = ([ks_] if ks_ else []) + [OKUR[ad]]
        R = adim.yuvarlama and tuple(adim.yuvarlama)
        yollar = [("ondalik", r) for r in range(2, 9)] + [("anlamli", r) for r in range(2, min(g.n, 13))]
        if R is not None and R not in yollar:
            yollar.append(R)
        for d, farklar in tabanlar:
            for kume in kumeler:
                for tur, r in yollar:
                    f = (lambda q: ondaliga(q, r)) if tur == "ondalik" else (lambda q: yuvarla(q, r))
                    e = dict(d, **{x: f(d[x]) for x in kume})
                    if any(e[x] == 0 or rakam_sayisi(e[x]) >= g.n for x in kume) or \
                       all(e[x] == d[x] for x in kume):
                        continue
                    # A rounding that keeps fewer than three significant places of a value is no
                    # plausible account of a number, but as the student rounds in an exam.
                    if (tur, r) != R and any(yerleri(e[x], tur, r) < 3 for x in kume):
                        continue
                    nasil = yuvarlamaya((tur, r))
                    v = a.formul(ad, e)
                    if tutar(g, v):
                        return {"adlar": kume, "nasil": nasil, "farklar": farklar, "v": v}
        return None

    def sec(self, yalniz_dogru=False):
        g = self.g
        for tur, sinif, neyle, nasil, kosul in KOSULLAR:
            if yalniz_dogru and neyle not in ("T", "S", "dogru"):
                continue
            if neyle == "sifir":
                # A 0 that the student's own numbers as written give exactly is theirs; so
                # is one written in the exam's rounding that a right or an own value rounds to.
                sinavda = bicimde(g, self.adim.yuvarlama) and any(
                    self.u(r)["yuvarlanmis"] for r in self.adaylar("dogru") + self.adaylar("kendi"))
                if g.deger == 0 and not self.adaylar("kanitli") and not sinavda:
                    return self.ver(tur, sinif, None)
            elif neyle == "erken":
                e = self.erken()
                if e:
                    return self.ver(tur, sinif, e)
            elif neyle == "gercek":
                # The true solution at the next point, in the box of the next y.
                # A right value to six digits or more with zeros after them is that, not this.
                x = (self.adim.i + 1) * a.h()
                sifirlarla = [self.u(r)["m"] for r in self.dogru if self.u(r)["m"] is not None]
                if self.ad == "y" and g.n >= 3 and tutar(g, gercek_cozum(x)) and \
                   max(sifirlarla, default=0) < TABLO:
                    return self.ver(tur, sinif, x)
            elif neyle == "on_kat":
                # The digits of a right value, ten, a hundred or a thousand times off; a k ten
                # times too large that the slip of h left out gives is named as that.
                h_yok = any(y["ad"] == "h_yok" for y in self.yanlislar())
                for p in (1, 2, 3, -1, -2, -3):
                    if g.n < 3 or (p == -1 and self.ad != "y" and h_yok):
                        continue
                    olcek = Fraction(10) ** -p
                    if any(self.u_olcekli(r, olcek)["yuvarlanmis"] for r in self.sabit
                           if r.aile != "adimda"):
                        return self.ver(tur, sinif, p)
            elif neyle == "basamak":
                # Right to three significant digits or more, but no further: said so.
                e = self.en_yakin()
                if e["k"] >= 3 and e["rakam"] is not None and not e["ters"]:
                    return self.ver(tur, sinif, e)
            elif neyle == "yanlislar":
                y = [y for y in self.yanlislar() if y["tam"] or g.n >= 3]
                if y:
                    return self.ver(tur, sinif, y)
            elif neyle is None:
                return self.ver(tur, sinif, None)
            else:
                if nasil == "sifirlar":
                    refs = {"dogru": self.dogru, "kendi": self.kendi}[neyle]
                else:
                    refs = self.adaylar(neyle)
                if nasil == "sinav":
                    if not bicimde(g, self.adim.yuvarlama):
                        continue
                    r = next((r for r in refs if self.u(r)["yuvarlanmis"]), None)
                    if r is not None:
                        return self.ver(tur, sinif, r)
                    continue
                if nasil == "sifirlar":
                    aday = [(self.u(r)["m"], -s, r) for s, r in enumerate(refs)
                            if self.u(r)["m"] is not None]
                    if aday:
                        m, _, r = max(aday, key=lambda e: (e[0], e[1]))
                        if kosul is None or kosul(m):
                            return self.ver(tur, sinif, r, m)
                    continue
                r = next((r for r in refs if self.u(r)[nasil] and (kosul is None or kosul(g.n))),
                         None)
                if r is not None:
                    return self.ver(tur, sinif, r)
        ileti = ("Tablodaki yᵢ %s; bu adımın sonuçları sizin yᵢ değerinizle de denetlenir."
                 % self.tablo_metni)
        R = self.adim.yuvarlama
        if R is not None and not bicimde(g, R):
            ileti += " Sınavdaki yuvarlamanız %s; bu sayı %s yazılmış." % (
                yuvarlama_adi(R), yazilisi(g, R))
        return {"tur": "kendi_yi", "sinif": "bilgi", "yanlislar": [], "kutu": None,
                "ileti": ileti}

    # --- the sentences

    def yazilan(self, kutu):
        return str(self.adim.kutular[kutu]).strip()

    def ref_adi(self, r):
        if r.aile == "kutular":
            kutular = list(r.kutular)
            yuv = [x for x in kutular if x in r.yuvarlanmamis]
            return ("yazdığınız %s %s (%s)%s hesaplanan değer" % (
                ve_ile([AD[x] for x in kutular]),
                "değerleriyle" if len(kutular) > 1 else "değeriyle",
                "; ".join(self.yazilan(x) for x in kutular),
                " (%s yuvarlanmamış hâliyle)" % ve_ile([AD_IN[x] for x in yuv]) if yuv else ""))
        return {
            "tablo": "tablodaki değer",
            "yazilan": "tablodaki altı basamaklı sayılarla hesaplanan değer",
            "zincir": "önceki sonuçlar yuvarlanmadan kullanılınca çıkan değer",
            "tutulan": "programın tuttuğu değer",
            "tutulanla": "aynı formülün bellekteki değerlerle verdiği değer",
            "adimda": "adımda gösterilen değer",
            "karisik": "tablodaki sayılarla ve yuvarlanmamış ara sonuçlarla hesaplanan değer",
            "onceki_yazilan": "önceki satırın tablodaki sayılarıyla hesaplanan yᵢ",
            "onceki_zincir": "önceki satırın, ara sonuçlar yuvarlanmadan hesaplanan yᵢ’si",
            "onceki_tutulan": "programın tuttuğu yᵢ",
        }[r.aile]

    def ondalikla(self, r, m):
        """The decimals of g's m-th digit's place, where g is r there but not to m significant
        digits (0.010 for 0.00955); else None."""
        yer = self.g.son + self.g.n - m
        return -yer if yerinde(r.v, yer) != yuvarla(r.v, m) else None

    def yuvarlanmis(self, r, m):
        if r.sinir is not None and m >= r.sinir:
            return {"tablo": "tablodaki değerle aynı", "adimda": "adımda gösterilen değerle aynı"}[r.aile]
        ondalik = self.ondalikla(r, m)
        return "%s, %s yuvarlanmış" % (self.ref_adi(r), "%s ondalığa" % sozle(ondalik) if ondalik
                                       else "%s anlamlı basamağa" % sozle(m))

    def tablo_notu(self, r):
        if self.tablo_metni is None or r.aile == "tablo" or self.g.n < 6:
            return ""
        t = ks(self.tablo_metni)
        if yuvarla(r.v, 6) != t:
            neden = self.ad != "yi" and yuvarla(a.formul(self.ad, self.adim.p), 6) != t
            # The value held exactly halfway between two six-digit numbers, printed as the
            # even one: the print's tie, not single precision, parts the two.
            tutulan = self.adim.tutulan and self.adim.tutulan[self.ad]
            yarida = bool(tutulan) and yuvarla(tutulan, 7) == tutulan and \
                a.anlamli(tutulan, 7, sifirlarla=True).endswith("5") and \
                int(a.anlamli(t, 6, sifirlarla=True)[-1]) % 2 == 0 and yuvarla(tutulan, 6) != t
            return (" Tablodaki değer (%s) son basamakta farklı: program %s%s" % (
                self.tablo_metni,
                "tam ortadaki değeri yazdırırken çift rakama yuvarlar." if yarida
                else "hesabı tek duyarlıkla tuttuğu değerlerle yapar.",
                " Nedeni yukarıda." if neden else ""))
        return " Tablodaki değer bunun altı anlamlı basamağa yuvarlanmış hâli." if self.g.n > 6 else ""

    def baska_yollar(self):
        if self.ad == "yi":
            return "", []
        yollar = [self.yanlis_metni(y)[1] for y in self.yanlislar()
                  if y["ad"] not in ("isaret", "baska_satir")]
        if not yollar:
            return "", []
        return (" Bu sayı başka bir yoldan da çıkabilirdi (%s); doğru sonuçla aynı olduğu için "
                "yanlış sayılmadı." % " ya da ".join(yollar),
                [y["ad"] for y in self.yanlislar() if y["ad"] not in ("isaret", "baska_satir")])

    def farkli_kutular(self, r):
        """The student's boxes an own value stands on: those that differ from the table's,
        and those that are the right value rounded to fewer digits (their own verdict "az"),
        which are said to be so."""
        f = list(r.farklar)
        tm = self.adim.tablo_metni
        az = [x for x in f if self.adim.yargi(x)["tur"] == "az"]
        farkli = [x for x in f if x not in az]
        parcalar = []
        if len(farkli) == 1:
            parcalar.append("%s değeriniz (%s) tablodakinden (%s) farklı" % (
                AD[farkli[0]], self.yazilan(farkli[0]), tm[farkli[0]]))
        elif farkli:
            parcalar.append("%s değerleriniz tablodakilerden (%s) farklı" % (
                ve_ile(["%s (%s)" % (AD[x], self.yazilan(x)) for x in farkli]),
                "; ".join(tm[x] for x in farkli)))
        if len(az) == 1:
            parcalar.append("%s değeriniz (%s) doğru değerin yuvarlanmış hâli" % (
                AD[az[0]], self.yazilan(az[0])))
        elif az:
            parcalar.append("%s değerleriniz doğru değerlerin yuvarlanmış hâlleri" % ve_ile(
                ["%s (%s)" % (AD[x], self.yazilan(x)) for x in az]))
        ana = ", ".join(parcalar)
        yuv = [x for x in f if x in r.yuvarlanmamis]
        return ana + "; bu sonuç %s doğru hesaplanmış%s" % (
            "onlardan" if len(f) > 1 else "ondan",
            " (%s yuvarlanmamış hâliyle)" % ve_ile([AD_IN[x] for x in yuv]) if yuv else "")

    def sifirlar(self, r, m):
        n = self.g.n
        bas = " Sondaki 0 da bir basamaktır" if n - m == 1 else " Sondaki 0’lar da basamaktır"
        if r.sinir is not None and n > r.sinir:
            return bas + ", ama %s yalnızca %s anlamlı basamak gösterir." % (self.ref_adi(r),
                                                                         sozle(r.sinir))
        return bas + ": %s bu değer %s olur." % self.basamakla(r, n)

    def basamakla(self, r, n):
        """(how r is rounded to n digits, in words; r so rounded, all its digits written): to
        significant digits, or to decimals where g is r at its place but not to n digits."""
        ondalik = self.ondalikla(r, n)
        if ondalik:
            return "%s ondalıkla" % sozle(ondalik), format(a.ondalik(yerinde(r.v, -ondalik)).quantize(
                Decimal(1).scaleb(-ondalik)), "f")
        return "%s basamakla" % sozle(n), a.anlamli(r.v, n, sifirlarla=True)

    def en_yakin(self):
        """The value the number agrees with to the most significant digits, of P, C, H, M,
        T and the student's own numbers as written, the first such: {k (the digits it agrees
        to, the magnitudes compared: its leading digits in common with v at the same places,
        or the most k with |g| within half a unit of its k-th digit of |v|, the more), rakam (the digit typed after them, or None), ters (the sign the other way),
        v, kendi (the student's own numbers give it, where some of them are not right), kutu
        (then the first of those)}."""
        g = self.g
        rakamlar = str(int(abs(g.deger) / Fraction(10) ** g.son))
        adet = len(rakamlar)
        adaylar = [(r.v, None) for r in self.dogru
                   if r.aile in ("yazilan", "zincir", "tutulan", "tutulanla", "tablo")]
        kendi, farklar = self.tabanlar()[2]
        adaylar.append((a.formul(self.ad, kendi), farklar[0] if farklar else None))
        en = None
        for v, kutu in adaylar:
            vr = str(int(abs(v) / Fraction(10) ** g.son))
            ortak = 0 if len(vr) != adet else next(
                (i for i in range(adet) if rakamlar[i] != vr[i]), adet)
            fark = abs(abs(g.deger) - abs(v))
            yakin = max([k for k in range(adet + 1) if 2 * fark <= Fraction(10) ** (g.son + adet - k)],
                        default=0)
            k = max(ortak, yakin)
            if en is None or k > en["k"]:
                en = {"k": k, "rakam": rakamlar[k] if k < adet else None, "v": v,
                      "ters": (g.deger < 0) != (v < 0), "kendi": kutu is not None, "kutu": kutu}
        return en

    def ayrilma(self):
        e = self.en_yakin()
        k, rakam, ters = e["k"], e["rakam"], e["ters"]
        if rakam is None:
            return "işareti ters; rakamlar tutuyor"
        return ("işareti ters, ayrıca " if ters else "") + (
            "daha ilk anlamlı rakamda ayrılıyor" if k == 0 else
            "%s anlamlı rakamdan itibaren ayrılıyor" % sirayla(k + 1)) + \
            " (yazdığınız rakam %s)" % rakam

    def ver(self, tur, sinif, r, m=None):
        g = self.g
        sonuc = {"tur": tur, "sinif": sinif, "yanlislar": [], "kutu": None}
        kutu_notu = lambda k: " (Sizin %s değerinizle.)" % AD[k] if k else ""
        if tur == "sifir":
            ileti = "Yanlış: bu adımda hiçbir sonuç 0 değildir."
        elif tur == "yanlis" and r is not None:
            sonuc["yanlislar"] = sorted(y["ad"] for y in r)
            sonuc["kutu"] = next((y["kutu"] for y in r if y["kutu"]), None)
            # A slip that keeps the digits (the sign, h left out) is not said to part from them.
            rakamlari_tutar = all(y["ad"] in ("isaret", "h_yok") for y in r)
            ileti = "Yanlış" + (". " if rakamlari_tutar else ": " + self.ayrilma() + ". ") + \
                " Ya da: ".join(self.yanlis_metni(y)[0] for y in r) + kutu_notu(sonuc["kutu"])
        elif tur == "yanlis":
            ileti = "Yanlış: %s. Formülü ve yerine konan sayıları yeniden gözden geçirin." % self.ayrilma()
        elif tur == "gercek":
            ileti = ("Yanlış: bu, gerçek çözüm %s’in x = %s için değeri; yᵢ₊₁ kutusu RK-4’ün "
                     "yaklaşık değerini ister: yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6."
                     % (cozum_adi(), a.g_bicimi(a.ondalik(r))))
        elif tur == "on_kat":
            kat = {1: "on", 2: "yüz", 3: "bin"}[abs(r)]
            ileti = "Yanlış: rakamlar doğru, ama sayı %s kat %s: %s" % (
                kat, "küçük" if r > 0 else "büyük",
                "h’yi %s yerine %s mi aldınız?" % (a.PROBLEM["h"], a.g_bicimi(a.ondalik(a.h() / 10)))
                if r == 1 and self.ad != "y"
                else "h ile çarpmayı mı unuttunuz?" if r == -1 and self.ad != "y" and a.h() == Fraction(1, 10)
                else "ondalık ayırıcının yerini denetleyin.")
        elif tur == "basamak":
            sonuc["kutu"] = r["kutu"]
            ileti = ("Kısmen doğru: %s %s anlamlı basamağa kadar %s; %s anlamlı rakamdan itibaren "
                     "ayrılıyor (yazdığınız rakam %s).%s" % (
                         "kendi sayılarınızla hesaplanan değere" if r["kendi"] else "yazdığınız sayı",
                         sozle(r["k"]), "uyuyor" if r["kendi"] else "doğru", sirayla(r["k"] + 1),
                         r["rakam"], kutu_notu(r["kutu"])))
        elif tur == "erken":
            tek = len(r["adlar"]) == 1
            sonuc["kutu"] = (r["farklar"] or [None])[0]
            ileti = ("Kısmen doğru: %s (%s) %s yuvarlanıp kullanılınca çıkan değer bu. %s basamak "
                     "yazdığınız bir sonuç için %s erken yuvarlamışsınız: %s yuvarlamadan kullanın.%s"
                     % ("önceki değer" if tek else "önceki değerler",
                        ", ".join(AD[KUTU[x]] for x in r["adlar"]), r["nasil"], buyuk(sozle(g.n)),
                        "onu" if tek else "onları", "onu" if tek else "onları",
                        kutu_notu(sonuc["kutu"])))
        elif tur == "kesik":
            sonuc["kutu"] = (r.farklar or [None])[0]
            ileti = ("Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: %s "
                     "yuvarlanınca %s.%s" % (
                         "%s ondalığa" % sozle(self.ondalikla(r, g.n)) if self.ondalikla(r, g.n)
                         else "%s anlamlı basamağa" % sozle(g.n), self.basamakla(r, g.n)[1],
                         kutu_notu(sonuc["kutu"])))
        elif tur == "kendi":
            sonuc["kutu"] = r.farklar[0]
            if m is None:
                ileti = "Tutarlı%s: %s." % (", %s anlamlı basamakla" % sozle(g.n) if g.n < 6 else "",
                                            self.farkli_kutular(r))
            else:
                ileti = "Tutarlı, %s anlamlı basamağa kadar: %s.%s" % (
                    sozle(m), self.farkli_kutular(r), self.sifirlar(r, m))
        elif m is not None:
            ileti = "%s, %s anlamlı basamağa kadar: %s.%s" % (
                "Doğru" if tur == "dogru" else "Kısmen doğru", sozle(m), self.yuvarlanmis(r, m),
                self.sifirlar(r, m))
        else:
            yollar, sonuc["yanlislar"] = self.baska_yollar()
            sonuc["yanlislar"] = sorted(sonuc["yanlislar"])
            if tur == "tablo":
                ileti = "Doğru: tablodaki değerle aynı." + yollar
            elif r.aile == "adimda":
                ileti = "Doğru: adımda gösterilen değerle aynı." + yollar
            elif tur == "sinav":
                ileti = "Doğru, sınavdaki yuvarlamanızla: %s, %s yuvarlanmış.%s" % (
                    self.ref_adi(r), yuvarlamaya(self.adim.yuvarlama), yollar)
            elif tur == "dogru" and self.u(r)["ayni"]:
                ileti = "Doğru: %s tam olarak bu.%s%s" % (self.ref_adi(r), self.tablo_notu(r), yollar)
            elif tur == "dogru":
                ileti = "Doğru: %s.%s%s" % (self.yuvarlanmis(r, g.n), self.tablo_notu(r), yollar)
            else:
                tutan = ("yazdığınız sayı %s ondalıkla tutuyor" % sozle(self.ondalikla(r, g.n))
                         if self.ondalikla(r, g.n) else
                         "yazdığınız tek basamak tutuyor" if g.n == 1 else
                         "yazdığınız iki basamak da tutuyor" if g.n == 2 else
                         "yazdığınız %s basamağın hepsi tutuyor" % sozle(g.n))
                ileti = "Kısmen doğru: %s, ama tabloda altı anlamlı basamak var. %s.%s" % (
                    tutan, buyuk(self.yuvarlanmis(r, g.n)), yollar)
        if isinstance(r, Referans):
            sonuc["aile"] = r.aile
            if tur in ("kendi",):
                sonuc["kutular"] = list(r.farklar)
        R = self.adim.yuvarlama
        if R is not None and tur != "sifir" and not bicimde(g, R):
            ileti += " Sınavdaki yuvarlamanız %s; bu sayı %s yazılmış." % (
                yuvarlama_adi(R), yazilisi(g, R))
        sonuc["ileti"] = ileti
        return sonuc


def bicimde(g, R):
    """Whether g is written as the student rounds in an exam, R (tur, n)."""
    if R is None:
        return False
    tur, n = R
    return -g.son == n if tur == "ondalik" else g.n == n


def yuvarlama_adi(R):
    """"dört ondalık", "dört anlamlı basamak"."""
    return sozle(R[1]) + (" ondalık" if R[0] == "ondalik" else " anlamlı basamak")


def yuvarlamaya(R):
    return sozle(R[1]) + (" ondalığa" if R[0] == "ondalik" else " anlamlı basamağa")


def yazilisi(g, R):
    """How g is written, as R counts: "altı ondalıkla", "yedi anlamlı basamakla"."""
    if R[0] == "ondalik":
        return sozle(-g.son) + " ondalıkla" if -g.son > 0 else "ondalıksız"
    return sozle(g.n) + " anlamlı basamakla"


def denetle(i, tum, kutular, ad, metin, tutulanlar=True, yuvarlama=None):
    """What the rules say of `metin` typed for result `ad` (yi, k0.., y) of row i + 1, with
    the student's other boxes `kutular`, the student rounding in an exam as `yuvarlama` ((tur,
    n), or None): {tur, sinif, ileti, yanlislar, kutu, hata}."""
    return Adim(tum, i, dict(kutular, **{ad: metin}), tutulanlar, yuvarlama).yargi(ad)


# --- a row read as the student worked it

def _iyi(yargilar):
    """The result boxes judged right or right for the student's own numbers."""
    return sum(1 for ad in SONUCLAR if ad in yargilar and yargilar[ad]["sinif"] in ("dogru", "kendi"))


def _daha_iyi(yeni, eski, dolu):
    """Whether a reading of a row judges more of its result boxes right (or right for the
    student's own numbers) than another: two or more, and more than half of the `dolu` filled."""
    return _iyi(yeni) > _iyi(eski) and _iyi(yeni) >= 2 and 2 * _iyi(yeni) > dolu


def _hepsi(i, tum, kutular, tutulanlar, yuvarlama):
    adim = Adim(tum, i, kutular, tutulanlar, yuvarlama)
    return {ad: adim.yargi(ad) for ad in ("yi",) + SONUCLAR if ad in kutular}


def _yi_adaylari(y, R):
    """The roundings of the table's yᵢ a student may have worked a row from: to 3, 4 and 5
    significant digits, to 3, 4 and 5 decimals where that keeps three places, and as they
    round in an exam; each value once, the first way, and none the table's yᵢ itself:
    [(text, how)]."""
    yollar = [("anlamli", r) for r in (3, 4, 5)] + [("ondalik", r) for r in (3, 4, 5)]
    if R is not None and tuple(R) not in yollar:
        yollar.append(tuple(R))
    sonuc, gorulen = [], {y}
    for tur, r in yollar:
        metin_ = metin(y, r) if tur == "anlamli" else ondalikli(y, r)
        # 0, a yᵢ below the last decimal kept, keeps no place at all.
        if ks(metin_) != 0 and ks(metin_) not in gorulen and yerleri(ks(metin_), tur, r) >= 3:
            gorulen.add(ks(metin_))
            sonuc.append((metin_, (tur, r)))
    return sonuc


def satiri_denetle(i, tum, kutular, tutulanlar=True, yuvarlama=None):
    """Every filled box of row i + 1 judged, the row read as the student worked it where its
    boxes say so, and said so in a note under the empty box the reading concerns:
    - the textbook's numbering: k0 empty, k1 and at least one of k2, k3 filled, read as the
      program's k0..k2 (the textbook's k1..k4 being the program's k0..k3);
    - then an own yᵢ not typed: yᵢ empty (not in row 1) and k0 filled, the table's yᵢ
      rounded (_yi_adaylari) such that k0 is -h times it, rounded or exactly, taken as typed;
    each where the result boxes it judges right, or right for the student's own numbers, are
    more than without it, two or more, and more than half of those filled; the most such, the
    first. A
    note: {tur: "okuma", sinif: "bilgi", ileti}. Returns {box: verdict}."""
    kutular = {k: v for k, v in kutular.items() if str(v).strip() != ""}
    dolu = sum(1 for ad in SONUCLAR if ad in kutular)
    okunan, yargilar, notlar = kutular, _hepsi(i, tum, kutular, tutulanlar, yuvarlama), {}
    kitap = False
    if "k0" not in okunan and "k1" in okunan and ("k2" in okunan or "k3" in okunan) and \
       _iyi(yargilar) < dolu:
        kaymis = {("k%d" % (int(ad[1]) - 1) if ad in ("k1", "k2", "k3") else ad): v
                  for ad, v in okunan.items()}
        y2 = _hepsi(i, tum, kaymis, tutulanlar, yuvarlama)
        if _daha_iyi(y2, yargilar, dolu):
            okunan, yargilar, kitap = kaymis, y2, True
            kutular_ = [ad for ad in ("k1", "k2", "k3") if ad in kutular]
            notlar["k0"] = ("Bu satırın %s kutularındaki sayılar, ders kitabının numaralamasıyla "
                            "programın %s değerleri: kitaplar artımları k1…k4 diye, program k0…k3 "
                            "diye numaralar. Öyle denetlendi." % (
                                ve_ile(kutular_), ve_ile(["k%d" % (int(k[1]) - 1) for k in kutular_])))
    if "yi" not in okunan and i > 0 and "k0" in okunan and _iyi(yargilar) < dolu:
        g = oku(okunan["k0"])
        en = None
        for metin_, nasil in _yi_adaylari(ks(tum[i][0]["y"]), yuvarlama):
            if not isinstance(g, Sayi) or not tutar(g, a.h() * a.f(ks(metin_))):
                continue
            y2 = _hepsi(i, tum, dict(okunan, yi=metin_), tutulanlar, yuvarlama)
            if _daha_iyi(y2, yargilar, dolu) and (en is None or _iyi(y2) > _iyi(en[2])):
                en = (metin_, nasil, y2)
        if en:
            metin_, nasil, yargilar = en
            del yargilar["yi"]
            notlar["yi"] = ("yᵢ kutusu boş, ama bu satırın sonuçları yᵢ = %s ile, tablodaki yᵢ’nin "
                            "(%s) %s yuvarlanmış hâliyle hesaplanmış. Öyle denetlendi." % (
                                metin_, tum[i][0]["y"], yuvarlamaya(nasil)))
    if kitap:
        yargilar = {("k%d" % (int(ad[1]) + 1) if ad in ("k0", "k1", "k2") else ad): v
                    for ad, v in yargilar.items()}
    for ad, ileti in notlar.items():
        yargilar[ad] = {"tur": "okuma", "sinif": "bilgi", "yanlislar": [], "kutu": None,
                        "ileti": ileti}
    return yargilar


# --- the hand calculations


def metin(q, n):
    """q rounded to n significant digits, written with all n (as a calculator shows them)."""
    return a.anlamli(q, n, sifirlarla=True)


def ondalikli(q, r):
    return format(a.ondalik(q).quantize(Decimal(1).scaleb(-r), rounding=ROUND_HALF_UP), "f")


# The kinds of verdict, and those of right work with the table's numbers.
TURLER = ("tablo", "dogru", "az", "kendi", "erken", "kesik", "basamak", "gercek", "on_kat",
          "yanlis", "sifir", "gecersiz", "kendi_yi")
SAG = {"tablo", "dogru", "az"}


class Durumlar:
    """The table of cases: each input once, with one verdict; a second, different verdict
    for the same input is an error of the model."""

    def __init__(self, tum):
        self.tum = tum
        self.liste = []
        self.gorulen = {}

    def ekle(self, i, kutular, ad, yazilan, plan, neden):
        """Adds the case, its verdict from the rules; `plan` is the kinds the calculation
        can end in (what the student meant), `neden` says what the calculation was."""
        kutular = dict(kutular)
        y = denetle(i, self.tum, kutular, ad, yazilan)
        if y["tur"] not in plan:
            raise AssertionError("row %d %s %r (%s) with %r: the rules say %s, the plan %s"
                                 % (i + 1, ad, yazilan, neden, kutular, y, plan))
        durum = [i, kutular, ad, yazilan, y["tur"], y["sinif"], y["yanlislar"] if y["tur"] != "gecersiz"
                 else [y["hata"]], y["kutu"], y["ileti"]]
        anahtar = (i, tuple(sorted(kutular.items())), ad, yazilan)
        if anahtar in self.gorulen and self.gorulen[anahtar] != durum:
            raise AssertionError("two verdicts for one input: %r and %r"
                                 % (self.gorulen[anahtar], durum))
        if anahtar not in self.gorulen:
            self.gorulen[anahtar] = durum
            self.liste.append(durum)
        return y


def zincir(durumlar, i, kutular, yazim, plan, neden, y=None, girdi=None):
    """A step worked box by box from y (the printed yᵢ unless given), each result written
    by `yazim` and typed, the next worked from `girdi(result, exact, typed)` (the typed value
    by default). Returns the boxes typed."""
    p = durumlar.tum[i][0]
    d = {"y": ks(p["y"]) if y is None else y}
    kutular = dict(kutular)
    for ad in SONUCLAR:
        tam = a.formul(ad, d)
        yazilan = yazim(tam)
        durumlar.ekle(i, kutular, ad, yazilan, plan(ad), neden)
        kutular[ad] = yazilan
        if ad != "y":
            d[ad] = girdi(ad, tam, ks(yazilan)) if girdi else ks(yazilan)
    return kutular


def sinav_kutulari(tum, i, R=("ondalik", 4)):
    """The boxes of row i + 1 in the exam style: the student's own y carried from row 1 and
    every result, each worked from the typed numbers before it, rounded as R says (to four
    decimals unless it says otherwise)."""
    yuvarlanmis = (lambda q: ondalikli(q, R[1])) if R[0] == "ondalik" else (lambda q: metin(q, R[1]))
    y = Fraction(a.PROBLEM["y0"])  # row 1's y is the problem's y(0)
    for m in range(i + 1):
        kutular = {"yi": yuvarlanmis(y)}
        d = {"y": ks(kutular["yi"])}
        for ad in SONUCLAR:
            kutular[ad] = yuvarlanmis(a.formul(ad, d))
            d[ad] = ks(kutular[ad])
        y = d["y"]
    return kutular


def sinav_durumlari(tum):
    """The exam style's cases: [(row index, the other boxes, result, what is typed, R, kind,
    class, slips, box, sentence)]. In rows from the first to the last, for each way of
    rounding: the student's chain carried from row 1, every box written as they round (right
    in their rounding); the same chain with one result written to more digits, and one to
    fewer, than they round to (told so); and one with a slip in k1 on their numbers, written
    to seven digits (wrong, and told so too)."""
    durumlar = []
    for R in (("ondalik", 4), ("anlamli", 4), ("ondalik", 6), ("anlamli", 3)):
        for i in (0, 1, 4, 10, 23, 29):
            kutular = sinav_kutulari(tum, i, R)
            # Right in their rounding; or, where the carried y has drifted from the table's
            # with the roundings of earlier rows, their own yᵢ (right to fewer digits, or
            # their own) and the work right from it: never wrong.
            plan = {ad: {"sinav", "tablo", "dogru", "kendi", "kendi_yi", "az"} for ad in kutular}
            secenekler = [(kutular, plan, "the chain as they round")]
            # k1 unrounded, then to one digit fewer than they round to: the rest as before.
            d = {"y": ks(kutular["yi"]), "k0": ks(kutular["k0"])}
            tam = a.formul("k1", d)
            uzun = dict(kutular, k1=metin(tam, 9))
            kisa_n = R[1] - 1
            kisa = dict(kutular, k1=ondalikli(tam, kisa_n) if R[0] == "ondalik" else metin(tam, kisa_n))
            secenekler.append((uzun, {"k1": {"dogru", "az", "tablo", "kendi"}}, "k1 to nine digits"))
            secenekler.append((kisa, {"k1": {"az", "dogru", "erken", "kesik", "tablo", "kendi"}}, "k1 to fewer"))
            kaymis = dict(kutular, k1=metin(YANLISLAR["k_yarim_degil"][1](d, 1, None), 7))
            secenekler.append((kaymis, {"k1": {"yanlis"}}, "a slip in k1, to seven digits"))
            for kutu_takimi, planlar, neden in secenekler:
                for ad, yazilan in kutu_takimi.items():
                    if ad not in planlar:
                        continue
                    y = denetle(i, tum, kutu_takimi, ad, yazilan, yuvarlama=R)
                    if y["tur"] not in planlar[ad]:
                        raise AssertionError("row %d %s %r (%s, %s): the rules say %s, the plan %s"
                                             % (i + 1, ad, yazilan, neden, R, y, planlar[ad]))
                    if neden != "the chain as they round" and "Sınavdaki yuvarlamanız" not in y["ileti"]:
                        raise AssertionError("row %d %s %r (%s, %s): not told it is not so rounded: %s"
                                             % (i + 1, ad, yazilan, neden, R, y["ileti"]))
                    durumlar.append([i, {k: v for k, v in kutu_takimi.items() if k != ad}, ad, yazilan,
                                     list(R), y["tur"], y["sinif"], y["yanlislar"], y["kutu"], y["ileti"]])
    return durumlar


def okuma_durumlari(tum):
    """A row read as the student worked it, in rows from the first to the last: [(row index,
    the boxes, {box: [kind, class, sentence]})]. Worked from the table's yᵢ rounded to four
    significant digits and to three decimals, each result to seven digits from the one
    before as typed, the yᵢ box left empty (the own yᵢ is found and said), and typed (the
    same verdicts, but yᵢ's own); the printed k0..k2 in the boxes k1..k3, with k0 empty, and
    the next y right (the textbook's numbering found and said); and a row whose own yᵢ no
    rounding of the table's gives (nothing is found)."""
    durumlar = []

    def ekle(i, kutular, bekle):
        yargilar = satiri_denetle(i, tum, kutular)
        notlar = [ad for ad, y in yargilar.items() if y["tur"] == "okuma"]
        if notlar != bekle:
            raise AssertionError("row %d with %r: notes under %s, the plan %s (%s)"
                                 % (i + 1, kutular, notlar, bekle, yargilar))
        durumlar.append([i, kutular, {ad: [y["tur"], y["sinif"], y["ileti"]] for ad, y in yargilar.items()}])

    for i in (1, 4, 10, 18, 23, 29):
        p = yazilanlar(tum[i][0])
        for yi in (metin(p["y"], 4), ondalikli(p["y"], 3)):
            d, kutular = {"y": ks(yi)}, {}
            for ad in SONUCLAR:
                kutular[ad] = metin(a.formul(ad, d), 7)
                d[ad] = ks(kutular[ad])
            ekle(i, kutular, ["yi"] if ks(yi) != p["y"] else [])
            ekle(i, dict(kutular, yi=yi), [])
        kitap = {"k%d" % (j + 1): metin(p["k%d" % j], 6) for j in range(3)}
        ekle(i, dict(kitap, y=metin(a.formul("y", p), 7)), ["k0"])
        # An own yᵢ four units off at its fourth digit: no rounding of the table's.
        d, kutular = {"y": ks(metin(p["y"], 4)) + 4 * Fraction(10) ** (a.ondalik(p["y"]).adjusted() - 3)}, {}
        for ad in ("k0", "k1", "k2"):
            kutular[ad] = metin(a.formul(ad, d), 7)
            d[ad] = ks(kutular[ad])
        ekle(i, kutular, [])
    return durumlar


# Text that is no number, and what it is named.
GECERSIZLER = (
    ("", "bos"), ("abc", "harf"), ("1,2,3", "cok_sayi"), ("1e999", "cok_buyuk"),
    ("9" * 300, "cok_uzun"), ("-0.1\t-0.095 -0.09525 -0.090475", "cok_sayi"),
    ("0.9o4", "harf"), ("--0.0859596", "cift_isaret"), ("-0.0859596.", "sonda_ayirici"),
    ("0,904837,", "sonda_ayirici"), ("-0.085 9596", "bosluk"), ("-8.59596·10^-2", "us_bicimi"),
    ("-8.59596×10⁻²", "us_bicimi"), ("-0.０８５９５９６", "rakam_bicimi"),
    ("-٠٫٠٨٥٩٥٩٦", "rakam_bicimi"),
    # One significant digit more than is read.
    ("-0.0" + "8" * 31, "cok_uzun"))


def ogrenci_durumlari(tum, satirlar=None):
    """[(row index, the student's other boxes, result, what is typed, kind, class, slips
    named, the box it rests on, the sentence)], in the rows `satirlar` (indices; all of
    them by default)."""
    durumlar = Durumlar(tum)
    for i in range(len(tum)):
        if satirlar is not None and i not in satirlar:
            continue
        p = tum[i][0]
        printed = yazilanlar(p)
        # At full precision, ten digits typed: right everywhere.
        zincir(durumlar, i, {}, lambda q: metin(q, 10), lambda ad: {"tablo", "dogru"},
               "full precision", girdi=lambda ad, tam, yazilan: tam)
        # To six digits, the next from what was typed: right, each from right numbers.
        zincir(durumlar, i, {}, lambda q: metin(q, 6), lambda ad: {"tablo", "dogru"}, "six digits")
        # Exam style: the student's own y, carried from row 1, everything to four decimals.
        yi = sinav_kutulari(tum, i)["yi"]
        durumlar.ekle(i, {}, "yi", yi, {"tablo", "az", "kendi_yi"}, "the own y to four decimals")
        # Where the values fall under 0.00005 (another problem's last rows) four decimals
        # are 0, which the student who has not said they round so is told is wrong.
        kutular = zincir(durumlar, i, {"yi": yi}, lambda q: ondalikli(q, 4),
                         lambda ad: SAG | {"kendi", "sifir"}, "four decimals from the own y", y=ks(yi))
        if kutular != sinav_kutulari(tum, i):
            raise AssertionError("row %d: the exam-style boxes, worked twice, differ" % (i + 1))
        # Each slip, then the rest worked rightly from it, to seven digits.
        for j, ad in enumerate(SONUCLAR):
            dogru = a.formul(ad, printed)
            for y, (sonuclar, deger) in YANLISLAR.items():
                if ad not in sonuclar:
                    continue
                kaymis = deger(printed, j, dogru)
                ustteki = {k: metin(printed[k], 6) for k in KLER[:j]}
                for n, plan in ((4, SAG | {"yanlis", "kesik", "erken"}), (7, SAG | {"yanlis", "erken"})):
                    yazilan = metin(kaymis, n)
                    v = durumlar.ekle(i, ustteki, ad, yazilan, plan, "the slip %s, %d digits" % (y, n))
                    if v["tur"] == "yanlis" and y not in v["yanlislar"]:
                        raise AssertionError("row %d %s %r: the slip %s is not named (%s)"
                                             % (i + 1, ad, yazilan, y, v))
                if ad != "y":
                    onceki = dict(ustteki, **{ad: yazilan})
                    _sonrasi(durumlar, i, onceki, j, printed, ks(yazilan), y)
        # Rounded and cut to three, four and five digits; the sign; an early rounding.
        for j, ad in enumerate(SONUCLAR):
            tam = a.formul(ad, printed)
            for n in (3, 4, 5):
                durumlar.ekle(i, {}, ad, metin(tam, n), SAG, "rounded to %d" % n)
                kesik = a.anlamli(tam, n, ROUND_DOWN, sifirlarla=True)
                if ks(kesik) != yuvarla(tam, n):
                    durumlar.ekle(i, {}, ad, kesik, {"kesik", "az", "erken"}, "cut to %d" % n)
            # Its six digits ten times too small (h = 0.01 for a k), or a hundred times; the
            # next y ten times too large.
            for c in ((Fraction(1, 10), Fraction(1, 100)) if ad != "y" else (Fraction(10),)):
                durumlar.ekle(i, {}, ad, metin(yuvarla(tam, 6) * c, 6), {"on_kat"},
                              "its digits times %s" % c)
            if ad == "y":
                # The true solution at the next point, to seven and to nine digits.
                for n in (7, 9):
                    durumlar.ekle(i, {}, ad, metin(gercek_cozum((i + 1) * a.h()), n),
                                  SAG | {"gercek", "kesik", "basamak", "erken"},
                                  "exp(-x) to %d digits" % n)
            # Right to seven digits, its eighth two units off either way: right in part.
            sekiz = yuvarla(tam, 8)
            birim = Fraction(10) ** (a.ondalik(abs(sekiz)).adjusted() - 7)
            for fark in (2, -2):
                durumlar.ekle(i, {}, ad, metin(sekiz + fark * birim, 8),
                              SAG | {"basamak", "erken", "kesik"},
                              "right to seven digits, %+d at the eighth" % fark)
            tablodaki = p["k"][j] if j < 4 else (tum[i + 1][0]["y"] if i + 1 < len(tum) else None)
            if tablodaki:
                # The table's value with a decimal comma, a true minus sign and spaces around,
                # and with marks of direction pasted around it.
                durumlar.ekle(i, {}, ad, "  " + tablodaki.replace(".", ",").replace("-", "\u2212") + " ",
                              {"tablo"}, "the table's value, written otherwise")
                durumlar.ekle(i, {}, ad, "\u200e\u2066" + tablodaki + "\u2069", {"tablo"},
                              "the table's value with marks of direction")
                ters = tablodaki[1:] if tablodaki.startswith("-") else "-" + tablodaki
                v = durumlar.ekle(i, {}, ad, ters, {"yanlis"}, "the other sign")
                if "isaret" not in v["yanlislar"]:
                    raise AssertionError("row %d %s: the sign not named" % (i + 1, ad))
            if j > 0:
                # The k's before it rounded to three digits, the result typed to seven.
                e = dict(printed, **{k: yuvarla(printed[k], 3) for k in KLER[:j]})
                durumlar.ekle(i, {}, ad, metin(a.formul(ad, e), 7), {"erken"} | SAG,
                              "early rounding")
    _on_iki_basamak(durumlar)
    for metin_ in ("0", "-0.000"):
        durumlar.ekle(1, {}, "k1", metin_, {"sifir"}, "nought")
    # As many significant digits as are read: a number, judged.
    durumlar.ekle(1, {}, "k1", metin(a.formul("k1", yazilanlar(tum[1][0])), 30), SAG,
                  "thirty digits")
    for metin_, hata in GECERSIZLER:
        durumlar.ekle(1, {}, "k1", metin_, {"gecersiz"}, "no number")
        if durumlar.liste[-1][6] != [hata]:
            raise AssertionError("%r: %s, not %s" % (metin_, durumlar.liste[-1][6], hata))
    return durumlar.liste


def _on_iki_basamak(durumlar):
    """A calculator's display of twelve digits: the student's own yᵢ, the row before's value
    from its printed numbers to fifteen digits (as many as a spreadsheet keeps) where it has
    more than twelve that are not zeros, and k0 worked from it as the display shows it,
    rounded to twelve, typed to fifteen: an early rounding."""
    for i in range(1, len(durumlar.tum)):
        v = a.formul("y", yazilanlar(durumlar.tum[i - 1][0]))
        yi = metin(v, 15)
        if yuvarla(ks(yi), 12) == ks(yi):
            continue
        durumlar.ekle(i, {}, "yi", yi, {"dogru"}, "the own y to fifteen digits")
        durumlar.ekle(i, {"yi": yi}, "k0", metin(a.formul("k0", {"y": yuvarla(v, 12)}), 15),
                      {"erken"}, "k0 from the own y as a display of twelve digits shows it")


def _sonrasi(durumlar, i, kutular, j, printed, kaymis, yanlis):
    """After a slip in result j: the rest of the step worked rightly from the slipped value,
    each result to seven digits, the next from what was typed. Each later result is right
    for the student's own numbers, resting on a box it reads (or one such box stands on)
    from the slip's on, unless it is right anyway."""
    d = dict(printed)
    d[SONUCLAR[j]] = kaymis
    for ad in SONUCLAR[j + 1:]:
        yazilan = metin(a.formul(ad, d), 7)
        v = durumlar.ekle(i, kutular, ad, yazilan, SAG | {"kendi"}, "after the slip " + yanlis)
        if v["tur"] == "kendi" and v["kutu"] not in SONUCLAR[j:SONUCLAR.index(ad)]:
            raise AssertionError("row %d %s after the slip %s in %s rests on %s"
                                 % (i + 1, ad, yanlis, SONUCLAR[j], v["kutu"]))
        if ad == SONUCLAR[j + 1] and v["tur"] == "kendi" and metin(a.formul(ad, d), 8) != yazilan + "0":
            # The same with a 0 after its seven digits, which is not its eighth: right for
            # their own numbers to seven digits, where no early rounding or cut gives it.
            durumlar.ekle(i, kutular, ad, yazilan + "0", {"kendi", "erken", "kesik"},
                          "after the slip %s, a 0 after seven digits" % yanlis)
        kutular = dict(kutular, **{ad: yazilan})
        if ad != "y":
            d[ad] = ks(yazilan)
