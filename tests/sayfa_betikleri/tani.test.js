// A student's own numbers, checked: a table of cases from the independent model
// (tests/adim_modeli.py) — the table's value, with a comma and a true minus sign too; the
// exact value and its six digits where the table differs; a value rounded early; each
// common slip, computed by the model from the row's printed numbers; and bad input.

import test from "node:test";
import assert from "node:assert/strict";
import * as hesap from "../../web/hesap.js";
import * as tani from "../../web/tani.js";
import { model } from "./yukle.js";

const m = model("adim_modeli.py");
const sonuclar = m.satirlar.map((s, i) => hesap.adim(s, m.satirlar[i + 1], m.tutulanlar[i]));

test("every case of the model's table", () => {
  let sayi = 0;
  const turler = new Set();
  const yanlislar = new Set();
  for (const [i, ad, metin, tur, adlar] of m.ogrenci) {
    const r = sonuclar[i].find((s) => s.ad === ad);
    const d = tani.denetle(metin, r, m.satirlar, i);
    const yer = "row " + (i + 1) + " " + ad + " " + JSON.stringify(metin);
    assert.equal(d.tur, tur, yer + ": " + d.ileti);
    assert.ok(d.ileti.length > 0 && d.ileti.length < 400, yer);
    if (tur === "gecersiz") assert.equal(d.hata, adlar[0], yer);
    if (tur === "yanlis") {
      assert.deepEqual(d.yanlislar.map((y) => y.ad).filter((a) => a !== "baska_satir").sort(),
                       adlar, yer + ": " + d.ileti);
    }
    if (tur === "az") assert.equal(d.k, 4, yer);
    turler.add(tur);
    for (const a of adlar) yanlislar.add(a);
    sayi++;
  }
  assert.ok(sayi > 150);
  assert.deepEqual([...turler].sort(), ["az", "gecersiz", "tablo", "tam", "yanlis"]);
  for (const a of ["h_yok", "k_yarim_degil", "k_yarim", "k_eklenmemis", "numaralama", "isaret",
                   "agirliklar", "ortalama", "alti_yok", "tek_terime_k3", "tek_terime_k0"]) {
    assert.ok(yanlislar.has(a), a);
  }
});

test("a value from another row is named with its row", () => {
  const r = sonuclar[1][1];  // row 2's k1
  const d = tani.denetle(m.satirlar[2].k[1], r, m.satirlar, 1);
  assert.equal(d.tur, "yanlis");
  assert.deepEqual(d.yanlislar.map((y) => y.ad), ["baska_satir"]);
  assert.match(d.ileti, /3\. satırın k1 değeri/);
});

test("the first digit that differs is marked, and the digits that agree counted", () => {
  const r = sonuclar[1][1];  // row 2's k1: exactly -0.085959515
  for (const [metin, tur, k, isaretli] of [
    ["-0.08594", "az", 3, ["-0.0859", "4", ""]],
    ["-0.0858", "yanlis", 2, ["-0.085", "8", ""]],
    ["-0.0869595", "yanlis", 1, ["-0.08", "6", "9595"]],
    ["-0.7", "yanlis", 0, ["-0.", "7", ""]],
  ]) {
    const d = tani.denetle(metin, r, m.satirlar, 1);
    assert.equal(d.tur, tur, metin);
    assert.equal(d.k, k, metin);
    assert.deepEqual([d.isaret.once, d.isaret.rakam, d.isaret.sonra], isaretli, metin);
  }
});

test("what cannot be a number gets one short sentence, never an exception", () => {
  const r = sonuclar[0][0];
  for (const metin of ["", " ", "abc", "1,2,3", "1.2.3", "1e999", "1e-999", "9".repeat(300),
                       "-", ".", ",", "--1", "1-", "+-1", "0x1F", "∞", "NaN", "1/3",
                       "-0.1 -0.095 -0.09525 -0.090475", "\t-0.1\n-0.095\n", "1 000",
                       "١٢", "1e", "e5", "0,0,1", "1.,5", null, undefined, 12]) {
    const d = tani.denetle(metin, r, m.satirlar, 0);
    assert.ok(typeof d.ileti === "string" && d.ileti.length > 0, String(metin));
    if (!["1e-999", "12"].includes(String(metin))) {
      assert.equal(d.tur, "gecersiz", JSON.stringify(metin) + " gave " + d.tur);
    }
  }
});
