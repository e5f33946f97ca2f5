// The teacher's settings as the form holds them, and as the marks say them: each box's
// points, the fewest digits that earn them, what a number right for the student's own
// earlier numbers earns, and what a named slip takes away.

import { ayarlari_oku, puan_metni } from "./sinif_notu.js";
import { KUTULAR, ALAN_ADLARI } from "./sinif_alanlari.js";

const KENDI = { tam: "tam puan", yarim: "yarım puan", yok: "puan yok" };

// The form's values ({puanlar: {box: text}, en_az_tur, en_az_n, kendi, kesik, kesinti,
// satir (text, empty for none), virgul}) as settings; or {hata}, what is wrong, in Turkish.
export function formdan(d) {
  const n = Number(d.en_az_n);
  if (!Number.isInteger(n) || n < 1 || n > 12) {
    return { hata: "En az basamak sayısı 1 ile 12 arasında bir tam sayı olmalı." };
  }
  const satir = String(d.satir ?? "").trim();
  if (satir !== "" && !/^([1-9]|[12]\d|30)$/.test(satir)) {
    return { hata: "Verilen satır sayısı (“" + satir + "”) 1 ile 30 arasında bir tam sayı olmalı ya da boş kalmalı." };
  }
  const ayarlar = { puanlar: d.puanlar, en_az: { tur: d.en_az_tur, n }, kendi: d.kendi,
                    kesik: d.kesik || "yarim", kesinti: d.kesinti, satir: satir === "" ? null : Number(satir),
                    virgul: d.virgul !== false };
  for (const [ad, deger] of Object.entries(Object.assign({ kesinti: d.kesinti }, d.puanlar))) {
    try {
      ayarlari_oku({ puanlar: { [ad]: deger }, kesinti: ad === "kesinti" ? deger : 0 });
    } catch (_) {
      const ne = ad === "kesinti" ? "Yanlış için düşülen puan" : ALAN_ADLARI[ad] + " puanı";
      return { hata: ne + " (“" + deger + "”) 0 ya da artı bir sayı olmalı, en çok iki ondalıkla." };
    }
  }
  return { ayarlar };
}

// The settings (as ayarlari_oku gives them) in a sentence, for the summary kept with the marks.
export function metni(a) {
  return "Puanlar: " + KUTULAR.map((k) => ALAN_ADLARI[k] + " " + puan_metni(a.puanlar[k], true)).join(", ") +
    ". Puan için en az " + a.en_az.n + (a.en_az.tur === "ondalik" ? " ondalık" : " anlamlı") +
    " basamak (tablodaki değerin kendisi hariç). Kendi sayılarına göre doğru: " + KENDI[a.kendi] +
    ". Son rakamı kesik: " + KENDI[a.kesik] + ". Adı konan başka bir yanlış: " +
    puan_metni(a.kesinti, true) + " puan düşer.";
}
