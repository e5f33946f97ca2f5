// A class's lines marked: every box by the checker that judges a student's numbers on the
// page (denetim/), with the same table and the same held values, so that a line's verdicts
// are what the page says of those numbers typed into that row; then each verdict's points,
// by the teacher's settings, as one table of rules, a row for each kind of verdict. Points
// are worked in hundredths, whole numbers, so that a total is the sum a teacher would add.

import { adimi_denetle } from "../denetim/denetim.js";
import { oku } from "../cekirdek/sayi_okuma.js";
import * as o from "../cekirdek/ondalik.js";
import { KUTULAR } from "./sinif_alanlari.js";

// What the teacher sets: each box's points; the fewest digits, significant or decimals, a
// right number must be written with to earn them; what a number right for the student's own
// earlier numbers earns ("tam", "yarim" or "yok"), and what a right value with its last digit
// cut earns; what a slip the checker names takes from the box's points; the rows each
// student was given (null: as an assignment says, else the most any student has); and the
// decimal separator of what the students read (the sheets, the feedback): a comma or not.
export const VARSAYILAN_AYARLAR = {
  puanlar: { yi: 0, k0: 1, k1: 1, k2: 1, k3: 1, y: 1 },
  en_az: { tur: "anlamli", n: 4 },
  kendi: "tam",
  // A cut is a rounding done the wrong way, every digit before it right: half, not nothing.
  kesik: "yarim",
  kesinti: 1,
  satir: null,
  virgul: true,
};
const KENDI_PAYI = { tam: 100, yarim: 50, yok: 0 };  // hundredths of the box's points

// The rules: the first row whose kind of verdict (and, where given, its `tur`) the box's
// verdict has gives the points, from the box's points `p` and the settings `a`, in
// hundredths, and why, in the teacher's words.
export const PUANLAMA = [
  // The table's own value as it prints it (row 1's k0 is -0.1): the digits there are.
  { sinif: "dogru", tur: "tablo", puan: (p) => p, neden: "doğru" },
  { sinif: "dogru", basamak: true, puan: (p) => p, neden: "doğru" },
  // Right to fewer digits than the table's six: right, if written with enough digits.
  { sinif: "kismen", tur: "az", basamak: true, puan: (p) => p, neden: "doğru" },
  { sinif: "kendi", basamak: true, puan: (p, a) => p * KENDI_PAYI[a.kendi] / 100,
    neden: "kendi sayılarına göre doğru" },
  // The student's own yᵢ that is none of the right values: what the step goes on from.
  { sinif: "bilgi", puan: (p, a) => p * KENDI_PAYI[a.kendi] / 100, neden: "kendi yᵢ değeri" },
  // Right to three digits or more, no further: the box less the slip's points.
  { sinif: "kismen", tur: "kesik", puan: (p, a) => p * KENDI_PAYI[a.kesik] / 100,
    neden: "son rakamı kesik" },
  { sinif: "kismen", tur: "basamak", puan: (p, a) => Math.max(0, p - a.kesinti),
    neden: "ilk basamakları doğru" },
  // An early rounding or a cut last digit, and a slip named: the box less the slip's points.
  { sinif: "kismen", puan: (p, a) => Math.max(0, p - a.kesinti), neden: "adı konan yanlış" },
  { sinif: "yanlis", yanlisli: true, puan: (p, a) => Math.max(0, p - a.kesinti),
    neden: "adı konan yanlış" },
  { sinif: "yanlis", puan: () => 0, neden: "yanlış" },
  { sinif: "gecersiz", puan: () => 0, neden: "sayı değil" },
];

// Settings as given (points as decimals, "0,5" or 0.5) in hundredths, whole numbers.
export function ayarlari_oku(ayarlar) {
  const a = Object.assign({}, VARSAYILAN_AYARLAR, ayarlar);
  // Points given for some boxes leave the others as they are by default.
  a.puanlar = Object.assign({}, VARSAYILAN_AYARLAR.puanlar, ayarlar.puanlar);
  const yuzde = (x) => {
    const s = String(x).trim().replace(",", ".");
    if (!/^\d+(\.\d{0,2})?$/.test(s)) throw new RangeError("puan: " + x);
    const [tam, kesir = ""] = s.split(".");
    return Number(tam) * 100 + Number(kesir.padEnd(2, "0"));
  };
  const satir = a.satir === null || a.satir === "" ? null : Number(a.satir);
  if (satir !== null && !(Number.isInteger(satir) && satir >= 1 && satir <= 30)) {
    throw new RangeError("satir: " + a.satir);
  }
  return {
    puanlar: Object.fromEntries(KUTULAR.map((k) => [k, yuzde(a.puanlar[k] ?? 0)])),
    en_az: a.en_az, kendi: a.kendi, kesik: a.kesik, kesinti: yuzde(a.kesinti), satir,
    virgul: a.virgul !== false,
  };
}

