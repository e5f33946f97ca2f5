// The student's work kept: in a storage like the browser's, one that refuses, and one that
// is full; the rows' summaries; and the file they hand in.

import test from "node:test";
import assert from "node:assert/strict";
import * as defter from "../../web/defter.js";
import * as dosya from "../../web/calisma_dosyasi.js";

// A storage as the browser's localStorage is: strings under keys; `reddet` makes every use
// throw as a refused one does, `dolu` every write as a full one does.
function depo({ reddet = false, dolu = false } = {}) {
  const m = new Map();
  const hata = (ad) => Object.assign(new Error(ad), { name: ad });
  return {
    m,
    getItem: (k) => { if (reddet) throw hata("SecurityError"); return m.has(k) ? m.get(k) : null; },
    setItem: (k, v) => {
      if (reddet) throw hata("SecurityError");
      if (dolu) throw hata("QuotaExceededError");
      m.set(k, String(v));
    },
  };
}

test("the work is kept under the rules' version, and read back as it was", () => {
  const d = depo();
  defter.yukle(d);
  assert.equal(defter.uyarisi(), "");
  defter.yaz(4, { yi: "0.67032", k0: "-0.067032", k1: "" },
             { k0: { tur: "tablo", sinif: "dogru", yanlislar: [], kutu: null }, k1: { tur: "x" } });
  defter.yaz(1, { k1: "-0.0814353" });
  defter.ogrenciyi_yaz({ ad: "Ayşe Yılmaz", numara: "2024001" });
  defter.yuvarlamayi_yaz({ tur: "ondalik", n: 4 });
  assert.deepEqual([...d.m.keys()], [defter.ANAHTAR]);
  assert.ok(defter.ANAHTAR.includes(defter.SURUM));
  // A reload: a fresh read of the same storage.
  defter.yukle(d);
  assert.deepEqual(defter.satirlar(), [1, 4]);
  assert.deepEqual(defter.oku(4), { yi: "0.67032", k0: "-0.067032" });
  // What was said of an empty box is not kept.
  assert.deepEqual(Object.keys(defter.yargilari(4)), ["k0"]);
  assert.deepEqual(defter.ogrenci(), { ad: "Ayşe Yılmaz", numara: "2024001" });
  assert.deepEqual(defter.yuvarlama(), { tur: "ondalik", n: 4 });
  // A row emptied is forgotten; the whole cleared when asked.
  defter.yaz(1, { k1: "" });
  assert.deepEqual(defter.satirlar(), [4]);
  defter.hepsini_sil();
  defter.yukle(d);
  assert.deepEqual(defter.satirlar(), []);
  assert.deepEqual(defter.ogrenci(), { ad: "Ayşe Yılmaz", numara: "2024001" });
});

test("work kept by other rules, or not readable, is not taken for this work", () => {
  const d = depo();
  d.m.set("rk4.calisma.eski", JSON.stringify({ satirlar: { 3: { kutular: { k0: "1" } } } }));
  d.m.set(defter.ANAHTAR, "{not json");
  defter.yukle(d);
  assert.deepEqual(defter.satirlar(), []);
  assert.equal(d.m.get("rk4.calisma.eski").includes("k0"), true, "left alone");
});

test("storage refused, or full: said once, and the work kept while the page is open", () => {
  for (const [ne, d] of [["refused", depo({ reddet: true })], ["none", null], ["full", depo({ dolu: true })]]) {
    defter.yukle(d);
    defter.yaz(2, { k0: "-0.0818731" });
    assert.deepEqual(defter.oku(2), { k0: "-0.0818731" }, ne);
    const ilk = defter.uyarisi();
    assert.match(ilk, /Çalışmamı indir/, ne);
    defter.yaz(2, { k0: "-0.0818731", k1: "-0.0777794" });
    assert.equal(defter.uyarisi(), "", ne + ": said once");
    assert.deepEqual(defter.oku(2), { k0: "-0.0818731", k1: "-0.0777794" }, ne);
  }
});

