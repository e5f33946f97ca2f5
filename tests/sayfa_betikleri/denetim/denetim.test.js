// A student's own numbers, checked: the independent model's table of hand calculations in
// all 30 rows (tests/denetim_modeli.py) — at full precision, to six digits, exam style from
// the student's own yᵢ, each common slip followed through, roundings and cuts, the sign, an
// early rounding, bad input — each with the kind of verdict the rules give it, its sentence
// in full, the slips it names and the student's own box it rests on; and the cases a
// student met, each with what it must say, word for word.

import test from "node:test";
import assert from "node:assert/strict";
import * as denetim from "../../../web/denetim/denetim.js";
import { YANLISLAR } from "../../../web/denetim/yanlislar.js";
import { KURALLAR, YI_KURALLARI } from "../../../web/denetim/kurallar.js";
import { CUMLELER, GIRDI_HATALARI, YANLIS_CUMLELERI } from "../../../web/denetim/cumleler.js";
import { model, python } from "../yukle.js";
import { problemi_kur } from "../../../web/cekirdek/adim_problemi.js";

const m = model("adim_modeli.py");
const denetle = (i, ad, metin, kutular = {}) =>
  denetim.denetle(metin, ad, m.satirlar, i, kutular, m.tutulanlar);

// The notes of the verdicts given in the model's cases, whose sentences are checked word for
// word, and the slips they name: by the end, every sentence of the checker's catalogue.
const notlar = new Set();
const yanlislar = new Set();

test("every case of the model's table, in every row, sentence and all", () => {
  const turler = new Set();
  const satirlar = new Set();
  for (const [i, kutular, ad, metin, tur, sinif, adlar, kutu, ileti] of m.ogrenci) {
    const d = denetle(i, ad, metin, kutular);
    const yer = "row " + (i + 1) + " " + ad + " " + JSON.stringify(metin) + " with " +
                JSON.stringify(kutular);
    assert.equal(d.tur, tur, yer + ": " + d.ileti);
    assert.equal(d.sinif, sinif, yer);
    assert.equal(d.ileti, ileti, yer);
    if (tur === "gecersiz") {
      assert.equal(d.hata, adlar[0], yer);
    } else {
      assert.deepEqual(d.yanlislar.map((y) => y.ad).sort(), adlar, yer + ": " + d.ileti);
      assert.equal(d.kutu, kutu, yer + ": " + d.ileti);
    }
    turler.add(tur);
    notlar.add(d.not);
    for (const a of adlar) yanlislar.add(a);
    satirlar.add(i);
  }
  // Every row, every kind of verdict and every slip the model knows, met at least once.
  assert.equal(satirlar.size, 30);
  assert.deepEqual([...turler].sort(), m.turler);
  for (const a of m.yanlis_adlari) assert.ok(yanlislar.has(a), a);
});

