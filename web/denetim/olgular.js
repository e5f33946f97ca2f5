// The facts about a number typed for a box, worked out once, before any marking rule is read
// (kurallar.js reads nothing else): whether it is 0; its digits; whether it is written as
// the student rounds in an exam; for each family of references, the first that it equals,
// rounds to, or is cut from, and the one it agrees with to the most digits with zeros typed
// after them; the value it agrees with to the most digits; the true solution or a right
// value ten times off that it is; the early rounding that gives it; the slips that give it.

import * as o from "../cekirdek/ondalik.js";
import { FORMULLER } from "../cekirdek/formuller.js";
import { TABLO_BASAMAGI } from "../cekirdek/tablo_okuma.js";
import { FORMUL_PAYDASI, ref_kesri, tam } from "./birim.js";
import { gercek_cozum, yarida_mi } from "../cekirdek/adim_hesabi.js";
import { H } from "../cekirdek/adim_problemi.js";
import { bicimde, uyan_basamaklar, uyum } from "./uyum.js";
import { erken_tabanlari, erken_yuvarlama } from "./erken_yuvarlama.js";
import { BASKA_SATIR, yanlislari_bul } from "./yanlislar.js";

const SONUCLAR = FORMULLER.map((F) => F.ad);
const UYUMLAR = ["ayni", "yuvarlanmis", "kesik"];

export { bicimde };

// For each family of references, the first that agrees each way ({ayni, yuvarlanmis, kesik}:
// a reference or null), and the one that agrees to the most digits with zeros after them
// ({r, m}, or null): {uyan, sifirlarla}. Of the ways of holding the values, only the most
// plausible that the number is the rounding of (refs.yol) is read: the right references are
// the fixed ones, then that way where it is right; the own one is that way where it is own,
// "kanitli" where it takes nothing that the student did not write. The first way the number
// is the cut of is "kesen".
function uyanlar(sayi, refs) {
  const sabitler = refs.sabitler || refs.dogrular;
  const aileler = {
    tablo: sabitler.filter((r) => r.aile === "tablo"),
    adimda: sabitler.filter((r) => r.aile === "adimda"),
    sabit: sabitler,
    dogru: refs.dogrular,
    kendi: refs.kendiler,
  };
  const uyumlar = new Map();
  const u = (r) => {
    if (!uyumlar.has(r)) uyumlar.set(r, uyum(sayi, r));
    return uyumlar.get(r);
  };
  const uyan = {};
  const sifirlarla = {};
  for (const [aile, liste] of Object.entries(aileler)) {
    uyan[aile] = Object.fromEntries(UYUMLAR.map((k) => [k, liste.find((r) => u(r)[k]) || null]));
    let en = null;
    for (const r of liste) if (u(r).m !== null && (en === null || u(r).m > u(en).m)) en = r;
    sifirlarla[aile] = en && { r: en, m: u(en).m };
  }
  const yol = refs.yol || null;
  const dogru_yol = yol && !yol.farklar ? yol : null;
  const kendi_yol = yol && yol.farklar ? yol : null;
  uyan.dogru = { ayni: uyan.sabit.ayni || (dogru_yol && dogru_yol.N === sayi.N ? dogru_yol : null),
                 yuvarlanmis: uyan.sabit.yuvarlanmis || dogru_yol, kesik: uyan.sabit.kesik };
  uyan.kendi = { yuvarlanmis: kendi_yol,
                 kanitli: kendi_yol && kendi_yol.yazilmayan === 0 ? kendi_yol : null };
  uyan.kesen = refs.kesen || null;
  return { uyan, sifirlarla };
}

// The value the number agrees with to the most significant digits (uyum.js), of the fixed
// right references but the step's as shown, and the value of the student's own numbers as
// written, the first such: {k, yer, rakam (where it parts), N, ters (the sign the other way),
// aile, kutu (for the student's own numbers where some are not right, the first of those)}.
function en_yakin(adim, j, sayi, refs, tabanlar) {
  const kendi = tabanlar[2];
  const adaylar = refs.sabitler.filter((r) => r.aile !== "adimda").map((r) => ({ N: r.N, aile: r.aile, kutu: null }))
    .concat([{ N: FORMUL_PAYDASI * tam(adim.olcek, FORMULLER[j].deger(kendi.d)), aile: "yazilanlar",
               kutu: kendi.farklar[0] || null }]);
  let en = null;
  for (const aday of adaylar) {
    const u = uyan_basamaklar(sayi, aday.N);
    if (en === null || u.k > en.k) en = Object.assign(u, aday);
  }
  en.ters = (sayi.N < 0n) !== (en.N < 0n);
  return en;
}

