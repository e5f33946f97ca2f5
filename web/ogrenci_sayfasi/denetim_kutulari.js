// The student's boxes of the open step: one for their own yᵢ above the results and one under
// each result, where they type their own numbers. Each number is checked (denetim/) when
// denetim_sirasi.js says, and what the checker says is written beside its box, starting with
// the word of its kind. The numbers, and what was said of them, are kept row by row
// (defter.js); each judging is announced ("yargilandi": the row and the boxes judged).

import { oge, tiresi_kirilmaz } from "../sayfa_araclari/oge.js";
import * as denetim from "../denetim/denetim.js";
import * as defter from "./defter.js";
import * as sira from "../denetim/denetim_sirasi.js";
import * as olaylar from "./olaylar.js";
import * as sinav from "./sinav.js";
import { SINIFLAR } from "../denetim/cumleler.js";

// What the page says of a number beside its box, starting with the word of its kind, in
// bold, the number once more after the words with the digit they name marked; nothing, for
// an empty box. A verdict unchanged is not written again, so that it is not read out again.
export function yaz(yargi, d) {
  const anahtar = d === null ? "" : JSON.stringify([d.tur, d.ileti, d.isaret]);
  if (yargi.dataset.anahtar === anahtar) return;
  yargi.dataset.anahtar = anahtar;
  yargi.replaceChildren();
  if (d === null) {
    for (const a of ["tur", "sinif", "yanlislar", "kutu"]) delete yargi.dataset[a];
    return;
  }
  yargi.dataset.tur = d.tur;
  yargi.dataset.sinif = d.sinif;
  yargi.dataset.yanlislar = d.yanlislar.map((y) => y.ad).join(" ");
  yargi.dataset.kutu = d.kutu || "";
  const sozcuk = SINIFLAR[d.sinif];
  if (sozcuk && d.ileti.startsWith(sozcuk)) {
    yargi.append(oge("strong", { class: "tur-sozcugu" }, sozcuk),
                 ...tiresi_kirilmaz(d.ileti.slice(sozcuk.length)));
  } else {
    yargi.append(...tiresi_kirilmaz(d.ileti));
  }
  if (d.isaret && d.isaret.rakam !== "") {
    const sayi = oge("span", { class: "isaretli" });
    sayi.append(d.isaret.once, oge("mark", {}, d.isaret.rakam), d.isaret.sonra);
    yargi.append(" ", sayi);
  }
}

// What is kept of a verdict: its kind, the slips it names, the box it rests on.
const ozet = (d) => ({ tur: d.tur, sinif: d.sinif, yanlislar: d.yanlislar.map((y) => y.ad),
                       kutu: d.kutu || null });

// The box under result `ad`, labelled `etiket`: {denetim (its element), kutu, yargi}.
export function kutu(ad, etiket) {
  const kimlik = "denetim-" + ad;
  // An empty box is left off the printed page.
  const denetim = oge("div", { class: "denetim bos" });
  const girdi = oge("input", { id: kimlik, type: "text", inputmode: "decimal", autocomplete: "off",
                               spellcheck: "false", "aria-describedby": kimlik + "-yargi" });
  const yargi = oge("output", { id: kimlik + "-yargi", class: "yargi", for: kimlik });
  denetim.append(oge("label", { for: kimlik }, etiket), girdi, yargi);
  return { denetim, kutu: girdi, yargi };
}

// The checking of the open step: sor() gives {satirlar, i, tutulan} of the open step; acik
// the boxes in their order, [{ad, kutu, yargi, tablodaki}], yᵢ's first; the timer of a pause
// in typing; the open step's yᵢ as carried from the row before, if it was; and the boxes
// listened to already.
let sor = null;
let acik = [];
let zamanlayici = null;
let tasinan_yi = null;
const dinlenen = new Set();
const adlar = () => acik.map((b) => b.ad);
const bul = (ad) => acik.find((b) => b.ad === ad);

// What the student's boxes hold: {yi, k0, .., y}.
const degerler = () => Object.fromEntries(acik.filter((b) => b.kutu.value.trim() !== "")
  .map((b) => [b.ad, b.kutu.value]));

// Where the student's own yᵢ is the yᵢ₊₁ they wrote in the row before, in exam style, the
// step says that this row follows from their own numbers.
function tasimayi_yaz(i) {
  const tasima = document.getElementById("denetim-yi-tasindi");
  const yi = bul("yi");
  const onceki = i > 0 ? defter.oku(i - 1).y : undefined;
  const tasindi = yi !== undefined && defter.yuvarlama() !== null && onceki !== undefined &&
    yi.kutu.value.trim() === onceki.trim();
  tasima.hidden = !tasindi;
  tasima.textContent = tasindi ? "Bu yᵢ, " + i + ". satıra yazdığınız yᵢ₊₁ değeriniz: bu " +
    "satırın sonuçları kendi sayılarınızdan izleniyor." : "";
}

