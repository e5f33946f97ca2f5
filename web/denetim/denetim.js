// A student's own numbers in a row's step, checked as a fair examiner checks them: each
// result is compared with every careful calculation it can come from (kurallar.js names
// them and says, in order, which verdict each agreement gives), and a number that none
// gives is matched with the common slips. Each result reads exactly the boxes its formula
// reads: k0 reads yᵢ; k1 yᵢ and k0; k2 yᵢ and k1; k3 yᵢ and k2; the next y yᵢ and k0..k3. A
// written box is taken as written, or as the unrounded value its number is a rounding of; an
// empty one as the table's value or the full-precision value from the boxes before it; the
// step is worked from one yᵢ. Every value compared is exact: within a step, each is a whole
// number of one common unit (1/S), so that the thousands of ways a student may have held
// the values are summed as whole numbers. Each verdict carries the values it rests on, so
// that what it says can be checked.

import * as o from "../cekirdek/ondalik.js";
import { FORMULLER, YANLISLAR } from "../cekirdek/formuller.js";
import { oku, ILETILER } from "../cekirdek/sayi_okuma.js";
import { KURALLAR, YI_BILGISI, SINAV_NOTU, TABLO_BASAMAGI } from "./kurallar.js";
import { yazilanlar } from "../cekirdek/adim_hesabi.js";
import { sayi_adi } from "../cekirdek/sozcukler.js";

export { ILETILER, oku, bitmis_mi } from "../cekirdek/sayi_okuma.js";

const SONUCLAR = FORMULLER.map((F) => F.ad);  // k0, k1, k2, k3, y (the next y)
// The box that holds each value a formula reads: yᵢ is the student's "yi".
const KUTUSU = { y: "yi", k0: "k0", k1: "k1", k2: "k2", k3: "k3" };
// An early rounding is looked for to 2..8 decimals, then to 2..12 significant digits (a
// calculator's display), fewer than typed.
const ONDALIKLAR = [2, 3, 4, 5, 6, 7, 8];
const EN_COK_ANLAMLI = 12;

// --- the student's boxes as sets: one bit each, in the order of the step

const KUTU_SIRASI = ["yi", "k0", "k1", "k2", "k3"];
const bit = (kutu) => 1 << KUTU_SIRASI.indexOf(kutu);
const kutulari = (kume) => KUTU_SIRASI.filter((k, i) => kume & (1 << i));
const kac = (kume) => kutulari(kume).length;
// The sets in the order of their boxes' lists: [yi] < [yi, k1] < [k0] (a list before those it
// begins).
const LISTE_SIRASI = (() => {
  const kumeler = Array.from({ length: 32 }, (_, k) => k);
  const liste = (k) => kutulari(k).map((a) => KUTU_SIRASI.indexOf(a));
  kumeler.sort((x, y) => {
    const a = liste(x);
    const b = liste(y);
    for (let i = 0; i < Math.min(a.length, b.length); i++) if (a[i] !== b[i]) return a[i] - b[i];
    return a.length - b.length;
  });
  const sira = new Array(32);
  kumeler.forEach((k, i) => { sira[k] = i; });
  return sira;
})();

// --- one unit for a step

// Every value of a step is N/S for a whole N: S is the least common multiple of the
// denominators of the numbers written (printed, typed, held), times 60^5, since each formula
// divides by at most 60 (h = 1/10, the halves, the sixths and quarters of the weights) and a
// value is worked through at most five formulas (k0, k1, k2, k3, then the next y).
const FORMUL_PAYDASI = 60n;
const DERINLIK = 5;

function olcek_kur(kesirler, ondaliklar) {
  const us = { 2: 0, 3: 0, 5: 0 };
  for (const v of kesirler) {
    let q = v.payda;
    for (const p of [2n, 3n, 5n]) {
      let k = 0;
      while (q % p === 0n) { q /= p; k++; }
      us[p] = Math.max(us[p], k);
    }
    if (q !== 1n) throw new RangeError("a denominator with another prime: " + v.payda);
  }
  for (const r of ondaliklar) { us[2] = Math.max(us[2], r); us[5] = Math.max(us[5], r); }
  return 2n ** BigInt(us[2]) * 3n ** BigInt(us[3]) * 5n ** BigInt(us[5]) *
         FORMUL_PAYDASI ** BigInt(DERINLIK);
}

// A value as a whole number of the step's unit, and back.
function tam(b, v) {
  if (b.S % v.payda !== 0n) throw new RangeError("a value finer than the step's unit");
  return v.pay * (b.S / v.payda);
}
const kesre = (b, N) => o.kesir(N, b.S);
// The options of the values a reference of result j reads.
const atamasi = (b, j, r) => r.atama || b.atamalar[j](r);

// A reference's value (in 1/(60·S)) as a fraction.
const ref_kesri = (b, N) => o.kesir(N, FORMUL_PAYDASI * b.S);
const mutlak = (a) => (a < 0n ? -a : a);
const ON_KATLARI = Array.from({ length: 40 }, (_, n) => 10n ** BigInt(n));

// Coefficients made whole: each times 60, for a sum of whole numbers then divided by 60.
function tam_katsayilar(katsayilar) {
  return Object.entries(katsayilar).map(([x, c]) => {
    const k = c.pay * FORMUL_PAYDASI;
    if (k % c.payda !== 0n) throw new RangeError("a coefficient not of sixtieths");
    return [x, k / c.payda];
  });
}
const FORMUL_KATSAYILARI = FORMULLER.map((F) => tam_katsayilar(F.katsayilar));

// The linear form with whole coefficients `k` on the values' whole numbers `d`, in sixtieths
// of the step's unit (as the references are measured).
const altmisliklar = (k, d) => k.reduce((t, [x, c]) => t + c * d[x], 0n);

// The same in the step's unit: exact, or the unit was too coarse.
function uygula(k, d) {
  const t = altmisliklar(k, d);
  if (t % FORMUL_PAYDASI !== 0n) throw new RangeError("a value finer than the step's unit");
  return t / FORMUL_PAYDASI;
}

// --- how a typed number agrees with a value, as whole numbers

