// A lecturer's class marked as a fair examiner marks it: 41 students, 120 lines, three rows
// given to each and three students who handed in two, drawn from the model's cases of every
// kind. Each case's box is worth what the examiner's scheme below gives its kind, written
// from the marking's rules, not read from the page: a right number, or one right for the
// student's own numbers, earns the box if written with four significant digits (the
// table's own value always); a last digit cut earns half; anything else nothing. Every box
// that earns less than its point says why in the marked file, on the sheet and in the
// feedback; a row given and not handed in earns nothing and is named; and the totals, the
// maximum and the percentages follow. In both forms of the file, Turkish and English.

import test from "node:test";
import assert from "node:assert/strict";
import { okuma } from "./okuma.js";
import { satirlari_notla } from "../../../web/ogretmen_sayfasi/sinif_notlama.js";
import { model } from "../yukle.js";

const m = model("adim_modeli.py");
const KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"];
const ADI = { yi: "yᵢ", k0: "k0", k1: "k1", k2: "k2", k3: "k3", y: "yᵢ₊₁" };

// Significant digits as written, trailing zeros too.
const anlamli = (metin) => metin.replace(/^[-+\u2212]/, "").replace(/e.*$/i, "").replace(/[.,]/, "")
  .replace(/^0+/, "").length;

// The examiner's scheme, in hundredths of a point, for the model's case d = [i, boxes, box,
// text, kind, class, slips].
function sinav_puani([, , kutu, metin, tur, sinif]) {
  if (kutu === "yi") return 0;
  const yeter = anlamli(metin) >= 4;
  if (sinif === "dogru") return tur === "tablo" || yeter ? 100 : 0;
  if (sinif === "kendi" || (sinif === "kismen" && tur === "az")) return yeter ? 100 : 0;
  if (sinif === "kismen" && tur === "kesik") return 50;
  return 0;
}

// What the reason of a box the examiner marks down must say, by its kind, where it is plain.
function beklenen_neden([, , , metin, tur, sinif, yanlislar]) {
  if (tur === "kesik") return /son rakamı yuvarlamak yerine kesmek/;
  if (["dogru", "kendi"].includes(sinif) || tur === "az") return anlamli(metin) < 4 ? /az basamakla yazmak/ : null;
  if (tur === "yanlis" && yanlislar.length === 1 && yanlislar[0] === "h_yok") return /h ile çarpmayı unutmak/;
  if (tur === "yanlis" && yanlislar.length === 0) return /anlamlı rakamı yanlış/;
  if (tur === "gecersiz") return /sayı yerine başka bir şey yazmak/;
  return /./;
}

// 120 cases, every kind among them, each a line of a student who has not that row yet: 38
// students with three lines, three with two.
function sinif() {
  const turler = [...new Set(m.ogrenci.map((d) => d[5] + "/" + d[4]))].sort();
  const durumlar = [];
  for (let k = 0; durumlar.length < 120; k++) {
    const tur = turler[k % turler.length];
    // An empty cell is no answer in a class's file.
    const bu_tur = m.ogrenci.filter((d) => d[5] + "/" + d[4] === tur && d[3].trim() !== "");
    durumlar.push(bu_tur[(k * 7919) % bu_tur.length]);
  }
  const ogrenciler = Array.from({ length: 41 }, (_, o) => ({ numara: "02202" + String(o).padStart(5, "0"),
    ad: "Öğrenci " + o, en_cok: o < 3 ? 2 : 3, satirlar: [] }));
  const satirlar = [];
  for (const d of durumlar) {
    const o = ogrenciler.find((x) => x.satirlar.length < x.en_cok && !x.satirlar.includes(d[0]));
    o.satirlar.push(d[0]);
    satirlar.push({ o, d });
  }
  assert.ok(ogrenciler.every((o) => o.satirlar.length === o.en_cok));
  return satirlar;
}

const CSV_SATIRI = (ayirici, virgul) => ({ o, d }) => {
  const kutular = Object.assign({}, d[1], { [d[2]]: d[3] });
  return [o.numara, o.ad, String(d[0] + 1)].concat(KUTULAR.map((k) => {
    const v = kutular[k] ?? "";
    return virgul && /^[-\d.]+$/.test(v) ? v.replace(".", ",") : v;
  })).map((h) => (h.includes(ayirici) || h.includes("\"") ? "\"" + h.replace(/"/g, "\"\"") + "\"" : h)).join(ayirici);
};