// Whether `metin` is written with at least the digits the settings ask for.
function yeterli_mi(metin, en_az) {
  const g = oku(metin);
  if (g.hata) return false;
  return en_az.tur === "ondalik" ? Math.max(0, -g.son) >= en_az.n : g.n >= en_az.n;
}

// A box's points and why, from its verdict `d`. Every kind of verdict has a last row that
// takes it whatever its `tur`.
export function puanla(ad, metin, d, a) {
  const p = a.puanlar[ad];
  const kural = PUANLAMA.find((k) => k.sinif === d.sinif && (!k.tur || k.tur === d.tur) &&
    (!k.yanlisli || d.yanlislar.length > 0));
  if (kural.basamak && !yeterli_mi(metin, a.en_az)) return { puan: 0, neden: "az basamak" };
  return { puan: Math.round(kural.puan(p, a)), neden: kural.neden };
}

// The slips a verdict names, as doings: "h ile çarpmayı unutmak". A right number's verdict
// may name slips that give the same number; they are no slips of the student's. The kinds of
// verdict that are a slip of their own are named by their kind.
const TUR_YANLISLARI = { erken: "önceki değerleri erken yuvarlamak",
                         kesik: "son rakamı yuvarlamak yerine kesmek",
                         basamak: "ilk basamaklardan sonrasını yanlış bulmak",
                         on_kat: "sayıyı on, yüz ya da bin kat kaydırmak",
                         gercek: "RK-4’ün değeri yerine gerçek çözümü yazmak" };
// The slips of a verdict, each {adi (as the box's reason says it), turu (as the class's summary
// counts it, once over all boxes and rows: another row's value is one slip whichever row)}.
function yanlislari(yargi) {
  if (TUR_YANLISLARI[yargi.tur]) return [{ adi: TUR_YANLISLARI[yargi.tur], turu: TUR_YANLISLARI[yargi.tur] }];
  if (yargi.sinif !== "yanlis") return [];
  return yargi.yanlislar.map((y) => ({ adi: y.adi, turu: y.ad === "baska_satir" ? BASKA_SATIR : y.adi }));
}
const BASKA_SATIR = "başka bir satırın değerini almak";

// What a box that earns nothing for its digits was short of: "az basamakla yazmak (en az 4
// anlamlı basamak)".
const az_basamak = (en_az) => "az basamakla yazmak (en az " + en_az.n +
  (en_az.tur === "ondalik" ? " ondalık" : " anlamlı") + " basamak)";

const SAYI_DEGIL = "sayı yerine başka bir şey yazmak";

// Why a box earned less than its points, where its slips do not say it all: the digit that
// is wrong (the first after those that agree, `k`), a 0, or a number right only for the
// student's own earlier numbers.
function eksigi(yargi) {
  if (yargi.tur === "sifir") return ["0 yazmak"];
  if (yargi.tur === "basamak" || (yargi.tur === "yanlis" && yargi.yanlislar.length === 0)) {
    return [yargi.k > 0 ? (yargi.k + 1) + ". anlamlı rakamı yanlış" : "ilk anlamlı rakamı yanlış"];
  }
  if (yargi.sinif === "kendi") return ["yalnızca kendi önceki sayılarına göre doğru"];
  if (yargi.sinif === "bilgi") return ["tablodaki yᵢ değil, kendi yᵢ değeri"];
  return [];
}

// The table's value of box `ad` in row `i` as it prints it: what a box that is not right
// should have been; null for the next y of the last row, which the table has not.
const tablodaki = (satirlar, i, ad) => (ad === "yi" ? satirlar[i].y : ad === "y"
  ? (satirlar[i + 1] ? satirlar[i + 1].y : null) : satirlar[i].k[Number(ad[1])]);

// Whether `metin`, too short for the digits asked for, is a right number with a trailing 0
// dropped: the table's value `tablodaki` rounded a digit further is the same number, and that
// digit written would have been enough. A spreadsheet that read -0.006080 as a number keeps
// -0.00608.
function sifiri_dusmus_mu(metin, tablodaki, a) {
  if (tablodaki === null || !/[.,]/.test(metin) || /e/i.test(metin)) return false;
  const g = oku(metin);
  const t = oku(tablodaki);
  if (g.hata || t.hata || !yeterli_mi(metin + "0", a.en_az)) return false;
  return o.esit(o.yerinde(t.deger, g.son - 1), g.deger);
}