// The typed number g as the comparisons need it: its whole number G, and the unit U of its
// last digit, the place it is rounded at.
function sayi(b, g) {
  const U = g.son >= 0 ? b.S * 10n ** BigInt(g.son) : b.S / 10n ** BigInt(-g.son);
  return Object.assign({}, g, { G: tam(b, g.deger), U });
}

// The values that g is the rounding of, half up (away from zero), at the place of its digit
// with unit U, and those it is the cut of (toward zero) and not the rounding: for g > 0,
// [alt, orta) and [orta, ust); mirrored for g < 0. At a place, not to a number of
// significant digits: 0.010 is 0.00955 rounded to three decimals.
function araliklar(g, U) {
  const G = mutlak(g.G);
  return { alt: G - U / 2n, orta: G + U / 2n, ust: G + U };
}

// Whether g is the value N rounded at the place with unit U; for g = 0, whether N rounds to
// 0 there.
function yuvarlar(g, N, U, a = araliklar(g, U)) {
  if (g.G === 0n) return N !== 0n && 2n * mutlak(N) < U;
  return g.G > 0n ? N >= a.alt && N < a.orta : -N >= a.alt && -N < a.orta;
}

// Whether g is N cut toward zero at that place, and not its rounding.
function keser(g, N, U, a = araliklar(g, U)) {
  if (g.G === 0n) return N !== 0n && mutlak(N) < U && !yuvarlar(g, N, U);
  return g.G > 0n ? N >= a.orta && N < a.ust : -N >= a.orta && -N < a.ust;
}

// How g agrees with the reference r: {ayni, yuvarlanmis, kesik, m (the most digits, fewer
// than typed, to which it is r rounded, its further digits all zeros; or null)}. A value
// good only to `sinir` digits (the table's) agrees to no more digits than that.
function uyum(g, r) {
  const sinir = r.sinir === undefined ? Infinity : r.sinir;
  const u = { ayni: false, yuvarlanmis: false, kesik: false, m: null };
  if (g.G === 0n) return Object.assign(u, { ayni: r.N === 0n, yuvarlanmis: r.N === 0n });
  if (g.n <= sinir) {
    u.ayni = g.G === r.N;
    u.yuvarlanmis = u.ayni || yuvarlar(g, r.N, g.U);
    u.kesik = !u.yuvarlanmis && keser(g, r.N, g.U);
  }
  if (!u.yuvarlanmis) {
    for (let m = Math.min(g.n - 1, sinir); m >= g.n_sifirsiz; m--) {
      if (yuvarlar(g, r.N, g.U * 10n ** BigInt(g.n - m))) {
        u.m = m;
        break;
      }
    }
  }
  return u;
}

// A typed number as the references of a verdict are measured: in 1/(60·S), the unit of a
// formula's value before it is divided by 60.
const altmisla = (g) => Object.assign({}, g, { G: FORMUL_PAYDASI * g.G, U: FORMUL_PAYDASI * g.U });

// Whether the written number is N rounded, or cut, and is not N itself.
const yuvarlanmisi = (g, N) => N !== g.G && (yuvarlar(g, N, g.U) || keser(g, N, g.U));

// --- the step

// What the student's boxes hold, the table, the held values and the full-precision chain of
// row i, in the step's unit, and the verdicts given so far (each box is judged once): the
// context of a step. `kutular` {yi, k0, .., y}: text as typed; `tutulanlar` the program's
// held values of every row ({y, k, y_sonraki}, JavaScript numbers), or null while they are
// not known.
export function baglam(satirlar, i, kutular = {}, tutulanlar = null, yuvarlama = null) {
  const s = satirlar[i];
  const sonraki = satirlar[i + 1] || null;
  const t = tutulanlar ? tutulanlar[i] : null;
  const b = {
    satirlar, i, kutular, yuvarlama,
    yazilan: yazilanlar(s),
    tablo_metni: { yi: s.y, k0: s.k[0], k1: s.k[1], k2: s.k[2], k3: s.k[3],
                   y: sonraki ? sonraki.y : null },
    tutulan: t && { yi: o.ikili(t.y), k0: o.ikili(t.k[0]), k1: o.ikili(t.k[1]),
                    k2: o.ikili(t.k[2]), k3: o.ikili(t.k[3]),
                    // The program computes no point after the 30th row.
                    y: sonraki ? o.ikili(t.y_sonraki) : null },
    okunanlar: {},
    yargilar: {},
    y_secenekleri: null,
    k_secenekleri: {},
    referanslar: {},
    atamalar: {},
  };
  b.zincir = { y: b.yazilan.y };
  for (let m = 0; m < 4; m++) b.zincir["k" + m] = FORMULLER[m].deger(b.zincir);
  b.onceki = yi_kaynaklari(b);
  for (const ad of ["yi"].concat(SONUCLAR)) {
    const metin = kutular[ad];
    const g = metin === undefined || metin === null ? { hata: "bos" } : oku(metin);
    b.okunanlar[ad] = g.hata ? null : g;
  }
  const kesirler = Object.values(b.yazilan).concat(Object.values(b.tutulan || {}).filter(Boolean),
    b.onceki.map((r) => r.v), Object.values(b.okunanlar).filter(Boolean).map((g) => g.deger),
    Object.values(b.tablo_metni).filter((m) => m !== null).map(o.oku));
  // The unit is fine enough, too, for a value of the step rounded early to the most
  // significant digits looked for: a k of the last rows, 0.00497824, to twelve is 10^-14.
  b.S = olcek_kur(kesirler, Object.values(b.okunanlar).filter(Boolean).map((g) => -g.son)
    .concat(EN_COK_ANLAMLI + 4));
  for (const ad of Object.keys(b.okunanlar)) if (b.okunanlar[ad]) b.okunanlar[ad] = sayi(b, b.okunanlar[ad]);
  b.P = Object.fromEntries(Object.entries(b.yazilan).map(([x, v]) => [x, tam(b, v)]));
  b.C = Object.fromEntries(Object.entries(b.zincir).map(([x, v]) => [x, tam(b, v)]));
  return b;
}

