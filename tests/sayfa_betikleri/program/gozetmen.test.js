// The page's watch over its worker, with workers that misbehave as real ones can: one that
// dies, one that never answers, one that answers late or twice, one whose request throws,
// one that cannot compile the code, one that cannot start. The deadlines run on a clock of
// the test's own.

import test from "node:test";
import assert from "node:assert/strict";
import { gozetmen } from "../../../web/program/gozetmen.js";
import * as protokol from "../../../web/program/protokol.js";

// A worker whose answers `davranis(istek, w)` decides: it may answer at once with
// w.cevapla(istek, sonuc), fail the request with w.hata(istek, neden), say nothing, send an
// error event with w.ariza(), or post anything with w.gelen(veri). It says it listens
// unless `sessiz`.
class SahteIsci {
  constructor(davranis, { sessiz = false } = {}) {
    this.davranis = davranis;
    this.dinleyiciler = { message: [], error: [], messageerror: [] };
    this.gelenler = [];
    this.durduruldu = false;
    if (!sessiz) queueMicrotask(() => this.gelen(protokol.HAZIR));
  }
  addEventListener(ad, f) { this.dinleyiciler[ad].push(f); }
  postMessage(veri) {
    if (this.durduruldu) return;
    this.gelenler.push(veri);
    queueMicrotask(() => this.davranis(veri, this));
  }
  terminate() { this.durduruldu = true; }
  gelen(veri) { if (!this.durduruldu) for (const f of this.dinleyiciler.message) f({ data: veri }); }
  cevapla(istek, sonuc) { this.gelen(protokol.yanit(istek.no, sonuc)); }
  hata(istek, neden) { this.gelen(protokol.hata_yaniti(istek.no, neden)); }
  ariza(tur = "error") {
    if (!this.durduruldu) for (const f of this.dinleyiciler[tur]) f({ message: "boom", preventDefault() {} });
  }
}

// A clock: zamanla/birak for the supervisor, ilerlet(ms) to move it on.
function saat() {
  let simdi = 0;
  const bekleyenler = new Map();
  let no = 0;
  return {
    zamanla: (f, ms) => { bekleyenler.set(++no, { f, zaman: simdi + ms }); return no; },
    birak: (z) => { bekleyenler.delete(z); },
    ilerlet(ms) {
      simdi += ms;
      for (const [z, b] of [...bekleyenler]) {
        if (b.zaman <= simdi) { bekleyenler.delete(z); b.f(); }
      }
    },
    kalan: () => bekleyenler.size,
  };
}

// Results of each request's shape, each carrying a label the test reads back (etiketi).
const BICIMLI = {
  derle: () => undefined,
  calistir: (e) => ({ cikti: new TextEncoder().encode(e), okumadan_once: 0, okunan: 0,
                      fazlasini_istedi: false, durum: 1 }),
  tutulanlar: (e) => Object.assign(Array.from({ length: 30 }, (_, i) => ({
    x: i / 10, y: 1, k: [0, 0, 0, 0], x_sonraki: 0, y_sonraki: 0, gercek: 1, gercek_tam: 1 })), { etiket: e }),
  notla: (e) => ({ ayar: {}, en_cok: 0, satir_sayisi: 0, notlanmayan: [], ozet: {}, sayfalar: [],
                   dosyalar: { isaretli_virgul: "", isaretli_nokta: "", notlar: "", isaretli_xlsx: new Uint8Array(),
                               notlar_xlsx: new Uint8Array() }, etiket: e }),
};
const sonucu = (tur, etiket) => BICIMLI[tur](etiket);
const etiketi = (s) => (s && s.cikti ? new TextDecoder().decode(s.cikti) : s && s.etiket);

// A well-behaved worker's answers.
const iyi = (istek, w) => {
  if (istek.tur === "derle") w.cevapla(istek, undefined);
  else w.cevapla(istek, sonucu(istek.tur, istek.tur + (istek.girdi === undefined ? "" : ":" + istek.girdi)));
};

// The supervisor with workers made in turn by `davranislar` (the last one again after it),
// and a page that answers "sayfada".
function kur(davranislar, secenekler = {}) {
  const isciler = [];
  const yerler = [];
  const s = saat();
  let sayfada_soruldu = 0;
  const g = gozetmen({
    kod: "KOD",
    yeni_isci: () => {
      const d = davranislar[Math.min(isciler.length, davranislar.length - 1)];
      if (d === "yok") throw new Error("no Worker here");
      const w = new SahteIsci(d, secenekler);
      isciler.push(w);
      return w;
    },
    sayfadaki: () => {
      sayfada_soruldu++;
      return (istek) => Promise.resolve(sonucu(istek.tur, "sayfada:" + istek.tur));
    },
    yer: (y) => yerler.push(y),
    zamanla: s.zamanla,
    birak: s.birak,
  });
  return { g, isciler, yerler, s, sayfada: () => sayfada_soruldu };
}