// Whether the table's value of box `kutu`, `tablo`, is the print of a value held exactly
// halfway between two six-digit numbers, printed as the even one.
const tablo_yarida = (adim, kutu, tablo) => tablo !== null && Boolean(adim.tutulan) &&
  adim.tutulan[kutu] !== null && yarida_mi(adim.tutulan[kutu], tablo);

// Whether the typed number is v's rounding at the place of its last digit, or v itself.
const yuvarlamasi = (sayi, v) => o.esit(sayi.deger, v) || o.esit(sayi.deger, o.yerinde(v, sayi.son));

// In the box of the next y, the true solution at the next point, y₀·e^(λx) at x = (i + 1)·h
// (exp(−x) for the program's problem), to the digits typed (three or more, at places it is
// known to): that x, or null.
function gercek(adim, j, sayi) {
  if (j !== 4 || sayi.n < 3 || sayi.son < -40) return null;
  return yuvarlamasi(sayi, gercek_cozum(adim.i + 1)) ? o.carp(o.kesir(BigInt(adim.i + 1)), H) : null;
}

// The digits of a fixed right reference (but the step's as shown) ten, a hundred or a thousand
// times off, three digits or more typed: p, the number being the value times 10^−p; a k ten
// times too large that the slip of h left out gives (`yanlislar`) is that slip, and not looked
// for here. Or null.
function on_kat(adim, j, sayi, refs, yanlislar) {
  if (sayi.n < 3) return null;
  const degerler = refs.sabitler.filter((r) => r.aile !== "adimda" && !(r.sinir < sayi.n))
    .map((r) => ref_kesri(adim.olcek, r.N));
  const h_yok = yanlislar.some((y) => y.ad === "h_yok");
  for (const p of [1, 2, 3, -1, -2, -3]) {
    if (p === -1 && j < 4 && h_yok) continue;
    const c = p > 0 ? o.kesir(1n, 10n ** BigInt(p)) : o.kesir(10n ** BigInt(-p));
    if (degerler.some((v) => yuvarlamasi(sayi, o.carp(v, c)))) return p;
  }
  return null;
}

// The facts about the number `sayi` typed for result j (k0..k3, the next y), measured as its
// references `refs` are (referanslar.js).
export function sonuc_olgulari(adim, j, sayi, refs) {
  const ad = SONUCLAR[j];
  const tablo = adim.tablo_metni[ad] === null ? null : o.oku(adim.tablo_metni[ad]);
  const tabanlar = erken_tabanlari(adim, j);
  const yanlislar = yanlislari_bul(adim, j, sayi, tabanlar, refs.ters);
  return Object.assign({
    ad, j, n: sayi.n, sifir: sayi.N === 0n, sinavda: bicimde(sayi, adim.yuvarlama), tablo,
    tabanlar,
    erken: erken_yuvarlama(adim, j, sayi, tabanlar),
    // A slip to fewer than three digits only where it is the number exactly.
    yanlislar: yanlislar.filter((y) => y.tam || sayi.n >= 3),
    // Beside a right number, the other ways that give it to the digits typed.
    baska_yollar: yanlislar.filter((y) => y.ad !== BASKA_SATIR && y.ad !== "isaret"),
    yazilan_altidan_farkli: tablo !== null &&
      !o.esit(o.yuvarla(FORMULLER[j].deger(adim.yazilan), TABLO_BASAMAGI), tablo),
    tablo_yarida: tablo_yarida(adim, ["k0", "k1", "k2", "k3", "y"][j], tablo),
    en_yakin: en_yakin(adim, j, sayi, refs, tabanlar),
    gercek: gercek(adim, j, sayi),
    on_kat: on_kat(adim, j, sayi, refs, yanlislar),
  }, uyanlar(sayi, refs));
}

// The facts about the student's own yᵢ, against the values of the row before that it may be
// a rounding of (baglam.js): {dogrular, kendiler: []} as its references.
export function yi_olgulari(adim, sayi) {
  const dogrular = adim.onceki.map((r) => Object.assign({
    N: FORMUL_PAYDASI * tam(adim.olcek, r.v), kutular: 0, farklar: 0, yuvarlanmamis: 0,
    atama: null }, r));
  // Of two references with one value, the first; the table's, good to six digits, as well.
  const refs = { dogrular: dogrular.filter((r, s) => r.sinir !== undefined ||
    dogrular.findIndex((x) => x.N === r.N && x.sinir === undefined) === s), kendiler: [] };
  return Object.assign({
    ad: "yi", j: null, n: sayi.n, sifir: sayi.N === 0n, sinavda: bicimde(sayi, adim.yuvarlama),
    tablo: adim.yazilan.y, tabanlar: null, erken: null, yanlislar: [], baska_yollar: [],
    yazilan_altidan_farkli: false, tablo_yarida: tablo_yarida(adim, "yi", adim.yazilan.y), gercek: null,
    on_kat: null,
  }, uyanlar(sayi, refs));
}
