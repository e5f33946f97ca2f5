"""An independent model of how the page marks a student's own numbers in a row's step, in
exact rational arithmetic (Python's fractions and decimal modules); none of it is the page's
code. It holds the marking rules as the students' guide states them, and a table of hand
calculations a student makes, in every row, each with the verdict the rules give it:

- carried at full precision, each result typed to ten digits;
- to six digits, each result typed as rounded and the next worked from what was typed;
- exam style, from the student's own yᵢ carried from row 1, everything to four decimals;
- each common slip, then the rest of the step worked rightly from the slipped number;
- a result rounded, and cut, to three, four and five digits;
- the table's value with the other sign; an early rounding; input that is no number.

Every case states what kind of verdict the rules give it and which of the student's boxes
it rests on. Where the plan of a calculation (what the student meant: right, a slip, a cut)
and the rules disagree, or one input is given two verdicts, the model stops with an error.

The rules: a number agrees with a value when it is that value or its rounding, half up, to
the digits typed. The values a result is checked against are the table's; the formula's on
the row's printed numbers, each k either printed or carried exactly from the ones before it
(right); and the formula's on the student's own numbers in the boxes above it and their own
yᵢ (their own). In this order: the table's value ("tablo"); right to six digits or more
("dogru") or fewer ("az"), naming a slip that gives the same number exactly (but not the
value of another box or row, which a right number often matches); right for the
student's own numbers ("kendi", resting on the first own box that differs from the table);
a cut ("kesik"); a slip, made on any of these numbers ("yanlis", naming it); an early
rounding, the numbers before it rounded to fewer digits than typed ("erken"); wrong."""
from decimal import ROUND_DOWN, ROUND_HALF_UP, Decimal, InvalidOperation
from fractions import Fraction
import re

import adim_modeli as a

H = Fraction(1, 10)
KLER = ("k0", "k1", "k2", "k3")
SONUCLAR = KLER + ("y",)


def ks(text):
    return Fraction(Decimal(text))


def yazilanlar(satir):
    """A printed row's y and k0..k3 as exact values."""
    return {"y": ks(satir["y"]), **{k: ks(v) for k, v in zip(KLER, satir["k"])}}


def yuvarla(q, n, kip=ROUND_HALF_UP):
    return Fraction(Decimal(a.anlamli(q, n, kip))) if q != 0 else q


def ondaliga(q, r):
    """q rounded half up to r decimals."""
    return Fraction(a.ondalik(q).quantize(Decimal(1).scaleb(-r), rounding=ROUND_HALF_UP))


def rakam_sayisi(metin):
    """The significant digits written in a number: those after the leading zeros."""
    return max(len(re.sub(r"[^0-9]", "", metin.split("e")[0]).lstrip("0")), 1)


# The slips: the results each can give, and its value from the values d and the right value v.
def _agirlikli(d, w):
    return sum(c * d[k] for c, k in zip(w, KLER))


YANLISLAR = {
    "h_yok": (KLER, lambda d, j, v: -(d["y"] if j == 0 else d["y"] + d["k%d" % (j - 1)] / 2
                                     if j < 3 else d["y"] + d["k2"])),
    "k_yarim_degil": (("k1", "k2"), lambda d, j, v: -H * (d["y"] + d["k%d" % (j - 1)])),
    "k_yarim": (("k3",), lambda d, j, v: -H * (d["y"] + d["k2"] / 2)),
    "k_eklenmemis": (("k1", "k2", "k3"), lambda d, j, v: -H * d["y"]),
    "numaralama": (("k1", "k2", "k3"), lambda d, j, v: d["k%d" % (j - 1)]),
    "isaret": (SONUCLAR, lambda d, j, v: -v),
    "agirliklar": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (1, 1, 1, 1)) / 6),
    "agirliklar_2112": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (2, 1, 1, 2)) / 6),
    "ortalama": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (1, 1, 1, 1)) / 4),
    "alti_yok": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (1, 2, 2, 1))),
    "tek_terime_k3": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (1, 2, 2, 0)) + d["k3"] / 6),
    "tek_terime_k0": (("y",), lambda d, j, v: d["y"] + _agirlikli(d, (0, 2, 2, 1)) + d["k0"] / 6),
    "y_eklenmemis": (("y",), lambda d, j, v: _agirlikli(d, (1, 2, 2, 1)) / 6),
    "artim_cikarilmis": (("y",), lambda d, j, v: d["y"] - _agirlikli(d, (1, 2, 2, 1)) / 6),
}


