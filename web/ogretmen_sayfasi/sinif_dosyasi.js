// A class's file as bytes made text: read as UTF-8 (a byte-order mark or none), as UTF-16
// (Excel's "Unicode Text"), or, where they are neither, as Windows-1254, in which Turkish
// Excel saves "CSV (virgülle ayrılmış)"; a file that is no text (a picture, a workbook, bytes
// no text has), too large or empty is refused with why.

// How large a class's file may be (sinif_tablosu.js bounds its lines and cells). A class of
// 60 students working all 30 rows is 1,800 lines, some 150 kB; the limits leave ten times that
// and more, and keep what the page reads, shows and marks within a few seconds and a few
// times the file's size in memory.
export const EN_BUYUK_DOSYA = 5 * 1000 * 1000;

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
