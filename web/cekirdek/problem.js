// The problems the page gives: dy/dx = λ·y, y(0) = y₀, from x = 0 with the step h, 30 rows.
// The program's own is λ = −1, y₀ = 1, h = 0.1. A problem is written as three decimals, the
// values the teacher chose; the program holds each in single precision, as it holds 0.1, so
// what it computes with is that decimal rounded once to single (ties to even), which is
// worked out here exactly.

import * as o from "./ondalik.js";
import { sayi_adi } from "./sozcukler.js";

export const PROGRAMIN_PROBLEMI = Object.freeze({ lambda: "-1", y0: "1", h: "0.1" });

// Whether two problems, each as the page writes its values, are one.
export const ayni_problem = (p, q) => ["lambda", "y0", "h"].every((a) => p[a] === q[a]);

// The problems of `liste`, each once, in the order they first come.
export const tekil_problemler = (liste) =>
  liste.filter((p, j) => liste.findIndex((q) => ayni_problem(p, q)) === j);

// How many significant digits a value may have: enough for a variant of its own for each
// student, few enough to work by hand.
export const EN_COK_ANLAMLI = 3;

// The values allowed, one row each, as the teacher's page and the student's page both say
// them: λ negative (y decays, as in the program's problem) or a gentle growth; h from a
// fine step to one at which RK-4 is still stable for every λ allowed (hλ down to −1.5).
export const SINIRLAR = Object.freeze([
  { ad: "lambda", gorunen: "λ", araliklar: [["-3", "-0.1"], ["0.1", "1"]] },
  { ad: "y0", gorunen: "y₀", araliklar: [["0.1", "10"]] },
  { ad: "h", gorunen: "h", araliklar: [["0.01", "0.5"]] },
]);

const sayi_metni = (a) => o.yaz(a).replace("-", "−").replace(".", ",");
const araliklarin_metni = (araliklar) => araliklar
  .map(([alt, ust]) => sayi_metni(o.oku(alt)) + " ile " + sayi_metni(o.oku(ust)))
  .join(" ya da ");

// The values allowed, in one sentence, as a form states them.
export const sinirlarin_metni = () => "İzin verilen değerler: " +
  SINIRLAR.map((s) => s.gorunen + " " + araliklarin_metni(s.araliklar)).join("; ") +
  "; her biri en çok " + sayi_adi(EN_COK_ANLAMLI) + " anlamlı basamaklı.";

// What is wrong with a value, one row each: when it applies, and the sentence that says so.
const YANLISLAR = [
  { tur: "bos", ne: (d) => d.metin === "",
    cumle: (s) => `${s.gorunen} boş bırakılmış.` },
  { tur: "sayi_degil", ne: (d) => d.deger === null,
    cumle: (s, d) => `${s.gorunen} bir ondalık sayı olmalı (örneğin 0,2); yazılan: “${d.metin}”.` },
  { tur: "basamak", ne: (d) => d.anlamli > EN_COK_ANLAMLI,
    cumle: (s, d) => `${s.gorunen} en çok ${sayi_adi(EN_COK_ANLAMLI)} anlamlı basamaklı olmalı; ` +
                     `yazılan: ${sayi_metni(d.deger)}.` },
  { tur: "aralik", ne: (d, s) => !s.araliklar.some(([alt, ust]) =>
      o.isaret(o.cikar(d.deger, o.oku(alt))) >= 0 && o.isaret(o.cikar(o.oku(ust), d.deger)) >= 0),
    cumle: (s, d) => `${s.gorunen} ${araliklarin_metni(s.araliklar)} arasında olmalı; ` +
                     `yazılan: ${sayi_metni(d.deger)}.` },
];

// The digits of a decimal's value, without its sign and the zeros at either end: how many
// significant digits it has, whatever zeros were typed around them.
function anlamli_basamak(a) {
  if (a.pay === 0n) return 0;
  const metin = o.yaz(a).replace("-", "").replace(".", "");
  return metin.replace(/^0+/, "").replace(/0+$/, "").length;
}

// A value as the teacher types it: a decimal point or a Turkish comma, a true minus sign or a
// hyphen, spaces around it; nothing else (no exponent, no grouping).
function degeri_oku(metin) {
  const temiz = String(metin).trim().replace(/^[−–]/, "-").replace(",", ".");
  const deger = /^[+-]?(\d+(\.\d*)?|\.\d+)$/.test(temiz) ? o.oku(temiz) : null;
  return { metin: String(metin).trim(), deger, anlamli: deger && anlamli_basamak(deger) };
}

