// The digit rule a class's numbers are written for. Many Turkish exams ask for a fixed
// number of decimals ("4 ondalık basamak"): a class that works so writes -0.0061 and -0.0670,
// two and three significant digits, and a rule of four significant digits would give both
// nothing. Where most of the class's numbers have the same decimals, and the decimals tell
// them apart better than their significant digits do, that many decimals is the rule offered.

import { oku } from "../cekirdek/sayi_okuma.js";

const EN_AZ_SAYI = 10;    // numbers, fewer of which say nothing of a class
const EN_AZ_PAY = 0.6;    // the share of the numbers that must be written alike

// The most common value of `f` over `sayilar`, and the share of them that have it.
function en_sik(sayilar, f) {
  const say = new Map();
  for (const s of sayilar) say.set(f(s), (say.get(f(s)) || 0) + 1);
  let en = null;
  for (const [d, n] of say) if (en === null || n > en[1] || (n === en[1] && d > en[0])) en = [d, n];
  return { deger: en[0], pay: en[1] / sayilar.length };
}

// Of the lines read (as sinif_okuma.js gives them), the rule their numbers are written for:
// {tur: "ondalik", n} where it is a number of decimals, else null (the default stands).
export function basamak_onerisi(satirlar) {
  const sayilar = [];
  for (const s of satirlar) {
    if (s.neden) continue;
    for (const metin of Object.values(s.kutular)) {
      const g = oku(metin);
      // A number with an exponent is written in significant digits, whatever its decimals.
      if (!g.hata && !/e/i.test(metin)) sayilar.push(g);
    }
  }
  if (sayilar.length < EN_AZ_SAYI) return null;
  const ondalik = en_sik(sayilar, (g) => Math.max(0, -g.son));
  const anlamli = en_sik(sayilar, (g) => g.n);
  if (ondalik.pay < EN_AZ_PAY || ondalik.pay <= anlamli.pay || ondalik.deger < 1) return null;
  return { tur: "ondalik", n: ondalik.deger };
}