// The values of the row before that the student's own yᵢ may be a rounding of: what its
// printed numbers give, its full-precision chain, the value the program held, and the
// table's yᵢ. Row 1's yᵢ is the start value 1 itself.
function yi_kaynaklari(b) {
  const refs = [];
  if (b.i > 0) {
    const onceki = yazilanlar(b.satirlar[b.i - 1]);
    const zincir = { y: onceki.y };
    for (let m = 0; m < 4; m++) zincir["k" + m] = FORMULLER[m].deger(zincir);
    refs.push({ v: FORMULLER[4].deger(onceki), aile: "onceki_yazilan" });
    refs.push({ v: FORMULLER[4].deger(zincir), aile: "onceki_zincir" });
    if (b.tutulan) refs.push({ v: b.tutulan.yi, aile: "onceki_tutulan" });
  }
  refs.push(Object.assign({ v: b.yazilan.y, aile: "tablo" }, b.i > 0 ? { sinir: TABLO_BASAMAGI } : {}));
  return refs;
}

// --- what the student may have held

// A value the student may have held, as an option: {N, kaynak ("tablo", "zincir",
// "yazilan", "yuvarlanmamis"), kutular (the student's boxes it stands on, a set), farklar
// (those among them whose numbers are not right), yuvarlanmamis (the boxes taken unrounded),
// girdiler (for a formula's value, the options it was worked from), yanlis (for a slip's
// value, the slip)}.
const tablodaki = (N, kaynak = "tablo") => ({ N, kaynak, kutular: 0, farklar: 0, yuvarlanmamis: 0 });

// The first of each value.
function tekil(liste) {
  const gorulen = new Set();
  return liste.filter((s) => !gorulen.has(s.N) && gorulen.add(s.N));
}

// The options for yᵢ: the printed one; the student's own as written, and the right values of
// the row before that it is a rounding (or a cut) of.
function y_secenekleri(b) {
  if (b.y_secenekleri) return b.y_secenekleri;
  const sonuc = [tablodaki(b.P.y)];
  const g = b.okunanlar.yi;
  if (g) {
    const sag = yi_yargisi(b).sinif === "dogru";
    sonuc.push({ N: g.G, kaynak: "yazilan", kutular: bit("yi"), farklar: sag ? 0 : bit("yi"),
                 yuvarlanmamis: 0 });
    for (const r of b.onceki) {
      const N = tam(b, r.v);
      if (yuvarlanmisi(g, N)) {
        sonuc.push({ N, kaynak: "yuvarlanmamis", kutular: bit("yi"), farklar: 0,
                     yuvarlanmamis: bit("yi") });
      }
    }
  }
  b.y_secenekleri = tekil(sonuc);
  return b.y_secenekleri;
}

// The options for k_m, the student's yᵢ being its s-th option: the printed one; where its
// box holds a number, that number, the formula's value on each option for the value before
// it where the number is its rounding or cut, and, where the number is not right, each
// slip's value on them likewise; where the box is empty, the formula's value on each.
function k_secenekleri(b, s, m) {
  const anahtar = s + ":" + m;
  if (b.k_secenekleri[anahtar]) return b.k_secenekleri[anahtar];
  const y = y_secenekleri(b)[s];
  const ad = "k" + m;
  const oncekiler = m === 0 ? [null] : k_secenekleri(b, s, m - 1);
  const girdiler = (u) => (m === 0 ? { y } : { y, ["k" + (m - 1)]: u });
  const degerler = (gi) => Object.fromEntries(Object.entries(gi).map(([x, t]) => [x, t.N]));
  // A value worked from the options `gi`: it stands on what they stand on.
  const formulden = (gi, N, kaynak, kendisi) => {
    const ust = Object.values(gi);
    return { N, kaynak, girdiler: gi,
             kutular: ust.reduce((a, t) => a | t.kutular, kendisi),
             farklar: ust.reduce((a, t) => a | t.farklar, 0),
             yuvarlanmamis: ust.reduce((a, t) => a | t.yuvarlanmamis, kendisi) };
  };
  const sonuc = [tablodaki(b.P[ad])];
  const g = b.okunanlar[ad];
  if (!g) {
    for (const u of oncekiler) {
      const gi = girdiler(u);
      sonuc.push(formulden(gi, uygula(FORMUL_KATSAYILARI[m], degerler(gi)), "zincir", 0));
    }
  } else {
    const sag = sonuc_yargisi(b, ad).sinif === "dogru";
    sonuc.push({ N: g.G, kaynak: "yazilan", kutular: bit(ad), farklar: sag ? 0 : bit(ad),
                 yuvarlanmamis: 0 });
    for (const u of oncekiler) {
      const gi = girdiler(u);
      const N = uygula(FORMUL_KATSAYILARI[m], degerler(gi));
      if (yuvarlanmisi(g, N)) sonuc.push(formulden(gi, N, "yuvarlanmamis", bit(ad)));
    }
    if (!sag) {
      for (const y_ of YANLIS_KATSAYILARI) {
        if (!y_.sonuclar.includes(ad)) continue;
        for (const u of oncekiler) {
          const d = degerler(girdiler(u));
          const N = y_.ters ? -uygula(FORMUL_KATSAYILARI[m], d) : uygula(y_.k[m], d);
          if (yuvarlanmisi(g, N)) {
            sonuc.push({ N, kaynak: "yuvarlanmamis", yanlis: y_.ad, girdiler: girdiler(u),
                         kutular: bit(ad), farklar: bit(ad), yuvarlanmamis: bit(ad) });
          }
        }
      }
    }
  }
  b.k_secenekleri[anahtar] = tekil(sonuc);
  return b.k_secenekleri[anahtar];
}

// The slips with their coefficients made whole, for each result that they can give.
const YANLIS_KATSAYILARI = YANLISLAR.map((y) => ({
  ad: y.ad, sonuclar: y.sonuclar, ters: Boolean(y.ters),
  k: y.ters ? null : SONUCLAR.map((a, j) => (y.sonuclar.includes(a) ? tam_katsayilar(y.katsayilar(j)) : null)),
}));

// --- the references

