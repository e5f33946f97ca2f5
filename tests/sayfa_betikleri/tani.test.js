// A student's own numbers, checked: the independent model's table of hand calculations in
// all 30 rows (tests/denetim_modeli.py) — at full precision, to six digits, exam style from
// the student's own yᵢ, each common slip followed through, roundings and cuts, the sign, an
// early rounding, bad input — each with the kind of verdict the rules give it, the slips it
// names and the student's own box it rests on.

import test from "node:test";
import assert from "node:assert/strict";
import * as hesap from "../../web/hesap.js";
import * as tani from "../../web/tani.js";
import { model } from "./yukle.js";

const m = model("adim_modeli.py");
const sonuclar = m.satirlar.map((s, i) => hesap.adim(s, m.satirlar[i + 1], m.tutulanlar[i]));

test("every case of the model's table, in every row", () => {
  const turler = new Set();
  const yanlislar = new Set();
  const satirlar = new Set();
  for (const [i, kutular, ad, metin, tur, adlar, kutu] of m.ogrenci) {
    const r = sonuclar[i].find((s) => s.ad === ad);
    const d = tani.denetle(metin, r, m.satirlar, i, kutular);
    const yer = "row " + (i + 1) + " " + ad + " " + JSON.stringify(metin) + " with " +
                JSON.stringify(kutular);
    assert.equal(d.tur, tur, yer + ": " + d.ileti);
    assert.ok(d.ileti.length > 0 && d.ileti.length < 600, yer);
    if (tur === "gecersiz") {
      assert.equal(d.hata, adlar[0], yer);
    } else {
      assert.deepEqual(d.yanlislar.map((y) => y.ad).sort(), adlar, yer + ": " + d.ileti);
      assert.equal(d.kutu, kutu, yer + ": " + d.ileti);
    }
    turler.add(tur);
    for (const a of adlar) yanlislar.add(a);
    satirlar.add(i);
  }
  // Every row, every kind of verdict and every slip the model knows, met at least once.
  assert.equal(satirlar.size, 30);
  assert.deepEqual([...turler].sort(), m.turler);
  for (const a of m.yanlis_adlari) assert.ok(yanlislar.has(a), a);
});

test("a value from another row is named with its row", () => {
  const r = sonuclar[1][1];  // row 2's k1
  const d = tani.denetle(m.satirlar[2].k[1], r, m.satirlar, 1);
  assert.equal(d.tur, "yanlis");
  assert.deepEqual(d.yanlislar.map((y) => y.ad), ["baska_satir"]);
  assert.match(d.ileti, /3\. satırın k1 değeri/);
});

test("the first digit that differs is marked, and named in words", () => {
  const r = sonuclar[1][1];  // row 2's k1: exactly -0.085959515
  for (const [metin, k, isaretli, sozle] of [
    ["-0.08594", 3, ["-0.0859", "4", ""], "4. anlamlı rakamdan"],
    ["-0.0858", 2, ["-0.085", "8", ""], "3. anlamlı rakamdan"],
    ["-0.0869595", 1, ["-0.08", "6", "9595"], "2. anlamlı rakamdan"],
    ["-0.7", 0, ["-0.", "7", ""], "daha ilk rakamda"],
  ]) {
    const d = tani.denetle(metin, r, m.satirlar, 1);
    assert.equal(d.tur, "yanlis", metin + ": " + d.ileti);
    assert.equal(d.k, k, metin);
    assert.deepEqual([d.isaret.once, d.isaret.rakam, d.isaret.sonra], isaretli, metin);
    assert.ok(d.ileti.includes(sozle), metin + ": " + d.ileti);
  }
});

test("the other sign alone: the slip named, no digit marked, nothing said of the digits", () => {
  // Row 2's k1, where the table's last digit is not the exact value's.
  const d = tani.denetle("0.0859596", sonuclar[1][1], m.satirlar, 1);
  assert.deepEqual([d.tur, d.yanlislar.map((y) => y.ad), d.isaret], ["yanlis", ["isaret"], null]);
  assert.doesNotMatch(d.ileti, /ayrılıyor/);
});

test("the exact value is called exact, a rounding a rounding", () => {
  const r = sonuclar[1][1];
  assert.match(tani.denetle("-0.085959515", r, m.satirlar, 1).ileti, /tam hesaplanan/);
  for (const metin of ["-0.0859595", "-0.08595952"]) {
    const d = tani.denetle(metin, r, m.satirlar, 1);
    assert.equal(d.tur, "dogru", metin);
    assert.doesNotMatch(d.ileti, /tam/, metin);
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
