// Exam style: how the student says they round, read from the form, and their own yᵢ₊₁ carried
// into the next row's own yᵢ.

import test from "node:test";
import assert from "node:assert/strict";
import * as sinav from "../../../web/ogrenci_sayfasi/sinav.js";

test("exam style: the rounding as said, and the own yᵢ carried from the row before", () => {
  for (const [tur, n, beklenen] of [
    ["ondalik", "4", { tur: "ondalik", n: 4 }], ["anlamli", "12", { tur: "anlamli", n: 12 }],
    ["", "4", null], ["ondalik", "0", null], ["anlamli", "13", null], ["ondalik", "2.5", null],
    ["ondalik", "", null], ["baska", "4", null]]) {
    assert.deepEqual(sinav.okunan(tur, n), beklenen, tur + " " + n);
  }
  const R = { tur: "ondalik", n: 4 };
  // Carried only where a rounding is said, the row has no yᵢ of its own, and the row before
  // has a yᵢ₊₁; never into row 1, whose yᵢ is y(0).
  assert.equal(sinav.tasinan(5, {}, { k0: "-0.0670", y: "0.6065" }, R), "0.6065");
  assert.equal(sinav.tasinan(5, { k0: "-0.0607" }, { y: "0.6065" }, R), "0.6065");
  assert.equal(sinav.tasinan(5, { yi: "0.6066" }, { y: "0.6065" }, R), null);
  assert.equal(sinav.tasinan(5, {}, { y: "0.6065" }, null), null);
  assert.equal(sinav.tasinan(5, {}, { k3: "-0.0607" }, R), null);
  assert.equal(sinav.tasinan(0, {}, { y: "1.0000" }, R), null);
  // The yᵢ₊₁ corrected in the row before: the carried yᵢ follows, or goes where it is cleared;
  // a yᵢ of the row's own, and a change that leaves it, stay.
  const sonraki = { yi: "0.4967", k0: "-0.0497" };
  assert.deepEqual(sinav.izlenen("0.4967", "0.4966", sonraki), { yi: "0.4966", k0: "-0.0497" });
  assert.deepEqual(sinav.izlenen("0.4967", undefined, sonraki), { k0: "-0.0497" });
  assert.equal(sinav.izlenen("0.4968", "0.4966", sonraki), null);
  assert.equal(sinav.izlenen(undefined, "0.4966", sonraki), null);
  assert.equal(sinav.izlenen("0.4967", "0.4967", sonraki), null);
  assert.equal(sinav.izlenen("0.4967", "0.4966", { k0: "-0.0497" }), null);
});
