// Exact decimal arithmetic: reading, writing, rounding as a student rounds (a tie away from
// zero), cutting, and the exact value of a number the program holds.

import test from "node:test";
import assert from "node:assert/strict";
import * as o from "../../../web/cekirdek/ondalik.js";
const q = (metin) => o.oku(metin);

test("a sum and a division stay exact", () => {
  // 1 + (-0.1 + 2·(-0.095) + 2·(-0.09525) + (-0.090475))/6 = 0.9048375, no more, no less.
  const toplam = [q("-0.1"), o.carp(o.kesir(2n), q("-0.095")), o.carp(o.kesir(2n), q("-0.09525")),
                  q("-0.090475")].reduce(o.topla);
  assert.equal(o.yaz(o.topla(q("1"), o.bol(toplam, o.kesir(6n)))), "0.9048375");
  assert.equal(o.yaz(o.bol(o.kesir(1n), o.kesir(3n)), 12), "0.333333333333…");
  assert.equal(o.yaz(o.bol(o.kesir(-2n), o.kesir(3n)), 5), "-0.66666…");
  assert.equal(o.yaz(o.bol(o.kesir(1n), o.kesir(8n)), 12), "0.125");
});

test("rounding to n significant digits: a tie goes away from zero", () => {
  for (const [a, n, b] of [["0.9048375", 6, "0.904838"], ["-0.085959515", 6, "-0.0859595"],
                           ["-0.0859595", 6, "-0.0859595"], ["0.99999951", 6, "1"],
                           ["0.0550233483", 6, "0.0550233"], ["-0.00954966950", 6, "-0.00954967"],
                           ["2.5", 1, "3"], ["-2.5", 1, "-3"], ["0.00012345", 2, "0.00012"]]) {
    assert.equal(o.anlamli(q(a), n), b, a);
  }
  assert.equal(o.yaz(o.kes(q("-0.0859599"), 4)), "-0.08595");
  assert.equal(o.basamakli(q("0.1495689004"), 9), "0.149568900");
  assert.equal(o.basamakli(q("-0.1"), 9), "-0.100000000");
});

test("the exact value of the numbers the program holds", () => {
  // The double nearest 0.1, and the single 0.1f widened to double, written exactly.
  assert.equal(o.yaz(o.ikili(0.1), 60), "0.1000000000000000055511151231257827021181583404541015625");
  assert.equal(o.yaz(o.ikili(Math.fround(0.1)), 60), "0.100000001490116119384765625");
  assert.equal(o.basamakli(o.ikili(Math.fround(-0.1)), 9), "-0.100000001");
  assert.equal(o.yaz(o.ikili(-0)), "0");
  assert.ok(o.esit(o.ikili(1.5), q("1.5")));
});

test("numbers as the program prints them are read exactly", () => {
  assert.ok(o.esit(q("1e-05"), o.kesir(1n, 100000n)));
  assert.ok(o.esit(q("-0.0859596"), o.kesir(-859596n, 10000000n)));
  assert.equal(q("abc"), null);
  assert.equal(q(""), null);
});
