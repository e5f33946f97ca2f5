// A student's own number for one of a row's five results, checked: it agrees with the table;
// or with what the printed numbers give exactly (a right answer); or only to fewer digits
// (typed fewer, or rounded early); or it is wrong, with its first differing digit marked and,
// where it is what a common slip gives, the slip named with the part of the formula it
// affects. Every value compared is exact decimal arithmetic on the printed strings.

import * as o from "./ondalik.js";

const EN_COK_RAKAM = 30;
const EN_BUYUK_US = 30;

const ILETILER = {
  bos: "Bir sayı yazın.",
  harf: "Bu bir sayı değil: yalnızca rakam, bir ondalık ayırıcı (nokta ya da virgül) ve " +
        "bir eksi işareti yazın.",
  cok_sayi: "Bir kutuya tek bir sayı yazın.",
  cok_uzun: "Bu kadar rakam gerekmez: en çok " + EN_COK_RAKAM + " rakam yazın.",
  cok_buyuk: "Bu sayı çok büyük ya da çok küçük: tablodaki sayılar 0.001 ile 1 arasındadır.",
};

// What a student typed, read as one number: a decimal point or comma, "−" or "-", spaces
// around it or after its sign, an exponent. Gives {deger, n (significant digits typed),
// son (the exponent of the last digit typed)}, or {hata} naming what is wrong with it.
function oku(metin) {
  let m = String(metin).replace(/[\u00a0\u2007\u2009\u202f]/g, " ").replace(/[\u2212\u2013]/g, "-")
    .trim();
  if (m === "") return { hata: "bos" };
  if (m.length > 2 * EN_COK_RAKAM + 10) return { hata: /\s/.test(m) ? "cok_sayi" : "cok_uzun" };
  let isaret = "";
  const e = /^([+-])\s*(.*)$/.exec(m);
  if (e) [, isaret, m] = e;
  if (/\s/.test(m) || /[+-].*\d/.test(m.replace(/[eE][+-]/, ""))) return { hata: "cok_sayi" };
  if ((m.match(/[.,]/g) || []).length > 1) return { hata: "cok_sayi" };
  const s = /^(\d*)(?:[.,](\d*))?(?:[eE]([+-]?\d+))?$/.exec(m);
  if (!s || (s[1] + (s[2] || "")) === "") return { hata: "harf" };
  const tam = s[1];
  const kesirli = s[2] || "";
  const us = Number(s[3] || 0);
  if (Math.abs(us) > EN_BUYUK_US) return { hata: "cok_buyuk" };
  const anlamli = (tam + kesirli).replace(/^0+/, "");
  if (anlamli.length > EN_COK_RAKAM) return { hata: "cok_uzun" };
  const deger = o.oku(isaret + (tam || "0") + "." + kesirli + "e" + us);
  return { deger, n: Math.max(anlamli.length, 1), son: us - kesirli.length };
}

// Whether the typed value equals v rounded or cut to the n digits typed, or v itself.
function tutar(g, v) {
  return o.esit(g.deger, v) ||
    (g.n >= 1 && (o.esit(g.deger, o.yuvarla(v, g.n)) || o.esit(g.deger, o.kes(v, g.n))));
}

// How many leading significant digits of g agree with v, the place (exponent) of the first
// that does not (null when all do), and whether the sign is the other one.
function uyan_basamaklar(g, v) {
  const e = o.basamak_ussu(g.deger);
  const ters = o.isaret(g.deger) !== o.isaret(v);
  if (v.pay === 0n || e !== o.basamak_ussu(v)) return { k: 0, yer: e, ters };
  const a = o.rakamlar(g.deger, e, g.son);
  const b = o.rakamlar(v, e, g.son);
  let k = 0;
  while (k < a.length && a[k] === b[k]) k++;
  return { k: ters ? 0 : k, yer: k < a.length ? e - k : null, ters };
}

// The first sentence about a wrong number: where it parts.
function nerede(uyan) {
  if (uyan.ters) {
    return "Yanlış: işareti ters" + (uyan.yer === null ? "." : "; işaretli rakamdan " +
                                     "itibaren rakamları da ayrılıyor.");
  }
  return "Yanlış: " + (uyan.k === 0 ? "ilk rakamından" : "işaretli rakamdan") +
         " itibaren ayrılıyor.";
}