def oku(metin):
    """(value, digits typed) of what a student typed, or the name of what is wrong with it."""
    m = str(metin).replace("\u2212", "-").replace("\u2013", "-").replace("\u00a0", " ").strip()
    if m == "":
        return "bos"
    if len(m) > 70:
        return "cok_sayi" if re.search(r"\s", m) else "cok_uzun"
    if re.match(r"^[+-]\s*[+-]\s*[\d.,]", m):
        return "cift_isaret"
    e = re.match(r"^([+-])\s*(.*)$", m)
    isaret, govde = (e.group(1), e.group(2)) if e else ("", m)
    if re.search(r"\s", govde) or re.search(r"[+-].*\d", re.sub(r"[eE][+-]", "", govde, 1)):
        return "cok_sayi"
    if re.match(r"^\d*[.,]?\d+[.,]$", govde):
        return "sonda_ayirici"
    if len(re.findall(r"[.,]", govde)) > 1:
        return "cok_sayi"
    s = re.match(r"^(\d*)(?:[.,](\d*))?(?:[eE]([+-]?\d+))?$", govde)
    if not s or (s.group(1) + (s.group(2) or "")) == "":
        return "harf"
    if abs(int(s.group(3) or 0)) > 30:
        return "cok_buyuk"
    rakamlar = (s.group(1) + (s.group(2) or "")).lstrip("0")
    if len(rakamlar) > 30:
        return "cok_uzun"
    try:
        deger = Fraction(Decimal(isaret + (s.group(1) or "0") + "." + (s.group(2) or "") + "e" +
                                 (s.group(3) or "0")))
    except InvalidOperation:
        return "harf"
    return deger, max(len(rakamlar), 1)


def tutar(g, n, v):
    return g == v or g == yuvarla(v, n)


def kumeler(j, p, kendi):
    """The values result j can be worked from: (d, the student's own boxes in them that
    differ from the table), the table's own first. A k is the printed one (with the printed
    yᵢ), the one in the student's box, or the exact value from the ones before it."""
    dogru = {"y": p["y"]}
    for m, k in enumerate(KLER):
        dogru[k] = a.formul(k, dogru)
    ylar = [(p["y"], ())] + ([(kendi["yi"], ("yi",))] if "yi" in kendi and kendi["yi"] != p["y"]
                             else [])
    sonuc = []
    for y, farklar in ylar:
        kume = [({"y": y}, farklar)]
        for k in KLER[:min(j, 4)]:
            yeni = []
            for d, fk in kume:
                secenekler = [a.formul(k, d)] + ([p[k]] if y == p["y"] and not farklar else [])
                if k in kendi:
                    secenekler.append(kendi[k])
                gorulen = []
                for s_, v in enumerate(secenekler):
                    if v in gorulen:
                        continue
                    gorulen.append(v)
                    sapma = (k in kendi and s_ == len(secenekler) - 1 and v != p[k] and
                             v != dogru[k])
                    yeni.append((dict(d, **{k: v}), fk + ((k,) if sapma else ())))
            kume = yeni
        sonuc.extend(kume)
    return sorted(sonuc, key=lambda e: len(e[1]))


