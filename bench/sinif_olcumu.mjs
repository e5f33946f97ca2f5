// What marking a class costs, under node: a class of 500 students with 3 rows each, the
// model's hand calculations (tests/adim_modeli.py) as their numbers, marked in one pass as
// the teacher's page's worker marks it (web/ogretmen_sayfasi/sinif_notlama.js), against marking one full row
// as the student's page does. Prints one line of JSON: the medians of several passes, in
// milliseconds, and their ratio.
//
// Usage: node bench/sinif_olcumu.mjs

import { sinifi_notla } from "../web/ogretmen_sayfasi/sinif_notlama.js";
import { KUTULAR } from "../web/ogretmen_sayfasi/sinif_okuma.js";
import { adimi_denetle } from "../web/denetim/denetim.js";
import { model } from "../tests/sayfa_betikleri/yukle.js";

const OGRENCI = 500;
const SATIR = 3;
const OLCUM = 5;

const m = model("adim_modeli.py");
// The model's cases by row, each student's three rows ten apart.
const durumlar = Array.from({ length: 30 }, (_, i) => m.ogrenci.filter((d) => d[0] === i && d[4] !== "gecersiz"));
const satirlar = ["Numara;Ad Soyad;Satır;yi;k0;k1;k2;k3;y"];
for (let o = 0; o < OGRENCI; o++) {
  for (let s = 0; s < SATIR; s++) {
    const i = (o + 10 * s) % 30;
    const [, kutular, ad, metin] = durumlar[i][(o * 7 + s) % durumlar[i].length];
    const hepsi = Object.assign({}, kutular, { [ad]: metin });
    satirlar.push([2024000 + o, "Öğrenci " + o, i + 1].concat(KUTULAR.map((k) => hepsi[k] || ""))
      .join(";"));
  }
}
const metin = satirlar.join("\n") + "\n";
const tablo = { satirlar: m.satirlar, tutulanlar: m.tutulanlar };
const tam = { k0: "-0.0670320", k1: "-0.0636804", k2: "-0.0638480", k3: "-0.0606472", y: "0.606531" };

const medyan = (x) => x.sort((a, b) => a - b)[x.length >> 1];
const sure = (is) => {
  const t0 = performance.now();
  is();
  return performance.now() - t0;
};
const sinif = [];
const satir = [];
let sonuc = null;
for (let n = 0; n < OLCUM; n++) {
  sinif.push(sure(() => { sonuc = sinifi_notla(metin, null, {}, tablo); }));
  satir.push(medyan(Array.from({ length: 21 }, () => sure(() => adimi_denetle(tablo.satirlar, 4, tam, tablo.tutulanlar)))));
}
process.stdout.write(JSON.stringify({
  ogrenci: OGRENCI, satir: SATIR, notlanan: sonuc.notlar.filter((x) => x.toplam !== null).length,
  sinif_ms: medyan(sinif), satir_ms: medyan(satir), oran: medyan(sinif) / medyan(satir),
}) + "\n");
