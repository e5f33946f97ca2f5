// The console as a state machine: the stages of a run, the line typed and Enter, Ctrl-D, a
// paste of many lines read in one run, the final wait and its keys, a run that fails, and
// what the console shows. The program is played by the test: each run's answer is made
// from the pieces it was given, as the real program would read them (it reads until it has
// a number, or to the end of its input).

import test from "node:test";
import assert from "node:assert/strict";
import * as k from "../../../web/ogrenci_sayfasi/konsol_durumu.js";
import { HATALAR } from "../../../web/program/protokol.js";
const { kutu_parcalari, yanki_parcalari, yerine_koy, KUTU_SINIRI, YANKI_SINIRI } = k;

const ONCE = "Gercek Degerleri de Gormek Ister misiniz? ( 1 / 0 ) : ";
const TABLO = "\n  ARANAN RK-4 NOKTALARI ...\nDevam etmek icin bir tusa basin . . . \n";

// The program's reading of its answer (cevabi_oku), over pieces a terminal's reads return:
// white space skipped, then digits; it needs another piece while it has only white space,
// or while its digits run to the end of what it has read.
function program(parcalar, dosya_sonu) {
  let okunan = 0;
  let metin = "";
  const bitti = (okunan) => ({ once: ONCE, sonra: TABLO, okunan, fazlasini_istedi: false, durum: 1 });
  for (const p of parcalar) {
    okunan++;
    metin += p;
    const kalan = metin.replace(/^\s*/, "");
    if (kalan !== "" && !/^[+-]?\d*$/.test(kalan)) return bitti(okunan);
  }
  return dosya_sonu ? bitti(okunan)
    : { once: ONCE, sonra: "", okunan, fazlasini_istedi: true, durum: null };
}

// A console driven by events; every run it asks for is answered by `program` when
// `cevapla()` is called, as the worker answers later.
function konsol() {
  let d = k.ilk_durum();
  const calismalar = [];
  const isler = [];
  const olay = (o) => {
    const r = k.gecis(d, o);
    d = r.durum;
    for (const is of r.isler) {
      isler.push(is);
      if (is.tur === "calistir") calismalar.push(is);
    }
    return r.isler;
  };
  return {
    olay,
    durum: () => d,
    gorunum: () => k.gorunum(d),
    calismalar,
    isler,
    cevapla() {
      const is = calismalar.at(-1);
      return olay(Object.assign({ tur: "calisti", calisma: is.calisma }, program(is.parcalar, is.dosya_sonu)));
    },
  };
}

test("a run from its question to the end: typed, Enter, the table, a key", () => {
  const c = konsol();
  assert.deepEqual(c.olay({ tur: "basla" }).map((is) => is.tur), ["duyur", "calistir"]);
  assert.equal(c.durum().asama, "calisiyor");
  c.cevapla();
  assert.deepEqual([c.durum().asama, c.gorunum().once, c.gorunum().imlec], ["bekliyor", ONCE, true]);
  c.olay({ tur: "yazildi", metin: "1" });
  assert.equal(c.gorunum().yanki, "1");
  assert.equal(c.calismalar.length, 1, "a line not yet entered is not given to the program");
  c.olay({ tur: "enter" });
  assert.deepEqual(c.calismalar.at(-1).parcalar, ["1\n"]);
  const isler = c.cevapla();
  assert.equal(c.durum().asama, "duraklatildi");
  assert.deepEqual(isler.map((is) => [is.tur, is.ad]), [["duyur", "tablo"]]);
  assert.equal(isler[0].ayrinti, ONCE + TABLO);
  // The end-of-line after the key is held back until the key comes.
  assert.equal(c.gorunum().sonra, TABLO.slice(0, -1));
  assert.deepEqual(c.gorunum(), { once: ONCE, yanki: "1\n", imlec: false, sonra: TABLO.slice(0, -1),
                                  durum_metni: "", yeniden: false });
  c.olay({ tur: "tus", tus: "x" });
  assert.deepEqual(c.gorunum(), {
    once: ONCE, yanki: "1\n", imlec: false, sonra: TABLO,
    durum_metni: "Program sona erdi. Çıkış durumu 1: bu, programın olağan sonudur.", yeniden: true,
  });
  assert.deepEqual(c.isler.at(-1), { tur: "duyur", ad: "bitti", ayrinti: 1 });
});

