// Every sentence the checker says, in one place: each verdict's sentence keyed by the
// verdict's note (the marking rule that gave it, kurallar.js), as STACK keeps its answer
// notes apart from their wording; what is said of each slip; of a number written otherwise
// than the student rounds in an exam; and of text that is no number. A sentence is made
// from plain data (`a`, which yargi.js gathers for the verdict chosen) and decides nothing.
//
// What `a` holds: ad (the box: yi, k0..k3, y), n (the digits typed), m (the digits that agree,
// where zeros follow them), tablo_metni and yazilan_metin ({box: text}, the table's and the
// student's), az_kutular (the boxes whose numbers are the right value rounded to fewer
// digits), tablo_var (the table has this value), r (the reference the verdict rests on:
// {aile, kutular, farklar, yuvarlanmamis (lists of boxes), sinir}), yuvarlamalar ({digits:
// {ondalikla (the number is the reference at its place but not to that many significant
// digits), ondalik (that place, in decimals), metin (the reference so rounded, all its
// digits written)}}), altiya (the reference to six digits is the table's value),
// yazilan_altidan_farkli, baska_yollar (the names of the slips that give the same number),
// erken ({adlar, nasil: {tur, n}, kutu}), yanlislar ([{ad, metin, kutu}]), kutu, en_yakin
// ({k, rakam, ters}), sinav (the student's rounding in an exam: {tur, n}), kat (a number
// ten times off: p, the value times 10^−p), gercek_x (x, for the true solution's value).

import * as o from "../cekirdek/ondalik.js";
import { H, LAMBDA, P } from "../cekirdek/adim_problemi.js";
import { cozum_adi, sag_taraf_adi } from "../cekirdek/problem.js";
import { sayi_adi, sira_adi } from "../cekirdek/sozcukler.js";
import { EN_COK_RAKAM } from "../cekirdek/sayi_okuma.js";
import { TABLO_BASAMAGI } from "../cekirdek/tablo_okuma.js";
import { RAKAMI_KORUYAN } from "./yanlislar.js";

// The kinds, by the word each verdict starts with; a box's class on the page. The student's
// own yᵢ, which the step is checked from, is no right or wrong: its word is its name.
export const SINIFLAR = {
  dogru: "Doğru", kendi: "Tutarlı", kismen: "Kısmen doğru", yanlis: "Yanlış",
  gecersiz: null, bilgi: "Kendi yᵢ",
};

// What is said of text that is no number, by what is wrong with it (sayi_okuma.js).
export const GIRDI_HATALARI = {
  bos: "Bir sayı yazın.",
  harf: "Bu bir sayı değil: yalnızca rakam, bir ondalık ayırıcı (nokta ya da virgül) ve " +
        "bir eksi işareti yazın.",
  cok_sayi: "Bir kutuya tek bir sayı yazın.",
  bosluk: "Rakamların arasına boşluk koymayın.",
  us_bicimi: "Üslü sayıyı -6.7032e-2 biçiminde yazın.",
  rakam_bicimi: "Bu rakamlar başka bir yazının rakamları: sayıyı 0–9 rakamlarıyla yazın.",
  cok_uzun: "Bu kadar rakam gerekmez: en çok " + EN_COK_RAKAM + " rakam yazın.",
  cok_buyuk: "Bu sayı çok büyük ya da çok küçük: tablodaki sayılar 0.001 ile 1 arasındadır.",
  cift_isaret: "Sayının önünde iki işaret var: yalnızca bir eksi işareti yazın.",
  sonda_ayirici: "Sayı bir ondalık ayırıcıyla bitiyor: sondaki nokta ya da virgülü silin.",
};

const KUTU_ADI = { yi: "yᵢ", k0: "k0", k1: "k1", k2: "k2", k3: "k3", y: "yᵢ₊₁" };
// Each box's name with the genitive ending as it is read out: "k sıfırın", "k birin".
const KUTU_IN = { yi: "yᵢ’nin", k0: "k0’ın", k1: "k1’in", k2: "k2’nin", k3: "k3’ün" };

// A list in Turkish: "a", "a ve b", "a, b ve c".
export const liste = (ogeler, ve = " ve ") => (ogeler.length < 2 ? ogeler.join("")
  : ogeler.slice(0, -1).join(", ") + ve + ogeler[ogeler.length - 1]);