// Every box of `yargilanacak` judged again: each follows the student's own numbers above
// it, so a change in one may change what is said of those below.
function yargila(yargilanacak = adlar()) {
  clearTimeout(zamanlayici);
  const { satirlar, i, tutulan } = sor();
  if (i === null) return;  // the step was closed meanwhile
  const yargilar = denetim.adimi_denetle(satirlar, i, degerler(), tutulan, defter.yuvarlama());
  tasimayi_yaz(i);
  for (const ad of yargilanacak) yaz(bul(ad).yargi, yargilar[ad] || null);
  const kayitli = defter.yargilari(i);
  for (const ad of yargilanacak) kayitli[ad] = yargilar[ad] ? ozet(yargilar[ad]) : undefined;
  // A yᵢ only carried in, with nothing typed beside it, is no work of the row's yet.
  const yazilan = degerler();
  const yalniz_tasinan = Object.keys(yazilan).length === 1 && yazilan.yi === tasinan_yi;
  const eski_y = defter.oku(i).y;
  defter.yaz(i, yalniz_tasinan ? {} : yazilan, kayitli);
  sonrakini_izle(satirlar, i, tutulan, eski_y, yalniz_tasinan ? undefined : yazilan.y);
  olaylar.duyur("yargilandi", { i, adlar: yargilanacak.filter((ad) => yargilar[ad]) });
}

// The next row's own yᵢ, where it is the yᵢ₊₁ carried from row i, follows its change from
// `eski` to `yeni`, and that row is judged again from it.
function sonrakini_izle(satirlar, i, tutulan, eski, yeni) {
  if (i + 1 >= satirlar.length) return;
  const kutular = sinav.izlenen(eski, yeni, defter.oku(i + 1));
  if (kutular === null) return;
  const yargilar = denetim.adimi_denetle(satirlar, i + 1, kutular, tutulan, defter.yuvarlama());
  defter.yaz(i + 1, kutular, Object.fromEntries(Object.entries(yargilar).map(([ad, d]) => [ad, ozet(d)])));
}

// A box typed in: what was said of it and of every box below it goes at once; after a pause,
// what denetim_sirasi.js says is judged. Enter, or leaving the box, judges every box.
function dinle(b) {
  b.kutu.addEventListener("input", () => {
    b.denetim.classList.toggle("bos", b.kutu.value === "");
    const degisen = sira.degisince(adlar(), b.ad);
    for (const ad of degisen) yaz(bul(ad).yargi, null);
    if (sor().i !== null) {
      const kayitli = defter.yargilari(sor().i);
      for (const ad of degisen) delete kayitli[ad];
      defter.yaz(sor().i, degerler(), kayitli);
    }
    clearTimeout(zamanlayici);
    zamanlayici = setTimeout(() => yargila(sira.duraklayinca(adlar(), b.ad,
      denetim.bitmis_mi(b.kutu.value, b.tablodaki))), sira.BEKLEME);
  });
  b.kutu.addEventListener("change", () => yargila());
  b.kutu.addEventListener("keydown", (olay) => {
    if (olay.key === "Enter") {
      olay.preventDefault();
      yargila();
    }
  });
}

// The boxes of a newly opened step, filled with what was kept of the row; `tasi`: whether an
// empty own yᵢ is filled as the step opens (not where the student has just cleared the row).
function ac(kutular, tasi = true) {
  clearTimeout(zamanlayici);
  acik = kutular;
  const i = sor().i;
  const kayitli = defter.oku(i);
  // In exam style, an empty own yᵢ takes the yᵢ₊₁ the student wrote in the row before.
  tasinan_yi = tasi ? sinav.tasinan(i, kayitli, i > 0 ? defter.oku(i - 1) : {}, defter.yuvarlama())
    : null;
  if (tasinan_yi !== null) kayitli.yi = tasinan_yi;
  for (const b of acik) {
    if (!dinlenen.has(b.kutu)) {
      dinle(b);
      dinlenen.add(b.kutu);
    }
    b.kutu.value = kayitli[b.ad] || "";
    b.denetim.classList.toggle("bos", b.kutu.value === "");
  }
  // The numbers kept from before, judged as they stand.
  yargila();
}

// The open step's boxes as another tab has just kept them, but the one being typed in, and
// judged again.
function disaridan_tazele() {
  if (acik.length === 0 || sor().i === null) return;
  const kayitli = defter.oku(sor().i);
  let degisti = false;
  for (const b of acik) {
    const yeni = kayitli[b.ad] || "";
    if (b.kutu === document.activeElement || b.kutu.value === yeni) continue;
    b.kutu.value = yeni;
    b.denetim.classList.toggle("bos", yeni === "");
    degisti = true;
  }
  if (degisti) yargila();
}

// The checking of an open step, `sor()` giving {satirlar, i, tutulan} of the open step.
// Returns the function that takes the boxes of a newly opened step.
export function denetci(acigi_sor) {
  sor = acigi_sor;
  // The rounding said or changed: the open step judged again in it.
  olaylar.dinle("yuvarlama", () => { if (acik.length > 0 && sor().i !== null) ac(acik); });
  defter.dinle((disaridan) => { if (disaridan) disaridan_tazele(); });
  return ac;
}
