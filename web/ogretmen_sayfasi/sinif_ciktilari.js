// What marking a class gives the teacher: the marked file (every input line, each box with
// its number as typed, its kind of verdict with what it earned, its points and why it earned
// less, then the line's total, or why the line was not marked); a grades file for a learning
// system's CSV import (the student's number, the grade, its percentage, feedback giving every
// reason); and the class summary (for each box how many of each kind, each slip once with
// the boxes it was made in and which students, the distribution of totals).

import { csv_metni, duz_sayi, kutu_metni } from "../teslim/teslim_dosyasi.js";
import { SINIFLAR, liste } from "../denetim/cumleler.js";
import { ALAN_ADLARI, KUTULAR } from "./sinif_alanlari.js";
import { kazanci, puan_metni } from "./sinif_notu.js";
import { numarayi_oku } from "../cekirdek/odev.js";

// A student's text as a cell; the file's writer keeps it from being taken for a formula.
const yazi = (metin) => ({ metin });
const sayi = (yuzde) => ({ sayi: puan_metni(yuzde) });

const tur_adi = (yargi) => (yargi.sinif === "gecersiz" ? "Geçersiz" : SINIFLAR[yargi.sinif]);

// A box's kind with what it earned, "Kısmen doğru (puan yok)": never a bare "Doğru", which a
// spreadsheet in Turkish reads as a logical value.
export const sonuc_adi = (kutu) => tur_adi(kutu.yargi) + " (" + kazanci(kutu.puan, kutu.tam) + ")";

// Text with every decimal number's separator a comma (`virgul`) or a point, as the students'
// sheets and feedback write them all, whatever each number was typed or printed with.
export const ayiriciyla = (metin, virgul) => String(metin).replace(/(\d)[.,](?=\d)/g, "$1" + (virgul ? "," : "."));

export const ISARETLI_BASLIKLAR = ["Dosya satırı", "Numara", "Ad Soyad", "Satır"]
  .concat(...KUTULAR.map((k) => [ALAN_ADLARI[k], ALAN_ADLARI[k] + " türü",
                                 ALAN_ADLARI[k] + " puanı", ALAN_ADLARI[k] + " nedeni"]))
  .concat(["Toplam", "Açıklama"]);

// The marked file's lines as cells, the header first: `satirlar` as satirlari_ayikla gives
// them and `notlar` as satiri_notla gives them, line by line.
export const isaretli_satirlar = (satirlar, notlar) =>
  [ISARETLI_BASLIKLAR].concat(satirlar.map((s, j) => isaretli_hucreler(s, notlar[j])));

// One line of the marked file as cells: the line `s`, its marks `n`.
export function isaretli_hucreler(s, n) {
  const hucreler = [{ sayi: String(s.satir_no) }, yazi(s.numara), yazi(s.ad),
                    s.i === null ? "" : { sayi: String(s.i + 1) }];
  for (const k of KUTULAR) {
    const kutu = n.kutular[k];
    const metin = s.kutular[k];
    const duz = metin === undefined ? null : duz_sayi(metin);
    hucreler.push(metin === undefined ? "" : duz === null ? kutu_metni(metin) : { sayi: duz });
    hucreler.push(kutu ? sonuc_adi(kutu) : "", kutu ? sayi(kutu.puan) : "", kutu ? kutu.gerekce : "");
  }
  hucreler.push(n.toplam === null ? "" : sayi(n.toplam),
                yazi(s.neden || s.hatalar.join(" ")));
  return hucreler;
}

export const isaretli_dosya = (satirlar, notlar, virgul) =>
  csv_metni(isaretli_satirlar(satirlar, notlar), virgul);

// Each student's marked lines together, in the order they first appear: [{numara, ad,
// satirlar: [{satir, not}], toplam, eksik, fazla}] (toplam over the marked lines, in
// hundredths, at most `olcu.en_cok`). `olcu` says what a student was given: {en_cok, adet
// (the rows each, or null), satirlari(numara) (which rows, or null)}; `eksik` the rows given
// and not marked, which earn nothing ({sayi, satirlar (or null)}); `fazla` the rows marked
// beyond those given, whose points the total does not count past the maximum.
export function ogrenciler(satirlar, notlar, olcu = { en_cok: Infinity, adet: null }) {
  const harita = new Map();
  satirlar.forEach((s, j) => {
    if (s.numara === "") return;
    if (!harita.has(s.numara)) harita.set(s.numara, { numara: s.numara, ad: s.ad, satirlar: [], toplam: 0 });
    const o = harita.get(s.numara);
    if (!o.ad && s.ad) o.ad = s.ad;
    o.satirlar.push({ satir: s, not: notlar[j] });
    o.toplam += notlar[j].toplam || 0;
  });
  const ogrenciler_ = [...harita.values()];
  for (const o of ogrenciler_) {
    const yapilan = new Set(o.satirlar.filter(({ satir }) => !satir.neden).map(({ satir }) => satir.i + 1));
    const verilen = olcu.satirlari ? olcu.satirlari(o.numara) : null;
    o.eksik = verilen ? { sayi: verilen.filter((n) => !yapilan.has(n)).length,
                          satirlar: verilen.filter((n) => !yapilan.has(n)) }
      : { sayi: olcu.adet === null ? 0 : Math.max(0, olcu.adet - yapilan.size), satirlar: null };
    o.fazla = olcu.adet !== null && yapilan.size > olcu.adet ? yapilan.size : 0;
    o.toplam = Math.min(o.toplam, olcu.en_cok);
  }
  return ogrenciler_;
}