const ust_harf = (metin) => metin.charAt(0).toLocaleUpperCase("tr") + metin.slice(1);

// --- the slips

const onceki = (j) => "k" + (j - 1);

// Each slip, by its name: adi(j) (the slip named, as a doing: "h ile çarpmayı unutmak") and
// cumle(j) (what a student whose number it explains is told), for result j; another row's
// value also by that row's number.
export const YANLIS_CUMLELERI = {
  h_yok: { adi: () => "h ile çarpmayı unutmak",
    cumle: () => "Büyük olasılıkla h ile çarpmayı unuttunuz: f(x, y) bir eğimdir, k ise " +
                 "h·f(…) artımıdır." },
  k_yarim_degil: { adi: (j) => "yᵢ + " + onceki(j) + "/2 yerine yᵢ + " + onceki(j) + " almak",
    cumle: (j) => "Büyük olasılıkla yᵢ + " + onceki(j) + "/2 yerine yᵢ + " + onceki(j) +
                  " aldınız." },
  k_yarim: { adi: () => "yᵢ + k2 yerine yᵢ + k2/2 almak",
    cumle: () => "Büyük olasılıkla yᵢ + k2 yerine yᵢ + k2/2 aldınız: k3’te artımın yarısı " +
                 "değil, tamamı eklenir." },
  k_eklenmemis: { adi: () => "önceki artımı eklememek",
    cumle: () => "Büyük olasılıkla önceki artımı eklemediniz: f’yi yalnızca yᵢ ile " +
                 "hesapladınız." },
  numaralama: { adi: () => "önceki k’yi yazmak",
    cumle: (j) => "Bu, " + onceki(j) + " değeri: ders kitapları artımları k1…k4 diye " +
                  "numaralar, program k0…k3 diye; bu kutu programın k" + j + " değeri " +
                  "(kitaptaki k" + (j + 1) + ") içindir." },
  isaret: { adi: () => "işareti ters almak",
    cumle: (j) => (j < 4 ? "Rakamlar doğru, yalnızca işaret ters: f(x, y) = " + sag_taraf_adi(P) +
                           " olduğundan k’ler " + (o.isaret(LAMBDA) < 0 ? "negatiftir." : "pozitiftir.")
                         : "Rakamlar doğru, yalnızca işaret ters: y pozitiftir.") },
  euler: { adi: () => "Euler yönteminin adımını, yᵢ + k0, almak",
    cumle: () => "Bu, Euler yönteminin adımı: yᵢ + k0. RK-4’te yᵢ’ye dört artımın ağırlıklı " +
                 "ortalaması eklenir: yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6." },
  agirliklar: { adi: () => "ağırlıkları 1, 1, 1, 1 almak",
    cumle: () => "Büyük olasılıkla ağırlıkları 1, 2, 2, 1 yerine 1, 1, 1, 1 aldınız." },
  agirliklar_2112: { adi: () => "ağırlıkları 2, 1, 1, 2 almak",
    cumle: () => "Büyük olasılıkla ağırlıkları 1, 2, 2, 1 yerine 2, 1, 1, 2 aldınız: 2 ile " +
                 "çarpılanlar ortadaki iki artımdır, k1 ve k2." },
  ortalama: { adi: () => "artımların düz ortalamasını almak",
    cumle: () => "Büyük olasılıkla artımların düz ortalamasını, (k0 + k1 + k2 + k3)/4, aldınız." },
  alti_yok: { adi: () => "6’ya bölmeyi unutmak",
    cumle: () => "Büyük olasılıkla 6’ya bölmeyi unuttunuz." },
  tek_terime_k3: { adi: () => "6’ya yalnızca k3’ü bölmek",
    cumle: () => "Büyük olasılıkla parantezi unuttunuz: 6’ya yalnızca k3’ü böldünüz." },
  tek_terime_k0: { adi: () => "6’ya yalnızca k0’ı bölmek",
    cumle: () => "Büyük olasılıkla 6’ya yalnızca k0’ı böldünüz." },
  y_eklenmemis: { adi: () => "yᵢ’yi eklememek",
    cumle: () => "Büyük olasılıkla yᵢ’yi eklemediniz: bu yalnızca adımın artımı." },
  artim_cikarilmis: { adi: () => "artımı eklemek yerine çıkarmak",
    cumle: () => "Büyük olasılıkla artımı eklemek yerine çıkardınız: yᵢ − (…)/6." },
  baska_satir: { adi: (j, satir) => satir + ". satırın değerini almak",
    cumle: (j, satir) => "Bu, " + satir + ". satırın " + (j < 4 ? "k" + j : "y") + " değeri." },
};

