// The marking rules of the checker as one table: in order, what a student's number is
// compared with, how it must agree, and what the student is told. The first row whose
// condition holds gives the verdict. denetim.js gathers the values compared (the references)
// and reads this table; nothing else decides a verdict.
//
// A number agrees with a value when it is that value rounded half up at the place of its last
// digit (to three decimals, -0.00955 is -0.010), trailing zeros counted as digits. The references, each named in the verdict it gives:
// - the table's value, good to its six significant digits ("tablo");
// - the formula on the row's printed numbers, exactly ("yazilan");
// - the formula on the full-precision chain from the printed yᵢ ("zincir");
// - the value the program held, as the step prints it ("tutulan");
// - the formula on printed numbers and unrounded intermediate results together ("karisik");
// - the formula on numbers the student wrote that are right themselves ("kutular");
// - the formula on the student's own numbers where one differs from the table ("kendi"):
//   exactly the boxes the formula reads, each as written or as the unrounded value the
//   written number is a rounding of; an empty box is the table's value or the
//   full-precision chain.
// Then an early rounding ("erken": the values before it rounded to fewer digits than
// typed), and the common slips (formuller.js), made on the printed numbers, the
// full-precision chain or the student's numbers as written, or the sign of any value above.
//
// The four kinds a student sees apart, each starting with its own word: right ("Doğru"),
// right for their own numbers ("Tutarlı"), right in part ("Kısmen doğru": fewer digits
// than the table, a cut, an early rounding), wrong ("Yanlış").

import { sayi_adi, sira_adi } from "../cekirdek/sozcukler.js";

export const TABLO_BASAMAGI = 6;  // the table's significant digits

// The kinds, by the word each verdict starts with; a box's class on the page.
export const SINIFLAR = {
  dogru: "Doğru", kendi: "Tutarlı", kismen: "Kısmen doğru", yanlis: "Yanlış",
  gecersiz: null, bilgi: null,
};

const KUTU_ADI = { yi: "yᵢ", k0: "k0", k1: "k1", k2: "k2", k3: "k3", y: "yᵢ₊₁" };
// Each box's name with the genitive ending as it is read out: "k sıfırın", "k birin".
const KUTU_IN = { yi: "yᵢ’nin", k0: "k0’ın", k1: "k1’in", k2: "k2’nin", k3: "k3’ün" };

// "yedi anlamlı basamağa"
const basamaga = (n) => sayi_adi(n) + " anlamlı basamağa";

// How the digits typed agree, for a number right to n digits: "yazdığınız tek basamak
// tutuyor", "iki basamak da", "üç basamağın hepsi".
const tutan = (n) => (n === 1 ? "yazdığınız tek basamak tutuyor"
  : n === 2 ? "yazdığınız iki basamak da tutuyor"
  : "yazdığınız " + sayi_adi(n) + " basamağın hepsi tutuyor");

// A list in Turkish: "a", "a ve b", "a, b ve c".
export const liste = (ogeler, ve = " ve ") => (ogeler.length < 2 ? ogeler.join("")
  : ogeler.slice(0, -1).join(", ") + ve + ogeler[ogeler.length - 1]);

// The student's boxes `adlar` that differ from the table, with their numbers and the table's:
// "k1 değeriniz (-0.0603288) tablodakinden (-0.0636804) farklı".
function farkli_kutular(f, adlar) {
  if (adlar.length === 1) {
    const a = adlar[0];
    return KUTU_ADI[a] + " değeriniz (" + f.yazilan_metin[a] + ") tablodakinden (" +
           f.tablo_metni[a] + ") farklı";
  }
  return liste(adlar.map((a) => KUTU_ADI[a] + " (" + f.yazilan_metin[a] + ")")) +
         " değerleriniz tablodakilerden (" + adlar.map((a) => f.tablo_metni[a]).join("; ") +
         ") farklı";
}

