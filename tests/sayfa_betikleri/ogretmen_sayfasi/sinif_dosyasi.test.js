// Files a teacher may give the page that are not the clean CSV it expects: an unbalanced
// quote, a row wider than the table, numbers with decimal commas in a comma file, UTF-16, a
// picture or a workbook renamed .csv, an empty file, too many lines or columns, and numbers
// that may name one student twice. Every line is marked or named by its number; a file that
// is no class's table is refused with why. Then, for random text, the reader's promise: no
// line is lost inside another, none is marked shifted.

import test from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { okuma } from "./okuma.js";

const BASLIK = "Numara;Ad Soyad;Satır;yi;k0;k1;k2;k3;y";
// A line of student `o` in row `r`, with the table's k0 of row 1 (-0.1 is row 1's).
const satir = (o, ad, r = 1) => [2024000 + o, ad, r, "", "-0,1", "", "", "", ""].join(";");
const oku = (metin, esleme = null) => okuma.satirlari_ayikla(okuma.tabloyu_oku(metin, esleme));
const nedenler = (metin) => oku(metin).filter((s) => s.neden).map((s) => [s.satir_no, s.neden]);

test("a quote that does not close names its line, and every other line is marked", () => {
  for (const [ne, ad] of [["a quoted nickname, unquoted", "\"Deli\" Ali"], ["a quote opened", "\"Ali"],
                          ["a quote opened in a comma-less cell", "Ali \"Deli"]]) {
    const hatlar = [BASLIK];
    for (let o = 0; o < 14; o++) hatlar.push(satir(o, o === 1 ? ad : "Öğrenci " + o));
    const s = oku(hatlar.join("\r\n") + "\r\n");
    if (ne === "a quote opened in a comma-less cell") {
      // A quote inside a cell, not at its start, is a letter: the line is marked.
      assert.equal(s.length, 14, ne);
      assert.equal(s[1].ad, ad, ne);
      continue;
    }
    assert.deepEqual(s.map((x) => x.satir_no), [...Array(14).keys()].map((j) => j + 2), ne);
    assert.match(s[1].neden, /^3\. satır: tırnak işaretleri eşleşmiyor \(“2024001;"/, ne);
    assert.deepEqual(s.filter((x) => x.neden).length, 1, ne);
    assert.ok(s.filter((x) => !x.neden).every((x) => x.i === 0 && x.kutular.k0 === "-0,1"), ne);
  }
  // Two stray quotes eight lines apart do not make the lines between them one name.
  const hatlar = [BASLIK];
  for (let o = 0; o < 12; o++) hatlar.push(satir(o, o === 2 ? "\"Ali" : o === 9 ? "Can\"" : "Ad " + o));
  const s = oku(hatlar.join("\n"));
  assert.equal(s.length, 12);
  assert.deepEqual(s.filter((x) => x.neden).map((x) => x.satir_no), [4]);
  // A name typed over two lines, quoted, is still one line of the class.
  const iki = oku([BASLIK, "1;\"Ali\nVeli\";1;;-0,1;;;;", satir(2, "Can")].join("\n"));
  assert.deepEqual(iki.map((x) => [x.satir_no, x.ad, x.neden]), [[2, "Ali\nVeli", null], [4, "Can", null]]);
});

test("a comma file with decimal commas: the wider lines named, never marked shifted", () => {
  const metin = ["Numara,Ad,Satır,yi,k0,k1,k2,k3,y",
                 "2024001,Ali,1,,-0,1,-0,095,,,",             // k0 and k1 with decimal commas
                 "2024002,Can,1,,-0.1,-0.095,,,",              // as the file should be
                 "2024003,Efe,1,,\"-0,1\",,,,"].join("\n");  // quoted, so one cell
  const s = oku(metin);
  assert.equal(s[0].neden.startsWith("2. satır: 11 hücre var, başlıkta 9; sütunları kaymış olabilir"), true, s[0].neden);
  assert.match(s[0].neden, /ondalık virgülle yazılmış olabilir/);
  assert.deepEqual([s[1].neden, s[1].kutular.k0, s[2].neden, s[2].kutular.k0], [null, "-0.1", null, "-0,1"]);
  const sorunlar = okuma.dosya_sorunlari(okuma.tabloyu_oku(metin));
  assert.equal(sorunlar.length, 1);
  assert.match(sorunlar[0], /^Dosya virgülle ayrılmış, ama 1 satırında öteki satırlardan çok hücre var; sayılar ondalık virgülle/);
  // Wider lines of a file without a header: the width most lines have is the table's.
  const basliksiz = ["1;A;1;;-0,1;;;;", "2;B;1;;-0,1;;;;", "3;C;1;;-0,1;;;;;x"].join("\n");
  assert.deepEqual(nedenler(basliksiz).map(([n, t]) => [n, t.slice(0, 40)]),
                   [[3, "3. satır: 10 hücre var, öteki satırlarda"]]);
  assert.deepEqual(okuma.dosya_sorunlari(okuma.tabloyu_oku(basliksiz)), []);
});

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

test("a number with two names, and numbers that differ by zeros before them, are said", () => {
  const metin = [BASLIK, "2024001;Ali Can;1;;;;;;", "0600;Efe;1;;;;;;", "2024001;Ali Can;2;;;;;;",
                 "2024001;Veli Can;3;;;;;;", "600;Efe;2;;;;;;", "2024001;;4;;;;;;", "2024001;Veli Can;5;;;;;;"].join("\n");
  assert.deepEqual(okuma.numara_uyarilari(oku(metin)), [
    "“2024001” numarası iki adla geçiyor: “Ali Can” (2. satır) ve “Veli Can” (5. satır). İkisi bir öğrenci olarak notlandırıldı.",
    "“0600” (3. satır) ve “600” (6. satır) aynı öğrencinin numarası olabilir: bir hesap tablosu baştaki sıfırları silmiş olabilir. İkisi ayrı öğrenci olarak notlandırıldı.",
  ]);
  assert.deepEqual(okuma.numara_uyarilari(oku([BASLIK, satir(1, "A"), satir(2, "B")].join("\n"))), []);
});

// Random text of a class's kind: cells of letters, digits, decimal commas, quotes,
// separators and line ends, quoted or not, joined by one separator, lines ended in any way.
const hucre = fc.oneof(
  fc.stringMatching(/^[A-Za-zçğıöşüÇĞİÖŞÜ0-9 ,.;\t"\r\n-]{0,8}$/),
  fc.constantFrom("-0,1", "-0.0904837", "0,904837", "\"Deli\" Ali", "\"Ali", "Veli\"", "x\"y", "2024001", "3", ""),
);
const dosya = fc.record({
  ayirici: fc.constantFrom(";", ",", "\t"),
  son: fc.constantFrom("\n", "\r\n", "\r"),
  tirnakla: fc.boolean(),
  satirlar: fc.array(fc.array(hucre, { minLength: 1, maxLength: 11 }), { minLength: 1, maxLength: 25 }),
  baslik: fc.boolean(),
}).map(({ ayirici, son, tirnakla, satirlar, baslik }) => {
  const yaz = (h) => (tirnakla && /[";,\t\r\n]/.test(h) ? "\"" + h.replace(/"/g, "\"\"") + "\"" : h);
  const hatlar = satirlar.map((s) => s.map(yaz).join(ayirici));
  if (baslik) hatlar.unshift(BASLIK.split(";").join(ayirici));
  return hatlar.join(son) + son;
});

// Each line of `metin` with something in it but quotes, separators and spaces, by its
// number, from 1.
const dolu_satirlar = (metin) => metin.replace(/\r\n?/g, "\n").split("\n")
  .map((s, j) => [j + 1, s]).filter(([, s]) => s.replace(/[";,\t\s]/g, "") !== "").map(([n]) => n);

test("property: every line of any text is marked, named, or the header, none inside another or shifted", () => {
  fc.assert(fc.property(dosya, (metin) => {
    const okunan = okuma.tabloyu_oku(metin);
    if (okunan.hata) return true;
    const satirlar = okuma.satirlari_ayikla(okunan);
    // The lines each record is on: its first, and one more for each line break in its cells.
    const kapsanan = new Set();
    const kayitlar = okunan.satirlar.map((k, j) => [k, satirlar[j]]);
    if (okunan.baslik) kayitlar.unshift([{ satir_no: okunan.baslik_no, hucreler: okunan.baslik }, null]);
    for (const [k, s] of kayitlar) {
      const uzunluk = 1 + k.hucreler.reduce((t, h) => t + (h.match(/\n/g) || []).length, 0);
      // No record runs over more than five lines.
      if (uzunluk > 5) return false;
      for (let n = k.satir_no; n < k.satir_no + uzunluk; n++) kapsanan.add(n);
      // Marked, with no reason, or named, with one; never a marked line wider than the table.
      if (s && (s.neden === null) === (s.i === null)) return false;
      if (s && s.neden === null && k.hucreler.length > okunan.genislik) return false;
      if (s && s.neden !== null && !s.neden.startsWith(k.satir_no + ". satır: ")) return false;
    }
    return dolu_satirlar(metin).every((n) => kapsanan.has(n));
  }), { numRuns: 3000 });
});

test("property: text in UTF-8 or UTF-16 reads back as itself, whatever its letters", () => {
  const metin = fc.stringMatching(/^[A-Za-zçğıöşüÇĞİÖŞÜ0-9 ,.;\t"\r\n-]{1,60}$/).filter((m) => m.trim() !== "");
  fc.assert(fc.property(metin, fc.constantFrom("utf-8", "le", "be"), (m, nasil) => {
    const bayt = nasil === "utf-8" ? new TextEncoder().encode(m) : utf16(m, nasil === "be", true);
    return okuma.metni_coz(bayt).metin === m;
  }), { numRuns: 1000 });
});
