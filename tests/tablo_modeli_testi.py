"""The model of the table against the rows worked out by hand, so that the model can stand
as the expected output of the end-to-end tests."""
import os
import re
import struct
import unittest
from decimal import Decimal, getcontext
from fractions import Fraction

import degisken_degerleri
import tablo_modeli as m

# Row: x, y, k0, k1, k2, k3, exact value, as a hand calculation gives them.
ISLENMIS_SATIRLAR = {
    1: ("0", "1", "-0.1", "-0.095", "-0.09525", "-0.090475", "1"),
    2: ("0.1", "0.904837", "-0.0904837", "-0.0859596", "-0.0861858", "-0.0818652", "0.904837"),
    4: ("0.3", "0.740818", "-0.0740818", "-0.0703778", "-0.070563", "-0.0670255", "0.740818"),
    11: ("1", "0.36788", "-0.036788", "-0.0349486", "-0.0350406", "-0.0332839", "0.367879"),
    29: ("2.8", "0.0608102", "-0.00608102", "-0.00577697", "-0.00579217", "-0.00550181",
         "0.0608101"),
    30: ("2.9", "0.0550234", "-0.00550234", "-0.00522722", "-0.00524098", "-0.00497824",
         "0.0550233"),
}


def basilan_satir(satirlar, numara):
    x, y, k0, k1, k2, k3 = satirlar[numara - 1]
    return tuple(m.sayi(v) for v in (x, y, k0, k1, k2, k3, m.gercek_deger(x)))


def son_basamak_farki(a, b):
    """How many units of the sixth significant digit lie between two printed numbers."""
    birim = Decimal(10) ** (Decimal(b).adjusted() - 5)
    return abs(Decimal(a) - Decimal(b)) / birim


class TabloModeli(unittest.TestCase):
    def setUp(self):
        self.satirlar = m.tablo()

    def test_adim_tek_duyarlikli_0_1(self):
        (bit_deseni,) = struct.unpack(">f", bytes.fromhex("3DCCCCCD"))
        self.assertEqual(m.H, Fraction(bit_deseni))

    def test_islenmis_satirlar(self):
        for numara, beklenen in ISLENMIS_SATIRLAR.items():
            with self.subTest(satir=numara):
                self.assertEqual(basilan_satir(self.satirlar, numara), beklenen)

    def test_abscissalar_ondalik_okunur(self):
        self.assertEqual([m.sayi(x) for x, *_ in self.satirlar],
                         ["%g" % (i / 10) for i in range(30)])

    def test_yaklasik_ve_gercek_deger_on_uc_satirda_ayrilir(self):
        farklar = {}
        for numara in range(1, 31):
            _, y, *_, gercek = basilan_satir(self.satirlar, numara)
            if y != gercek:
                farklar[numara] = son_basamak_farki(y, gercek)
        self.assertEqual(sorted(farklar), [8, 11, 13, 17, 18, 21, 22] + list(range(25, 31)))
        self.assertEqual({n for n, fark in farklar.items() if fark == 2}, {25, 26, 27, 28})
        self.assertTrue(all(fark in (1, 2) for fark in farklar.values()))

    def test_gercek_deger_saklanan_abscissadan(self):
        self.assertEqual(basilan_satir(self.satirlar, 17)[6], "0.201896")
        self.assertEqual(basilan_satir(self.satirlar, 18)[6], "0.182683")
        self.assertEqual(m.sayi(m.gercek_deger(Fraction(29, 10))), "0.0550232")

    def test_uc_ordinat_adimi_tam_yarida_cifte_yuvarlanir(self):
        yarida = []
        for i, (_, y, k0, k1, k2, k3) in enumerate(self.satirlar[:-1]):
            s = m.genis(m.genis(m.genis(2 * k1 + k0) + 2 * k2) + k3)
            toplam = m.genis(y + m.genis(s / 6))
            # Halfway between two singles: one bit more than a single holds, and that bit set.
            if m.yuvarla(toplam, m.TEK + 1) == toplam != m.tek(toplam):
                yarida.append(i + 1)
        self.assertEqual(yarida, [7, 13, 15])

        def uzaga(y, k0, k1, k2, k3):
            s = m.genis(m.genis(m.genis(2 * k1 + k0) + 2 * k2) + k3)
            return m.yuvarla(m.genis(y + m.genis(s / 6)), m.TEK, bagda_cifte=False)

        satir_16 = m.tablo(ordinat=uzaga)[15]
        self.assertEqual((m.sayi(satir_16[1]), m.sayi(satir_16[2])), ("0.223131", "-0.0223131"))
        self.assertEqual((m.sayi(self.satirlar[15][1]), m.sayi(self.satirlar[15][2])),
                         ("0.22313", "-0.022313"))

    def test_ordinat_adiminin_genisligi(self):
        def tek_duyarlik(*a):
            return m.ordinat_adimi(*a, yuvarlama=m.tek)

        def cift_duyarlik(*a):
            return m.ordinat_adimi(*a, yuvarlama=lambda q: m.yuvarla(q, m.CIFT))

        self.assertEqual(m.sayi(m.tablo(ordinat=tek_duyarlik)[3][3]), "-0.0703777")
        self.assertEqual(m.tablo_metni(True, m.tablo(ordinat=cift_duyarlik)), m.tablo_metni(True))

    def test_degisken_problemlerin_ordinat_adimi_genislikten_bagimsiz(self):
        # The page's problems are checked on every platform against this model, which updates
        # y with the x87's 64 bits; long double is 53 bits with Visual Studio and 113 in
        # WebAssembly, and neither may change a held value.
        for katsayi, baslangic, adim in degisken_degerleri.problemler():
            a = [Fraction(katsayi), Fraction(baslangic), Fraction(adim)]
            genis = m.degisken_tablo(*a)
            for bit in (m.CIFT, 113):
                with self.subTest(problem=(katsayi, baslangic, adim), bit=bit):
                    self.assertEqual(m.degisken_tablo(*a, yuvarlama=lambda q: m.yuvarla(q, bit)),
                                     genis)

    def test_programin_problemi_degiskenlerin_yolundan_ayni(self):
        self.assertEqual(m.degisken_tablo(Fraction(-1), Fraction(1), Fraction(1, 10)), m.tablo())


