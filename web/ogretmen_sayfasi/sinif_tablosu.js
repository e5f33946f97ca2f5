// A class's text as a table: its separator found, its fields split by papaparse, which knows
// quoted fields and line breaks inside them, its header recognised or the teacher's mapping
// taken. Each line keeps the number of the line it starts on, so that what is wrong with it
// can be named by it: none is lost inside another (an unbalanced quote) or read shifted (a
// row wider than the table).

import Papa from "papaparse";
import { ALANLAR, adlar_satiri_mi, baslik_mi, basliklari_tani } from "./sinif_alanlari.js";

// How many lines and cells a class may have; sinif_dosyasi.js gives its bytes.
export const EN_COK_SATIR = 20000;
export const EN_COK_SUTUN = 50;

const sayi_yazisi = (n) => n.toLocaleString("tr-TR");

// The separator of the fields: a tab where the first line has one (cells pasted from a
// spreadsheet), else a semicolon where it has one (the Turkish form, with decimal commas),
// else a comma. Commas inside quotes are not counted.
export function ayirici_bul(metin) {
  const ilk = (metin.split(/\r\n|\n|\r/).find((s) => s.trim() !== "") || "")
    .replace(/"[^"]*"/g, "");
  return ilk.includes("\t") ? "\t" : ilk.includes(";") ? ";" : ",";
}

// A quoted field may hold line breaks (a name typed over two lines), but not many, and not
// a line that is a whole line of the table: a record is read over at most so many lines,
// none after its first with as many separators as the file's first line has (two at least).
const EN_COK_SATIR_KIRILMASI = 5;
function tam_satir_olcusu(duz, ayirici) {
  const ilk = duz.split("\n", 50).find((s) => s.trim() !== "") || "";
  const ayiricilar = (metin) => metin.split(ayirici).length - 1;
  const en_az = Math.max(2, ayiricilar(ilk));
  return (satir) => ayiricilar(satir) >= en_az;
}

// Each record of the text, {satir_no, hucreler}, by papaparse over the whole text, where it
// finds every quote closed. Line ends are one kind, "\n", as papaparse expects of a whole text.
// Null where a quote is not closed or a quoted field runs on into more text, or a record
// runs over more lines than a record may (tam_mi says which lines are whole lines):
// papaparse would go on to the next quote, taking the lines between into one field.
function hepsini_ayir(duz, ayirici, tam_mi) {
  const kayitlar = [];
  let satir_no = 1;
  let imlec = 0;
  let tirnak_hatasi = false;
  Papa.parse(duz, {
    delimiter: ayirici,
    newline: "\n",
    // Each record is given with where the next begins: the line it starts on is one more
    // than the line breaks before it, quoted ones too.
    step: (sonuc, ayristirici) => {
      if (sonuc.errors.some((h) => h.type === "Quotes")) {
        tirnak_hatasi = true;
        ayristirici.abort();
        return;
      }
      const metin = duz.slice(imlec, sonuc.meta.cursor);
      const kirilmalar = (metin.match(/\n/g) || []).length;
      // A record over more than its line, its end not counted: each of its lines after the first.
      const ic = metin.replace(/\n$/, "").split("\n").slice(1);
      if (ic.length >= EN_COK_SATIR_KIRILMASI || ic.some(tam_mi)) {
        tirnak_hatasi = true;
        ayristirici.abort();
        return;
      }
      kayitlar.push({ satir_no, hucreler: sonuc.data });
      satir_no += kirilmalar;
      imlec = sonuc.meta.cursor;
    },
  });
  return tirnak_hatasi ? null : kayitlar;
}

