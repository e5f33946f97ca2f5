// Exam style: how the student says they round in an exam (to n decimals, or to n significant
// digits, half up), set once in "Çalışmam" and kept with their work. The checker then judges
// their numbers in that rounding, and their own yᵢ₊₁ of a row is carried into the next row's
// own-yᵢ box, as a student carries it on paper from one step to the next; corrected, it is
// carried again.

import * as defter from "./defter.js";
import * as olaylar from "./olaylar.js";

// The rounding as the controls say it: {tur, n}, or null where none is said or the number of
// digits is not a whole number from 1 to 12.
export function okunan(tur, basamak) {
  const n = Number(basamak);
  if (tur !== "ondalik" && tur !== "anlamli") return null;
  if (!Number.isInteger(n) || n < 1 || n > 12) return null;
  return { tur, n };
}

// Row i's own yᵢ carried from the row before: the yᵢ₊₁ the student wrote in row i − 1, where
// the rounding is said, row i has no yᵢ of its own yet and row i − 1 has a yᵢ₊₁; else null.
export function tasinan(i, kutular, onceki, yuvarlama) {
  if (!yuvarlama || i === 0 || kutular.yi !== undefined) return null;
  return onceki.y !== undefined ? onceki.y : null;
}

// Row i + 1's boxes once the student's yᵢ₊₁ of row i has changed from `eski` to `yeni` (either
// undefined where the box is empty): where its own yᵢ is the one carried, `eski`, it follows,
// and goes where `yeni` is empty; the boxes as they are otherwise, or null where nothing
// changes.
export function izlenen(eski, yeni, sonraki) {
  if (eski === undefined || eski === yeni || sonraki.yi === undefined ||
      sonraki.yi.trim() !== eski.trim()) return null;
  const kutular = Object.assign({}, sonraki);
  if (yeni === undefined || yeni.trim() === "") delete kutular.yi;
  else kutular.yi = yeni;
  return kutular;
}

export function kur() {
  const tur = document.getElementById("sinav-turu");
  const basamak = document.getElementById("sinav-basamagi");
  const y = defter.yuvarlama();
  if (y) {
    tur.value = y.tur;
    basamak.value = String(y.n);
  }
  function degisti() {
    const yeni = okunan(tur.value, basamak.value);
    basamak.disabled = tur.value === "";
    const eski = defter.yuvarlama();
    if (JSON.stringify(yeni) === JSON.stringify(eski)) return;
    defter.yuvarlamayi_yaz(yeni);
    olaylar.duyur("yuvarlama", yeni);
  }
  basamak.disabled = tur.value === "";
  tur.addEventListener("change", degisti);
  basamak.addEventListener("input", degisti);
}