def belge_metni(yol):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", yol),
              encoding="utf-8") as f:
        return f.read()


def belgedeki_farklar(yol):
    """A document's table of the places where the program and exact RK-4 part:
    {(row, column): (exact RK-4, in the table, cause)}."""
    return {(int(satir), sutun): (tam, tabloda, neden) for satir, sutun, tam, tabloda, neden in
            re.findall(r"^\| (\d+) \| (y|k[0-3]) \| (\S+) \| (\S+) \| ([^|]+?) \|$",
                       belge_metni(yol), re.M)}


# The English account of the digits and the students' Turkish guide, each with its words for
# the two causes of a differing place and its decimal separator in prose.
BELGELER = {
    "docs/digits.md": ({"saklanan": "stored y", "adim": "rounding in the step"}, "."),
    "OKUBENI.md": ({"saklanan": "saklanan y", "adim": "adımdaki yuvarlama"}, ","),
}

H = Fraction(1, 10)


def tam_adim(y):
    """k0..k3 of one step of RK-4 from y, for f(x, y) = -y, in exact arithmetic."""
    k0 = H * -y
    k1 = H * -(y + k0 / 2)
    k2 = H * -(y + k1 / 2)
    k3 = H * -(y + k2)
    return [k0, k1, k2, k3]


def sekiz_basamak(q, ayirici):
    """q to 8 significant digits as prose writes it: a true minus sign, the document's
    decimal separator."""
    getcontext().prec = 60
    metin = format(Decimal(q.numerator) / Decimal(q.denominator), ".8g")
    return metin.replace("-", "\u2212").replace(".", ayirici)


