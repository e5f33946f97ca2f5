// A student's own number for one of a row's five results, checked as a fair examiner checks
// it. It is compared with the table's value; with what the formula gives exactly from the
// row's printed numbers, or from those numbers carried at full precision; and with what it
// gives from the student's own numbers in the boxes above it and from their own yᵢ (the
// work after a slip is followed through). A number agrees with a value when it is that value
// or its rounding, half up, to the digits typed. A cut is told from a rounding; an early
// rounding is named only where it explains the number; a number that no right calculation
// gives is matched with the common slips (formuller.js), made on any of those numbers. Every
// value compared is exact decimal arithmetic on the numbers as written.

import * as o from "./ondalik.js";
import { FORMULLER, YANLISLAR } from "./formuller.js";
import { yazilanlar } from "./hesap.js";

const EN_COK_RAKAM = 30;
const EN_BUYUK_US = 30;
const TAM_BASAMAK = 6;  // the table's significant digits: fewer is "right, to n digits"

export const ILETILER = {
  bos: "Bir sayı yazın.",
  harf: "Bu bir sayı değil: yalnızca rakam, bir ondalık ayırıcı (nokta ya da virgül) ve " +
        "bir eksi işareti yazın.",
  cok_sayi: "Bir kutuya tek bir sayı yazın.",
  cok_uzun: "Bu kadar rakam gerekmez: en çok " + EN_COK_RAKAM + " rakam yazın.",
  cok_buyuk: "Bu sayı çok büyük ya da çok küçük: tablodaki sayılar 0.001 ile 1 arasındadır.",
  cift_isaret: "Sayının önünde iki işaret var: yalnızca bir eksi işareti yazın.",
  sonda_ayirici: "Sayı bir ondalık ayırıcıyla bitiyor: sondaki nokta ya da virgülü silin.",
};

// The boxes of a step as the student sees them named: their own yᵢ ("yi"), k0..k3, yᵢ₊₁.
const KUTU_ADI = { yi: "yᵢ", k0: "k0", k1: "k1", k2: "k2", k3: "k3", y: "yᵢ₊₁" };

