// The student's work as a file to hand in: a CSV, one line per box of every row worked on,
// with their name and number, the row, the box, the number as typed, the kind of what the
// checker said of it, the slips it named and the box it rested on. In the page's two forms,
// as the table's CSV: a decimal point with fields separated by commas, or a decimal comma
// with fields separated by semicolons. A spreadsheet opens each number as a number; the file
// begins with a byte-order mark, so that Excel reads its Turkish letters as UTF-8 too. Every
// file the pages write is made here, and no text in it is taken for a formula.

import { oku } from "../cekirdek/sayi_okuma.js";
import { SINIFLAR, yanlis_adi } from "../denetim/cumleler.js";

export const BASLIKLAR = ["Ad Soyad", "Numara", "Satır", "Kutu", "Sayı", "Tür", "Yanlış", "Dayanak"];
export const KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"];
export const KUTU_ADLARI = { yi: "yᵢ", k0: "k0", k1: "k1", k2: "k2", k3: "k3", y: "yᵢ₊₁" };

// A typed number in plain decimal, every digit typed kept ("−0,0600" is "-0.0600", "6.7e-2" is
// "0.067"); null where it reads as no number.
export function duz_sayi(metin) {
  const g = oku(metin);
  if (g.hata) return null;
  const eksi = g.deger.pay < 0n;
  // The value in units of its last digit's place (a whole number), or itself, where that
  // place is of tens or more.
  const ondalik = Math.max(0, -g.son);
  const tam = (eksi ? -g.deger.pay : g.deger.pay) * 10n ** BigInt(ondalik) / g.deger.payda;
  let rakamlar = tam.toString();
  if (ondalik > 0) {
    rakamlar = rakamlar.padStart(ondalik + 1, "0");
    rakamlar = rakamlar.slice(0, rakamlar.length - ondalik) + "." + rakamlar.slice(-ondalik);
  }
  return (eksi ? "-" : "") + rakamlar;
}

// One box's line: by `ogrenci` {ad, numara}, row i's box `ad` with the text typed in it
// (undefined where none was) and what was last said of it.
function kutu_satiri(ogrenci, i, ad, metin, y) {
  const yanlislar = y ? y.yanlislar.map((a) => yanlis_adi(a, ad)).filter(Boolean) : [];
  const sayi = metin === undefined ? null : duz_sayi(metin);
  const tur = metin === undefined ? "Boş" : y ? SINIFLAR[y.sinif] || "Geçersiz" : "Denetlenmedi";
  return [ogrenci.ad, ogrenci.numara, i + 1, KUTU_ADLARI[ad],
          metin === undefined ? "" : sayi === null ? kutu_metni(metin) : { sayi },
          tur, yanlislar.join(" ya da "), y && y.kutu ? KUTU_ADLARI[y.kutu] : ""];
}

// The lines of the file, as cells: the work `satirlar` [{i, kutular, yargilar}] (yargilar as
// defter.js keeps them), by `ogrenci` {ad, numara}.
export function satirlari(satirlar, ogrenci) {
  const sonuc = [];
  for (const { i, kutular, yargilar } of satirlar) {
    for (const ad of KUTULAR) {
      if (kutular[ad] !== undefined) sonuc.push(kutu_satiri(ogrenci, i, ad, kutular[ad], yargilar[ad]));
    }
  }
  return sonuc;
}

// An assignment's file has these columns after the work's: whether "Göster" brought the
// box's value in, and the assignment and the student's problem on every line, so that any
// line of it, or a spreadsheet's sort of them, says whose work it is and on what.
export const ODEV_BASLIKLARI = ["Gösterildi", "Ödev", "Ödev kimliği", "λ", "y₀", "h"];

// An assignment's lines: the work as for satirlari, and `odev` {ad, kimlik, problem {lambda,
// y0, h}, satirlar (the rows given, from 1), acilanlar {i: [ad]} (what "Göster" brought in)}.
// Every row given has a line, one saying "Çalışılmadı" where nothing of it was typed or
// shown; every value shown is marked, on a line of its own ("Boş") where nothing was typed.
export function odev_satirlari(isler, ogrenci, odev) {
  const is_of = new Map(isler.map((x) => [x.i, x]));
  const acilanlar = odev.acilanlar || {};
  const satirlar = [...new Set(isler.map((x) => x.i).concat(odev.satirlar.map((n) => n - 1),
    Object.keys(acilanlar).map(Number)))].sort((a, b) => a - b);
  const ek = [odev.ad, odev.kimlik, { sayi: odev.problem.lambda }, { sayi: odev.problem.y0 },
              { sayi: odev.problem.h }];
  const sonuc = [];
  for (const i of satirlar) {
    const { kutular, yargilar } = is_of.get(i) || { kutular: {}, yargilar: {} };
    const acilan = acilanlar[i] || [];
    const adlar = KUTULAR.filter((ad) => kutular[ad] !== undefined || acilan.includes(ad));
    for (const ad of adlar) {
      sonuc.push(kutu_satiri(ogrenci, i, ad, kutular[ad], yargilar[ad])
        .concat([acilan.includes(ad) ? "Evet" : ""], ek));
    }
    if (adlar.length === 0) sonuc.push([ogrenci.ad, ogrenci.numara, i + 1, "", "", "Çalışılmadı", "", "", ""].concat(ek));
  }
  return sonuc;
}