// The number of boxes in a set, and the order of references of one kind as one number: a
// right one before an own one; a mixed one before one from the student's boxes; then the
// fewest boxes (the differing ones, for an own one), the fewest taken unrounded, the earliest
// boxes first.
const SAYI = Array.from({ length: 32 }, (_, k) => kac(k));
const sira_anahtari = (kutular, farklar, yuvarlanmamis) => {
  const kume = farklar || kutular;
  return ((((farklar ? 2 : kutular ? 1 : 0) * 8 + SAYI[kume]) * 8 + SAYI[yuvarlanmamis]) * 32) +
         LISTE_SIRASI[kume];
};

// The values result j is compared with, for the number g typed for it: {dogrular, kendiler,
// ters}, each a list of references {N (in 1/(60·S)), aile, atama (the options of the values
// it reads), kutular, farklar, yuvarlanmamis, sinir}, in the rules' order: the printed
// numbers' value, the full-precision chain's, the held value, the table's; then the ways of
// holding the values it reads, right ones and own ones each in their order, of which those
// that a verdict may take; and ters, where a reference with the other sign agrees, the first
// such ({farklar, tam}).
function referanslar(b, j, g) {
  const ad = SONUCLAR[j];
  const k = FORMUL_KATSAYILARI[j];
  const katsayi = (x) => (k.find(([z]) => z === x) || [x, 0n])[1];
  const onceki_adlar = ["y", "k0", "k1", "k2", "k3"].slice(0, Math.min(j, 4) + 1);
  const sabit = (d, kaynak) => Object.fromEntries(onceki_adlar.map((x) =>
    [x, tablodaki(d[x], x === "y" ? "tablo" : kaynak)]));
  const sifir = { kutular: 0, farklar: 0, yuvarlanmamis: 0 };
  const dogrular = [
    Object.assign({ N: altmisliklar(k, b.P), aile: "yazilan", atama: sabit(b.P, "tablo") }, sifir),
    Object.assign({ N: altmisliklar(k, b.C), aile: "zincir", atama: sabit(b.C, "zincir") }, sifir),
  ];
  if (b.tutulan && b.tutulan[ad]) {
    dogrular.push(Object.assign({ N: FORMUL_PAYDASI * tam(b, b.tutulan[ad]), aile: "tutulan",
                                  atama: null }, sifir));
  }
  if (b.tablo_metni[ad] !== null) {
    dogrular.push(Object.assign({ N: FORMUL_PAYDASI * tam(b, o.oku(b.tablo_metni[ad])),
                                  aile: "tablo", atama: null, sinir: TABLO_BASAMAGI }, sifir));
  }
  // Every way of choosing the options of the values it reads, the formula's value summed as
  // it goes; numbered by its options' places in their lists, the first list's the highest.
  // Of the ways, a verdict needs only the first in order that agrees with g in each way (the
  // references are read in order, and the first that agrees is taken): those are kept, for
  // the right ways and the own ones apart, and with them the first whose value with the
  // other sign agrees.
  const secilen = new Map();
  const tut = (ad, r) => {
    const eski = secilen.get(ad);
    if (!eski || r.anahtar < eski.anahtar) secilen.set(ad, r);
  };
  const { G, U } = g;
  const aralik = araliklar(g, U);
  const sifirli = g.G !== 0n && g.n > g.n_sifirsiz;
  const m_araliklari = [];
  for (let z = g.n - 1; sifirli && z >= g.n_sifirsiz; z--) {
    m_araliklari.push([z, U * ON_KATLARI[g.n - z], araliklar(g, U * ON_KATLARI[g.n - z])]);
  }
  let ters_tam = false;
  let sira = 0;
  const k_ler = FORMULLER[j].girdiler.filter((x) => x !== "y");
  const ck = k_ler.map(katsayi);
  const cy = katsayi("y");
  // Each way is summed first in floating point, and exactly only where that sum lies near a
  // value g agrees with (or its negative): a double's rounding is far within the margin.
  const olcek = Number(FORMUL_PAYDASI * b.S);
  const ondalik_sayi = (N) => Number(N) / olcek;
  const genis = m_araliklari.length ? m_araliklari[m_araliklari.length - 1][2] : aralik;
  const yakin_alt = Math.min(ondalik_sayi(aralik.alt), ondalik_sayi(genis.alt));
  const yakin_ust = Math.max(ondalik_sayi(aralik.ust), ondalik_sayi(genis.ust));
  const yakin = (x) => {
    const a = Math.abs(x);
    const pay = 1e-9 * (a + yakin_ust);
    return G === 0n || (a >= yakin_alt - pay && a <= yakin_ust + pay);
  };
  y_secenekleri(b).forEach((y, s) => {
    const listeler = k_ler.map((x) => k_secenekleri(b, s, Number(x.slice(1))));
    const katkilar = listeler.map((l, h) => l.map((t) => ck[h] * t.N));
    const yaklasik = katkilar.map((l) => l.map(ondalik_sayi));
    const secim = new Array(k_ler.length).fill(0);
    const cyN = cy * y.N;
    const ilerle = (h, Td, kod, kutular, farklar, yuvarlanmamis) => {
      if (h === k_ler.length) {
        if (!yakin(Td)) {
          sira++;
          return;
        }
        let T = cyN;
        for (let z = 0; z < k_ler.length; z++) T += katkilar[z][secim[z]];
        const yuv = G !== 0n && yuvarlar(g, T, U, aralik);
        const kes = G !== 0n && !yuv && keser(g, T, U, aralik);
        let m = null;
        if (!yuv) {
          for (const [z, u, a] of m_araliklari) {
            if (yuvarlar(g, T, u, a)) {
              m = z;
              break;
            }
          }
        }
        const ters = G !== 0n && (-T === G || yuvarlar(g, -T, U, aralik));
        ters_tam = ters_tam || -T === G;
        if (yuv || kes || m !== null || ters) {
          // Its order, then the order it was come to in (fewer than 2^24 ways).
          const r = { N: T, anahtar: sira_anahtari(kutular, farklar, yuvarlanmamis) * 2 ** 24 + sira,
                      s, kod, kutular, farklar, yuvarlanmamis,
                      aile: farklar ? "kendi" : kutular ? "kutular" : "karisik" };
          const grup = farklar ? "k" : "d";
          if (T === G) tut(grup + "a", r);
          if (yuv) tut(grup + "y", r);
          if (kes) tut(grup + "k", r);
          if (m !== null) tut(grup + m, r);
          if (ters) tut(grup + "t", r);
        }
        sira++;
        return;
      }
      const l = listeler[h];
      const kd = yaklasik[h];
      for (let q = 0; q < l.length; q++) {
        const t = l[q];
        secim[h] = q;
        ilerle(h + 1, Td + kd[q], kod * l.length + q, kutular | t.kutular, farklar | t.farklar,
               yuvarlanmamis | t.yuvarlanmamis);
      }
    };
    ilerle(0, ondalik_sayi(cyN), 0, y.kutular, y.farklar, y.yuvarlanmamis);
  });
  const yollar = [...new Set(secilen.values())].sort((x, y) => x.anahtar - y.anahtar);
  // The options a way reads, from its number, when a verdict needs them.
  b.atamalar[j] = (r) => {
    const atama = { y: y_secenekleri(b)[r.s] };
    let kod = r.kod;
    for (let h = k_ler.length - 1; h >= 0; h--) {
      const l = k_secenekleri(b, r.s, Number(k_ler[h].slice(1)));
      atama[k_ler[h]] = l[kod % l.length];
      kod = Math.floor(kod / l.length);
    }
    return atama;
  };
  // The value of the first reference in order, of the four and the ways, that agrees with g
  // with the other sign, and whether one is g exactly.
  const tersi = dogrular.find((r) => -r.N === G || (G !== 0n && yuvarlar(g, -r.N, U))) ||
    secilen.get("dt") || secilen.get("kt") || null;
  return { dogrular: dogrular.concat(yollar.filter((r) => !r.farklar)),
           kendiler: yollar.filter((r) => r.farklar),
           ters: tersi && { farklar: tersi.farklar, tam: ters_tam || dogrular.some((r) => -r.N === G) } };
}