// What a student typed, read as one number: a decimal point or comma, "−" or "-", spaces
// around it or after its sign, an exponent. Gives {deger, n (significant digits typed),
// son (the exponent of the last digit typed)}, or {hata} naming what is wrong with it.
export function oku(metin) {
  let m = String(metin).replace(/[\u00a0\u2007\u2009\u202f]/g, " ").replace(/[\u2212\u2013]/g, "-")
    .trim();
  if (m === "") return { hata: "bos" };
  if (m.length > 2 * EN_COK_RAKAM + 10) return { hata: /\s/.test(m) ? "cok_sayi" : "cok_uzun" };
  if (/^[+-]\s*[+-]\s*[\d.,]/.test(m)) return { hata: "cift_isaret" };
  let isaret = "";
  const e = /^([+-])\s*(.*)$/.exec(m);
  if (e) [, isaret, m] = e;
  if (/\s/.test(m) || /[+-].*\d/.test(m.replace(/[eE][+-]/, ""))) return { hata: "cok_sayi" };
  if (/^\d*[.,]?\d+[.,]$/.test(m)) return { hata: "sonda_ayirici" };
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

// Whether the typed number is v, or v rounded (half up) to the digits typed.
const tutar = (g, v) => o.esit(g.deger, v) || o.esit(g.deger, o.yuvarla(v, g.n));

// Whether it is v cut to the digits typed, where that is not v's rounding.
const kesik = (g, v) => !tutar(g, v) && o.esit(g.deger, o.kes(v, g.n));

// v rounded (half up) to r decimals.
function ondaliga(v, r) {
  const olcek = 10n ** BigInt(r);
  const p = v.pay * olcek;
  const mutlak = (2n * (p < 0n ? -p : p) + v.payda) / (2n * v.payda);
  return o.kesir(p < 0n ? -mutlak : mutlak, olcek);
}

// How many leading significant digits of g agree with v, and the place (exponent) of the
// first that does not (null when all do).
function uyan_basamaklar(g, v) {
  const e = o.basamak_ussu(g.deger);
  if (v.pay === 0n || e !== o.basamak_ussu(v)) return { k: 0, yer: e };
  const a = o.rakamlar(g.deger, e, g.son);
  const b = o.rakamlar(v, e, g.son);
  let k = 0;
  while (k < a.length && a[k] === b[k]) k++;
  return { k, yer: k < a.length ? e - k : null };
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

// The full-precision chain of a step from y: k0..k3 each from the exact values before it.
function zincir(y) {
  const d = { y };
  for (let m = 0; m < 4; m++) d["k" + m] = FORMULLER[m].deger(d);
  return d;
}

// The values result j can be worked out from, each set {d, farklar}: d the values of y and
// k0..k(j−1); farklar the student's own boxes among them whose numbers are not the table's
// (nor those carried at full precision), in order. yᵢ is the printed one, or the student's
// own; each k before j is the printed one (with the printed yᵢ), the student's own in its
// box, or the exact value from the values chosen before it (the number carried at full
// precision in a calculator).
function girdi_kumeleri(j, p, kendi) {
  const kumeler = [];
  const ylar = [[p.y, []]];
  if (kendi.yi && !o.esit(kendi.yi, p.y)) ylar.push([kendi.yi, ["yi"]]);
  const dogru = zincir(p.y);
  for (const [y, farklar] of ylar) {
    let kume = [{ d: { y }, farklar }];
    for (let m = 0; m < Math.min(j, 4); m++) {
      const ad = "k" + m;
      const yeni = [];
      for (const k of kume) {
        const secenekler = [FORMULLER[m].deger(k.d)];
        if (k.d.y === p.y) secenekler.push(p[ad]);
        if (kendi[ad]) secenekler.push(kendi[ad]);
        secenekler.forEach((v, s) => {
          if (secenekler.findIndex((w) => o.esit(v, w)) !== s) return;
          const sapma = s === secenekler.length - 1 && kendi[ad] && !o.esit(v, p[ad]) &&
                        !o.esit(v, dogru[ad]);
          yeni.push({ d: Object.assign({}, k.d, { [ad]: v }),
                      farklar: sapma ? k.farklar.concat(ad) : k.farklar });
        });
      }
      kume = yeni;
    }
    kumeler.push(...kume);
  }
  // The table's own numbers first, then those with fewest of the student's own.
  return kumeler.sort((a, b) => a.farklar.length - b.farklar.length);
}

// What the student's boxes hold, read: {yi, k0, ..} as exact values, for those that hold a
// number.
function kendi_degerleri(kutular) {
  const sonuc = {};
  for (const [ad, metin] of Object.entries(kutular || {})) {
    const g = oku(metin);
    if (!g.hata) sonuc[ad] = g.deger;
  }
  return sonuc;
}

// A box named, with its number and the table's, for a sentence: "k1 değeriniz (−0.08596)
// tablodakinden (−0.0859596) farklı".
function fark_cumlesi(ad, kutular, p) {
  const tablodaki = ad === "yi" ? p.yi_metni : p.metin[ad];
  return KUTU_ADI[ad] + " değeriniz (" + String(kutular[ad]).trim() + ") tablodakinden (" +
         tablodaki + ") farklı";
}

// Checks what the student typed for result `r` (from hesap.adim) of row i of the printed
// rows `satirlar`, given what the student's other boxes of the step hold (`kutular`: {yi,
// k0, k1, k2, k3, y}, text as typed). Gives {tur, ileti, k (the digits that agree), isaret
// ({once, rakam, sonra}, or null), yanlislar ([{ad, metin, kisim}]), kutu (the student's
// own box the verdict rests on, or null), hata (for "gecersiz")}. tur is "tablo" (the
// table's value), "dogru" (right to six digits or more), "az" (right to fewer), "kendi"
// (right for the student's own numbers above), "kesik" (cut, not rounded), "erken" (an
// early rounding), "yanlis" or "gecersiz".
export function denetle(metin, r, satirlar, i, kutular = {}) {
  const g = oku(metin);
  const sonuc = (tur, ileti, ek) => Object.assign({ tur, ileti, k: 0, isaret: null,
                                                    yanlislar: [], kutu: null }, ek);
  if (g.hata) return sonuc("gecersiz", ILETILER[g.hata], { hata: g.hata });
  const j = FORMULLER.findIndex((F) => F.ad === r.ad);
  const F = FORMULLER[j];
  const s = satirlar[i];
  const p = Object.assign(yazilanlar(s), {
    yi_metni: s.y, metin: { k0: s.k[0], k1: s.k[1], k2: s.k[2], k3: s.k[3] } });
  const kendi = kendi_degerleri(kutular);
  const tablo = r.tablodaki === null ? null : o.oku(r.tablodaki);
  const n = g.n;

  if (tablo && o.esit(g.deger, tablo)) return sonuc("tablo", "Tablodaki değerle aynı.", { k: n });
  if (g.deger.pay === 0n) return sonuc("yanlis", "Yanlış: bu adımda hiçbir sonuç 0 değildir.");

  // Every value result j can be from: {v, d, farklar}; the table's own value among them.
  const kaynaklar = girdi_kumeleri(j, p, kendi).map((k) => ({ v: F.deger(k.d), d: k.d,
                                                              farklar: k.farklar }));
  if (tablo) kaynaklar.unshift({ v: tablo, d: p, farklar: [], tablo: true });
  const dogrular = kaynaklar.filter((k) => k.farklar.length === 0);
  const kendiler = kaynaklar.filter((k) => k.farklar.length > 0);

  // The slips, each from every set of values: those that give the typed number.
  const yanlislar = [];
  const yanlis_ekle = (y, k, v) => {
    const tam = o.esit(g.deger, v);
    const onceki = yanlislar.find((b) => b.ad === y.ad);
    if (onceki) {
      onceki.tam = onceki.tam || tam;
    } else if (tam || (n >= 3 && tutar(g, v))) {
      yanlislar.push({ ad: y.ad, metin: y.cumle(j), adi: y.adi(j), kisim: y.kisim(j),
                       kutu: k.farklar[0] || null, tam, kopya: Boolean(y.kopya) });
    }
  };
  for (const k of kaynaklar) {
    for (const y of YANLISLAR) {
      if (!y.sonuclar.includes(F.ad) || (k.tablo && y.ad !== "isaret")) continue;
      yanlis_ekle(y, k, y.deger(k.d, j, k.v));
    }
  }
  satirlar.forEach((diger, m) => {
    if (m === i) return;
    yanlis_ekle({ ad: "baska_satir", kisim: () => null, kopya: true,
                  adi: () => diger.n + ". satırın değerini almak",
                  cumle: () => "Bu, " + diger.n + ". satırın " + (j < 4 ? "k" + j : "y") +
                               " değeri." }, { farklar: [] }, o.oku(j < 4 ? diger.k[j] : diger.y));
  });
  // Beside a right number, only the slips that give it exactly are worth saying, and not a
  // copied value.
  const tam_yanlislar = () => yanlislar.filter((y) => y.tam && !y.kopya);
  const ayrica = () => (tam_yanlislar().length === 0 ? "" : " Aynı sayı bir yanlışla da " +
                        "çıkardı (" + tam_yanlislar().map((y) => y.adi).join(" ya da ") +
                        "), ama doğru sonuca uyduğu için doğru sayıldı.");
  const yanlis_bilgisi = (hepsi = false) => (hepsi ? yanlislar : tam_yanlislar())
    .map(({ ad, metin: m, kisim }) => ({ ad, metin: m, kisim }));

  // Right: the exact value, or a right value to the digits typed.
  const tam_mi = dogrular.find((k) => !k.tablo && o.esit(g.deger, k.v));
  if (tam_mi) {
    const yazilandan = o.esit(tam_mi.v, r.tam);
    return sonuc("dogru", (yazilandan
      ? "Doğru: tablodaki sayılarla tam hesaplanan değer bu."
      : "Doğru: önceki sonuçları yuvarlamadan kullanınca tam olarak çıkan değer bu.") +
      (tablo ? (r.esit === false && yazilandan
        ? " Tablodan yalnızca son basamakta ayrılır; nedeni yukarıda."
        : " Tabloda altı anlamlı basamağa yuvarlanmışı var.") : "") + ayrica(),
      { k: n, yanlislar: yanlis_bilgisi() });
  }
  if (dogrular.some((k) => tutar(g, k.v))) {
    return sonuc(n >= TAM_BASAMAK ? "dogru" : "az", (n >= TAM_BASAMAK
      ? "Doğru: doğru değerin " + n + " anlamlı basamağa yuvarlanmışı."
      : "Doğru, " + n + " anlamlı basamakla: yazdığınız " + n + " basamağın hepsi tutuyor. " +
        "Tabloda altı anlamlı basamak var.") + ayrica(), { k: n, yanlislar: yanlis_bilgisi() });
  }
  // Right for the student's own numbers above it.
  const kendi_mi = kendiler.find((k) => tutar(g, k.v));
  if (kendi_mi) {
    const ad = kendi_mi.farklar[0];
    return sonuc("kendi", "Sizin sayılarınızla doğru" + (n < TAM_BASAMAK ? ", " + n +
                 " anlamlı basamakla" : "") + ": " + fark_cumlesi(ad, kutular, p) +
                 ", bu sonuç ondan doğru hesaplanmış." + ayrica(),
                 { k: n, kutu: ad, yanlislar: yanlis_bilgisi() });
  }
  // Cut where it should have been rounded.
  const kesilen = dogrular.concat(kendiler).find((k) => kesik(g, k.v));
  if (kesilen) {
    return sonuc("kesik", "Rakamlar tutuyor, ama son rakam yuvarlanmamış, kesilmiş: " + n +
                 " anlamlı basamağa yuvarlanınca " + o.basamakli(kesilen.v, n) + "." +
                 (kesilen.farklar.length ? " (Sizin " + KUTU_ADI[kesilen.farklar[0]] +
                                           " değerinizle.)" : ""),
                 { k: n - 1, kutu: kesilen.farklar[0] || null });
  }

  // Wrong: where it parts from the nearest right value (or the student's own), which digit.
  const en_yakin = dogrular.concat(kendiler).map((k) => Object.assign(uyan_basamaklar(g, k.v), { k_: k }))
    .reduce((a, b) => (b.k > a.k ? b : a));
  const ters = o.isaret(g.deger) !== o.isaret(en_yakin.k_.v);
  const yalniz_isaret = yanlislar.length > 0 && yanlislar.every((y) => y.ad === "isaret");
  if (yanlislar.length > 0) {
    const kutu = yanlislar.find((y) => y.kutu) ? yanlislar.find((y) => y.kutu).kutu : null;
    const nerede = yalniz_isaret ? "." : ": " + ayrilma(en_yakin, ters);
    return sonuc("yanlis", "Yanlış" + nerede + " " + yanlislar.map((y) => y.metin).join(" Ya da: ") +
                 (kutu ? " (Sizin " + KUTU_ADI[kutu] + " değerinizle.)" : ""),
                 { k: yalniz_isaret ? 0 : en_yakin.k, kutu,
                   isaret: yalniz_isaret ? null : isaretle(g, en_yakin.yer),
                   yanlislar: yanlis_bilgisi(true) });
  }

  // An early rounding: the values before it rounded to fewer digits than typed.
  const erken = erken_yuvarlama(g, F, dogrular.concat(kendiler));
  if (erken) {
    const tek = erken.adlar.length === 1;
    return sonuc("erken", (tek ? "Önceki değer (" : "Önceki değerler (") + erken.adlar.join(", ") +
                 ") " + erken.nasil + " yuvarlanıp kullanılınca çıkan değer bu: " + n +
                 " basamak yazdığınız bir sonuç için " + (tek ? "onu" : "onları") + " erken " +
                 "yuvarlamışsınız. " + (tek ? "Onu" : "Onları") + " yuvarlamadan kullanın.",
                 { k: n, kutu: erken.farklar[0] || null });
  }
  return sonuc("yanlis", "Yanlış: " + ayrilma(en_yakin, ters) + " Formülü ve yerine konan " +
               "sayıları yeniden gözden geçirin.",
               { k: en_yakin.k, isaret: isaretle(g, en_yakin.yer) });
}

// Where a wrong number parts from the nearest value, in words.
function ayrilma(uyan, ters) {
  const yer = uyan.k === 0 ? "daha ilk rakamda ayrılıyor"
    : (uyan.k + 1) + ". anlamlı rakamdan (işaretli) itibaren ayrılıyor";
  return (ters ? "işareti ters, ayrıca " : "") + yer + ".";
}

// The values that result F used, rounded to fewer significant digits than g has, or to a
// number of decimals that leaves fewer: the first rounding (of the k's alone, or of yᵢ too)
// that gives g. {adlar, nasil, farklar}, or null.
function erken_yuvarlama(g, F, kaynaklar) {
  const yuvarlamalar = [];
  for (let r = 1; r < g.n; r++) {
    yuvarlamalar.push([(v) => o.yuvarla(v, r), r + " anlamlı basamağa"]);
  }
  for (let r = 1; r <= 10; r++) yuvarlamalar.push([(v) => ondaliga(v, r), r + " ondalığa"]);
  for (const k of kaynaklar) {
    for (const adlar of [F.girdiler.filter((a) => a !== "y"), F.girdiler]) {
      if (adlar.length === 0) continue;
      for (const [yuvarla, nasil] of yuvarlamalar) {
        const d = Object.assign({}, k.d);
        let olur = true;
        for (const a of adlar) {
          d[a] = yuvarla(k.d[a]);
          // Rounded to fewer digits than g has, and not left as it was.
          olur = olur && d[a].pay !== 0n &&
                 o.yaz(d[a]).replace(/^-?[0.]*/, "").replace(".", "").length < g.n;
        }
        if (!olur || adlar.every((a) => o.esit(d[a], k.d[a]))) continue;
        if (tutar(g, F.deger(d))) {
          return { adlar: adlar.map((a) => (a === "y" ? "yᵢ" : a)), nasil, farklar: k.farklar };
        }
      }
    }
  }
  return null;
}