// The student's number written plainly, with the digit at the place `yer` marked:
// {once, rakam, sonra}, rakam "" when nothing is marked.
function isaretle(g, yer) {
  const e = Math.max(o.basamak_ussu(g.deger), 0);
  const alt = Math.min(g.son, 0);
  const rakamlar = o.rakamlar(g.deger, e, alt);
  let once = o.isaret(g.deger) < 0 ? "-" : "";
  let rakam = "";
  let sonra = "";
  for (let i = 0; i < rakamlar.length; i++) {
    const basamak = e - i;
    const c = (basamak === -1 ? "." : "") + rakamlar[i];
    if (basamak === yer) {
      if (c.startsWith(".")) once += ".";
      rakam = rakamlar[i];
    } else if (rakam === "") {
      once += c;
    } else {
      sonra += c;
    }
  }
  return { once, rakam, sonra };
}

// The slips worth naming for result `r` of row i, each with its value computed exactly from
// the row's printed numbers: {ad, metin, kisim (the part of the formula it affects, or
// null), deger}.
function yanlislar(r, satirlar, i) {
  const s = satirlar[i];
  const p = { y: o.oku(s.y), k: s.k.map(o.oku) };
  const H = o.kesir(1n, 10n);
  const IKI = o.kesir(2n);
  const ALTI = o.kesir(6n);
  const eksi_h = (v) => o.eksi(o.carp(H, v));
  const sonuc = [];
  const ekle = (ad, metin, kisim, deger) => sonuc.push({ ad, metin, kisim, deger });
  const j = r.ad === "y" ? 4 : Number(r.ad[1]);

  if (j < 4) {
    const onceki = j > 0 ? p.k[j - 1] : null;
    const ic = j === 0 ? p.y : j < 3 ? o.topla(p.y, o.bol(onceki, IKI)) : o.topla(p.y, onceki);
    ekle("h_yok", "h ile çarpılmamış: bu bir eğim, artım değil (programın k'leri h'yi içerir)",
         "h·f(…)", o.eksi(ic));
    if (j === 1 || j === 2) {
      ekle("k_yarim_degil", "yᵢ + k" + (j - 1) + "/2 yerine yᵢ + k" + (j - 1) + " alınmış",
           "yᵢ + k" + (j - 1) + "/2", eksi_h(o.topla(p.y, onceki)));
    }
    if (j === 3) {
      ekle("k_yarim", "yᵢ + k2 yerine yᵢ + k2/2 alınmış", "yᵢ + k2",
           eksi_h(o.topla(p.y, o.bol(onceki, IKI))));
    }
    if (j > 0) {
      ekle("k_eklenmemis", "önceki artım eklenmemiş: f yalnızca yᵢ ile hesaplanmış",
           j < 3 ? "yᵢ + k" + (j - 1) + "/2" : "yᵢ + k2", eksi_h(p.y));
      ekle("numaralama", "bu, tablonun k" + (j - 1) + " değeri: ders kitapları artımları " +
           "k1…k4 diye numaralar, program k0…k3 diye; bu kutu programın k" + j +
           " değeri (kitaptaki k" + (j + 1) + ") içindir", null, onceki);
    }
    ekle("isaret", "işaret ters: f(x, y) = −y olduğundan k'ler negatiftir", "f(x, y) = −y",
         o.eksi(r.tam));
  } else {
    const [k0, k1, k2, k3] = p.k;
    const agirlikli = o.topla(o.topla(o.topla(k0, o.carp(IKI, k1)), o.carp(IKI, k2)), k3);
    const duz = o.topla(o.topla(o.topla(k0, k1), k2), k3);
    ekle("agirliklar", "ağırlıklar 1, 2, 2, 1 yerine 1, 1, 1, 1 alınmış",
         "(k0 + 2·k1 + 2·k2 + k3)", o.topla(p.y, o.bol(duz, ALTI)));
    ekle("ortalama", "artımların düz ortalaması alınmış: (k0 + k1 + k2 + k3)/4",
         "(k0 + 2·k1 + 2·k2 + k3)/6", o.topla(p.y, o.bol(duz, o.kesir(4n))));
    ekle("alti_yok", "6'ya bölünmemiş", "/6", o.topla(p.y, agirlikli));
    ekle("tek_terime_k3", "yalnızca k3 6'ya bölünmüş (parantez unutulmuş)",
         "(k0 + 2·k1 + 2·k2 + k3)/6",
         o.topla(p.y, o.topla(o.cikar(agirlikli, k3), o.bol(k3, ALTI))));
    ekle("tek_terime_k0", "yalnızca k0 6'ya bölünmüş", "(k0 + 2·k1 + 2·k2 + k3)/6",
         o.topla(p.y, o.topla(o.cikar(agirlikli, k0), o.bol(k0, ALTI))));
    ekle("y_eklenmemis", "yᵢ eklenmemiş: bu yalnızca adımın artımı", "yᵢ + …",
         o.bol(agirlikli, ALTI));
    ekle("isaret", "artım çıkarılmış: yᵢ − (…)/6", "yᵢ + (…)/6",
         o.cikar(p.y, o.bol(agirlikli, ALTI)));
  }
  satirlar.forEach((diger, m) => {
    if (m === i) return;
    const v = j < 4 ? diger.k[j] : diger.y;
    ekle("baska_satir", "bu, " + diger.n + ". satırın " + (j < 4 ? "k" + j : "y") + " değeri",
         null, o.oku(v));
  });
  return sonuc;
}

