// What marking a class gives the teacher, from a small class whose verdicts the model gives
// (row 5: the table's k0 and k1; k0 without h, then k1 right from it; k1 cut, not rounded;
// row 6: k0 right to three digits, fewer than the four asked for by default; row 1: the sign
// turned in k0 by one student and in k1 by another), a duplicate, a row out of range and a
// name a spreadsheet would run: the marked file has every line, the grades file every
// student with every reason, the summary every count, each slip once.

import test from "node:test";
import assert from "node:assert/strict";
import { okuma } from "./okuma.js";
import * as notu from "../../../web/ogretmen_sayfasi/sinif_notu.js";
import * as cikti from "../../../web/ogretmen_sayfasi/sinif_ciktilari.js";
import { model } from "../yukle.js";
import { sinif_listesini_oku } from "../../../web/ogretmen_sayfasi/sinif_listesi.js";

const m = model("adim_modeli.py");
const SINIF = [
  "Numara;Ad Soyad;Satır;yi;k0;k1;k2;k3;y",
  "101;Ayşe Yılmaz;5;;-0,0670320;-0,0636804;;;",
  "101;Ayşe Yılmaz;6;;-0,0607;;;;",
  "102;Mehmet Öz;5;;-0,6703200;-0,03351600;;;",
  "103;=HYPERLINK(\"\"x\"\");5;;;-0,0636;;;".replace(/""/g, "\""),
  "103;=HYPERLINK(\"x\");5;;;;;;",
  "104;Can Er;40;;;;;;",
  "105;Deniz Ak;1;;0,1000;;;;",
  "106;Ece Su;1;;;0,095;;;",
].join("\r\n");

// The model says of these numbers, in row 5, what the summary and the files must show.
function modelde(k, metin, kutular = {}, i = 4) {
  return m.ogrenci.find((d) => d[0] === i && d[2] === k && d[3] === metin &&
    JSON.stringify(d[1]) === JSON.stringify(kutular));
}

function isaretle() {
  const satirlar = okuma.satirlari_ayikla(okuma.tabloyu_oku(SINIF));
  const ayar = notu.ayarlari_oku({});
  return { satirlar, notlar: satirlar.map((s) => notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar)) };
}

// A CSV line split back into fields, quotes undone.
const alanlar = (satir, ayirici) => [...satir.matchAll(new RegExp(
  "(?:^|" + ayirici + ")(\"(?:[^\"]|\"\")*\"|[^" + ayirici + "]*)", "g"))]
  .map((e) => e[1].replace(/^"(.*)"$/s, "$1").replace(/""/g, "\""));

test("the model's verdicts for the fixture's numbers", () => {
  assert.equal(modelde("k0", "-0.0670320")[4], "tablo");
  assert.equal(modelde("k1", "-0.0636804", { k0: "-0.0670320" })[4], "tablo");
  assert.deepEqual(modelde("k0", "-0.6703200").slice(4, 7), ["yanlis", "yanlis", ["h_yok"]]);
  assert.equal(modelde("k1", "-0.03351600", { k0: "-0.6703200" })[4], "kendi");
  assert.equal(modelde("k1", "-0.0636")[4], "kesik");
  assert.equal(modelde("k0", "-0.0607", {}, 5)[4], "az");
  assert.deepEqual(modelde("k0", "0.1000", {}, 0).slice(4, 7), ["yanlis", "yanlis", ["isaret"]]);
  assert.deepEqual(modelde("k1", "0.095", {}, 0).slice(4, 7), ["yanlis", "yanlis", ["isaret"]]);
});

// Each student is given two rows, the most any one has: 10 points at most.
const OLCU = { en_cok: 1000, adet: 2, satirlari: null };
// The table's values, as it prints them, that the reasons quote.
const tablodaki = (i, j) => m.satirlar[i].k[j];

