// A class's answers read and marked: files in the forms teachers' tools save (a comma and a
// decimal point in UTF-8 with a byte-order mark, a semicolon and a decimal comma in
// Windows-1254, cells pasted with tabs), headers in Turkish and English or none, lines that
// cannot be marked named by their number, and every mark the same verdict that the
// single-student checker, and the independent model, give those numbers in that row.

import test from "node:test";
import assert from "node:assert/strict";
import { okuma } from "./okuma.js";
import * as notu from "../../../web/ogretmen_sayfasi/sinif_notu.js";
import * as denetim from "../../../web/denetim/denetim.js";
import * as notlama from "../../../web/ogretmen_sayfasi/sinif_notlama.js";
import * as notlama_ciktilari from "../../../web/ogretmen_sayfasi/sinif_ciktilari.js";
import { model, python } from "../yukle.js";

const m = model("adim_modeli.py");
const KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"];

// Text as Python's own codec writes it in Windows-1254, as bytes.
const cp1254 = (metin) => Uint8Array.from(python(
  "import json,sys; print(json.dumps(list(" + JSON.stringify(metin) + ".encode('cp1254'))))"));
const utf8_bom = (metin) => Uint8Array.from([0xef, 0xbb, 0xbf, ...new TextEncoder().encode(metin)]);

