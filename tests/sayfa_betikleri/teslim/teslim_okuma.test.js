// A hand-in file read back as it was written: every box's number with every digit typed,
// its kind, what "Göster" brought in, the student, the assignment and the problem; in both
// forms, whatever the names and boxes hold. Anything else is refused with why.

import test from "node:test";
import assert from "node:assert/strict";
import fc from "fast-check";
import * as dosya from "../../../web/teslim/teslim_dosyasi.js";
import { teslimi_oku } from "../../../web/teslim/teslim_okuma.js";

const KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"];
const SINIF = { dogru: "Doğru", kendi: "Tutarlı", kismen: "Kısmen doğru", yanlis: "Yanlış", gecersiz: "Geçersiz" };

// What the file says of a box, written here from the work as the student left it: the
// typed number in plain decimal, or the text typed where it is no number.
function beklenen(isler, odev) {
  const acilan = (i, ad) => ((odev && odev.acilanlar[i]) || []).includes(ad);
  const satirlar = new Set(isler.map((x) => x.i));
  if (odev) {
    for (const n of odev.satirlar) satirlar.add(n - 1);
    for (const i of Object.keys(odev.acilanlar)) satirlar.add(Number(i));
  }
  const sonuc = [];
  for (const i of [...satirlar].sort((a, b) => a - b)) {
    const is = isler.find((x) => x.i === i) || { kutular: {}, yargilar: {} };
    const adlar = KUTULAR.filter((ad) => is.kutular[ad] !== undefined || acilan(i, ad));
    for (const ad of adlar) {
      const m = is.kutular[ad];
      const y = is.yargilar[ad];
      const d = m === undefined ? null : dosya.duz_sayi(m);
      sonuc.push(Object.assign({ satir: i + 1, kutu: ad },
        m === undefined ? { metin: "" } : d === null ? { metin: m } : { sayi: d },
        { tur: m === undefined ? "Boş" : y ? SINIF[y.sinif] : "Denetlenmedi", yanlis: "", dayanak: "" },
        odev ? { gosterildi: acilan(i, ad) } : {}));
    }
    if (odev && adlar.length === 0) {
      sonuc.push({ satir: i + 1, kutu: "", metin: "", tur: "Çalışılmadı", yanlis: "", dayanak: "", gosterildi: false });
    }
  }
  return sonuc;
}

const yazi = fc.oneof(fc.string(), fc.constantFrom("=1+1", "-x", "+90", "@a", "Yılmaz, Ayşe", 'a"b;c', "0220205040", "'q"));
const kutu_metni = fc.oneof(
  fc.constantFrom("-0,0600", "−0.0814353", "6.7032e-2", "0.3328720", "abc;d", "1e999", "-0,06,1", "=2", " 7 "),
  fc.double({ noNaN: true, noDefaultInfinity: true }).map(String), fc.string({ minLength: 1 }));
const is_ = fc.record({
  i: fc.integer({ min: 0, max: 29 }),
  kutular: fc.dictionary(fc.constantFrom(...KUTULAR), kutu_metni, { minKeys: 1 }),
  siniflar: fc.dictionary(fc.constantFrom(...KUTULAR), fc.constantFrom(...Object.keys(SINIF))),
}).map(({ i, kutular, siniflar }) => {
  for (const ad of Object.keys(kutular)) if (kutular[ad].trim() === "") kutular[ad] = "x";
  const yargilar = Object.fromEntries(Object.entries(siniflar).filter(([ad]) => kutular[ad] !== undefined)
    .map(([ad, sinif]) => [ad, { tur: sinif, sinif, yanlislar: [], kutu: null }]));
  return { i, kutular, yargilar };
});
// In the order of their rows, as the notebook gives them.
const isler = fc.uniqueArray(is_, { selector: (x) => x.i, maxLength: 6 }).map((w) => w.sort((a, b) => a.i - b.i));
const odev = fc.record({
  ad: yazi, kimlik: fc.stringMatching(/^[0-9a-z]{1,7}$/),
  problem: fc.record({ lambda: fc.constantFrom("-1", "-0.37", "0.25", "-3"), y0: fc.constantFrom("1", "7.77", "10"),
                       h: fc.constantFrom("0.1", "0.333", "0.01") }),
  satirlar: fc.uniqueArray(fc.integer({ min: 1, max: 30 }), { minLength: 1, maxLength: 3 }),
  acilanlar: fc.dictionary(fc.integer({ min: 0, max: 29 }).map(String),
                           fc.uniqueArray(fc.constantFrom("k0", "k1", "k2", "k3", "y"), { minLength: 1 })),
});