const bos_don = () => new Promise((bitti) => setImmediate(bitti));
const SURE = protokol.ISTEKLER.calistir.sure;

async function reddedilir(soz, tur) {
  await assert.rejects(soz, (h) => h instanceof protokol.ProgramHatasi && h.tur === tur);
}

test("a worker that answers: the code first, then each request by its number", async () => {
  const { g, isciler, yerler, s } = kur([iyi]);
  assert.equal(etiketi(await g.iste({ tur: "calistir", girdi: "1\n" })), "calistir:1\n");
  assert.equal(etiketi(await g.iste({ tur: "tutulanlar" })), "tutulanlar");
  assert.equal(isciler.length, 1);
  assert.deepEqual(isciler[0].gelenler.map((v) => [v.no, v.tur]),
                   [[1, "derle"], [2, "calistir"], [3, "tutulanlar"]]);
  assert.equal(isciler[0].gelenler[0].kod, "KOD");
  assert.ok(yerler.every((y) => y === "isci"));
  assert.equal(s.kalan(), 0, "no deadline is left running once everything is answered");
});

test("a worker that never answers: rejected at the deadline, and a fresh worker next", async () => {
  const { g, isciler, s } = kur([() => {}, iyi]);
  const soz = g.iste({ tur: "calistir" });
  await bos_don();
  s.ilerlet(SURE - 1);
  let bitti = false;
  soz.then(() => { bitti = true; }, () => { bitti = true; });
  await bos_don();
  assert.equal(bitti, false, "not given up on before its deadline");
  s.ilerlet(1);
  await reddedilir(soz, "zaman_asimi");
  assert.equal(isciler[0].durduruldu, true);
  assert.equal(etiketi(await g.iste({ tur: "calistir" })), "calistir");
  assert.equal(isciler.length, 2);
  assert.equal(isciler[1].gelenler[0].tur, "derle", "the fresh worker is handed the code again");
});

test("a worker that never says it listens, nor answers, is given up on too", async () => {
  const { g, isciler, s } = kur([() => {}], { sessiz: true });
  const soz = g.iste({ tur: "tutulanlar" });
  await bos_don();
  s.ilerlet(protokol.ISTEKLER.tutulanlar.sure);
  await reddedilir(soz, "zaman_asimi");
  assert.equal(isciler[0].durduruldu, true);
});

test("a worker that dies after it listens: what waits is rejected, the next goes to a fresh one", async () => {
  const { g, isciler, sayfada } = kur([(istek, w) => { if (istek.tur !== "derle") w.ariza(); }, iyi]);
  const iki = [g.iste({ tur: "calistir" }), g.iste({ tur: "tutulanlar" })];
  for (const soz of iki) await reddedilir(soz, "isci_durdu");
  assert.equal(isciler[0].durduruldu, true);
  assert.equal(etiketi(await g.iste({ tur: "tutulanlar" })), "tutulanlar");
  assert.equal(isciler.length, 2);
  assert.equal(sayfada(), 0, "a worker that started is no reason to run on the page");
});

test("an answer that cannot be read stops the worker as well", async () => {
  const { g, isciler } = kur([(istek, w) => { if (istek.tur !== "derle") w.ariza("messageerror"); }, iyi]);
  await reddedilir(g.iste({ tur: "calistir" }), "isci_durdu");
  assert.equal(isciler[0].durduruldu, true);
});

test("a late answer, after the deadline, and a second answer are both let go", async () => {
  // Late: the worker is stopped at the deadline, and its answer, had it come, goes nowhere.
  let gec = null;
  const { g, isciler, s } = kur([(istek, w) => {
    if (istek.tur === "calistir" && gec === null) gec = () => w.cevapla(istek, sonucu(istek.tur, "gec"));
    else iyi(istek, w);
  }]);
  const soz = g.iste({ tur: "calistir" });
  await bos_don();
  s.ilerlet(SURE);
  await reddedilir(soz, "zaman_asimi");
  isciler[0].durduruldu = false;  // as if the message had been on its way already
  gec();
  assert.equal(etiketi(await g.iste({ tur: "tutulanlar" })), "tutulanlar");
  assert.equal(isciler.length, 2);
  // Twice: the first answer is the answer; the second is not taken for the next request.
  const k = kur([(istek, w) => {
    if (istek.tur === "derle") return w.cevapla(istek);
    w.cevapla(istek, sonucu(istek.tur, "ilk:" + istek.no));
    w.cevapla(istek, sonucu(istek.tur, "ikinci:" + istek.no));
  }]);
  assert.equal(etiketi(await k.g.iste({ tur: "tutulanlar" })), "ilk:2");
  assert.equal(etiketi(await k.g.iste({ tur: "calistir" })), "ilk:3");
  assert.equal(k.isciler.length, 1);
});

