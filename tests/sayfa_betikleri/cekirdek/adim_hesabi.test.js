// The worked step of every row against the independent model (tests/adim_modeli.py): each
// result's formula and the row's numbers in place, its exact value as a calculator shows it,
// its six digits, the table's value, whether they agree, and where they do not, the kind of
// reason, the held values named and what they give.

import test from "node:test";
import assert from "node:assert/strict";
import * as o from "../../../web/cekirdek/ondalik.js";
import * as hesap from "../../../web/cekirdek/adim_hesabi.js";
import { model, python } from "../yukle.js";
import { problemi_kur } from "../../../web/cekirdek/adim_problemi.js";

const m = model("adim_modeli.py");

test("the five results of each of the 30 rows, as the model has them", () => {
  assert.equal(m.satirlar.length, 30);
  m.satirlar.forEach((s, i) => {
    const bulunan = hesap.adim(s, m.satirlar[i + 1], m.tutulanlar[i]).map((r) => ({
      ad: r.ad, formul: r.formul, yerine: r.yerine, tam: r.tam_metni, yuvarlanmis: r.yuvarlanmis,
      tablodaki: r.tablodaki,
      esit: r.esit,
      neden: r.neden && { tur: r.neden.tur,
                          tutulanlar: r.neden.tutulanlar.map((t) => [t.ad, t.tutulan]),
                          tutulanla: r.neden.tutulanla },
    }));
    assert.deepEqual(bulunan, m.adimlar[i], "row " + (i + 1));
  });
});

// The model's five results of a row as the page works them out: the fields the model has.
const modeldeki = (r) => ({
  ad: r.ad, formul: r.formul, yerine: r.yerine, tam: r.tam_metni, yuvarlanmis: r.yuvarlanmis,
  tablodaki: r.tablodaki, esit: r.esit,
  neden: r.neden && { tur: r.neden.tur, tutulanlar: r.neden.tutulanlar.map((t) => [t.ad, t.tutulan]),
                      tutulanla: r.neden.tutulanla },
});

test("a student's own problem: every row's step as the model works it for that problem", () => {
  try {
    for (const p of [["-0.37", "7.77", "0.333"], ["1", "0.1", "0.5"], ["-3", "10", "0.01"], ["0.55", "2", "0.2"]]) {
      const v = model("adim_modeli.py", "--problem", ...p);
      problemi_kur({ lambda: p[0], y0: p[1], h: p[2] });
      v.satirlar.forEach((s, i) => {
        assert.deepEqual(hesap.adim(s, v.satirlar[i + 1], v.tutulanlar[i]).map(modeldeki), v.adimlar[i],
                         p.join(", ") + ": row " + (i + 1));
      });
    }
  } finally {
    problemi_kur();
  }
  // Back to the program's own problem, every row as before.
  m.satirlar.forEach((s, i) => {
    assert.deepEqual(hesap.adim(s, m.satirlar[i + 1], m.tutulanlar[i]).map(modeldeki), m.adimlar[i]);
  });
});

test("a student's own problem: a held result exactly halfway is said to be printed as the even one", () => {
  // dy/dx = y, y(0) = 0.1, h = 0.5: row 26's k0 is held as 13359.25 and printed 13359.2.
  const v = model("adim_modeli.py", "--problem", "1", "0.1", "0.5");
  try {
    problemi_kur({ lambda: "1", y0: "0.1", h: "0.5" });
    const [k0] = hesap.adim(v.satirlar[25], v.satirlar[26], v.tutulanlar[25]);
    assert.deepEqual([k0.tam_metni, k0.tablodaki, k0.neden.tur], ["13359.25", "13359.2", "yari"]);
    assert.equal(k0.neden.cumle, "Program bu sonucu tam olarak 13359.25 diye tutar: iki altı basamaklı " +
      "sayının tam ortası. Program yazdırırken yarıyı çift rakama yuvarlar (13359.2); elle yarıya " +
      "yukarı yuvarlayınca 13359.3 çıkar. İkisi de doğru yuvarlamadır.");
  } finally {
    problemi_kur();
  }
});

