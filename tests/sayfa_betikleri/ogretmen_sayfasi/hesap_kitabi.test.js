// Workbooks: what the teacher's page writes as an .xlsx it reads back as it wrote it, every
// number shown with the digits it was written with and every text, a student number with its
// leading zeros among them, as it is; a file that is no workbook is refused with why.

import test from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { kitabi_oku, kitap_yaz } from "../../../web/ogretmen_sayfasi/hesap_kitabi.js";

// A number as the page's files hold one: plain, its trailing zeros kept.
const sayi = fc.tuple(fc.boolean(), fc.integer({ min: 0, max: 999 }), fc.stringMatching(/^[0-9]{0,12}$/))
  .map(([eksi, tam, kesir]) => ({ sayi: (eksi ? "-" : "") + tam + (kesir ? "." + kesir : "") }));
// Text: digits with leading zeros, what looks like a formula, a number, a logical value or a
// date, separators, quotes, line breaks, Turkish letters.
const metin = fc.oneof(fc.stringMatching(/^0[0-9]{3,10}$/), fc.constantFrom("=1+1", "'=A1", "DOĞRU", "TRUE",
  "12.5", "1/2", "Doğru (tam puan)", "Ali;\nVeli", "\"tırnak\"", "a\tb", "-0,0670320", "İpek Çağlar"),
  fc.string({ minLength: 1, maxLength: 12 }).filter((x) => x.trim() === x && x !== "")).map((m) => ({ metin: m }));

// Tab-separated text split back into its cells: a cell in quotes, its quotes doubled, may hold
// tabs and line breaks.
function ayir(metin) {
  const satirlar = [[]];
  let j = 0;
  while (j <= metin.length) {
    let hucre = "";
    if (metin[j] === "\"") {
      j++;
      while (!(metin[j] === "\"" && metin[j + 1] !== "\"")) {
        hucre += metin[j];
        j += metin[j] === "\"" ? 2 : 1;
      }
      j++;
    } else {
      while (j < metin.length && metin[j] !== "\t" && metin[j] !== "\r") hucre += metin[j++];
    }
    satirlar[satirlar.length - 1].push(hucre);
    if (metin[j] === "\r") {
      satirlar.push([]);
      j += 2;
    } else {
      j++;
    }
  }
  return satirlar;
}

test("a workbook written reads back as written", () => {
  fc.assert(fc.property(fc.array(fc.array(fc.oneof(sayi, metin), { minLength: 3, maxLength: 3 }), { minLength: 1, maxLength: 8 }),
    (govde) => {
      const satirlar = [["Numara", "k0", "Not"]].concat(govde);
      const o = kitabi_oku(kitap_yaz(satirlar, "Sayfa"));
      assert.equal(o.sayfa, "Sayfa");
      const okunan = ayir(o.metin);
      assert.deepEqual(okunan, satirlar.map((r) => r.map((h) => (h.sayi ?? h.metin ?? h))));
    }), { numRuns: 200 });
});

test("a number with more digits than a double holds, or a zero with a minus, stays text as written", () => {
  const uzun = "-0.06703200000000000001";
  // A zero with its minus sign was found by the round trip above: a spreadsheet shows -0 as 0.
  const o = kitabi_oku(kitap_yaz([["k0"], [{ sayi: uzun }], [{ sayi: "-0.0670320" }], [{ sayi: "-0" }],
                                  [{ sayi: "-0.000" }], [{ sayi: "0.000" }]], "S"));
  assert.equal(o.metin, ["k0", uzun, "-0.0670320", "-0", "-0.000", "0.000"].join("\r\n"));
});

test("no workbook: refused with why", () => {
  assert.match(kitabi_oku(new Uint8Array([0x50, 0x4b, 0x03, 0x04, ...new Array(200).fill(0)])).hata,
               /çalışma kitabı \(\.xlsx, \.ods\) gibi görünüyor ama okunamadı/);
});