// A slip of the table of slips, by its name `ad`, as a doing, in the box `kutu` (k0..k3, y);
// null for another row's value, which is named by that row.
export function yanlis_adi(ad, kutu) {
  const j = ["k0", "k1", "k2", "k3", "y"].indexOf(kutu);
  return ad === "baska_satir" || !YANLIS_CUMLELERI[ad] ? null : YANLIS_CUMLELERI[ad].adi(j);
}

// --- the parts of a verdict's sentence

// "yedi anlamlı basamağa"
const basamaga = (n) => sayi_adi(n) + " anlamlı basamağa";

// How the digits typed agree, for a number right to n digits: "yazdığınız tek basamak
// tutuyor", "iki basamak da", "üç basamağın hepsi".
const tutan = (n) => (n === 1 ? "yazdığınız tek basamak tutuyor"
  : n === 2 ? "yazdığınız iki basamak da tutuyor"
  : "yazdığınız " + sayi_adi(n) + " basamağın hepsi tutuyor");

// The student's boxes `adlar` that were used unrounded: " (k1’in yuvarlanmamış hâliyle)".
const yuvarlanmamis_notu = (adlar) => (adlar.length === 0 ? "" : " (" +
  liste(adlar.map((a) => KUTU_IN[a])) + " yuvarlanmamış hâliyle)");

// The student's boxes `adlar` that an own value stands on, with their numbers: those that
// differ from the table's, with the table's, "k1 değeriniz (-0.0603288) tablodakinden
// (-0.0636804) farklı"; those that are the right value rounded to fewer digits (a.az_kutular),
// said to be so, "yᵢ değeriniz (0.1653) doğru değerin yuvarlanmış hâli".
function farkli_kutular(a, adlar) {
  const az = adlar.filter((k) => a.az_kutular.includes(k));
  const farkli = adlar.filter((k) => !az.includes(k));
  const sayilari = (kutular) => liste(kutular.map((k) => KUTU_ADI[k] + " (" + a.yazilan_metin[k] + ")"));
  const parcalar = [];
  if (farkli.length === 1) {
    parcalar.push(KUTU_ADI[farkli[0]] + " değeriniz (" + a.yazilan_metin[farkli[0]] +
                  ") tablodakinden (" + a.tablo_metni[farkli[0]] + ") farklı");
  } else if (farkli.length > 1) {
    parcalar.push(sayilari(farkli) + " değerleriniz tablodakilerden (" +
                  farkli.map((k) => a.tablo_metni[k]).join("; ") + ") farklı");
  }
  if (az.length === 1) {
    parcalar.push(KUTU_ADI[az[0]] + " değeriniz (" + a.yazilan_metin[az[0]] +
                  ") doğru değerin yuvarlanmış hâli");
  } else if (az.length > 1) {
    parcalar.push(sayilari(az) + " değerleriniz doğru değerlerin yuvarlanmış hâlleri");
  }
  return parcalar.join(", ");
}

// A reference named, as the subject of a sentence.
const REFERANS_ADLARI = {
  tablo: () => "tablodaki değer",
  yazilan: () => "tablodaki altı basamaklı sayılarla hesaplanan değer",
  zincir: () => "önceki sonuçlar yuvarlanmadan kullanılınca çıkan değer",
  tutulan: () => "programın tuttuğu değer",
  tutulanla: () => "aynı formülün bellekteki değerlerle verdiği değer",
  adimda: () => "adımda gösterilen değer",
  karisik: () => "tablodaki sayılarla ve yuvarlanmamış ara sonuçlarla hesaplanan değer",
  kutular: (a, r) => "yazdığınız " + liste(r.kutular.map((k) => KUTU_ADI[k])) +
    (r.kutular.length > 1 ? " değerleriyle (" : " değeriyle (") +
    r.kutular.map((k) => a.yazilan_metin[k]).join("; ") + ")" +
    yuvarlanmamis_notu(r.kutular.filter((k) => r.yuvarlanmamis.includes(k))) + " hesaplanan değer",
  // The student's yᵢ, from the row before: what the step before it gives.
  onceki_yazilan: () => "önceki satırın tablodaki sayılarıyla hesaplanan yᵢ",
  onceki_zincir: () => "önceki satırın, ara sonuçlar yuvarlanmadan hesaplanan yᵢ’si",
  onceki_tutulan: () => "programın tuttuğu yᵢ",
};
const referans_adi = (a) => REFERANS_ADLARI[a.r.aile](a, a.r);