// A total as a percentage of the maximum, to two decimals: "66.67".
export const yuzdesi = (toplam, en_cok, virgul = false) =>
  (en_cok > 0 ? puan_metni(Math.round(toplam * 10000 / en_cok), virgul) : "");

// Why a box earned what it did, for the student: "5. satır, k0 (0 / 1 puan): h ile çarpmayı
// unutmak; tablodaki değer -0.0670320."
const kutu_gerekcesi = (satir_no, ad, kutu) => satir_no + ". satır, " + ALAN_ADLARI[ad] + " (" +
  puan_metni(kutu.puan) + " / " + puan_metni(kutu.tam) + " puan): " + kutu.gerekce +
  (kutu.dogrusu ? "; tablodaki değer " + kutu.dogrusu : "") + ".";

// A student's feedback in a few sentences: their points and percentage; every box that
// earned less than its points, or has a slip named, with why and the table's value; the rows
// given and not marked; how the checker read a row otherwise than typed. Every number with
// one decimal separator, a comma where `virgul`.
export function geri_bildirim(o, en_cok, virgul = false) {
  const parcalar = ["Toplam " + puan_metni(o.toplam) + " / " + puan_metni(en_cok) + " puan (%" +
                    yuzdesi(o.toplam, en_cok) + ")."];
  for (const { satir, not } of o.satirlar) {
    if (satir.neden) {
      parcalar.push(satir.satir_no + ". dosya satırı notlandırılmadı.");
      continue;
    }
    for (const k of KUTULAR) {
      const kutu = not.kutular[k];
      if (kutu && kutu.gerekce) parcalar.push(kutu_gerekcesi(satir.i + 1, k, kutu));
    }
    for (const okuma of not.okumalar || []) parcalar.push((satir.i + 1) + ". satır: " + okuma);
    // What the line's file says of it: a value shown, which earned nothing.
    for (const hata of satir.hatalar || []) parcalar.push((satir.i + 1) + ". satır: " + hata);
  }
  if (o.eksik && o.eksik.sayi > 0) {
    parcalar.push(o.eksik.satirlar
      ? "Verilen " + liste(o.eksik.satirlar.map((n) => n + ".")) + " " +
        (o.eksik.sayi > 1 ? "satırlar" : "satır") + " notlandırılmadı: 0 puan."
      : "Verilen satırlardan " + o.eksik.sayi + " satır notlandırılmadı: 0 puan.");
  }
  if (o.fazla) {
    parcalar.push(o.fazla + " satır notlandırıldı, verilenden fazla; toplam en çok puanı geçmez.");
  }
  return ayiriciyla(parcalar.join(" "), virgul);
}

// A printed feedback sheet for each student: their lines, each box with the number as typed,
// its kind and what it earned, the table's value where it is not right, its points, why it
// earned less and the checker's sentence; the line's total, or why it was not marked; how
// the checker read it, where otherwise than typed; the student's total and feedback. Every
// number with the one decimal separator the teacher chose (`virgul`). Plain data, the points
// in hundredths, for the page to write in its own way.
export function geri_bildirim_sayfalari(satirlar, notlar, olcu, virgul = false) {
  const ayir = (metin) => ayiriciyla(metin, virgul);
  return ogrenciler(satirlar, notlar, olcu).map((o) => ({
    numara: o.numara, ad: o.ad, toplam: o.toplam, en_cok: olcu.en_cok, virgul,
    yuzde: yuzdesi(o.toplam, olcu.en_cok, virgul),
    geri_bildirim: geri_bildirim(o, olcu.en_cok, virgul),
    satirlar: o.satirlar.map(({ satir, not }) => ({
      satir_no: satir.satir_no, satir: satir.i === null ? null : satir.i + 1,
      neden: satir.neden, hatalar: satir.hatalar,
      toplam: not.toplam, okumalar: (not.okumalar || []).map(ayir),
      kutular: KUTULAR.filter((k) => not.kutular[k]).map((k) => {
        const kutu = not.kutular[k];
        return { ad: ALAN_ADLARI[k], metin: ayir(kutu.metin), tur: tur_adi(kutu.yargi), sonuc: sonuc_adi(kutu),
                 ileti: ayir(kutu.yargi.ileti), puan: kutu.puan, tam: kutu.tam, adlar: kutu.adlar,
                 gerekce: ayir(kutu.gerekce), dogrusu: kutu.dogrusu === null ? null : ayir(kutu.dogrusu) };
      }),
    })),
  }));
}