test("the marked file: every line, in both forms, numbers plain, a formula never run", () => {
  const { satirlar, notlar } = isaretle();
  for (const [virgul, ayirici] of [[true, ";"], [false, ","]]) {
    const metin = cikti.isaretli_dosya(satirlar, notlar, virgul);
    assert.ok(metin.startsWith("\ufeff"));
    const hatlar = metin.slice(1).split("\r\n").filter(Boolean).map((h) => alanlar(h, ayirici));
    const b = hatlar[0];
    assert.deepEqual(b, cikti.ISARETLI_BASLIKLAR);
    assert.equal(hatlar.length, 9);
    const sutun = (h, ad) => h[b.indexOf(ad)];
    const yarim = virgul ? "0,5" : "0.5";
    assert.deepEqual(hatlar.slice(1).map((h) => sutun(h, "Dosya satırı")), ["2", "3", "4", "5", "6", "7", "8", "9"]);
    assert.deepEqual(hatlar.slice(1).map((h) => sutun(h, "Toplam")), ["2", "0", "1", yarim, "", "", "0", "0"]);
    const [ayse, ayse6, mehmet, cem, ikinci, can, deniz] = hatlar.slice(1);
    const kutu = (h, k) => [sutun(h, k + " türü"), sutun(h, k + " puanı"), sutun(h, k + " nedeni")];
    assert.deepEqual([sutun(ayse, "k0"), ...kutu(ayse, "k0")], [virgul ? "-0,0670320" : "-0.0670320",
                     "Doğru (tam puan)", "1", ""]);
    // No kind is a bare "Doğru" or "Yanlış", which a spreadsheet in Turkish takes for TRUE and FALSE.
    assert.ok(hatlar.slice(1).every((h) => h.every((x) => !/^(Doğru|Yanlış)$/.test(x))));
    assert.deepEqual([...kutu(mehmet, "k0"), ...kutu(mehmet, "k1")],
                     ["Yanlış (puan yok)", "0", "h ile çarpmayı unutmak", "Tutarlı (tam puan)", "1", ""]);
    assert.deepEqual(kutu(ayse6, "k0"), ["Kısmen doğru (puan yok)", "0", "az basamakla yazmak (en az 4 anlamlı basamak)"]);
    // A cut last digit earns half of the box by default.
    assert.deepEqual([sutun(cem, "Ad Soyad"), ...kutu(cem, "k1")],
                     ["'=HYPERLINK(\"x\")", "Kısmen doğru (kısmi puan)", yarim, "son rakamı yuvarlamak yerine kesmek"]);
    assert.deepEqual(kutu(deniz, "k0"), ["Yanlış (puan yok)", "0", "işareti ters almak"]);
    assert.match(sutun(ikinci, "Açıklama"), /^6\. satır: 103 numaralı öğrencinin 5\. satırı 5\. satırda da var/);
    assert.match(sutun(can, "Açıklama"), /^7\. satır: satır numarası “40”/);
    assert.equal(sutun(can, "Satır"), "");
  }
});