// A value good only to its digits (the table's, the step's as shown), as the number is
// itself to those digits.
const AYNI = { tablo: "tablodaki değerle aynı", adimda: "adımda gösterilen değerle aynı" };

// The reference rounded to m digits: "tablodaki altı basamaklı sayılarla hesaplanan değer,
// yedi anlamlı basamağa yuvarlanmış"; the table's own value to its six digits is itself.
// Where the number is the reference rounded at its place but not to m significant digits
// (0.010 for 0.00955), it is said to decimals: "üç ondalığa".
const yuvarlanmis = (a, m) => (a.r.sinir !== undefined && m >= a.r.sinir
  ? AYNI[a.r.aile]
  : referans_adi(a) + ", " + (a.yuvarlamalar[m].ondalikla
    ? sayi_adi(a.yuvarlamalar[m].ondalik) + " ondalığa" : basamaga(m)) + " yuvarlanmış");

// How the table's last digit stands beside a right number of six digits or more.
function tablo_notu(a) {
  if (!a.tablo_var || a.r.aile === "tablo" || a.n < TABLO_BASAMAGI) return "";
  if (!a.altiya) {
    return " Tablodaki değer (" + a.tablo_metni[a.ad] + ") son basamakta farklı: program " +
           (a.tablo_yarida ? "tam ortadaki değeri yazdırırken çift rakama yuvarlar."
             : "hesabı tek duyarlıkla tuttuğu değerlerle yapar.") +
           (a.yazilan_altidan_farkli ? " Nedeni yukarıda." : "");
  }
  return a.n > TABLO_BASAMAGI ? " Tablodaki değer bunun altı anlamlı basamağa yuvarlanmış hâli." : "";
}

// What a number right for the student's own numbers rests on: "k1 değeriniz (-0.0603288)
// tablodakinden (-0.0636804) farklı; bu sonuç ondan doğru hesaplanmış".
const kendi_cumlesi = (a) => farkli_kutular(a, a.r.farklar) + "; bu sonuç " +
  (a.r.farklar.length > 1 ? "onlardan" : "ondan") + " doğru hesaplanmış" +
  yuvarlanmamis_notu(a.r.farklar.filter((k) => a.r.yuvarlanmamis.includes(k)));

// The other ways that give the same number, said neutrally beside a right one.
const baska_yollar = (a) => (a.baska_yollar.length === 0 ? "" : " Bu sayı başka bir yoldan " +
  "da çıkabilirdi (" + a.baska_yollar.join(" ya da ") + "); doğru sonuçla aynı olduğu için " +
  "yanlış sayılmadı.");

// How the reference is rounded to n digits, in words: "yedi basamakla", or "üç ondalıkla"
// where the number is it at its place but not to n significant digits.
const basamakla = (a, n) => (a.yuvarlamalar[n].ondalikla
  ? sayi_adi(a.yuvarlamalar[n].ondalik) + " ondalıkla" : sayi_adi(n) + " basamakla");

// Trailing zeros that are not the reference's digits: to n digits it is another number.
function sifirlar_cumlesi(a) {
  const fazla = a.n - a.m;
  return (fazla === 1 ? " Sondaki 0 da bir basamaktır" : " Sondaki 0’lar da basamaktır") +
    (a.r.sinir !== undefined && a.n > a.r.sinir
      ? ", ama " + referans_adi(a) + " yalnızca " + sayi_adi(a.r.sinir) + " anlamlı basamak gösterir."
      : ": " + basamakla(a, a.n) + " bu değer " + a.yuvarlamalar[a.n].metin + " olur.");
}

