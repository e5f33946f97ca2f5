// A class's answers as a teacher's spreadsheet gives them: one line per student and row,
// with the student's number, a name, the row (1-30), their own yᵢ, k0..k3 and yᵢ₊₁, any box
// of which may be empty. The bytes of a CSV file are read as UTF-8 (a byte-order mark or
// none), as UTF-16 (Excel's "Unicode Text"), or, where they are neither, as Windows-1254, in
// which Turkish Excel saves "CSV (virgülle ayrılmış)"; a file that is no text (a picture, a
// workbook, bytes no text has) or is empty is refused with why. A paste of cells comes
// separated by tabs. The fields are split by papaparse, which knows quoted fields and line
// breaks inside them. Headers in Turkish or English name the columns; where they do not, the
// teacher maps them once. Each line keeps the number of the line it starts on, so that what
// is wrong with it can be named by it: every line of the file is marked or named, none is
// lost inside another (an unbalanced quote) or read shifted (a row wider than the table).

import Papa from "papaparse";
import { oku } from "../cekirdek/sayi_okuma.js";
import { parcalarla } from "../sayfa_araclari/turlar.js";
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

// How much a class may be: a file's bytes, its lines, a line's cells. A class of 60
// students working all 30 rows is 1,800 lines, some 150 kB; these leave ten times that and
// more, and keep what the page reads, shows and marks within a few seconds and a few times
// the file's size in memory.
export const EN_BUYUK_DOSYA = 5 * 1000 * 1000;
export const EN_COK_SATIR = 20000;
export const EN_COK_SUTUN = 50;

const sayi_yazisi = (n) => n.toLocaleString("tr-TR");
const OKUNUR_YAP = " Tabloyu Excel ya da LibreOffice’te açıp “CSV” olarak kaydedin.";

// Files that are no text, by the bytes they begin with, and what each is.
const IMZALAR = [
  [[0x89, 0x50, 0x4e, 0x47], "bir PNG resmi"],
  [[0xff, 0xd8, 0xff], "bir JPEG resmi"],
  [[0x47, 0x49, 0x46, 0x38], "bir GIF resmi"],
  [[0x25, 0x50, 0x44, 0x46], "bir PDF belgesi"],
  [[0x50, 0x4b, 0x03, 0x04], "bir Excel ya da LibreOffice çalışma kitabı (.xlsx, .ods) ya da bir ZIP arşivi"],
  [[0xd0, 0xcf, 0x11, 0xe0], "eski biçimde bir Excel çalışma kitabı (.xls)"],
];

// UTF-16 without a byte-order mark, by where its NULs are: in text of Latin letters every
// other byte is 0, the second of each pair in little-endian order, the first in big-endian.
function utf16_mu(b) {
  const n = Math.min(b.length, 4096) & ~1;
  if (n < 4) return null;
  let tek = 0;
  let cift = 0;
  for (let j = 0; j < n; j += 2) {
    if (b[j] === 0) cift++;
    if (b[j + 1] === 0) tek++;
  }
  const yari = n / 2;
  if (tek > yari * 0.3 && cift < yari * 0.05) return "utf-16le";
  if (cift > yari * 0.3 && tek < yari * 0.05) return "utf-16be";
  return null;
}

// Why a file of `n` bytes is not read, or null: it is too large.
export const boyut_hatasi = (n) => (n <= EN_BUYUK_DOSYA ? null : "çok büyük (" +
  (n / 1e6).toLocaleString("tr-TR", { maximumFractionDigits: 1 }) + " MB); bu sayfa en çok " +
  EN_BUYUK_DOSYA / 1e6 + " MB’lık bir sınıf dosyası okur.");

