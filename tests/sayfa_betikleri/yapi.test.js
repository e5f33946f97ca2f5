// The shape of the page's script: every file its own scope in strict mode, defining one part
// named as the file is, with the parts it needs named in the file itself; no file uses a
// global of another's (the only shared name is the namespace rk4), only the browser's own.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const vm = require("node:vm");
const acornGlobals = require("acorn-globals");
const { betikler } = require("./yukle.js");

// What the browser gives every script, which a part may use.
const TARAYICININ = new Set([
  "globalThis", "window", "document", "navigator", "performance", "atob", "URL", "Blob",
  "TextEncoder", "ResizeObserver", "EventTarget", "CustomEvent", "WebAssembly", "setTimeout",
  "Promise", "Map", "Set", "Math", "Number", "String", "Object", "Array", "BigInt", "DataView",
  "ArrayBuffer", "Uint8Array", "RangeError", "Error", "JSON", "HTMLElement", "undefined",
]);
const kaynaklar = betikler();

test("an assignment to an undeclared name throws in every file", () => {
  for (const [ad, kaynak] of Object.entries(kaynaklar)) {
    // Run as the page runs it, a script of its own, with a namespace that records parts.
    const baglam = vm.createContext({ rk4: { tanimla() {} }, document: undefined });
    assert.throws(() => vm.runInContext(kaynak + "\n;boyle_bir_ad_yok = 1;", baglam),
                  (e) => e.name === "ReferenceError", ad);
  }
});

test("each file defines its one part, named as the file, and names what it needs", () => {
  const tanimli = new Set(["program", "program_kodu"]);
  const gereken = [];
  for (const [ad, kaynak] of Object.entries(kaynaklar)) {
    if (ad === "ad_alani.js") continue;
    const tanimlar = [];
    vm.runInContext(kaynak, vm.createContext({ rk4: { tanimla: (...a) => tanimlar.push(a) } }));
    assert.equal(tanimlar.length, 1, ad);
    const [parca, gerekenler, kurucu] = tanimlar[0];
    assert.equal(parca + ".js", ad);
    assert.equal(kurucu.length, gerekenler.length, ad + ": one argument for each part it needs");
    tanimli.add(parca);
    for (const g of gerekenler) gereken.push([ad, g]);
  }
  for (const [ad, g] of gereken) assert.ok(tanimli.has(g), ad + " needs " + g + ", which no file defines");
});

test("no file uses a name from another file, only the namespace and the browser's", () => {
  for (const [ad, kaynak] of Object.entries(kaynaklar)) {
    const disaridan = acornGlobals(kaynak, { ecmaVersion: 2022 }).map((g) => g.name)
      .filter((n) => n !== "rk4" && !TARAYICININ.has(n));
    assert.deepEqual(disaridan, [], ad);
  }
});

test("the namespace makes each part after the parts it needs, and says what is wrong", () => {
  const baglam = vm.createContext({});
  vm.runInContext(kaynaklar["ad_alani.js"], baglam);
  const rk4 = baglam.rk4;
  const sira = [];
  rk4.tanimla("b", ["a"], (a) => { sira.push("b"); return a + 1; });
  rk4.tanimla("a", [], () => { sira.push("a"); return 1; });
  rk4.tanimla("c", ["d"], () => 0);
  rk4.tanimla("e", ["f"], () => 0);
  rk4.tanimla("f", ["e"], () => 0);
  assert.equal(rk4.al("b"), 2);
  assert.deepEqual(sira, ["a", "b"]);
  assert.throws(() => rk4.al("c"), /no part d, which c needs/);
  assert.throws(() => rk4.al("e"), /need each other: e, f, e/);
  assert.throws(() => rk4.tanimla("a", [], () => 0), /defined twice/);
});

test("the page's parts are made in turns: a long one leaves the rest to later tasks", async () => {
  const baglam = vm.createContext({ performance, setTimeout });
  vm.runInContext(kaynaklar["ad_alani.js"], baglam);
  const rk4 = baglam.rk4;
  const sira = [];
  const bekle = (ms) => { const son = performance.now() + ms; while (performance.now() < son); };
  rk4.tanimla("uzun", [], () => { sira.push("uzun"); bekle(20); });
  rk4.tanimla("kisa", ["uzun"], () => { sira.push("kisa"); });
  rk4.tanimla("son", [], () => { sira.push("son"); });
  rk4.baslat();
  assert.deepEqual(sira, ["uzun"]);
  await new Promise((bitti) => setTimeout(bitti, 50));
  assert.deepEqual(sira, ["uzun", "kisa", "son"]);
});