// Where a wrong number parts from the nearest value, in words, the digit named:
// "ikinci anlamlı rakamdan itibaren ayrılıyor (yazdığınız rakam 0)".
function ayrilma(uyan) {
  if (uyan.rakam === null) return "işareti ters; rakamlar tutuyor";
  return (uyan.ters ? "işareti ters, ayrıca " : "") +
    (uyan.k === 0 ? "daha ilk anlamlı rakamda ayrılıyor"
                  : sira_adi(uyan.k + 1) + " anlamlı rakamdan itibaren ayrılıyor") +
    " (yazdığınız rakam " + uyan.rakam + ")";
}

// The student's own box a slip, a cut or an early rounding was made on.
const kutu_notu = (kutu) => (kutu ? " (Sizin " + KUTU_ADI[kutu] + " değerinizle.)" : "");

// How the student rounds in an exam, {tur: "ondalik" or "anlamli", n}, in words: "dört
// ondalık", "dört ondalığa".
const yuvarlama_adi = (y) => sayi_adi(y.n) + (y.tur === "ondalik" ? " ondalık" : " anlamlı basamak");
export const yuvarlamaya = (y) => sayi_adi(y.n) + (y.tur === "ondalik" ? " ondalığa" : " anlamlı basamağa");

// --- the verdicts' sentences, by note

export const CUMLELER = {
  sifir: () => "Yanlış: bu adımda hiçbir sonuç 0 değildir.",
  tablo: (a) => "Doğru: tablodaki değerle aynı." + baska_yollar(a),
  adimda: (a) => "Doğru: adımda gösterilen değerle aynı." + baska_yollar(a),
  dogru_tam: (a) => "Doğru: " + referans_adi(a) + " tam olarak bu." + tablo_notu(a) + baska_yollar(a),
  sinav: (a) => "Doğru, sınavdaki yuvarlamanızla: " + referans_adi(a) + ", " +
    yuvarlamaya(a.sinav) + " yuvarlanmış." + baska_yollar(a),
  dogru_yuvarlanmis: (a) => "Doğru: " + yuvarlanmis(a, a.n) + "." + tablo_notu(a) + baska_yollar(a),
  az_yuvarlanmis: (a) => "Kısmen doğru: " + (a.yuvarlamalar[a.n].ondalikla
    ? "yazdığınız sayı " + sayi_adi(a.yuvarlamalar[a.n].ondalik) + " ondalıkla tutuyor" : tutan(a.n)) +
    ", ama tabloda altı anlamlı basamak var. " + ust_harf(yuvarlanmis(a, a.n)) + "." + baska_yollar(a),
  kendi_yuvarlanmis: (a) => "Tutarlı" + (a.n < TABLO_BASAMAGI ? ", " + sayi_adi(a.n) +
    " anlamlı basamakla" : "") + ": " + kendi_cumlesi(a) + ".",
  erken: (a) => {
    const tek = a.erken.adlar.length === 1;
    return "Kısmen doğru: " + (tek ? "önceki değer (" : "önceki değerler (") +
      a.erken.adlar.map((k) => KUTU_ADI[k === "y" ? "yi" : k]).join(", ") + ") " +
      yuvarlamaya(a.erken.nasil) + " yuvarlanıp kullanılınca çıkan değer bu. " +
      ust_harf(sayi_adi(a.n)) + " basamak yazdığınız bir sonuç için " + (tek ? "onu" : "onları") +
      " erken yuvarlamışsınız: " + (tek ? "onu" : "onları") + " yuvarlamadan kullanın." +
      kutu_notu(a.erken.kutu);
  },
  kesik: (a) => "Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: " +
    (a.yuvarlamalar[a.n].ondalikla ? sayi_adi(a.yuvarlamalar[a.n].ondalik) + " ondalığa"
                                   : basamaga(a.n)) +
    " yuvarlanınca " + a.yuvarlamalar[a.n].metin + "." + kutu_notu(a.r.farklar[0]),
  yanlis_nedenli: (a) => "Yanlış" + (a.yanlislar.every((y) => RAKAMI_KORUYAN.includes(y.ad)) ? ". "
    : ": " + ayrilma(a.en_yakin) + ". ") + a.yanlislar.map((y) => y.metin).join(" Ya da: ") +
    kutu_notu(a.kutu),
  dogru_sifirlar: (a) => "Doğru, " + sayi_adi(a.m) + " anlamlı basamağa kadar: " +
    yuvarlanmis(a, a.m) + "." + sifirlar_cumlesi(a),
  az_sifirlar: (a) => "Kısmen doğru, " + sayi_adi(a.m) + " anlamlı basamağa kadar: " +
    yuvarlanmis(a, a.m) + "." + sifirlar_cumlesi(a),
  kendi_sifirlar: (a) => "Tutarlı, " + sayi_adi(a.m) + " anlamlı basamağa kadar: " +
    kendi_cumlesi(a) + "." + sifirlar_cumlesi(a),
  on_kat: (a) => "Yanlış: rakamlar doğru, ama sayı " + ["on", "yüz", "bin"][Math.abs(a.kat) - 1] +
    " kat " + (a.kat > 0 ? "küçük: " : "büyük: ") + (a.kat === 1 && a.ad !== "y"
      ? "h’yi " + P.h + " yerine " + o.yaz(o.bol(H, o.kesir(10n))) + " mi aldınız?"
      // Ten times too large is h left out only where h is 0.1.
      : a.kat === -1 && a.ad !== "y" && P.h === "0.1"
      ? "h ile çarpmayı mı unuttunuz?" : "ondalık ayırıcının yerini denetleyin."),
  gercek: (a) => "Yanlış: bu, gerçek çözüm " + cozum_adi(P) + "’in x = " + a.gercek_x + " için değeri; yᵢ₊₁ " +
    "kutusu RK-4’ün yaklaşık değerini ister: yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6.",
  basamak: (a) => "Kısmen doğru: " + (a.en_yakin.kutu ? "kendi sayılarınızla hesaplanan değere "
    : "yazdığınız sayı ") + sayi_adi(a.en_yakin.k) + " anlamlı basamağa kadar " +
    (a.en_yakin.kutu ? "uyuyor; " : "doğru; ") + ayrilma(a.en_yakin) + "." + kutu_notu(a.en_yakin.kutu),
  yanlis_nedensiz: (a) => "Yanlış: " + ayrilma(a.en_yakin) + ". Formülü ve yerine konan " +
    "sayıları yeniden gözden geçirin.",
  // The student's own yᵢ that is none of the right values: nothing is wrong with carrying
  // one's own numbers, so only what follows.
  kendi_yi: (a) => "Tablodaki yᵢ " + a.tablo_metni.yi + "; bu adımın sonuçları sizin yᵢ " +
    "değerinizle de denetlenir.",
};