test("a request that throws as it is worked on is answered with why, and the worker goes on", async () => {
  const { g, isciler } = kur([(istek, w) => {
    if (istek.tur === "calistir") w.hata(istek, new TypeError("girdi is null"));
    else iyi(istek, w);
  }]);
  const soz = g.iste({ tur: "calistir" });
  await reddedilir(soz, "istek_hatasi");
  await soz.catch((h) => assert.match(h.ayrinti, /girdi is null/));
  assert.equal(etiketi(await g.iste({ tur: "tutulanlar" })), "tutulanlar");
  assert.equal(isciler.length, 1);
});

test("a request that cannot be sent is rejected, not left waiting", async () => {
  const { g, isciler, s } = kur([iyi]);
  await g.iste({ tur: "tutulanlar" });
  isciler[0].postMessage = () => { throw new Error("DataCloneError"); };
  await reddedilir(g.iste({ tur: "calistir" }), "istek_hatasi");
  assert.equal(s.kalan(), 0);
});

test("code that does not compile: asked once more in a fresh worker, then said so", async () => {
  const derlemez = (istek, w) => w.hata(istek, new protokol.ProgramHatasi("derlenemedi", "CompileError"));
  // Once: the fresh worker compiles it, and every request that waited is answered.
  const bir = kur([derlemez, iyi]);
  const iki = (await Promise.all([bir.g.iste({ tur: "calistir" }), bir.g.iste({ tur: "tutulanlar" })])).map(etiketi);
  assert.deepEqual(iki, ["calistir", "tutulanlar"]);
  assert.equal(bir.isciler.length, 2);
  assert.equal(bir.isciler[0].durduruldu, true);
  // Twice: rejected, and a later request (a new run) tries again in a worker of its own.
  const hep = kur([derlemez, derlemez, iyi]);
  await reddedilir(hep.g.iste({ tur: "calistir" }), "derlenemedi");
  assert.equal(hep.isciler.length, 2);
  assert.equal(etiketi(await hep.g.iste({ tur: "calistir" })), "calistir");
  assert.equal(hep.isciler.length, 3);
});

test("no worker at all, or one that fails before it listens: the program runs on the page", async () => {
  const yok = kur(["yok"]);
  assert.equal(etiketi(await yok.g.iste({ tur: "calistir" })), "sayfada:calistir");
  assert.equal(etiketi(await yok.g.iste({ tur: "tutulanlar" })), "sayfada:tutulanlar");
  assert.deepEqual([yok.sayfada(), yok.yerler.at(-1)], [1, "sayfa"]);
  // A worker whose script fails as it starts: what was asked of it is asked on the page.
  const bozuk = kur([(istek, w) => w.ariza()], { sessiz: true });
  assert.equal(etiketi(await bozuk.g.iste({ tur: "calistir" })), "sayfada:calistir");
  assert.equal(bozuk.isciler[0].durduruldu, true);
  assert.equal(etiketi(await bozuk.g.iste({ tur: "calistir" })), "sayfada:calistir");
  assert.equal(bozuk.isciler.length, 1, "once on the page, no worker is started again");
});

test("on the page, a failed start is tried again and told apart", async () => {
  let deneme = 0;
  const s = saat();
  const g = gozetmen({
    kod: "KOD",
    yeni_isci: () => { throw new Error("no Worker"); },
    sayfadaki: () => {
      if (++deneme === 1) throw new Error("the script did not run");
      return (istek) => Promise.resolve(sonucu(istek.tur, istek.tur));
    },
    zamanla: s.zamanla, birak: s.birak,
  });
  await reddedilir(g.iste({ tur: "calistir" }), "derlenemedi");
  assert.equal(etiketi(await g.iste({ tur: "calistir" })), "calistir");
});

test("a long request's words of progress reach the asker, and each sets its deadline again", async () => {
  const NOTLAMA = protokol.ISTEKLER.notla.sure;
  let notlama = null;
  const { g, isciler, s } = kur([(istek, w) => {
    if (istek.tur === "notla") notlama = istek;
    else iyi(istek, w);
  }]);
  const duyulan = [];
  const soz = g.iste({ tur: "notla" }, (bitti, toplam) => duyulan.push([bitti, toplam]));
  await bos_don();
  // Three words, each just before the deadline: never given up on while it speaks.
  for (const bitti of [50, 100, 150]) {
    s.ilerlet(NOTLAMA - 1);
    isciler[0].gelen(protokol.ilerleme(notlama.no, [bitti, 200]));
    await bos_don();
  }
  assert.deepEqual(duyulan, [[50, 200], [100, 200], [150, 200]]);
  assert.equal(isciler[0].durduruldu, false);
  isciler[0].cevapla(notlama, sonucu("notla", "notlandi"));
  assert.equal(etiketi(await soz), "notlandi");
  assert.equal(s.kalan(), 0);
  // A word for a request answered already goes nowhere; silence after a word is given up on.
  isciler[0].gelen(protokol.ilerleme(notlama.no, [200, 200]));
  assert.deepEqual(duyulan.length, 3);
  const sessiz = g.iste({ tur: "notla" }, () => {});
  await bos_don();
  isciler[0].gelen(protokol.ilerleme(notlama.no, [50, 200]));
  s.ilerlet(NOTLAMA);
  await reddedilir(sessiz, "zaman_asimi");
  assert.equal(isciler[0].durduruldu, true);
});