test("exam style: the model's cases, the student's rounding said, in every way of rounding", () => {
  const yollar = new Set();
  for (const [i, kutular, ad, metin, R, tur, sinif, adlar, kutu, ileti] of m.sinav) {
    const d = denetim.denetle(metin, ad, m.satirlar, i, kutular, m.tutulanlar, { tur: R[0], n: R[1] });
    const yer = "row " + (i + 1) + " " + ad + " " + JSON.stringify(metin) + " " + R.join(" ") +
                " with " + JSON.stringify(kutular);
    assert.equal(d.tur, tur, yer + ": " + d.ileti);
    assert.equal(d.ileti, ileti, yer);
    assert.equal(d.sinif, sinif, yer);
    if (tur !== "kendi_yi") {
      assert.deepEqual(d.yanlislar.map((y) => y.ad).sort(), adlar, yer);
      assert.equal(d.kutu, kutu, yer);
    }
    yollar.add(R.join(" ") + ":" + tur);
    notlar.add(d.not);
  }
  // Each way of rounding has right work in it, said in the student's rounding.
  for (const R of ["ondalik 4", "anlamli 4", "ondalik 6", "anlamli 3"]) assert.ok(yollar.has(R + ":sinav"), R);
  // Row 3's k2 in four decimals, -0.0781, which k1 to two decimals (-0.08) would give: no
  // rounding of the student's own, nor one that keeps three places.
  const d = denetim.denetle("-0.0781", "k2", m.satirlar, 2, {}, m.tutulanlar, { tur: "ondalik", n: 4 });
  assert.equal(d.tur, "yanlis", d.ileti);
  assert.equal(d.ileti, "Yanlış: üçüncü anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 1). " +
               "Formülü ve yerine konan sayıları yeniden gözden geçirin.");
  // Row 4's y in the exam chain to four decimals: right in the student's rounding, and the
  // account never one that works a value out two ways (k1 unrounded from k0 unrounded for
  // y, and again from k0 as written for k2).
  const zincir4 = python("import json, adim_modeli as a, denetim_modeli as d; " +
    "print(json.dumps(d.sinav_kutulari(a.satirlar(), 3, ('ondalik', 4))))");
  assert.equal(zincir4.y, "0.6703");
  const y4 = denetim.denetle("0.6703", "y", m.satirlar, 3, zincir4, m.tutulanlar, { tur: "ondalik", n: 4 });
  assert.equal(y4.ileti, "Doğru, sınavdaki yuvarlamanızla: tablodaki altı basamaklı sayılarla " +
    "hesaplanan değer, dört ondalığa yuvarlanmış. Bu sayı başka bir yoldan da çıkabilirdi " +
    "(ağırlıkları 2, 1, 1, 2 almak ya da artımların düz ortalamasını almak); doğru sonuçla " +
    "aynı olduğu için yanlış sayılmadı.");
  // Row 2's y that only a way working k1 out two ways would give exactly (from k0 as
  // written for y, and from k0 unrounded for k2): no account of it.
  const zincir2 = python("import json, adim_modeli as a, denetim_modeli as d; " +
    "print(json.dumps(d.sinav_kutulari(a.satirlar(), 1, ('ondalik', 4))))");
  delete zincir2.y;
  const y2 = denetim.denetle("0.81873042275", "y", m.satirlar, 1, zincir2, m.tutulanlar, { tur: "ondalik", n: 4 });
  assert.ok(!["dogru", "kendi"].includes(y2.sinif), y2.ileti);
  // Without the rounding said, the same chain is right to fewer digits, as before.
  const [i, kutular, ad, metin] = m.sinav.find((c) => c[5] === "sinav" && c[4][0] === "ondalik" && c[4][1] === 4);
  assert.equal(denetim.denetle(metin, ad, m.satirlar, i, kutular, m.tutulanlar).sinif, "kismen");
});

test("a row read as the student worked it: an own yᵢ not typed, the textbook's numbering", () => {
  const notlu = { yi: 0, k0: 0 };
  for (const [i, kutular, beklenen] of m.okuma) {
    const d = denetim.adimi_denetle(m.satirlar, i, kutular, m.tutulanlar);
    const yer = "row " + (i + 1) + " with " + JSON.stringify(kutular);
    assert.deepEqual(Object.keys(d).sort(), Object.keys(beklenen).sort(), yer);
    for (const [ad, [tur, sinif, ileti]] of Object.entries(beklenen)) {
      assert.deepEqual([d[ad].tur, d[ad].sinif, d[ad].ileti], [tur, sinif, ileti], yer + ", " + ad);
      if (tur === "okuma") notlu[ad]++;
    }
  }
  // Both readings found, in every row the model tried.
  assert.ok(notlu.yi >= 6 && notlu.k0 === 6, JSON.stringify(notlu));
});

test("the page's slips are the model's, both ways", () => {
  assert.deepEqual(YANLISLAR.map((y) => y.ad).sort(), m.yanlis_adlari);
});


test("one sentence says one thing: no two kinds of verdict share a sentence", () => {
  const turu = new Map();
  for (const [, , , , tur, sinif, adlar, , ileti] of m.ogrenci) {
    if (tur === "gecersiz") continue;
    const anahtar = JSON.stringify([tur, sinif, adlar]);
    assert.ok(!turu.has(ileti) || turu.get(ileti) === anahtar, ileti);
    turu.set(ileti, anahtar);
  }
  // Each kind begins with its own word, which prints in black and white too.
  const baslar = { dogru: "Doğru", kendi: "Tutarlı", kismen: "Kısmen doğru", yanlis: "Yanlış" };
  for (const [, , , , tur, sinif, , , ileti] of m.ogrenci) {
    if (baslar[sinif]) assert.ok(ileti.startsWith(baslar[sinif]), tur + ": " + ileti);
  }
  for (const k of KURALLAR) assert.ok(baslar[k.sinif], k.tur);
});