// A reference named, as the subject of a sentence.
function referans_adi(f, r) {
  switch (r.aile) {
    case "tablo": return "tablodaki değer";
    case "yazilan": return "tablodaki altı basamaklı sayılarla hesaplanan değer";
    case "zincir": return "önceki sonuçlar yuvarlanmadan kullanılınca çıkan değer";
    case "tutulan": return "programın tuttuğu değer";
    case "karisik": return "tablodaki sayılarla ve yuvarlanmamış ara sonuçlarla hesaplanan değer";
    case "kutular": return "yazdığınız " + liste(r.kutular.map((a) => KUTU_ADI[a])) +
      (r.kutular.length > 1 ? " değerleriyle (" : " değeriyle (") +
      r.kutular.map((a) => f.yazilan_metin[a]).join("; ") + ")" +
      yuvarlanmamis_notu(r.kutular.filter((a) => r.yuvarlanmamis.includes(a))) +
      " hesaplanan değer";
    // The student's yᵢ, from the row before: what the step before it gives.
    case "onceki_yazilan": return "önceki satırın tablodaki sayılarıyla hesaplanan yᵢ";
    case "onceki_zincir": return "önceki satırın, ara sonuçlar yuvarlanmadan hesaplanan yᵢ’si";
    case "onceki_tutulan": return "programın tuttuğu yᵢ";
    default: throw new Error("no name for " + r.aile);
  }
}

// A reference rounded to m digits: "tablodaki altı basamaklı sayılarla hesaplanan değer, yedi
// anlamlı basamağa yuvarlanmış"; the table's own value to its six digits is itself. Where the
// number is the reference rounded at its place but not to m significant digits (0.010 for
// 0.00955), it is said to decimals: "üç ondalığa".
const yuvarlanmis = (f, r, m) => (r.aile === "tablo" && r.sinir !== undefined && m >= r.sinir
  ? "tablodaki değerle aynı"
  : referans_adi(f, r) + ", " + (f.ondalikla(r, m) ? sayi_adi(f.ondalik(m)) + " ondalığa"
                                                   : basamaga(m)) + " yuvarlanmış");

// How the table's last digit stands beside a right number of six digits or more.
function tablo_notu(f, r) {
  if (f.tablo === null || r.aile === "tablo" || f.n < TABLO_BASAMAGI) return "";
  if (!f.altiya(r)) {
    return " Tablodaki değer (" + f.tablo_metni[f.ad] + ") son basamakta farklı: program " +
           "hesabı tek duyarlıkla tuttuğu değerlerle yapar." +
           (f.yazilan_altidan_farkli ? " Nedeni yukarıda." : "");
  }
  return f.n > TABLO_BASAMAGI ? " Tablodaki değer bunun altı anlamlı basamağa yuvarlanmış hâli." : "";
}

// What a number right for the student's own numbers rests on: "k1 değeriniz (-0.0603288)
// tablodakinden (-0.0636804) farklı; bu sonuç ondan doğru hesaplanmış".
const kendi_cumlesi = (f, r) => farkli_kutular(f, r.farklar) + "; bu sonuç " +
  (r.farklar.length > 1 ? "onlardan" : "ondan") + " doğru hesaplanmış" +
  yuvarlanmamis_notu(r.farklar.filter((a) => r.yuvarlanmamis.includes(a)));

// The other ways that give the same number, said neutrally beside a right one.
function baska_yollar(f) {
  const yollar = f.dogruya_uyan_yanlislar();
  return yollar.length === 0 ? "" : " Bu sayı başka bir yoldan da çıkabilirdi (" +
    yollar.map((y) => y.adi).join(" ya da ") + "); doğru sonuçla aynı olduğu için yanlış " +
    "sayılmadı.";
}

// How a reference is rounded to n digits, in words: "yedi basamakla", or "üç ondalıkla"
// where the number is it at its place but not to n significant digits.
const basamakla = (f, r, n) => sayi_adi(f.ondalikla(r, n) ? f.ondalik(n) : n) +
  (f.ondalikla(r, n) ? " ondalıkla" : " basamakla");

