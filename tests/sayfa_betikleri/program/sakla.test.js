// A value the page asks the program for once (the held values): kept once it is known, asked
// again after a failure.

import test from "node:test";
import assert from "node:assert/strict";
import { saklanan } from "../../../web/program/sakla.js";

test("the held values are kept once known, and asked again after a failure", async () => {
  const cevaplar = [Promise.reject(new Error("busy")), Promise.resolve("satirlar")];
  cevaplar[0].catch(() => {});
  let soruldu = 0;
  const al = saklanan(() => cevaplar[soruldu++]);
  await assert.rejects(al(), /busy/);
  assert.equal(await al(), "satirlar");
  assert.equal(await al(), "satirlar");
  assert.equal(soruldu, 2);
  // A request that throws at once is a failure like any other.
  const atan = saklanan(() => { throw new Error("al() threw"); });
  await assert.rejects(atan(), /al\(\) threw/);
});
