// What marking a class gives the teacher: the marked file (every input line, each box with
// its number as typed, its kind of verdict, its slip and its points, then the line's total,
// or why the line was not marked); a grades file for a learning system's CSV import (the
// student's number, the grade, short feedback); and the class summary (for each box how many
// of each kind, for each slip how many students and which, the distribution of totals).

import { csv_metni, duz_sayi, kutu_metni } from "../teslim/teslim_dosyasi.js";
import { SINIFLAR, liste } from "../denetim/cumleler.js";
import { ALAN_ADLARI, KUTULAR } from "./sinif_alanlari.js";
import { puan_metni } from "./sinif_notu.js";

// A student's text as a cell; the file's writer keeps it from being taken for a formula.
const yazi = (metin) => ({ metin });
const sayi = (yuzde) => ({ sayi: puan_metni(yuzde) });

const tur_adi = (yargi) => (yargi.sinif === "gecersiz" ? "Geçersiz" : SINIFLAR[yargi.sinif]);

export const ISARETLI_BASLIKLAR = ["Dosya satırı", "Numara", "Ad Soyad", "Satır"]
  .concat(...KUTULAR.map((k) => [ALAN_ADLARI[k], ALAN_ADLARI[k] + " türü",
                                 ALAN_ADLARI[k] + " yanlışı", ALAN_ADLARI[k] + " puanı"]))
  .concat(["Toplam", "Not"]);

// The marked file's lines as cells, the header first: `satirlar` as satirlari_ayikla gives
// them and `notlar` as satiri_notla gives them, line by line.
export const isaretli_satirlar = (satirlar, notlar) =>
  [ISARETLI_BASLIKLAR].concat(satirlar.map((s, j) => isaretli_hucreler(s, notlar[j])));

// One line of the marked file as cells: the line `s`, its marks `n`.
export function isaretli_hucreler(s, n) {
  const hucreler = [{ sayi: String(s.satir_no) }, yazi(s.numara), yazi(s.ad),
                    s.i === null ? "" : { sayi: String(s.i + 1) }];
  for (const k of KUTULAR) {
    const kutu = n.kutular[k];
    const metin = s.kutular[k];
    const duz = metin === undefined ? null : duz_sayi(metin);
    hucreler.push(metin === undefined ? "" : duz === null ? kutu_metni(metin) : { sayi: duz });
    hucreler.push(kutu ? tur_adi(kutu.yargi) : "", kutu ? kutu.adlar.join(" ya da ") : "",
                  kutu ? sayi(kutu.puan) : "");
  }
  hucreler.push(n.toplam === null ? "" : sayi(n.toplam),
                yazi(s.neden || s.hatalar.join(" ")));
  return hucreler;
}

export const isaretli_dosya = (satirlar, notlar, virgul) =>
  csv_metni(isaretli_satirlar(satirlar, notlar), virgul);

// Each student's marked lines together, in the order they first appear: [{numara, ad,
// satirlar: [{satir, not}], toplam, eksik, fazla}] (toplam over the marked lines, in
// hundredths, at most `olcu.en_cok`). `olcu` says what a student was given: {en_cok, adet
// (the rows each, or null), satirlari(numara) (which rows, or null)}; `eksik` the rows given
// and not marked, which earn nothing ({sayi, satirlar (or null)}); `fazla` the rows marked
// beyond those given, whose points the total does not count past the maximum.
export function ogrenciler(satirlar, notlar, olcu = { en_cok: Infinity, adet: null }) {
  const harita = new Map();
  satirlar.forEach((s, j) => {
    if (s.numara === "") return;
    if (!harita.has(s.numara)) harita.set(s.numara, { numara: s.numara, ad: s.ad, satirlar: [], toplam: 0 });
    const o = harita.get(s.numara);
    if (!o.ad && s.ad) o.ad = s.ad;
    o.satirlar.push({ satir: s, not: notlar[j] });
    o.toplam += notlar[j].toplam || 0;
  });
  const ogrenciler_ = [...harita.values()];
  for (const o of ogrenciler_) {
    const yapilan = new Set(o.satirlar.filter(({ satir }) => !satir.neden).map(({ satir }) => satir.i + 1));
    const verilen = olcu.satirlari ? olcu.satirlari(o.numara) : null;
    o.eksik = verilen ? { sayi: verilen.filter((n) => !yapilan.has(n)).length,
                          satirlar: verilen.filter((n) => !yapilan.has(n)) }
      : { sayi: olcu.adet === null ? 0 : Math.max(0, olcu.adet - yapilan.size), satirlar: null };
    o.fazla = olcu.adet !== null && yapilan.size > olcu.adet ? yapilan.size : 0;
    o.toplam = Math.min(o.toplam, olcu.en_cok);
  }
  return ogrenciler_;
}

// A total as a percentage of the maximum, to two decimals: "66.67".
export const yuzdesi = (toplam, en_cok, virgul = false) =>
  (en_cok > 0 ? puan_metni(Math.round(toplam * 10000 / en_cok), virgul) : "");