// Trailing zeros that are not the reference's digits: to n digits it is another number.
function sifirlar_cumlesi(f, r, m) {
  const fazla = f.n - m;
  return (fazla === 1 ? " Sondaki 0 da bir basamaktır" : " Sondaki 0’lar da basamaktır") +
    (r.sinir !== undefined && f.n > r.sinir
      ? ", ama tablodaki değer yalnızca altı anlamlı basamak gösterir."
      : ": " + basamakla(f, r, f.n) + " bu değer " + f.yuvarlanmis_metni(r, f.n) + " olur.");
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

// The rows, in order. Each: tur (the verdict's name), sinif (its kind), sinav (only where the
// student has said how they round in an exam, and the number is written so), referanslar (which
// values it compares with: "tablo", "dogru" the right ones, "kendi" the student's own,
// "erken", "yanlis" the slips), uyum (how the number must agree: "ayni" exactly,
// "yuvarlanmis" rounded at the place of its last digit, "kesik" cut where it should be
// rounded, "sifirlar" right to fewer digits, three or more, with zeros after them),
// basamak(n) (a condition on the digits that agree), baska_yollar (whether the slips that
// give the same number are named beside it), ileti (what the student reads).
export const KURALLAR = [
  { tur: "sifir", sinif: "yanlis", referanslar: "sifir",
    ileti: () => "Yanlış: bu adımda hiçbir sonuç 0 değildir." },
  { tur: "tablo", sinif: "dogru", referanslar: "tablo", uyum: "ayni", baska_yollar: true,
    ileti: (f) => "Doğru: tablodaki değerle aynı." + baska_yollar(f) },
  { tur: "dogru", sinif: "dogru", referanslar: "dogru", uyum: "ayni", baska_yollar: true,
    ileti: (f, r) => "Doğru: " + referans_adi(f, r) + " tam olarak bu." + tablo_notu(f, r) +
      baska_yollar(f) },
  // Written as the student rounds in an exam (exactly so many decimals, or significant
  // digits), and a right value so rounded.
  { tur: "sinav", sinif: "dogru", referanslar: "dogru", uyum: "yuvarlanmis", sinav: true,
    baska_yollar: true,
    ileti: (f, r) => "Doğru, sınavdaki yuvarlamanızla: " + referans_adi(f, r) + ", " +
      yuvarlamaya(f.sinav) + " yuvarlanmış." + baska_yollar(f) },
  { tur: "dogru", sinif: "dogru", referanslar: "dogru", uyum: "yuvarlanmis", baska_yollar: true,
    basamak: (n) => n >= TABLO_BASAMAGI,
    ileti: (f, r) => "Doğru: " + yuvarlanmis(f, r, f.n) + "." + tablo_notu(f, r) + baska_yollar(f) },
  { tur: "az", sinif: "kismen", referanslar: "dogru", uyum: "yuvarlanmis", baska_yollar: true,
    basamak: (n) => n < TABLO_BASAMAGI,
    ileti: (f, r) => "Kısmen doğru: " + (f.ondalikla(r, f.n)
      ? "yazdığınız sayı " + sayi_adi(f.ondalik(f.n)) + " ondalıkla tutuyor" : tutan(f.n)) +
      ", ama tabloda altı anlamlı basamak " +
      "var. " + ust_harf(yuvarlanmis(f, r, f.n)) + "." + baska_yollar(f) },
  { tur: "kendi", sinif: "kendi", referanslar: "kendi", uyum: "yuvarlanmis",
    ileti: (f, r) => "Tutarlı" + (f.n < TABLO_BASAMAGI ? ", " + sayi_adi(f.n) +
      " anlamlı basamakla" : "") + ": " + kendi_cumlesi(f, r) + "." },
  { tur: "erken", sinif: "kismen", referanslar: "erken", uyum: "yuvarlanmis",
    ileti: (f, r) => {
      const tek = r.adlar.length === 1;
      return "Kısmen doğru: " + (tek ? "önceki değer (" : "önceki değerler (") +
        r.adlar.map((a) => KUTU_ADI[a === "y" ? "yi" : a]).join(", ") + ") " + r.nasil +
        " yuvarlanıp kullanılınca çıkan değer bu. " + ust_harf(sayi_adi(f.n)) + " basamak " +
        "yazdığınız bir sonuç için " + (tek ? "onu" : "onları") + " erken yuvarlamışsınız: " +
        (tek ? "onu" : "onları") + " yuvarlamadan kullanın." + kutu_notu(r.farklar[0]);
    } },
  { tur: "kesik", sinif: "kismen", referanslar: "dogru_ve_kendi", uyum: "kesik",
    ileti: (f, r) => "Kısmen doğru: rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: " +
      (f.ondalikla(r, f.n) ? sayi_adi(f.ondalik(f.n)) + " ondalığa" : basamaga(f.n)) +
      " yuvarlanınca " + f.yuvarlanmis_metni(r, f.n) + "." + kutu_notu(r.farklar[0]) },
  { tur: "yanlis", sinif: "yanlis", referanslar: "yanlis", uyum: "yanlis",
    ileti: (f, yanlislar) => {
      const yalniz_isaret = yanlislar.every((y) => y.ad === "isaret");
      const kutu = (yanlislar.find((y) => y.kutu) || {}).kutu;
      return "Yanlış" + (yalniz_isaret ? ". " : ": " + ayrilma(f.en_yakin()) + ". ") +
        yanlislar.map((y) => y.metin).join(" Ya da: ") + kutu_notu(kutu);
    } },
  { tur: "dogru", sinif: "dogru", referanslar: "dogru", uyum: "sifirlar",
    basamak: (m) => m >= TABLO_BASAMAGI,
    ileti: (f, r, m) => "Doğru, " + sayi_adi(m) + " anlamlı basamağa kadar: " +
      yuvarlanmis(f, r, m) + "." + sifirlar_cumlesi(f, r, m) },
  { tur: "az", sinif: "kismen", referanslar: "dogru", uyum: "sifirlar",
    basamak: (m) => m >= 3 && m < TABLO_BASAMAGI,
    ileti: (f, r, m) => "Kısmen doğru, " + sayi_adi(m) + " anlamlı basamağa kadar: " +
      yuvarlanmis(f, r, m) + "." + sifirlar_cumlesi(f, r, m) },
  { tur: "kendi", sinif: "kendi", referanslar: "kendi", uyum: "sifirlar", basamak: (m) => m >= 3,
    ileti: (f, r, m) => "Tutarlı, " + sayi_adi(m) + " anlamlı basamağa kadar: " +
      kendi_cumlesi(f, r) + "." + sifirlar_cumlesi(f, r, m) },
  { tur: "yanlis", sinif: "yanlis", referanslar: "hicbiri",
    ileti: (f) => "Yanlış: " + ayrilma(f.en_yakin()) + ". Formülü ve yerine konan sayıları " +
      "yeniden gözden geçirin." },
];

// How the student rounds in an exam, {tur: "ondalik" or "anlamli", n}, in words: "dört
// ondalık", "dört ondalığa"; and how a number g is written, as that rounding counts.
const yuvarlama_adi = (y) => sayi_adi(y.n) + (y.tur === "ondalik" ? " ondalık" : " anlamlı basamak");
const yuvarlamaya = (y) => sayi_adi(y.n) + (y.tur === "ondalik" ? " ondalığa" : " anlamlı basamağa");
const yazilisi = (g, y) => (y.tur !== "ondalik" ? sayi_adi(g.n) + " anlamlı basamakla"
  : -g.son > 0 ? sayi_adi(-g.son) + " ondalıkla" : "ondalıksız");

// Said after the verdict on a number not written as the student rounds in an exam.
export const SINAV_NOTU = (y, g) => " Sınavdaki yuvarlamanız " + yuvarlama_adi(y) + "; bu sayı " +
  yazilisi(g, y) + " yazılmış.";

// What is said of the student's own yᵢ that is none of the right values: nothing is wrong
// with carrying one's own numbers, so only what follows.
export const YI_BILGISI = {
  tur: "kendi_yi", sinif: "bilgi", referanslar: "hicbiri",
  ileti: (f) => "Tablodaki yᵢ " + f.tablo_metni.yi + "; bu adımın sonuçları sizin yᵢ " +
    "değerinizle de denetlenir.",
};

function ust_harf(metin) {
  return metin.charAt(0).toLocaleUpperCase("tr") + metin.slice(1);
}

// The student's boxes `adlar` that were used unrounded: " (k1’in yuvarlanmamış hâliyle)".
function yuvarlanmamis_notu(adlar) {
  return adlar.length === 0 ? "" : " (" + liste(adlar.map((a) => KUTU_IN[a])) +
    " yuvarlanmamış hâliyle)";
}