test("the grades file: a line per student, the points, the percentage, every reason", () => {
  const { satirlar, notlar } = isaretle();
  const metin = cikti.not_dosyasi(satirlar, notlar, OLCU);
  const hatlar = metin.slice(1).split("\r\n").filter(Boolean).map((h) => alanlar(h, ","));
  assert.deepEqual(hatlar[0], cikti.NOT_BASLIKLARI);
  assert.deepEqual(hatlar.slice(1).map((h) => h.slice(0, 3)),
                   [["101", "2", "20"], ["102", "1", "10"], ["103", "0.5", "5"], ["104", "0", "0"],
                    ["105", "0", "0"], ["106", "0", "0"]]);
  assert.equal(hatlar[1][3], "Toplam 2 / 10 puan (%20). 6. satır, k0 (0 / 1 puan): az basamakla yazmak " +
                             "(en az 4 anlamlı basamak); tablodaki değer " + tablodaki(5, 0) + ".");
  assert.equal(hatlar[2][3], "Toplam 1 / 10 puan (%10). 5. satır, k0 (0 / 1 puan): h ile çarpmayı unutmak; " +
                             "tablodaki değer " + tablodaki(4, 0) + ". Verilen satırlardan 1 satır notlandırılmadı: 0 puan.");
  assert.equal(hatlar[3][3], "Toplam 0.5 / 10 puan (%5). 5. satır, k1 (0.5 / 1 puan): son rakamı yuvarlamak " +
                             "yerine kesmek; tablodaki değer " + tablodaki(4, 1) + ". 6. dosya satırı notlandırılmadı. " +
                             "Verilen satırlardan 1 satır notlandırılmadı: 0 puan.");
  assert.equal(hatlar[4][3], "Toplam 0 / 10 puan (%0). 7. dosya satırı notlandırılmadı. " +
                             "Verilen satırlardan 2 satır notlandırılmadı: 0 puan.");
  // With a decimal comma, every number has one, whichever way it was typed or printed.
  const virgullu = cikti.not_dosyasi(satirlar, notlar, OLCU, true);
  assert.match(virgullu, /"Toplam 0,5 \/ 10 puan \(%5\)\. 5\. satır, k1 \(0,5 \/ 1 puan\): son rakamı yuvarlamak yerine kesmek; tablodaki değer -0,0636804\./);
  assert.match(virgullu, /\r\n103,0\.5,5,/);
});

test("the class summary: kinds by box, each slip once over the boxes, totals, lines not marked", () => {
  const { satirlar, notlar } = isaretle();
  const o = cikti.ozet(satirlar, notlar, OLCU);
  assert.deepEqual(o.kutular.k0, { "Doğru": 1, "Kısmen doğru": 1, "Yanlış": 2, "Boş": 2 });
  assert.deepEqual(o.kutular.k1, { "Doğru": 1, "Tutarlı": 1, "Kısmen doğru": 1, "Yanlış": 1, "Boş": 2 });
  assert.deepEqual(o.kutular.y, { "Boş": 6 });
  assert.deepEqual(o.yanlislar, [
    { ad: "işareti ters almak", sayi: 2, kez: 2, ogrenciler: ["105", "106"], kutular: ["k0", "k1"] },
    { ad: "az basamakla yazmak (en az 4 anlamlı basamak)", sayi: 1, kez: 1, ogrenciler: ["101"], kutular: ["k0"] },
    { ad: "h ile çarpmayı unutmak", sayi: 1, kez: 1, ogrenciler: ["102"], kutular: ["k0"] },
    { ad: "son rakamı yuvarlamak yerine kesmek", sayi: 1, kez: 1, ogrenciler: ["103"], kutular: ["k1"] }]);
  assert.deepEqual(o.dagilim, [{ toplam: 0, sayi: 3 }, { toplam: 50, sayi: 1 }, { toplam: 100, sayi: 1 },
                               { toplam: 200, sayi: 1 }]);
  assert.equal(o.notlanmayan, 2);
  assert.deepEqual(o.notlanmayanlar.map((n) => [n.satir_no, n.numara, n.ad]),
                   [[6, "103", "=HYPERLINK(\"x\")"], [7, "104", "Can Er"]]);
});

test("feedback sheets: a student's numbers, the table's where wrong, one separator, the checker's own sentence", () => {
  const { satirlar, notlar } = isaretle();
  const sayfalar = cikti.geri_bildirim_sayfalari(satirlar, notlar, OLCU, true);
  assert.deepEqual(sayfalar.map((s) => s.numara), ["101", "102", "103", "104", "105", "106"]);
  const mehmet = sayfalar[1];
  assert.deepEqual([mehmet.ad, mehmet.toplam, mehmet.en_cok, mehmet.yuzde], ["Mehmet Öz", 100, 1000, "10"]);
  assert.equal(mehmet.geri_bildirim, "Toplam 1 / 10 puan (%10). 5. satır, k0 (0 / 1 puan): h ile çarpmayı " +
    "unutmak; tablodaki değer " + tablodaki(4, 0).replace(".", ",") + ". Verilen satırlardan 1 satır notlandırılmadı: 0 puan.");
  const [satir] = mehmet.satirlar;
  assert.deepEqual([satir.satir, satir.satir_no, satir.toplam], [5, 4, 100]);
  assert.deepEqual(satir.kutular.map((k) => [k.ad, k.metin, k.dogrusu, k.sonuc, k.puan, k.tam, k.gerekce]),
                   [["k0", "-0,6703200", tablodaki(4, 0).replace(".", ","), "Yanlış (puan yok)", 0, 100,
                     "h ile çarpmayı unutmak"],
                    // Right for their own k0, not the table's: the table's value is beside it.
                    ["k1", "-0,03351600", tablodaki(4, 1).replace(".", ","), "Tutarlı (tam puan)", 100, 100, ""]]);
  // The sentence is the model's for these numbers, word for word, every decimal point a comma.
  const virgulle = (x) => x.replace(/(\d)\.(\d)/g, "$1,$2");
  assert.equal(satir.kutular[0].ileti, virgulle(modelde("k0", "-0.6703200")[8]));
  assert.equal(satir.kutular[1].ileti, virgulle(modelde("k1", "-0.03351600", { k0: "-0.6703200" })[8]));
  assert.ok(!/\d\.\d/.test(JSON.stringify(sayfalar)), "a decimal point left on a sheet");
  // Lines not marked are on the sheet with why.
  assert.match(sayfalar[2].satirlar[1].neden, /^6\. satır: 103 numaralı/);
  assert.equal(sayfalar[3].satirlar[0].satir, null);
  // With points, every decimal a point.
  const noktali = cikti.geri_bildirim_sayfalari(satirlar, notlar, OLCU, false);
  assert.equal(noktali[1].satirlar[0].kutular[0].metin, "-0.6703200");
  assert.ok(!/\d,\d/.test(JSON.stringify(noktali.map((x) => x.satirlar))), "a decimal comma left on a sheet");
});

test("the course's participants: a student not among them named, and left out of the grades file", () => {
  const { satirlar, notlar } = isaretle();
  // Moodle's participants download, as it is; 104 is not in the course, 107 handed nothing in.
  const { ogrenciler, hatalar } = sinif_listesini_oku([
    "First name,Last name,ID number,Email address,Roles,Groups,Last access to course",
    "Ayşe,Yılmaz,101,a@ornek.edu.tr,Student,No groups,1 day",
    "Mehmet,Öz,102,m@ornek.edu.tr,Student,No groups,1 day",
    "Cem,Kaya,103,c@ornek.edu.tr,Student,No groups,Never",
    "Deniz,Ak,105,d@ornek.edu.tr,Student,No groups,1 day",
    "Ece,Su,106,e@ornek.edu.tr,Student,No groups,1 day",
    "Fatma,Şen,107,f@ornek.edu.tr,Student,No groups,Never",
  ].join("\n"));
  assert.deepEqual(hatalar, []);
  assert.deepEqual(cikti.karsilastir(cikti.ogrenciler(satirlar, notlar), ogrenciler),
                   { bilinmeyenler: [{ numara: "104", ad: "Can Er" }], eksikler: [{ numara: "107", ad: "Fatma Şen" }] });
  const numaralar = (metin) => metin.slice(1).split("\r\n").filter(Boolean).slice(1).map((h) => alanlar(h, ",")[0]);
  assert.deepEqual(numaralar(cikti.not_dosyasi(satirlar, notlar, OLCU, false, ogrenciler)),
                   ["101", "102", "103", "105", "106"]);
  assert.deepEqual(numaralar(cikti.not_dosyasi(satirlar, notlar, OLCU)), ["101", "102", "103", "104", "105", "106"]);
});

test("numbers a spreadsheet cut: right numbers a trailing 0 short, and a three-digit exponent, said once each", () => {
  // The table's values whose four significant digits end in 0, as a spreadsheet keeps them
  // when it drops that 0: three significant digits, one short of the four asked for.
  const kesikler = [];
  m.satirlar.forEach((s, i) => s.k.forEach((k, j) => {
    const dort = Number(k).toPrecision(4);
    if (dort.endsWith("0") && !dort.endsWith("00")) kesikler.push([i, "k" + j, dort.slice(0, -1).replace(".", ",")]);
  }));
  assert.ok(kesikler.length >= 4, kesikler.length);
  const satirlar_ = kesikler.slice(0, 4).map(([i, k, metin], j) => ({ satir_no: j + 2, numara: String(300 + j), ad: "",
    i, kutular: { [k]: metin }, hatalar: [], neden: null }));
  // And one number shown in a column too narrow, as -5,49E-02.
  satirlar_.push({ satir_no: 6, numara: "399", ad: "", i: 6, hatalar: [], neden: null,
                   kutular: { k0: Number(m.satirlar[6].k[0]).toExponential(2).replace(".", ",").replace("e", "E") } });
  const ayar = notu.ayarlari_oku({});
  const notlar = satirlar_.map((s) => notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar));
  // Each a digit short earned nothing for its digits, and is seen to be a 0 dropped.
  assert.deepEqual(notlar.slice(0, 4).map((n) => Object.values(n.kutular)[0]).map((k) => [k.neden, k.sifiri_dusmus]),
                   Array(4).fill(["az basamak", true]));
  const o = cikti.ozet(satirlar_, notlar, OLCU);
  assert.deepEqual([o.kisalmis.sifir.length, o.kisalmis.us.map((u) => u.numara)], [4, ["399"]]);
  assert.equal(o.kisalma.length, 2);
  assert.match(o.kisalma[0], /^4 kutudaki sayı, sondaki bir 0’ı düşmüş doğru bir sayı gibi \(örneğin 300 numaralı/);
  assert.match(o.kisalma[1], /^1 kutudaki sayı üslü biçimde üç ya da daha az basamakla yazılmış \(örneğin 399 numaralı/);
  for (const u of o.kisalma) assert.match(u, /“Metin” olarak biçimlendirin/);
  // Written with the 0, or to five digits, nothing is said; nor of two such boxes alone.
  const tam = satirlar_.slice(0, 4).map((s) => Object.assign({}, s, { kutular: Object.fromEntries(
    Object.entries(s.kutular).map(([k, v]) => [k, v + "0"])) }));
  const tam_notlar = tam.map((s) => notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar));
  assert.deepEqual(cikti.ozet(tam, tam_notlar, OLCU).kisalma, []);
  assert.deepEqual(cikti.ozet(satirlar_.slice(0, 2), notlar.slice(0, 2), OLCU).kisalma, []);
  // Forty numbers with decimals, none ending in 0, three of them too short: the zeros a
  // spreadsheet drops, though none is a right number a 0 short. One 0 typed, and nothing is said.
  const uclu = [];
  m.satirlar.forEach((s, i) => s.k.forEach((k, j) => {
    if (uclu.length < 40) uclu.push([i, "k" + j, String(Number(Number(k).toPrecision(j === 0 ? 3 : 6)))]);
  }));
  const sifirsiz = (liste) => liste.map(([i, k, metin], j) => ({ satir_no: j + 2, numara: String(500 + j), ad: "", i,
    kutular: { [k]: metin }, hatalar: [], neden: null }));
  const hic_sifirsiz = sifirsiz(uclu.filter(([, , metin]) => !metin.endsWith("0")));
  const hic_notlar = hic_sifirsiz.map((s) => notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar));
  const hic = cikti.ozet(hic_sifirsiz, hic_notlar, OLCU);
  assert.ok(hic.kisalmis.ondalikli >= cikti.EN_AZ_ONDALIKLI, hic.kisalmis.ondalikli);
  assert.ok(hic.kisalmis.az.length >= cikti.EN_AZ_SIFIRSIZ, hic.kisalmis.az.length);
  assert.equal(hic.kisalma.length, 1);
  assert.match(hic.kisalma[0], /^Dosyadaki \d+ ondalıklı sayının hiçbiri 0 ile bitmiyor ve \d+ kutu az basamakla/);
  const biri = hic_sifirsiz.map((s, j) => (j === 1 ? Object.assign({}, s, { kutular: Object.fromEntries(
    Object.entries(s.kutular).map(([k, v]) => [k, v + "0"])) }) : s));
  const biri_notlar = biri.map((s) => notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar));
  assert.deepEqual(cikti.ozet(biri, biri_notlar, OLCU).kisalma, []);
  // The class's own summary, of the model's cases, says nothing of it.
  const { satirlar, notlar: sinif_notlari } = isaretle();
  assert.deepEqual(cikti.ozet(satirlar, sinif_notlari, OLCU).kisalma, []);
});