test("a row's summary: its boxes by the kind of what was said of them", () => {
  assert.equal(dosya.ozet({ yi: "1", k0: "-0.1", k1: "-0.09", y: "0.9" }, {
    k0: { sinif: "dogru" }, k1: { sinif: "kismen" }, y: { sinif: "kismen" },
  }), "4 kutu: Doğru 1, Kısmen doğru 2, denetlenmedi 1");
  assert.equal(dosya.ozet({ k2: "abc" }, { k2: { sinif: "gecersiz" } }), "1 kutu: geçersiz 1");
});

test("the number as typed, every digit kept, in plain decimal", () => {
  for (const [yazilan, duz] of [["-0.0600", "-0.0600"], ["−0,0600", "-0.0600"], ["6.7032e-2", "0.067032"],
                                ["0.3328720", "0.3328720"], ["1e3", "1000"], [" -.5 ", "-0.5"],
                                ["abc", null], ["", null]]) {
    assert.equal(dosya.duz_sayi(yazilan), duz, yazilan);
  }
});

test("the file: a line per box, in both forms, a number as a number, text quoted as needed", () => {
  const satirlar = dosya.satirlari([
    { i: 1, kutular: { k1: "-0,0814353", k2: "abc;d" },
      yargilar: { k1: { tur: "yanlis", sinif: "yanlis", yanlislar: ["k_yarim_degil"], kutu: null },
                  k2: { tur: "gecersiz", sinif: "gecersiz", yanlislar: [], kutu: null } } },
    { i: 4, kutular: { y: "0.6077" }, yargilar: {} },
  ], { ad: "Yılmaz, Ayşe", numara: "2024 001" });
  const nokta = dosya.csv(satirlar, false);
  const virgul = dosya.csv(satirlar, true);
  assert.equal(nokta, "\ufeffAd Soyad,Numara,Satır,Kutu,Sayı,Tür,Yanlış,Dayanak\r\n" +
    '"Yılmaz, Ayşe",2024 001,2,k1,-0.0814353,Yanlış,yᵢ + k0/2 yerine yᵢ + k0 almak,\r\n' +
    '"Yılmaz, Ayşe",2024 001,2,k2,"abc;d",Geçersiz,,\r\n' +
    '"Yılmaz, Ayşe",2024 001,5,yᵢ₊₁,0.6077,Denetlenmedi,,\r\n');
  assert.equal(virgul.split("\r\n")[1],
    '"Yılmaz, Ayşe";2024 001;2;k1;"-0,0814353";Yanlış;yᵢ + k0/2 yerine yᵢ + k0 almak;');
  assert.equal(dosya.dosya_adi("2024 001"), "rk4-calismam-2024001.csv");
  assert.equal(dosya.dosya_adi(""), "rk4-calismam.csv");
  assert.equal(dosya.dosya_adi("../ş"), "rk4-calismam-s.csv");
});

test("exam style: the rounding as said, and the own yᵢ carried from the row before", async () => {
  const sinav = await import("../../web/sinav.js");
  for (const [tur, n, beklenen] of [
    ["ondalik", "4", { tur: "ondalik", n: 4 }], ["anlamli", "12", { tur: "anlamli", n: 12 }],
    ["", "4", null], ["ondalik", "0", null], ["anlamli", "13", null], ["ondalik", "2.5", null],
    ["ondalik", "", null], ["baska", "4", null]]) {
    assert.deepEqual(sinav.okunan(tur, n), beklenen, tur + " " + n);
  }
  const R = { tur: "ondalik", n: 4 };
  // Carried only where a rounding is said, the row has no yᵢ of its own, and the row before
  // has a yᵢ₊₁; never into row 1, whose yᵢ is y(0).
  assert.equal(sinav.tasinan(5, {}, { k0: "-0.0670", y: "0.6065" }, R), "0.6065");
  assert.equal(sinav.tasinan(5, { k0: "-0.0607" }, { y: "0.6065" }, R), "0.6065");
  assert.equal(sinav.tasinan(5, { yi: "0.6066" }, { y: "0.6065" }, R), null);
  assert.equal(sinav.tasinan(5, {}, { y: "0.6065" }, null), null);
  assert.equal(sinav.tasinan(5, {}, { k3: "-0.0607" }, R), null);
  assert.equal(sinav.tasinan(0, {}, { y: "1.0000" }, R), null);
});