def denetle(i, tum, kutular, ad, metin):
    """(kind, slips named, the box it rests on) for what is typed for result `ad` of row
    i + 1, with the student's other boxes `kutular` ({yi, k0.., y}: text as typed)."""
    g = oku(metin)
    if isinstance(g, str):
        return "gecersiz", [g], None
    g, n = g
    yazilan = tum[i][0]
    p = yazilanlar(yazilan)
    kendi = {}
    for k, v in kutular.items():
        o = oku(v)
        if not isinstance(o, str):
            kendi[k] = o[0]
    j = SONUCLAR.index(ad)
    tablodaki = yazilan["k"][j] if j < 4 else (tum[i + 1][0]["y"] if i + 1 < len(tum) else None)
    tablo = ks(tablodaki) if tablodaki is not None else None
    if tablo is not None and g == tablo:
        return "tablo", [], None
    if g == 0:
        return "yanlis", [], None
    kaynaklar = [(a.formul(ad, d), d, fk) for d, fk in kumeler(j, p, kendi)]
    if tablo is not None:
        kaynaklar.insert(0, (tablo, p, "tablo"))
    dogrular = [e for e in kaynaklar if not e[2] or e[2] == "tablo"]
    kendiler = [e for e in kaynaklar if e[2] and e[2] != "tablo"]

    yanlislar = {}  # name: (given exactly, the box of the values it was made on)
    for v, d, fk in kaynaklar:
        for y, (sonuclar, deger) in YANLISLAR.items():
            if ad not in sonuclar or (fk == "tablo" and y != "isaret"):
                continue
            s_ = deger(d, j, v)
            if g == s_ or (n >= 3 and tutar(g, n, s_)):
                onceki = yanlislar.get(y)
                kutu = fk[0] if fk and fk != "tablo" else None
                yanlislar[y] = ((onceki[0] if onceki else False) or g == s_,
                                onceki[1] if onceki else kutu)
    for m, (diger, _) in enumerate(tum):
        if m != i:
            v = ks(diger["k"][j] if j < 4 else diger["y"])
            if g == v or (n >= 3 and tutar(g, n, v)):
                yanlislar.setdefault("baska_satir", (g == v, None))
    # Beside a right number: the slips that give it exactly, not another value copied.
    tam_yanlislar = sorted(y for y, (tam, _) in yanlislar.items()
                           if tam and y not in ("numaralama", "baska_satir"))

    if any(g == v for v, _, fk in dogrular if fk != "tablo") or \
       any(tutar(g, n, v) for v, _, _ in dogrular):
        return ("dogru" if n >= 6 else "az"), tam_yanlislar, None
    for v, _, fk in kendiler:
        if tutar(g, n, v):
            return "kendi", tam_yanlislar, fk[0]
    for v, _, fk in dogrular + kendiler:
        if not tutar(g, n, v) and g == yuvarla(v, n, ROUND_DOWN):
            return "kesik", [], (fk[0] if fk and fk != "tablo" else None)
    if yanlislar:
        kutu = next((k for _, k in yanlislar.values() if k), None)
        return "yanlis", sorted(yanlislar), kutu
    erken = erken_yuvarlama(g, n, ad, dogrular + kendiler)
    if erken:
        return "erken", [], erken[0]
    return "yanlis", [], None


def erken_yuvarlama(g, n, ad, kaynaklar):
    """(the box it rests on,) of the first set of values that, rounded (the k's, or yᵢ too)
    to fewer significant digits than g has, or to decimals that leave fewer, gives g; or
    None."""
    girdiler = a.GIRDILER[ad]
    yuvarlamalar = [lambda q, r=r: yuvarla(q, r) for r in range(1, n)] + \
                   [lambda q, r=r: ondaliga(q, r) for r in range(1, 11)]
    for _, d, fk in kaynaklar:
        for adlar in ([x for x in girdiler if x != "y"], list(girdiler)):
            if not adlar:
                continue
            for yuvarlama in yuvarlamalar:
                e = dict(d)
                olur = True
                for x in adlar:
                    e[x] = yuvarlama(d[x])
                    olur = olur and e[x] != 0 and rakam_sayisi(a.g_bicimi(a.ondalik(e[x]))) < n
                if not olur or all(e[x] == d[x] for x in adlar):
                    continue
                if tutar(g, n, a.formul(ad, e)):
                    return (fk[0] if fk and fk != "tablo" else None,)
    return None


# --- the hand calculations


def metin(q, n):
    """q rounded to n significant digits, written with all n (as a calculator shows them)."""
    return a.anlamli(q, n, sifirlarla=True)


