// The page as it is built (RK4_SAYFA): its one script that runs as it is read is the
// opening, which inflates the page's own code from a data block and runs it; that is one
// bundled script in strict mode that leaves no global of its own and starts nothing before
// the page has been read; the worker's script, the compiled program's JavaScript among it,
// is another, in a data block; the Content-Security-Policy allows the three by their hashes,
// and the worker from a Blob; the WebAssembly is in a data block too, before the opening,
// that no script engine runs. The blocks hold gzip in base64.
// Started where there is no document, as the page starts it for its worker, the worker's
// script runs the program for the page's requests; run on a page, where no worker starts,
// it hands the page the way to ask.

import test from "node:test";
import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import vm from "node:vm";
import zlib from "node:zlib";
import * as o from "../../../web/cekirdek/ondalik.js";
import { problemi_oku } from "../../../web/cekirdek/problem.js";
import { python } from "../yukle.js";

const sayfa = fs.readFileSync(process.env.RK4_SAYFA, "utf-8");
const betikler = [...sayfa.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((e) => e[1]);
const [acilis] = betikler;
// The data blocks, by their ids, as the bytes they hold.
const bloklar = new Map([...sayfa.matchAll(
  /<script type="application\/octet-stream" id="([\w-]+)">([A-Za-z0-9+/=]+)<\/script>/g)]
  .map((e) => [e[1], { blok: e[0], base64: e[2], baytlar: Buffer.from(e[2], "base64") }]));
const metni = (k) => zlib.gunzipSync(bloklar.get(k).baytlar).toString("utf-8");
// The page's own script: the block the opening inflates.
const [betik_kimligi] = [...bloklar.keys()].filter((k) => acilis.includes('"' + k + '"'));
const betik = metni(betik_kimligi);
// The worker's script: the block the page's script inflates as text.
const [isci_kimligi] = [...bloklar.keys()].filter((k) => betik.includes('"' + k + '"') &&
  metni(k).includes("rk4-program"));
const isci_betigi = metni(isci_kimligi);
// The program's code: the other block, handed to the worker as it is.
const [kod_kimligi] = [...bloklar.keys()].filter((k) => k !== isci_kimligi && k !== betik_kimligi);
const kod = bloklar.get(kod_kimligi).base64;

// A context with the little of a document the scripts touch before the page has been read:
// the listeners they add, by event, the events they send, and the elements they ask for.
function baglam(ogeler = {}) {
  const dinleyiciler = {};
  const gonderilen = [];
  const b = vm.createContext({
    EventTarget, CustomEvent, atob,
    document: {
      readyState: "loading",
      addEventListener: (ad, f) => { (dinleyiciler[ad] ||= []).push(f); },
      dispatchEvent: (olay) => { gonderilen.push(olay); return true; },
      getElementById: (k) => ogeler[k] || null,
      // Where the opening says it cannot open the page's script.
      createElement: () => ({ setAttribute() {} }),
      body: { append() {}, prepend() {} },
    },
  });
  return { b, dinleyiciler, gonderilen, once: new Set(Object.keys(b)) };
}

test("one script run as the page is read, the page's own in a block, and the worker's", () => {
  assert.equal(betikler.length, 1);
  assert.equal(bloklar.size, 3);
  assert.match(isci_betigi, /rk4_tutulan/);
  assert.doesNotMatch(betik, /rk4_tutulan/);
  assert.ok(betik.includes('"' + isci_kimligi + '"'), "the page's script reads the block by its id");
  // The opening is small beside what it opens, and holds none of the page's parts.
  assert.ok(acilis.length * 8 < betik.length, acilis.length + " beside " + betik.length);
  assert.doesNotMatch(acilis, /PARCALAR|adimi_denetle|rk4-program/);
});

test("the opening runs the page's script as an inline script, or says why it cannot", async () => {
  const { b, once } = baglam({ [betik_kimligi]: { textContent: bloklar.get(betik_kimligi).base64 } });
  const eklenen = [];
  const oge = () => ({ setAttribute() {}, set textContent(m) { this.metin = m; }, get textContent() { return this.metin; } });
  Object.assign(b.document, { createElement: oge, body: { append: (o) => eklenen.push(o), prepend: (o) => eklenen.push(o) } });
  Object.assign(b, { TextDecoder, Uint8Array, DecompressionStream, ReadableStream, Response, Promise });
  vm.runInContext(acilis, b);
  for (let i = 0; i < 50 && eklenen.length === 0; i++) await new Promise((r) => setTimeout(r, 20));
  assert.equal(eklenen.length, 1);
  assert.equal(eklenen[0].textContent, betik);
  assert.deepEqual(Object.keys(b).filter((k) => !once.has(k) &&
    !["TextDecoder", "Uint8Array", "DecompressionStream", "ReadableStream", "Response", "Promise"].includes(k)), []);
  // A block that is no gzip: the page says so, in Turkish, where the student looks first.
  const bozuk = baglam({ [betik_kimligi]: { textContent: "AAAA" } });
  const soylenen = [];
  Object.assign(bozuk.b.document, { createElement: oge, body: { append: () => {}, prepend: (o) => soylenen.push(o) } });
  Object.assign(bozuk.b, { TextDecoder, Uint8Array, DecompressionStream, ReadableStream, Response, Promise,
                           console: { error() {} } });
  vm.runInContext(acilis, bozuk.b);
  for (let i = 0; i < 50 && soylenen.length === 0; i++) await new Promise((r) => setTimeout(r, 20));
  assert.match(soylenen[0].textContent, /^Sayfanın betiği açılamadı/);
});

test("both scripts are strict throughout: an assignment to an undeclared name throws", () => {
  const tanimsiz = (e) => e.name === "ReferenceError" && /boyle_bir_ad_yok/.test(e.message);
  // (The opening reads its block as it starts: it is there, though no engine inflates it here.)
  const ogeler = { [betik_kimligi]: { textContent: "" } };
  for (const metin of [acilis, betik, isci_betigi]) {
    assert.match(metin, /^"use strict";/);
    assert.throws(() => vm.runInContext(metin + "\n;boyle_bir_ad_yok = 1;", baglam(ogeler).b), tanimsiz);
    // And inside the bundle's own function, where the code runs.
    const icinde = metin.replace(/\}\)\(\);\s*$/, ";boyle_bir_ad_yok = 1;})();");
    assert.notEqual(icinde, metin);
    assert.throws(() => vm.runInContext(icinde, baglam(ogeler).b), tanimsiz);
  }
});

