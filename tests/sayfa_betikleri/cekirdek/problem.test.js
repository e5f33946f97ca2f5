// A problem's three values as a teacher types them: read, checked against the values allowed,
// each broken rule said in the page's words, and each value rounded to single precision as
// the program holds it.

import test from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import * as o from "../../../web/cekirdek/ondalik.js";
import { cozum_adi, problem_adi, problemi_oku, programinki_mi, tek_duyarlik, PROGRAMIN_PROBLEMI } from "../../../web/cekirdek/problem.js";

const gecerli = { lambda: "-0.5", y0: "2", h: "0.2" };

test("a problem as typed, with a comma, a true minus sign and spaces, is written as the program writes numbers", () => {
  const { problem, hatalar } = problemi_oku({ lambda: " −0,50 ", y0: "2.0", h: ",2" });
  assert.deepEqual(hatalar, []);
  assert.deepEqual([problem.lambda, problem.y0, problem.h], ["-0.5", "2", "0.2"]);
  assert.ok(o.esit(problem.tam.h, o.kesir(1n, 5n)));
});

test("the program's own problem is held as the program holds it: 0.1 as 0x3DCCCCCD", () => {
  const { problem } = problemi_oku(PROGRAMIN_PROBLEMI);
  assert.ok(programinki_mi(problem));
  assert.ok(!programinki_mi(problemi_oku(gecerli).problem));
  assert.ok(o.esit(problem.tek.h, o.ikili(new Float32Array(new Uint32Array([0x3dcccccd]).buffer)[0])));
  assert.ok(o.esit(problem.tek.lambda, o.kesir(-1n)));
});

test("each broken rule is named with its value, in the page's words", () => {
  const durumlar = [
    [{ lambda: "" }, "bos", "λ boş bırakılmış."],
    [{ lambda: "abc" }, "sayi_degil", "λ bir ondalık sayı olmalı (örneğin 0,2); yazılan: “abc”."],
    [{ lambda: "1e-1" }, "sayi_degil", "λ bir ondalık sayı olmalı (örneğin 0,2); yazılan: “1e-1”."],
    [{ lambda: "-0.1234" }, "basamak", "λ en çok üç anlamlı basamaklı olmalı; yazılan: −0,1234."],
    [{ lambda: "2" }, "aralik", "λ −3 ile −0,1 ya da 0,1 ile 1 arasında olmalı; yazılan: 2."],
    [{ lambda: "0" }, "aralik", "λ −3 ile −0,1 ya da 0,1 ile 1 arasında olmalı; yazılan: 0."],
    [{ lambda: "-0.05" }, "aralik", "λ −3 ile −0,1 ya da 0,1 ile 1 arasında olmalı; yazılan: −0,05."],
    [{ lambda: "-3.01" }, "aralik", "λ −3 ile −0,1 ya da 0,1 ile 1 arasında olmalı; yazılan: −3,01."],
    [{ y0: "10.1" }, "aralik", "y₀ 0,1 ile 10 arasında olmalı; yazılan: 10,1."],
    [{ y0: "-1" }, "aralik", "y₀ 0,1 ile 10 arasında olmalı; yazılan: −1."],
    [{ h: "0.501" }, "aralik", "h 0,01 ile 0,5 arasında olmalı; yazılan: 0,501."],
    [{ h: "0.009" }, "aralik", "h 0,01 ile 0,5 arasında olmalı; yazılan: 0,009."],
    [{ h: "0.1.1" }, "sayi_degil", "h bir ondalık sayı olmalı (örneğin 0,2); yazılan: “0.1.1”."],
  ];
  for (const [degisen, tur, cumle] of durumlar) {
    const { problem, hatalar } = problemi_oku({ ...gecerli, ...degisen });
    const ad = Object.keys(degisen)[0];
    assert.equal(problem, null, cumle);
    assert.deepEqual(hatalar, [{ ad, tur, cumle }]);
  }
  // Every value that breaks a rule is named, in the order the page asks for them.
  assert.deepEqual(problemi_oku({ lambda: "5", h: "x" }).hatalar.map((h) => [h.ad, h.tur]),
                   [["lambda", "aralik"], ["y0", "bos"], ["h", "sayi_degil"]]);
});

