// The page as it is built (RK4_SAYFA): its own code, the compiled program's among it, is one
// bundled script in strict mode that leaves no global of its own and starts nothing before
// the page has been read; the Content-Security-Policy allows it by its hash, and its worker
// from a Blob; its WebAssembly is in a data block, before the script, that no script engine
// runs. Started where there is no document, as the page starts it for its worker, the same
// script runs the program for the page's requests.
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
      currentScript: { text: betik },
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

test("the policy allows exactly this script, its worker from a Blob, and the style", () => {
  const politika = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(sayfa)[1];
  const izinli = new Set([...politika.matchAll(/'sha256-([^']+)'/g)].map((e) => e[1]));
  assert.ok(izinli.has(crypto.createHash("sha256").update(betik, "utf-8").digest("base64")));
  assert.equal(izinli.size, 2);
  const yonergeler = new Map(politika.split(/;\s*/).map((y) => [y.split(" ")[0], y]));
  assert.equal(yonergeler.get("default-src"), "default-src 'none'");
  assert.equal(yonergeler.get("worker-src"), "worker-src blob:");
  assert.deepEqual([...yonergeler.keys()].filter((y) => /-src$/.test(y)).sort(),
                   ["default-src", "script-src", "style-src", "worker-src"]);
});

// The script started as a dedicated worker: a global with self, postMessage and the message
// listener, and no document. iste() sends a request with a number and waits for its answer.
function isci() {
  const gelenler = [];
  let dinleyici = null;
  const bekleyen = new Map();
  const self = {
    addEventListener: (ad, f) => { if (ad === "message") dinleyici = f; },
    postMessage: (veri, aktarilan = []) => {
      gelenler.push(veri);
      if (bekleyen.has(veri.no)) bekleyen.get(veri.no)({ veri, aktarilan });
    },
  };
  vm.runInContext(betik, vm.createContext({ self, setTimeout, atob, EventTarget, CustomEvent }));
  let no = 0;
  const iste = (istek) => new Promise((ver) => {
    bekleyen.set(++no, ver);
    dinleyici({ data: Object.assign({ no }, istek) });
  });
  return { gelenler, iste };
}

test("started as the worker, it runs the program for the page's requests", async () => {
  const w = isci();
  // (The worker's objects are of its own realm: compared by their JSON.)
  assert.equal(JSON.stringify(w.gelenler), '[{"hazir":true}]');
  const kod = /<script type="application\/octet-stream" id="[\w-]+">([A-Za-z0-9+/=]+)</.exec(sayfa)[1];
  assert.equal("hata" in (await w.iste({ tur: "derle", kod })).veri, false);
  const metin = (c) => Buffer.from(c).toString("latin1");

  // With nothing typed: what it writes before it reads, then the wait for more.
  const ilk = (await w.iste({ tur: "calistir", girdi: new Uint8Array(0), dosya_sonu: false })).veri.sonuc;
  assert.equal(ilk.fazlasini_istedi, true);
  assert.equal(ilk.okumadan_once, ilk.cikti.length);
  assert.match(metin(ilk.cikti), /misiniz\? \( 1 \/ 0 \) : $/);

  // With the answer: the same start, the table, the exit status 1, the bytes handed over.
  const { veri, aktarilan } = await w.iste({ tur: "calistir", girdi: new TextEncoder().encode("1\n"),
                                              dosya_sonu: false });
  const { sonuc } = veri;
  assert.deepEqual([sonuc.fazlasini_istedi, sonuc.durum], [false, 1]);
  assert.equal(sonuc.okumadan_once, ilk.cikti.length);
  assert.ok(metin(sonuc.cikti).startsWith(metin(ilk.cikti)));
  assert.match(metin(sonuc.cikti), /\n 30\.\t\( 2\.9,\t0\.0550234 \)/);
  assert.equal(aktarilan.length, 1);
  assert.equal(aktarilan[0], sonuc.cikti.buffer);

  // What it holds: row 1 from (0, 1), k0 = h f(0, 1) = -0.1 in single precision.
  const satirlar = (await w.iste({ tur: "tutulanlar" })).veri.sonuc;
  assert.equal(satirlar.length, 30);
  assert.deepEqual([satirlar[0].x, satirlar[0].y, satirlar[0].k[0]], [0, 1, Math.fround(-0.1)]);
  assert.equal(satirlar[1].y, satirlar[0].y_sonraki);

  // A request it does not know is answered with why, not left waiting.
  assert.equal(typeof (await w.iste({ tur: "boyle_bir_istek_yok" })).veri.hata, "string");
});