// The bytes of a file as text, and the encoding they were read in: {metin, kodlama}; or,
// for a file that cannot be read as a class's text, {hata}, why, a sentence that follows
// the file's name.
export function metni_coz(baytlar) {
  const b = baytlar instanceof Uint8Array ? baytlar : new Uint8Array(baytlar);
  if (boyut_hatasi(b.length)) return { hata: boyut_hatasi(b.length) };
  const imza = IMZALAR.find(([bas]) => bas.every((x, j) => b[j] === x));
  if (imza) return { hata: "bir metin dosyası değil; " + imza[1] + " gibi görünüyor." + OKUNUR_YAP };
  const bom16 = b[0] === 0xff && b[1] === 0xfe ? "utf-16le" : b[0] === 0xfe && b[1] === 0xff ? "utf-16be" : null;
  const utf16 = bom16 || utf16_mu(b);
  let sonuc;
  if (utf16) {
    try {
      sonuc = { metin: new TextDecoder(utf16, { fatal: true }).decode(b),
                kodlama: (utf16 === "utf-16le" ? "UTF-16 LE" : "UTF-16 BE") + (bom16 ? " (BOM ile)" : "") };
    } catch (_) {
      return { hata: "UTF-16 gibi görünüyor ama UTF-16 olarak okunamadı." + OKUNUR_YAP };
    }
  } else {
    const bom = b[0] === 0xef && b[1] === 0xbb && b[2] === 0xbf;
    try {
      sonuc = { metin: new TextDecoder("utf-8", { fatal: true }).decode(b),
                kodlama: bom ? "UTF-8 (BOM ile)" : "UTF-8" };
    } catch (_) {
      // Not UTF-8: a Turkish Windows code page, where every byte is a letter.
      sonuc = { metin: new TextDecoder("windows-1254").decode(b), kodlama: "Windows-1254" };
    }
  }
  // A NUL is in no text a spreadsheet saves: the bytes are something else.
  if (sonuc.metin.includes("\u0000")) {
    return { hata: "bir metin dosyası değil; içinde hiçbir metinde olmayan baytlar (NUL) var." + OKUNUR_YAP };
  }
  if (sonuc.metin.replace(/^\ufeff/, "").trim() === "") return { hata: "boş; içinde okunacak bir satır yok." };
  return sonuc;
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
const virgulle_bolunmus = (hucreler) => hucreler.some((h, j) =>
  j + 1 < hucreler.length && /^\s*[-+]?\d+\s*$/.test(h) && /^\d+\s*$/.test(hucreler[j + 1]));

const ONDALIK_VIRGUL = "sayılar ondalık virgülle yazılmış olabilir: virgülle ayrılmış bir " +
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

// A line's text as a sentence quotes it: at most 40 characters.
const kisalt = (metin) => (metin.length > 40 ? metin.slice(0, 39) + "…" : metin);

// The class's lines, each {satir_no, numara, ad, i (the row, from 0), kutular {box: text},
// hatalar: [sentence]}: a line that cannot be marked has `neden`, why, and the boxes that are
// no number are named in `hatalar`; a student's second line for a row they already have is
// not marked either. Every sentence names the line's number.
export function satirlari_ayikla(okunan) {
  return okunan.hata ? [] : okunan.satirlar.map(ayiklayici(okunan));
}

// The same, in turns (sayfa_araclari/turlar.js), for a class of thousands of lines read on
// the page: the promise of the lines. `secenekler` as parcalarla takes them.
export async function satirlari_parcalarla_ayikla(okunan, secenekler) {
  if (okunan.hata) return [];
  const ayikla = ayiklayici(okunan);
  const sonuc = [];
  await parcalarla(okunan.satirlar.length, (j) => { sonuc.push(ayikla(okunan.satirlar[j])); }, secenekler);
  return sonuc;
}

// The function that reads each line of `okunan` in turn, as satirlari_ayikla says; it keeps
// the rows each student has had, for their second line of a row.
function ayiklayici(okunan) {
  const { esleme, genislik } = okunan;
  const eksik_alanlar = GEREKLI.filter((a) => esleme[a] === undefined);
  const gorulen = new Map();
  return ({ satir_no, hucreler, tirnak }) => {
    const yer = satir_no + ". satır: ";
    if (tirnak) {
      return { satir_no, numara: "", ad: "", i: null, kutular: {}, hatalar: [],
               neden: yer + "tırnak işaretleri eşleşmiyor (“" + kisalt(hucreler[0]) + "”); satır " +
                 "okunamadı. Hücredeki tırnakları kaldırın ya da hücreyi tırnak içine alıp " +
                 "içindeki tırnakları ikileyin." };
    }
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
    } else if (genislik > 0 && hucreler.length > genislik) {
      // A wider line's cells may stand under other headers than the teacher's: not read.
      sonuc.neden = yer + hucreler.length + " hücre var, " + (okunan.baslik ? "başlıkta " : "öteki satırlarda ") +
        genislik + "; sütunları kaymış olabilir, notlandırılmadı." +
        (okunan.ayirici === "," && virgulle_bolunmus(hucreler) ? " Bu satırdaki " + ONDALIK_VIRGUL : "");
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
  };
}

// What a teacher should look at in the students' numbers, though every line is marked: a
// number written with two names, and numbers that differ only by zeros before them ("0600"
// and "600"), which a spreadsheet may have made of one. Sentences, in the order of the lines.
export function numara_uyarilari(satirlar) {
  const adlar = new Map();      // number → {ad, satir_no} of its first name, and the others
  const sadesi = new Map();     // number without its leading zeros → the numbers so written
  const uyarilar = [];
  for (const s of satirlar) {
    if (s.numara === "") continue;
    const ilk = adlar.get(s.numara);
    if (ilk === undefined) {
      adlar.set(s.numara, { ad: s.ad, satir_no: s.satir_no, baska: new Set([s.ad]) });
      const sade_no = s.numara.replace(/^0+(?=.)/, "");
      const yazilislar = sadesi.get(sade_no) || [];
      if (yazilislar.length === 1) {
        const o = adlar.get(yazilislar[0]);
        uyarilar.push("“" + yazilislar[0] + "” (" + o.satir_no + ". satır) ve “" + s.numara + "” (" +
          s.satir_no + ". satır) aynı öğrencinin numarası olabilir: bir hesap tablosu baştaki " +
          "sıfırları silmiş olabilir. İkisi ayrı öğrenci olarak notlandırıldı.");
      }
      sadesi.set(sade_no, yazilislar.concat([s.numara]));
    } else if (s.ad !== "" && !ilk.baska.has(s.ad)) {
      ilk.baska.add(s.ad);
      uyarilar.push("“" + s.numara + "” numarası iki adla geçiyor: “" + ilk.ad + "” (" + ilk.satir_no +
        ". satır) ve “" + s.ad + "” (" + s.satir_no + ". satır). İkisi bir öğrenci olarak notlandırıldı.");
    }
  }
  return uyarilar;
}
