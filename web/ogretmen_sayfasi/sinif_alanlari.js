// The fields of a class's line, as the teacher's page reads them: the student's number, a
// name, the row (1-30), their own yᵢ, k0..k3 and yᵢ₊₁; and the headers in Turkish or English
// that name them, and whether a first line is such a line of headers.

import { oku } from "../cekirdek/sayi_okuma.js";
import { KUTULAR, KUTU_ADLARI } from "../teslim/teslim_dosyasi.js";

export { KUTULAR };
export const ALANLAR = ["numara", "ad", "satir"].concat(KUTULAR);
export const GEREKLI = ["numara", "satir"];
export const ALAN_ADLARI = Object.assign({ numara: "öğrenci numarası", ad: "ad", satir: "satır" },
                                         KUTU_ADLARI);

// Headers as teachers write them, compared without case, accents, spaces or marks: "Öğrenci
// No", "Student ID", "y_{i+1}" and "yᵢ₊₁" are "ogrencino", "studentid", "yi1" and "yi1".
const BASLIKLAR = {
  numara: ["numara", "no", "ogrencino", "ogrencinumarasi", "okulno", "okulnumarasi",
           "studentno", "studentnumber", "studentid", "idnumber", "id", "number"],
  ad: ["ad", "adi", "adsoyad", "adisoyadi", "isim", "isimsoyisim", "ogrenci", "ogrenciadi",
       "name", "fullname", "student", "studentname"],
  satir: ["satir", "satirno", "satirnumarasi", "sira", "adim", "row", "rowno", "step", "i", "n"],
  yi: ["yi", "kendiyi", "ownyi", "y0"],
  k0: ["k0"], k1: ["k1"], k2: ["k2"], k3: ["k3"],
  y: ["yi1", "y", "ysonraki", "yeniy", "ynext", "ynew"],
};

// A header reduced to what is compared: lower case as Turkish has it, without accents or
// anything but letters and digits.
export const sade = (metin) => String(metin).toLocaleLowerCase("tr").replace(/ı/g, "i")
  .normalize("NFKD").replace(/[^a-z0-9]/g, "");

// Which field each header names: {alan: column}; two columns for one field keep the first.
export function basliklari_tani(hucreler) {
  const esleme = {};
  hucreler.forEach((h, sutun) => {
    const s = sade(h);
    for (const alan of ALANLAR) {
      if (esleme[alan] === undefined && BASLIKLAR[alan].includes(s)) {
        esleme[alan] = sutun;
        break;
      }
    }
  });
  // k1..k4, as many textbooks number the increments, are this program's k0..k3.
  const kitaptaki = hucreler.findIndex((h) => sade(h) === "k4");
  if (kitaptaki >= 0 && esleme.k0 === undefined) {
    ["k1", "k2", "k3"].forEach((a, j) => { esleme["k" + j] = esleme[a]; });
    esleme.k3 = kitaptaki;
  }
  return esleme;
}

// Whether a first line is a line of headers: it names the student's number and the row, and
// holds no row number where the row is.
export const baslik_mi = (hucreler, esleme) => GEREKLI.every((a) => esleme[a] !== undefined) &&
  !/^\s*\d+\s*$/.test(hucreler[esleme.satir] || "");

// Whether a first line, its columns mapped by the teacher, is a line of names the reader
// did not know: its row is words, not a number, and none of its boxes is a number.
export const adlar_satiri_mi = (hucreler, esleme) => {
  const satir = (hucreler[esleme.satir] || "").trim();
  return satir !== "" && !/\d/.test(satir) &&
    KUTULAR.every((a) => esleme[a] === undefined || oku(hucreler[esleme[a]] || "").hata !== undefined);
};