// The cases a student with a calculator met in rows the other tests did not use, each with
// every word the page must say of it.
const SABIT = [
  // Row 5: k3 worked from a k2 of the student's scratch, not the k2 written above it: right
  // to three digits only.
  [4, "k3", "-0.0606304", { k0: "-0.067032", k1: "-0.0603288", k2: "-0.063848" }, "basamak",
   "Kısmen doğru: yazdığınız sayı üç anlamlı basamağa kadar doğru; dördüncü anlamlı " +
   "rakamdan itibaren ayrılıyor (yazdığınız rakam 3)."],
  // Rows 8 and 3: right to eleven digits, the twelfth not; row 8's k2 a unit off at the
  // fourth digit above the right -0.04730 and below it alike.
  [7, "y", "0.449329634776", {}, "basamak",
   "Kısmen doğru: yazdığınız sayı on bir anlamlı basamağa kadar doğru; on ikinci anlamlı " +
   "rakamdan itibaren ayrılıyor (yazdığınız rakam 6)."],
  [2, "k2", "-0.0779841277501", {}, "basamak",
   "Kısmen doğru: yazdığınız sayı on bir anlamlı basamağa kadar doğru; on ikinci anlamlı " +
   "rakamdan itibaren ayrılıyor (yazdığınız rakam 1)."],
  [7, "k2", "-0.04731", {}, "basamak",
   "Kısmen doğru: yazdığınız sayı üç anlamlı basamağa kadar doğru; dördüncü anlamlı " +
   "rakamdan itibaren ayrılıyor (yazdığınız rakam 1)."],
  [7, "k2", "-0.04729", {}, "kesik",
   "Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: dört anlamlı " +
   "basamağa yuvarlanınca -0.04730."],
  [7, "k2", "-0.04728", {}, "basamak",
   "Kısmen doğru: yazdığınız sayı üç anlamlı basamağa kadar doğru; dördüncü anlamlı " +
   "rakamdan itibaren ayrılıyor (yazdığınız rakam 8)."],
  // Row 24: the written k2 rounded to seven decimals gives this k3; k1 is not what it reads.
  [23, "k3", "-0.009070930", { k1: "-0.009524", k2: "-0.00954967" }, "erken",
   "Kısmen doğru: önceki değer (k2) yedi ondalığa yuvarlanıp kullanılınca çıkan değer bu. " +
   "Yedi basamak yazdığınız bir sonuç için onu erken yuvarlamışsınız: onu yuvarlamadan " +
   "kullanın."],
  // Row 11: right to six digits, with a 0 after them that is not the seventh digit.
  [10, "y", "0.3328720", {}, "dogru",
   "Doğru, altı anlamlı basamağa kadar: tablodaki altı basamaklı sayılarla hesaplanan değer, " +
   "altı anlamlı basamağa yuvarlanmış. Sondaki 0 da bir basamaktır: yedi basamakla bu değer " +
   "0.3328716 olur."],
  [10, "y", "0.33287200", {}, "dogru",
   "Doğru, altı anlamlı basamağa kadar: tablodaki altı basamaklı sayılarla hesaplanan değer, " +
   "altı anlamlı basamağa yuvarlanmış. Sondaki 0’lar da basamaktır: sekiz basamakla bu değer " +
   "0.33287162 olur."],
  [10, "y", "0.332872", {}, "dogru",
   "Doğru: tablodaki altı basamaklı sayılarla hesaplanan değer, altı anlamlı basamağa " +
   "yuvarlanmış. Tablodaki değer (0.332871) son basamakta farklı: program hesabı tek " +
   "duyarlıkla tuttuğu değerlerle yapar. Nedeni yukarıda."],
  // Row 5: the same 0 after the table's six digits.
  [4, "y", "0.6065310", {}, "dogru",
   "Doğru: programın tuttuğu değer, yedi anlamlı basamağa yuvarlanmış. Tablodaki değer " +
   "bunun altı anlamlı basamağa yuvarlanmış hâli."],
  // Row 2: the value the program held, as the step prints it.
  [1, "k1", "-0.08595956", {}, "dogru",
   "Doğru: programın tuttuğu değer, yedi anlamlı basamağa yuvarlanmış. Tablodaki değer " +
   "bunun altı anlamlı basamağa yuvarlanmış hâli."],
  // y worked at full precision from the table's six-digit k's, ten digits typed: one kind
  // of verdict, with the reference named, in every row.
  [4, "y", "0.6065306667", {}, "dogru",
   "Doğru: tablodaki altı basamaklı sayılarla hesaplanan değer, on anlamlı basamağa " +
   "yuvarlanmış. Tablodaki değer bunun altı anlamlı basamağa yuvarlanmış hâli."],
  [10, "y", "0.3328716167", {}, "dogru",
   "Doğru: tablodaki altı basamaklı sayılarla hesaplanan değer, on anlamlı basamağa " +
   "yuvarlanmış. Tablodaki değer (0.332871) son basamakta farklı: program hesabı tek " +
   "duyarlıkla tuttuğu değerlerle yapar. Nedeni yukarıda."],
  [16, "y", "0.1826839833", {}, "dogru",
   "Doğru: tablodaki altı basamaklı sayılarla hesaplanan değer, on anlamlı basamağa " +
   "yuvarlanmış. Tablodaki değer bunun altı anlamlı basamağa yuvarlanmış hâli."],
  [23, "y", "0.09071809667", {}, "dogru",
   "Doğru: tablodaki altı basamaklı sayılarla hesaplanan değer, on anlamlı basamağa " +
   "yuvarlanmış. Tablodaki değer (0.0907182) son basamakta farklı: program hesabı tek " +
   "duyarlıkla tuttuğu değerlerle yapar. Nedeni yukarıda."],
  // Row 5: the k's rounded to four decimals give 0.6065533, an early rounding; 0.606537
  // is what no rounding of them gives.
  [4, "y", "0.6065533", {}, "erken",
   "Kısmen doğru: önceki değerler (k0, k1, k2, k3) dört ondalığa yuvarlanıp kullanılınca " +
   "çıkan değer bu. Yedi basamak yazdığınız bir sonuç için onları erken yuvarlamışsınız: " +
   "onları yuvarlamadan kullanın."],
  [4, "y", "0.606537", {}, "basamak",
   "Kısmen doğru: yazdığınız sayı beş anlamlı basamağa kadar doğru; altıncı anlamlı " +
   "rakamdan itibaren ayrılıyor (yazdığınız rakam 7)."],
  // Row 1: Euler's step gives 0.9 exactly; one digit, and the other ways named.
  [0, "y", "0.9", {}, "az",
   "Kısmen doğru: yazdığınız tek basamak tutuyor, ama tabloda altı anlamlı basamak var. " +
   "Tablodaki altı basamaklı sayılarla hesaplanan değer, bir anlamlı basamağa yuvarlanmış. " +
   "Bu sayı başka bir yoldan da çıkabilirdi (Euler yönteminin adımını, yᵢ + k0, almak ya da " +
   "ağırlıkları 1, 1, 1, 1 almak ya da ağırlıkları 2, 1, 1, 2 almak ya da artımların düz " +
   "ortalamasını almak); doğru sonuçla aynı olduğu için yanlış sayılmadı."],
  [0, "k2", "-0.095", {}, "az",
   "Kısmen doğru: yazdığınız iki basamak da tutuyor, ama tabloda altı anlamlı basamak var. " +
   "Tablodaki altı basamaklı sayılarla hesaplanan değer, iki anlamlı basamağa yuvarlanmış. " +
   "Bu sayı başka bir yoldan da çıkabilirdi (önceki k’yi yazmak); doğru sonuçla aynı olduğu " +
   "için yanlış sayılmadı."],
  // Row 24: k1 to three decimals is -0.010, which is not its rounding to two significant
  // digits (-0.0095): said as what it is.
  [23, "k1", "-0.010", {}, "az",
   "Kısmen doğru: yazdığınız sayı üç ondalıkla tutuyor, ama tabloda altı anlamlı basamak var. " +
   "Tablodaki altı basamaklı sayılarla hesaplanan değer, üç ondalığa yuvarlanmış. Bu sayı " +
   "başka bir yoldan da çıkabilirdi (önceki artımı eklememek ya da önceki k’yi yazmak); doğru " +
   "sonuçla aynı olduğu için yanlış sayılmadı."],
  // Row 2: a slip followed through; k2 reads k1, and says so.
  [1, "k2", "-0.08641194", { k1: "-0.0814353" }, "kendi",
   "Tutarlı: k1 değeriniz (-0.0814353) tablodakinden (-0.0859596) farklı; bu sonuç ondan " +
   "doğru hesaplanmış."],
  // Row 24: a right k2 is not "different from the table" for the k3 worked from it.
  [23, "k3", "-0.009070933", { k2: "-0.00954967" }, "dogru",
   "Doğru: yazdığınız k2 değeriyle (-0.00954967) hesaplanan değer tam olarak bu. Tablodaki " +
   "değer (-0.00907094) son basamakta farklı: program hesabı tek duyarlıkla tuttuğu " +
   "değerlerle yapar. Nedeni yukarıda."],
  // Row 8: the next row's printed y, a 0 after it, is this box's own right value, not
  // another row's; this row's own printed y is.
  [7, "y", "0.4493290", {}, "dogru",
   "Doğru, altı anlamlı basamağa kadar: programın tuttuğu değer, altı anlamlı basamağa " +
   "yuvarlanmış. Sondaki 0 da bir basamaktır: yedi basamakla bu değer 0.4493293 olur."],
  [7, "y", "0.496586", {}, "yanlis",
   "Yanlış: ikinci anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 9). Bu, 8. satırın " +
   "y değeri."],
  // Rows 8 and 20: what the step shows the program's held values give, typed as it shows it
  // (twelve digits, cut), or rounded to fewer.
  [7, "k1", "-0.0471756367133", {}, "dogru", "Doğru: adımda gösterilen değerle aynı."],
  [7, "y", "0.449329333799", {}, "dogru", "Doğru: adımda gösterilen değerle aynı."],
  [19, "k1", "-0.0142090450465", {}, "dogru", "Doğru: adımda gösterilen değerle aynı."],
  [7, "y", "0.449329334", {}, "dogru",
   "Doğru: aynı formülün bellekteki değerlerle verdiği değer, dokuz anlamlı basamağa " +
   "yuvarlanmış. Tablodaki değer bunun altı anlamlı basamağa yuvarlanmış hâli."],
  // Row 8: the printed numbers' value as the step shows it, and with a 0 after it.
  [7, "y", "0.449329666666", {}, "dogru", "Doğru: adımda gösterilen değerle aynı."],
  [7, "y", "0.4493296666660", {}, "dogru",
   "Doğru, on iki anlamlı basamağa kadar: adımda gösterilen değerle aynı. Sondaki 0 da bir " +
   "basamaktır, ama adımda gösterilen değer yalnızca on iki anlamlı basamak gösterir."],
  // Row 8: numbers that only a rounding of the values before them to one or two significant
  // places would give (yᵢ and k1 to two decimals, 0.50 and -0.047): no account of them, but
  // the digits they have right.
  [7, "k2", "-0.0475", {}, "yanlis",
   "Yanlış: üçüncü anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 5). Formülü ve " +
   "yerine konan sayıları yeniden gözden geçirin."],
  [7, "k2", "-0.0474", {}, "yanlis",
   "Yanlış: üçüncü anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 4). Formülü ve " +
   "yerine konan sayıları yeniden gözden geçirin."],
  [7, "k2", "-0.0472", {}, "kesik",
   "Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: üç anlamlı " +
   "basamağa yuvarlanınca -0.0473."],
  [7, "k1", "-0.04720", {}, "az",
   "Kısmen doğru, üç anlamlı basamağa kadar: tablodaki altı basamaklı sayılarla hesaplanan " +
   "değer, üç anlamlı basamağa yuvarlanmış. Sondaki 0 da bir basamaktır: dört basamakla bu " +
   "değer -0.04718 olur."],
  [7, "k1", "-0.04716", {}, "basamak",
   "Kısmen doğru: yazdığınız sayı üç anlamlı basamağa kadar doğru; dördüncü anlamlı " +
   "rakamdan itibaren ayrılıyor (yazdığınız rakam 6)."],
  [7, "y", "0.4494", {}, "basamak",
   "Kısmen doğru: yazdığınız sayı üç anlamlı basamağa kadar doğru; dördüncü anlamlı " +
   "rakamdan itibaren ayrılıyor (yazdığınız rakam 4)."],
  // Rows 3, 8 and 5: a right value cut at the last digit, which an early rounding of the
  // values before it also gives: the cut is said.
  [2, "k3", "-0.0740746", {}, "kesik",
   "Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: altı anlamlı " +
   "basamağa yuvarlanınca -0.0740747."],
  [7, "k2", "-0.047299", {}, "kesik",
   "Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: beş anlamlı " +
   "basamağa yuvarlanınca -0.047300."],
  [4, "k2", "-0.063847", {}, "kesik",
   "Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: beş anlamlı " +
   "basamağa yuvarlanınca -0.063848."],
  // Row 27: y cut from the full-precision chain, the k's written rounded; the student's k3 with
  // the table's other k's would give it too, but those are not the k's they wrote.
  [26, "y", "0.06720571", { k0: "-0.0074", k1: "-0.00706", k2: "-0.007075", k3: "-0.00672" }, "kesik",
   "Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: yedi anlamlı " +
   "basamağa yuvarlanınca 0.06720572."],
  // Row 19: worked from the student's own yᵢ 0.1653 as written, which is the right yᵢ
  // rounded, and said so; what its unrounded value would give too is not what they did.
  [18, "k2", "-0.0157448", { yi: "0.1653" }, "kendi",
   "Tutarlı: yᵢ değeriniz (0.1653) doğru değerin yuvarlanmış hâli; bu sonuç ondan doğru " +
   "hesaplanmış."],
  [18, "k2", "-0.0157448", { yi: "0.1653", k0: "-0.01653", k1: "-0.0157035" }, "kendi",
   "Tutarlı: k1 değeriniz (-0.0157035) tablodakinden (-0.0157034) farklı, yᵢ değeriniz " +
   "(0.1653) doğru değerin yuvarlanmış hâli; bu sonuç onlardan doğru hesaplanmış."],
  [18, "k3", "-0.0149555", { yi: "0.1653", k0: "-0.01653", k1: "-0.0157035", k2: "-0.0157448" },
   "kendi",
   "Tutarlı: k2 değeriniz (-0.0157448) tablodakinden (-0.0157447) farklı, yᵢ değeriniz " +
   "(0.1653) doğru değerin yuvarlanmış hâli; bu sonuç onlardan doğru hesaplanmış."],
  // Row 8: the true solution at the next point, exp(−0.8), for the next y.
  [7, "y", "0.449328964", {}, "gercek",
   "Yanlış: bu, gerçek çözüm exp(−x)’in x = 0.8 için değeri; yᵢ₊₁ kutusu RK-4’ün yaklaşık " +
   "değerini ister: yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6."],
  // Row 8: the digits of a right value, off by a factor of ten: h = 0.01 for a k; the next y's
  // decimal point; ten times too large, a k is h left out, and its digits are not said to part.
  [7, "k0", "-0.00496586", {}, "on_kat",
   "Yanlış: rakamlar doğru, ama sayı on kat küçük: h’yi 0.1 yerine 0.01 mi aldınız?"],
  [7, "y", "0.0449329", {}, "on_kat",
   "Yanlış: rakamlar doğru, ama sayı on kat küçük: ondalık ayırıcının yerini denetleyin."],
  [7, "k0", "-0.496586", {}, "yanlis",
   "Yanlış. Büyük olasılıkla h ile çarpmayı unuttunuz: f(x, y) bir eğimdir, k ise h·f(…) " +
   "artımıdır."],
  // Row 2: ten times the value the program held, which no slip on the printed numbers gives.
  [1, "k0", "-0.9048375", {}, "on_kat",
   "Yanlış: rakamlar doğru, ama sayı on kat büyük: h ile çarpmayı mı unuttunuz?"],
  // Row 29: a y off from the third digit, with no boxes of the student's own above it.
  [28, "y", "0.0551199", {}, "yanlis",
   "Yanlış: üçüncü anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 1). Formülü ve " +
   "yerine konan sayıları yeniden gözden geçirin."],
];

