"""The model of the table against the rows worked out by hand, so that the model can stand
as the expected output of the end-to-end tests."""
import os
import re
import struct
import unittest
from decimal import Decimal
from fractions import Fraction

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


def belgedeki_farklar(yol):
    """A document's table of the places where the program and an exact hand calculation
    part: {(row, column): (by hand, in the table)}."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", yol),
              encoding="utf-8") as f:
        metin = f.read()
    return {(int(satir), sutun): (elle, tabloda) for satir, sutun, elle, tabloda in
            re.findall(r"^\| (\d+) \| (y|k[0-3]) \| (\S+) \| (\S+) \|$", metin, re.M)}


# The English account of the digits and the students' Turkish guide.
BELGELER = ("docs/digits.md", "OKUBENI.md")


class RakamlarinKaynagi(unittest.TestCase):
    """Which printed digits come from RK-4 itself and which from the machine's arithmetic,
    against RK-4 carried out exactly (h = 1/10, nothing rounded)."""

    SUTUNLAR = ("x", "y", "k0", "k1", "k2", "k3")

    @classmethod
    def setUpClass(cls):
        cls.tablo = m.tablo()
        cls.tam = m.tam_tablo()

    def gercek(self, x):
        return m.sayi(m.gercek_deger(x))

    def test_elle_hesapla_ayrilan_rakamlar_belgelerdeki_gibi(self):
        farklar = {}
        for i, (makine, tam) in enumerate(zip(self.tablo, self.tam)):
            for sutun, a, b in zip(self.SUTUNLAR, makine, tam):
                if m.tam_sayi(b) != m.sayi(a):
                    farklar[(i + 1, sutun)] = (m.tam_sayi(b), m.sayi(a))
        self.assertEqual(len(farklar), 12)
        for belge in BELGELER:
            with self.subTest(belge=belge):
                self.assertEqual(belgedeki_farklar(belge), farklar)
        for elle, tabloda in farklar.values():
            self.assertEqual(son_basamak_farki(elle, tabloda), 1)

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