// The three forms: how a line's cells are joined, how a number is written.
const BICIMLER = {
  "comma, decimal point, UTF-8 with BOM": {
    baslik: ["Student ID", "Name", "Row", "y_i", "k0", "k1", "k2", "k3", "y_{i+1}"],
    satir: (h) => h.map((x) => (/[",\n]/.test(x) ? "\"" + x.replace(/"/g, "\"\"") + "\"" : x)).join(","),
    sayi: (x) => x, bayt: utf8_bom, ayirici: ",", son: "\r\n",
  },
  "semicolon, decimal comma, Windows-1254": {
    baslik: ["Öğrenci No", "Adı Soyadı", "Satır", "yᵢ", "k0", "k1", "k2", "k3", "yᵢ₊₁"]
      .map((b) => b.replace("ᵢ₊₁", "i+1").replace("ᵢ", "i")),
    satir: (h) => h.map((x) => (/[";\n]/.test(x) ? "\"" + x.replace(/"/g, "\"\"") + "\"" : x)).join(";"),
    sayi: (x) => x.replace(".", ","), bayt: cp1254, ayirici: ";", son: "\r\n",
  },
  "cells pasted, tab-separated": {
    baslik: ["Numara", "Ad Soyad", "Satır", "yᵢ", "k0", "k1", "k2", "k3", "yᵢ₊₁"],
    satir: (h) => h.join("\t"), sayi: (x) => x, bayt: null, ayirici: "\t", son: "\n",
  },
};
const ADLAR = ["Şükrü Öztürk", "İpek Çağlar", "Ayşe Yılmaz", "Jane \"JJ\" Doe, Jr."];

// The model's cases as a class's file in form `b`: a student per case, its box and the
// boxes beside it in the case's row.
function sinif_dosyasi(b, durumlar) {
  const satirlar = [b.satir(b.baslik)];
  durumlar.forEach(([i, kutular, ad, metin], j) => {
    const hepsi = Object.assign({}, kutular, { [ad]: metin });
    const ogrenci_adi = ADLAR[j % ADLAR.length].replace(b.ayirici === ";" ? /"/g : /$^/, "");
    satirlar.push(b.satir([String(1000 + j), ogrenci_adi, String(i + 1),
      ...KUTULAR.map((k) => (hepsi[k] === undefined ? "" : b.sayi(hepsi[k])))]));
  });
  const metin = satirlar.join(b.son) + b.son;
  return b.bayt ? okuma.metni_coz(b.bayt(metin)).metin : metin;
}

test("every case of the model, in each form: the model's verdict, the single checker's marks", () => {
  const ayar = notu.ayarlari_oku({});
  const adlar = Object.keys(BICIMLER);
  const gruplar = adlar.map(() => []);
  // Numbers with a sign or a mark Windows-1254 has no byte for go to the UTF-8 forms.
  const yazilamaz = (d) => /[^\x00-\xffğĞşŞıİ]/.test(JSON.stringify(d.slice(0, 4)));
  let j = 0;
  for (const d of m.ogrenci.filter((d) => d[4] !== "gecersiz")) {
    const g = j++ % adlar.length;
    gruplar[g === 1 && yazilamaz(d) ? 0 : g].push(d);
  }
  adlar.forEach((ad_b, g) => {
    const b = BICIMLER[ad_b];
    const durumlar = gruplar[g];
    const okunan = okuma.tabloyu_oku(sinif_dosyasi(b, durumlar));
    assert.equal(okunan.ayirici, b.ayirici, ad_b);
    assert.deepEqual(okunan.esleme, Object.fromEntries(okuma.ALANLAR.map((a, j) => [a, j])), ad_b);
    const satirlar = okuma.satirlari_ayikla(okunan);
    assert.equal(satirlar.length, durumlar.length, ad_b);
    satirlar.forEach((s, j) => {
      const [i, kutular, ad, metin, tur, sinif] = durumlar[j];
      const yer = ad_b + ", line " + s.satir_no + ": row " + (i + 1) + " " + ad + " " + metin;
      assert.equal(s.satir_no, j + 2, yer);
      assert.equal(s.neden, null, yer);
      assert.equal(s.ad, ADLAR[j % ADLAR.length].replace(b.ayirici === ";" ? /"/g : /$^/, ""), yer);
      const n = notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar);
      assert.equal(n.kutular[ad].yargi.tur, tur, yer + ": " + n.kutular[ad].yargi.ileti);
      assert.equal(n.kutular[ad].yargi.sinif, sinif, yer);
      // Every box as the page's checker says of it, typed as the file has it into that row
      // with the others.
      const hepsi = Object.fromEntries(Object.entries(Object.assign({}, kutular, { [ad]: metin }))
        .map(([k, v]) => [k, b.sayi(v)]));
      for (const k of Object.keys(hepsi)) {
        const tek = denetim.denetle(hepsi[k], k, m.satirlar, i, hepsi, m.tutulanlar);
        assert.equal(n.kutular[k].yargi.ileti, tek.ileti, yer + " box " + k);
      }
    });
  });
});

test("a lecturer's lines read as the student worked them, as the student's page reads them", () => {
  // Row 19 worked from yᵢ rounded to four digits with the yᵢ box left empty; and the printed
  // k0..k2 in the boxes k1..k3, as the textbook numbers them (the model's cases).
  const yi_bos = m.okuma.find(([i, k, b]) => i === 18 && b.yi && b.yi[0] === "okuma");
  const kitap = m.okuma.find(([i, k, b]) => i === 18 && b.k0 && b.k0[0] === "okuma");
  const b = BICIMLER["comma, decimal point, UTF-8 with BOM"];
  const metin = [b.baslik].concat([yi_bos, kitap].map(([i, kutular], j) =>
    [String(2000 + j), ADLAR[j], String(i + 1), ...KUTULAR.map((k) => kutular[k] || "")]))
    .map(b.satir).join(b.son) + b.son;
  const satirlar = okuma.satirlari_ayikla(okuma.tabloyu_oku(metin));
  const ayar = notu.ayarlari_oku({});
  [yi_bos, kitap].forEach(([i, kutular, beklenen], j) => {
    const n = notu.satiri_notla(satirlar[j], m.satirlar, m.tutulanlar, ayar);
    for (const k of Object.keys(kutular)) {
      assert.deepEqual([n.kutular[k].yargi.tur, n.kutular[k].yargi.ileti], [beklenen[k][0], beklenen[k][2]], k);
      assert.equal(n.kutular[k].puan, 100, k + ": " + n.kutular[k].yargi.ileti);
    }
    // The reading said once, in the feedback too.
    const not = Object.values(beklenen).find(([tur]) => tur === "okuma")[2];
    assert.deepEqual(n.okumalar, [not]);
    const o = { toplam: n.toplam, satirlar: [{ satir: satirlar[j], not: n }] };
    assert.ok(notlama_ciktilari.geri_bildirim(o, 500).includes("19. satır: " + not));
  });
});

test("headers: Turkish, English, the textbook's k1..k4, none, or mapped by the teacher", () => {
  const satir = "1001;Ali;2;;-0,0904837;-0,0859596;-0,0861858;-0,0818652;0,818731";
  const esleme = (metin, e = null) => okuma.tabloyu_oku(metin, e).esleme;
  const sirali = Object.fromEntries(okuma.ALANLAR.map((a, j) => [a, j]));
  for (const baslik of ["Öğrenci Numarası;İsim;SATIR;Kendi yi;k0;k1;k2;k3;y",
                        "Student number;Full name;Row;Own y_i;K0;K1;K2;K3;y(i+1)".replace("y(i+1)", "yi+1"),
                        "No;Ad;Adım;y0;k1;k2;k3;k4;Yeni y"]) {
    assert.deepEqual(esleme(baslik + "\n" + satir), sirali, baslik);
  }
  // No header: the columns in the order of the file's description.
  const basliksiz = okuma.tabloyu_oku(satir + "\n");
  assert.equal(basliksiz.baslik, null);
  assert.deepEqual(basliksiz.esleme, sirali);
  // Columns in another order, mapped by the teacher, the header line kept apart.
  const baska = "Satır;Numara;y;k3;k2;k1;k0\n2;1001;0,818731;-0,0818652;-0,0861858;-0,0859596;-0,0904837\n";
  const e = { satir: 0, numara: 1, y: 2, k3: 3, k2: 4, k1: 5, k0: 6 };
  const okunan = okuma.tabloyu_oku(baska, e);
  assert.equal(okunan.satirlar.length, 1);
  const [s] = okuma.satirlari_ayikla(okunan);
  assert.deepEqual(s.kutular, { k0: "-0,0904837", k1: "-0,0859596", k2: "-0,0861858",
                                k3: "-0,0818652", y: "0,818731" });
  const n = notu.satiri_notla(s, m.satirlar, m.tutulanlar, notu.ayarlari_oku({}));
  assert.deepEqual(KUTULAR.slice(1).map((k) => n.kutular[k].yargi.tur), Array(5).fill("tablo"));
  assert.equal(n.toplam, 500);
  // Headers the reader does not know, mapped by the teacher: the line of names is no line of
  // the class. A first line that is the class's own stays, its row a number or a box one.
  const bilinmeyen = "Kimlik;Başlangıç;Dördüncü;Üçüncü;İkinci;Birinci;Sıra\n" +
                     "1001;0,818731;-0,0818652;-0,0861858;-0,0859596;-0,0904837;2\n";
  const e2 = { numara: 0, y: 1, k3: 2, k2: 3, k1: 4, k0: 5, satir: 6 };
  const adlar = okuma.tabloyu_oku(bilinmeyen, e2);
  assert.deepEqual([adlar.baslik[0], adlar.satirlar.length], ["Kimlik", 1]);
  assert.equal(okuma.tabloyu_oku(bilinmeyen.split("\n")[1] + "\n", e2).satirlar.length, 1);
  assert.equal(okuma.tabloyu_oku("1001;-0,09;;;;;ikinci\n", e2).satirlar.length, 1);
});

test("bytes: UTF-8 with and without a BOM, Windows-1254, each read with its Turkish letters", () => {
  const metin = "Numara;Ad Soyad;Satır\n1;Şükrü Öztürk Ğİığ;1\n";
  for (const [bayt, kodlama] of [[utf8_bom(metin), "UTF-8 (BOM ile)"],
                                  [new TextEncoder().encode(metin), "UTF-8"],
                                  [cp1254(metin), "Windows-1254"]]) {
    const c = okuma.metni_coz(bayt);
    assert.equal(c.kodlama, kodlama);
    assert.equal(c.metin, metin);
    assert.equal(okuma.satirlari_ayikla(okuma.tabloyu_oku(c.metin))[0].ad, "Şükrü Öztürk Ğİığ");
  }
});

test("lines that cannot be marked: each named by its line, none dropped", () => {
  const metin = [
    "Numara;Ad;Satır;yi;k0;k1;k2;k3;y",                  // 1
    "1;\"Ali\nVeli\";1;;-0,1;;;;",                      // 2-3: a name over two lines
    "",                                                  // 4
    "2;Can;31;;;;;;",                                    // 5
    "3;Cem;0;;;;;;",                                     // 6
    "4;Efe;iki;;;;;;",                                   // 7
    "5;Ece;3",                                           // 8
    ";Nur;3;;;;;;",                                      // 9
    "6;Ela;4;;abc;;;;",                                  // 10
    "7;Ada;5;;;;;;",                                     // 11
    "7;Ada;5;;-0,067032;;;;",                            // 12
    "7;Ada;6;;;;;;",                                     // 13
  ].join("\r\n");
  const s = okuma.satirlari_ayikla(okuma.tabloyu_oku(metin));
  const beklenen = [
    [2, null, []],
    [5, "5. satır: satır numarası “31”; 1 ile 30 arasında bir tam sayı olmalı.", []],
    [6, "6. satır: satır numarası “0”; 1 ile 30 arasında bir tam sayı olmalı.", []],
    [7, "7. satır: satır numarası “iki”; 1 ile 30 arasında bir tam sayı olmalı.", []],
    [8, "8. satır: sütun eksik (yᵢ, k0, k1, k2, k3, yᵢ₊₁): 3 sütun var.", []],
    [9, "9. satır: öğrenci numarası yok.", []],
    [10, null, ["10. satır: k0 bir sayı değil (“abc”)."]],
    [11, null, []],
    [12, "12. satır: 7 numaralı öğrencinin 5. satırı 11. satırda da var; yalnızca ilki notlandırıldı.", []],
    [13, null, []],
  ];
  assert.deepEqual(s.map((x) => [x.satir_no, x.neden, x.hatalar]), beklenen);
  // A box that is no number earns nothing and the rest of its line is marked.
  const ayar = notu.ayarlari_oku({});
  const on = notu.satiri_notla(s[6], m.satirlar, m.tutulanlar, ayar);
  assert.deepEqual([on.kutular.k0.neden, on.kutular.k0.puan, on.kutular.k0.adlar, on.toplam],
                   ["sayı değil", 0, ["sayı yerine başka bir şey yazmak"], 0]);
  assert.deepEqual(notu.satiri_notla(s[1], m.satirlar, m.tutulanlar, ayar), { kutular: {}, toplam: null,
                                                                           okumalar: [] });
  // A file with no column for the row: every line says so.
  const sutunsuz = okuma.satirlari_ayikla(okuma.tabloyu_oku("1;Ali;-0,1\n", { numara: 0, ad: 1, k0: 2 }));
  assert.deepEqual(sutunsuz.map((x) => x.neden), ["1. satır: dosyada satır sütunu yok."]);
});

// The first of the model's cases with the verdict `tur` (and, with `yanlisli`, a slip named).
const ilk = (tur, kosul = () => true) => m.ogrenci.find((d) => d[4] === tur && kosul(d));

test("points: each kind of verdict by the settings, in hundredths, and the digits asked for", () => {
  const durumlar = {
    tablo: ilk("tablo"), dogru: ilk("dogru"), az: ilk("az", (d) => d[3].replace(/^[-+]?[0.]*/, "").replace(/\D/g, "").length >= 4),
    kendi: ilk("kendi"), kesik: ilk("kesik"), erken: ilk("erken"), basamak: ilk("basamak"),
    yanlis_adli: ilk("yanlis", (d) => d[6].length > 0), on_kat: ilk("on_kat"), gercek: ilk("gercek"),
    yanlis: ilk("sifir"),
  };
  const ayarlar = [
    // A cut last digit earns half by default: every digit before it is right.
    [{}, { tablo: 100, dogru: 100, az: 100, kendi: 100, kesik: 50, erken: 0, basamak: 0, yanlis_adli: 0,
           on_kat: 0, gercek: 0, yanlis: 0 }],
    [{ puanlar: { k0: "2", k1: "2", k2: "2", k3: "2", y: "2" }, kendi: "yarim", kesinti: "0,5" },
     { tablo: 200, dogru: 200, az: 200, kendi: 100, kesik: 100, erken: 150, basamak: 150, yanlis_adli: 150,
       on_kat: 0, gercek: 0, yanlis: 0 }],
    // The table's value as printed is all the digits it has: it is never too few.
    [{ kendi: "yok", kesik: "yok", kesinti: "0.25", en_az: { tur: "anlamli", n: 30 } },
     { tablo: 100, dogru: 0, az: 0, kendi: 0, kesik: 0, erken: 75, basamak: 75, yanlis_adli: 75, on_kat: 0,
       gercek: 0, yanlis: 0 }],
  ];
  for (const [a, beklenen] of ayarlar) {
    const ayar = notu.ayarlari_oku(a);
    for (const [ad, [i, kutular, kutu, metin]] of Object.entries(durumlar)) {
      const s = { satir_no: 2, numara: "1", ad: "", i, kutular: Object.assign({}, kutular, { [kutu]: metin }),
                  hatalar: [], neden: null };
      const n = notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar);
      assert.equal(n.kutular[kutu].puan, beklenen[ad], JSON.stringify(a) + " " + ad + " " + metin);
    }
  }
  // A box that earns less than its points says why, and the table's value where it is not
  // right; a box that earns them all says nothing.
  for (const a of ayarlar.map(([x]) => notu.ayarlari_oku(x))) {
    for (const [ad, [i, kutular, kutu, metin]] of Object.entries(durumlar)) {
      const s = { satir_no: 2, numara: "1", ad: "", i, kutular: Object.assign({}, kutular, { [kutu]: metin }),
                  hatalar: [], neden: null };
      const k = notu.satiri_notla(s, m.satirlar, m.tutulanlar, a).kutular[kutu];
      if (k.puan < k.tam) assert.notEqual(k.gerekce, "", ad + " " + metin);
      if (["tablo", "dogru", "az"].includes(ad) && k.puan === k.tam) assert.equal(k.dogrusu, null, ad);
      else assert.match(k.dogrusu, /^-?\d\.\d+(e-\d+)?$/, ad);
    }
  }
  // Each kind that is a slip of its own is named in the teacher's files; a right one never.
  const ayar = notu.ayarlari_oku({});
  for (const [ad, [i, kutular, kutu, metin]] of Object.entries(durumlar)) {
    const s = { satir_no: 2, numara: "1", ad: "", i, kutular: Object.assign({}, kutular, { [kutu]: metin }),
                hatalar: [], neden: null };
    const adlar = notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar).kutular[kutu].adlar;
    assert.equal(adlar.length > 0, !["tablo", "dogru", "az", "kendi", "yanlis"].includes(ad), ad + ": " + adlar);
  }
  // Decimals asked for: "-0.0670" has four, "-0.067" three.
  const ondalik = notu.ayarlari_oku({ en_az: { tur: "ondalik", n: 4 } });
  const satir = (metin) => ({ satir_no: 2, numara: "1", ad: "", i: 4, kutular: { k0: metin }, hatalar: [], neden: null });
  assert.equal(notu.satiri_notla(satir("-0.0670"), m.satirlar, m.tutulanlar, ondalik).toplam, 100);
  assert.equal(notu.satiri_notla(satir("-0.067"), m.satirlar, m.tutulanlar, ondalik).toplam, 0);
  // Row 1's k0 is -0.1 exactly, as the table prints it; -0.10 is the same to more digits.
  const ilk_satir = (metin) => ({ satir_no: 2, numara: "1", ad: "", i: 0, kutular: { k0: metin }, hatalar: [], neden: null });
  for (const metin of ["-0,1", "-0.1", "-0.10"]) {
    assert.equal(notu.satiri_notla(ilk_satir(metin), m.satirlar, m.tutulanlar, notu.ayarlari_oku({})).toplam, 100, metin);
  }
  assert.throws(() => notu.ayarlari_oku({ kesinti: "1.005" }), RangeError);
  assert.deepEqual([250, 300, 5, 0, 1010].map((p) => notu.puan_metni(p)), ["2.5", "3", "0.05", "0", "10.1"]);
  assert.equal(notu.puan_metni(250, true), "2,5");
});

test("one pass over a class: progress as it goes, and the most a student's lines can earn", async () => {
  const satir = (o, n) => [o, "Ad", n, "", "-0,0670320", "", "", "", ""].join(";");
  // 120 lines of 60 students, two rows each; one student with three.
  const hatlar = ["Numara;Ad Soyad;Satır;yi;k0;k1;k2;k3;y"];
  for (let o = 0; o < 60; o++) hatlar.push(satir(o, 5), satir(o, 6));
  hatlar.push(satir(0, 7));
  const ilerleme = [];
  const s = await notlama.sinifi_notla(hatlar.join("\n"), null, { puanlar: { k0: "2" } },
    { satirlar: m.satirlar, tutulanlar: m.tutulanlar }, (bitti, toplam) => ilerleme.push([bitti, toplam]));
  assert.deepEqual(ilerleme, [[50, 121], [100, 121], [121, 121]]);
  // Three rows at most, each worth k0's 2 and the other boxes' 1 each.
  assert.equal(s.en_cok, 3 * 6 * 100);
  assert.equal(s.notlar[0].toplam, 200);
  assert.ok(s.dosyalar.isaretli_virgul.includes("-0,0670320"));
  assert.ok(s.dosyalar.isaretli_nokta.includes("-0.0670320"));
  assert.equal(s.dosyalar.notlar.split("\r\n").filter(Boolean).length, 61);
});

test("a class marked in turns: the same lines, marks and files as in one go, a pause after each turn", async () => {
  const hatlar = ["Numara;Ad Soyad;Satır;yi;k0;k1;k2;k3;y"];
  for (let o = 0; o < 40; o++) hatlar.push([o, "Ad", o % 30 + 1, "", "-0,0670320", "x", "", "", ""].join(";"));
  const tablo = { satirlar: m.satirlar, tutulanlar: m.tutulanlar };
  // A clock that moves a turn's length at every look: a pause before every line but the first.
  let simdi = 0;
  let duraklar = 0;
  const turlar = { sure: 1, saat: () => (simdi += 1), bekle: async () => { duraklar++; } };
  const parcali = await notlama.sinifi_notla(hatlar.join("\n"), null, {}, tablo, () => {}, turlar);
  const tek = await notlama.sinifi_notla(hatlar.join("\n"), null, {}, tablo, () => {}, { sure: Infinity });
  assert.ok(duraklar >= 2 * 40 - 2, "paused " + duraklar + " times");
  assert.deepEqual(parcali.satirlar, okuma.satirlari_ayikla(okuma.tabloyu_oku(hatlar.join("\n"))));
  assert.deepEqual(parcali.notlar, tek.notlar);
  assert.deepEqual(parcali.dosyalar, tek.dosyalar);
  assert.equal(parcali.dosyalar.isaretli_virgul, notlama_ciktilari.isaretli_dosya(parcali.satirlar, parcali.notlar, true));
  assert.equal(parcali.dosyalar.isaretli_nokta, notlama_ciktilari.isaretli_dosya(parcali.satirlar, parcali.notlar, false));
});
