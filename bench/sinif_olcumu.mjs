// What marking a class costs, under node: classes whose numbers are the model's hand
// calculations (tests/adim_modeli.py), marked in one pass as the teacher's page's worker
// marks them (web/ogretmen_sayfasi/sinif_notlama.js), in its turns. A class of 500 students
// with 3 rows each against marking one full row as the student's page does; a class of
// 5,010 lines marked ten times, with the longest turn and the memory the marking holds
// against the file's size; how soon a class beyond the page's limit of lines is refused; and
// the 500 students' own work files in a ZIP, unzipped, read and marked.
// Prints one line of JSON: medians of several passes, in milliseconds, and their ratios.
//
// Usage: node bench/sinif_olcumu.mjs

import { sinifi_notla } from "../web/ogretmen_sayfasi/sinif_notlama.js";
import { KUTULAR } from "../web/ogretmen_sayfasi/sinif_alanlari.js";
import { EN_COK_SATIR, tabloyu_oku } from "../web/ogretmen_sayfasi/sinif_tablosu.js";
import { adimi_denetle } from "../web/denetim/denetim.js";
import { model } from "../tests/sayfa_betikleri/yukle.js";
import { satirlari_notla } from "../web/ogretmen_sayfasi/sinif_notlama.js";
import { teslimleri_topla } from "../web/ogretmen_sayfasi/teslim_dosyalari.js";
import { teslim_satirlari } from "../web/ogretmen_sayfasi/teslim_satirlari.js";
import { baglanti_parcasi, ogrencinin, parcadan_oku } from "../web/cekirdek/odev.js";
import * as dosya from "../web/teslim/teslim_dosyasi.js";
import { zipSync } from "../web/node_modules/fflate/esm/index.mjs";

const OGRENCI = 500;
const SATIR = 3;
const OLCUM = 5;
const BUYUK = 5010;         // the large class's lines
const BUYUK_OLCUM = 10;

const m = model("adim_modeli.py");
// The model's cases by row, each student's three rows ten apart.
const durumlar = Array.from({ length: 30 }, (_, i) => m.ogrenci.filter((d) => d[0] === i && d[4] !== "gecersiz"));
function sinif(ogrenci, satir_sayisi) {
  const satirlar = ["Numara;Ad Soyad;Satır;yi;k0;k1;k2;k3;y"];
  for (let o = 0; o < ogrenci; o++) {
    for (let s = 0; s < satir_sayisi; s++) {
      const i = (o + 10 * s) % 30;
      const [, kutular, ad, metin] = durumlar[i][(o * 7 + s) % durumlar[i].length];
      const hepsi = Object.assign({}, kutular, { [ad]: metin });
      satirlar.push([2024000 + o, "Öğrenci " + o, i + 1].concat(KUTULAR.map((k) => hepsi[k] || ""))
        .join(";"));
    }
  }
  return satirlar.join("\n") + "\n";
}
const tablo = { satirlar: m.satirlar, tutulanlar: m.tutulanlar };
const tam = { k0: "-0.0670320", k1: "-0.0636804", k2: "-0.0638480", k3: "-0.0606472", y: "0.606531" };

const medyan = (x) => x.slice().sort((a, b) => a - b)[x.length >> 1];
const sure = (is) => {
  const t0 = performance.now();
  is();
  return performance.now() - t0;
};

// A class marked as the page marks it, in its turns: the time, the longest turn, and the
// most heap the marking held over what was held before it, sampled at each turn.
async function notla(metin) {
  global.gc && global.gc();
  const once = process.memoryUsage().heapUsed;
  let en_cok_bellek = 0;
  let en_uzun_tur = 0;
  let tur_basi = performance.now();
  const bekle = () => {
    const simdi = performance.now();
    en_uzun_tur = Math.max(en_uzun_tur, simdi - tur_basi);
    en_cok_bellek = Math.max(en_cok_bellek, process.memoryUsage().heapUsed - once);
    return new Promise((b) => setTimeout(b, 0)).then(() => { tur_basi = performance.now(); });
  };
  const t0 = performance.now();
  const sonuc = await sinifi_notla(metin, null, {}, tablo, () => {}, { bekle });
  const ms = performance.now() - t0;
  en_uzun_tur = Math.max(en_uzun_tur, performance.now() - tur_basi);
  en_cok_bellek = Math.max(en_cok_bellek, process.memoryUsage().heapUsed - once);
  return { sonuc, ms, en_uzun_tur, en_cok_bellek };
}

