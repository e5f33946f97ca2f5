// Files a teacher may give the page that are not the clean CSV it expects: UTF-16, a picture
// or a workbook renamed .csv, an empty file, too many lines or columns. A file that is no
// class's table is refused with why; text in any of the encodings reads back as itself.

import test from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import * as okuma from "../../../web/ogretmen_sayfasi/sinif_okuma.js";

const BASLIK = "Numara;Ad Soyad;Satır;yi;k0;k1;k2;k3;y";
// A line of student `o` in row `r`, with the table's k0 of row 1 (-0.1 is row 1's).
const satir = (o, ad, r = 1) => [2024000 + o, ad, r, "", "-0,1", "", "", "", ""].join(";");
const oku = (metin, esleme = null) => okuma.satirlari_ayikla(okuma.tabloyu_oku(metin, esleme));
const nedenler = (metin) => oku(metin).filter((s) => s.neden).map((s) => [s.satir_no, s.neden]);

// Text as bytes of UTF-16, little- or big-endian, with a byte-order mark or without.
function utf16(metin, buyuk_uclu, bom) {
  const b = [];
  for (const c of (bom ? "\ufeff" : "") + metin) {
    const k = c.codePointAt(0);
    for (const birim of k > 0xffff ? [0xd800 + ((k - 0x10000) >> 10), 0xdc00 + ((k - 0x10000) & 0x3ff)] : [k]) {
      b.push(...(buyuk_uclu ? [birim >> 8, birim & 255] : [birim & 255, birim >> 8]));
    }
  }
  return Uint8Array.from(b);
}

test("bytes: UTF-16 either way, with or without its mark, read as text; what is no text refused", () => {
  const metin = BASLIK + "\r\n" + satir(1, "Şükrü Öztürk") + "\r\n" + satir(2, "İpek Çağlar") + "\r\n";
  for (const [buyuk, bom, kodlama] of [[false, true, "UTF-16 LE (BOM ile)"], [false, false, "UTF-16 LE"],
                                       [true, true, "UTF-16 BE (BOM ile)"], [true, false, "UTF-16 BE"]]) {
    const c = okuma.metni_coz(utf16(metin, buyuk, bom));
    assert.equal(c.kodlama, kodlama);
    assert.deepEqual(oku(c.metin).map((s) => [s.satir_no, s.ad, s.neden]),
                     [[2, "Şükrü Öztürk", null], [3, "İpek Çağlar", null]], kodlama);
  }
  const png = Uint8Array.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 73, 72, 68, 82]);
  const xlsx = Uint8Array.from([0x50, 0x4b, 0x03, 0x04, 20, 0, 6, 0]);
  const nul = new TextEncoder().encode(metin.replace("Şükrü", "Şük\u0000rü"));
  for (const [ne, bayt, beklenen] of [
    ["a PNG renamed", png, /^bir metin dosyası değil; bir PNG resmi gibi görünüyor\. Tabloyu Excel ya da LibreOffice’te açıp “CSV” olarak kaydedin\.$/],
    ["a workbook renamed", xlsx, /çalışma kitabı \(\.xlsx, \.ods\)/],
    ["an old workbook", Uint8Array.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]), /\(\.xls\)/],
    ["a NUL in text", nul, /^bir metin dosyası değil; içinde hiçbir metinde olmayan baytlar \(NUL\) var\./],
    ["empty", new Uint8Array(0), /^boş; içinde okunacak bir satır yok\.$/],
    ["a byte-order mark and blank lines", Uint8Array.from([0xef, 0xbb, 0xbf, 13, 10, 32, 13, 10]), /^boş/],
    ["UTF-16 that is not", Uint8Array.from([0xff, 0xfe, 0x00, 0xd8, 0x41, 0x00]), /^UTF-16 gibi görünüyor ama UTF-16 olarak okunamadı\./],
  ]) {
    const c = okuma.metni_coz(bayt);
    assert.equal(c.metin, undefined, ne);
    assert.match(c.hata, beklenen, ne);
  }
  assert.equal(okuma.boyut_hatasi(okuma.EN_BUYUK_DOSYA), null);
  assert.equal(okuma.boyut_hatasi(20.4e6), "çok büyük (20,4 MB); bu sayfa en çok 5 MB’lık bir sınıf dosyası okur.");
  assert.equal(okuma.metni_coz(new Uint8Array(okuma.EN_BUYUK_DOSYA + 1)).hata, okuma.boyut_hatasi(okuma.EN_BUYUK_DOSYA + 1));
});

test("too many lines, or a first line wider than any class's table: the file refused with why", () => {
  const hatlar = (n) => [BASLIK].concat(Array.from({ length: n }, (_, j) => satir(j, "A", j % 30 + 1))).join("\n");
  const sinirda = okuma.tabloyu_oku(hatlar(okuma.EN_COK_SATIR));
  assert.equal(sinirda.hata, null);
  assert.equal(sinirda.satirlar.length, 20000);
  const fazla = okuma.tabloyu_oku(hatlar(100020) + "\n\n\n");
  assert.equal(fazla.hata, "Dosyada 100.021 satır var; bu sayfa en çok 20.000 satırlık bir sınıf okur. Sınıfı birkaç dosyaya bölün.");
  assert.deepEqual([fazla.satirlar, okuma.satirlari_ayikla(fazla)], [[], []]);
  // Blank lines are not lines of the class.
  assert.equal(okuma.tabloyu_oku(hatlar(20000) + "\n".repeat(5000)).hata, null);
  const genis = Array.from({ length: 20000 }, (_, j) => "s" + j).join(",") + "\n1,2,3\n";
  assert.equal(okuma.tabloyu_oku(genis).hata, "İlk satırda 20.000 sütun var; bir sınıfın yanıtları en çok 50 " +
    "sütunlu bir tablodur. Bu dosya böyle bir tablo değil.");
  assert.equal(okuma.tabloyu_oku(Array(50).fill("a").join(";") + "\n").hata, null);
});

test("property: text in UTF-8 or UTF-16 reads back as itself, whatever its letters", () => {
  const metin = fc.stringMatching(/^[A-Za-zçğıöşüÇĞİÖŞÜ0-9 ,.;\t"\r\n-]{1,60}$/).filter((m) => m.trim() !== "");
  fc.assert(fc.property(metin, fc.constantFrom("utf-8", "le", "be"), (m, nasil) => {
    const bayt = nasil === "utf-8" ? new TextEncoder().encode(m) : utf16(m, nasil === "be", true);
    return okuma.metni_coz(bayt).metin === m;
  }), { numRuns: 1000 });
});
