// The page's data blocks read back: base64 decoded, gzip inflated by the browser's own way
// and by fflate's, which the page falls back on, to the same bytes.

import test from "node:test";
import assert from "node:assert/strict";
import { gzipSync } from "node:zlib";
import * as acici from "../../../web/program/acici.js";

test("both ways of inflating give back the bytes, and text as UTF-8", async () => {
  const metin = "Gercek Degerleri de Gormek Ister misiniz? yᵢ ş ğ ü ".repeat(500);
  const sikisik = gzipSync(Buffer.from(metin, "utf-8"), { level: 9 });
  const base64 = sikisik.toString("base64");
  assert.deepEqual(Buffer.from(acici.baytlari(base64)), sikisik);
  const [tarayici, fflate] = await Promise.all([true, false].map((t) => acici.ac(acici.baytlari(base64), t)));
  assert.deepEqual(Buffer.from(tarayici), Buffer.from(metin, "utf-8"));
  assert.deepEqual(Buffer.from(fflate), Buffer.from(metin, "utf-8"));
  assert.equal(await acici.metni(base64), metin);
});

test("bytes that are not gzip are refused, not taken for something", async () => {
  const bozuk = acici.baytlari(Buffer.from("not gzip at all").toString("base64"));
  await assert.rejects(acici.ac(bozuk, true));
  await assert.rejects(acici.ac(bozuk, false));
});
