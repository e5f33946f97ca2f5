// Workbooks, read and written with SheetJS: a class's answers from an Excel or LibreOffice
// workbook (.xlsx, .ods) as the text a CSV of its first sheet would be, each cell as the
// spreadsheet shows it; and the teacher's files as an .xlsx, in which a number is a number
// shown with the digits it was written with, and everything else, a student number with its
// leading zeros or a kind of verdict, is text that no spreadsheet reads as a logical value
// or a date.

import { read, utils, write } from "@e965/xlsx";
import Papa from "papaparse";

// The first sheet of the workbook in `baytlar` as tab-separated text, each cell as the
// spreadsheet displays it ("-0.006080" where its format shows six decimals): {metin, sayfa
// (its name), sayfa_sayisi}; or {hata}, a sentence that follows the file's name.
export function kitabi_oku(baytlar) {
  let kitap;
  try {
    kitap = read(baytlar, { type: "array", cellDates: false, cellFormula: false, cellHTML: false, dense: true });
  } catch (_) {
    return { hata: "bir çalışma kitabı (.xlsx, .ods) gibi görünüyor ama okunamadı." };
  }
  if (kitap.SheetNames.length === 0) return { hata: "bir çalışma kitabı, ama içinde sayfa yok." };
  const sayfa = kitap.SheetNames[0];
  const satirlar = utils.sheet_to_json(kitap.Sheets[sayfa], { header: 1, raw: false, defval: "", blankrows: false });
  if (satirlar.length === 0) return { hata: "bir çalışma kitabı, ama ilk sayfası (“" + sayfa + "”) boş." };
  return { metin: Papa.unparse(satirlar, { delimiter: "\t", newline: "\r\n" }), sayfa,
           sayfa_sayisi: kitap.SheetNames.length };
}

// A number's format that shows the digits it was written with: "0.0000000" for -0.0670320,
// "0.000E+00" for -6.703e-2.
function bicimi(metin) {
  const e = /^-?\d*(?:\.(\d*))?(e[+-]?\d+)?$/i.exec(metin);
  const ondalik = e && e[1] ? e[1].length : 0;
  const kesir = ondalik > 0 ? "." + "0".repeat(ondalik) : "";
  return e && e[2] ? "0" + kesir + "E+00" : "0" + kesir;
}

// A double holds 15 significant digits exactly, whatever they are.
const EN_COK_RAKAM = 15;

// A cell of the page's files ({sayi: "-0.0670320"}, {metin}, text, or "") as a workbook's: a
// number with more digits than a double holds, or a zero with a minus sign, which a
// spreadsheet shows without it, stays the text it was written as.
function hucresi(h) {
  const rakamlar = (m) => m.replace(/e.*$/i, "").replace(/\D/g, "").replace(/^0+/, "").length;
  if (h && h.sayi !== undefined && rakamlar(h.sayi) <= EN_COK_RAKAM && !/^-[0.]*(e.*)?$/i.test(h.sayi)) {
    return { t: "n", v: Number(h.sayi), z: bicimi(h.sayi) };
  }
  if (h && h.sayi !== undefined) return { t: "s", v: h.sayi };
  const metin = String(h && h.metin !== undefined ? h.metin : h);
  return metin === "" ? undefined : { t: "s", v: metin };
}

// The rows `satirlar` (cells as csv_metni takes them, the header first) as an .xlsx of one
// sheet named `sayfa`, its header row frozen: the bytes.
export function kitap_yaz(satirlar, sayfa) {
  const s = utils.aoa_to_sheet(satirlar.map((r) => r.map(hucresi)), { dense: true });
  s["!freeze"] = { xSplit: 0, ySplit: 1 };
  const kitap = utils.book_new();
  utils.book_append_sheet(kitap, s, sayfa);
  return new Uint8Array(write(kitap, { type: "array", bookType: "xlsx", compression: true }));
}
