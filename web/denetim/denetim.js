// A student's own numbers in a row's step, checked as a fair examiner checks them: each
// result is compared with every careful calculation it can come from, and a number that none
// gives is matched with the early roundings and the common slips. Each result reads exactly
// the boxes its formula reads: k0 reads yᵢ; k1 yᵢ and k0; k2 yᵢ and k1; k3 yᵢ and k2; the
// next y yᵢ and k0..k3. A written box is taken as written, or as the unrounded value its
// number is a rounding of; an empty one as the table's value or the full-precision value
// from the boxes before it; the step is worked from one yᵢ.
//
// The boxes are judged in their order, so that each reads, as data, whether the numbers above
// it are right: for each, the step's context (baglam.js), its references (referanslar.js),
// the facts about its number (olgular.js), then the first marking rule that holds
// (kurallar.js) gives the verdict (yargi.js), its sentence from the catalogue (cumleler.js).

import { FORMULLER } from "../cekirdek/formuller.js";
import { oku } from "../cekirdek/sayi_okuma.js";
import { KUTULAR, baglam } from "./baglam.js";
import { altmisla } from "./uyum.js";
import { referanslar } from "./referanslar.js";
import { sonuc_olgulari, yi_olgulari } from "./olgular.js";
import { KURALLAR, YI_KURALLARI } from "./kurallar.js";
import { gecersiz, yargi_ver } from "./yargi.js";
import { satiri_oku } from "./satir_okumasi.js";

export { bitmis_mi } from "../cekirdek/sayi_okuma.js";

const SONUCLAR = FORMULLER.map((F) => F.ad);

// The verdict on the box `ad` of the step, as it holds its text.
function kutu_yargisi(adim, ad) {
  const metin = adim.kutular[ad];
  const okunan = oku(metin === undefined || metin === null ? "" : metin);
  if (okunan.hata) return gecersiz(okunan);
  const sayi = altmisla(adim.okunanlar[ad]);
  if (ad === "yi") return yargi_ver(adim, sayi, yi_olgulari(adim, sayi), null, YI_KURALLARI);
  const j = SONUCLAR.indexOf(ad);
  const refs = referanslar(adim, j, sayi);
  return yargi_ver(adim, sayi, sonuc_olgulari(adim, j, sayi, refs), refs, KURALLAR);
}

// The verdict on the box `ad`, the boxes above it that hold a number judged first.
function yargisi(adim, ad) {
  if (!adim.yargilar[ad]) {
    for (const ust of KUTULAR.slice(0, KUTULAR.indexOf(ad))) {
      if (adim.okunanlar[ust]) yargisi(adim, ust);
    }
    adim.yargilar[ad] = kutu_yargisi(adim, ad);
    if (adim.okunanlar[ad]) adim.sag[ad] = adim.yargilar[ad].sinif === "dogru";
  }
  return adim.yargilar[ad];
}

// Every box of `kutular` (all filled) judged.
function kutulari_denetle(satirlar, i, kutular, tutulanlar, yuvarlama) {
  const adim = baglam(satirlar, i, kutular, tutulanlar, yuvarlama);
  return Object.fromEntries(KUTULAR.filter((ad) => kutular[ad] !== undefined)
    .map((ad) => [ad, yargisi(adim, ad)]));
}

// Every filled box of a step, judged, the row read as the student worked it where its boxes
// say so (satir_okumasi.js), with a note under the empty box the reading concerns: {yi, k0,
// .., y} → verdict; `yuvarlama` how the student rounds in an exam ({tur: "ondalik" or
// "anlamli", n}), or null.
export function adimi_denetle(satirlar, i, kutular, tutulanlar = null, yuvarlama = null) {
  const dolu = Object.fromEntries(Object.entries(kutular).filter(([ad, m]) => KUTULAR.includes(ad) &&
    m !== undefined && m !== null && String(m).trim() !== ""));
  return satiri_oku(satirlar, i, dolu, yuvarlama,
                    (k) => kutulari_denetle(satirlar, i, k, tutulanlar, yuvarlama));
}

// What the student typed for result `ad` of row i, with the step's other boxes `kutular`.
export function denetle(metin, ad, satirlar, i, kutular = {}, tutulanlar = null, yuvarlama = null) {
  const adim = baglam(satirlar, i, Object.assign({}, kutular, { [ad]: metin }), tutulanlar, yuvarlama);
  return yargisi(adim, ad);
}