test("the cases a student met, word for word", () => {
  for (const [i, ad, metin, kutular, tur, ileti] of SABIT) {
    const d = denetle(i, ad, metin, kutular);
    const yer = "row " + (i + 1) + " " + ad + " " + metin;
    assert.equal(d.tur, tur, yer + ": " + d.ileti);
    assert.equal(d.ileti, ileti, yer);
    notlar.add(d.not);
  }
});

test("the program's digits: what the step shows its held values give is right, as shown or rounded", () => {
  // Each place where the step shows it: [row index, result, the value as shown, then
  // rounded to 3, 4, .. significant digits, as the model writes them].
  const yerler = python(`
import json, adim_modeli as a
from fractions import Fraction
tum = a.satirlar()
yerler = []
for i in range(len(tum)):
    for r in a.adim(i, tum):
        if r["neden"] and r["neden"]["tutulanla"]:
            g = r["neden"]["tutulanla"].rstrip("…")
            n = len(g.lstrip("-0.").replace(".", ""))
            yerler.append([i, r["ad"], [a.anlamli(Fraction(g), k, sifirlarla=True) for k in range(3, n)] + [g]])
print(json.dumps(yerler))`);
  assert.equal(yerler.length, 29);
  for (const [i, ad, metinler] of yerler) {
    for (const metin of metinler) {
      const d = denetle(i, ad, metin);
      const n = metin.replace(/^-?[0.]*/, "").replace(".", "").length;
      const yer = "row " + (i + 1) + " " + ad + " " + metin + ": " + d.ileti;
      assert.equal(d.sinif, n >= 6 || d.tur === "tablo" ? "dogru" : "kismen", yer);
      assert.ok(["tablo", "dogru", "az"].includes(d.tur), yer);
    }
  }
});

