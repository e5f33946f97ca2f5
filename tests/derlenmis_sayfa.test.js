// The page as it is built (RK4_SAYFA): its own code, the compiled program's among it, is one
// bundled script in strict mode that leaves no global of its own and starts nothing before
// the page has been read; the Content-Security-Policy allows it by its hash; its WebAssembly
// is in a data block, before the script, that no script engine runs.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const vm = require("node:vm");

const sayfa = fs.readFileSync(process.env.RK4_SAYFA, "utf-8");
const betikler = [...sayfa.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((e) => e[1]);
const [betik] = betikler;

// A context with the little of a document the script touches before the page has been read:
// the listeners it adds, by event, and the elements it asks for.
function baglam(ogeler = {}) {
  const dinleyiciler = {};
  const b = vm.createContext({
    EventTarget, CustomEvent,
    document: {
      addEventListener: (ad, f) => { (dinleyiciler[ad] ||= []).push(f); },
      getElementById: (k) => ogeler[k] || null,
    },
  });
  return { b, dinleyiciler, once: new Set(Object.keys(b)) };
}

test("one script of the page's own, the compiled program inside it", () => {
  assert.equal(betikler.length, 1);
  assert.match(betik, /rk4_tutulan/);
  assert.match(betik, /^"use strict";/);
});

test("the script is strict throughout: an assignment to an undeclared name throws", () => {
  const { b } = baglam();
  const tanimsiz = (e) => e.name === "ReferenceError" && /boyle_bir_ad_yok/.test(e.message);
  assert.throws(() => vm.runInContext(betik + "\n;boyle_bir_ad_yok = 1;", b), tanimsiz);
  // And inside the bundle's own function, where the page's code runs.
  const icinde = betik.replace(/\}\)\(\);\s*$/, ";boyle_bir_ad_yok = 1;})();");
  assert.notEqual(icinde, betik);
  assert.throws(() => vm.runInContext(icinde, baglam().b), tanimsiz);
});

test("run, it leaves no global and waits for the page to be read", () => {
  const { b, dinleyiciler, once } = baglam();
  vm.runInContext(betik, b);
  assert.deepEqual(Object.keys(b).filter((k) => !once.has(k)), []);
  assert.deepEqual(Object.keys(dinleyiciler), ["DOMContentLoaded"]);
  assert.equal(dinleyiciler.DOMContentLoaded.length, 1);
});

test("the WebAssembly is a data block before the script", () => {
  const bloklar = [...sayfa.matchAll(/<script type="application\/octet-stream" id="([\w-]+)">([A-Za-z0-9+/=]+)<\/script>/g)];
  assert.equal(bloklar.length, 1);
  const [blok, kimlik, base64] = bloklar[0];
  assert.ok(sayfa.indexOf(blok) < sayfa.indexOf("<script>"));
  assert.deepEqual([...Buffer.from(base64, "base64").subarray(0, 4)], [0, 0x61, 0x73, 0x6d]);  // "\0asm"
  assert.ok(betik.includes('"' + kimlik + '"'), "the script reads the block by its id");
});

test("the policy allows exactly this script and the style", () => {
  const politika = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(sayfa)[1];
  const izinli = new Set([...politika.matchAll(/'sha256-([^']+)'/g)].map((e) => e[1]));
  assert.ok(izinli.has(crypto.createHash("sha256").update(betik, "utf-8").digest("base64")));
  assert.equal(izinli.size, 2);
});
