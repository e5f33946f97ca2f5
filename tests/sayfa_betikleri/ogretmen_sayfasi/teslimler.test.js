// The students' own work files marked in bulk: a ZIP in Moodle's layout of files the
// student's page writes, each student marked against the problem the assignment gives their
// number, with the table the independent model prints for it; and every bad hand-in named:
// another assignment's, a practice file, a file edited to another problem, a folder's other
// student, an older second file, a PDF, an empty file, a ZIP within the ZIP.

import test from "node:test";
import assert from "node:assert/strict";
import { baglanti_parcasi, ogrencinin, parcadan_oku } from "../../../web/cekirdek/odev.js";
import * as dosya from "../../../web/teslim/teslim_dosyasi.js";
import { teslimleri_topla } from "../../../web/ogretmen_sayfasi/teslim_dosyalari.js";
import { teslim_satirlari } from "../../../web/ogretmen_sayfasi/teslim_satirlari.js";
import { satirlari_notla } from "../../../web/ogretmen_sayfasi/sinif_notlama.js";
import { model, python } from "../yukle.js";

const strToU8 = (metin) => new TextEncoder().encode(metin);
// A ZIP as Python's zipfile writes it, deflated: {name: bytes, or [bytes, Date]}.
function zipSync(dosyalar) {
  const liste = Object.entries(dosyalar).map(([ad, d]) => {
    const [b, zaman] = Array.isArray(d) ? d : [d, new Date(2027, 0, 1)];
    return [ad, Buffer.from(b).toString("base64"), [zaman.getFullYear(), zaman.getMonth() + 1, zaman.getDate(), 12, 0, 0]];
  });
  return Uint8Array.from(python("import base64, io, json, zipfile\n" +
    "b = io.BytesIO()\n" +
    "with zipfile.ZipFile(b, 'w', zipfile.ZIP_DEFLATED) as z:\n" +
    "    for ad, veri, zaman in json.loads(" + JSON.stringify(JSON.stringify(liste)) + "):\n" +
    "        z.writestr(zipfile.ZipInfo(ad, tuple(zaman)), base64.b64decode(veri), zipfile.ZIP_DEFLATED)\n" +
    "print(json.dumps(list(b.getvalue())))"));
}

const ODEV = { ad: "5. hafta", lambda: ["-0.5", "-1"], y0: ["2"], h: ["0.2"],
               satirlar: { ilk: 2, son: 10, adet: 2 }, goster: true };
const BASKA = Object.assign({}, ODEV, { ad: "6. hafta" });
const odev = parcadan_oku(baglanti_parcasi(ODEV));
const baska = parcadan_oku(baglanti_parcasi(BASKA));

// Each problem's table as the model prints it, once.
const tablolar = new Map();
const tablosu = (p) => {
  const anahtar = [p.lambda, p.y0, p.h].join(" ");
  if (!tablolar.has(anahtar)) {
    tablolar.set(anahtar, Object.assign(model("adim_modeli.py", "--problem", p.lambda, p.y0, p.h),
                                        p.lambda === "-1" && p.y0 === "1" && p.h === "0.1" ? {} : { problem: p }));
  }
  return tablolar.get(anahtar);
};

// A student's row worked as the table prints it, every box right.
const dogru_kutular = (t, i) => ({ k0: t.satirlar[i].k[0], k1: t.satirlar[i].k[1], k2: t.satirlar[i].k[2],
                                   k3: t.satirlar[i].k[3], y: t.satirlar[i + 1].y });

// The file the student's page writes for `numara` in the assignment `o` ({odev, kimlik}): the
// rows `isler` (null: every row given, worked right), the problem as written (theirs unless
// `problem`), and what "Göster" brought in.
function dosyasi(o, numara, ad, { isler = null, problem = null, acilanlar = {} } = {}) {
  const kendi = ogrencinin(o.odev, numara);
  const t = tablosu(kendi.problem);
  const w = isler || kendi.satirlar.map((n) => ({ i: n - 1, kutular: dogru_kutular(t, n - 1), yargilar: {} }));
  return dosya.csv(dosya.odev_satirlari(w, { ad, numara }, { ad: o.odev.ad, kimlik: o.kimlik,
    problem: problem || kendi.problem, satirlar: kendi.satirlar, acilanlar }), true, true);
}

const M = (ad, id) => ad + "_" + id + "_assignsubmission_file_/";