// --- an early rounding

// The values an early rounding is looked for from: the printed numbers, the full-precision
// chain, and the student's own as written (each empty box the full-precision value from the
// boxes before it), each {d (exact values), farklar (the boxes the formula reads whose
// numbers are not right)}.
function erken_tabanlari(b, j) {
  const tabanlar = [{ d: b.yazilan, farklar: [] }, { d: b.zincir, farklar: [] }];
  const gy = b.okunanlar.yi;
  const d = { y: gy ? gy.deger : b.yazilan.y };
  const farkli = { y: gy !== null && !o.esit(gy.deger, b.yazilan.y) && yi_yargisi(b).sinif !== "dogru" };
  for (let m = 0; m < Math.min(j, 4); m++) {
    const ad = "k" + m;
    const g = b.okunanlar[ad];
    d[ad] = g ? g.deger : FORMULLER[m].deger(d);
    farkli[ad] = g !== null && sonuc_yargisi(b, ad).sinif !== "dogru";
  }
  tabanlar.push({ d, farklar: FORMULLER[j].girdiler.filter((a) => farkli[a]).map((a) => KUTUSU[a]) });
  return tabanlar;
}

// The exponent of the first significant digit of the value N/S: e with 10^e <= |N|/S <
// 10^(e+1); N is not 0.
function ussu(b, N) {
  const a = mutlak(N);
  let e = a.toString().length - b.S.toString().length;
  const asar = (k) => (k >= 0 ? a >= b.S * ON_KATLARI[k] : a * ON_KATLARI[-k] >= b.S);
  while (!asar(e)) e--;
  while (asar(e + 1)) e++;
  return e;
}

// N/S rounded half up (away from zero) to a multiple of 10^p, in the step's unit; null where
// that place is finer than the unit.
function basamaga(b, N, p) {
  const birim = p >= 0 ? b.S * ON_KATLARI[p] : b.S / ON_KATLARI[-p];
  if (p < 0 && birim * ON_KATLARI[-p] !== b.S) return null;
  const q = (2n * mutlak(N) + birim) / (2n * birim);
  return { N: N < 0n ? -q * birim : q * birim,
           rakam: q === 0n ? 0 : q.toString().replace(/0+$/, "").length };
}

// v rounded half up (away from zero) at the place 10^yer.
function yerinde(v, yer) {
  const olcek = yer >= 0 ? o.kesir(ON_KATLARI[yer]) : o.kesir(1n, ON_KATLARI[-yer]);
  const q = o.bol(v, olcek);
  const m = (2n * mutlak(q.pay) + q.payda) / (2n * q.payda);
  return o.carp(o.kesir(q.pay < 0n ? -m : m), olcek);
}

// An early rounding that gives g (measured in 1/(60·S), as the references): the values
// before result j (its k's, or yᵢ too) rounded to fewer significant digits than g has, all
// the same way. {v, adlar, nasil, d, farklar}, or null. The roundings are worked in the
// step's unit, which is fine enough for every one looked for.
function erken_yuvarlama(b, j, g) {
  if (g.n < 3) return null;
  const F = FORMULLER[j];
  const k_ler = F.girdiler.filter((a) => a !== "y");
  const kumeler = (k_ler.length > 0 ? [k_ler] : []).concat([F.girdiler]);
  // Each rounding: how it rounds N (the place of its last digit), and its name.
  const yuvarlamalar = ONDALIKLAR.map((r) => [() => -r, sayi_adi(r) + " ondalığa"]);
  for (let r = 2; r < Math.min(g.n, EN_COK_ANLAMLI + 1); r++) {
    yuvarlamalar.push([(N) => ussu(b, N) - r + 1, sayi_adi(r) + " anlamlı basamağa"]);
  }
  const k = FORMUL_KATSAYILARI[j];
  for (const taban of erken_tabanlari(b, j)) {
    const d0 = Object.fromEntries(F.girdiler.map((a) => [a, tam(b, taban.d[a])]));
    // Each value's roundings, worked once: {N, olur (fewer significant digits than g, not
    // 0), degisti}, or null where the place is finer than the unit.
    const yuvarlanmis = Object.fromEntries(F.girdiler.map((a) => [a, yuvarlamalar.map(([yer]) => {
      if (d0[a] === 0n) return null;
      const u = basamaga(b, d0[a], yer(d0[a]));
      return u && { N: u.N, olur: u.N !== 0n && u.rakam < g.n, degisti: u.N !== d0[a] };
    })]));
    for (const adlar of kumeler) {
      for (let r = 0; r < yuvarlamalar.length; r++) {
        const bu = adlar.map((a) => yuvarlanmis[a][r]);
        if (!bu.every((u) => u && u.olur) || !bu.some((u) => u.degisti)) continue;
        const d = Object.assign({}, d0);
        adlar.forEach((a, i) => { d[a] = bu[i].N; });
        const T = altmisliklar(k, d);
        if (T === g.G || yuvarlar(g, T, g.U)) {
          return { v: ref_kesri(b, T), adlar, nasil: yuvarlamalar[r][1],
                   d: Object.fromEntries(Object.entries(d).map(([a, N]) => [a, kesre(b, N)])),
                   farklar: taban.farklar };
        }
      }
    }
  }
  return null;
}

