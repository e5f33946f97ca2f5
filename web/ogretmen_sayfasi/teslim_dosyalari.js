// The students' hand-ins as the teacher gives them: work files chosen or dropped on the page,
// and the ZIP a learning system's "download all submissions" makes, unzipped with fflate.
// Moodle's holds a folder per student, or names each file so, as "Ad Soyad_123456_
// assignsubmission_file_…", the number being Moodle's own for the student in that assignment,
// not their student number; the name is what is checked against the file. Every file is
// either read as a hand-in or named with why it is left out.

import { unzipSync } from "fflate";
import { metni_coz } from "./sinif_dosyasi.js";
import { teslimi_oku } from "../teslim/teslim_okuma.js";

// How much a ZIP may hold unzipped: 500 hand-ins of a few kilobytes each, many times over.
export const EN_BUYUK_ZIP = 100 * 1000 * 1000;

// A ZIP by its first bytes: a file's header, or the end of an empty archive.
const zip_mi = (b) => b.length >= 4 && b[0] === 0x50 && b[1] === 0x4b &&
  ((b[2] === 0x03 && b[3] === 0x04) || (b[2] === 0x05 && b[3] === 0x06));

// The student's name and Moodle's number for them in a path of Moodle's, or null.
export function moodle_klasoru(yol) {
  const e = /(?:^|\/)([^/]+?)_(\d+)_assignsubmission_[a-z]+_/.exec(yol);
  return e ? { ad: e[1], kimlik: e[2] } : null;
}

// A ZIP's files: [{yol, baytlar, zaman}], folders left out; or {hata}.
function zipi_ac(baytlar) {
  const zamanlar = new Map();
  let toplam = 0;
  try {
    const dosyalar = unzipSync(baytlar, {
      filter: (f) => {
        toplam += f.originalSize;
        if (toplam > EN_BUYUK_ZIP) throw new RangeError("büyük");
        zamanlar.set(f.name, Number(f.mtime) || 0);
        return !f.name.endsWith("/");
      },
    });
    return Object.entries(dosyalar).map(([yol, b]) => ({ yol, baytlar: b, zaman: zamanlar.get(yol) || 0 }));
  } catch (neden) {
    return { hata: neden instanceof RangeError && neden.message === "büyük"
      ? "açıldığında " + EN_BUYUK_ZIP / 1e6 + " MB’tan büyük." : "bir ZIP olarak açılamadı." };
  }
}

// A file's hand-in: {yol, zaman, klasor, ogrenci, odev, kutular}, or {yol, neden} where it is none.
function teslim(yol, baytlar, zaman) {
  const ad = yol.split("/").pop();
  if (ad.startsWith(".") || yol.startsWith("__MACOSX/")) return { yol, neden: "gizli bir dosya." };
  const metin = metni_coz(baytlar);
  if (metin.hata) return { yol, neden: metin.hata.replace(/ Tabloyu Excel.*$/, "") };
  const okunan = teslimi_oku(metin.metin);
  if (okunan.hata) return { yol, neden: okunan.hata };
  if (okunan.kutular.length === 0) return { yol, neden: "içinde hiçbir kutu yok." };
  return Object.assign({ yol, zaman, klasor: moodle_klasoru(yol) }, okunan);
}

// The files given, [{yol, baytlar, zaman}] (a ZIP's files taken out of it): {teslimler,
// disarida: [{yol, neden}]}, in the order given.
export function teslimleri_topla(dosyalar) {
  const teslimler = [];
  const disarida = [];
  const ekle = (t) => (t.neden ? disarida : teslimler).push(t);
  for (const { yol, baytlar, zaman = 0 } of dosyalar) {
    const b = baytlar instanceof Uint8Array ? baytlar : new Uint8Array(baytlar);
    if (!zip_mi(b)) {
      ekle(teslim(yol, b, zaman));
      continue;
    }
    const icindekiler = zipi_ac(b);
    if (icindekiler.hata) {
      disarida.push({ yol, neden: icindekiler.hata });
      continue;
    }
    for (const d of icindekiler) {
      const tam = yol + "/" + d.yol;
      if (zip_mi(d.baytlar)) disarida.push({ yol: tam, neden: "ZIP içinde bir ZIP; içindekiler okunmadı." });
      else ekle(teslim(tam, d.baytlar, d.zaman));
    }
  }
  return { teslimler, disarida };
}
