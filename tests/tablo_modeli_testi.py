"""The model of the table against the rows worked out by hand, so that the model can stand
as the expected output of the end-to-end tests."""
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


if __name__ == "__main__":
    unittest.main()
