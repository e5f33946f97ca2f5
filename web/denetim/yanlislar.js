// The common slips of a step of RK-4, and Euler's simpler step, as data: each a row with the
// results it can give and its value as coefficients on yᵢ and k0..k3 (the sign's row is any right value with the other sign); what a student is told
// of each is in the catalogue (cumleler.js). And the slips that give a typed number: each
// made on the printed numbers, on the full-precision chain, or on the student's own numbers
// as written; the sign on any value compared; another row's value.

import * as o from "../cekirdek/ondalik.js";
import { FORMULLER, BIR, YARIM, agirlikli, artim, kat, katla } from "../cekirdek/formuller.js";
import { H, problem_degisince } from "../cekirdek/adim_problemi.js";
import { altmisliklar, tam, tam_katsayilar } from "./birim.js";
import { yuvarlar } from "./uyum.js";

const SONUCLAR = FORMULLER.map((F) => F.ad);
const K_LERE = ["k0", "k1", "k2", "k3"];
const onceki = (j) => "k" + (j - 1);

// {ad, sonuclar (the results it can give), katsayilar(j) (its value as coefficients of the
// values it reads), ters (the sign's row)}.
export const YANLISLAR = [
  // f of the argument: the increment over h.
  { ad: "h_yok", sonuclar: K_LERE, katsayilar: (j) => katla(FORMULLER[j].katsayilar, o.bol(BIR, H)) },
  { ad: "k_yarim_degil", sonuclar: ["k1", "k2"], katsayilar: (j) => artim(BIR, onceki(j)) },
  { ad: "k_yarim", sonuclar: ["k3"], katsayilar: () => artim(YARIM, "k2") },
  { ad: "k_eklenmemis", sonuclar: ["k1", "k2", "k3"], katsayilar: () => artim(null, null) },
  { ad: "numaralama", sonuclar: ["k1", "k2", "k3"], katsayilar: (j) => ({ [onceki(j)]: BIR }) },
  { ad: "isaret", sonuclar: K_LERE.concat("y"), ters: true },
  { ad: "euler", sonuclar: ["y"], katsayilar: () => ({ y: BIR, k0: BIR }) },
  { ad: "agirliklar", sonuclar: ["y"], katsayilar: () => agirlikli([1, 1, 1, 1], 6n) },
  { ad: "agirliklar_2112", sonuclar: ["y"], katsayilar: () => agirlikli([2, 1, 1, 2], 6n) },
  { ad: "ortalama", sonuclar: ["y"], katsayilar: () => agirlikli([1, 1, 1, 1], 4n) },
  { ad: "alti_yok", sonuclar: ["y"], katsayilar: () => agirlikli([1, 2, 2, 1], 1n) },
  { ad: "tek_terime_k3", sonuclar: ["y"],
    katsayilar: () => Object.assign(agirlikli([1, 2, 2, 0], 1n), { k3: kat(1n, 6n) }) },
  { ad: "tek_terime_k0", sonuclar: ["y"],
    katsayilar: () => Object.assign(agirlikli([0, 2, 2, 1], 1n), { k0: kat(1n, 6n) }) },
  { ad: "y_eklenmemis", sonuclar: ["y"], katsayilar: () => agirlikli([1, 2, 2, 1], 6n, kat(0n)) },
  { ad: "artim_cikarilmis", sonuclar: ["y"], katsayilar: () => agirlikli([-1, -2, -2, -1], 6n) },
];

// The slips that keep a value's digits, the sign and h left out (ten times the increment): a
// number they explain is not said to part from the digits.
export const RAKAMI_KORUYAN = ["isaret", "h_yok"];

// A number that is another row's value of the same result: a slip of its own, last.
export const BASKA_SATIR = "baska_satir";
const SIRA = YANLISLAR.map((y) => y.ad).concat(BASKA_SATIR);

// Each slip's coefficients made whole, for each result that it can give, for the problem.
export let YANLIS_KATSAYILARI = null;
problem_degisince(() => {
  YANLIS_KATSAYILARI = YANLISLAR.map((y) => (y.ters ? null : SONUCLAR.map((a, j) =>
    (y.sonuclar.includes(a) ? tam_katsayilar(y.katsayilar(j)) : null))));
});

// The slips that give the number `sayi` typed for result j of the step `adim` (in 1/(60·S),
// as the references are measured), from the `tabanlar` an early rounding is looked for from
// ({d, farklar}), and `ters`, the first reference whose value with the other sign agrees
// ({kutu, tam}, or null). Each {ad, kutu (the student's own box it was made on, or
// null), tam (the number is its value exactly), satir (for another row's value, that row's
// number)}, in the order of the table of slips.
export function yanlislari_bul(adim, j, sayi, tabanlar, ters) {
  const bulunan = new Map();
  const ekle = (y, N, kutu) => {
    const tam_mi = sayi.N === N;
    if (!tam_mi && !yuvarlar(sayi, N, sayi.son_birim)) return;
    const onceki_bulunan = bulunan.get(y.ad);
    if (onceki_bulunan) onceki_bulunan.tam = onceki_bulunan.tam || tam_mi;
    else bulunan.set(y.ad, { ad: y.ad, kutu, tam: tam_mi });
  };
  const degerler = tabanlar.map((t) => [t.farklar[0] || null, Object.fromEntries(
    Object.entries(t.d).map(([x, v]) => [x, tam(adim.olcek, v)]))]);
  YANLISLAR.forEach((y, s) => {
    if (!y.sonuclar.includes(SONUCLAR[j])) return;
    if (y.ters) {
      if (ters) bulunan.set(y.ad, { ad: y.ad, kutu: ters.kutu, tam: ters.tam });
      return;
    }
    for (const [kutu, d] of degerler) ekle(y, altmisliklar(YANLIS_KATSAYILARI[s][j], d), kutu);
  });
  const satir = baska_satir(adim, j, sayi);
  if (satir) bulunan.set(BASKA_SATIR, satir);
  return [...bulunan.values()].sort((x, y) => SIRA.indexOf(x.ad) - SIRA.indexOf(y.ad));
}

// The first other row whose printed value of result j the number is, or rounds at its last
// digit: {ad, kutu, tam, satir}, or null. For the next y, a row's printed y, but the next
// row's, which is the right value itself.
function baska_satir(adim, j, sayi) {
  let sonuc = null;
  const kendisi = j < 4 ? adim.i : adim.i + 1;
  adim.satirlar.forEach((diger, m) => {
    if (m === kendisi) return;
    const v = o.oku(j < 4 ? diger.k[j] : diger.y);
    const tam_mi = o.esit(sayi.deger, v);
    if (!tam_mi && !o.esit(sayi.deger, o.yerinde(v, sayi.son))) return;
    if (sonuc) sonuc.tam = sonuc.tam || tam_mi;
    else sonuc = { ad: BASKA_SATIR, kutu: null, tam: tam_mi, satir: diger.n };
  });
  return sonuc;
}