const kucuk = sinif(OGRENCI, SATIR);
const sinif_ms = [];
const satir_ms = [];
let notlanan = 0;
for (let n = 0; n < OLCUM; n++) {
  const s = await notla(kucuk);
  sinif_ms.push(s.ms);
  notlanan = s.sonuc.notlar.filter((x) => x.toplam !== null).length;
  satir_ms.push(medyan(Array.from({ length: 21 }, () => sure(() => adimi_denetle(tablo.satirlar, 4, tam, tablo.tutulanlar)))));
}

const buyuk = sinif(BUYUK / SATIR, SATIR);
const buyuk_olcumler = [];
for (let n = 0; n < BUYUK_OLCUM; n++) buyuk_olcumler.push(await notla(buyuk));

// The same 500 students' work files, three rows each worked as the table prints them, in a
// ZIP in Moodle's layout, for an assignment of two problems: unzipped, read and marked, each
// student against their own problem's table, as the teacher's page's worker does it.
const ODEV = parcadan_oku(baglanti_parcasi({ ad: "Ölçüm", lambda: ["-0.5", "-1.5"], y0: ["2"], h: ["0.25"],
                                             satirlar: { ilk: 1, son: 29, adet: SATIR }, goster: false }));
const tablolar = Object.fromEntries(["-0.5", "-1.5"].map((l) => [l, Object.assign(
  model("adim_modeli.py", "--problem", l, "2", "0.25"), { problem: { lambda: l, y0: "2", h: "0.25" } })]));
const zip_icindekiler = {};
for (let o = 0; o < OGRENCI; o++) {
  const numara = String(2024000 + o);
  const { problem, satirlar } = ogrencinin(ODEV.odev, numara);
  const t = tablolar[problem.lambda].satirlar;
  const isler = satirlar.map((n) => ({ i: n - 1, yargilar: {}, kutular: { k0: t[n - 1].k[0], k1: t[n - 1].k[1],
    k2: t[n - 1].k[2], k3: t[n - 1].k[3], y: t[n].y } }));
  zip_icindekiler["Öğrenci " + o + "_" + (9000 + o) + "_assignsubmission_file_/rk4-olcum-" + numara + ".csv"] =
    new TextEncoder().encode(dosya.csv(dosya.odev_satirlari(isler, { ad: "Öğrenci " + o, numara },
      { ad: "Ölçüm", kimlik: ODEV.kimlik, problem, satirlar, acilanlar: {} }), true, true));
}
const zip = zipSync(zip_icindekiler);
const teslim_ms = [];
let teslim_notlanan = 0;
for (let n = 0; n < OLCUM; n++) {
  const t0 = performance.now();
  const { teslimler } = teslimleri_topla([{ yol: "tum.zip", baytlar: zip }]);
  const t = teslim_satirlari(teslimler, ODEV);
  const s = await satirlari_notla(t.satirlar, {}, (satir) => tablolar[satir.problem.lambda]);
  teslim_ms.push(performance.now() - t0);
  teslim_notlanan = s.notlar.filter((x) => x.toplam !== null).length;
}

// A class of more lines than the page reads, refused before its lines are split.
const fazla = "Numara;Ad;Satır\n" + "2024001;Ad;1\n".repeat(EN_COK_SATIR * 5 + 20);
let reddedildi = null;
const ret_ms = medyan(Array.from({ length: 5 }, () => sure(() => { reddedildi = tabloyu_oku(fazla).hata; })));

process.stdout.write(JSON.stringify({
  ogrenci: OGRENCI, satir: SATIR, notlanan,
  sinif_ms: medyan(sinif_ms), satir_ms: medyan(satir_ms), oran: medyan(sinif_ms) / medyan(satir_ms),
  buyuk_satir: BUYUK, buyuk_olcum: BUYUK_OLCUM, buyuk_bayt: Buffer.byteLength(buyuk),
  buyuk_ms: medyan(buyuk_olcumler.map((o) => o.ms)),
  buyuk_en_uzun_tur_ms: Math.max(...buyuk_olcumler.map((o) => o.en_uzun_tur)),
  buyuk_bellek_orani: medyan(buyuk_olcumler.map((o) => o.en_cok_bellek)) / Buffer.byteLength(buyuk),
  fazla_satir: EN_COK_SATIR * 5 + 20, fazla_ret_ms: ret_ms, reddedildi: reddedildi !== null,
  teslim_bayt: zip.length, teslim_notlanan, teslim_ms: medyan(teslim_ms), teslim_orani: medyan(teslim_ms) / medyan(sinif_ms),
}) + "\n");
