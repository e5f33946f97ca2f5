// When the checker speaks, box by box, and the student's numbers kept row by row.

import test from "node:test";
import assert from "node:assert/strict";
import * as sira from "../../../web/denetim/denetim_sirasi.js";
import * as defter from "../../../web/ogrenci_sayfasi/defter.js";

const SIRA = ["yi", "k0", "k1", "k2", "k3", "y"];

test("a box that changes loses its verdict at once, and so does every box below it", () => {
  assert.deepEqual(sira.degisince(SIRA, "yi"), SIRA);
  assert.deepEqual(sira.degisince(SIRA, "k2"), ["k2", "k3", "y"]);
  assert.deepEqual(sira.degisince(SIRA, "y"), ["y"]);
});

test("after a pause, a number not yet finished is not judged, nor the boxes that read it", () => {
  assert.deepEqual(sira.duraklayinca(SIRA, "k1", true), SIRA);
  assert.deepEqual(sira.duraklayinca(SIRA, "k1", false), ["yi", "k0"]);
  assert.deepEqual(sira.duraklayinca(SIRA, "yi", false), []);
  assert.ok(sira.BEKLEME >= 1000 && sira.BEKLEME <= 2000);
});

test("the numbers of a row are kept apart from the other rows', empty boxes left out", () => {
  defter.yaz(1, { k0: "-0.0904837", k1: "" });
  defter.yaz(4, { yi: "0.67032" });
  assert.deepEqual(defter.oku(1), { k0: "-0.0904837" });
  assert.deepEqual(defter.oku(4), { yi: "0.67032" });
  assert.deepEqual(defter.oku(2), {});
  // What is read is a copy; a row emptied is forgotten.
  defter.oku(1).k0 = "x";
  assert.deepEqual(defter.oku(1), { k0: "-0.0904837" });
  defter.yaz(1, { k0: "" });
  assert.deepEqual(defter.oku(1), {});
});
