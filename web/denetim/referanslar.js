// The values a result is compared with, its references, in the rules' order: the formula on
// the printed numbers ("yazilan"), on the full-precision chain ("zincir"), the value the
// program held ("tutulan"), what the held values the step shows give ("tutulanla"), the
// table's value ("tablo", good to its six digits), the step's values as it shows them where
// they are cut ("adimda", good to those digits); then the formula on every way of holding
// the values it reads (secenekler.js), right ones ("karisik", "kutular") and the student's
// own ("kendi"), in the order of what each takes that the student did not write. A
// reference: {N (in 1/(60·S)), aile, atama (the options of the values it reads, or null),
// kutular, farklar, yuvarlanmamis (sets of the student's boxes), yazilmayan (what a way takes
// that the student did not write), sinir (digits it is good to)}.

import * as o from "../cekirdek/ondalik.js";
import { FORMULLER } from "../cekirdek/formuller.js";
import { TABLO_BASAMAGI } from "../cekirdek/tablo_okuma.js";
import { FORMUL_KATSAYILARI, FORMUL_PAYDASI, ON_KATLARI, altmisliklar, tam } from "./birim.js";
import { araliklar, keser, sifirin_yuvarlanmisi, yuvarlar } from "./uyum.js";
import { LISTE_SIRASI, SAYI, kutulari } from "./kutu_kumeleri.js";
import { k_secenekleri, tablodaki, y_secenekleri } from "./secenekler.js";
import { GOSTERILEN_BASAMAK } from "../cekirdek/adim_hesabi.js";

const SONUCLAR = FORMULLER.map((F) => F.ad);
const HIC_KUTU = { kutular: 0, farklar: 0, yuvarlanmamis: 0 };

// The order of the ways as one number, the most plausible first: the least taken that the
// student did not write (each box read that holds their number, taken as another value, and
// each box taken unrounded); then a right one before an own one, a mixed one before one from
// the student's boxes; then the fewest boxes (the differing ones, for an own one), the
// fewest taken unrounded, the earliest boxes first.
const sira_anahtari = (yazilmayan, kutular, farklar, yuvarlanmamis) => {
  const kume = farklar || kutular;
  return ((((yazilmayan * 3 + (farklar ? 2 : kutular ? 1 : 0)) * 8 + SAYI[kume]) * 8 +
           SAYI[yuvarlanmamis]) * 32) + LISTE_SIRASI[kume];
};

// 1 where the student's box holds a number (`sayi`) and the option `t` takes another value.
const yazilmadi = (t, sayi) => (sayi && t.N !== sayi.N ? 1 : 0);

// The formula's coefficient on the value x (0 where it does not read x).
const katsayisi = (k, x) => (k.find(([z]) => z === x) || [x, 0n])[1];

// The values that need no way of holding: the printed numbers', the chain's, the held value,
// the held values' the step shows, the table's, and the step's as it shows them.
function sabit_referanslar(adim, j) {
  const ad = SONUCLAR[j];
  const k = FORMUL_KATSAYILARI[j];
  const okunan = ["y", "k0", "k1", "k2", "k3"].slice(0, Math.min(j, 4) + 1);
  const sabit = (d, kaynak) => Object.fromEntries(okunan.map((x) =>
    [x, tablodaki(d[x], x === "y" ? "tablo" : kaynak)]));
  const sonuc = [
    Object.assign({ N: altmisliklar(k, adim.yazilan_tam), aile: "yazilan",
                    atama: sabit(adim.yazilan_tam, "tablo") }, HIC_KUTU),
    Object.assign({ N: altmisliklar(k, adim.zincir_tam), aile: "zincir",
                    atama: sabit(adim.zincir_tam, "zincir") }, HIC_KUTU),
  ];
  const ref = (v, aile, sinir) => Object.assign({ N: FORMUL_PAYDASI * tam(adim.olcek, v), aile,
    atama: null }, sinir === undefined ? {} : { sinir }, HIC_KUTU);
  if (adim.tutulan && adim.tutulan[ad]) sonuc.push(ref(adim.tutulan[ad], "tutulan"));
  if (adim.bellekle[ad]) sonuc.push(ref(adim.bellekle[ad], "tutulanla"));
  if (adim.tablo_metni[ad] !== null) sonuc.push(ref(o.oku(adim.tablo_metni[ad]), "tablo", TABLO_BASAMAGI));
  for (const v of adim.gosterilen[ad]) sonuc.push(ref(v, "adimda", GOSTERILEN_BASAMAK));
  return sonuc;
}