// Each record of a text with a quote that is not closed, line by line: a line is a record
// of its own where its quotes close on it, or one with the lines after it where they close
// there (a name with a line break, quoted), within the lines a record may run over; a line
// whose quotes close nowhere so is a record of its own that cannot be read, {satir_no,
// hucreler: [the line], tirnak: true}.
function satir_satir_ayir(duz, ayirici, tam_mi) {
  const satirlar = duz.split("\n");
  const kayitlar = [];
  const tek_kayit = (metin) => {
    if (!metin.includes("\"")) return metin.split(ayirici);
    const r = Papa.parse(metin, { delimiter: ayirici, newline: "\n" });
    return r.errors.length === 0 && r.data.length === 1 ? r.data[0] : null;
  };
  for (let p = 0; p < satirlar.length;) {
    let bulunan = null;
    let tirnaklar = 0;
    for (let q = p; q < Math.min(satirlar.length, p + EN_COK_SATIR_KIRILMASI) && bulunan === null; q++) {
      if (q > p && tam_mi(satirlar[q])) break;
      tirnaklar += (satirlar[q].match(/"/g) || []).length;
      // A line alone is tried whatever its quotes (a quote inside a cell is a letter), more
      // lines only where their quotes pair.
      if (q > p && tirnaklar % 2 !== 0) continue;
      const hucreler = tek_kayit(satirlar.slice(p, q + 1).join("\n"));
      if (hucreler !== null) bulunan = { q, hucreler };
    }
    if (bulunan === null) {
      kayitlar.push({ satir_no: p + 1, hucreler: [satirlar[p]], tirnak: true });
      p += 1;
    } else {
      kayitlar.push({ satir_no: p + 1, hucreler: bulunan.hucreler });
      p = bulunan.q + 1;
    }
  }
  return kayitlar;
}

// The width most lines have, the first such where two are as common.
function en_sik_genislik(satirlar) {
  const sayilar = new Map();
  let en = 0;
  let genislik = 0;
  for (const s of satirlar) {
    const n = (sayilar.get(s.hucreler.length) || 0) + 1;
    sayilar.set(s.hucreler.length, n);
    if (n > en) { en = n; genislik = s.hucreler.length; }
  }
  return genislik;
}

// The text's lines as cells: {ayirici, baslik (the header line's cells, or null), baslik_no
// (the line it is on), esleme, genislik (the table's width: the header's, or the width most
// lines have), satirlar: [{satir_no, hucreler, tirnak (its quotes close nowhere)}], hata (why
// the text is no class's table, or null)}. `esleme` as the teacher mapped the columns, where
// given; else from the headers, or, with none, the columns in the order of ALANLAR. Lines
// with nothing in them are left out.
export function tabloyu_oku(metin, esleme = null) {
  const ayirici = ayirici_bul(metin);
  const duz = metin.replace(/\r\n?/g, "\n");
  const bos_sonuc = (hata) => ({ ayirici, baslik: null, baslik_no: null, esleme: esleme || {}, genislik: 0,
                                 satirlar: [], hata });
  // Too many lines are refused before they are split: counting the line breaks is quick.
  let kirilma = 0;
  for (let j = duz.indexOf("\n"); j >= 0 && kirilma <= EN_COK_SATIR + 1; j = duz.indexOf("\n", j + 1)) kirilma++;
  if (kirilma > EN_COK_SATIR + 1) {
    const dolu = duz.split("\n").filter((s) => s.trim() !== "").length;
    if (dolu > EN_COK_SATIR + 1) {
      return bos_sonuc("Dosyada " + sayi_yazisi(dolu) + " satır var; bu sayfa en çok " +
        sayi_yazisi(EN_COK_SATIR) + " satırlık bir sınıf okur. Sınıfı birkaç dosyaya bölün.");
    }
  }
  const tam_mi = tam_satir_olcusu(duz, ayirici);
  const satirlar = (hepsini_ayir(duz, ayirici, tam_mi) || satir_satir_ayir(duz, ayirici, tam_mi))
    .filter((s) => s.hucreler.some((h) => h.trim() !== ""));
  if (satirlar.length > 0 && satirlar[0].hucreler.length > EN_COK_SUTUN) {
    return bos_sonuc("İlk satırda " + sayi_yazisi(satirlar[0].hucreler.length) + " sütun var; bir " +
      "sınıfın yanıtları en çok " + EN_COK_SUTUN + " sütunlu bir tablodur. Bu dosya böyle bir tablo değil.");
  }
  let baslik = null;
  const baslik_no = satirlar.length > 0 ? satirlar[0].satir_no : null;
  const ilk = satirlar.length > 0 && !satirlar[0].tirnak ? satirlar[0].hucreler : null;
  if (esleme === null && satirlar.length > 0) {
    const tanilan = ilk ? basliklari_tani(ilk) : {};
    if (ilk && baslik_mi(ilk, tanilan)) {
      baslik = satirlar.shift().hucreler;
      esleme = tanilan;
    } else {
      esleme = Object.fromEntries(ALANLAR.map((a, j) => [a, j]));
    }
  } else if (esleme !== null && ilk &&
             (baslik_mi(ilk, basliklari_tani(ilk)) || adlar_satiri_mi(ilk, esleme))) {
    baslik = satirlar.shift().hucreler;
  }
  const genislik = baslik ? baslik.length : en_sik_genislik(satirlar.filter((s) => !s.tirnak));
  return { ayirici, baslik, baslik_no: baslik ? baslik_no : null, esleme: esleme || {}, genislik, satirlar,
           hata: null };
}

// Whether the cells `hucreler` look like numbers written with a decimal comma in a file
// separated by commas: a cell of digits (a sign before them, maybe) and, after it, one of
// digits alone, as "-0,0904837" is split into "-0" and "0904837".
export const virgulle_bolunmus = (hucreler) => hucreler.some((h, j) =>
  j + 1 < hucreler.length && /^\s*[-+]?\d+\s*$/.test(h) && /^\d+\s*$/.test(hucreler[j + 1]));

export const ONDALIK_VIRGUL = "sayılar ondalık virgülle yazılmış olabilir: virgülle ayrılmış bir " +
  "dosyada “-0,0904837” iki hücre olur. Dosyayı “CSV (noktalı virgülle ayrılmış)” olarak " +
  "kaydedin ya da böyle sayıları tırnak içine alın.";

// What is wrong with the file as a whole, beside its lines: sentences for the teacher, for
// a comma file whose numbers are written with decimal commas.
export function dosya_sorunlari(okunan) {
  if (okunan.hata || okunan.ayirici !== ",") return [];
  const genis = okunan.satirlar.filter((s) => !s.tirnak && s.hucreler.length > okunan.genislik);
  if (genis.length === 0 || !genis.some((s) => virgulle_bolunmus(s.hucreler))) return [];
  return ["Dosya virgülle ayrılmış, ama " + sayi_yazisi(genis.length) + " satırında öteki " +
    "satırlardan çok hücre var; " + ONDALIK_VIRGUL];
}