// --- the slips

// The slips that give g: each made on the printed numbers, on the full-precision chain or on
// the student's numbers as written (erken_tabanlari), and the sign on any value compared:
// each {ad, metin, adi, kisim, kutu (the student's own box it was made on, or null), tam (g
// is its value exactly), yuvarlanmis (g is its value rounded at its last digit)}, in the
// order of the table of slips, another row's value last.
function yanlislari_bul(b, j, g, refs) {
  const ad = SONUCLAR[j];
  const bulunan = new Map();
  const ekle = (y, N, farklar) => {
    const tam_mi = g.G === N;
    if (!tam_mi && !yuvarlar(g, N, g.U)) return;
    const onceki = bulunan.get(y.ad);
    if (onceki) {
      onceki.tam = onceki.tam || tam_mi;
      return;
    }
    bulunan.set(y.ad, { ad: y.ad, metin: y.cumle(j), adi: y.adi(j), kisim: y.kisim(j),
                        kutu: farklar[0] || null, tam: tam_mi, yuvarlanmis: true });
  };
  const tabanlar = erken_tabanlari(b, j).map((t) => [t.farklar, Object.fromEntries(
    Object.entries(t.d).map(([x, v]) => [x, tam(b, v)]))]);
  YANLISLAR.forEach((y, s) => {
    if (!y.sonuclar.includes(ad)) return;
    if (y.ters) {
      if (refs.ters) {
        bulunan.set(y.ad, { ad: y.ad, metin: y.cumle(j), adi: y.adi(j), kisim: y.kisim(j),
                            kutu: kutulari(refs.ters.farklar)[0] || null, tam: refs.ters.tam,
                            yuvarlanmis: true });
      }
      return;
    }
    const k = YANLIS_KATSAYILARI[s].k[j];
    for (const [farklar, d] of tabanlar) ekle(y, altmisliklar(k, d), farklar);
  });
  b.satirlar.forEach((diger, m) => {
    if (m === b.i) return;
    const v = o.oku(j < 4 ? diger.k[j] : diger.y);
    if (!o.esit(g.deger, v) && !o.esit(g.deger, yerinde(v, g.son))) return;
    const onceki = bulunan.get("baska_satir");
    if (onceki) {
      onceki.tam = onceki.tam || o.esit(g.deger, v);
      return;
    }
    bulunan.set("baska_satir", { ad: "baska_satir", kisim: null, kutu: null,
      adi: diger.n + ". satırın değerini almak", tam: o.esit(g.deger, v), yuvarlanmis: true,
      metin: "Bu, " + diger.n + ". satırın " + (j < 4 ? "k" + j : "y") + " değeri." });
  });
  const sira = YANLISLAR.map((y) => y.ad).concat("baska_satir");
  return [...bulunan.values()].sort((x, y) => sira.indexOf(x.ad) - sira.indexOf(y.ad));
}

// --- where a wrong number parts

// How many leading significant digits of g agree with the value N at the same places, the
// place (exponent) of the first that does not, and the digit typed there.
function uyan_basamaklar(g, N) {
  const a = (mutlak(g.G) / g.U).toString();
  const e = g.son + a.length - 1;
  const c = (mutlak(N) / g.U).toString();
  if (N === 0n || c.length !== a.length) return { k: 0, yer: e, rakam: a[0] };
  let k = 0;
  while (k < a.length && a[k] === c[k]) k++;
  return { k, yer: k < a.length ? e - k : null, rakam: k < a.length ? a[k] : null };
}

// The student's number written plainly, with the digit at the place `yer` marked:
// {once, rakam, sonra}, rakam "" when nothing is marked.
function isaretle(g, yer) {
  const e = Math.max(o.basamak_ussu(g.deger), 0);
  const alt = Math.min(g.son, 0);
  const rakamlar = o.rakamlar(g.deger, e, alt);
  let once = o.isaret(g.deger) < 0 ? "-" : "";
  let rakam = "";
  let sonra = "";
  for (let i = 0; i < rakamlar.length; i++) {
    const basamak = e - i;
    const c = (basamak === -1 ? "." : "") + rakamlar[i];
    if (basamak === yer) {
      if (c.startsWith(".")) once += ".";
      rakam = rakamlar[i];
    } else if (rakam === "") {
      once += c;
    } else {
      sonra += c;
    }
  }
  return { once, rakam, sonra };
}

// --- the verdict