export const NOT_BASLIKLARI = ["Numara", "Not", "Yüzde", "Geri bildirim"];

// The grades file for a learning system's CSV import, in UTF-8 with commas and decimal
// points, which a grade import reads in any language: a line per student, the points, the
// percentage, the feedback with the teacher's separator (`virgul`). Given the course's
// participants (`katilimcilar`), a student who is not one of them is left out: Moodle stops
// the whole import at a number it does not know.
export const not_dosyasi = (...argumanlar) => csv_metni(not_hucreleri(...argumanlar), false);

// The grades file's lines as cells, the header first, as not_dosyasi writes them.
export function not_hucreleri(satirlar, notlar, olcu, virgul = false, katilimcilar = null) {
  const bilinen = katilimcilar && new Set(katilimcilar.map((k) => k.numara));
  const yazilan = ogrenciler(satirlar, notlar, olcu).filter((o) => !bilinen || bilinen.has(numarayi_oku(o.numara)));
  return [NOT_BASLIKLARI].concat(yazilan.map((o) =>
    [yazi(o.numara), sayi(o.toplam), { sayi: yuzdesi(o.toplam, olcu.en_cok) },
     geri_bildirim(o, olcu.en_cok, virgul)]));
}

// The class's students against the course's participants ([{numara, ad}]): those not among
// them, whom the grades file leaves out, and the participants with no line marked.
export function karsilastir(ogrenciler_, katilimcilar) {
  const bilinen = new Set(katilimcilar.map((k) => k.numara));
  const sinifta = new Set(ogrenciler_.map((o) => numarayi_oku(o.numara)));
  return {
    bilinmeyenler: ogrenciler_.filter((o) => !bilinen.has(numarayi_oku(o.numara)))
      .map((o) => ({ numara: o.numara, ad: o.ad })),
    eksikler: katilimcilar.filter((k) => !sinifta.has(k.numara)),
  };
}

// A number in scientific notation with three significant digits or fewer, as a spreadsheet
// shows one in a column too narrow for it: "-5,49E-02".
const KISA_US = /^[-−]?\d(?:[.,]\d{0,2})?e[+-]?\d+$/i;

// The boxes that look cut by a spreadsheet: right numbers a trailing 0 short (`sifir`),
// numbers too short for the digits asked for (`az`), and numbers in a three-digit scientific
// display (`us`), each as {numara, satir, kutu, metin}; and of the numbers with decimals,
// how many there are (`ondalikli`) and how many end in a 0 (`sifirla_biten`).
function kisalmis(satirlar, notlar) {
  const sifir = [];
  const az = [];
  const us = [];
  let ondalikli = 0;
  let sifirla_biten = 0;
  satirlar.forEach((s, j) => {
    if (s.neden) return;
    for (const k of KUTULAR) {
      const kutu = notlar[j].kutular[k];
      if (!kutu) continue;
      const yer = { numara: s.numara, satir: s.i + 1, kutu: ALAN_ADLARI[k], metin: kutu.metin };
      const metin = String(kutu.metin).trim();
      if (kutu.sifiri_dusmus) sifir.push(yer);
      if (kutu.neden === "az basamak") az.push(yer);
      if (KISA_US.test(metin)) us.push(yer);
      if (/^[-\u2212]?\d*[.,]\d+$/.test(metin)) {
        ondalikli += 1;
        if (metin.endsWith("0")) sifirla_biten += 1;
      }
    }
  });
  return { sifir, az, us, ondalikli, sifirla_biten };
}

// The fewest boxes a trailing 0 short, or too short, that say a spreadsheet cut them, where
// no number with decimals ends in 0; one alone may be the student's own.
export const EN_AZ_SIFIRSIZ = 3;
// The fewest numbers with decimals none of which ends in a 0 that say a spreadsheet dropped
// their zeros: where a tenth of the last digits typed are 0, forty have none once in fifty.
export const EN_AZ_ONDALIKLI = 40;