def ondalikli(q, r):
    return format(a.ondalik(q).quantize(Decimal(1).scaleb(-r), rounding=ROUND_HALF_UP), "f")


# The kinds of verdict, in the order the rules try them.
TURLER = ("tablo", "dogru", "az", "kendi", "kesik", "yanlis", "erken", "gecersiz")
SAG = {"tablo", "dogru", "az"}  # the verdicts of right work with the table's numbers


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
        tur, yanlislar, kutu = denetle(i, self.tum, kutular, ad, yazilan)
        if tur not in plan:
            raise AssertionError("row %d %s %r (%s) with %r: the rules say %s %s, the plan %s"
                                 % (i + 1, ad, yazilan, neden, kutular, tur, yanlislar, plan))
        anahtar = (i, tuple(sorted(kutular.items())), ad, yazilan)
        durum = [i, kutular, ad, yazilan, tur, yanlislar, kutu]
        if anahtar in self.gorulen and self.gorulen[anahtar] != durum:
            raise AssertionError("two verdicts for one input: %r and %r"
                                 % (self.gorulen[anahtar], durum))
        if anahtar not in self.gorulen:
            self.gorulen[anahtar] = durum
            self.liste.append(durum)
        return tur, yanlislar, kutu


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


def sinav_kutulari(tum, i):
    """The boxes of row i + 1 in the exam style: the student's own y carried from row 1 and
    every result, each worked from the typed numbers before it, to four decimals."""
    y = Fraction(1)
    for m in range(i + 1):
        kutular = {"yi": ondalikli(y, 4)}
        d = {"y": ks(kutular["yi"])}
        for ad in SONUCLAR:
            kutular[ad] = ondalikli(a.formul(ad, d), 4)
            d[ad] = ks(kutular[ad])
        y = d["y"]
    return kutular


