// The marking rules of the checker as one table: in order, what a student's number must agree
// with, and how, for each kind of verdict. The first row whose condition holds gives the
// verdict; its sentence is the catalogue's under the row's note (cumleler.js). A condition
// is plain: it reads the facts about the number (olgular.js), worked out before any row is
// read, and gives what the verdict rests on, or null.
//
// A number agrees with a value when it is that value rounded half up at the place of its last
// digit (to three decimals, -0.00955 is -0.010), trailing zeros counted as digits. The
// values, each named in the verdict it gives:
// - the table's value, good to its six significant digits ("tablo");
// - the formula on the row's printed numbers, exactly ("yazilan");
// - the formula on the full-precision chain from the printed yᵢ ("zincir");
// - the value the program held, as the step prints it ("tutulan");
// - where the printed numbers' sixth digit is not the table's, the formula with the held
//   values that the step shows give it ("tutulanla");
// - the step's values as it shows them where it cuts them to twelve digits ("adimda");
// - the formula on printed numbers and unrounded intermediate results together ("karisik");
// - the formula on numbers the student wrote that are right themselves ("kutular");
// - the formula on the student's own numbers where one differs from the table ("kendi"):
//   exactly the boxes the formula reads, each as written or as the unrounded value the
//   written number is a rounding of; an empty box is the table's value or the
//   full-precision chain.
// Of the ways of holding the values, the one read is the most plausible that the number is the
// rounding of: the least taken that the student did not write (a box that holds their number
// taken as another value, a box taken unrounded), then right before own (referanslar.js).
// A number that is no right value's rounding is accounted for in the order of plausibility:
// a value of the student's own numbers exactly as written; a fixed right value cut at the
// last digit; a value of the student's own numbers otherwise held; a way's value cut; the
// digits of a right value ten times off (h = 0.01 for 0.1); the common slips (yanlislar.js),
// made on the printed numbers, the full-precision chain or the student's numbers as written,
// or the sign of any value above; the true solution exp(−x) for the next y; then an early
// rounding ("erken": the values before it rounded to fewer digits than typed).
//
// The four kinds a student sees apart, each starting with its own word: right ("Doğru"),
// right for their own numbers ("Tutarlı"), right in part ("Kısmen doğru": fewer digits
// than the table, a cut, an early rounding), wrong ("Yanlış").

import { TABLO_BASAMAGI } from "../cekirdek/tablo_okuma.js";

// A reference, or the reference agreeing to the most digits with zeros after them ({r, m}),
// as what a verdict rests on.
const referansla = (r) => (r ? { r } : null);
const sifirlarla = (s, kosul) => (s && kosul(s.m) ? s : null);

// The rows. Each: not (the verdict's note, under which the catalogue holds its sentence), tur
// (the verdict's name), sinif (its kind), kosul(f) (what the verdict rests on, from the facts:
// {r (a reference), m, erken, yanlislar}, or null where the row does not hold); how the
// verdict is made: baska_yollar (the slips that give the same number are named beside it),
// isaretli (the first digit that differs is marked), eksik_basamak (the digits that agree
// are one fewer than typed: the last was cut).
// No value of a step is 0; but a slip can make one exactly 0 (k0 without h, where hλ = −0.4,
// leaves yᵢ + k0/2 = 0 for k1), and a student who rounds to four decimals in an exam writes
// −0.0000 for a value as small as −0.0000305, as a problem's y may fall that far. A 0 that
// the student's own numbers as written give, or, written in the exam's rounding, one that a
// right value or their own rounds to, is read as any such number.
export const SIFIR = { not: "sifir", tur: "sifir", sinif: "yanlis",
  kosul: (f) => (f.sifir && !f.uyan.kendi.kanitli &&
                 !(f.sinavda && (f.uyan.dogru.yuvarlanmis || f.uyan.kendi.yuvarlanmis)) ? {} : null) };
export const TABLO = { not: "tablo", tur: "tablo", sinif: "dogru", baska_yollar: true,
                       kosul: (f) => referansla(f.uyan.tablo.ayni) };
// The step's own digits, as it shows them.
export const ADIMDA = { not: "adimda", tur: "dogru", sinif: "dogru", baska_yollar: true,
                        kosul: (f) => referansla(f.uyan.adimda.ayni) };
export const DOGRU_TAM = { not: "dogru_tam", tur: "dogru", sinif: "dogru", baska_yollar: true,
                           kosul: (f) => referansla(f.uyan.dogru.ayni) };
// Written as the student rounds in an exam (exactly so many decimals, or significant
// digits), and a right value so rounded.
export const SINAV = { not: "sinav", tur: "sinav", sinif: "dogru", baska_yollar: true,
                       kosul: (f) => referansla(f.sinavda && f.uyan.dogru.yuvarlanmis) };