test("a student's own problem: the step's factor, e^(hλ) and the true solution, to every digit shown", () => {
  const dogru = python(`
import json
from decimal import Decimal, getcontext
from fractions import Fraction as F
getcontext().prec = 80
out = {}
for l, y0, h in (("-0.37", "7.77", "0.333"), ("1", "0.1", "0.5"), ("-3", "10", "0.5")):
    z = F(l) * F(h)
    carpan = sum(z ** n / f for n, f in ((0, 1), (1, 1), (2, 2), (3, 6), (4, 24)))
    out[l + " " + y0 + " " + h] = {
        "carpan": [carpan.numerator, carpan.denominator],
        "e": format((Decimal(z.numerator) / Decimal(z.denominator)).exp(), ".45f"),
        "gercek": [format(Decimal(y0) * (Decimal(l) * n * Decimal(h)).exp(), ".40f") for n in (1, 17, 30)]}
print(json.dumps({k: {**v, "carpan": [str(c) for c in v["carpan"]]} for k, v in out.items()}))`);
  const yakin = (a, metin, basamak) => assert.ok(
    o.isaret(o.cikar(o.yerinde(a, -basamak), o.yerinde(o.oku(metin), -basamak))) === 0, metin);
  try {
    for (const [ad, d] of Object.entries(dogru)) {
      const [lambda, y0, h] = ad.split(" ");
      problemi_kur({ lambda, y0, h });
      assert.ok(o.esit(hesap.CARPAN, o.kesir(BigInt(d.carpan[0]), BigInt(d.carpan[1]))), ad);
      yakin(hesap.E_EKSI_H, d.e, 45);
      [1, 17, 30].forEach((n, i) => yakin(hesap.gercek_cozum(n), d.gercek[i], 38));
    }
  } finally {
    problemi_kur();
  }
});

test("29 places in 17 rows part from the table, each for a held value", () => {
  const yerler = [];
  m.satirlar.forEach((s, i) => {
    for (const r of hesap.adim(s, m.satirlar[i + 1], m.tutulanlar[i])) {
      if (r.esit === false) yerler.push([i + 1, r.ad, r.neden.tur]);
    }
  });
  assert.equal(yerler.length, 29);
  assert.equal(new Set(yerler.map(([n]) => n)).size, 17);
  assert.ok(yerler.every(([, , tur]) => tur !== "adim"));
  // Row 1's next y falls just under the tie 0.9048375 for the held k0, -0.100000001.
  assert.deepEqual(yerler[0], [1, "y", "k0"]);
});

test("without the held values, no reason is made up", () => {
  const r = hesap.adim(m.satirlar[1], m.satirlar[2], null);
  assert.equal(r[1].esit, false);
  assert.equal(r[1].neden, null);
});

test("one step multiplies y by 1 - h + h²/2 - h³/6 + h⁴/24 = 0.9048375 exactly", () => {
  assert.equal(o.yaz(hesap.CARPAN), "0.9048375");
  assert.equal(o.yaz(hesap.carpimla("1")), "0.9048375");
  assert.equal(o.yaz(hesap.carpimla("0.904837")), "0.8187304489875");
});

test("the numbers the step's last paragraph and the error plot's caption say", () => {
  // e^(-0.1) = 0.90483741803596…, and the step's factor 0.9048375 beyond it by 8.196·10⁻⁸.
  assert.equal(o.yaz(hesap.E_EKSI_H, 14), "0.90483741803595…");
  assert.equal(o.yaz(hesap.E_EKSI_H, 9), "0.904837418…");
  assert.equal(hesap.bilimsel(hesap.ADIM_HATASI, 2), "8.2·10⁻⁸");
  assert.equal(hesap.bilimsel(o.kesir(-123n, 1n), 2), "-1.2·10²");
  // Exact RK-4's error, 0.9048375ⁱ − e^(−i/10), is largest near x = 1, about 3.3·10⁻⁷.
  const tutulan = m.tutulanlar.map((t, i) => Object.assign({}, t, { gercek: Math.exp(-t.x),
                                                                       gercek_tam: Math.exp(-i / 10) }));
  const h = hesap.hatalar(tutulan);
  assert.equal(h.length, 30);
  assert.equal(h[0].tam, 0);
  const en_buyuk = h.reduce((a, b) => (b.tam > a.tam ? b : a));
  assert.ok(Math.abs(en_buyuk.x - 1) <= 0.1, String(en_buyuk.x));
  assert.equal(en_buyuk.tam.toFixed(1), "3.3");
  // The held y's error, from the program's own single precision, stays within the plot's
  // scale, −1 to 5 (×10⁻⁷).
  for (const v of h) assert.ok(v.tutulan > -1 && v.tutulan < 5, JSON.stringify(v));
});
