// One step of RK-4 on dy/dx = λ·y as data (−y with h = 0.1 for the program's own problem):
// its five formulas, how each is written, with a row's numbers in place, and its exact value
// from any values of y and k0..k3, as coefficients on them. The worked step and the checker
// use these rows; the checker's slips (denetim/yanlislar.js) are written with the same
// coefficients. They follow the problem (adim_problemi.js).

import * as o from "./ondalik.js";
import { HL, P, problem_degisince } from "./adim_problemi.js";

// Every formula and every slip is linear in yᵢ and k0..k3: a sum of each value times an
// exact coefficient, {y: c, k0: c, ..}, with f(x, y) = λ·y and the step h as written.
export const kat = (pay, payda = 1n) => o.kesir(pay, payda);

// The sum of the values d times the coefficients.
export const dogrusal = (katsayilar, d) => Object.entries(katsayilar)
  .map(([x, c]) => o.carp(c, d[x])).reduce(o.topla);

// An increment h·f(x, yᵢ + a·onceki) = hλ·yᵢ + hλ·a·onceki.
export const artim = (a, onceki) => Object.assign({ y: HL },
  onceki ? { [onceki]: o.carp(HL, a) } : {});

// yᵢ (with the coefficient `y`) plus the weighted sum w0·k0 + w1·k1 + w2·k2 + w3·k3 over `bolen`.
export const agirlikli = (w, bolen, y = kat(1n)) => Object.assign(y.pay === 0n ? {} : { y },
  Object.fromEntries(w.map((a, i) => ["k" + i, kat(BigInt(a), bolen)]).filter(([, c]) => c.pay !== 0n)));

// Coefficients times a number.
export const katla = (katsayilar, c) => Object.fromEntries(Object.entries(katsayilar)
  .map(([x, k]) => [x, o.carp(k, c)]));

// A printed number as it stands after an operator: in parentheses when negative.
const terim = (v) => (v.startsWith("-") ? "(" + v + ")" : v);

export const YARIM = kat(1n, 2n);
export const BIR = kat(1n);

// {ad, formul, girdiler (the values it uses), deger(d), yerine(s) (with row s's printed
// numbers and the step h in place)}. d holds exact values: {y, k0, k1, k2, k3}. `katsayilar`
// is the problem's (kur, below).
export const FORMULLER = [
  { ad: "k0", formul: "k0 = h·f(xᵢ, yᵢ)", girdiler: ["y"], kur: () => artim(null, null),
    yerine: (s) => P.h + "·f(" + s.x + ", " + s.y + ")" },
  { ad: "k1", formul: "k1 = h·f(xᵢ + h/2, yᵢ + k0/2)", girdiler: ["y", "k0"],
    kur: () => artim(YARIM, "k0"),
    yerine: (s) => P.h + "·f(" + s.x + " + " + P.h + "/2, " + s.y + " + " + terim(s.k[0]) + "/2)" },
  { ad: "k2", formul: "k2 = h·f(xᵢ + h/2, yᵢ + k1/2)", girdiler: ["y", "k1"],
    kur: () => artim(YARIM, "k1"),
    yerine: (s) => P.h + "·f(" + s.x + " + " + P.h + "/2, " + s.y + " + " + terim(s.k[1]) + "/2)" },
  { ad: "k3", formul: "k3 = h·f(xᵢ + h, yᵢ + k2)", girdiler: ["y", "k2"],
    kur: () => artim(BIR, "k2"),
    yerine: (s) => P.h + "·f(" + s.x + " + " + P.h + ", " + s.y + " + " + terim(s.k[2]) + ")" },
  { ad: "y", formul: "yᵢ₊₁ = yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6", girdiler: ["y", "k0", "k1", "k2", "k3"],
    kur: () => agirlikli([1, 2, 2, 1], 6n),
    yerine: (s) => s.y + " + (" + s.k[0] + " + 2·" + terim(s.k[1]) + " + 2·" + terim(s.k[2]) +
                   " + " + terim(s.k[3]) + ")/6" },
];
for (const F of FORMULLER) F.deger = (d) => dogrusal(F.katsayilar, d);
problem_degisince(() => { for (const F of FORMULLER) F.katsayilar = F.kur(); });

// The full-precision chain from y: k0..k3 each worked from the ones before it, none of them
// rounded. {y, k0, k1, k2, k3}.
export function zincir(y) {
  const d = { y };
  for (let m = 0; m < 4; m++) d["k" + m] = FORMULLER[m].deger(d);
  return d;
}