test("a slip to two digits is named only where it is exact, to three where it rounds", () => {
  // Row 2's k1 with y + k0 for y + k0/2: exactly -0.08143533.
  const iki = denetle(1, "k1", "-0.081");
  assert.equal(iki.tur, "yanlis");
  assert.deepEqual(iki.yanlislar, []);
  const uc = denetle(1, "k1", "-0.0814");
  assert.deepEqual([uc.tur, uc.yanlislar.map((y) => y.ad)], ["yanlis", ["k_yarim_degil"]]);
});

test("the first digit that differs is marked, and named in words", () => {
  // Row 2's k1: exactly -0.085959515. Right to three digits or more, it is right in part.
  for (const [metin, k, isaretli, sozle] of [
    ["-0.08594", 3, ["-0.0859", "4", ""], "dördüncü anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 4)"],
    ["-0.0858", 2, ["-0.085", "8", ""], "üçüncü anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 8)"],
    ["-0.0869595", 1, ["-0.08", "6", "9595"], "ikinci anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 6)"],
    ["-0.7", 0, ["-0.", "7", ""], "daha ilk anlamlı rakamda ayrılıyor (yazdığınız rakam 7)"],
  ]) {
    const d = denetle(1, "k1", metin);
    assert.equal(d.tur, k >= 3 ? "basamak" : "yanlis", metin + ": " + d.ileti);
    assert.equal(d.k, k, metin);
    assert.deepEqual([d.isaret.once, d.isaret.rakam, d.isaret.sonra], isaretli, metin);
    assert.ok(d.ileti.includes(sozle), metin + ": " + d.ileti);
  }
});

