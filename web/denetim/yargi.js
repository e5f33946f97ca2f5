// The verdict on a number, from the first marking rule whose condition holds on its facts
// (kurallar.js): its kind, its sentence from the catalogue (cumleler.js), the digits that
// agree, the digit where a wrong number parts, the slips it names, the student's own box it
// rests on, and what it rests on, written out so that what it says can be checked.
//
// A verdict: {tur, sinif, ileti, k (the digits that agree), isaret ({once, rakam, sonra}, or
// null), yanlislar ([{ad, metin}]), kutu (the student's own box it rests on, or null),
// kutular (all of them), dayanak (what it rests on: {aile, deger, atama: {y, k0, ..: {kaynak,
// deger, ..}}, m, adlar, nasil}, or null), not (the rule's note)}.

import * as o from "../cekirdek/ondalik.js";
import { TABLO_BASAMAGI } from "../cekirdek/tablo_okuma.js";
import { kesre, ref_kesri } from "./birim.js";
import { isaretle } from "./uyum.js";
import { kutulari } from "./kutu_kumeleri.js";
import { atamasi } from "./referanslar.js";
import { RAKAMI_KORUYAN } from "./yanlislar.js";
import { CUMLELER, GIRDI_HATALARI, YANLIS_CUMLELERI, sinav_notu, yuvarlamaya } from "./cumleler.js";

const anahtar = (v) => v.pay + "/" + v.payda;

// The value a reference, an early rounding, stands for, exactly.
const degeri = (adim, r) => r.v || ref_kesri(adim.olcek, r.N);

// The verdict on text that is no number.
export const gecersiz = (okunan) => ({
  tur: "gecersiz", sinif: "gecersiz", ileti: GIRDI_HATALARI[okunan.hata], hata: okunan.hata, k: 0,
  isaret: null, yanlislar: [], kutu: null, kutular: [], dayanak: null, not: okunan.hata });

// The reference r rounded to n digits, as the sentences say it: {ondalikla (the number is r
// at its place but not to n significant digits), ondalik (that place, in decimals), metin (r
// so rounded, all its digits written)}.
function yuvarlamasi(sayi, v, n) {
  const ondalik = -(sayi.son + sayi.n - n);
  const ondalikla = !o.esit(o.yerinde(v, -ondalik), o.yuvarla(v, n));
  let metin = o.basamakli(v, n);
  if (ondalikla) {
    const [tam_kismi, kesirli = ""] = o.yaz(o.yerinde(v, -ondalik)).split(".");
    metin = tam_kismi + "." + kesirli.padEnd(ondalik, "0");
  }
  return { ondalikla, ondalik, metin };
}

// A reference as the sentences name it: its sets as lists of boxes.
const ileti_icin = (r) => Object.assign({}, r, { kutular: kutulari(r.kutular),
  farklar: kutulari(r.farklar), yuvarlanmamis: kutulari(r.yuvarlanmamis) });

// The slips found, each with what the student is told.
const cumleleriyle = (yanlislar, j) => yanlislar.map((y) => Object.assign({}, y, {
  metin: YANLIS_CUMLELERI[y.ad].cumle(j, y.satir), adi: YANLIS_CUMLELERI[y.ad].adi(j, y.satir) }));

// What the sentence of the rule `kural` reads, for what the verdict rests on `d`.
function ayrintilar(adim, sayi, olgu, refs, kural, d) {
  const a = {
    ad: olgu.ad, n: sayi.n, m: d.m === undefined ? null : d.m, tablo_metni: adim.tablo_metni,
    yazilan_metin: Object.fromEntries(Object.entries(adim.kutular).map(([k, m]) => [k, String(m).trim()])),
    az_kutular: Object.keys(adim.yargilar).filter((k) => adim.yargilar[k].tur === "az"),
    tablo_var: olgu.tablo !== null, yazilan_altidan_farkli: olgu.yazilan_altidan_farkli,
    tablo_yarida: olgu.tablo_yarida,
    sinav: adim.yuvarlama, baska_yollar: cumleleriyle(olgu.baska_yollar, olgu.j).map((y) => y.adi),
    yuvarlamalar: {}, altiya: false, en_yakin: null,
  };
  if (d.r) {
    const v = degeri(adim, d.r);
    a.r = ileti_icin(d.r);
    a.altiya = olgu.tablo !== null && o.esit(o.yuvarla(v, TABLO_BASAMAGI), olgu.tablo);
    for (const n of [sayi.n, a.m]) if (n !== null) a.yuvarlamalar[n] = yuvarlamasi(sayi, v, n);
  }
  if (d.erken) a.erken = { adlar: d.erken.adlar, nasil: d.erken.nasil, kutu: d.erken.farklar[0] };
  if (d.kat !== undefined) a.kat = d.kat;
  if (d.gercek_x) a.gercek_x = o.yaz(d.gercek_x);
  if (d.yanlislar) {
    a.yanlislar = cumleleriyle(d.yanlislar, olgu.j);
    a.kutu = (a.yanlislar.find((y) => y.kutu) || {}).kutu;
  }
  if (kural.isaretli) a.en_yakin = olgu.en_yakin;
  return a;
}

