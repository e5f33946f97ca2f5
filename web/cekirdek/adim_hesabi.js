// A row's step worked out as a student works it with a calculator: each of its five formulas
// with the table's printed numbers in place, what that gives exactly, that rounded to the
// table's six significant digits, and the table's own value. Where the two differ in the last
// digit, the reason: the program computes from the values it holds, not from the six-digit
// strings it prints, and the held values that decide the place are named.

import * as o from "./ondalik.js";
import { FORMULLER } from "./formuller.js";
import { H, HL, P, Y0, problem_degisince } from "./adim_problemi.js";

// A row's printed numbers as exact values: {y, k0, k1, k2, k3}.
export const yazilanlar = (s) => ({ y: o.oku(s.y), k0: o.oku(s.k[0]), k1: o.oku(s.k[1]),
                                    k2: o.oku(s.k[2]), k3: o.oku(s.k[3]) });

// The significant digits the step shows of a value that does not end, cut, followed by "…".
export const GOSTERILEN_BASAMAK = 12;

// A value to as many digits as a calculator shows, and where it does not end, "…".
export const hesap_makinesi = (a) => o.yaz(a, GOSTERILEN_BASAMAK);

// The row's step: five results, {ad, formul, yerine, tam (exact), tam_metni, yuvarlanmis
// (to six digits), tablodaki (or null, after the last row), esit, neden (or null)}. `s` and
// `sonraki` are rows as printed; `tutulan` what the program held for the row: {y, k, y_sonraki}
// as JavaScript numbers, or null while it is not known.
export function adim(s, sonraki, tutulan) {
  const yazilan = yazilanlar(s);
  const yazilan_metin = { y: s.y, k0: s.k[0], k1: s.k[1], k2: s.k[2], k3: s.k[3] };
  const saklanan = tutulan && {
    y: o.ikili(tutulan.y), k0: o.ikili(tutulan.k[0]), k1: o.ikili(tutulan.k[1]),
    k2: o.ikili(tutulan.k[2]), k3: o.ikili(tutulan.k[3]),
  };
  return FORMULLER.map((F, j) => {
    const tam = F.deger(yazilan);
    const yuvarlanmis = o.basamakli(tam, 6);
    const tablodaki = j < 4 ? s.k[j] : sonraki ? sonraki.y : null;
    const esit = tablodaki === null ? null : o.esit(o.yuvarla(tam, 6), o.oku(tablodaki));
    const sonuc = { ad: F.ad, formul: F.formul, yerine: F.yerine(s), tam,
                    tam_metni: hesap_makinesi(tam), yuvarlanmis, tablodaki, esit, neden: null };
    if (esit === false && saklanan) {
      // The value the program held of this result, which its table prints.
      const sonucu = o.ikili(j < 4 ? tutulan.k[j] : tutulan.y_sonraki);
      sonuc.neden = neden(F, yazilan, yazilan_metin, saklanan, o.oku(tablodaki), sonucu);
    }
    return sonuc;
  });
}

// Which held values decide a place where the printed numbers `yazilan` give the formula F
// another last digit than the table's `tablodaki`: the first of the formula's values, one at
// a time (y first), then all of them together, that, held as the program holds it
// (`saklanan`) and the rest as printed, gives the table's digit; with what the formula gives
// so, exactly: {adlar, deger}, or null where none does.
export function bellekle(F, yazilan, saklanan, tablodaki) {
  const denenecek = F.girdiler.map((g) => [g]).concat(F.girdiler.length > 1 ? [F.girdiler] : []);
  for (const adlar of denenecek) {
    const d = Object.assign({}, yazilan);
    for (const ad of adlar) d[ad] = saklanan[ad];
    const deger = F.deger(d);
    if (o.esit(o.yuvarla(deger, 6), tablodaki)) return { adlar, deger };
  }
  return null;
}

// Whether the value a, which the program holds and prints, is exactly halfway between two
// numbers of six significant digits, its print the even one, and a student's rounding, half
// up, the other: then the print's rule for a tie decides the place.
export function yarida_mi(a, tablodaki) {
  const yarim = o.yuvarla(a, 7);
  return o.esit(yarim, a) && /5$/.test(o.basamakli(a, 7)) && !o.esit(o.yuvarla(a, 6), tablodaki) &&
    /[02468]$/.test(o.basamakli(tablodaki, 6));
}

// The held values that decide the place (bellekle), as the step says them. When none do,
// the print's rule for a tie where the held result is exactly halfway ("yari"); else the
// roundings of the step itself ("adim").
function neden(F, yazilan, yazilan_metin, saklanan, tablodaki, sonucu) {
  const bulunan = bellekle(F, yazilan, saklanan, tablodaki);
  if (bulunan) {
    const { adlar, deger } = bulunan;
    const tutulanlar = adlar.map((ad) => ({ ad, yazilan: yazilan_metin[ad],
                                            tutulan: o.basamakli(saklanan[ad], 9) }));
    // "y = 0.904837", unbroken across lines.
    const once = tutulanlar.map((t) => t.ad + "\u00a0=\u00a0" + t.yazilan).join(", ");
    const sonra = tutulanlar.map((t) => t.ad + "\u00a0=\u00a0" + t.tutulan).join(", ");
    return {
      tur: adlar.length === 1 ? adlar[0] : "hepsi",
      tutulanlar,
      tutulanla: hesap_makinesi(deger),
      cumle: "Tabloda " + once + " görünür, ama program hesabı bellekteki " + sonra +
             " ile yapar: aynı formül bellekteki değer" + (adlar.length > 1 ? "lerle " : "le ") +
             hesap_makinesi(deger) + " verir; altı anlamlı basamağa yuvarlanınca " +
             o.basamakli(deger, 6) + ".",
    };
  }
  if (yarida_mi(sonucu, tablodaki)) {
    return {
      tur: "yari",
      tutulanlar: [],
      tutulanla: hesap_makinesi(sonucu),
      cumle: "Program bu sonucu tam olarak " + hesap_makinesi(sonucu) + " diye tutar: iki altı " +
             "basamaklı sayının tam ortası. Program yazdırırken yarıyı çift rakama yuvarlar (" +
             o.basamakli(tablodaki, 6) + "); elle yarıya yukarı yuvarlayınca " +
             o.basamakli(o.yuvarla(sonucu, 6), 6) + " çıkar. İkisi de doğru yuvarlamadır.",
    };
  }
  return {
    tur: "adim",
    tutulanlar: [],
    tutulanla: null,
    cumle: "Bellekteki değerlerle de aynı formül tablodakini vermez: bu basamağı programın " +
           "bu adımdaki kendi yuvarlamaları belirler (" + yuvarlamalar() + ").",
  };
}