// What to say, once each, of the signs that a spreadsheet cut the class's numbers, with how
// to keep them whole: sentences.
export function kisalma_uyarilari(k) {
  const ornek = (liste) => "(örneğin " + liste[0].numara + " numaralı öğrencinin " + liste[0].satir + ". satırındaki " +
    liste[0].kutu + ": “" + liste[0].metin + "”)";
  const nasil = " Hesap tablosunda cevap sütunlarını “Metin” olarak biçimlendirin ya da CSV’yi açarken bu " +
    "sütunları “Metin” olarak alın; öğrencilerin yazdığı rakamlar olduğu gibi kalır.";
  const uyarilar = [];
  // A class whose numbers end in 0 here and there has its zeros: a spreadsheet drops them all.
  const sifirsiz = k.sifirla_biten === 0;
  if (sifirsiz && k.sifir.length >= EN_AZ_SIFIRSIZ) {
    uyarilar.push(k.sifir.length + " kutudaki sayı, sondaki bir 0’ı düşmüş doğru bir sayı gibi " + ornek(k.sifir) +
      ": bir hesap tablosu sayıları sayı olarak okuyunca sondaki sıfırları siler. Bu kutular az basamakla " +
      "yazılmış sayıldı." + nasil);
  } else if (sifirsiz && k.ondalikli >= EN_AZ_ONDALIKLI && k.az.length >= EN_AZ_SIFIRSIZ) {
    uyarilar.push("Dosyadaki " + k.ondalikli + " ondalıklı sayının hiçbiri 0 ile bitmiyor ve " + k.az.length +
      " kutu az basamakla yazılmış sayıldı " + ornek(k.az) + ": bir hesap tablosu sayıları sayı olarak okuyunca " +
      "sondaki sıfırları siler; öğrencilerin yazdığı sıfırlar silinmiş olabilir." + nasil);
  }
  if (k.us.length > 0) {
    uyarilar.push(k.us.length + " kutudaki sayı üslü biçimde üç ya da daha az basamakla yazılmış " + ornek(k.us) +
      ": bir hesap tablosunun bilimsel gösterimi basamakları kesmiş olabilir." + nasil);
  }
  return uyarilar;
}

// The class summary: for each box, how many of each kind (and empty); each slip once, over
// every box and row, with the boxes it was made in, how many times and which students (most
// common first); the totals, how many students have each; the lines not marked, each with
// its student.
export function ozet(satirlar, notlar, olcu) {
  const kutular = Object.fromEntries(KUTULAR.map((k) => [k, {}]));
  const yanlislar = new Map();
  satirlar.forEach((s, j) => {
    if (s.neden) return;
    for (const k of KUTULAR) {
      const kutu = notlar[j].kutular[k];
      const tur = kutu ? tur_adi(kutu.yargi) : "Boş";
      kutular[k][tur] = (kutular[k][tur] || 0) + 1;
      if (!kutu) continue;
      for (const ad of new Set(kutu.turler)) {
        if (!yanlislar.has(ad)) yanlislar.set(ad, { kutular: new Set(), ogrenciler: new Set(), kez: 0 });
        const y = yanlislar.get(ad);
        y.kutular.add(k);
        y.ogrenciler.add(s.numara);
        y.kez += 1;
      }
    }
  });
  const kisalmis_ = kisalmis(satirlar, notlar);
  const toplamlar = new Map();
  for (const o of ogrenciler(satirlar, notlar, olcu)) {
    toplamlar.set(o.toplam, (toplamlar.get(o.toplam) || 0) + 1);
  }
  return {
    kutular,
    yanlislar: [...yanlislar].map(([ad, y]) => ({
      ad, sayi: y.ogrenciler.size, kez: y.kez, ogrenciler: [...y.ogrenciler],
      kutular: KUTULAR.filter((k) => y.kutular.has(k)).map((k) => ALAN_ADLARI[k]) }))
      .sort((a, b) => b.sayi - a.sayi || b.kez - a.kez || a.ad.localeCompare(b.ad, "tr")),
    dagilim: [...toplamlar].sort((a, b) => a[0] - b[0]).map(([toplam, sayi]) => ({ toplam, sayi })),
    notlanmayan: satirlar.filter((s) => s.neden).length,
    kisalmis: kisalmis_,
    kisalma: kisalma_uyarilari(kisalmis_),
    notlanmayanlar: satirlar.filter((s) => s.neden)
      .map((s) => ({ satir_no: s.satir_no, numara: s.numara, ad: s.ad, neden: s.neden })),
  };
}