// Where the number agrees with a value, in a double's measure, wide enough for every place
// it is compared at: a way's value summed in floating point is summed exactly only where it
// lies near (a double's rounding is far within the margin).
function yakinlik(sayi, olcek) {
  const aralik = araliklar(sayi, sayi.son_birim);
  const sifirli = sayi.N !== 0n && sayi.n > sayi.n_sifirsiz;
  // The places of the number's earlier digits, where zeros typed after them may not count.
  const m_araliklari = [];
  for (let z = sayi.n - 1; sifirli && z >= sayi.n_sifirsiz; z--) {
    const u = sayi.son_birim * ON_KATLARI[sayi.n - z];
    m_araliklari.push([z, u, araliklar(sayi, u)]);
  }
  const ondalik = (N) => Number(N) / olcek;
  const genis = m_araliklari.length ? m_araliklari[m_araliklari.length - 1][2] : aralik;
  const alt = Math.min(ondalik(aralik.alt), ondalik(genis.alt));
  const ust = Math.max(ondalik(aralik.ust), ondalik(genis.ust));
  const yakin = (x) => {
    const a = Math.abs(x);
    const pay = 1e-9 * (a + ust);
    return sayi.N === 0n || (a >= alt - pay && a <= ust + pay);
  };
  return { aralik, m_araliklari, ondalik, yakin };
}

// How the number agrees with a way's value N: {yuv (its rounding), kes (its cut), m (the
// digits, zeros after them, to which it is its rounding), ters (the other sign's)}.
function yolun_uyumu(sayi, N, y) {
  const U = sayi.son_birim;
  // A 0 stands for no value but 0, but in an exam's rounding (uyum.js).
  const yuv = sayi.N === 0n ? sifirin_yuvarlanmisi(sayi, N, U) : yuvarlar(sayi, N, U, y.aralik);
  const kes = sayi.N !== 0n && !yuv && keser(sayi, N, U, y.aralik);
  let m = null;
  if (!yuv) {
    const bulunan = y.m_araliklari.find(([, u, a]) => yuvarlar(sayi, N, u, a));
    if (bulunan) m = bulunan[0];
  }
  const ters = sayi.N !== 0n && (-N === sayi.N || yuvarlar(sayi, -N, U, y.aralik));
  return { yuv, kes, m, ters };
}

// Every way of choosing the options of the values result j reads, the formula's value summed
// as it goes; numbered by its options' places in their lists, the first list's the highest.
// Of the ways, a verdict needs only the first in order that agrees with the number in each
// way (the references are read in order, and the first that agrees is taken): those are
// kept, for the right ways ("d") and the own ones ("k") apart, and with them the first whose
// value with the other sign agrees. {secilen: Map(kind → way), ters_tam}.
function yollari_gez(adim, j, sayi) {
  const k = FORMUL_KATSAYILARI[j];
  const k_ler = FORMULLER[j].girdiler.filter((x) => x !== "y");
  const gezi = { sayi, secilen: new Map(), ters_tam: false, sira: 0,
                 y: yakinlik(sayi, Number(FORMUL_PAYDASI * adim.olcek)) };
  gezi.hesap = {};
  gezi.yazili = k_ler.map((x) => adim.okunanlar[x]);
  y_secenekleri(adim).forEach((y, s) => {
    const listeler = k_ler.map((x) => k_secenekleri(adim, s, Number(x.slice(1))));
    const katkilar = listeler.map((l, h) => l.map((t) => katsayisi(k, k_ler[h]) * t.N));
    Object.assign(gezi, { s, listeler, katkilar, secim: new Array(k_ler.length).fill(0),
                          yaklasik: katkilar.map((l) => l.map(gezi.y.ondalik)),
                          yN: katsayisi(k, "y") * y.N });
    ilerle(gezi, 0, gezi.y.ondalik(gezi.yN), 0, y.kutular, y.farklar, y.yuvarlanmamis,
           yazilmadi(y, adim.okunanlar.yi));
  });
  return gezi;
}