test("a file is read back as it was written, in both forms, with or without an assignment", () => {
  fc.assert(fc.property(isler, fc.record({ ad: yazi, numara: yazi }), fc.option(odev), fc.boolean(),
    (w, ogrenci, o, virgul) => {
      const satirlar = o ? dosya.odev_satirlari(w, ogrenci, o) : dosya.satirlari(w, ogrenci);
      const okunan = teslimi_oku(dosya.csv(satirlar, virgul, Boolean(o)));
      assert.equal(okunan.hata, undefined);
      assert.deepEqual(okunan.kutular, beklenen(w, o));
      if (satirlar.length > 0) assert.deepEqual(okunan.ogrenci, { ...ogrenci });
      if (o && satirlar.length > 0) {
        assert.deepEqual(okunan.odev, { ad: o.ad, kimlik: o.kimlik, problem: { ...o.problem } });
      }
    }), { numRuns: 300 });
});

test("an assignment's file: every row given is there, worked or not, and each value shown", () => {
  const o = { ad: "3. hafta", kimlik: "k1x", problem: { lambda: "-0.5", y0: "2", h: "0.2" },
              satirlar: [4, 17, 25], acilanlar: { 16: ["k1"] } };
  const metin = dosya.csv(dosya.odev_satirlari([{ i: 3, kutular: { k0: "-0,2" }, yargilar: {} },
                                                { i: 16, kutular: { k0: "-0.01" }, yargilar: {} }],
                                               { ad: "Ayşe", numara: "2024001" }, o), true, true);
  assert.equal(metin, "\ufeffAd Soyad;Numara;Satır;Kutu;Sayı;Tür;Yanlış;Dayanak;Gösterildi;Ödev;Ödev kimliği;λ;y₀;h\r\n" +
    'Ayşe;2024001;4;k0;"-0,2";Denetlenmedi;;;;3. hafta;k1x;"-0,5";2;"0,2"\r\n' +
    'Ayşe;2024001;17;k0;"-0,01";Denetlenmedi;;;;3. hafta;k1x;"-0,5";2;"0,2"\r\n' +
    'Ayşe;2024001;17;k1;;Boş;;;Evet;3. hafta;k1x;"-0,5";2;"0,2"\r\n' +
    'Ayşe;2024001;25;;;Çalışılmadı;;;;3. hafta;k1x;"-0,5";2;"0,2"\r\n');
  assert.equal(dosya.odev_dosya_adi("3. hafta: RK-4 ödevi (Çarşamba şubesi)", "2024 001"),
               "rk4-3-hafta-rk-4-odevi-carsamba-subesi-2024001.csv");
});

test("what is no hand-in file is said so", () => {
  const iyi = dosya.csv(dosya.satirlari([{ i: 0, kutular: { k0: "-0.1" }, yargilar: {} }], { ad: "A", numara: "1" }), false);
  for (const [metin, neden] of [["", /ilk satırı/], ["%PDF-1.7\n", /ilk satırı/],
                                ["Numara,k0\n1,2\n", /ilk satırı/],
                                [iyi.replace("Dayanak", "Dayanak,Fazla"), /sütunları/],
                                [iyi + "A,1,2\r\n", /3\. satırı/],
                                [iyi + "B,2,1,k0,-0.1,Denetlenmedi,,\r\n", /başka bir öğrencinin/]]) {
    assert.match(teslimi_oku(metin).hata || "", neden, metin);
  }
});
