// A class marked in one pass, as the teacher's page asks its worker to: the file's text read
// into lines, each line marked, and what the teacher takes away made from the marks. The
// marking says how far it has come every few lines, for the page's progress bar, and goes in
// turns, so that where no worker starts and the page marks the class itself, the page still
// paints between them.

import { KUTULAR } from "./sinif_alanlari.js";
import { satirlari_parcalarla_ayikla } from "./sinif_okuma.js";
import { tabloyu_oku } from "./sinif_tablosu.js";
import { ayarlari_oku, satiri_notla } from "./sinif_notu.js";
import { ISARETLI_BASLIKLAR, geri_bildirim_sayfalari, isaretli_hucreler, karsilastir, not_hucreleri,
         ogrenciler, ozet } from "./sinif_ciktilari.js";
import { csv_metni } from "../teslim/teslim_dosyasi.js";
import { parcalarla } from "../sayfa_araclari/turlar.js";
import { problemi_kur } from "../cekirdek/adim_problemi.js";

export const ILERLEME_ARALIGI = 50;  // lines between two reports of progress

// What a student was given, and so could earn at most: {adet (the rows each, or null),
// satirlari (which rows a student's number was given, or null), en_cok (hundredths), nereden
// (where the rows came from: "ayar", "odev" or "en_cok")}. The rows are the teacher's
// setting where set, else an assignment's `verilen` ({adet, satirlari}), else the most lines
// any one student has marked; each row is worth every box's points.
export function olcusu(satirlar, ayar, verilen = null) {
  const satir_puani = KUTULAR.reduce((t, k) => t + ayar.puanlar[k], 0);
  const olcu = (adet, satirlari, nereden) => ({ adet, satirlari, nereden, en_cok: adet * satir_puani });
  if (ayar.satir !== null) return olcu(ayar.satir, null, "ayar");
  if (verilen !== null) return olcu(verilen.adet, verilen.satirlari || null, "odev");
  const sayilar = new Map();
  for (const s of satirlar) {
    if (!s.neden) sayilar.set(s.numara, (sayilar.get(s.numara) || 0) + 1);
  }
  let en_cok = 0;
  for (const n of sayilar.values()) en_cok = Math.max(en_cok, n);
  return olcu(en_cok, null, "en_cok");
}

// The class in `metin`, its columns `esleme` (null: from its headers), marked with the
// settings `ayarlar` against the program's table `tablo` ({satirlar, tutulanlar}): the
// promise of the marks. `ilerleme(bitti, toplam)` is told of the lines marked so far;
// `turlar` as parcalarla (sayfa_araclari/turlar.js) takes them, where a test gives its own;
// `katilimcilar` as satirlari_notla.
export async function sinifi_notla(metin, esleme, ayarlar, tablo, ilerleme = () => {}, turlar = {},
                                   katilimcilar = null) {
  const okunan = tabloyu_oku(metin, esleme);
  const satirlar = await satirlari_parcalarla_ayikla(okunan, turlar);
  return Object.assign({ ayirici: okunan.ayirici, baslik: okunan.baslik, esleme: okunan.esleme },
    await satirlari_notla(satirlar, ayarlar, () => tablo, ilerleme, turlar, null, katilimcilar));
}

// Lines read already, each {satir_no, numara, ad, i, kutular, hatalar, neden}, marked with
// the settings `ayarlar`, each against the table `tablo_of(line)` gives ({satirlar,
// tutulanlar, and problem {lambda, y0, h} where it is not the program's}, which the checker
// is set to while it marks the line): the promise of the marks, as sinifi_notla. `verilen`:
// what an assignment gives each student ({adet, satirlari(numara)}), or null. `katilimcilar`:
// the course's participants ([{numara, ad}], as sinif_listesi.js reads them), against whom
// the grades are checked before they are written, or null.
export async function satirlari_notla(satirlar, ayarlar, tablo_of, ilerleme = () => {}, turlar = {},
                                      verilen = null, katilimcilar = null) {
  const ayar = ayarlari_oku(ayarlar);
  const notlar = [];
  // The marked file's cells, made as each line is marked, for both its forms.
  const hucreler = [ISARETLI_BASLIKLAR];
  await parcalarla(satirlar.length, (j) => {
    const tablo = tablo_of(satirlar[j]);
    problemi_kur(tablo.problem || undefined);
    notlar.push(satiri_notla(satirlar[j], tablo.satirlar, tablo.tutulanlar, ayar));
    hucreler.push(isaretli_hucreler(satirlar[j], notlar[j]));
    if ((j + 1) % ILERLEME_ARALIGI === 0) ilerleme(j + 1, satirlar.length);
  }, turlar);
  problemi_kur();
  ilerleme(satirlar.length, satirlar.length);
  const olcu = olcusu(satirlar, ayar, verilen);
  const not_satirlari = not_hucreleri(satirlar, notlar, olcu, ayar.virgul, katilimcilar);
  return {
    ayar, en_cok: olcu.en_cok, olcu: { adet: olcu.adet, nereden: olcu.nereden }, satirlar, notlar,
    ozet: Object.assign(ozet(satirlar, notlar, olcu),
                        katilimcilar ? { katilimcilar: karsilastir(ogrenciler(satirlar, notlar), katilimcilar) } : {}),
    sayfalar: geri_bildirim_sayfalari(satirlar, notlar, olcu, ayar.virgul),
    dosyalar: {
      isaretli_virgul: csv_metni(hucreler, true),
      isaretli_nokta: csv_metni(hucreler, false),
      notlar: csv_metni(not_satirlari, false),
    },
    // The two files' cells, for a workbook of each.
    hucreler: { isaretli: hucreler, notlar: not_satirlari },
  };
}