// The facts a verdict is chosen from, for the number g typed for result j.
function olgular(b, j, g, refs) {
  const ad = SONUCLAR[j];
  const tablo = b.tablo_metni[ad] === null ? null : o.oku(b.tablo_metni[ad]);
  let yanlislar = null;
  const f = {
    ad, j, g, n: g.n, tablo,
    // How the student rounds in an exam, and whether g is written that way.
    sinav: b.yuvarlama, sinavda: bicimde(g, b.yuvarlama),
    tablo_metni: b.tablo_metni,
    yazilan_metin: Object.fromEntries(Object.entries(b.kutular).map(([a, m]) => [a, String(m).trim()])),
    yazilan_altidan_farkli: tablo !== null &&
      !o.esit(o.yuvarla(FORMULLER[j].deger(b.yazilan), TABLO_BASAMAGI), tablo),
    altiya: (r) => tablo !== null && o.esit(o.yuvarla(ref_kesri(b, r.N), TABLO_BASAMAGI), tablo),
    // The reference rounded to n digits, all of them written: to significant digits, or, where
    // g is it at its place but not to n significant digits, to that many decimals.
    yuvarlanmis_metni: (r, n) => {
      const v = r.v || ref_kesri(b, r.N);
      if (!f.ondalikla(r, n)) return o.basamakli(v, n);
      const d = f.ondalik(n);
      const [tam_kismi, kesirli = ""] = o.yaz(yerinde(v, -d)).split(".");
      return tam_kismi + "." + kesirli.padEnd(d, "0");
    },
    // Whether g is the reference at the place of its m-th digit but not to m significant
    // digits, and how many decimals that place is.
    ondalikla: (r, m) => !o.esit(yerinde(r.v || ref_kesri(b, r.N), g.son + g.n - m),
                                 o.yuvarla(r.v || ref_kesri(b, r.N), m)),
    ondalik: (m) => -(g.son + g.n - m),
    yanlislar: () => (yanlislar === null ? (yanlislar = yanlislari_bul(b, j, g, refs)) : yanlislar),
    // Beside a right number, the other ways that give it to the digits typed.
    dogruya_uyan_yanlislar: () => f.yanlislar().filter((y) => y.ad !== "baska_satir" && y.ad !== "isaret"),
    // The value a wrong number is nearest to, of the table's four and the value the
    // student's numbers as written give: the most leading digits in common.
    en_yakin: () => {
      let en = null;
      const yazilandan = erken_tabanlari(b, j)[2].d;
      const adaylar = refs.dogrular.filter((r) => r.atama !== undefined).map((r) => r.N)
        .concat(j < 5 && yazilandan ? [FORMUL_PAYDASI * tam(b, FORMULLER[j].deger(yazilandan))] : []);
      for (const N of adaylar) {
        const u = uyan_basamaklar(g, N);
        if (en === null || u.k > en.k) en = Object.assign(u, { N });
      }
      en.ters = (g.G < 0n) !== (en.N < 0n);
      return en;
    },
  };
  return f;
}

// The first row of the rules that holds: {kural, r (the reference, or the slips), m}.
function kural_sec(kurallar, f, refs, b) {
  const uyumlar = new Map();
  const u = (r) => {
    if (!uyumlar.has(r)) uyumlar.set(r, uyum(f.g, r));
    return uyumlar.get(r);
  };
  const aileler = {
    tablo: () => refs.dogrular.filter((r) => r.aile === "tablo"),
    dogru: () => refs.dogrular,
    kendi: () => refs.kendiler,
    dogru_ve_kendi: () => refs.dogrular.concat(refs.kendiler),
  };
  for (const k of kurallar) {
    if (k.referanslar === "sifir") {
      if (f.g.G === 0n) return { kural: k };
      continue;
    }
    if (k.referanslar === "hicbiri") return { kural: k };
    if (k.referanslar === "erken") {
      const e = erken_yuvarlama(b, f.j, f.g);
      if (e) return { kural: k, r: e };
      continue;
    }
    if (k.referanslar === "yanlis") {
      const y = f.yanlislar().filter((s) => s.tam || (f.n >= 3 && s.yuvarlanmis));
      if (y.length > 0) return { kural: k, r: y };
      continue;
    }
    if (k.sinav && !f.sinavda) continue;
    const liste = aileler[k.referanslar]();
    if (k.uyum === "sifirlar") {
      // The reference that the most digits agree with.
      let en = null;
      for (const r of liste) if (u(r).m !== null && (en === null || u(r).m > u(en).m)) en = r;
      if (en && (!k.basamak || k.basamak(u(en).m))) return { kural: k, r: en, m: u(en).m };
      continue;
    }
    const r = liste.find((x) => u(x)[k.uyum] && (!k.basamak || k.basamak(f.n)));
    if (r) return { kural: k, r };
  }
  throw new Error("no rule holds");
}

// The options a value rests on, written out for the tests: {y: {kaynak, deger, yanlis,
// girdiler}, ..}, each formula's value with the options it was worked from.
const kanit = (b, atama) => Object.fromEntries(Object.entries(atama).map(([a, s]) => [a,
  Object.assign({ kaynak: s.kaynak, deger: anahtar(kesre(b, s.N)) }, s.yanlis ? { yanlis: s.yanlis } : {},
                s.girdiler ? { girdiler: kanit(b, s.girdiler) } : {})]));
const anahtar = (v) => v.pay + "/" + v.payda;

// The verdict from the chosen row: {tur, sinif, ileti, k (the digits that agree), isaret
// ({once, rakam, sonra}, or null), yanlislar ([{ad, metin, kisim}]), kutu (the student's own
// box it rests on, or null), kutular (all of them), dayanak (what it rests on: {aile,
// deger, atama: {y, k0, ..: {kaynak, deger, ..}}, m, adlar, nasil})}.
function yargi_ver(b, f, secim) {
  const { kural, r, m } = secim;
  const sonuc = { tur: kural.tur, sinif: kural.sinif, ileti: kural.ileti(f, ileti_icin(r), m),
                  k: 0, isaret: null, yanlislar: [], kutu: null, kutular: [], dayanak: null };
  if (kural.sinif === "yanlis" && kural.tur !== "sifir") {
    const uyan = f.en_yakin();
    const yalniz_isaret = Array.isArray(r) && r.every((y) => y.ad === "isaret");
    if (!yalniz_isaret && uyan.yer !== null) {
      sonuc.k = uyan.k;
      sonuc.isaret = isaretle(f.g, uyan.yer);
    }
    if (Array.isArray(r)) {
      sonuc.yanlislar = r.map(({ ad, metin, kisim }) => ({ ad, metin, kisim }));
      const kutu = r.find((y) => y.kutu);
      sonuc.kutu = kutu ? kutu.kutu : null;
      sonuc.kutular = sonuc.kutu ? [sonuc.kutu] : [];
    }
    return sonuc;
  }
  if (kural.tur === "sifir" || r === undefined) return sonuc;
  sonuc.k = m || (kural.tur === "kesik" ? f.n - 1 : f.n);
  if (kural.baska_yollar) {
    sonuc.yanlislar = f.dogruya_uyan_yanlislar().map(({ ad, metin, kisim }) => ({ ad, metin, kisim }));
  }
  sonuc.kutular = Array.isArray(r.farklar) ? r.farklar : kutulari(r.farklar || 0);
  sonuc.kutu = sonuc.kutular[0] || null;
  sonuc.dayanak = {
    aile: kural.tur === "erken" ? "erken" : r.aile, deger: anahtar(r.v || ref_kesri(b, r.N)), m: m || null,
    atama: r.atama === null || kural.tur === "erken" ? null : kanit(b, atamasi(b, f.j, r)),
  };
  if (kural.tur === "erken") {
    Object.assign(sonuc.dayanak, { adlar: r.adlar, nasil: r.nasil,
      atama: Object.fromEntries(Object.entries(r.d).map(([a, v]) => [a, { kaynak: "erken", deger: anahtar(v) }])) });
  }
  return sonuc;
}

