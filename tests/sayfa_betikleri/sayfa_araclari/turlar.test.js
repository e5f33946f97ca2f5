// The page's start in turns: a long piece of work leaves the rest to later tasks, which keep
// their order.

import test from "node:test";
import assert from "node:assert/strict";
import { parcalarla, turlarla } from "../../../web/sayfa_araclari/turlar.js";

test("a long piece of work leaves the rest to later turns, in order", async () => {
  const sira = [];
  const bekle = (ms) => { const son = performance.now() + ms; while (performance.now() < son); };
  turlarla([() => { sira.push("uzun"); bekle(20); }, () => sira.push("kisa"), () => sira.push("son")]);
  assert.deepEqual(sira, ["uzun"]);
  await new Promise((bitti) => setTimeout(bitti, 50));
  assert.deepEqual(sira, ["uzun", "kisa", "son"]);
});

test("short pieces of work share one turn", () => {
  const sira = [];
  turlarla([() => sira.push(1), () => sira.push(2), () => sira.push(3)]);
  assert.deepEqual(sira, [1, 2, 3]);
});

test("a piece that throws is handed over, and the pieces after it still run", () => {
  const sira = [];
  const atilan = [];
  const bozuk = () => { throw new Error("kurulamadı"); };
  turlarla([() => sira.push(1), bozuk, () => sira.push(3)],
           (is, neden) => { atilan.push([is, neden.message]); throw new Error("again"); });
  assert.deepEqual(sira, [1, 3]);
  assert.deepEqual(atilan, [[bozuk, "kurulamadı"]]);
});

test("long work in pieces: every item once, in order, a pause whenever a turn has run its time", async () => {
  // A clock the test moves: each item takes 7 ms; a turn is 50.
  let simdi = 0;
  const sira = [];
  const duraklar = [];
  await parcalarla(20, (j) => { sira.push(j); simdi += 7; },
                   { sure: 50, saat: () => simdi, bekle: async () => { duraklar.push(sira.length); } });
  assert.deepEqual(sira, [...Array(20).keys()]);
  // 50 ms is passed after the eighth item (56 ms): each turn holds eight.
  assert.deepEqual(duraklar, [8, 16]);
  // What an item throws ends the work, rejected.
  await assert.rejects(parcalarla(3, (j) => { if (j === 1) throw new Error("bozuk"); }), /bozuk/);
});
