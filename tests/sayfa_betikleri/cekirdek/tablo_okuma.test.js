// The printed table read back: every row's numbers the strings the model prints, with or
// without the true values' lines.

import test from "node:test";
import assert from "node:assert/strict";
import * as tablo_okuma from "../../../web/cekirdek/tablo_okuma.js";
import { python } from "../yukle.js";

// The model's output for the answer, and its rows' printed numbers.
const cikti = (gercek) => python("import sys, json, tablo_modeli as m; " +
  "json.dump([m.cikti(" + (gercek ? "True" : "False") + "), " +
  "[[str(i + 1)] + [m.sayi(v) for v in s] + [m.sayi(m.gercek_deger(s[0]))] " +
  "for i, s in enumerate(m.tablo())]], sys.stdout)");

test("both answers' output, row for row", () => {
  for (const gercek of [true, false]) {
    const [metin, satirlar] = cikti(gercek);
    const bulunan = tablo_okuma.coz(metin);
    assert.equal(bulunan.length, 30);
    bulunan.forEach((s, i) => {
      const [n, x, y, k0, k1, k2, k3, t] = satirlar[i];
      assert.deepEqual(s, Object.assign({ n, x, y, k: [k0, k1, k2, k3] },
                                        gercek ? { gercek: t } : {}));
    });
  }
});

test("lines that are not rows are passed over", () => {
  assert.deepEqual(tablo_okuma.coz("  ARANAN RK-4\n\t( 0,\t1 )\nDevam\n 1.\t( 0,\t1 )\t-0.1\n"), []);
});