// The ways from the h-th value on, the sum so far `yaklasik` in floating point.
function ilerle(gezi, h, yaklasik, kod, kutular, farklar, yuvarlanmamis, yazilmayan) {
  if (h === gezi.listeler.length) {
    if (gezi.y.yakin(yaklasik)) tart(gezi, kod, kutular, farklar, yuvarlanmamis, yazilmayan);
    gezi.sira++;
    return;
  }
  const l = gezi.listeler[h];
  for (let q = 0; q < l.length; q++) {
    const t = l[q];
    // A way works each value out at most one way: a k it takes worked out, and the same k
    // that another value it takes was worked from, are one (the next y reads k1 and k2). A
    // value taken as written in one place may be taken unrounded in another.
    const yeni = t.hesap ? Object.keys(t.hesap).filter((x) => gezi.hesap[x] === undefined) : [];
    if (t.hesap && Object.keys(t.hesap).some((x) => gezi.hesap[x] !== undefined &&
                                                    gezi.hesap[x] !== t.hesap[x])) continue;
    for (const x of yeni) gezi.hesap[x] = t.hesap[x];
    gezi.secim[h] = q;
    ilerle(gezi, h + 1, yaklasik + gezi.yaklasik[h][q], kod * l.length + q, kutular | t.kutular,
           farklar | t.farklar, yuvarlanmamis | t.yuvarlanmamis,
           yazilmayan + yazilmadi(t, gezi.yazili[h]));
    for (const x of yeni) delete gezi.hesap[x];
  }
}

// The way now chosen, summed exactly, and kept where it comes first in a kind it agrees in.
function tart(gezi, kod, kutular, farklar, yuvarlanmamis, yazilmayan) {
  let N = gezi.yN;
  for (let z = 0; z < gezi.listeler.length; z++) N += gezi.katkilar[z][gezi.secim[z]];
  const u = yolun_uyumu(gezi.sayi, N, gezi.y);
  gezi.ters_tam = gezi.ters_tam || -N === gezi.sayi.N;
  if (!u.yuv && !u.kes && u.m === null && !u.ters) return;
  // Its order, then the order it was come to in (fewer than 2^24 ways).
  yazilmayan += SAYI[yuvarlanmamis];
  const r = { N, anahtar: sira_anahtari(yazilmayan, kutular, farklar, yuvarlanmamis) * 2 ** 24 +
                          gezi.sira,
              s: gezi.s, kod, kutular, farklar, yuvarlanmamis, yazilmayan,
              aile: farklar ? "kendi" : kutular ? "kutular" : "karisik" };
  const grup = farklar ? "k" : "d";
  const tut = (tur) => {
    const eski = gezi.secilen.get(grup + tur);
    if (!eski || r.anahtar < eski.anahtar) gezi.secilen.set(grup + tur, r);
  };
  if (N === gezi.sayi.N) tut("a");
  if (u.yuv) tut("y");
  if (u.kes) tut("k");
  if (u.m !== null) tut(u.m);
  if (u.ters) tut("t");
}

// The options a way of result j reads, from its number: {y, k..: option}.
export function atamasi(adim, j, r) {
  if (r.atama) return r.atama;
  const k_ler = FORMULLER[j].girdiler.filter((x) => x !== "y");
  const atama = { y: y_secenekleri(adim)[r.s] };
  let kod = r.kod;
  for (let h = k_ler.length - 1; h >= 0; h--) {
    const l = k_secenekleri(adim, r.s, Number(k_ler[h].slice(1)));
    atama[k_ler[h]] = l[kod % l.length];
    kod = Math.floor(kod / l.length);
  }
  return atama;
}

// The references of result j for the number `sayi` typed for it (in 1/(60·S)): {sabitler
// (those that need no way of holding), dogrular (the right ones: those, then the right
// ways), kendiler (the own ways), yol (the first way, of either, that the number is the
// rounding of, or null), kesen (the first it is the cut of), ters (where a reference with
// the other sign agrees, the first such: {kutu, tam}, or null)}.
export function referanslar(adim, j, sayi) {
  const sabitler = sabit_referanslar(adim, j);
  const gezi = yollari_gez(adim, j, sayi);
  const yollar = [...new Set(gezi.secilen.values())].sort((x, y) => x.anahtar - y.anahtar);
  const G = sayi.N;
  const tersi = sabitler.find((r) => -r.N === G || (G !== 0n && yuvarlar(sayi, -r.N, sayi.son_birim))) ||
    gezi.secilen.get("dt") || gezi.secilen.get("kt") || null;
  const ilki = (tur) => [gezi.secilen.get("d" + tur), gezi.secilen.get("k" + tur)].filter(Boolean)
    .sort((x, y) => x.anahtar - y.anahtar)[0] || null;
  return {
    sabitler,
    dogrular: sabitler.concat(yollar.filter((r) => !r.farklar)),
    kendiler: yollar.filter((r) => r.farklar),
    yol: ilki("y"),
    kesen: ilki("k"),
    ters: tersi && { kutu: kutulari(tersi.farklar)[0] || null,
                     tam: gezi.ters_tam || sabitler.some((r) => -r.N === G) },
  };
}