// A student's feedback in a few sentences: their points and percentage, each slip named with
// the row and box it was in, how the checker read a row otherwise than typed, and the rows
// given and not marked.
export function geri_bildirim(o, en_cok) {
  const parcalar = ["Toplam " + puan_metni(o.toplam) + " / " + puan_metni(en_cok) + " puan (%" +
                    yuzdesi(o.toplam, en_cok) + ")."];
  for (const { satir, not } of o.satirlar) {
    if (satir.neden) {
      parcalar.push(satir.satir_no + ". dosya satırı notlandırılmadı.");
      continue;
    }
    for (const k of KUTULAR) {
      const adlar = not.kutular[k] ? not.kutular[k].adlar : [];
      if (adlar.length > 0) {
        parcalar.push((satir.i + 1) + ". satır, " + ALAN_ADLARI[k] + ": " + adlar.join(" ya da ") + ".");
      }
    }
    for (const okuma of not.okumalar || []) parcalar.push((satir.i + 1) + ". satır: " + okuma);
  }
  if (o.eksik && o.eksik.sayi > 0) {
    parcalar.push(o.eksik.satirlar
      ? "Verilen " + liste(o.eksik.satirlar.map((n) => n + ".")) + " " +
        (o.eksik.sayi > 1 ? "satırlar" : "satır") + " notlandırılmadı: 0 puan."
      : "Verilen satırlardan " + o.eksik.sayi + " satır notlandırılmadı: 0 puan.");
  }
  if (o.fazla) {
    parcalar.push(o.fazla + " satır notlandırıldı, verilenden fazla; toplam en çok puanı geçmez.");
  }
  return parcalar.join(" ");
}

// A printed feedback sheet for each student: their lines, each box with the number as typed,
// its kind, the checker's sentence and its points; the line's total, or why it was not
// marked; how the checker read it, where otherwise than typed; the student's total and
// feedback; what was given as `olcu` (as ogrenciler). Plain data, the points in hundredths,
// for the page to write in its own way.
export function geri_bildirim_sayfalari(satirlar, notlar, olcu) {
  return ogrenciler(satirlar, notlar, olcu).map((o) => ({
    numara: o.numara, ad: o.ad, toplam: o.toplam, en_cok: olcu.en_cok,
    yuzde: yuzdesi(o.toplam, olcu.en_cok, true),
    geri_bildirim: geri_bildirim(o, olcu.en_cok),
    satirlar: o.satirlar.map(({ satir, not }) => ({
      satir_no: satir.satir_no, satir: satir.i === null ? null : satir.i + 1,
      neden: satir.neden, hatalar: satir.hatalar,
      toplam: not.toplam, okumalar: not.okumalar || [],
      kutular: KUTULAR.filter((k) => not.kutular[k]).map((k) => {
        const kutu = not.kutular[k];
        return { ad: ALAN_ADLARI[k], metin: kutu.metin, tur: tur_adi(kutu.yargi),
                 ileti: kutu.yargi.ileti, puan: kutu.puan, adlar: kutu.adlar };
      }),
    })),
  }));
}

export const NOT_BASLIKLARI = ["Numara", "Not", "Yüzde", "Geri bildirim"];

// The grades file for a learning system's CSV import, in UTF-8 with commas and decimal
// points, which a grade import reads in any language: a line per student, the points, the
// percentage, the feedback. `olcu` is what each student was given (as ogrenciler).
export function not_dosyasi(satirlar, notlar, olcu) {
  return csv_metni([NOT_BASLIKLARI].concat(ogrenciler(satirlar, notlar, olcu).map((o) =>
    [yazi(o.numara), sayi(o.toplam), { sayi: yuzdesi(o.toplam, olcu.en_cok) }, geri_bildirim(o, olcu.en_cok)])),
  false);
}

// The class summary: for each box, how many of each kind (and empty); for each slip, which
// students (most common first); the totals, how many students have each.
export function ozet(satirlar, notlar, olcu) {
  const kutular = Object.fromEntries(KUTULAR.map((k) => [k, {}]));
  const yanlislar = new Map();
  satirlar.forEach((s, j) => {
    if (s.neden) return;
    for (const k of KUTULAR) {
      const kutu = notlar[j].kutular[k];
      const tur = kutu ? tur_adi(kutu.yargi) : "Boş";
      kutular[k][tur] = (kutular[k][tur] || 0) + 1;
      if (!kutu) continue;
      for (const ad of kutu.adlar) {
        const anahtar = ALAN_ADLARI[k] + ": " + ad;
        if (!yanlislar.has(anahtar)) yanlislar.set(anahtar, new Set());
        yanlislar.get(anahtar).add(s.numara);
      }
    }
  });
  const toplamlar = new Map();
  for (const o of ogrenciler(satirlar, notlar, olcu)) {
    toplamlar.set(o.toplam, (toplamlar.get(o.toplam) || 0) + 1);
  }
  return {
    kutular,
    yanlislar: [...yanlislar].map(([ad, kim]) => ({ ad, sayi: kim.size, ogrenciler: [...kim] }))
      .sort((a, b) => b.sayi - a.sayi || a.ad.localeCompare(b.ad, "tr")),
    dagilim: [...toplamlar].sort((a, b) => a[0] - b[0]).map(([toplam, sayi]) => ({ toplam, sayi })),
    notlanmayan: satirlar.filter((s) => s.neden).length,
  };
}
