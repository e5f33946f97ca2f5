// A class's table read line by line, as the marking takes it: each line's student, row and
// boxes, any box of which may be empty, or why the line cannot be marked; and what a
// teacher should look at in the students' numbers. Every sentence names the line's number.

import { oku } from "../cekirdek/sayi_okuma.js";
import { parcalarla } from "../sayfa_araclari/turlar.js";
import { ALANLAR, ALAN_ADLARI, GEREKLI, KUTULAR } from "./sinif_alanlari.js";
import { ONDALIK_VIRGUL, virgulle_bolunmus } from "./sinif_tablosu.js";

// A line's text as a sentence quotes it: at most 40 characters.
const kisalt = (metin) => (metin.length > 40 ? metin.slice(0, 39) + "…" : metin);

// The class's lines, each {satir_no, numara, ad, i (the row, from 0), kutular {box: text},
// hatalar: [sentence]}: a line that cannot be marked has `neden`, why, and the boxes that are
// no number are named in `hatalar`; a student's second line for a row they already have is
// not marked either. Every sentence names the line's number.
export function satirlari_ayikla(okunan) {
  return okunan.hata ? [] : okunan.satirlar.map(ayiklayici(okunan));
}

// The same, in turns (sayfa_araclari/turlar.js), for a class of thousands of lines read on
// the page: the promise of the lines. `secenekler` as parcalarla takes them.
export async function satirlari_parcalarla_ayikla(okunan, secenekler) {
  if (okunan.hata) return [];
  const ayikla = ayiklayici(okunan);
  const sonuc = [];
  await parcalarla(okunan.satirlar.length, (j) => { sonuc.push(ayikla(okunan.satirlar[j])); }, secenekler);
  return sonuc;
}

// The function that reads each line of `okunan` in turn, as satirlari_ayikla says; it keeps
// the rows each student has had, for their second line of a row.
function ayiklayici(okunan) {
  const { esleme, genislik } = okunan;
  const eksik_alanlar = GEREKLI.filter((a) => esleme[a] === undefined);
  const gorulen = new Map();
  return ({ satir_no, hucreler, tirnak }) => {
    const yer = satir_no + ". satır: ";
    if (tirnak) {
      return { satir_no, numara: "", ad: "", i: null, kutular: {}, hatalar: [],
               neden: yer + "tırnak işaretleri eşleşmiyor (“" + kisalt(hucreler[0]) + "”); satır " +
                 "okunamadı. Hücredeki tırnakları kaldırın ya da hücreyi tırnak içine alıp " +
                 "içindeki tırnakları ikileyin." };
    }
    const hucre = (a) => (esleme[a] === undefined ? undefined : hucreler[esleme[a]]);
    const numara = (hucre("numara") || "").trim();
    const ad = (hucre("ad") || "").trim();
    const satir = (hucre("satir") || "").trim();
    const kutular = {};
    const hatalar = [];
    for (const a of KUTULAR) {
      const h = hucre(a);
      if (h === undefined || h.trim() === "") continue;
      kutular[a] = h.trim();
      const g = oku(h);
      if (g.hata) hatalar.push(yer + ALAN_ADLARI[a] + " bir sayı değil (“" + h.trim() + "”).");
    }
    const sonuc = { satir_no, numara, ad, i: null, kutular, hatalar, neden: null };
    const eksik = ALANLAR.filter((a) => esleme[a] !== undefined && esleme[a] >= hucreler.length);
    if (eksik_alanlar.length > 0) {
      sonuc.neden = yer + "dosyada " + eksik_alanlar.map((a) => ALAN_ADLARI[a]).join(" ve ") +
        " sütunu yok.";
    } else if (genislik > 0 && hucreler.length > genislik) {
      // A wider line's cells may stand under other headers than the teacher's: not read.
      sonuc.neden = yer + hucreler.length + " hücre var, " + (okunan.baslik ? "başlıkta " : "öteki satırlarda ") +
        genislik + "; sütunları kaymış olabilir, notlandırılmadı." +
        (okunan.ayirici === "," && virgulle_bolunmus(hucreler) ? " Bu satırdaki " + ONDALIK_VIRGUL : "");
    } else if (eksik.length > 0) {
      sonuc.neden = yer + "sütun eksik (" + eksik.map((a) => ALAN_ADLARI[a]).join(", ") +
        "): " + hucreler.length + " sütun var.";
    } else if (numara === "") {
      sonuc.neden = yer + "öğrenci numarası yok.";
    } else if (!/^\d+$/.test(satir) || Number(satir) < 1 || Number(satir) > 30) {
      sonuc.neden = yer + (satir === "" ? "satır numarası yok"
        : "satır numarası “" + satir + "”; 1 ile 30 arasında bir tam sayı olmalı") + ".";
    } else {
      sonuc.i = Number(satir) - 1;
      const anahtar = numara + "\u0000" + sonuc.i;
      if (gorulen.has(anahtar)) {
        sonuc.neden = yer + numara + " numaralı öğrencinin " + satir + ". satırı " +
          gorulen.get(anahtar) + ". satırda da var; yalnızca ilki notlandırıldı.";
      } else {
        gorulen.set(anahtar, satir_no);
      }
    }
    if (sonuc.neden !== null) sonuc.i = null;
    return sonuc;
  };
}

// What a teacher should look at in the students' numbers, though every line is marked: a
// number written with two names, and numbers that differ only by zeros before them ("0600"
// and "600"), which a spreadsheet may have made of one. Sentences, in the order of the lines.
export function numara_uyarilari(satirlar) {
  const adlar = new Map();      // number → {ad, satir_no} of its first name, and the others
  const sadesi = new Map();     // number without its leading zeros → the numbers so written
  const uyarilar = [];
  for (const s of satirlar) {
    if (s.numara === "") continue;
    const ilk = adlar.get(s.numara);
    if (ilk === undefined) {
      adlar.set(s.numara, { ad: s.ad, satir_no: s.satir_no, baska: new Set([s.ad]) });
      const sade_no = s.numara.replace(/^0+(?=.)/, "");
      const yazilislar = sadesi.get(sade_no) || [];
      if (yazilislar.length === 1) {
        const o = adlar.get(yazilislar[0]);
        uyarilar.push("“" + yazilislar[0] + "” (" + o.satir_no + ". satır) ve “" + s.numara + "” (" +
          s.satir_no + ". satır) aynı öğrencinin numarası olabilir: bir hesap tablosu baştaki " +
          "sıfırları silmiş olabilir. İkisi ayrı öğrenci olarak notlandırıldı.");
      }
      sadesi.set(sade_no, yazilislar.concat([s.numara]));
    } else if (s.ad !== "" && !ilk.baska.has(s.ad)) {
      ilk.baska.add(s.ad);
      uyarilar.push("“" + s.numara + "” numarası iki adla geçiyor: “" + ilk.ad + "” (" + ilk.satir_no +
        ". satır) ve “" + s.ad + "” (" + s.satir_no + ". satır). İkisi bir öğrenci olarak notlandırıldı.");
    }
  }
  return uyarilar;
}
