// A class marked in one pass, as the teacher's page asks its worker to: the file's text read
// into lines, each line marked, and what the teacher takes away made from the marks. The
// marking says how far it has come every few lines, for the page's progress bar.

import { KUTULAR, satirlari_ayikla, tabloyu_oku } from "./sinif_okuma.js";
import { ayarlari_oku, satiri_notla } from "./sinif_notu.js";
import { geri_bildirim_sayfalari, isaretli_dosya, not_dosyasi, ozet } from "./sinif_ciktilari.js";

export const ILERLEME_ARALIGI = 50;  // lines between two reports of progress

// What a student's lines could earn at most, in hundredths: the most lines any one student
// has marked, each worth every box's points.
export function en_cok_puan(satirlar, ayar) {
  const sayilar = new Map();
  for (const s of satirlar) {
    if (!s.neden) sayilar.set(s.numara, (sayilar.get(s.numara) || 0) + 1);
  }
  const satir_puani = KUTULAR.reduce((t, k) => t + ayar.puanlar[k], 0);
  return Math.max(0, ...sayilar.values()) * satir_puani;
}

// The class in `metin`, its columns `esleme` (null: from its headers), marked with the
// settings `ayarlar` against the program's table `tablo` ({satirlar, tutulanlar}).
// `ilerleme(bitti, toplam)` is told of the lines marked so far.
export function sinifi_notla(metin, esleme, ayarlar, tablo, ilerleme = () => {}) {
  const ayar = ayarlari_oku(ayarlar);
  const okunan = tabloyu_oku(metin, esleme);
  const satirlar = satirlari_ayikla(okunan);
  const notlar = [];
  satirlar.forEach((s, j) => {
    notlar.push(satiri_notla(s, tablo.satirlar, tablo.tutulanlar, ayar));
    if ((j + 1) % ILERLEME_ARALIGI === 0) ilerleme(j + 1, satirlar.length);
  });
  ilerleme(satirlar.length, satirlar.length);
  const en_cok = en_cok_puan(satirlar, ayar);
  return {
    ayirici: okunan.ayirici, baslik: okunan.baslik, esleme: okunan.esleme, ayar, en_cok,
    satirlar, notlar, ozet: ozet(satirlar, notlar),
    sayfalar: geri_bildirim_sayfalari(satirlar, notlar, en_cok),
    dosyalar: {
      isaretli_virgul: isaretli_dosya(satirlar, notlar, true),
      isaretli_nokta: isaretli_dosya(satirlar, notlar, false),
      notlar: not_dosyasi(satirlar, notlar, en_cok),
    },
  };
}