// What is said of a row read as the student worked it (satir_okumasi.js), under the empty box
// the reading concerns: the textbook's numbering in the boxes `kutular` (k1..k3); the own yᵢ
// `metin`, the table's `tablodaki` rounded `nasil` ("dört anlamlı basamağa").
export const OKUMA_CUMLELERI = {
  kitap: (kutular) => "Bu satırın " + liste(kutular) + " kutularındaki sayılar, ders kitabının " +
    "numaralamasıyla programın " + liste(kutular.map((k) => "k" + (Number(k[1]) - 1))) +
    " değerleri: kitaplar artımları k1…k4 diye, program k0…k3 diye numaralar. Öyle denetlendi.",
  yi: (metin, tablodaki, nasil) => "yᵢ kutusu boş, ama bu satırın sonuçları yᵢ = " + metin +
    " ile, tablodaki yᵢ’nin (" + tablodaki + ") " + nasil + " yuvarlanmış hâliyle hesaplanmış. " +
    "Öyle denetlendi.",
};

// Said after the verdict on a number not written as the student rounds in an exam, `sayi`
// ({n, son}) being the number as typed: " Sınavdaki yuvarlamanız dört ondalık; bu sayı altı
// ondalıkla yazılmış."
export function sinav_notu(yuvarlama, sayi) {
  const yazilisi = yuvarlama.tur !== "ondalik" ? sayi_adi(sayi.n) + " anlamlı basamakla"
    : -sayi.son > 0 ? sayi_adi(-sayi.son) + " ondalıkla" : "ondalıksız";
  return " Sınavdaki yuvarlamanız " + yuvarlama_adi(yuvarlama) + "; bu sayı " + yazilisi + " yazılmış.";
}
