// What a student types into a box of the step, read as one number, as a calculator or a
// spreadsheet shows it: a decimal point or comma, "−" or "-", spaces around it or after its
// sign, an exponent. Every digit typed counts, trailing zeros too: 0.3328720 has seven
// significant digits. Input that is no number is named by what is wrong with it; what the
// student is told of each is the checker's (denetim/cumleler.js).

import * as o from "./ondalik.js";

export const EN_COK_RAKAM = 30;
const EN_BUYUK_US = 30;


// Marks that only set the direction of text, and the byte-order mark: a paste from a
// right-to-left page or a spreadsheet may carry them, and they are not seen.
const GORUNMEZLER = /[\u200e\u200f\u202a-\u202e\u2066-\u2069\ufeff]/g;
// Full-width and Arabic-Indic digits, which look like digits but are not 0-9.
const BASKA_RAKAMLAR = /[\uff10-\uff19\u0660-\u0669\u06f0-\u06f9]/;
// A power of ten written as on paper: ·10^-2, ×10⁻², *10^(-2), 10**-2.
const KAGIT_USSU = /10\s*(?:\^|\*\*|[⁰¹²³⁴⁵⁶⁷⁸⁹⁻⁺])/;

// Reads `metin`. Gives {deger, n (significant digits typed, trailing zeros too), n_sifirsiz
// (without the trailing zeros), son (the exponent of the last digit typed)}, or {hata}
// naming what is wrong with it.
export function oku(metin) {
  let m = String(metin).replace(GORUNMEZLER, "")
    .replace(/[\u00a0\u2007\u2009\u202f]/g, " ").replace(/[\u2212\u2013]/g, "-").trim();
  if (m === "") return { hata: "bos" };
  if (BASKA_RAKAMLAR.test(m)) return { hata: "rakam_bicimi" };
  if (m.length > 2 * EN_COK_RAKAM + 10) return { hata: /\s/.test(m) ? "cok_sayi" : "cok_uzun" };
  if (KAGIT_USSU.test(m)) return { hata: "us_bicimi" };
  if (/^[+-]\s*[+-]\s*[\d.,]/.test(m)) return { hata: "cift_isaret" };
  let isaret = "";
  const e = /^([+-])\s*(.*)$/.exec(m);
  if (e) [, isaret, m] = e;
  // Groups of digits with spaces between them, which together make one number: 0.067 032.
  if (/^[\d.,]+(?:\s+\d[\d.,]*)+$/.test(m) && !oku(isaret + m.replace(/\s+/g, "")).hata) {
    return { hata: "bosluk" };
  }
  if (/\s/.test(m) || /[+-].*\d/.test(m.replace(/[eE][+-]/, ""))) return { hata: "cok_sayi" };
  if (/^\d*[.,]?\d+[.,]$/.test(m)) return { hata: "sonda_ayirici" };
  if ((m.match(/[.,]/g) || []).length > 1) return { hata: "cok_sayi" };
  const s = /^(\d*)(?:[.,](\d*))?(?:[eE]([+-]?\d+))?$/.exec(m);
  if (!s || (s[1] + (s[2] || "")) === "") return { hata: "harf" };
  const tam = s[1];
  const kesirli = s[2] || "";
  const us = Number(s[3] || 0);
  if (Math.abs(us) > EN_BUYUK_US) return { hata: "cok_buyuk" };
  const anlamli = (tam + kesirli).replace(/^0+/, "");
  if (anlamli.length > EN_COK_RAKAM) return { hata: "cok_uzun" };
  const deger = o.oku(isaret + (tam || "0") + "." + kesirli + "e" + us);
  return { deger, n: Math.max(anlamli.length, 1),
           n_sifirsiz: Math.max(anlamli.replace(/0+$/, "").length, 1), son: us - kesirli.length };
}

// Whether a number is finished enough to be judged when the student only pauses in typing
// (on Enter or on leaving the box, every number is): it reads as a number other than 0, with
// three significant digits or more, or it is the table's value. So "-", "-0", "-0." and
// "-0.01" wait, and "-0.1" (row 1's k0) does not.
export function bitmis_mi(metin, tablodaki) {
  const g = oku(metin);
  if (g.hata || g.deger.pay === 0n) return false;
  return g.n >= 3 || (tablodaki != null && o.esit(g.deger, o.oku(tablodaki)));
}
