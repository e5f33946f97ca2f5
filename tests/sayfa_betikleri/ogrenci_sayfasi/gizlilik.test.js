// Answer-first: which values are on the page, what the address says, and when the parts that
// draw values are told to draw again.

import test from "node:test";
import assert from "node:assert/strict";
import * as gizlilik from "../../../web/ogrenci_sayfasi/gizlilik.js";

test("a value brought in redraws the page only while answer-first is on", () => {
  let cagri = 0;
  gizlilik.dinle(() => { cagri += 1; });
  gizlilik.ac(false);
  cagri = 0;
  // Off: every value is on the page; one judged is remembered, and nothing is drawn again.
  assert.ok(gizlilik.gorunur(5, "k1"));
  gizlilik.goster(3, "k1");
  assert.equal(cagri, 0);
  assert.deepEqual(gizlilik.gizliler(3), []);
  // On: what was judged before is in, the rest out, row 1 always in.
  gizlilik.ac(true);
  assert.equal(cagri, 1);
  assert.ok(gizlilik.gorunur(4, "k1"));
  assert.ok(!gizlilik.gorunur(4, "k0"));
  assert.ok(gizlilik.gorunur(1, "k3"));
  assert.deepEqual(gizlilik.gizliler(3), ["k0", "k2", "k3", "y"]);
  // A step's next y is the next row's y; its exp(−x) comes in with it.
  gizlilik.goster(3, "y");
  assert.equal(cagri, 2);
  assert.ok(gizlilik.gorunur(5, "y") && gizlilik.gorunur(5, "gercek"));
  gizlilik.goster(3, "y");
  assert.equal(cagri, 2, "a value already in is not drawn again");
  gizlilik.ac(false);
});

test("what brings a value in: a right verdict, and a step's yᵢ as it opens", () => {
  gizlilik.ac(true);
  for (const [sinif, getirir] of [["dogru", true], ["kendi", false], ["kismen", false],
                                  ["yanlis", false], ["gecersiz", false], ["bilgi", false]]) {
    assert.equal(gizlilik.getirir({ sinif }), getirir, sinif);
  }
  assert.equal(gizlilik.getirir(undefined), false);
  // Row 8's step (i = 7) starts from row 8's y, the next y of row 7's step.
  assert.ok(!gizlilik.gorunur(8, "y"));
  gizlilik.yi_ver(7);
  assert.ok(gizlilik.gorunur(8, "y") && !gizlilik.gorunur(9, "y") && !gizlilik.gorunur(8, "k0"));
  gizlilik.yi_ver(0);
  gizlilik.ac(false);
});

test("the address: the open row and the switch, both ways", () => {
  for (const [hash, beklenen] of [
    ["#satir=5&gizli", { satir: 5, gizli: true }], ["#gizli", { satir: null, gizli: true }],
    ["#satir=30", { satir: 30, gizli: false }], ["#satir=31&gizli=0", { satir: null, gizli: false }],
    ["#satir=abc", { satir: null, gizli: false }], ["", { satir: null, gizli: false }]]) {
    assert.deepEqual(gizlilik.adresten(hash), beklenen, hash);
  }
  assert.equal(gizlilik.adrese({ satir: 5, gizli: true }), "satir=5&gizli");
  assert.equal(gizlilik.adrese({ satir: null, gizli: false }), "");
});

// Last here: an assignment's rule holds for the rest of the module's life, as on the page.
test("in an assignment answer-first stays on; Göster brings in only where allowed, each told", () => {
  const acilan = [];
  gizlilik.acilinca((i, ad) => acilan.push([i, ad]));
  gizlilik.ac(false);
  assert.equal(gizlilik.acikla(10, "k0"), false, "nothing to reveal with answer-first off");
  for (const [izin, beklenen] of [[false, []], [true, [[10, "k2"]]]]) {
    gizlilik.odeve_gore(izin);
    gizlilik.unut();
    gizlilik.ac(false);
    assert.ok(gizlilik.acik_mi() && gizlilik.kilitli_mi(), "held on");
    assert.equal(gizlilik.acikla(10, "k2"), izin);
    assert.equal(gizlilik.sonucu_gorunur(10, "k2"), izin);
    assert.deepEqual(acilan, beklenen);
    assert.equal(gizlilik.acikla(10, "k2"), false, "a value in already is not revealed twice");
  }
  // A new problem: what was in is forgotten.
  gizlilik.unut();
  assert.ok(!gizlilik.sonucu_gorunur(10, "k2"));
});