export const DOGRU_YUVARLANMIS = { not: "dogru_yuvarlanmis", tur: "dogru", sinif: "dogru",
  baska_yollar: true, kosul: (f) => referansla(f.n >= TABLO_BASAMAGI && f.uyan.dogru.yuvarlanmis) };
export const AZ_YUVARLANMIS = { not: "az_yuvarlanmis", tur: "az", sinif: "kismen",
  baska_yollar: true, kosul: (f) => referansla(f.n < TABLO_BASAMAGI && f.uyan.dogru.yuvarlanmis) };
export const KENDI_YUVARLANMIS = { not: "kendi_yuvarlanmis", tur: "kendi", sinif: "kendi",
                                   kosul: (f) => referansla(f.uyan.kendi.yuvarlanmis) };
export const KENDI_KANITLI = Object.assign({}, KENDI_YUVARLANMIS,
                                           { kosul: (f) => referansla(f.uyan.kendi.kanitli) });
export const ERKEN = { not: "erken", tur: "erken", sinif: "kismen",
                       kosul: (f) => (f.erken ? { erken: f.erken } : null) };
export const KESIK = { not: "kesik", tur: "kesik", sinif: "kismen", eksik_basamak: 1,
                       kosul: (f) => referansla(f.uyan.dogru.kesik) };
export const YOL_KESIK = Object.assign({}, KESIK, { kosul: (f) => referansla(f.uyan.kesen) });
export const YANLIS_NEDENLI = { not: "yanlis_nedenli", tur: "yanlis", sinif: "yanlis", isaretli: true,
  kosul: (f) => (f.yanlislar.length > 0 ? { yanlislar: f.yanlislar } : null) };
export const DOGRU_SIFIRLAR = { not: "dogru_sifirlar", tur: "dogru", sinif: "dogru",
  kosul: (f) => sifirlarla(f.sifirlarla.dogru, (m) => m >= TABLO_BASAMAGI) };
export const AZ_SIFIRLAR = { not: "az_sifirlar", tur: "az", sinif: "kismen",
  kosul: (f) => sifirlarla(f.sifirlarla.dogru, (m) => m >= 3 && m < TABLO_BASAMAGI) };
export const KENDI_SIFIRLAR = { not: "kendi_sifirlar", tur: "kendi", sinif: "kendi",
  kosul: (f) => sifirlarla(f.sifirlarla.kendi, (m) => m >= 3) };
// The digits of a right value, ten, a hundred or a thousand times off.
export const ON_KAT = { not: "on_kat", tur: "on_kat", sinif: "yanlis",
                        kosul: (f) => (f.on_kat !== null ? { kat: f.on_kat } : null) };
// In the box of the next y, the true solution exp(−x) at the next point; a right value to the
// table's six digits with zeros after them is that, not this.
export const GERCEK = { not: "gercek", tur: "gercek", sinif: "yanlis",
  kosul: (f) => (f.gercek && !(f.sifirlarla.dogru && f.sifirlarla.dogru.m >= TABLO_BASAMAGI)
    ? { gercek_x: f.gercek } : null) };
// Right to three significant digits or more, and no further.
export const BASAMAK = { not: "basamak", tur: "basamak", sinif: "kismen", isaretli: true,
  kosul: (f) => { const e = f.en_yakin;
                  return e && e.k >= 3 && e.rakam !== null && !e.ters ? { en_yakin: e } : null; } };
export const YANLIS_NEDENSIZ = { not: "yanlis_nedensiz", tur: "yanlis", sinif: "yanlis",
                                 isaretli: true, kosul: () => ({}) };
// The student's own yᵢ that is none of the right values: nothing is wrong with carrying
// one's own numbers, so only what follows.
export const KENDI_YI = { not: "kendi_yi", tur: "kendi_yi", sinif: "bilgi", kosul: () => ({}) };

// A result's rules (k0..k3 and the next y).
export const KURALLAR = [SIFIR, TABLO, ADIMDA, DOGRU_TAM, SINAV, DOGRU_YUVARLANMIS, AZ_YUVARLANMIS,
  KENDI_KANITLI, KESIK, KENDI_YUVARLANMIS, YOL_KESIK, ON_KAT, YANLIS_NEDENLI, GERCEK, ERKEN, DOGRU_SIFIRLAR,
  AZ_SIFIRLAR, KENDI_SIFIRLAR, BASAMAK, YANLIS_NEDENSIZ];

// The student's own yᵢ: right, as one of the values of the row before it may be a rounding
// of, or only that the step is checked from it too.
export const YI_KURALLARI = [TABLO, DOGRU_TAM, SINAV, DOGRU_YUVARLANMIS, AZ_YUVARLANMIS,
  DOGRU_SIFIRLAR, AZ_SIFIRLAR, KENDI_YI];
