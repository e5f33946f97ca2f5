// One unit for a step. Every value the checker compares within a step (printed, typed, held,
// and every formula's value on them) is N/S for a whole number N, where S (`olcek`) is the
// least common multiple of the denominators of the numbers written, times D^5: each formula
// and slip divides by at most D, the least common multiple of its coefficients' denominators
// (hλ and λ over 2, the sixths and quarters of the weights: 60 for h = 0.1 and λ = −1), and a
// value is worked through at most five formulas (k0, k1, k2, k3, then the next y). So the
// thousands of ways a student may have held the values are summed as whole numbers, exactly.

import * as o from "../cekirdek/ondalik.js";
import { FORMULLER } from "../cekirdek/formuller.js";
import { HL, LAMBDA, problem_degisince } from "../cekirdek/adim_problemi.js";

export let FORMUL_PAYDASI = null;
const DERINLIK = 5;

export const mutlak = (a) => (a < 0n ? -a : a);
export const ON_KATLARI = Array.from({ length: 40 }, (_, n) => 10n ** BigInt(n));

// The unit S for the exact values `kesirler`, fine enough too for a value rounded to each
// number of decimals of `ondaliklar`.
export function olcek_kur(kesirler, ondaliklar) {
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

// A value as a whole number of the unit S, and back.
export function tam(olcek, v) {
  if (olcek % v.payda !== 0n) throw new RangeError("a value finer than the step's unit");
  return v.pay * (olcek / v.payda);
}
export const kesre = (olcek, N) => o.kesir(N, olcek);

// A formula's value before it is divided by D (a reference's measure, in 1/(D·S)), as a
// fraction.
export const ref_kesri = (olcek, N) => o.kesir(N, FORMUL_PAYDASI * olcek);

// Coefficients made whole: each times D, for a sum of whole numbers then divided by D.
export function tam_katsayilar(katsayilar) {
  return Object.entries(katsayilar).map(([x, c]) => {
    const k = c.pay * FORMUL_PAYDASI;
    if (k % c.payda !== 0n) throw new RangeError("a coefficient finer than the formulas' unit");
    return [x, k / c.payda];
  });
}
export let FORMUL_KATSAYILARI = null;

problem_degisince(() => {
  FORMUL_PAYDASI = [2n * HL.payda, 2n * LAMBDA.payda, 12n].reduce(o.okek);
  FORMUL_KATSAYILARI = FORMULLER.map((F) => tam_katsayilar(F.katsayilar));
});

// The linear form with whole coefficients `k` on the values' whole numbers `d`, in D-ths of
// the step's unit (as the references are measured; sixtieths for the program's problem).
export const altmisliklar = (k, d) => k.reduce((t, [x, c]) => t + c * d[x], 0n);

// The same in the step's unit: exact, or the unit was too coarse.
export function uygula(k, d) {
  const t = altmisliklar(k, d);
  if (t % FORMUL_PAYDASI !== 0n) throw new RangeError("a value finer than the step's unit");
  return t / FORMUL_PAYDASI;
}

// The exponent of the first significant digit of the value N/S: e with 10^e <= |N|/S <
// 10^(e+1); N is not 0.
export function ussu(olcek, N) {
  const a = mutlak(N);
  let e = a.toString().length - olcek.toString().length;
  const asar = (k) => (k >= 0 ? a >= olcek * ON_KATLARI[k] : a * ON_KATLARI[-k] >= olcek);
  while (!asar(e)) e--;
  while (asar(e + 1)) e++;
  return e;
}

// N/S rounded half up (away from zero) to a multiple of 10^p, in the step's unit, with the
// number of significant digits it keeps; null where that place is finer than the unit.
export function basamaga(olcek, N, p) {
  const birim = p >= 0 ? olcek * ON_KATLARI[p] : olcek / ON_KATLARI[-p];
  if (p < 0 && birim * ON_KATLARI[-p] !== olcek) return null;
  const q = o.yarim_yukari(N, birim);
  return { N: N < 0n ? -q * birim : q * birim,
           rakam: q === 0n ? 0 : q.toString().replace(/0+$/, "").length };
}