// The program's own roundings in a step: the single-precision values of h and λ where they
// are not the decimals written, to nine digits, and every intermediate result's: "h’nin tek
// duyarlıklı değeri 0.100000001 ve her ara sonucun tek duyarlığa yuvarlanması".
function yuvarlamalar() {
  const adlar = { h: "h’nin", lambda: "λ’nın" };
  const parcalar = ["h", "lambda"].filter((a) => !o.esit(P.tek[a], P.tam[a]))
    .map((a) => adlar[a] + " tek duyarlıklı değeri " + o.basamakli(P.tek[a], 9))
    .concat("her ara sonucun tek duyarlığa yuvarlanması");
  return parcalar.slice(0, -1).join(", ") + (parcalar.length > 1 ? " ve " : "") + parcalar.at(-1);
}

// One step of RK-4 on dy/dx = λ·y multiplies y by 1 + z + z²/2 + z³/6 + z⁴/24 exactly, z = hλ
// (1 − h + h²/2 − h³/6 + h⁴/24 for the program's own problem).
export let CARPAN = null;

// y (as printed) times the factor, exactly: exact RK-4's next y from this row's y.
export const carpimla = (y) => o.carp(o.oku(y), CARPAN);

// e^z, z = hλ (e^(−h) for the program's own problem, whence the name), from its series
// 1 + z + z²/2 + z³/6 + …, in whole numbers of 10⁻⁵⁰: with |z| ≤ 1.5, after 50 terms the rest
// is below 10⁻⁵⁵ and each term is cut within 10⁻⁵⁰, so the sum is e^z to within 10⁻⁴⁸, far
// beyond any digit the page shows, and costs next to nothing as the page starts.
export let E_EKSI_H = null;

function e_uzeri(z) {
  const OLCEK = 10n ** 50n;
  let toplam = 0n;
  let terim = OLCEK;
  for (let n = 1n; n <= 50n; n++) {
    toplam += terim;
    terim = (terim * z.pay) / (z.payda * n);
  }
  return o.kesir(toplam, OLCEK);
}

// The true solution at x = n·h, y₀·e^(λnh) = y₀·(e^z)^n, to 60 decimals at each step: within
// 10⁻⁴⁵ of it for n up to 30 and y₀ up to 10, as far as any digit a student types is judged.
export function gercek_cozum(n) {
  let v = Y0;
  for (let i = 0; i < n; i++) v = o.yerinde(o.carp(v, E_EKSI_H), -60);
  return v;
}

// What one step of exact RK-4 makes of y beyond the true solution's factor: the method's own
// error in a step, relative to y.
export let ADIM_HATASI = null;

problem_degisince(() => {
  const z = HL;
  const kuvvet = (n) => Array.from({ length: n }, () => z).reduce(o.carp, o.kesir(1n));
  CARPAN = [1n, 1n, 2n, 6n, 24n].map((f, n) => o.bol(kuvvet(n), o.kesir(f))).reduce(o.topla);
  E_EKSI_H = e_uzeri(z);
  ADIM_HATASI = o.cikar(CARPAN, E_EKSI_H);
});

const UST = { "-": "⁻", 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹" };

// A number other than 0 to n significant digits as a student writes it by hand: "8.2·10⁻⁸".
export function bilimsel(a, n) {
  const e = o.basamak_ussu(a);
  const govde = o.basamakli(o.bol(a, e >= 0 ? o.kesir(10n ** BigInt(e)) : o.kesir(1n, 10n ** BigInt(-e))), n);
  return govde + "·10" + String(e).split("").map((c) => UST[c]).join("");
}

// The method's error at each row, yᵢ minus the true solution, in units of 10⁻⁷: for exact
// RK-4 (y₀ times the step's factor to the power i, 0.9048375ⁱ − e^(−i/10) for the program's
// problem, the power in exact arithmetic, the true value from the program's own exp) and for
// the y the program holds (its own step and exp, at the abscissa it holds). The rows
// `tutulan` as program/derlenmis_program.js gives them; [{x, tam, tutulan}], x = i·h.
export function hatalar(tutulan, birim = 1e-7) {
  let kuvvet = Y0;
  return tutulan.map((t, i) => {
    const tam = Number(o.yaz(kuvvet, 25).replace("…", "")) - t.gercek_tam;
    kuvvet = o.carp(kuvvet, CARPAN);
    return { x: Number(o.yaz(o.carp(o.kesir(BigInt(i)), H))), tam: tam / birim,
             tutulan: (t.y - t.gercek) / birim };
  });
}