test("run, the page's script leaves no global and waits for the page to be read", () => {
  const { b, dinleyiciler, once } = baglam();
  vm.runInContext(betik, b);
  assert.deepEqual(Object.keys(b).filter((k) => !once.has(k)), []);
  assert.deepEqual(Object.keys(dinleyiciler), ["DOMContentLoaded"]);
  assert.equal(dinleyiciler.DOMContentLoaded.length, 1);
});

test("run on the page, the worker's script leaves no global and hands over the way to ask", () => {
  const { b, dinleyiciler, gonderilen, once } = baglam();
  vm.runInContext(isci_betigi, b);
  assert.deepEqual(Object.keys(b).filter((k) => !once.has(k)), []);
  assert.deepEqual(Object.keys(dinleyiciler), []);
  assert.deepEqual(gonderilen.map((o) => [o.type, typeof o.detail]), [["rk4-program", "function"]]);
});

test("the WebAssembly and the scripts are gzipped data blocks before the opening", () => {
  for (const [kimlik, { blok, baytlar }] of bloklar) {
    assert.ok(sayfa.indexOf(blok) < sayfa.indexOf("<script>"));
    assert.deepEqual([...baytlar.subarray(0, 3)], [0x1f, 0x8b, 8], kimlik);  // gzip, deflate
    // No time in the header: the same code gives the same page.
    assert.equal(baytlar.readUInt32LE(4), 0, kimlik);
    assert.ok((kimlik === betik_kimligi ? acilis : betik).includes('"' + kimlik + '"'),
              "a script reads the block " + kimlik + " by its id");
  }
  const wasm = zlib.gunzipSync(bloklar.get(kod_kimligi).baytlar);
  assert.deepEqual([...wasm.subarray(0, 4)], [0, 0x61, 0x73, 0x6d]);  // "\0asm"
  // Held this way, the code takes less than half the bytes it would take in base64 alone.
  const base64_ile = Math.ceil(wasm.length / 3) * 4;
  assert.ok(kod.length < base64_ile / 2, kod.length + " of " + base64_ile);
});