test("a class's ZIP from Moodle: each student against their own problem, every bad hand-in named", async () => {
  const k1002 = ogrencinin(ODEV, "1002");
  const i = k1002.satirlar[0] - 1;
  const t1002 = tablosu(k1002.problem);
  const gosterilen = dosyasi(odev, "1002", "Ali Kaya", {
    isler: [{ i, kutular: dogru_kutular(t1002, i), yargilar: {} }], acilanlar: { [i]: ["k1"] } });
  const baskasi = ogrencinin(ODEV, "1004").problem.lambda === "-1" ? { lambda: "-0.5", y0: "2", h: "0.2" }
    : { lambda: "-1", y0: "2", h: "0.2" };
  const zip = zipSync({
    [M("Ayşe Yılmaz", "11") + "rk4-5-hafta-1001.csv"]: [strToU8(dosyasi(odev, "1001", "Ayşe Yılmaz")), new Date(2027, 0, 2)],
    [M("Ali Kaya", "12") + "rk4-5-hafta-1002.csv"]: strToU8(gosterilen),
    [M("Can Er", "13") + "eski.csv"]: [strToU8(dosyasi(odev, "1003", "Can Er", { isler: [] })), new Date(2027, 0, 1)],
    [M("Can Er", "13") + "yeni.csv"]: [strToU8(dosyasi(odev, "1003", "Can Er")), new Date(2027, 0, 3)],
    [M("Deniz Ak", "14") + "rk4.csv"]: strToU8(dosyasi(odev, "1004", "Deniz Ak", { problem: baskasi })),
    [M("Ece Su", "15") + "rk4.csv"]: strToU8(dosyasi(odev, "1005", "Fatma Gül")),
    [M("Gül Ay", "16") + "rk4.csv"]: strToU8(dosyasi(baska, "1006", "Gül Ay")),
    [M("Hale Tan", "17") + "rk4.csv"]: strToU8(dosya.csv(dosya.satirlari([{ i: 0, kutular: { k0: "-0.1" }, yargilar: {} }],
                                                                         { ad: "Hale Tan", numara: "1007" }), false)),
    [M("İpek Nur", "18") + "odev.pdf"]: strToU8("%PDF-1.7\n"),
    [M("İpek Nur", "18") + "bos.csv"]: new Uint8Array(0),
    [M("Jale Oz", "19") + "hepsi.zip"]: zipSync({ "a.csv": strToU8("x") }),
  });
  const { teslimler, disarida } = teslimleri_topla([{ yol: "sinif.zip", baytlar: zip }]);
  const t = teslim_satirlari(teslimler, odev);
  const neden = (parca) => disarida.concat(t.disarida).filter((d) => d.yol.includes(parca)).map((d) => d.neden);
  assert.match(neden("eski.csv")[0], /1003 numaralı öğrencinin daha yeni bir dosyası var \(.*yeni\.csv\)/);
  assert.match(neden("Gül Ay")[0], /başka bir ödevin \(“6\. hafta”\) dosyası/);
  assert.match(neden("Hale Tan")[0], /ödevsiz bir alıştırma dosyası/);
  assert.match(neden("odev.pdf")[0], /PDF belgesi/);
  assert.match(neden("bos.csv")[0], /boş/);
  assert.match(neden("hepsi.zip")[0], /ZIP içinde bir ZIP/);
  assert.equal(disarida.length + t.disarida.length, 6, "nothing else left out");
  assert.ok(t.uyarilar.some((u) => /^1005 .*dosyadaki ad “Fatma Gül”, klasörün adı “Ece Su”/.test(u)), t.uyarilar.join("\n"));
  assert.ok(t.uyarilar.some((u) => /^1004 .*dosyadaki problem .* bu öğrencinin değil/.test(u)), t.uyarilar.join("\n"));
  assert.ok(t.uyarilar.some((u) => new RegExp("^1002 .*kendisine verilen " + k1002.satirlar[1] + "\\. satırı çalışmamış").test(u)));
  assert.deepEqual(t.gosterilenler, [{ numara: "1002", ad: "Ali Kaya", satir: i + 1, kutu: "k1" }]);

  const s = await satirlari_notla(t.satirlar, { puanlar: { k0: 1, k1: 1, k2: 1, k3: 1, y: 1 } },
                                  (satir) => tablosu(satir.problem));
  // Each student's lines: on their own rows, against their own problem.
  const satirlari = (numara) => s.satirlar.map((x, j) => [x, s.notlar[j]]).filter(([x]) => x.numara === numara);
  for (const numara of ["1001", "1003", "1004", "1005"]) {
    const { problem, satirlar } = ogrencinin(ODEV, numara);
    const bunlar = satirlari(numara);
    assert.deepEqual(bunlar.map(([x]) => x.i + 1), satirlar, numara);
    for (const [x, n] of bunlar) {
      assert.deepEqual(x.problem, problem, numara);
      assert.equal(n.toplam, 500, numara + ": every box right for their own problem");
    }
  }
  // The value shown earns nothing; the rest of its row does.
  const [[x2, n2]] = satirlari("1002");
  assert.equal(x2.kutular.k1, undefined);
  assert.deepEqual(x2.gosterilen, ["k1"]);
  assert.equal(n2.toplam, 400);
  // Out of the rows the assignment gives each student, 2 of 5 boxes each, though the one
  // student here worked one of them: without the assignment the most rows any one student
  // has, one, would be the maximum, and a half-done homework would earn full marks.
  const yalniz = t.satirlar.filter((x) => x.numara === "1002");
  const puanlar = { puanlar: { k0: 1, k1: 1, k2: 1, k3: 1, y: 1 } };
  const eski = await satirlari_notla(yalniz, puanlar, (satir) => tablosu(satir.problem));
  const verilen = await satirlari_notla(yalniz, puanlar, (satir) => tablosu(satir.problem), () => {}, {},
                                        { adet: ODEV.satirlar.adet, satirlari: (n) => ogrencinin(ODEV, n).satirlar });
  assert.deepEqual([eski.en_cok, verilen.en_cok], [500, 1000]);
  // The row not worked earns nothing, and is named; the grades file says the percentage.
  const [calisilmayan] = ogrencinin(ODEV, "1002").satirlar.filter((n) => n !== x2.i + 1);
  const geri = verilen.sayfalar[0].geri_bildirim;
  assert.match(geri, /^Toplam 4 \/ 10 puan \(%40\)\./);
  assert.ok(geri.endsWith(" Verilen " + calisilmayan + ". satır notlandırılmadı: 0 puan."), geri);
  assert.ok(geri.includes(" " + (x2.i + 1) + ". satır: k1 değeri “Göster” ile gösterildi; puan almadı."), geri);
  assert.match(verilen.dosyalar.notlar, /\r\n1002,4,40,"?Toplam 4 \/ 10 puan \(%40\)\./);
  // Set on the page, the rows are the teacher's, whatever the assignment says.
  const ucu = await satirlari_notla(yalniz, Object.assign({ satir: 3 }, puanlar), (satir) => tablosu(satir.problem),
                                    () => {}, {}, { adet: ODEV.satirlar.adet, satirlari: () => [] });
  assert.equal(ucu.en_cok, 1500);
  assert.match(ucu.sayfalar[0].geri_bildirim, / Verilen satırlardan 2 satır notlandırılmadı: 0 puan\.$/);
  // The later of two files is the one marked; the file with another problem is marked against
  // the student's own, which the boxes (worked on it) fit.
  assert.ok(satirlari("1003").every(([x]) => x.kaynak.endsWith("yeni.csv")));
});

test("loose files, and no assignment: practice files against the program's problem", async () => {
  const pratik = dosya.csv(dosya.satirlari([{ i: 4, kutular: { k0: "-0.067032", y: "0.6065" }, yargilar: {} }],
                                           { ad: "Ayşe", numara: "2024001" }), true);
  const { teslimler, disarida } = teslimleri_topla([
    { yol: "rk4-calismam-2024001.csv", baytlar: strToU8(pratik), zaman: 1 },
    { yol: "rk4-5-hafta-1001.csv", baytlar: strToU8(dosyasi(odev, "1001", "Ayşe")), zaman: 2 },
    { yol: "notlar.txt", baytlar: strToU8("merhaba\n"), zaman: 3 },
  ]);
  assert.deepEqual(disarida.map((d) => d.yol), ["notlar.txt"]);
  const t = teslim_satirlari(teslimler, null);
  assert.match(t.disarida[0].neden, /bir ödevin \(“5\. hafta”\) dosyası; notlandırmak için o ödevin bağlantısını verin/);
  assert.deepEqual(t.satirlar.map((x) => [x.numara, x.i, x.problem]), [["2024001", 4, { lambda: "-1", y0: "1", h: "0.1" }]]);
  const s = await satirlari_notla(t.satirlar, {}, (satir) => tablosu(satir.problem));
  assert.deepEqual(Object.fromEntries(Object.entries(s.notlar[0].kutular).map(([a, k]) => [a, k.yargi.sinif])),
                   { k0: "dogru", y: "kismen" });
});

test("paper answers for an assignment: each line on its student's problem, a row not given named", async () => {
  const { tabloyu_oku } = await import("../../../web/ogretmen_sayfasi/sinif_tablosu.js");
  const { satirlari_ayikla } = await import("../../../web/ogretmen_sayfasi/sinif_okuma.js");
  const { odevin_satirlari } = await import("../../../web/ogretmen_sayfasi/teslim_satirlari.js");
  const a = ogrencinin(ODEV, "1001");
  const b = ogrencinin(ODEV, "1002");
  const disinda = [2, 3, 4, 5, 6, 7, 8, 9, 10].find((n) => !a.satirlar.includes(n));
  const metin = ["Numara\tSatır\tk0", "1001\t" + a.satirlar[0] + "\t-0.1", "1002\t" + b.satirlar[1] + "\t-0.1",
                 "1001\t" + disinda + "\t-0.1", "10-01\t" + a.satirlar[0] + "\t-0.1"].join("\n");
  const satirlar = satirlari_ayikla(tabloyu_oku(metin, null));
  const problemler = odevin_satirlari(satirlar, odev);
  assert.deepEqual(satirlar.slice(0, 2).map((s) => s.problem), [a.problem, b.problem]);
  assert.equal(problemler.length, new Set([a.problem, b.problem].map((p) => JSON.stringify(p))).size);
  assert.equal(satirlar[2].neden, "4. satır: 1001 numaralı öğrenciye " + disinda + ". satır verilmemiş (" +
               a.satirlar.join(", ") + " verildi); notlandırılmadı.");
  assert.match(satirlar[3].neden, /^5\. satır: öğrenci numarası \(“10-01”\) yalnızca rakamlardan oluşmuyor/);
});