// The options a value rests on, written out for the tests: {y: {kaynak, deger, yanlis,
// girdiler}, ..}, each formula's value with the options it was worked from.
const kanit = (olcek, atama) => Object.fromEntries(Object.entries(atama).map(([k, s]) => [k,
  Object.assign({ kaynak: s.kaynak, deger: anahtar(kesre(olcek, s.N)) }, s.yanlis ? { yanlis: s.yanlis } : {},
                s.girdiler ? { girdiler: kanit(olcek, s.girdiler) } : {})]));

// What a verdict that rests on a reference, or on an early rounding, rests on.
function dayanagi(adim, olgu, d) {
  if (d.erken) {
    const e = d.erken;
    return { aile: "erken", deger: anahtar(e.v), m: null, atama: Object.fromEntries(
      Object.entries(e.d).map(([k, v]) => [k, { kaynak: "erken", deger: anahtar(v) }])),
    adlar: e.adlar, nasil: yuvarlamaya(e.nasil) };
  }
  return { aile: d.r.aile, deger: anahtar(degeri(adim, d.r)), m: d.m || null,
           atama: d.r.atama === null ? null : kanit(adim.olcek, atamasi(adim, olgu.j, d.r)) };
}

// The verdict from the rule `kural`, which holds on the facts `olgu` and rests on `d`.
function yargi(adim, sayi, olgu, refs, kural, d) {
  const a = ayrintilar(adim, sayi, olgu, refs, kural, d);
  const sonuc = { tur: kural.tur, sinif: kural.sinif, ileti: CUMLELER[kural.not](a), k: 0,
                  isaret: null, yanlislar: [], kutu: null, kutular: [], dayanak: null, not: kural.not };
  // Each slip with what the student is told and its name as a doing, for the teacher's files.
  const slipler = (liste) => liste.map(({ ad, metin, adi }) => ({ ad, metin, adi }));
  if (kural.isaretli) {
    const rakamlari_tutar = Boolean(d.yanlislar) && d.yanlislar.every((y) => RAKAMI_KORUYAN.includes(y.ad));
    if (!rakamlari_tutar && a.en_yakin.yer !== null) {
      sonuc.k = a.en_yakin.k;
      sonuc.isaret = isaretle(sayi, a.en_yakin.yer);
    }
    // Right in part to the student's own numbers: the box of theirs it rests on.
    if (d.en_yakin) {
      sonuc.kutu = d.en_yakin.kutu;
      sonuc.kutular = sonuc.kutu ? [sonuc.kutu] : [];
      sonuc.dayanak = { aile: d.en_yakin.aile, deger: anahtar(ref_kesri(adim.olcek, d.en_yakin.N)),
                        m: null, atama: null };
    }
    if (d.yanlislar) {
      sonuc.yanlislar = slipler(a.yanlislar);
      sonuc.kutu = a.kutu || null;
      sonuc.kutular = sonuc.kutu ? [sonuc.kutu] : [];
    }
    return sonuc;
  }
  if (!d.r && !d.erken) return sonuc;
  sonuc.k = d.m || sayi.n - (kural.eksik_basamak || 0);
  if (kural.baska_yollar) sonuc.yanlislar = slipler(cumleleriyle(olgu.baska_yollar, olgu.j));
  sonuc.kutular = d.erken ? d.erken.farklar : kutulari(d.r.farklar || 0);
  sonuc.kutu = sonuc.kutular[0] || null;
  sonuc.dayanak = dayanagi(adim, olgu, d);
  return sonuc;
}

// The verdict of the first of `kurallar` that holds on the facts `olgu` about the number `sayi`
// (as its references `refs` are measured), with, where the student has said how they round
// in an exam and the number is not written so, the note that says so.
export function yargi_ver(adim, sayi, olgu, refs, kurallar) {
  for (const kural of kurallar) {
    const d = kural.kosul(olgu);
    if (!d) continue;
    const sonuc = yargi(adim, sayi, olgu, refs, kural, d);
    if (adim.yuvarlama && kural.tur !== "sifir" && !olgu.sinavda) {
      sonuc.ileti += sinav_notu(adim.yuvarlama, sayi);
    }
    return sonuc;
  }
  throw new Error("no rule holds");
}