test("the policy allows exactly the three scripts, the worker from a Blob, and the style", () => {
  const politika = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(sayfa)[1];
  const izinli = new Set([...politika.matchAll(/'sha256-([^']+)'/g)].map((e) => e[1]));
  const ozet = (metin) => crypto.createHash("sha256").update(metin, "utf-8").digest("base64");
  assert.ok(izinli.has(ozet(acilis)));
  assert.ok(izinli.has(ozet(betik)));
  assert.ok(izinli.has(ozet(isci_betigi)));
  assert.equal(izinli.size, 4);
  const yonergeler = new Map(politika.split(/;\s*/).map((y) => [y.split(" ")[0], y]));
  assert.equal(yonergeler.get("default-src"), "default-src 'none'");
  assert.equal(yonergeler.get("worker-src"), "worker-src blob:");
  assert.deepEqual([...yonergeler.keys()].filter((y) => /-src$/.test(y)).sort(),
                   ["default-src", "script-src", "style-src", "worker-src"]);
});

// The worker's script started as a dedicated worker: a global with self, postMessage and the
// message listener, and no document. iste() sends a request with a number and waits for its answer.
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
  vm.runInContext(isci_betigi, vm.createContext({ self, setTimeout, atob, EventTarget, CustomEvent }));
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
  assert.equal((await w.iste({ tur: "boyle_bir_istek_yok" })).veri.hata.tur, "bilinmeyen_istek");
});

test("asked for a student's problem, it holds what the model holds, and then its own again", async () => {
  const w = isci();
  await w.iste({ tur: "derle", kod });
  const ikili = (x) => o.ikili(x);
  for (const metinler of [{ lambda: "-0.37", y0: "7.77", h: "0.333" }, { lambda: "1", y0: "0.1", h: "0.5" },
                          { lambda: "-3", y0: "10", h: "0.01" }]) {
    const { problem } = problemi_oku(metinler);
    const satirlar = (await w.iste({ tur: "tutulanlar", problem })).veri.sonuc;
    // The model's rows (x, y, k0..k3) and true values, as exact fractions "p/q".
    const model = python(`
import json, tablo_modeli as m
from fractions import Fraction as F
a = [F("${problem.lambda}"), F("${problem.y0}"), F("${problem.h}")]
rows = m.degisken_tablo(*a)
print(json.dumps({"rows": [[str(v) for v in r] + [str(m.gercek_deger(r[0], a[0], a[1]))] for r in rows],
                  "last": str(m.gercek_deger(m.cift(29 * a[2]), a[0], a[1]))}))`);
    const kesri = (m) => { const [p, q = "1"] = m.split("/"); return o.kesir(BigInt(p), BigInt(q)); };
    satirlar.forEach((s, i) => {
      const tutulan = [s.x, s.y, ...s.k, s.gercek].map(ikili);
      assert.deepEqual(tutulan, model.rows[i].map(kesri), `${metinler.lambda}, ${metinler.y0}, ${metinler.h}: row ${i + 1}`);
    });
    // The page's exact single precision of h and y0 is the program's.
    assert.deepEqual([ikili(satirlar[0].x_sonraki), ikili(satirlar[0].y)], [problem.tek.h, problem.tek.y0]);
    // The true value at row 30's abscissa as written, 29 h, not at the one held.
    assert.deepEqual(ikili(satirlar[29].gercek_tam), kesri(model.last));
  }
  // A request without a problem is the program's own, whatever was asked before.
  const kendi = (await w.iste({ tur: "tutulanlar" })).veri.sonuc;
  assert.deepEqual([kendi[0].y, kendi[0].k[0], kendi[3].gercek_tam], [1, Math.fround(-0.1), Math.exp(-0.3)]);
});

test("a run of a student's problem: its banner names it, and its table is the model's", async () => {
  const w = isci();
  await w.iste({ tur: "derle", kod });
  const metin = (c) => Buffer.from(c).toString("latin1");
  const problem = { lambda: "-0.37", y0: "7.77", h: "0.333" };
  const beklenen = python(`
import json, tablo_modeli as m
from fractions import Fraction as F
a = [F("-0.37"), F("7.77"), F("0.333")]
print(json.dumps(m.tablo_metni(True, m.degisken_tablo(*a), lambda x: m.gercek_deger(x, a[0], a[1]))))`);
  const banner =
    "-------------------------------------------------------------------\n" +
    " Bu program dy/dx = -0.37*y denkleminde y(0) = 7.77 noktasindan baslayarak\n" +
    "     h = 0.333 adimli RK-4 yontemi ile y(i) yaklasik degerlerini bulmaktadir...\n" +
    "-------------------------------------------------------------------\n\n" +
    "Gercek Degerleri de Gormek Ister misiniz? ( 1 / 0 ) : ";
  // Nothing typed yet: the banner and the question, then the wait.
  const ilk = (await w.iste({ tur: "calistir", girdi: new Uint8Array(0), dosya_sonu: false, problem })).veri.sonuc;
  assert.equal(metin(ilk.cikti), banner);
  assert.equal(ilk.fazlasini_istedi, true);
  // The answer and a key for the wait: the table with the true values, and the status 1.
  const { sonuc } = (await w.iste({ tur: "calistir", girdi: new TextEncoder().encode("1\nx"),
                                    dosya_sonu: true, problem })).veri;
  assert.ok(metin(sonuc.cikti).startsWith(banner + "\n" + beklenen), metin(sonuc.cikti).slice(0, 600));
  assert.equal(sonuc.durum, 1);
  // The program's own run is main's, as before.
  const kendi = (await w.iste({ tur: "calistir", girdi: new Uint8Array(0), dosya_sonu: false })).veri.sonuc;
  assert.match(metin(kendi.cikti), /^-{67}\n Bu program dy\/dx = -y denkleminde y\(0\) = 1 noktasindan/);
});