for (const [bicim, ayirici, virgul] of [["Turkish", ";", true], ["English", ",", false]]) {
  test("the lecturer's class, " + bicim + ": every mark the examiner's, every reason in all three places", async () => {
    const cizilen = sinif();
    const metin = ["Numara", "Ad Soyad", "Satır", "yi", "k0", "k1", "k2", "k3", "yi+1"].join(ayirici) + "\r\n" +
      cizilen.map(CSV_SATIRI(ayirici, virgul)).join("\r\n");
    const satirlar = okuma.satirlari_ayikla(okuma.tabloyu_oku(metin));
    const s = await satirlari_notla(satirlar, { satir: "3" }, () => ({ satirlar: m.satirlar, tutulanlar: m.tutulanlar }));
    assert.equal(s.en_cok, 1500);
    const isaretli = s.dosyalar.isaretli_nokta.slice(1).split("\r\n").filter(Boolean);
    const baslik = isaretli[0].split(",");
    const notlar = new Map(s.dosyalar.notlar.slice(1).split("\r\n").filter(Boolean).slice(1)
      .map((h) => /^([^,]*),([^,]*),([^,]*),(.*)$/.exec(h).slice(1)).map(([n, p, y, g]) => [n, { p, y, g }]));
    const sayfalar = new Map(s.sayfalar.map((x) => [x.numara, x]));
    const toplamlar = new Map();
    cizilen.forEach(({ o, d }, j) => {
      const yer = bicim + " line " + (j + 2) + " " + JSON.stringify(d.slice(0, 7));
      const n = s.notlar[j];
      assert.equal(s.satirlar[j].neden, null, yer);
      const kutu = n.kutular[d[2]];
      assert.ok(kutu, yer + " " + JSON.stringify(s.satirlar[j]));
      assert.equal(kutu.puan, sinav_puani(d), yer);
      toplamlar.set(o.numara, (toplamlar.get(o.numara) || 0) + n.toplam);
      if (kutu.puan >= kutu.tam) return;
      // Why, in the marked file, on the sheet and in the feedback, with the table's value.
      const beklenen = beklenen_neden(d);
      assert.match(kutu.gerekce, beklenen, yer);
      const hucreler = isaretli[j + 1].match(/("(?:[^"]|"")*"|[^,]*)(,|$)/g).map((h) => h.replace(/,$/, "")
        .replace(/^"(.*)"$/s, "$1").replace(/""/g, "\""));
      assert.equal(hucreler[baslik.indexOf(ADI[d[2]] + " nedeni")], kutu.gerekce, yer);
      const sayfa_kutusu = sayfalar.get(o.numara).satirlar.find((x) => x.satir_no === j + 2).kutular
        .find((x) => x.ad === ADI[d[2]]);
      assert.match(sayfa_kutusu.gerekce, beklenen, yer);
      assert.ok(sayfa_kutusu.dogrusu !== null || d[2] === "y", yer);
      const geri = notlar.get(o.numara).g;
      assert.ok(geri.includes((d[0] + 1) + ". satır, " + ADI[d[2]] + " (" + String(kutu.puan / 100).replace(".", ",") +
        " / 1 puan): " + sayfa_kutusu.gerekce), yer + ": " + geri);
    });
    // Each student's total, out of three rows' worth, and the row not handed in named.
    for (const [numara, toplam] of toplamlar) {
      const satir = notlar.get(numara);
      assert.equal(Number(satir.p) * 100, toplam, numara);
      assert.equal(Number(satir.y), Math.round(toplam * 10000 / 1500) / 100, numara);
      assert.equal(satir.g.includes("Verilen satırlardan 1 satır notlandırılmadı: 0 puan."),
                   ["0220200000", "0220200001", "0220200002"].includes(numara), numara);
    }
    // Student numbers keep their leading zeros in the grades file.
    assert.deepEqual([...notlar.keys()].slice(0, 2), ["0220200000", "0220200001"]);
  });
}