// Text that a spreadsheet would take for a formula: =, +, -, @, a tab or a carriage return
// first. Such a cell is written after an apostrophe, so that opening the file runs nothing
// that anyone typed (a name "=HYPERLINK(…)" that sends a cell away, a box "=1+1"); and so
// is text that begins with an apostrophe itself, so that reading the file back takes off
// exactly the one put there.
const FORMUL = /^[=+\-@\t\r']/;
export const guvenli = (metin) => (FORMUL.test(metin) ? "'" + metin : metin);

// A box's text that is no number to the checker (too many digits, too large an exponent)
// but that a spreadsheet would take for one, and round to fifteen digits: written after an
// apostrophe, so that it arrives as the text typed; other text as text.
export const kutu_metni = (metin) => (/^[+-]?\d+([.,]\d+)?([eE][+-]?\d+)?$/.test(metin.trim())
  ? { metin, sayi_gibi: true } : { metin });

// A CSV file's text, its `satirlar` of cells with the header line first: a number
// ({sayi: "-0.067"}) with the form's decimal separator, text ({metin} or a plain value) safe
// to open (guvenli), and fields separated by commas, or semicolons where the decimal
// separator is a comma; a field that holds a separator, a quote or an end of line, quoted.
export function csv_metni(satirlar, virgul) {
  const ayirici = virgul ? ";" : ",";
  const alan = (h) => {
    const metin = h && h.sayi !== undefined ? (virgul ? h.sayi.replace(".", ",") : h.sayi)
      : h && h.sayi_gibi && !FORMUL.test(h.metin) ? "'" + h.metin
      : guvenli(String(h && h.metin !== undefined ? h.metin : h));
    return /[",;\r\n]/.test(metin) ? '"' + metin.replace(/"/g, '""') + '"' : metin;
  };
  return "\ufeff" + satirlar.map((s) => s.map(alan).join(ayirici)).join("\r\n") + "\r\n";
}

// The work file's text; an assignment's, with its columns, where `odev` is true.
export const csv = (satirlar, virgul, odev = false) =>
  csv_metni([odev ? BASLIKLAR.concat(ODEV_BASLIKLARI) : BASLIKLAR].concat(satirlar), virgul);

// The file's name: after the student's number where there is one, in the letters and digits
// a file name keeps everywhere.
const dosyaya = (metin) => String(metin || "").replace(/ı/g, "i").replace(/İ/g, "I").normalize("NFKD")
  .replace(/[\u0300-\u036f]/g, "");
export const dosya_adi = (numara) => {
  const temiz = dosyaya(numara).replace(/[^A-Za-z0-9_-]+/g, "");
  return "rk4-calismam" + (temiz ? "-" + temiz : "") + ".csv";
};

// An assignment's file: its name's letters and digits, words joined by hyphens, then the
// student's number ("rk4-3-hafta-rk-4-odevi-2024001.csv").
export const odev_dosya_adi = (odev_adi, numara) => {
  const ad = dosyaya(odev_adi).toLowerCase().replace(/[^a-z0-9]+/g, "-").replace(/^-+|-+$/g, "").slice(0, 40)
    .replace(/-+$/, "");
  const temiz = dosyaya(numara).replace(/[^A-Za-z0-9_-]+/g, "");
  return ["rk4", ad, temiz].filter(Boolean).join("-") + ".csv";
};

// A row's boxes by the kind of what was said of them: "6 kutu: Doğru 4, Tutarlı 1, Kısmen
// doğru 1", the boxes not yet judged last.
export function ozet(kutular, yargilar) {
  const dolu = KUTULAR.filter((a) => kutular[a] !== undefined);
  const sayilar = new Map();
  for (const a of dolu) {
    const sozcuk = yargilar[a] ? SINIFLAR[yargilar[a].sinif] || "geçersiz" : "denetlenmedi";
    sayilar.set(sozcuk, (sayilar.get(sozcuk) || 0) + 1);
  }
  const sira = Object.values(SINIFLAR).filter(Boolean).concat(["geçersiz", "denetlenmedi"]);
  return dolu.length + " kutu: " + sira.filter((s) => sayilar.has(s))
    .map((s) => s + " " + sayilar.get(s)).join(", ");
}