test("every request is answered, whatever is thrown as it is worked on", async () => {
  const w = isci();
  const hatasi = async (istek) => (await w.iste(istek)).veri.hata;
  // Asked before the code: it cannot make the program.
  assert.equal((await hatasi({ tur: "tutulanlar" })).tur, "derlenemedi");
  assert.equal((await hatasi({ tur: "calistir", girdi: new Uint8Array(0) })).tur, "derlenemedi");
  // Code that is no WebAssembly, then the right code: a failed compile is not kept.
  assert.equal((await hatasi({ tur: "derle", kod: "AAAA" })).tur, "derlenemedi");
  assert.equal(await hatasi({ tur: "derle", kod }), undefined);
  // A run whose standard input is not bytes throws inside the program's read.
  const bozuk = await hatasi({ tur: "calistir", girdi: null });
  assert.equal(bozuk.tur, "istek_hatasi");
  // And the worker goes on.
  const { veri } = await w.iste({ tur: "calistir", girdi: new TextEncoder().encode("0\n") });
  assert.equal(veri.sonuc.durum, 1);
  // A request with no kind at all.
  assert.equal((await hatasi({})).tur, "bilinmeyen_istek");
});

// The worker's script as a Worker the page's own watch (web/gozetmen.js) talks to: messages
// copied as a browser copies them, each in a task of its own, and nothing after terminate().
class BetikIscisi {
  constructor() {
    this.dinleyiciler = { message: [], error: [], messageerror: [] };
    this.durduruldu = false;
    const self = {
      addEventListener: (ad, f) => { if (ad === "message") this.icerideki = f; },
      postMessage: (veri) => setImmediate(() => {
        if (!this.durduruldu) for (const f of this.dinleyiciler.message) f({ data: structuredClone(veri) });
      }),
    };
    vm.runInContext(isci_betigi, vm.createContext({ self, setTimeout, atob, EventTarget, CustomEvent }));
  }
  addEventListener(ad, f) { this.dinleyiciler[ad].push(f); }
  postMessage(veri) {
    const kopya = structuredClone(veri);
    setImmediate(() => { if (!this.durduruldu) this.icerideki({ data: kopya }); });
  }
  terminate() { this.durduruldu = true; }
}

test("the page's watch and the worker's script speak the same protocol", async () => {
  const { gozetmen } = await import("../../../web/program/gozetmen.js");
  const isciler = [];
  let son_zaman = null;
  const g = gozetmen({
    kod,
    yeni_isci: () => { const w = new BetikIscisi(); isciler.push(w); return w; },
    sayfadaki: () => { throw new Error("the page is not needed here"); },
    zamanla: (f) => { son_zaman = f; return 1; },
    birak: () => {},
  });
  const sonuc = await g.iste({ tur: "calistir", girdi: new TextEncoder().encode("1\n"), dosya_sonu: false });
  assert.equal(sonuc.durum, 1);
  assert.match(Buffer.from(sonuc.cikti).toString("latin1"), /\n 30\.\t\( 2\.9,\t0\.0550234 \)/);
  // A worker that stops without a word (killed for its memory, say): at the deadline the
  // run is given up on, and the next request gets a fresh worker, handed the code again.
  const soz = g.iste({ tur: "tutulanlar" });
  isciler[0].terminate();
  son_zaman();
  await assert.rejects(soz, (h) => h.tur === "zaman_asimi");
  assert.equal((await g.iste({ tur: "tutulanlar" })).length, 30);
  assert.equal(isciler.length, 2);
});