test("the other sign alone: the slip named, no digit marked, nothing said of the digits", () => {
  // Row 2's k1, where the table's last digit is not the exact value's.
  const d = denetle(1, "k1", "0.0859596");
  assert.deepEqual([d.tur, d.yanlislar.map((y) => y.ad), d.isaret], ["yanlis", ["isaret"], null]);
  assert.doesNotMatch(d.ileti, /ayrılıyor/);
});

test("a number is judged on a pause only once it is finished", () => {
  for (const [metin, tablodaki, bitmis] of [
    ["-", "-0.0859596", false], ["-0", "-0.0859596", false], ["-0.", "-0.0859596", false],
    ["-0.0", "-0.0859596", false], ["-0.01", "-0.0859596", false], ["-0.08", "-0.0859596", false],
    ["-0.085", "-0.0859596", false], ["-0.0859", "-0.0859596", true], ["-0.1", "-0.1", true], ["-0.095", "-0.095", true],
    ["abc", "-0.1", false], ["", "-0.1", false], ["0.9", null, false], ["0.905", null, true],
  ]) {
    assert.equal(denetim.bitmis_mi(metin, tablodaki), bitmis, JSON.stringify(metin));
  }
});

test("what cannot be a number gets one short sentence, never an exception", () => {
  for (const metin of ["", " ", "abc", "1,2,3", "1.2.3", "1e999", "1e-999", "9".repeat(300),
                       "-", ".", ",", "--1", "1-", "+-1", "0x1F", "∞", "NaN", "1/3",
                       "-0.1 -0.095 -0.09525 -0.090475", "\t-0.1\n-0.095\n", "1 000",
                       "١٢", "1e", "e5", "0,0,1", "1.,5", "10^", "\u200e", "\ufeff-0.1",
                       null, undefined, 12]) {
    const d = denetle(0, "k0", metin);
    assert.ok(typeof d.ileti === "string" && d.ileti.length > 0, String(metin));
  }
  assert.equal(denetle(0, "k0", "\ufeff-0.1\u200f").tur, "tablo");
});

