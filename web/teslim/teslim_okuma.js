// A hand-in file read back, as teslim_dosyasi.js writes it, in either of its forms: the
// student, the assignment and problem where it is an assignment's, and each box's line as
// it was written, the numbers in plain decimal with every digit, the text without the
// apostrophe that kept a spreadsheet from taking it for a formula or a number. A text that
// is no such file is said so. Apart from the writer, so that the student's page, which only
// writes, does not carry the CSV reader (papaparse).

import Papa from "papaparse";
import { BASLIKLAR, KUTU_ADLARI, ODEV_BASLIKLARI } from "./teslim_dosyasi.js";

const KUTU_OF = Object.fromEntries(Object.entries(KUTU_ADLARI).map(([ad, gorunen]) => [gorunen, ad]));
const SAYI = /^-?\d+(\.\d+)?$/;

// A cell as it was written: the apostrophe put before a formula's first sign, or before a
// number that was text to the checker, taken off.
const metin_olarak = (h) => (/^'([=+\-@\t\r']|\s*\d)/.test(h) ? h.slice(1) : h);

// {ogrenci {ad, numara}, odev ({ad, kimlik, problem {lambda, y0, h}} or null), kutular
// [{satir, kutu (yi, k0, .., y, or "" for a row not worked), sayi (plain decimal) or metin,
// tur, yanlis, dayanak, gosterildi}]}, or {hata}.
export function teslimi_oku(yazi) {
  const duz = String(yazi).replace(/^\ufeff/, "").replace(/\r\n?/g, "\n");
  const ilk = duz.slice(0, duz.indexOf("\n") >>> 0);
  const virgul = ilk.startsWith(BASLIKLAR.join(";"));
  if (!virgul && !ilk.startsWith(BASLIKLAR.join(","))) {
    return { hata: "Bu, öğrencinin sayfasının yazdığı bir çalışma dosyası değil: ilk satırı başka." };
  }
  const { data } = Papa.parse(duz.replace(/\n$/, ""), { delimiter: virgul ? ";" : ",", newline: "\n" });
  const [baslik, ...satirlar] = data;
  const odevli = baslik.length === BASLIKLAR.length + ODEV_BASLIKLARI.length &&
    baslik.slice(BASLIKLAR.length).join() === ODEV_BASLIKLARI.join();
  if (baslik.length !== (odevli ? BASLIKLAR.length + ODEV_BASLIKLARI.length : BASLIKLAR.length)) {
    return { hata: "Bu çalışma dosyasının sütunları eksik ya da fazla." };
  }
  const sayi = (h) => (virgul ? h.replace(",", ".") : h);
  const sonuc = { ogrenci: null, odev: null, kutular: [] };
  for (const [n, s] of satirlar.entries()) {
    if (s.length !== baslik.length) return { hata: `Çalışma dosyasının ${n + 2}. satırı eksik ya da fazla.` };
    const [ad, numara, satir, kutu, deger, tur, yanlis, dayanak, gosterildi, odev_adi, kimlik, lambda, y0, h] = s;
    const ogrenci = { ad: metin_olarak(ad), numara: metin_olarak(numara) };
    const odev = odevli ? { ad: metin_olarak(odev_adi), kimlik,
                            problem: { lambda: sayi(lambda), y0: sayi(y0), h: sayi(h) } } : null;
    sonuc.ogrenci = sonuc.ogrenci || ogrenci;
    sonuc.odev = sonuc.odev || odev;
    if (JSON.stringify([ogrenci, odev]) !== JSON.stringify([sonuc.ogrenci, sonuc.odev])) {
      return { hata: `Çalışma dosyasının ${n + 2}. satırı başka bir öğrencinin ya da ödevin.` };
    }
    const d = sayi(deger);
    sonuc.kutular.push(Object.assign({ satir: Number(satir), kutu: kutu === "" ? "" : KUTU_OF[kutu] },
      SAYI.test(d) ? { sayi: d } : { metin: metin_olarak(deger) },
      { tur, yanlis, dayanak: dayanak === "" ? "" : KUTU_OF[dayanak] },
      odevli ? { gosterildi: gosterildi === "Evet" } : {}));
  }
  return sonuc;
}
