// A class's answers as a teacher's spreadsheet gives them: one line per student and row,
// with the student's number, a name, the row (1-30), their own yᵢ, k0..k3 and yᵢ₊₁, any box
// of which may be empty. The bytes of a CSV file are read as UTF-8 (a byte-order mark or
// none) or, where they are not UTF-8, as Windows-1254, in which Turkish Excel saves "CSV
// (virgülle ayrılmış)"; a paste of cells comes separated by tabs. The fields are split by
// papaparse, which knows quoted fields and line breaks inside them. Headers in Turkish or
// English name the columns; where they do not, the teacher maps them once. Each line keeps
// the number of the line it starts on, so that what is wrong with it can be named by it.

import Papa from "papaparse";
import { oku } from "../cekirdek/sayi_okuma.js";
import { KUTULAR, KUTU_ADLARI } from "../teslim/teslim_dosyasi.js";

export { KUTULAR };
export const ALANLAR = ["numara", "ad", "satir"].concat(KUTULAR);
const GEREKLI = ["numara", "satir"];
export const ALAN_ADLARI = Object.assign({ numara: "öğrenci numarası", ad: "ad", satir: "satır" },
                                         KUTU_ADLARI);

// Headers as teachers write them, compared without case, accents, spaces or marks: "Öğrenci
// No", "Student ID", "y_{i+1}" and "yᵢ₊₁" are "ogrencino", "studentid", "yi1" and "yi1".
const BASLIKLAR = {
  numara: ["numara", "no", "ogrencino", "ogrencinumarasi", "okulno", "okulnumarasi",
           "studentno", "studentnumber", "studentid", "idnumber", "id", "number"],
  ad: ["ad", "adi", "adsoyad", "adisoyadi", "isim", "isimsoyisim", "ogrenci", "ogrenciadi",
       "name", "fullname", "student", "studentname"],
  satir: ["satir", "satirno", "satirnumarasi", "sira", "adim", "row", "rowno", "step", "i", "n"],
  yi: ["yi", "kendiyi", "ownyi", "y0"],
  k0: ["k0"], k1: ["k1"], k2: ["k2"], k3: ["k3"],
  y: ["yi1", "y", "ysonraki", "yeniy", "ynext", "ynew"],
};

// A header reduced to what is compared: lower case as Turkish has it, without accents or
// anything but letters and digits.
export const sade = (metin) => String(metin).toLocaleLowerCase("tr").replace(/ı/g, "i")
  .normalize("NFKD").replace(/[^a-z0-9]/g, "");

// The bytes of a file as text, and the encoding they were read in.
export function metni_coz(baytlar) {
  const b = baytlar instanceof Uint8Array ? baytlar : new Uint8Array(baytlar);
  const bom = b[0] === 0xef && b[1] === 0xbb && b[2] === 0xbf;
  try {
    return { metin: new TextDecoder("utf-8", { fatal: true }).decode(b),
             kodlama: bom ? "UTF-8 (BOM ile)" : "UTF-8" };
  } catch (_) {
    // Not UTF-8: a Turkish Windows code page, where every byte is a letter.
    return { metin: new TextDecoder("windows-1254").decode(b), kodlama: "Windows-1254" };
  }
}

// The separator of the fields: a tab where the first line has one (cells pasted from a
// spreadsheet), else a semicolon where it has one (the Turkish form, with decimal commas),
// else a comma. Commas inside quotes are not counted.
export function ayirici_bul(metin) {
  const ilk = (metin.split(/\r\n|\n|\r/).find((s) => s.trim() !== "") || "")
    .replace(/"[^"]*"/g, "");
  return ilk.includes("\t") ? "\t" : ilk.includes(";") ? ";" : ",";
}

// Which field each header names: {alan: column}; two columns for one field keep the first.
export function basliklari_tani(hucreler) {
  const esleme = {};
  hucreler.forEach((h, sutun) => {
    const s = sade(h);
    for (const alan of ALANLAR) {
      if (esleme[alan] === undefined && BASLIKLAR[alan].includes(s)) {
        esleme[alan] = sutun;
        break;
      }
    }
  });
  // k1..k4, as many textbooks number the increments, are this program's k0..k3.
  const kitaptaki = hucreler.findIndex((h) => sade(h) === "k4");
  if (kitaptaki >= 0 && esleme.k0 === undefined) {
    ["k1", "k2", "k3"].forEach((a, j) => { esleme["k" + j] = esleme[a]; });
    esleme.k3 = kitaptaki;
  }
  return esleme;
}

// Whether a first line is a line of headers: it names the student's number and the row, and
// holds no row number where the row is.
const baslik_mi = (hucreler, esleme) => GEREKLI.every((a) => esleme[a] !== undefined) &&
  !/^\s*\d+\s*$/.test(hucreler[esleme.satir] || "");