// A problem from its three values' texts ({lambda, y0, h}): {problem, hatalar}. `problem` is
// null when a value breaks a rule; otherwise its values written as the page writes them
// ("-0.5", "2", "0.2") and, in `tam` and `tek`, their exact values and those the program
// holds. `hatalar` has a sentence for each value that breaks a rule (its first rule broken),
// in the rows' order, with the value's name.
export function problemi_oku(metinler) {
  const hatalar = [];
  const problem = { tam: {}, tek: {} };
  for (const s of SINIRLAR) {
    const { deger, hata } = degeri_denetle(s.ad, metinler[s.ad] ?? "");
    if (hata) {
      hatalar.push(hata);
      continue;
    }
    problem[s.ad] = o.yaz(deger);
    problem.tam[s.ad] = deger;
    problem.tek[s.ad] = tek_duyarlik(deger);
  }
  return { problem: hatalar.length === 0 ? problem : null, hatalar };
}

// One value of a problem, `ad` ("lambda", "y0" or "h"), from its text: {deger (its exact
// value), yazi (as the page writes it)}, or {hata: {ad, tur, cumle}}, the first rule it breaks.
export function degeri_denetle(ad, metin) {
  const s = SINIRLAR.find((x) => x.ad === ad);
  const d = degeri_oku(metin);
  const yanlis = YANLISLAR.find((y) => y.ne(d, s));
  if (yanlis) return { hata: { ad, tur: yanlis.tur, cumle: yanlis.cumle(s, d) } };
  return { deger: d.deger, yazi: o.yaz(d.deger) };
}

// Whether a problem (its values as written) is the program's own.
export const programinki_mi = (p) => SINIRLAR.every((s) => p[s.ad] === PROGRAMIN_PROBLEMI[s.ad]);

// a rounded to single precision, to nearest, a tie to the even significand: a 24-bit
// significand, and only values far from single's range limits occur here.
export function tek_duyarlik(a) {
  if (a.pay === 0n) return a;
  const negatif = a.pay < 0n;
  const p = negatif ? -a.pay : a.pay;
  // e with 2^23 <= p / q / 2^e < 2^24.
  let e = p.toString(2).length - a.payda.toString(2).length - 23;
  const olcek = (n) => (n >= 0 ? [p, a.payda << BigInt(n)] : [p << BigInt(-n), a.payda]);
  for (;;) {
    const [pp, qq] = olcek(e);
    if (pp >= qq << 24n) e++;
    else if (pp < qq << 23n) e--;
    else break;
  }
  const [pp, qq] = olcek(e);
  let m = pp / qq;
  const kalan2 = 2n * (pp - m * qq);
  if (kalan2 > qq || (kalan2 === qq && m % 2n === 1n)) m++;
  const deger = e >= 0 ? o.kesir(m << BigInt(e)) : o.kesir(m, 1n << BigInt(-e));
  return negatif ? o.eksi(deger) : deger;
}

// The problem's true solution as the page writes it: "exp(−x)" for the program's own,
// otherwise y₀·e^(λx) with the numbers in place, "2·e^(−0.5x)", "e^(x)".
export function cozum_adi(p) {
  if (programinki_mi(p)) return "exp(−x)";
  const katsayi = { 1: "", "-1": "−" }[p.lambda] ?? p.lambda.replace("-", "−");
  return (p.y0 === "1" ? "" : p.y0 + "·") + "e^(" + katsayi + "x)";
}

// The right-hand side as the page writes it: "−y" for λ = −1, "y" for 1, else "λ·y" with λ in
// place, "−0.5·y".
export function sag_taraf_adi(p) {
  const katsayi = { 1: "", "-1": "−" }[p.lambda];
  return katsayi !== undefined ? katsayi + "y" : p.lambda.replace("-", "−") + "·y";
}

// The problem as the page writes it, its numbers as the program prints them (a point, and a
// true minus sign): "dy/dx = −0.5·y, y(0) = 2, h = 0.2".
export const problem_adi = (p) => "dy/dx = " + sag_taraf_adi(p) + ", y(0) = " + p.y0 + ", h = " + p.h;

// The true solution as a spreadsheet's column is headed, in ASCII: "exp(-x)" for the
// program's own problem, "5*exp(-0.5*x)" for another.
export function cozum_basligi(p) {
  if (programinki_mi(p)) return "exp(-x)";
  const katsayi = { 1: "", "-1": "-" }[p.lambda] ?? p.lambda + "*";
  return (p.y0 === "1" ? "" : p.y0 + "*") + "exp(" + katsayi + "x)";
}
