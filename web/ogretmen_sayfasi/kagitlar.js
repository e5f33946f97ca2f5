// An in-class paper of an assignment: for each student of a class list, their problem and
// rows (cekirdek/odev.js), to print on a page of their own with empty boxes; and the answer
// key, every student's rows with each result as the program prints it and, where the same
// formula on the printed numbers gives another sixth digit (a calculator's, in exact
// decimals), that value too, with the value the program held that decides it.

import { ogrencinin } from "../cekirdek/odev.js";
import { adim } from "../cekirdek/adim_hesabi.js";
import { problemi_kur } from "../cekirdek/adim_problemi.js";
import * as o from "../cekirdek/ondalik.js";

// The students' papers: [{numara, ad, problem, satirlar}], in the list's order.
export const kagitlar = (odev, ogrenciler) => ogrenciler.map(({ numara, ad }) =>
  Object.assign({ numara, ad }, ogrencinin(odev, numara)));

// The key's lines: for each paper and each of its rows, {numara, ad, problem, satir, x and yi
// (as printed), sonuclar: [{ad, tablodaki, elle (the printed numbers' value to six digits, where
// it is not the table's or there is none, else null), tutulan (the program's held value to
// nine digits, there)}]}.
// `tablo_of(problem)` gives the problem's printed rows and held values {satirlar, tutulanlar}.
export function anahtar(kagit_listesi, tablo_of) {
  const satirlar = [];
  for (const k of kagit_listesi) {
    const { satirlar: basilan, tutulanlar } = tablo_of(k.problem);
    problemi_kur(k.problem);
    for (const n of k.satirlar) {
      const t = tutulanlar[n - 1];
      const sonuclar = adim(basilan[n - 1], basilan[n], t).map((r, j) => {
        // After row 30 the table prints no next y: the key gives the printed numbers' value.
        const farkli = r.esit === false || r.tablodaki === null;
        const tutulan = j < 4 ? t.k[j] : t.y_sonraki;
        return { ad: r.ad, tablodaki: r.tablodaki, elle: farkli ? r.yuvarlanmis : null,
                 tutulan: farkli ? o.basamakli(o.ikili(tutulan), 9) : null };
      });
      satirlar.push({ numara: k.numara, ad: k.ad, problem: k.problem, satir: n, x: basilan[n - 1].x,
                      yi: basilan[n - 1].y, sonuclar });
    }
  }
  problemi_kur();
  return satirlar;
}
