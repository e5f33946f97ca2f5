// An assignment in the link's fragment, read back exactly or refused with why; and each
// student's problem and rows, from the assignment and the number alone: spread evenly over
// the problems and the rows, never the same problem for two neighbouring numbers.

import test from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import { baglanti_parcasi, numarayi_oku, odev_hatalari, odev_parcasi, odevi_duzenle, ogrencinin, parcadan_oku,
         problemler } from "../../../web/cekirdek/odev.js";

const odev = {
  ad: "3. hafta: RK-4 ödevi (Çarşamba şubesi)",
  lambda: ["-0.5", "−1", "-2", "0.25"], y0: ["1", "2,5", "10"], h: ["0.1", "0.2", "0.05"],
  satirlar: { ilk: 1, son: 30, adet: 3 }, goster: false,
};

test("an assignment goes through its link and comes back as the page writes it", () => {
  const parca = baglanti_parcasi(odev);
  assert.match(parca, /^#odev=1\.[0-9a-z]+\.[A-Za-z0-9_-]+$/);
  const { odev: okunan } = parcadan_oku(parca);
  assert.deepEqual(okunan, odevi_duzenle(odev));
  assert.deepEqual([okunan.lambda, okunan.y0], [["-0.5", "-1", "-2", "0.25"], ["1", "2.5", "10"]]);
  assert.equal(okunan.ad, odev.ad);
  // The same assignment, however typed, makes the same link.
  assert.equal(baglanti_parcasi({ ...odev, lambda: ["-0.50", "-1", "-2.0", "0.250"] }), parca);
});

test("a damaged link, or one from a newer page, is said so in Turkish; no assignment is not one", () => {
  const parca = baglanti_parcasi(odev);
  const bozuk = /^Ödev bağlantısı eksik ya da bozuk/;
  const son = parca.length - 1;
  const degismis = parca.slice(0, son) + (parca[son] === "A" ? "B" : "A");
  for (const p of [parca.slice(0, -5), parca.slice(0, 20), degismis, "#odev=", "#odev=1..",
                   "#odev=1.abc.e30", parca.replace("#odev=1.", "#odev=0.")]) {
    assert.match(parcadan_oku(p).hata, bozuk, p);
  }
  assert.match(parcadan_oku(parca.replace("#odev=1.", "#odev=2.")).hata, /daha yeni bir sürümüyle/);
  for (const p of ["", "#", "#satir-3", "#tablo", "#satir=5&gizli", null, undefined]) {
    assert.deepEqual(parcadan_oku(p), {});
  }
});

test("the assignment is read beside the page's own parts of the address, wherever it stands", () => {
  const parca = baglanti_parcasi(odev);
  const { odev: okunan, kimlik } = parcadan_oku(parca);
  assert.match(kimlik, /^[0-9a-z]+$/);
  assert.ok(parca.includes("." + kimlik + "."));
  for (const p of [parca + "&satir=5&gizli", "#satir=5&" + parca.slice(1), "#gizli&" + parca.slice(1) + "&satir=2"]) {
    assert.deepEqual(parcadan_oku(p), { odev: okunan, kimlik }, p);
    assert.equal("#" + odev_parcasi(p), parca);
  }
  // Another assignment is another name.
  assert.notEqual(parcadan_oku(baglanti_parcasi({ ...odev, goster: true })).kimlik, kimlik);
});

test("what is wrong with an assignment is said, each fault once", () => {
  assert.deepEqual(odev_hatalari(odev), []);
  const durumlar = [
    [{ ad: " " }, ["Ödevin adı boş."]],
    [{ lambda: [] }, ["λ için en az bir değer gerekir."]],
    [{ lambda: ["-0.5", "5"] }, ["λ −3 ile −0,1 ya da 0,1 ile 1 arasında olmalı; yazılan: 5."]],
    [{ h: ["0.1", "0.10"] }, ["h için bir değer iki kez yazılmış."]],
    [{ satirlar: { ilk: 5, son: 40, adet: 3 } }, ["Satırlar 1 ile 30 arasında bir aralıktan seçilmeli."]],
    [{ satirlar: { ilk: 5, son: 6, adet: 3 } }, ["Her öğrenciye 1 ile 2 arasında satır verilebilir."]],
  ];
  for (const [degisen, beklenen] of durumlar) {
    assert.deepEqual(odev_hatalari({ ...odev, ...degisen }), beklenen, JSON.stringify(degisen));
  }
});

test("a student's number is digits, spaces aside", () => {
  assert.deepEqual(["0220205040", " 2027 0042 ", "", "12a", "-5", "1".repeat(21)].map(numarayi_oku),
                   ["0220205040", "20270042", null, null, null, null]);
});

// χ² of counts against equal shares, and a bound it exceeds by chance far less than once in
// a thousand runs (the mean k − 1 plus five standard deviations of the χ² distribution).
function ki_kare(sayilar) {
  const toplam = sayilar.reduce((a, b) => a + b, 0);
  const beklenen = toplam / sayilar.length;
  const deger = sayilar.reduce((t, s) => t + (s - beklenen) ** 2 / beklenen, 0);
  const df = sayilar.length - 1;
  return { deger, sinir: df + 5 * Math.sqrt(2 * df) };
}

test("10,000 students: every problem and every row gets a fair share", () => {
  const tumu = problemler(odevi_duzenle(odev)).map((p) => JSON.stringify(p));
  assert.equal(tumu.length, 36);
  // A class's numbers in a row, and numbers scattered as years and departments make them.
  let x = 12345;
  const rastgele = () => { x = (Math.imul(x, 1103515245) + 12345) >>> 0; return x; };
  const siniflar = {
    ardisik: Array.from({ length: 10000 }, (_, i) => String(2027100000 + i)),
    dagilmis: Array.from({ length: 10000 }, () => "02" + String(rastgele() % 100000000).padStart(8, "0")),
  };
  for (const [ad, numaralar] of Object.entries(siniflar)) {
    const problem_sayilari = new Array(tumu.length).fill(0);
    const satir_sayilari = new Array(30).fill(0);
    for (const numara of numaralar) {
      const { problem, satirlar } = ogrencinin(odev, numara);
      problem_sayilari[tumu.indexOf(JSON.stringify(problem))]++;
      for (const s of satirlar) satir_sayilari[s - 1]++;
    }
    for (const [ne, sayilar] of [["problems", problem_sayilari], ["rows", satir_sayilari]]) {
      const { deger, sinir } = ki_kare(sayilar);
      assert.ok(deger < sinir, `${ad}, ${ne}: χ² ${deger.toFixed(1)} over ${sinir.toFixed(1)}`);
    }
  }
});

test("neighbouring numbers get different problems; each student's rows are distinct, in range, rising", () => {
  const dar = { ...odev, satirlar: { ilk: 10, son: 14, adet: 4 } };
  fc.assert(fc.property(fc.bigInt({ min: 0n, max: 10n ** 12n }), (n) => {
    const bu = ogrencinin(dar, String(n));
    const sonraki = ogrencinin(dar, String(n + 1n));
    assert.notDeepEqual(bu.problem, sonraki.problem);
    assert.equal(bu.satirlar.length, 4);
    assert.equal(new Set(bu.satirlar).size, 4);
    assert.ok(bu.satirlar.every((s, i) => s >= 10 && s <= 14 && (i === 0 || s > bu.satirlar[i - 1])));
    // The same number, the same work, however the assignment was typed.
    assert.deepEqual(ogrencinin({ ...dar, y0: ["1.0", "2.50", "10"] }, String(n)), bu);
  }), { numRuns: 500 });
});
