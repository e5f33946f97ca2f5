// The context of one step, which every verdict in it reads: what the student's boxes hold,
// read as numbers; the row's printed numbers, the values the program held and the
// full-precision chain, exactly and as whole numbers of the step's unit (birim.js); what the
// step shows of each result (the printed numbers' value and, where its sixth digit is not the
// table's, the held values' value, and each as shown where it is cut); the values of the row
// before that the student's own yᵢ may be a rounding of; and, as the boxes are judged in
// their order, each box's verdict and whether it is right.

import * as o from "../cekirdek/ondalik.js";
import { FORMULLER, zincir } from "../cekirdek/formuller.js";
import { oku } from "../cekirdek/sayi_okuma.js";
import { bellekle, hesap_makinesi, yazilanlar } from "../cekirdek/adim_hesabi.js";
import { TABLO_BASAMAGI } from "../cekirdek/tablo_okuma.js";
import { olcek_kur, tam } from "./birim.js";
import { bicimde, sayi } from "./uyum.js";
import { EN_COK_ANLAMLI } from "./erken_yuvarlama.js";

// The boxes of a step in their order: the student's own yᵢ, k0..k3, and the next y.
export const KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"];

// The step of row i: `kutular` {yi, k0, .., y} the text as typed; `tutulanlar` the program's
// held values of every row ({y, k, y_sonraki}, JavaScript numbers), or null while they are
// not known; `yuvarlama` how the student rounds in an exam, or null.
export function baglam(satirlar, i, kutular = {}, tutulanlar = null, yuvarlama = null) {
  const s = satirlar[i];
  const sonraki = satirlar[i + 1] || null;
  const t = tutulanlar ? tutulanlar[i] : null;
  const adim = {
    satirlar, i, kutular, yuvarlama,
    yazilan: yazilanlar(s),
    tablo_metni: { yi: s.y, k0: s.k[0], k1: s.k[1], k2: s.k[2], k3: s.k[3],
                   y: sonraki ? sonraki.y : null },
    tutulan: t && { yi: o.ikili(t.y), k0: o.ikili(t.k[0]), k1: o.ikili(t.k[1]),
                    k2: o.ikili(t.k[2]), k3: o.ikili(t.k[3]),
                    // The program computes no point after the 30th row.
                    y: sonraki ? o.ikili(t.y_sonraki) : null },
    okunanlar: {},
    // Each box's verdict once given, and for a box that holds a number, whether it is right.
    yargilar: {},
    sag: {},
    // The options of what the student may have held, kept once worked out (secenekler.js).
    y_secenekleri: null,
    k_secenekleri: {},
  };
  adim.zincir = zincir(adim.yazilan.y);
  adimda_gosterilen(adim);
  adim.onceki = yi_kaynaklari(adim);
  for (const ad of KUTULAR) {
    const metin = kutular[ad];
    const okunan = metin === undefined || metin === null ? { hata: "bos" } : oku(metin);
    adim.okunanlar[ad] = okunan.hata ? null : okunan;
  }
  const okunanlar = Object.values(adim.okunanlar).filter(Boolean);
  const kesirler = Object.values(adim.yazilan).concat(
    Object.values(adim.tutulan || {}).filter(Boolean), adim.onceki.map((r) => r.v),
    okunanlar.map((g) => g.deger), Object.values(adim.bellekle),
    Object.values(adim.gosterilen).flat(),
    Object.values(adim.tablo_metni).filter((m) => m !== null).map(o.oku));
  // The unit is fine enough, too, for a value of the step rounded early to the most
  // significant digits looked for: a k of the last rows, 0.00497824, to twelve is 10^-14.
  adim.olcek = olcek_kur(kesirler, okunanlar.map((g) => -g.son).concat(EN_COK_ANLAMLI + 4));
  for (const ad of KUTULAR) {
    if (!adim.okunanlar[ad]) continue;
    const s = sayi(adim.olcek, adim.okunanlar[ad]);
    // A 0 written as the student rounds in an exam stands for what rounds to it there.
    adim.okunanlar[ad] = Object.assign(s, { sinavda_sifir: s.N === 0n && bicimde(s, yuvarlama) });
  }
  const tamlari = (d) => Object.fromEntries(Object.entries(d).map(([x, v]) => [x, tam(adim.olcek, v)]));
  adim.yazilan_tam = tamlari(adim.yazilan);
  adim.zincir_tam = tamlari(adim.zincir);
  return adim;
}

// What the step shows of each result, exactly: where the printed numbers give it another
// sixth digit than the table's, what the held values that decide the place give
// (adim.bellekle, by result); and the value of the printed numbers and that one as the step
// writes them where they do not end, cut to its digits (adim.gosterilen, by result).
function adimda_gosterilen(adim) {
  adim.bellekle = {};
  adim.gosterilen = {};
  const t = adim.tutulan;
  const saklanan = t && { y: t.yi, k0: t.k0, k1: t.k1, k2: t.k2, k3: t.k3 };
  for (const F of FORMULLER) {
    const tam = F.deger(adim.yazilan);
    const degerler = [tam];
    const tablodaki = adim.tablo_metni[F.ad];
    if (saklanan && tablodaki !== null && !o.esit(o.yuvarla(tam, TABLO_BASAMAGI), o.oku(tablodaki))) {
      const bulunan = bellekle(F, adim.yazilan, saklanan, o.oku(tablodaki));
      if (bulunan) {
        adim.bellekle[F.ad] = bulunan.deger;
        degerler.push(bulunan.deger);
      }
    }
    adim.gosterilen[F.ad] = degerler.map(hesap_makinesi).filter((m) => m.endsWith("…"))
      .map((m) => o.oku(m.slice(0, -1)));
  }
}

// The values of the row before that the student's own yᵢ may be a rounding of: what its
// printed numbers give, its full-precision chain, the value the program held, and the
// table's yᵢ. Row 1's yᵢ is the start value 1 itself.
function yi_kaynaklari(adim) {
  const kaynaklar = [];
  if (adim.i > 0) {
    const onceki = yazilanlar(adim.satirlar[adim.i - 1]);
    kaynaklar.push({ v: FORMULLER[4].deger(onceki), aile: "onceki_yazilan" });
    kaynaklar.push({ v: FORMULLER[4].deger(zincir(onceki.y)), aile: "onceki_zincir" });
    if (adim.tutulan) kaynaklar.push({ v: adim.tutulan.yi, aile: "onceki_tutulan" });
  }
  kaynaklar.push(Object.assign({ v: adim.yazilan.y, aile: "tablo" },
                               adim.i > 0 ? { sinir: TABLO_BASAMAGI } : {}));
  return kaynaklar;
}
