// The page as it is built (RK4_SAYFA): every script of the page's own, minified and put in a
// script element of its own, still in strict mode, and allowed by the page's
// Content-Security-Policy by its hash; the compiled program kept inside its part, leaving no
// global of its own, and its WebAssembly in a data block that no script engine runs.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const vm = require("node:vm");

const sayfa = fs.readFileSync(process.env.RK4_SAYFA, "utf-8");
const betikler = [...sayfa.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((e) => e[1]);
const PROGRAM = /rk4\.tanimla\("program",/;

test("the namespace, the program, and one element for each part", () => {
  assert.ok(betikler.length >= 10, String(betikler.length));
  assert.equal(betikler.filter((b) => PROGRAM.test(b)).length, 1);
});

test("an assignment to an undeclared name throws in each of the page's own scripts", () => {
  for (const b of betikler.filter((b) => !PROGRAM.test(b))) {
    const baglam = vm.createContext({ rk4: { tanimla() {} }, document: undefined });
    assert.throws(() => vm.runInContext(b + "\n;boyle_bir_ad_yok = 1;", baglam),
                  (e) => e.name === "ReferenceError", b.slice(0, 80));
  }
});

test("the compiled program defines its part and nothing else", () => {
  const tanimlar = [];
  const baglam = vm.createContext({ rk4: { tanimla: (ad) => tanimlar.push(ad) } });
  const once = new Set(Object.keys(baglam));
  vm.runInContext(betikler.find((b) => PROGRAM.test(b)), baglam);
  assert.deepEqual(tanimlar, ["program", "program_kodu"]);
  assert.deepEqual(Object.keys(baglam).filter((k) => !once.has(k)), []);
});

test("the WebAssembly is a data block before the scripts, which the program's part gives", () => {
  const bloklar = [...sayfa.matchAll(/<script type="application\/octet-stream" id="([\w-]+)">([A-Za-z0-9+/=]+)<\/script>/g)];
  assert.equal(bloklar.length, 1);
  const [blok, kimlik, base64] = bloklar[0];
  assert.ok(sayfa.indexOf(blok) < sayfa.indexOf("<script>"));
  assert.deepEqual([...Buffer.from(base64, "base64").subarray(0, 4)], [0, 0x61, 0x73, 0x6d]);  // "\0asm"

  const parcalar = new Map();
  const baglam = vm.createContext({
    rk4: { tanimla: (ad, gerekenler, kurucu) => parcalar.set(ad, kurucu) },
    document: { getElementById: (k) => (k === kimlik ? { textContent: base64 } : null) },
  });
  vm.runInContext(betikler.find((b) => PROGRAM.test(b)), baglam);
  assert.equal(parcalar.get("program_kodu")(), base64);
});

test("the policy allows exactly these scripts", () => {
  const politika = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(sayfa)[1];
  const izinli = new Set([...politika.matchAll(/'sha256-([^']+)'/g)].map((e) => e[1]));
  for (const b of betikler) {
    assert.ok(izinli.has(crypto.createHash("sha256").update(b, "utf-8").digest("base64")));
  }
  assert.equal(izinli.size, betikler.length + 1);  // and the style
});