def ogrenci_durumlari(tum):
    """[(row index, the student's other boxes, result, what is typed, kind, slips named, the
    box it rests on)]."""
    durumlar = Durumlar(tum)
    own_y = Fraction(1)
    for i in range(len(tum)):
        p = tum[i][0]
        printed = yazilanlar(p)
        # At full precision, ten digits typed: right everywhere.
        zincir(durumlar, i, {}, lambda q: metin(q, 10), lambda ad: SAG, "full precision",
               girdi=lambda ad, tam, yazilan: tam)
        # To six digits, the next from what was typed: right, or right for the typed ones.
        zincir(durumlar, i, {}, lambda q: metin(q, 6), lambda ad: SAG | {"kendi"}, "six digits")
        # Exam style: the student's own y, carried from row 1, everything to four decimals.
        yi = ondalikli(own_y, 4)
        kutular = zincir(durumlar, i, {"yi": yi}, lambda q: ondalikli(q, 4),
                         lambda ad: SAG | {"kendi"}, "four decimals from the own y",
                         y=ks(yi))
        own_y = ks(kutular["y"])
        if kutular != sinav_kutulari(tum, i):
            raise AssertionError("row %d: the exam-style boxes, worked twice, differ" % (i + 1))
        # Each slip, then the rest worked rightly from it, to seven digits.
        for j, ad in enumerate(SONUCLAR):
            d = dict(printed)
            dogru = a.formul(ad, d)
            for y, (sonuclar, deger) in YANLISLAR.items():
                if ad not in sonuclar:
                    continue
                kaymis = deger(d, j, dogru)
                ustteki = {k: metin(printed[k], 6) for k in KLER[:j]}
                # Typed to four digits, it may be a right rounding too, and then it is right,
                # or a right value cut; to seven, only where the slip gives the right number
                # exactly.
                for n, plan in ((4, SAG | {"yanlis", "kesik"}), (7, SAG | {"yanlis"})):
                    yazilan = metin(kaymis, n)
                    tur, adlar, _ = durumlar.ekle(i, ustteki, ad, yazilan, plan,
                                                  "the slip %s, %d digits" % (y, n))
                    if (tur == "yanlis" or (ks(yazilan) == kaymis and tur != "kesik")) and \
                       y not in adlar:
                        raise AssertionError("row %d %s %r: the slip %s is not named (%s %s)"
                                             % (i + 1, ad, yazilan, y, tur, adlar))
                    if tur != "yanlis" and n == 7 and ks(yazilan) != kaymis:
                        raise AssertionError("row %d %s: the slip %s, rounded, called right"
                                             % (i + 1, ad, y))
                if ad != "y":
                    onceki = {k: metin(printed[k], 6) for k in KLER[:j]}
                    onceki[ad] = yazilan
                    _sonrasi(durumlar, i, onceki, j, printed, ks(yazilan), y)
        # Rounded and cut to three, four and five digits; the sign; an early rounding.
        for j, ad in enumerate(SONUCLAR):
            tam = a.formul(ad, printed)
            for n in (3, 4, 5):
                durumlar.ekle(i, {}, ad, metin(tam, n), SAG, "rounded to %d" % n)
                kesik = a.anlamli(tam, n, ROUND_DOWN, sifirlarla=True)
                if ks(kesik) != yuvarla(tam, n):
                    durumlar.ekle(i, {}, ad, kesik, {"kesik", "az"}, "cut to %d" % n)
            tablodaki = p["k"][j] if j < 4 else (tum[i + 1][0]["y"] if i + 1 < len(tum) else None)
            if tablodaki:
                # The table's value with a decimal comma, a true minus sign and spaces around.
                durumlar.ekle(i, {}, ad, "  " + tablodaki.replace(".", ",").replace("-", "\u2212") + " ",
                              {"tablo"}, "the table's value, written otherwise")
                ters = tablodaki[1:] if tablodaki.startswith("-") else "-" + tablodaki
                tur, adlar, _ = durumlar.ekle(i, {}, ad, ters, {"yanlis"}, "the other sign")
                if "isaret" not in adlar:
                    raise AssertionError("row %d %s: the sign not named" % (i + 1, ad))
            if j > 0:
                # The k's before it rounded to three digits, the result typed to seven.
                e = dict(printed, **{k: yuvarla(printed[k], 3) for k in KLER[:j]})
                durumlar.ekle(i, {}, ad, metin(a.formul(ad, e), 7), {"erken"} | SAG,
                              "early rounding")
    for metin_, hata in (("", "bos"), ("abc", "harf"), ("1,2,3", "cok_sayi"),
                         ("1e999", "cok_buyuk"), ("9" * 300, "cok_uzun"),
                         ("-0.1\t-0.095 -0.09525 -0.090475", "cok_sayi"), ("0.9o4", "harf"),
                         ("--0.0859596", "cift_isaret"), ("-0.0859596.", "sonda_ayirici"),
                         ("0,904837,", "sonda_ayirici")):
        durumlar.ekle(1, {}, "k1", metin_, {"gecersiz"}, "no number")
        if durumlar.liste[-1][5] != [hata]:
            raise AssertionError("%r: %s, not %s" % (metin_, durumlar.liste[-1][5], hata))
    return durumlar.liste


def _sonrasi(durumlar, i, kutular, j, printed, kaymis, yanlis):
    """After a slip in result j: the rest of the step worked rightly from the slipped value,
    each result to seven digits, the next from what was typed. Each later result is right for
    the student's own numbers, resting on box j or one worked from it, unless it is right
    anyway."""
    d = dict(printed)
    d[SONUCLAR[j]] = kaymis
    for ad in SONUCLAR[j + 1:]:
        yazilan = metin(a.formul(ad, d), 7)
        tur, _, kutu = durumlar.ekle(i, kutular, ad, yazilan, SAG | {"kendi"},
                                     "after the slip " + yanlis)
        # It rests on the slip's box, or on a box worked from it that the result uses.
        if tur == "kendi" and kutu not in SONUCLAR[j:SONUCLAR.index(ad)]:
            raise AssertionError("row %d %s after the slip %s in %s rests on %s"
                                 % (i + 1, ad, yanlis, SONUCLAR[j], kutu))
        kutular = dict(kutular, **{ad: yazilan})
        if ad != "y":
            d[ad] = ks(yazilan)
