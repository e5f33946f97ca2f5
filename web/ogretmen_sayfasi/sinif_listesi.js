// A class list, as the teacher pastes it or a learning system exports its participants: a
// student number and a name on each line, under headers or in that order without them.
// Moodle's participants download is read as it is: its "First name"/"Last name" (in Turkish
// "Adı"/"Soyadı") joined into one name, its "ID number" as the student number, the other
// columns (e-mail, roles, groups, last access) left alone.

import Papa from "papaparse";
import { ayirici_bul } from "./sinif_tablosu.js";
import { sade } from "./sinif_alanlari.js";
import { numarayi_oku } from "../cekirdek/odev.js";

const NUMARA = ["numara", "no", "ogrencino", "ogrencinumarasi", "okulno", "okulnumarasi", "studentno",
                "studentnumber", "studentid", "idnumber", "kimliknumarasi", "id", "number"];
const AD = ["ad", "adi", "adsoyad", "adisoyadi", "isim", "firstname", "name", "fullname", "ogrenci",
            "ogrenciadi", "student", "studentname"];
const SOYAD = ["soyad", "soyadi", "soyisim", "lastname", "surname"];

// {ogrenciler: [{numara, ad}], hatalar: [sentence]}: each number once, in the list's order.
export function sinif_listesini_oku(metin) {
  const duz = String(metin).replace(/^\ufeff/, "").replace(/\r\n?/g, "\n").trim();
  if (duz === "") return { ogrenciler: [], hatalar: [] };
  const satirlar = Papa.parse(duz, { delimiter: ayirici_bul(duz), newline: "\n", skipEmptyLines: true }).data;
  const ilk = satirlar[0].map(sade);
  const sutun = (adlar) => ilk.findIndex((h) => adlar.includes(h));
  let [n, a, s] = [sutun(NUMARA), sutun(AD), sutun(SOYAD)];
  const baslikli = n >= 0;
  if (!baslikli) [n, a, s] = [0, 1, -1];
  const ogrenciler = [];
  const hatalar = [];
  const gorulen = new Set();
  satirlar.slice(baslikli ? 1 : 0).forEach((h, j) => {
    const yer = (j + (baslikli ? 2 : 1)) + ". satır: ";
    const numara = numarayi_oku(h[n] || "");
    if (numara === null) {
      hatalar.push(yer + "öğrenci numarası yok ya da yalnızca rakamlardan oluşmuyor (“" + (h[n] || "") + "”).");
      return;
    }
    if (gorulen.has(numara)) {
      hatalar.push(yer + numara + " numarası listede ikinci kez geçiyor; ilki alındı.");
      return;
    }
    gorulen.add(numara);
    const ad = [a, s].filter((k) => k >= 0).map((k) => (h[k] || "").trim()).filter(Boolean).join(" ");
    ogrenciler.push({ numara, ad });
  });
  return { ogrenciler, hatalar };
}
