// An early rounding: the values a result reads (its k's, or yᵢ with them) rounded, all the
// same way, to fewer significant digits than the number typed for it, before the formula was
// worked. Looked for from the printed numbers, the full-precision chain and the student's own
// numbers as written, to 2..8 decimals, then to 2..12 significant digits (a calculator's
// display), then as the student rounds in an exam. Only a rounding that keeps three
// significant places of every value it rounds, or is the student's own in an exam, is a
// plausible account of a number: with enough ways to round to one or two, almost any number
// near the right one would have one. The roundings are worked in the step's unit, which is
// fine enough for every one looked for (baglam.js).

import * as o from "../cekirdek/ondalik.js";
import { FORMULLER } from "../cekirdek/formuller.js";
import { FORMUL_KATSAYILARI, altmisliklar, basamaga, kesre, ref_kesri, tam, ussu } from "./birim.js";
import { yuvarlar } from "./uyum.js";

export const ONDALIKLAR = [2, 3, 4, 5, 6, 7, 8];
export const EN_COK_ANLAMLI = 12;

// The box that holds each value a formula reads: yᵢ is the student's "yi".
const KUTUSU = { y: "yi", k0: "k0", k1: "k1", k2: "k2", k3: "k3" };

// The values an early rounding (and a slip) is looked for from: the printed numbers, the
// full-precision chain, and the student's own as written (each empty box the full-precision
// value from the boxes before it), each {d (exact values), farklar (the boxes the formula of
// result j reads whose numbers are not right, as their verdicts say)}.
export function erken_tabanlari(adim, j) {
  const tabanlar = [{ d: adim.yazilan, farklar: [] }, { d: adim.zincir, farklar: [] }];
  const gy = adim.okunanlar.yi;
  const d = { y: gy ? gy.deger : adim.yazilan.y };
  const farkli = { y: gy !== null && !o.esit(gy.deger, adim.yazilan.y) && !adim.sag.yi };
  for (let m = 0; m < Math.min(j, 4); m++) {
    const ad = "k" + m;
    const g = adim.okunanlar[ad];
    d[ad] = g ? g.deger : FORMULLER[m].deger(d);
    farkli[ad] = g !== null && !adim.sag[ad];
  }
  tabanlar.push({ d, farklar: FORMULLER[j].girdiler.filter((a) => farkli[a]).map((a) => KUTUSU[a]) });
  return tabanlar;
}

// The roundings looked for, for a number of n significant digits, with `sinav` the student's
// rounding in an exam ({tur, n}, or null): [where it rounds N (the place of its last digit),
// {tur ("ondalik" or "anlamli"), n}].
function yuvarlamalar(olcek, n, sinav) {
  const ondalik = (r) => [() => -r, { tur: "ondalik", n: r }];
  const anlamli = (r) => [(N) => ussu(olcek, N) - r + 1, { tur: "anlamli", n: r }];
  const sonuc = ONDALIKLAR.map(ondalik);
  for (let r = 2; r < Math.min(n, EN_COK_ANLAMLI + 1); r++) sonuc.push(anlamli(r));
  if (sinav && !sonuc.some(([, y]) => y.tur === sinav.tur && y.n === sinav.n)) {
    sonuc.push((sinav.tur === "ondalik" ? ondalik : anlamli)(sinav.n));
  }
  return sonuc;
}

// The significant places a rounding `nasil` keeps of a value, N once rounded (not 0):
// -0.0497, four decimals of -0.0496586, keeps three.
const yerleri = (olcek, N, nasil) => (nasil.tur === "anlamli" ? nasil.n : nasil.n + ussu(olcek, N) + 1);

// An early rounding that gives the number `sayi` typed for result j (in 1/(60·S), as the
// references), from the values `tabanlar` (erken_tabanlari): {v, adlar (the values rounded),
// nasil (the rounding: {tur, n}), d (the values the formula was worked on), farklar}, or
// null.
export function erken_yuvarlama(adim, j, sayi, tabanlar) {
  if (sayi.n < 3) return null;
  const F = FORMULLER[j];
  const k_ler = F.girdiler.filter((a) => a !== "y");
  const kumeler = (k_ler.length > 0 ? [k_ler] : []).concat([F.girdiler]);
  const sinav = adim.yuvarlama;
  const yollar = yuvarlamalar(adim.olcek, sayi.n, sinav);
  for (const taban of tabanlar) {
    const d0 = Object.fromEntries(F.girdiler.map((a) => [a, tam(adim.olcek, taban.d[a])]));
    // Each value's roundings, worked once: {N, olur (fewer significant digits than typed,
    // not 0, and three places kept or the student's own), degisti}, or null where the place
    // is finer than the unit.
    const yuvarlanmis = Object.fromEntries(F.girdiler.map((a) => [a, yollar.map(([yer, nasil]) => {
      if (d0[a] === 0n) return null;
      const u = basamaga(adim.olcek, d0[a], yer(d0[a]));
      const kendi = sinav !== null && nasil.tur === sinav.tur && nasil.n === sinav.n;
      return u && { N: u.N, degisti: u.N !== d0[a],
                    olur: u.N !== 0n && u.rakam < sayi.n && (kendi || yerleri(adim.olcek, u.N, nasil) >= 3) };
    })]));
    for (const adlar of kumeler) {
      const bulunan = kumede_ara(adim, j, sayi, d0, yuvarlanmis, adlar);
      if (bulunan) {
        return Object.assign(bulunan, { adlar, nasil: yollar[bulunan.r][1], farklar: taban.farklar });
      }
    }
  }
  return null;
}

// The first rounding of the values `adlar` (the rest as `d0`) whose formula value the number
// is, or rounds at its last digit: {r (the rounding's place in the list), v, d}, or null.
function kumede_ara(adim, j, sayi, d0, yuvarlanmis, adlar) {
  const sayisi = yuvarlanmis[adlar[0]].length;
  for (let r = 0; r < sayisi; r++) {
    const bu = adlar.map((a) => yuvarlanmis[a][r]);
    if (!bu.every((u) => u && u.olur) || !bu.some((u) => u.degisti)) continue;
    const d = Object.assign({}, d0);
    adlar.forEach((a, i) => { d[a] = bu[i].N; });
    const N = altmisliklar(FORMUL_KATSAYILARI[j], d);
    if (N === sayi.N || yuvarlar(sayi, N, sayi.son_birim)) {
      return { r, v: ref_kesri(adim.olcek, N),
               d: Object.fromEntries(Object.entries(d).map(([a, x]) => [a, kesre(adim.olcek, x)])) };
    }
  }
  return null;
}
