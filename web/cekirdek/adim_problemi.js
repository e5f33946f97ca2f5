// The problem the step is worked for, dy/dx = λ·y, y(0) = y₀ with the step h: the program's
// own until the page chooses a student's. What the core and the checker work out from h, λ
// and y₀ follows it: each module that derives a table from them registers how, and
// problemi_kur works them all out again, in the order the modules were loaded, so each after
// the ones it reads.

import * as o from "./ondalik.js";
import { PROGRAMIN_PROBLEMI, ayni_problem, problemi_oku } from "./problem.js";

// The problem as problem.js reads it: {lambda, y0, h (as the page writes them), tam, tek}.
export let P = null;
// Its exact values as written, and the product hλ, which every increment is a multiple of.
export let H = null;
export let LAMBDA = null;
export let Y0 = null;
export let HL = null;

const turetilenler = [];

// Works `turet` out now and again whenever the problem changes.
export function problem_degisince(turet) {
  turetilenler.push(turet);
  turet();
}

// Makes the problem of the texts {lambda, y0, h} (the program's own by default) the one the
// step is worked for. A problem that breaks a rule is refused with the rules it breaks.
export function problemi_kur(metinler = PROGRAMIN_PROBLEMI) {
  const { problem, hatalar } = problemi_oku(metinler);
  if (!problem) throw new RangeError(hatalar.map((h) => h.cumle).join(" "));
  if (P && ayni_problem(P, problem)) return;
  P = problem;
  ({ h: H, lambda: LAMBDA, y0: Y0 } = problem.tam);
  HL = o.carp(H, LAMBDA);
  for (const turet of turetilenler) turet();
}

problemi_kur();