test("on the page, a long request is told of its progress as in a worker", async () => {
  const duyulan = [];
  const g = gozetmen({
    kod: "KOD",
    yeni_isci: () => { throw new Error("no Worker"); },
    sayfadaki: () => (istek, ilerleme) => {
      if (istek.tur === "notla") ilerleme(1, 2);
      return Promise.resolve(sonucu(istek.tur, istek.tur));
    },
  });
  assert.equal(etiketi(await g.iste({ tur: "notla" }, (...x) => duyulan.push(x))), "notla");
  assert.deepEqual(duyulan, [[1, 2]]);
});

// Results not of their request's shape, as a worker that misbehaves could send them.
const BICIMSIZ = [
  ["calistir", "no result", undefined],
  ["calistir", "a text", "1\n"],
  ["calistir", "output not bytes", Object.assign(sonucu("calistir", "x"), { cikti: "x" })],
  ["calistir", "a field missing", (({ durum, ...s }) => s)(sonucu("calistir", "x"))],
  ["calistir", "read before more bytes than printed", Object.assign(sonucu("calistir", "x"), { okumadan_once: 9 })],
  ["tutulanlar", "29 rows", sonucu("tutulanlar", "x").slice(1)],
  ["tutulanlar", "a value not a number", sonucu("tutulanlar", "x").map((t, i) => (i === 7 ? Object.assign({}, t, { y: "0.5" }) : t))],
  ["tutulanlar", "three increments", sonucu("tutulanlar", "x").map((t) => Object.assign({}, t, { k: [0, 0, 0] }))],
  ["tutulanlar", "a NaN", sonucu("tutulanlar", "x").map((t) => Object.assign({}, t, { gercek: NaN }))],
  ["notla", "no files", Object.assign(sonucu("notla", "x"), { dosyalar: null })],
  ["notla", "sheets not a list", Object.assign(sonucu("notla", "x"), { sayfalar: {} })],
];

test("an answer not of its request's shape: rejected with its kind, the worker stopped, a fresh one next", async () => {
  for (const [tur, ne, sonuc] of BICIMSIZ) {
    assert.equal(protokol.yanit_mi(tur, sonuc), false, ne);
    const { g, isciler } = kur([(istek, w) => (istek.tur === tur ? w.cevapla(istek, sonuc) : iyi(istek, w)), iyi]);
    const soz = g.iste({ tur });
    await reddedilir(soz, "bicim_hatasi");
    await soz.catch((h) => assert.match(h.message, /^Programdan beklenmeyen bir yanıt geldi\./, ne));
    assert.equal(isciler[0].durduruldu, true, ne);
    assert.equal(etiketi(await g.iste({ tur })), tur, ne + ": the fresh worker's answer");
  }
  for (const tur of Object.keys(BICIMLI)) assert.equal(protokol.yanit_mi(tur, sonucu(tur, "x")), true, tur);
});

test("a word of progress not of its shape stops the worker as a wrong answer does", async () => {
  for (const deger of [["50", 200], [50], [300, 200], null]) {
    const { g, isciler } = kur([(istek, w) => {
      if (istek.tur === "notla") w.gelen(protokol.ilerleme(istek.no, deger));
      else iyi(istek, w);
    }]);
    const duyulan = [];
    await reddedilir(g.iste({ tur: "notla" }, (...x) => duyulan.push(x)), "bicim_hatasi");
    assert.deepEqual(duyulan, [], JSON.stringify(deger));
    assert.equal(isciler[0].durduruldu, true);
  }
});

test("on the page, an answer not of its shape is rejected as from a worker", async () => {
  const g = gozetmen({
    kod: "KOD",
    yeni_isci: () => { throw new Error("no Worker"); },
    sayfadaki: () => (istek) => Promise.resolve(istek.tur === "derle" ? undefined : { cikti: "x" }),
  });
  await reddedilir(g.iste({ tur: "calistir" }), "bicim_hatasi");
  await reddedilir(g.iste({ tur: "tutulanlar" }), "bicim_hatasi");
});