// Whether a first line, its columns mapped by the teacher, is a line of names the reader
// did not know: its row is words, not a number, and none of its boxes is a number.
const adlar_satiri_mi = (hucreler, esleme) => {
  const satir = (hucreler[esleme.satir] || "").trim();
  return satir !== "" && !/\d/.test(satir) &&
    KUTULAR.every((a) => esleme[a] === undefined || oku(hucreler[esleme[a]] || "").hata !== undefined);
};

// The text's lines as cells: {ayirici, baslik (the header line's cells, or null), esleme,
// satirlar: [{satir_no, hucreler}]}. `esleme` as the teacher mapped the columns, where
// given; else from the headers, or, with none, the columns in the order of ALANLAR. Lines
// with nothing in them are left out.
export function tabloyu_oku(metin, esleme = null) {
  const ayirici = ayirici_bul(metin);
  const satirlar = [];
  // Line ends as one kind, which papaparse expects of a whole text.
  const duz = metin.replace(/\r\n?/g, "\n");
  let satir_no = 1;
  let imlec = 0;
  Papa.parse(duz, {
    delimiter: ayirici,
    newline: "\n",
    // Each line is given with where the next begins: the line it starts on is one more than
    // the line breaks before it, quoted ones too.
    step: (sonuc) => {
      const hucreler = sonuc.data;
      if (hucreler.some((h) => h.trim() !== "")) satirlar.push({ satir_no, hucreler });
      satir_no += (duz.slice(imlec, sonuc.meta.cursor).match(/\n/g) || []).length;
      imlec = sonuc.meta.cursor;
    },
  });
  let baslik = null;
  if (esleme === null && satirlar.length > 0) {
    const tanilan = basliklari_tani(satirlar[0].hucreler);
    if (baslik_mi(satirlar[0].hucreler, tanilan)) {
      baslik = satirlar.shift().hucreler;
      esleme = tanilan;
    } else {
      esleme = Object.fromEntries(ALANLAR.map((a, j) => [a, j]));
    }
  } else if (esleme !== null && satirlar.length > 0 &&
             (baslik_mi(satirlar[0].hucreler, basliklari_tani(satirlar[0].hucreler)) ||
              adlar_satiri_mi(satirlar[0].hucreler, esleme))) {
    baslik = satirlar.shift().hucreler;
  }
  return { ayirici, baslik, esleme: esleme || {}, satirlar };
}

// The class's lines, each {satir_no, numara, ad, i (the row, from 0), kutular {box: text},
// hatalar: [sentence]}: a line that cannot be marked has `neden`, why, and the boxes that are
// no number are named in `hatalar`; a student's second line for a row they already have is
// not marked either. Every sentence names the line's number.
export function satirlari_ayikla(okunan) {
  const { esleme, satirlar } = okunan;
  const eksik_alanlar = GEREKLI.filter((a) => esleme[a] === undefined);
  const gorulen = new Map();
  return satirlar.map(({ satir_no, hucreler }) => {
    const yer = satir_no + ". satır: ";
    const hucre = (a) => (esleme[a] === undefined ? undefined : hucreler[esleme[a]]);
    const numara = (hucre("numara") || "").trim();
    const ad = (hucre("ad") || "").trim();
    const satir = (hucre("satir") || "").trim();
    const kutular = {};
    const hatalar = [];
    for (const a of KUTULAR) {
      const h = hucre(a);
      if (h === undefined || h.trim() === "") continue;
      kutular[a] = h.trim();
      const g = oku(h);
      if (g.hata) hatalar.push(yer + ALAN_ADLARI[a] + " bir sayı değil (“" + h.trim() + "”).");
    }
    const sonuc = { satir_no, numara, ad, i: null, kutular, hatalar, neden: null };
    const eksik = ALANLAR.filter((a) => esleme[a] !== undefined && esleme[a] >= hucreler.length);
    if (eksik_alanlar.length > 0) {
      sonuc.neden = yer + "dosyada " + eksik_alanlar.map((a) => ALAN_ADLARI[a]).join(" ve ") +
        " sütunu yok.";
    } else if (eksik.length > 0) {
      sonuc.neden = yer + "sütun eksik (" + eksik.map((a) => ALAN_ADLARI[a]).join(", ") +
        "): " + hucreler.length + " sütun var.";
    } else if (numara === "") {
      sonuc.neden = yer + "öğrenci numarası yok.";
    } else if (!/^\d+$/.test(satir) || Number(satir) < 1 || Number(satir) > 30) {
      sonuc.neden = yer + (satir === "" ? "satır numarası yok"
        : "satır numarası “" + satir + "”; 1 ile 30 arasında bir tam sayı olmalı") + ".";
    } else {
      sonuc.i = Number(satir) - 1;
      const anahtar = numara + "\u0000" + sonuc.i;
      if (gorulen.has(anahtar)) {
        sonuc.neden = yer + numara + " numaralı öğrencinin " + satir + ". satırı " +
          gorulen.get(anahtar) + ". satırda da var; yalnızca ilki notlandırıldı.";
      } else {
        gorulen.set(anahtar, satir_no);
      }
    }
    if (sonuc.neden !== null) sonuc.i = null;
    return sonuc;
  });
}