test("the catalogue: every sentence in it met word for word in the model's cases, and no other", () => {
  // Each rule's note has its sentence, and the sentences are those of the rules' notes.
  const kurallarin = new Set(KURALLAR.concat(YI_KURALLARI).map((k) => k.not));
  assert.deepEqual(Object.keys(CUMLELER).sort(), [...kurallarin].sort());
  // The verdicts' sentences, and those for text that is no number (the model's cases and
  // the cases a student met, above in this file's run), each given in some case and said
  // there word for word.
  const beklenen = Object.keys(CUMLELER).concat(Object.keys(GIRDI_HATALARI)).sort();
  assert.deepEqual([...notlar].sort(), beklenen);
  // Each slip's sentence, another row's value among them.
  assert.deepEqual(Object.keys(YANLIS_CUMLELERI).sort(), m.yanlis_adlari.concat("baska_satir").sort());
  for (const a of Object.keys(YANLIS_CUMLELERI)) assert.ok(yanlislar.has(a), a);
});

test("a student's own problem: what a sentence says of f, h and the true solution is that problem's", () => {
  // dy/dx = 0.5·y, y(0) = 2, h = 0.2: the k's are positive, h/10 is 0.02, and a k ten times
  // too large is no slip of h.
  const v = model("adim_modeli.py", "--problem", "0.5", "2", "0.2");
  try {
    problemi_kur({ lambda: "0.5", y0: "2", h: "0.2" });
    const k1 = v.satirlar[2].k[1];
    const sozu = (metin, ad, i = 2) => denetim.denetle(metin, ad, v.satirlar, i, {}, v.tutulanlar).ileti;
    assert.equal(k1, "0.256495");
    assert.equal(sozu("-0.256495", "k1"),
                 "Yanlış. Rakamlar doğru, yalnızca işaret ters: f(x, y) = 0.5·y olduğundan k’ler pozitiftir.");
    assert.match(sozu("0.0256495", "k1"), /on kat küçük: h’yi 0\.2 yerine 0\.02 mi aldınız\?$/);
    assert.match(sozu("2.56495", "k1"), /on kat büyük: ondalık ayırıcının yerini denetleyin\.$/);
    // The true solution at row 4's next point, x = 0.8: 2·e^(0.4) = 2.98364939…
    assert.match(sozu("2.983649", "y", 3), /gerçek çözüm 2·e\^\(0\.5x\)’in x = 0\.8 için değeri/);
  } finally {
    problemi_kur();
  }
});