test("a paste of many lines is given to the program at once, in one run", () => {
  const c = konsol();
  c.olay({ tur: "basla" });
  c.cevapla();
  const yapistirilan = "\n".repeat(1000) + "  +1\n";
  c.olay({ tur: "yazildi", metin: yapistirilan });
  assert.equal(c.calismalar.length, 2);
  assert.equal(c.calismalar[1].parcalar.length, 1001, "each line is a piece of its own");
  assert.equal(c.calismalar[1].parcalar.join(""), yapistirilan);
  c.cevapla();
  assert.equal(c.calismalar.length, 2);
  assert.equal(c.durum().asama, "duraklatildi");
  assert.equal(c.gorunum().yanki, yapistirilan);
  // Empty lines alone: the program reads them all and waits, still in one run.
  const b = konsol();
  b.olay({ tur: "basla" });
  b.cevapla();
  b.olay({ tur: "yazildi", metin: "\n".repeat(1000) });
  b.cevapla();
  assert.deepEqual([b.calismalar.length, b.durum().asama, b.gorunum().yanki],
                   [2, "bekliyor", "\n".repeat(1000)]);
});

test("lines the program did not read, or a line half typed, are the key PAUSE waits for", () => {
  const c = konsol();
  c.olay({ tur: "basla" });
  c.cevapla();
  c.olay({ tur: "yazildi", metin: "1\nx\ny" });
  assert.deepEqual(c.calismalar.at(-1).parcalar, ["1\n", "x\n"]);
  c.cevapla();
  // The program read "1\n" only: the echo is what it read, and the wait is over at once.
  assert.deepEqual([c.durum().asama, c.gorunum().yanki, c.gorunum().sonra], ["bitti", "1\n", TABLO]);
  assert.equal(c.durum().kutu, "");
});

test("typed while a run is being made: shown, and given to the program after it", () => {
  const c = konsol();
  c.olay({ tur: "basla" });
  c.cevapla();
  c.olay({ tur: "yazildi", metin: "\n" });
  assert.equal(c.durum().asama, "calisiyor");
  c.olay({ tur: "yazildi", metin: "1" });
  c.olay({ tur: "enter" });
  assert.equal(c.gorunum().yanki, "\n1\n");
  assert.equal(c.calismalar.length, 2, "no second run while one is being made");
  c.cevapla();  // the program read the empty line and waits: the typed line goes now
  assert.deepEqual(c.calismalar.at(-1).parcalar, ["\n", "1\n"]);
  c.cevapla();
  assert.equal(c.durum().asama, "duraklatildi");
});

test("Ctrl-D gives the line without its end; on an empty line it ends the input", () => {
  const c = konsol();
  c.olay({ tur: "basla" });
  c.cevapla();
  c.olay({ tur: "yazildi", metin: "1" });
  c.olay({ tur: "ctrl_d" });
  assert.deepEqual([c.calismalar.at(-1).parcalar, c.calismalar.at(-1).dosya_sonu], [["1"], false]);
  c.cevapla();
  assert.deepEqual([c.durum().asama, c.gorunum().yanki], ["bekliyor", "1"]);
  c.olay({ tur: "ctrl_d" });
  assert.deepEqual([c.calismalar.at(-1).parcalar, c.calismalar.at(-1).dosya_sonu], [["1"], true]);
  c.cevapla();
  assert.equal(c.durum().asama, "duraklatildi");
  // Ctrl-D while a run is being made, or at the final wait, does nothing of the kind.
  assert.equal(c.olay({ tur: "ctrl_d" }).length, 0);
});