class RakamlarinKaynagi(unittest.TestCase):
    """Which printed digits come from RK-4 itself and which from the machine's arithmetic,
    against exact RK-4 (h = 1/10, nothing rounded)."""

    SUTUNLAR = ("x", "y", "k0", "k1", "k2", "k3")

    @classmethod
    def setUpClass(cls):
        cls.tablo = m.tablo()
        cls.tam = m.tam_tablo()

    def gercek(self, x):
        return m.sayi(m.gercek_deger(x))

    def neden(self, i, sutun):
        """Why row i + 1 parts from exact RK-4 in `sutun`: the step worked once more in exact
        arithmetic from the point the machine stored. If that gives the table's digit, the
        difference was in the stored y already ("saklanan"); if not, the roundings within
        the step decide it ("adim"). A y is the end of the step before it."""
        if sutun == "y":
            _, y, *k = self.tablo[i - 1]
            k = tam_adim(y)
            deger = y + (k[0] + 2 * k[1] + 2 * k[2] + k[3]) / 6
        else:
            deger = tam_adim(self.tablo[i][1])[int(sutun[1])]
        return "saklanan" if m.tam_sayi(deger) == m.sayi(self.tablo[i][self.SUTUNLAR.index(sutun)]) \
            else "adim"

    def test_tam_rk4_ten_ayrilan_rakamlar_ve_nedenleri_belgelerdeki_gibi(self):
        farklar = {}
        for i, (makine, tam) in enumerate(zip(self.tablo, self.tam)):
            for sutun, a, b in zip(self.SUTUNLAR, makine, tam):
                if m.tam_sayi(b) != m.sayi(a):
                    farklar[(i + 1, sutun)] = (m.tam_sayi(b), m.sayi(a), self.neden(i, sutun))
        self.assertEqual(len(farklar), 12)
        for elle, tabloda, _ in farklar.values():
            self.assertEqual(son_basamak_farki(elle, tabloda), 1)
        # Every k place but one comes from the stored y; row 28's k3 and row 2's y from the
        # roundings of their own step.
        self.assertEqual({yer for yer, (*_, neden) in farklar.items() if neden == "adim"},
                         {(2, "y"), (28, "k3")})
        for belge, (sozler, _) in BELGELER.items():
            with self.subTest(belge=belge):
                self.assertEqual(belgedeki_farklar(belge), {
                    yer: (tam, tabloda, sozler[neden])
                    for yer, (tam, tabloda, neden) in farklar.items()})

    def test_belgelerdeki_ornek_sayilar(self):
        # Row 10's k1: exact RK-4, the step worked exactly from the stored y_9, the machine;
        # row 28's k3: the step from the stored y_27, exact RK-4, the machine.
        ornekler = [self.tam[9][3], tam_adim(self.tablo[9][1])[1], self.tablo[9][3],
                    tam_adim(self.tablo[27][1])[3], self.tam[27][5], self.tablo[27][5]]
        for belge, (_, ayirici) in BELGELER.items():
            metin = belge_metni(belge)
            with self.subTest(belge=belge):
                for q in ornekler:
                    self.assertIn(sekiz_basamak(q, ayirici), metin)
                self.assertIn(sekiz_basamak(self.tablo[1][1], ayirici), metin)
                self.assertIn(sekiz_basamak(self.tablo[16][0], ayirici), metin)

    def test_hatanin_buyuklugu(self):
        # Exact RK-4's error grows to "about 3·10⁻⁷" over the 30 rows; rounding k to single
        # moves it by "at most about 2·10⁻⁹" near row 10's k1 (half a unit in the last place).
        hata = max(abs(satir[1] - m.gercek_deger(Fraction(i, 10)))
                   for i, satir in enumerate(self.tam))
        self.assertTrue(Fraction(3, 10 ** 7) <= hata < Fraction(35, 10 ** 8), float(hata))
        k1 = abs(self.tablo[9][3])
        ussu = k1.numerator.bit_length() - k1.denominator.bit_length()
        while Fraction(2) ** ussu > k1:
            ussu -= 1
        yarim_birim = Fraction(2) ** (ussu - m.TEK)
        self.assertTrue(Fraction(18, 10 ** 10) < yarim_birim <= Fraction(2, 10 ** 9),
                        float(yarim_birim))
        for belge in BELGELER:
            metin = belge_metni(belge)
            with self.subTest(belge=belge):
                self.assertIn("3·10⁻⁷", metin)
                self.assertIn("2·10⁻⁹", metin)

    def test_ikinci_satirin_ordinati_tam_yarida(self):
        # y_1 = 1 - h + h^2/2 - h^3/6 + h^4/24 = 0.9048375 exactly; the single below it.
        self.assertEqual(self.tam[1][1], Fraction(9048375, 10 ** 7))
        self.assertLess(self.tablo[1][1], self.tam[1][1])

    def test_on_bir_satirda_yontemin_kendi_hatasi(self):
        yontem = [i + 1 for i, satir in enumerate(self.tam)
                  if m.tam_sayi(satir[1]) != self.gercek(Fraction(i, 10))]
        self.assertEqual(yontem, [2, 8, 11, 13, 21, 22] + list(range(25, 31)))
        makine = [i + 1 for i, satir in enumerate(self.tablo)
                  if m.sayi(satir[1]) != self.gercek(satir[0])]
        self.assertEqual(makine, [8, 11, 13, 17, 18, 21, 22] + list(range(25, 31)))
        # Eleven of the thirteen are the method's; row 2's is hidden by the machine.
        self.assertEqual(set(makine) & set(yontem), {8, 11, 13, 21, 22, *range(25, 31)})

    def test_saklanan_abscissa_gercek_degeri_kaydirir(self):
        kayan = [i + 1 for i, satir in enumerate(self.tablo)
                 if self.gercek(satir[0]) != self.gercek(Fraction(i, 10))]
        self.assertEqual(kayan, [17, 18, 30])
        self.assertEqual([self.gercek(self.tablo[i][0]) for i in (16, 17, 29)],
                         ["0.201896", "0.182683", "0.0550233"])
        self.assertEqual([self.gercek(Fraction(i, 10)) for i in (16, 17, 29)],
                         ["0.201897", "0.182684", "0.0550232"])


if __name__ == "__main__":
    unittest.main()