// What a box earned, in a word beside its kind: all its points, a part, none, or a box
// worth nothing.
export function kazanci(puan, p) {
  return p === 0 ? "puansız kutu" : puan >= p ? "tam puan" : puan === 0 ? "puan yok" : "kısmi puan";
}

// One line of the class (as satirlari_ayikla gives it) marked against the program's table
// `satirlar` and held values `tutulanlar`, with the settings `a` (as ayarlari_oku gives
// them): {kutular: {box: {metin, yargi, puan, tam, neden, adlar, turler, gerekce, dogrusu}},
// toplam, okumalar} in hundredths: `tam` the box's points; `adlar` naming the box's slips,
// too few digits and what is no number, as the teacher's files say them, and `turler` the
// same as the summary counts them; `gerekce` why the box earned less than `tam`, or names
// a slip (empty otherwise); `dogrusu` the table's value where the box is not right, or
// earned less; `sifiri_dusmus` whether it is a right number too short by a trailing 0;
// `okumalar` what the checker says of how it read the line (an own yᵢ not typed, the
// textbook's numbering); a line that cannot be marked keeps its `neden` and has no total.
export function satiri_notla(satir, satirlar, tutulanlar, a) {
  if (satir.neden) return { kutular: {}, toplam: null, okumalar: [] };
  const sayilar = {};
  for (const [ad, metin] of Object.entries(satir.kutular)) {
    if (!oku(metin).hata) sayilar[ad] = metin;
  }
  const yargilar = adimi_denetle(satirlar, satir.i, sayilar, tutulanlar);
  const kutular = {};
  let toplam = 0;
  for (const ad of KUTULAR) {
    const metin = satir.kutular[ad];
    if (metin === undefined) continue;
    const yargi = yargilar[ad] || { sinif: "gecersiz", tur: "gecersiz", yanlislar: [], k: 0 };
    const { puan, neden } = puanla(ad, metin, yargi, a);
    const tam = a.puanlar[ad];
    const ekler = (neden === "az basamak" ? [az_basamak(a.en_az)] : [])
      .concat(yargi.sinif === "gecersiz" ? [SAYI_DEGIL] : []);
    const yanlislar = yanlislari(yargi).concat(ekler.map((e) => ({ adi: e, turu: e })));
    const adlar = yanlislar.map((y) => y.adi);
    const gerekce = [adlar.join(" ya da ")].filter(Boolean)
      .concat(puan < tam || yargi.sinif === "yanlis" ? eksigi(yargi) : []).join("; ");
    // Every box that earns less than its points says why, whatever else is named.
    const neden_metni = gerekce === "" && puan < tam ? neden : gerekce;
    const dogru_mu = yargi.sinif === "dogru" || (yargi.sinif === "kismen" && yargi.tur === "az");
    // Of the verdict, what the teacher's files and sheets say: a class holds thousands.
    const ozu = { sinif: yargi.sinif, tur: yargi.tur, ileti: yargi.ileti,
                  yanlislar: yargi.yanlislar.map((y) => ({ ad: y.ad })) };
    const tablodaki_deger = tablodaki(satirlar, satir.i, ad);
    kutular[ad] = { metin, yargi: ozu, puan, tam, neden, adlar, turler: yanlislar.map((y) => y.turu),
                    gerekce: neden_metni,
                    dogrusu: dogru_mu && puan >= tam ? null : tablodaki_deger,
                    sifiri_dusmus: neden === "az basamak" && sifiri_dusmus_mu(metin, tablodaki_deger, a) };
    toplam += puan;
  }
  const okumalar = Object.values(yargilar).filter((y) => y.tur === "okuma").map((y) => y.ileti);
  return { kutular, toplam, okumalar };
}

// Hundredths as the teacher reads them: 250 is "2.5", 300 "3".
export function puan_metni(yuzde, virgul = false) {
  const kesir = String(Math.abs(yuzde) % 100).padStart(2, "0").replace(/0+$/, "");
  const tam = (yuzde < 0 ? "-" : "") + Math.floor(Math.abs(yuzde) / 100);
  return kesir === "" ? tam : tam + (virgul ? "," : ".") + kesir;
}
