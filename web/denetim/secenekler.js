// What the student may have held for each value a result reads, as options: the printed
// value; the number in their box as written; the unrounded value that number is a rounding
// (or a cut) of, worked from each option of the value before it; and, where their number is
// not right, each slip's value that it rounds. An empty box is the printed value or the
// formula's value on each option before it. Whether a box's own number is right comes from
// its verdict, which the boxes above are given first (denetim.js): here it is only read.
//
// An option: {N (in the step's unit), kaynak ("tablo", "zincir", "yazilan",
// "yuvarlanmamis"), kutular (the student's boxes it stands on, a set of kutu_kumeleri.js),
// farklar (those among them whose numbers are not right), yuvarlanmamis (the boxes taken
// unrounded), girdiler (for a formula's value, the options it was worked from), yanlis (for
// a slip's value, the slip), hesap (for a value worked out, the values worked out that it
// stands on, itself among them: {k0: N, ..})}.

import { FORMUL_KATSAYILARI, tam, uygula } from "./birim.js";
import { yuvarlanmisi } from "./uyum.js";
import { bit } from "./kutu_kumeleri.js";
import { YANLISLAR, YANLIS_KATSAYILARI } from "./yanlislar.js";

export const tablodaki = (N, kaynak = "tablo") => ({ N, kaynak, kutular: 0, farklar: 0,
                                                     yuvarlanmamis: 0 });

// The first of each value.
function tekil(liste) {
  const gorulen = new Set();
  return liste.filter((s) => !gorulen.has(s.N) && gorulen.add(s.N));
}

// The student's own number in the box `ad`, as written.
const yazilan = (sayi, ad, sag) => ({ N: sayi.N, kaynak: "yazilan", kutular: bit(ad),
                                      farklar: sag ? 0 : bit(ad), yuvarlanmamis: 0 });

// The options for yᵢ: the printed one; the student's own as written, and the right values of
// the row before that it is a rounding (or a cut) of.
export function y_secenekleri(adim) {
  if (adim.y_secenekleri) return adim.y_secenekleri;
  const sonuc = [tablodaki(adim.yazilan_tam.y)];
  const sayi = adim.okunanlar.yi;
  if (sayi) {
    sonuc.push(yazilan(sayi, "yi", adim.sag.yi));
    for (const r of adim.onceki) {
      const N = tam(adim.olcek, r.v);
      if (yuvarlanmisi(sayi, N)) {
        sonuc.push({ N, kaynak: "yuvarlanmamis", kutular: bit("yi"), farklar: 0,
                     yuvarlanmamis: bit("yi") });
      }
    }
  }
  adim.y_secenekleri = tekil(sonuc);
  return adim.y_secenekleri;
}

// The values worked out that a value `ad` worked from `girdiler` stands on, itself too.
const hesabi = (ad, N, girdiler) => Object.assign({}, ...Object.values(girdiler).map((t) => t.hesap),
                                                  { [ad]: N });

// The value `ad` worked from the options `girdiler`: it stands on what they stand on, and on
// its own box `kendisi` (a set), taken unrounded.
function formulden(ad, girdiler, N, kaynak, kendisi) {
  const ust = Object.values(girdiler);
  return { N, kaynak, girdiler, hesap: hesabi(ad, N, girdiler),
           kutular: ust.reduce((a, t) => a | t.kutular, kendisi),
           farklar: ust.reduce((a, t) => a | t.farklar, 0),
           yuvarlanmamis: ust.reduce((a, t) => a | t.yuvarlanmamis, kendisi) };
}

const degerler = (girdiler) => Object.fromEntries(Object.entries(girdiler).map(([x, t]) => [x, t.N]));

// The options for k_m, the student's yᵢ being its s-th option: the printed one; where its
// box holds a number, that number, the formula's value on each option for the value before
// it where the number is its rounding or cut, and, where the number is not right, each
// slip's value on them likewise; where the box is empty, the formula's value on each.
export function k_secenekleri(adim, s, m) {
  const anahtar = s + ":" + m;
  if (adim.k_secenekleri[anahtar]) return adim.k_secenekleri[anahtar];
  const y = y_secenekleri(adim)[s];
  const ad = "k" + m;
  const oncekiler = m === 0 ? [null] : k_secenekleri(adim, s, m - 1);
  const girdiler = (u) => (m === 0 ? { y } : { y, ["k" + (m - 1)]: u });
  const sonuc = [tablodaki(adim.yazilan_tam[ad])];
  const sayi = adim.okunanlar[ad];
  if (!sayi) {
    for (const u of oncekiler) {
      const gi = girdiler(u);
      sonuc.push(formulden(ad, gi, uygula(FORMUL_KATSAYILARI[m], degerler(gi)), "zincir", 0));
    }
  } else {
    const sag = adim.sag[ad];
    sonuc.push(yazilan(sayi, ad, sag));
    for (const u of oncekiler) {
      const gi = girdiler(u);
      const N = uygula(FORMUL_KATSAYILARI[m], degerler(gi));
      if (yuvarlanmisi(sayi, N)) sonuc.push(formulden(ad, gi, N, "yuvarlanmamis", bit(ad)));
    }
    if (!sag) sonuc.push(...yanlis_secenekleri(sayi, m, oncekiler.map(girdiler)));
  }
  adim.k_secenekleri[anahtar] = tekil(sonuc);
  return adim.k_secenekleri[anahtar];
}

// Each slip's value on each way `girdiler_listesi` of holding what k_m reads, where the
// student's number `sayi` is its rounding or cut.
function yanlis_secenekleri(sayi, m, girdiler_listesi) {
  const ad = "k" + m;
  const sonuc = [];
  YANLISLAR.forEach((y, s) => {
    if (!y.sonuclar.includes(ad)) return;
    for (const girdiler of girdiler_listesi) {
      const d = degerler(girdiler);
      const N = y.ters ? -uygula(FORMUL_KATSAYILARI[m], d) : uygula(YANLIS_KATSAYILARI[s][m], d);
      if (yuvarlanmisi(sayi, N)) {
        sonuc.push({ N, kaynak: "yuvarlanmamis", yanlis: y.ad, girdiler, hesap: hesabi(ad, N, girdiler),
                     kutular: bit(ad), farklar: bit(ad), yuvarlanmamis: bit(ad) });
      }
    }
  });
  return sonuc;
}