test("a student's own problem: a table value printed from a tie is said to be so, not put down to single precision", () => {
  // dy/dx = y, y(0) = 0.1, h = 0.5: row 26's k0 is held as 13359.25 and printed 13359.2.
  const v = model("adim_modeli.py", "--problem", "1", "0.1", "0.5");
  try {
    problemi_kur({ lambda: "1", y0: "0.1", h: "0.5" });
    const y = denetim.denetle("13359.3", "k0", v.satirlar, 25, {}, v.tutulanlar);
    assert.equal(y.sinif, "dogru");
    assert.equal(y.ileti, "Doğru: tablodaki altı basamaklı sayılarla hesaplanan değer, altı anlamlı " +
      "basamağa yuvarlanmış. Tablodaki değer (13359.2) son basamakta farklı: program tam ortadaki " +
      "değeri yazdırırken çift rakama yuvarlar. Nedeni yukarıda.");
  } finally {
    problemi_kur();
  }
});

test("a student's own problem: a 0 that the student's own numbers give exactly is theirs", () => {
  // dy/dx = −2·y, y(0) = 2, h = 0.2: hλ = −0.4, so k0 without h, λ·yᵢ = −2yᵢ, leaves
  // yᵢ + k0/2 = 0, and the k1 worked from it is exactly 0. A 0 nothing the student wrote
  // gives is still wrong.
  const v = model("adim_modeli.py", "--problem", "-2", "2", "0.2");
  try {
    problemi_kur({ lambda: "-2", y0: "2", h: "0.2" });
    const k0 = "-0.1632044";
    assert.equal(v.satirlar[8].y, "0.0816022");
    for (const [kutular, metin, sinif, kutu] of [[{ k0 }, "0", "kendi", "k0"], [{ k0 }, "-0.0000", "kendi", "k0"],
                                                [{}, "0", "yanlis", null], [{ k0: "-0.163" }, "0", "yanlis", null]]) {
      const y = denetim.denetle(metin, "k1", v.satirlar, 8, kutular, v.tutulanlar);
      assert.deepEqual([y.sinif, y.kutu || null], [sinif, kutu], JSON.stringify([kutular, metin, y.ileti]));
    }
  } finally {
    problemi_kur();
  }
});

test("a student's own problem: in an exam's rounding a 0 is what rounds to it", () => {
  // dy/dx = −3·y, y(0) = 1, h = 0.2: row 17's y is 0.0000754 and its k1 −0.0000302. To four
  // decimals, as the student says they round, k1 is −0.0000: right in their rounding, and
  // consistent from their own yᵢ 0.0001 and k0 −0.0001. Unsaid, a 0 is still wrong.
  const v = model("adim_modeli.py", "--problem", "-3", "1", "0.2");
  const dort = { tur: "ondalik", n: 4 };
  try {
    problemi_kur({ lambda: "-3", y0: "1", h: "0.2" });
    for (const [kutular, metin, yuvarlama, tur] of [[{}, "-0.0000", dort, "sinav"], [{}, "-0.0000", null, "sifir"],
                                                   [{ yi: "0.0001", k0: "-0.0001" }, "-0.0000", dort, "sinav"],
                                                   [{}, "0", dort, "sifir"], [{}, "-0.00003", dort, "az"]]) {
      const y = denetim.denetle(metin, "k1", v.satirlar, 16, kutular, v.tutulanlar, yuvarlama);
      assert.equal(y.tur, tur, JSON.stringify([kutular, metin, yuvarlama, y.ileti]));
    }
  } finally {
    problemi_kur();
  }
});
