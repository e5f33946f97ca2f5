// A row read as the student worked it, where its boxes say so, and said so in a note under
// the empty box the reading concerns:
// - the textbook's numbering: k0 empty, k1 and at least one of k2, k3 filled, read as the
//   program's k0..k2 (textbooks number the increments k1..k4, the program k0..k3);
// - then an own yᵢ not typed: yᵢ empty (not in row 1) and k0 filled, the table's yᵢ rounded
//   to 3, 4 or 5 significant digits or decimals (keeping three places), or as the student
//   rounds in an exam, such that k0 is -h times it, rounded or exactly, taken as typed.
// Each reading is taken where the result boxes it judges right, or right for the student's
// own numbers, are more than without it, two or more, and more than half of those filled; of
// the yᵢ, the one that makes the most such, the first.

import * as o from "../cekirdek/ondalik.js";
import { oku } from "../cekirdek/sayi_okuma.js";
import { OKUMA_CUMLELERI, yuvarlamaya } from "./cumleler.js";
import { HL } from "../cekirdek/adim_problemi.js";

const SONUCLAR = ["k0", "k1", "k2", "k3", "y"];
const KAYAN = ["k1", "k2", "k3"];

const iyi = (yargilar) => SONUCLAR.filter((ad) => yargilar[ad] &&
  (yargilar[ad].sinif === "dogru" || yargilar[ad].sinif === "kendi")).length;
const daha_iyi = (yeni, eski, dolu) => iyi(yeni) > iyi(eski) && iyi(yeni) >= 2 && 2 * iyi(yeni) > dolu;

// A note of the row's reading, as a verdict on the empty box it concerns.
const not = (ileti) => ({ tur: "okuma", sinif: "bilgi", ileti, k: 0, isaret: null, yanlislar: [],
                          kutu: null, kutular: [], dayanak: null, not: "okuma" });

// v rounded to r decimals, all of them written: 0.16530.
function ondalikli(v, r) {
  const [tam, kesirli = ""] = o.yaz(o.yerinde(v, -r)).split(".");
  return tam + "." + kesirli.padEnd(r, "0");
}

// The roundings of the table's yᵢ `y` a student may have worked a row from, each value once,
// the first way, none the table's yᵢ itself: [{metin, nasil: {tur, n}}].
function yi_adaylari(y, sinav) {
  const yollar = [3, 4, 5].map((n) => ({ tur: "anlamli", n }))
    .concat([3, 4, 5].map((n) => ({ tur: "ondalik", n })));
  if (sinav && !yollar.some((yol) => yol.tur === sinav.tur && yol.n === sinav.n)) yollar.push(sinav);
  const gorulen = [y];
  const sonuc = [];
  for (const nasil of yollar) {
    const metin = nasil.tur === "anlamli" ? o.basamakli(y, nasil.n) : ondalikli(y, nasil.n);
    const v = o.oku(metin);
    // A yᵢ smaller than the last decimal kept (a problem that decays fast) rounds to 0,
    // which no row is worked from.
    if (v.pay === 0n) continue;
    const yerleri = nasil.tur === "anlamli" ? nasil.n : nasil.n + o.basamak_ussu(v) + 1;
    if (gorulen.some((g) => o.esit(g, v)) || yerleri < 3) continue;
    gorulen.push(v);
    sonuc.push({ metin, nasil });
  }
  return sonuc;
}

// Whether the typed k0 is hλ times the yᵢ `c` (−h times it for the program's problem),
// rounded at its last digit or exactly.
function k0_uyar(metin, c) {
  const g = oku(metin);
  if (g.hata) return false;
  const v = o.carp(c, HL);
  return o.esit(g.deger, v) || o.esit(g.deger, o.yerinde(v, g.son));
}

// The textbook's numbering, if the row reads better so: {kutular, yargilar, ileti} or null.
function kitap_okumasi(kutular, yargilar, dolu, denetle) {
  if (kutular.k0 !== undefined || kutular.k1 === undefined ||
      (kutular.k2 === undefined && kutular.k3 === undefined) || iyi(yargilar) >= dolu) return null;
  const kaymis = Object.fromEntries(Object.entries(kutular).map(([ad, m]) =>
    [KAYAN.includes(ad) ? "k" + (Number(ad[1]) - 1) : ad, m]));
  const yeni = denetle(kaymis);
  if (!daha_iyi(yeni, yargilar, dolu)) return null;
  const kayanlar = KAYAN.filter((ad) => kutular[ad] !== undefined);
  return { kutular: kaymis, yargilar: yeni, ileti: OKUMA_CUMLELERI.kitap(kayanlar) };
}

// The own yᵢ the row was worked from, if it reads better so: {yargilar, ileti} or null.
function yi_okumasi(satirlar, i, kutular, yargilar, dolu, yuvarlama, denetle) {
  if (kutular.yi !== undefined || i === 0 || kutular.k0 === undefined || iyi(yargilar) >= dolu) {
    return null;
  }
  let en = null;
  for (const { metin, nasil } of yi_adaylari(o.oku(satirlar[i].y), yuvarlama)) {
    if (!k0_uyar(kutular.k0, o.oku(metin))) continue;
    const yeni = denetle(Object.assign({}, kutular, { yi: metin }));
    if (daha_iyi(yeni, yargilar, dolu) && (en === null || iyi(yeni) > iyi(en.yargilar))) {
      en = { yargilar: yeni, metin, nasil };
    }
  }
  if (en === null) return null;
  delete en.yargilar.yi;
  return { yargilar: en.yargilar,
           ileti: OKUMA_CUMLELERI.yi(en.metin, satirlar[i].y, yuvarlamaya(en.nasil)) };
}

// The verdicts on row i's boxes `kutular` ({yi, k0, .., y}, the empty ones left out) as
// `denetle(kutular)` gives them, the row read as the student worked it.
export function satiri_oku(satirlar, i, kutular, yuvarlama, denetle) {
  const dolu = SONUCLAR.filter((ad) => kutular[ad] !== undefined).length;
  let okunan = kutular;
  let yargilar = denetle(kutular);
  const notlar = {};
  const kitap = kitap_okumasi(okunan, yargilar, dolu, denetle);
  if (kitap) {
    ({ kutular: okunan, yargilar } = kitap);
    notlar.k0 = kitap.ileti;
  }
  const yi = yi_okumasi(satirlar, i, okunan, yargilar, dolu, yuvarlama, denetle);
  if (yi) {
    yargilar = yi.yargilar;
    notlar.yi = yi.ileti;
  }
  if (kitap) {
    yargilar = Object.fromEntries(Object.entries(yargilar).map(([ad, d]) =>
      [["k0", "k1", "k2"].includes(ad) ? "k" + (Number(ad[1]) + 1) : ad, d]));
  }
  for (const [ad, ileti] of Object.entries(notlar)) yargilar[ad] = not(ileti);
  return yargilar;
}