test("the ends of each range are allowed, and zeros around the digits are not digits", () => {
  for (const p of [{ lambda: "-3", y0: "0.1", h: "0.01" }, { lambda: "-0.1", y0: "10", h: "0.5" },
                   { lambda: "0.1", y0: "10.00", h: "0.0100" }, { lambda: "1", y0: "009.99", h: "0.333" }]) {
    assert.deepEqual(problemi_oku(p).hatalar, [], JSON.stringify(p));
  }
});

// A decimal of 1 to 4 significant digits, as a teacher might type it.
const ondalik = fc.tuple(fc.boolean(), fc.integer({ min: 1, max: 9999 }), fc.integer({ min: 0, max: 5 }))
  .map(([eksi, rakamlar, ondaliklar]) => {
    const metin = String(rakamlar).padStart(ondaliklar + 1, "0");
    const govde = ondaliklar === 0 ? metin : metin.slice(0, -ondaliklar) + "." + metin.slice(-ondaliklar);
    return (eksi ? "-" : "") + govde;
  });

test("a value is allowed exactly when it has at most three significant digits and lies in a range", () => {
  const icinde = (a, araliklar) => araliklar.some(([alt, ust]) =>
    o.isaret(o.cikar(a, o.oku(alt))) >= 0 && o.isaret(o.cikar(o.oku(ust), a)) >= 0);
  fc.assert(fc.property(ondalik, (metin) => {
    const a = o.oku(metin);
    const rakam = a.pay === 0n ? 0 : o.yaz(a).replace(/[-.]/g, "").replace(/^0+|0+$/g, "").length;
    const beklenen = rakam <= 3 && icinde(a, [["-3", "-0.1"], ["0.1", "1"]]);
    const { problem } = problemi_oku({ ...gecerli, lambda: metin });
    assert.equal(problem !== null, beklenen, metin);
    if (problem) assert.ok(o.esit(o.oku(problem.lambda), a));
  }), { numRuns: 2000 });
});

test("rounding to single precision agrees with the engine's own, ties to even", () => {
  fc.assert(fc.property(fc.double({ min: 1e-30, max: 1e30, noNaN: true }), fc.boolean(), (d, eksi) => {
    const x = eksi ? -d : d;
    assert.ok(o.esit(tek_duyarlik(o.ikili(x)), o.ikili(Math.fround(x))), String(x));
  }), { numRuns: 5000 });
  // Halfway between two singles after 1: to the even one, down and then up.
  const iki_23 = 1n << 23n;
  const yarim = (n) => o.kesir(2n * (iki_23 + n) + 1n, 2n * iki_23);
  assert.ok(o.esit(tek_duyarlik(yarim(0n)), o.kesir(1n)));
  assert.ok(o.esit(tek_duyarlik(yarim(1n)), o.kesir(iki_23 + 2n, iki_23)));
});

test("the true solution is named with the problem's numbers, the program's own as it always was", () => {
  const ad = (lambda, y0) => cozum_adi(problemi_oku({ lambda, y0, h: "0.1" }).problem);
  assert.deepEqual([ad("-1", "1"), ad("-0.5", "2"), ad("1", "1"), ad("-1", "2.5"), ad("0.25", "10")],
                   ["exp(−x)", "2·e^(−0.5x)", "e^(x)", "2.5·e^(−x)", "10·e^(0.25x)"]);
});

test("the problem as every part of the pages writes it", () => {
  assert.equal(problem_adi(PROGRAMIN_PROBLEMI), "dy/dx = −y, y(0) = 1, h = 0.1");
  assert.equal(problem_adi(problemi_oku({ lambda: "-0.5", y0: "2", h: "0.2" }).problem),
               "dy/dx = −0.5·y, y(0) = 2, h = 0.2");
  assert.equal(problem_adi(problemi_oku({ lambda: "1", y0: "0.5", h: "0.05" }).problem),
               "dy/dx = y, y(0) = 0.5, h = 0.05");
});