// A reference as the sentences name it: its sets as lists of boxes.
const ileti_icin = (r) => (r && !Array.isArray(r) && typeof r.farklar === "number"
  ? Object.assign({}, r, { kutular: kutulari(r.kutular), farklar: kutulari(r.farklar),
                           yuvarlanmamis: kutulari(r.yuvarlanmamis) })
  : r);

const gecersiz = (g) => ({ tur: "gecersiz", sinif: "gecersiz", ileti: ILETILER[g.hata], hata: g.hata,
                           k: 0, isaret: null, yanlislar: [], kutu: null, kutular: [], dayanak: null });

// The verdict on result `ad` (k0..k3, or "y", the next y) of the step in context b, as the
// box holds it.
export function sonuc_yargisi(b, ad) {
  if (!b.yargilar[ad]) {
    const metin = b.kutular[ad];
    const g = oku(metin === undefined || metin === null ? "" : metin);
    if (g.hata) {
      b.yargilar[ad] = gecersiz(g);
    } else {
      const j = SONUCLAR.indexOf(ad);
      const g = altmisla(b.okunanlar[ad]);
      const refs = referanslar(b, j, g);
      const f = olgular(b, j, g, refs);
      b.yargilar[ad] = sinav_notuyla(b, g, yargi_ver(b, f, kural_sec(KURALLAR, f, refs, b)));
    }
  }
  return b.yargilar[ad];
}

// Whether g is written as the student rounds in an exam, `yuvarlama` {tur, n}: with exactly
// n decimals, or exactly n significant digits.
function bicimde(g, yuvarlama) {
  if (!yuvarlama) return false;
  return yuvarlama.tur === "ondalik" ? -g.son === yuvarlama.n : g.n === yuvarlama.n;
}

// A verdict on a number not written as the student rounds in an exam, told so after it.
function sinav_notuyla(b, g, y) {
  if (!b.yuvarlama || y.tur === "sifir" || bicimde(g, b.yuvarlama)) return y;
  return Object.assign(y, { ileti: y.ileti + SINAV_NOTU(b.yuvarlama, g) });
}

// What is said of the student's own yᵢ: right, as one of the values it may be a rounding of,
// or only that the step is checked from it too.
export function yi_yargisi(b) {
  if (!b.yargilar.yi) {
    const metin = b.kutular.yi;
    const g = oku(metin === undefined || metin === null ? "" : metin);
    if (g.hata) {
      b.yargilar.yi = gecersiz(g);
    } else {
      const dogrular = b.onceki.map((r) => Object.assign({ N: FORMUL_PAYDASI * tam(b, r.v),
                                                           kutular: 0, farklar: 0,
                                                           yuvarlanmamis: 0, atama: null }, r));
      const refs = { dogrular: dogrular.filter((r, s) => r.sinir !== undefined ||
        dogrular.findIndex((x) => x.N === r.N && x.sinir === undefined) === s), kendiler: [] };
      const f = Object.assign(olgular(b, 4, altmisla(b.okunanlar.yi), refs), {
        ad: "yi", tablo: b.yazilan.y, yazilan_altidan_farkli: false,
        altiya: (r) => o.esit(o.yuvarla(ref_kesri(b, r.N), TABLO_BASAMAGI), b.yazilan.y),
        dogruya_uyan_yanlislar: () => [],
      });
      const kurallar = KURALLAR.filter((k) => ["tablo", "dogru"].includes(k.referanslar))
        .concat(YI_BILGISI);
      b.yargilar.yi = sinav_notuyla(b, b.okunanlar.yi, yargi_ver(b, f, kural_sec(kurallar, f, refs, b)));
    }
  }
  return b.yargilar.yi;
}

// Every filled box of a step, judged: {yi, k0, .., y} → verdict; `yuvarlama` how the student
// rounds in an exam ({tur: "ondalik" or "anlamli", n}), or null.
export function adimi_denetle(satirlar, i, kutular, tutulanlar = null, yuvarlama = null) {
  const b = baglam(satirlar, i, kutular, tutulanlar, yuvarlama);
  const sonuc = {};
  for (const ad of ["yi"].concat(SONUCLAR)) {
    const metin = kutular[ad];
    if (metin === undefined || metin === null || String(metin).trim() === "") continue;
    sonuc[ad] = ad === "yi" ? yi_yargisi(b) : sonuc_yargisi(b, ad);
  }
  return sonuc;
}

// What the student typed for result `ad` of row i, with the step's other boxes `kutular`.
export function denetle(metin, ad, satirlar, i, kutular = {}, tutulanlar = null, yuvarlama = null) {
  const b = baglam(satirlar, i, Object.assign({}, kutular, { [ad]: metin }), tutulanlar, yuvarlama);
  return ad === "yi" ? yi_yargisi(b) : sonuc_yargisi(b, ad);
}

