// The student's work kept: in a storage like the browser's, one that refuses, and one that
// is full.

import test from "node:test";
import assert from "node:assert/strict";
import * as defter from "../../../web/ogrenci_sayfasi/defter.js";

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

test("two tabs keep one work: each keeps what it changed, box by box, and takes in the other's", async () => {
  // Two tabs of the page: two instances of the notebook over one storage.
  const A = await import("../../../web/ogrenci_sayfasi/defter.js?sekme=A");
  const B = await import("../../../web/ogrenci_sayfasi/defter.js?sekme=B");
  const d = depo();
  A.yukle(d);
  B.yukle(d);
  A.yaz(1, { k0: "-0.0904837", k1: "-0.0859596" });
  A.ogrenciyi_yaz({ ad: "Ayşe Yılmaz" });
  // B has not heard of A's changes; what B changes goes onto them, not over them.
  B.yaz(1, { k2: "-0.0861858" });
  B.yaz(4, { k0: "-0.067032" });
  B.ogrenciyi_yaz({ numara: "2024001" });
  A.yukle(d);
  assert.deepEqual(A.satirlar(), [1, 4]);
  assert.deepEqual(A.oku(1), { k0: "-0.0904837", k1: "-0.0859596", k2: "-0.0861858" });
  assert.deepEqual(A.ogrenci(), { ad: "Ayşe Yılmaz", numara: "2024001" });
  // A box cleared in one tab is cleared, and the other's boxes stay.
  A.yaz(1, { k0: "-0.0904837", k2: "-0.0861858" });
  B.yaz(1, { k2: "-0.0861858", k3: "-0.0818652" });
  A.yukle(d);
  assert.deepEqual(A.oku(1), { k0: "-0.0904837", k2: "-0.0861858", k3: "-0.0818652" });
  // What another tab keeps is taken in as it is kept (the storage event), and said so.
  const duyulan = [];
  A.dinle((disaridan) => duyulan.push(disaridan));
  B.yaz(7, { y: "0.449329" });
  A.disaridan(d.m.get(A.ANAHTAR));
  assert.deepEqual(A.oku(7), { y: "0.449329" });
  assert.deepEqual(duyulan, [true]);
  A.disaridan("{not json");
  assert.deepEqual(A.oku(7), { y: "0.449329" }, "nothing taken in from what cannot be read");
});

test("kept work that cannot be read is set aside and said so; the rest is read, the page goes on", () => {
  for (const [ne, metin, beklenen, uyari] of [
    ["no JSON", "{not json", { satirlar: [], ad: "" }, /^Kaydedilmiş çalışmanız okunamadı; bir kopyası saklandı/],
    ["rows null", JSON.stringify({ satirlar: null, ogrenci: { ad: "Can", numara: "7" } }),
     { satirlar: [], ad: "Can" }, /bir kısmı okunamadı/],
    ["student null", JSON.stringify({ satirlar: { 2: { kutular: { k0: "-0.0818731" } } }, ogrenci: null }),
     { satirlar: [2], ad: "" }, /bir kısmı okunamadı/],
    ["rows of no number, or beyond 30", JSON.stringify({ satirlar: { x: { kutular: { k0: "1" } },
      30: { kutular: { k0: "1" } }, 3: { kutular: { k9: "1", k1: 5, k2: "-0.07" }, yargilar: { k2: "x" } } } }),
     { satirlar: [3], ad: "" }, /bir kısmı okunamadı/],
    ["a rounding of no kind", JSON.stringify({ yuvarlama: { tur: "baska", n: 4 } }), { satirlar: [], ad: "" },
     /bir kısmı okunamadı/],
  ]) {
    const d = depo();
    d.m.set(defter.ANAHTAR, metin);
    defter.yukle(d);
    assert.deepEqual(defter.satirlar(), beklenen.satirlar, ne);
    assert.equal(defter.ogrenci().ad, beklenen.ad, ne);
    assert.equal(typeof defter.ogrenci().numara, "string", ne);
    assert.match(defter.uyarisi(), uyari, ne);
    assert.equal(d.m.get(defter.AYRILAN), metin, ne + ": a copy set aside");
    // What is typed now is kept, and read back after a reload.
    defter.yaz(5, { k0: "-0.0606531" });
    defter.yukle(d);
    assert.deepEqual(defter.oku(5), { k0: "-0.0606531" }, ne);
    assert.equal(defter.uyarisi(), "", ne + ": said once");
    assert.equal(d.m.get(defter.AYRILAN), metin, ne + ": the copy left as it was");
  }
  // Kept work that is whole sets nothing aside.
  const d = depo();
  defter.yukle(d);
  defter.yaz(2, { k0: "-0.0818731" }, { k0: { tur: "tablo", sinif: "dogru", yanlislar: [], kutu: null } });
  defter.yukle(d);
  assert.equal(d.m.has(defter.AYRILAN), false);
  assert.deepEqual(defter.yargilari(2).k0, { tur: "tablo", sinif: "dogru", yanlislar: [], kutu: null });
});

test("an assignment's work is kept apart, for each student number, with its reveals", () => {
  const d = depo();
  defter.yukle(d);
  defter.yaz(3, { k0: "-0.0740818" });
  let haber = null;
  defter.dinle((disaridan) => { haber = [disaridan, defter.ogrenci().numara]; });
  defter.kipe_gec("odev.abc.2024001", { numara: "2024001" });
  assert.deepEqual(haber, [true, "2024001"], "those who listen hear of the number with the record");
  assert.deepEqual(defter.satirlar(), [], "the practice's rows are not the assignment's");
  defter.yaz(7, { k0: "-0.123" });
  defter.acilani_yaz(7, "k1");
  defter.acilani_yaz(7, "y");
  defter.acilani_yaz(7, "k1");
  assert.deepEqual(defter.acilanlari(7), ["k1", "y"]);
  defter.son_numarayi_yaz("abc", "2024001");
  // Another number, another record; the free practice as it was.
  defter.kipe_gec("odev.abc.2024002");
  assert.deepEqual([defter.satirlar(), defter.acilan_satirlar()], [[], []]);
  defter.kipe_gec(null);
  assert.deepEqual(defter.satirlar(), [3]);
  // A reload: each read back from its own key.
  defter.yukle(d);
  defter.kipe_gec("odev.abc.2024001");
  assert.deepEqual([defter.satirlar(), defter.oku(7), defter.acilanlari(7)], [[7], { k0: "-0.123" }, ["k1", "y"]]);
  assert.equal(defter.son_numara("abc"), "2024001");
  assert.equal(defter.son_numara("baska"), "");
  assert.ok([...d.m.keys()].every((k) => k.startsWith(defter.ANAHTAR)));
  // Reveals that cannot be read are said so and left out, the rest kept.
  d.m.set(defter.anahtari(), JSON.stringify({ satirlar: {}, acilanlar: { 7: ["k1"], 40: ["k0"], 2: ["z"] } }));
  defter.kipe_gec("odev.abc.2024001");
  assert.deepEqual(defter.acilan_satirlar(), [7]);
  assert.match(defter.uyarisi(), /bir kısmı okunamadı/);
  defter.kipe_gec(null);
});