test("the final wait: modifiers and scrolling keys go on waiting; any other key ends it", () => {
  const bekleyen = () => {
    const c = konsol();
    c.olay({ tur: "basla" });
    c.cevapla();
    c.olay({ tur: "yazildi", metin: "1\n" });
    c.cevapla();
    return c;
  };
  const c = bekleyen();
  for (const tus of k.DEGISTIRICILER) assert.deepEqual(c.olay({ tur: "tus", tus }), []);
  for (const tus of k.KAYDIRMA_TUSLARI) assert.deepEqual(c.olay({ tur: "tus", tus }), [{ tur: "kaydir", tus }]);
  assert.equal(c.durum().asama, "duraklatildi");
  // Enter ends it and leaves the focus where it is: a second Enter does nothing.
  assert.deepEqual(c.olay({ tur: "tus", tus: "Enter" }).map((is) => is.tur), ["duyur"]);
  assert.equal(c.durum().asama, "bitti");
  assert.deepEqual(c.olay({ tur: "tus", tus: "Enter" }), []);
  assert.deepEqual(c.olay({ tur: "enter" }), []);
  assert.equal(c.durum().asama, "bitti");
  // Tab ends it and goes on to the button for a new run; a tap ends it too.
  assert.deepEqual(bekleyen().olay({ tur: "tus", tus: "Tab" }).at(-1), { tur: "odak", hedef: "yeniden" });
  const d = bekleyen();
  d.olay({ tur: "dokunma" });
  assert.equal(d.durum().asama, "bitti");
  // Text put in at the final wait ends it, and is not kept.
  const e = bekleyen();
  e.olay({ tur: "yazildi", metin: "q" });
  assert.deepEqual([e.durum().asama, e.durum().kutu], ["bitti", ""]);
});

test("a failed run: said in Turkish, the button for a new run focused, a late answer let go", () => {
  for (const tur of Object.keys(HATALAR)) {
    const c = konsol();
    c.olay({ tur: "basla" });
    const isler = c.olay({ tur: "hata", calisma: 1, hata: tur });
    assert.deepEqual(isler, [{ tur: "odak", hedef: "yeniden" }]);
    const g = c.gorunum();
    assert.equal(g.yeniden, true);
    assert.match(g.durum_metni, /^Program çalıştırılamadı\. /);
    assert.ok(g.durum_metni.includes(HATALAR[tur]), tur);
    assert.doesNotMatch(g.durum_metni, /[A-Za-z]+Error|undefined/);
    // The failed run's answer, had it come after all: nothing changes.
    c.cevapla();
    assert.equal(c.durum().asama, "bitti");
  }
  // A new run's answers are its own: the old run's are let go.
  const c = konsol();
  c.olay({ tur: "basla" });
  c.olay({ tur: "basla" });
  c.olay({ tur: "calisti", calisma: 1, once: "eski", sonra: "", okunan: 0, fazlasini_istedi: true });
  assert.equal(c.durum().asama, "calisiyor");
});

test("what the page leaves out of a long line or echo, and a paste put in its place", () => {
  assert.deepEqual(kutu_parcalari("1"), ["", "1"]);
  const uzun = "9".repeat(KUTU_SINIRI + 1);
  const [bas, kutuda] = kutu_parcalari(uzun);
  assert.equal(bas + kutuda, uzun);
  assert.ok(kutuda.length < KUTU_SINIRI && bas.length > 0);
  assert.deepEqual(yanki_parcalari("\n".repeat(1000)), ["\n".repeat(1000), "", ""]);
  const yanki = " ".repeat(1000000) + "1\n";
  const [g1, atlanan, g2] = yanki_parcalari(yanki);
  assert.equal(g1 + atlanan + g2, yanki);
  assert.equal(g1.length + g2.length, YANKI_SINIRI);
  assert.equal(g2, yanki.slice(-YANKI_SINIRI / 2));
  assert.equal(yerine_koy("12", 1, 1, "x\ny"), "1x\ny2");
  assert.equal(yerine_koy("abc", 0, 3, "1\n"), "1\n");
});

test("the pieces as bytes, and how many a run read from", () => {
  const { girdi, sinirlar } = k.parcalari_kodla(["\n", "ş1\n", "x"]);
  assert.deepEqual([...girdi], [10, 0xc5, 0x9f, 0x31, 10, 0x78]);
  assert.deepEqual(sinirlar, [1, 5, 6]);
  assert.deepEqual([0, 1, 2, 5, 6].map((n) => k.okunan_parcalar(sinirlar, n)), [0, 1, 2, 2, 3]);
});