// Checks what the student typed for result `r` (from hesap.adim) of row i of the printed
// rows `satirlar`. Gives {tur: "tablo" | "tam" | "az" | "yanlis" | "gecersiz", ileti, k
// (the digits that agree), isaret ({once, rakam, sonra}, or null), yanlislar ([{ad, metin,
// kisim}])}.
export function denetle(metin, r, satirlar, i) {
  const g = oku(metin);
  if (g.hata) return { tur: "gecersiz", hata: g.hata, ileti: ILETILER[g.hata], isaret: null,
                       yanlislar: [] };
  const tablo = r.tablodaki === null ? null : o.oku(r.tablodaki);
  const sonuc = (tur, ileti, ek) => Object.assign({ tur, ileti, isaret: null, yanlislar: [] }, ek);

  if (tablo && o.esit(g.deger, tablo)) return sonuc("tablo", "Tablodaki değerle aynı.", { k: g.n });
  // Right: the exact value, or that rounded to six digits or more (a trailing zero perhaps
  // left off), or cut to more than six.
  if (o.esit(g.deger, r.tam) || o.esit(g.deger, o.yuvarla(r.tam, Math.max(g.n, 6))) ||
      (g.n > 6 && o.esit(g.deger, o.kes(r.tam, g.n)))) {
    return sonuc("tam", r.esit === false
      ? "Doğru: yazılan sayılardan tam olarak çıkan değer bu. Tablodan yalnızca son " +
        "basamakta ayrılır; nedeni yukarıda."
      : "Doğru: yazılan sayılardan tam olarak çıkan değer bu" +
        (tablo ? "; tablo onu altı basamağa yuvarlar." : "."), { k: g.n });
  }
  if (g.deger.pay === 0n) return sonuc("yanlis", "Yanlış: bu adımda hiçbir sonuç 0 değildir.", { k: 0 });

  // A slip is named when the number is its exact value; or, when it has three digits or
  // more and is not the right value to its digits, its value to the digits typed.
  const tum_yanlislar = yanlislar(r, satirlar, i);
  let bulunan = tum_yanlislar.filter((y) => o.esit(g.deger, y.deger));
  if (bulunan.length === 0 && g.n < 6 && (tutar(g, r.tam) || (tablo && tutar(g, tablo)))) {
    return sonuc("az", "Doğru, ama " + g.n + " anlamlı basamakla: yazdığınız " + g.n +
                 " basamağın hepsi tutuyor. Tablo altı basamak yazar.", { k: g.n });
  }
  if (bulunan.length === 0 && g.n >= 3) bulunan = tum_yanlislar.filter((y) => tutar(g, y.deger));
  const uyan = uyan_basamaklar(g, r.tam);
  if (bulunan.length > 0) {
    const adlar = bulunan.map((y) => y.metin +
                              (y.kisim ? " (formülün ilgili kısmı: " + y.kisim + ")" : ""));
    return sonuc("yanlis", nerede(uyan) + " Bu değer " + (adlar.length === 1
      ? "şu yanlışla çıkar: " + adlar[0]
      : "şu yanlışlardan biriyle çıkar: " + adlar.join("; ya da ")) + ".",
                 { k: uyan.k, isaret: isaretle(g, uyan.yer),
                   yanlislar: bulunan.map(({ ad, metin: m, kisim }) => ({ ad, metin: m, kisim })) });
  }
  if (uyan.k >= 3) {
    return sonuc("az", "İlk " + uyan.k + " anlamlı basamak tutuyor, işaretli rakamdan " +
                 "itibaren ayrılıyor: bir ara sonucu erken yuvarlamış olabilirsiniz.",
                 { k: uyan.k, isaret: isaretle(g, uyan.yer) });
  }
  return sonuc("yanlis", nerede(uyan) + " Formülü ve yerine konan sayıları yeniden gözden " +
               "geçirin.", { k: uyan.k, isaret: isaretle(g, uyan.yer) });
}

