// How a typed number agrees with a value, as whole numbers of the step's unit (birim.js): the
// same value, its rounding at the place of the number's last digit, its cut there, or its
// rounding at an earlier digit with zeros typed after it; and, for a number that agrees with
// none, where it parts from a value and its digits written with that place marked.

import * as o from "../cekirdek/ondalik.js";
import { FORMUL_PAYDASI, mutlak, tam } from "./birim.js";

// The typed number `okunan` (sayi_okuma.js's reading) as the comparisons need it in the unit
// S (`olcek`): its whole number N, and the unit of its last digit, the place it is rounded
// at (`son_birim`).
export function sayi(olcek, okunan) {
  const son_birim = okunan.son >= 0 ? olcek * 10n ** BigInt(okunan.son)
    : olcek / 10n ** BigInt(-okunan.son);
  return Object.assign({}, okunan, { N: tam(olcek, okunan.deger), son_birim });
}

// A typed number as the references of a verdict are measured: in 1/(60·S), the unit of a
// formula's value before it is divided by 60.
export const altmisla = (sayi) => Object.assign({}, sayi, {
  N: FORMUL_PAYDASI * sayi.N, son_birim: FORMUL_PAYDASI * sayi.son_birim });

// The values that `sayi` is the rounding of, half up (away from zero), at the place of its
// digit with unit U, and those it is the cut of (toward zero) and not the rounding: for a
// positive number, [alt, orta) and [orta, ust); mirrored for a negative one. At a place, not
// to a number of significant digits: 0.010 is 0.00955 rounded to three decimals.
export function araliklar(sayi, U) {
  const N = mutlak(sayi.N);
  return { alt: N - U / 2n, orta: N + U / 2n, ust: N + U };
}

// Whether `sayi` is the value N rounded at the place with unit U; for 0, whether N rounds to
// 0 there.
export function yuvarlar(sayi, N, U, a = araliklar(sayi, U)) {
  if (sayi.N === 0n) return N !== 0n && 2n * mutlak(N) < U;
  return sayi.N > 0n ? N >= a.alt && N < a.orta : -N >= a.alt && -N < a.orta;
}

// Whether `sayi` is N cut toward zero at that place, and not its rounding.
export function keser(sayi, N, U, a = araliklar(sayi, U)) {
  if (sayi.N === 0n) return N !== 0n && mutlak(N) < U && !yuvarlar(sayi, N, U);
  return sayi.N > 0n ? N >= a.orta && N < a.ust : -N >= a.orta && -N < a.ust;
}

// Whether the written number is N rounded, or cut, and is not N itself.
export const yuvarlanmisi = (sayi, N) => N !== sayi.N &&
  (yuvarlar(sayi, N, sayi.son_birim) || keser(sayi, N, sayi.son_birim));

// Whether `sayi` is written as the student rounds in an exam, `yuvarlama` {tur, n}: with
// exactly n decimals, or exactly n significant digits.
export function bicimde(sayi, yuvarlama) {
  if (!yuvarlama) return false;
  return yuvarlama.tur === "ondalik" ? -sayi.son === yuvarlama.n : sayi.n === yuvarlama.n;
}

// How a 0 agrees with the value N at the place with unit U: it is no value but 0, except
// where the student rounds so in an exam (sayi.sinavda_sifir, baglam.js): then it is the
// rounding of any value under half a unit of that place, as a student who keeps four
// decimals writes −0.0000 for −0.0000305.
export const sifirin_yuvarlanmisi = (sayi, N, U) => N === 0n || (Boolean(sayi.sinavda_sifir) && yuvarlar(sayi, N, U));

// How `sayi` agrees with the reference r: {ayni, yuvarlanmis, kesik, m (the most digits, fewer
// than typed, to which it is r rounded, its further digits all zeros; or null)}. A value good
// only to `sinir` digits (the table's) agrees to no more digits than that.
export function uyum(sayi, r) {
  const sinir = r.sinir === undefined ? Infinity : r.sinir;
  const u = { ayni: false, yuvarlanmis: false, kesik: false, m: null };
  if (sayi.N === 0n) return Object.assign(u, { ayni: r.N === 0n, yuvarlanmis: sifirin_yuvarlanmisi(sayi, r.N, sayi.son_birim) });
  if (sayi.n <= sinir) {
    u.ayni = sayi.N === r.N;
    u.yuvarlanmis = u.ayni || yuvarlar(sayi, r.N, sayi.son_birim);
    u.kesik = !u.yuvarlanmis && keser(sayi, r.N, sayi.son_birim);
  }
  if (!u.yuvarlanmis) {
    for (let m = Math.min(sayi.n - 1, sinir); m >= sayi.n_sifirsiz; m--) {
      if (yuvarlar(sayi, r.N, sayi.son_birim * 10n ** BigInt(sayi.n - m))) {
        u.m = m;
        break;
      }
    }
  }
  return u;
}

// To how many significant digits `sayi` agrees with the value N, their magnitudes compared:
// the more of the leading digits it has in common with N at the same places, and the most k
// for which |sayi| is within half a unit of its own k-th digit of |N| (so that -0.04731 and
// -0.04728 agree with -0.0472998 alike, to three, and 0.606537 with 0.6065307 to five); the
// place (exponent) of the digit typed after them, and that digit (null where there is none).
export function uyan_basamaklar(sayi, N) {
  const a = (mutlak(sayi.N) / sayi.son_birim).toString();
  const e = sayi.son + a.length - 1;
  const c = (mutlak(N) / sayi.son_birim).toString();
  let ortak = 0;
  if (c.length === a.length) while (ortak < a.length && a[ortak] === c[ortak]) ortak++;
  const fark = 2n * mutlak(mutlak(sayi.N) - mutlak(N));
  let yakin = a.length;
  while (yakin > 0 && fark > sayi.son_birim * 10n ** BigInt(a.length - yakin)) yakin--;
  const k = Math.max(ortak, yakin);
  return { k, yer: k < a.length ? e - k : null, rakam: k < a.length ? a[k] : null };
}

// The number written plainly, with the digit at the place `yer` marked: {once, rakam,
// sonra}, rakam "" when nothing is marked.
export function isaretle(sayi, yer) {
  const e = Math.max(o.basamak_ussu(sayi.deger), 0);
  const alt = Math.min(sayi.son, 0);
  const rakamlar = o.rakamlar(sayi.deger, e, alt);
  let once = o.isaret(sayi.deger) < 0 ? "-" : "";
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
