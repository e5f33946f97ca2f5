// The digit rule offered for a class, from how its numbers are written: a class that writes
// the table's values to n decimals is offered n decimals, whatever n; one that writes them to
// m significant digits is offered nothing (the default, significant digits, stands), and so is
// a class too small to say, or one whose numbers are written every which way.

import test from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { basamak_onerisi } from "../../../web/ogretmen_sayfasi/basamak_onerisi.js";
import { model } from "../yukle.js";

const m = model("adim_modeli.py");
const BOXES = ["k0", "k1", "k2", "k3", "y"];
// The table's value of box j in row i, as a number, for writing to so many digits.
const deger = (i, j) => Number(j < 4 ? m.satirlar[i].k[j] : m.satirlar[i + 1].y);

// A class: for each (row, boxes) drawn, a line with those boxes written by `yaz`.
const sinif = (cizilen, yaz) => cizilen.map(([i, kutular]) => ({ neden: null,
  kutular: Object.fromEntries(kutular.map((j) => [BOXES[j], yaz(deger(i, j))])) }));

const satirlar = fc.array(fc.tuple(fc.integer({ min: 0, max: 28 }),
  fc.uniqueArray(fc.integer({ min: 0, max: 4 }), { minLength: 2, maxLength: 5 })), { minLength: 6, maxLength: 40 });

test("a class written to n decimals is offered n decimals", () => {
  fc.assert(fc.property(satirlar, fc.integer({ min: 2, max: 8 }), (cizilen, n) => {
    assert.deepEqual(basamak_onerisi(sinif(cizilen, (v) => v.toFixed(n).replace(".", ","))), { tur: "ondalik", n });
  }), { numRuns: 200 });
});

test("a class written to m significant digits is offered nothing", () => {
  fc.assert(fc.property(satirlar, fc.integer({ min: 3, max: 8 }), (cizilen, n) => {
    assert.equal(basamak_onerisi(sinif(cizilen, (v) => v.toPrecision(n))), null);
  }), { numRuns: 200 });
});

test("too few numbers, numbers every which way, or lines not marked: nothing offered", () => {
  const uc = sinif([[4, [0, 1, 2]], [5, [0, 1, 2]]], (v) => v.toFixed(4));
  assert.equal(basamak_onerisi(uc), null);
  // Half to four decimals, half to six: no rule is most of the class's.
  const karisik = sinif([[4, [0, 1, 2, 3, 4]], [5, [0, 1, 2, 3, 4]]], (v) => v.toFixed(4))
    .concat(sinif([[6, [0, 1, 2, 3, 4]], [7, [0, 1, 2, 3, 4]]], (v) => v.toFixed(6)));
  assert.equal(basamak_onerisi(karisik), null);
  const notlanmayan = sinif([[4, [0, 1, 2, 3, 4]], [5, [0, 1, 2, 3, 4]], [6, [0, 1, 2, 3, 4]]], (v) => v.toFixed(4))
    .map((s) => Object.assign(s, { neden: "satır numarası yok" }));
  assert.equal(basamak_onerisi(notlanmayan), null);
  // Numbers with an exponent, and text that is no number, say nothing of the decimals.
  const usler = sinif([[4, [0, 1, 2, 3, 4]], [5, [0, 1, 2, 3, 4]], [6, [0, 1, 2, 3, 4]]], (v) => v.toExponential(3));
  assert.equal(basamak_onerisi(usler), null);
});
