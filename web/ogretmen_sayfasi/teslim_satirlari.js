// The hand-ins made the class's lines: one student's file each, their own problem beside
// every line. With an assignment given, each student's problem and rows are the assignment's
// for their number, whatever their file says; a file of another assignment, or of none, is
// left out, and one whose problem or rows are not the student's is said so. A value
// "Göster" brought in earns nothing: its box is marked as empty, and listed. Of two files
// for one student the later is marked. Nothing is dropped without a sentence that says so.

import { numarayi_oku, ogrencinin } from "../cekirdek/odev.js";
import { PROGRAMIN_PROBLEMI, ayni_problem, problem_adi, tekil_problemler } from "../cekirdek/problem.js";
import { KUTU_ADLARI } from "../teslim/teslim_dosyasi.js";
import { sade } from "./sinif_alanlari.js";


// Why a hand-in is not this assignment's, or null: `odev` the assignment given ({odev,
// kimlik}) or null.
function odev_hatasi(t, odev) {
  if (t.odev && !odev) {
    return "bir ödevin (“" + t.odev.ad + "”) dosyası; notlandırmak için o ödevin bağlantısını verin.";
  }
  if (!t.odev && odev) return "ödevsiz bir alıştırma dosyası; bu ödevin değil.";
  if (t.odev && t.odev.kimlik !== odev.kimlik) return "başka bir ödevin (“" + t.odev.ad + "”) dosyası.";
  return null;
}

// The hand-ins of one student each: the later of two files for one number; the rest named.
function ogrenci_basina(teslimler, odev, disarida) {
  const secilen = new Map();
  for (const t of teslimler) {
    const numara = numarayi_oku(t.ogrenci.numara);
    const neden = numara === null ? "dosyada bir öğrenci numarası yok (“" + t.ogrenci.numara + "”)."
      : odev_hatasi(t, odev);
    if (neden) {
      disarida.push({ yol: t.yol, neden });
      continue;
    }
    const onceki = secilen.get(numara);
    const yeni = onceki === undefined || t.zaman >= onceki.zaman;
    if (onceki !== undefined) {
      const eski = yeni ? onceki : t;
      disarida.push({ yol: eski.yol, neden: numara + " numaralı öğrencinin daha yeni bir dosyası var (" +
        (yeni ? t : onceki).yol + "); yalnızca o notlandırıldı." });
    }
    if (yeni) secilen.set(numara, Object.assign({}, t, { numara }));
  }
  return [...secilen.values()];
}

// One student's hand-in as lines of the class, with what is to be said of it.
function satirlara(t, odev, satirlar, uyarilar, gosterilenler) {
  const { problem, satirlar: verilen } = odev ? ogrencinin(odev.odev, t.numara)
    : { problem: Object.assign({}, PROGRAMIN_PROBLEMI), satirlar: null };
  const kim = t.numara + " numaralı öğrenci (" + t.yol + ")";
  if (t.klasor && sade(t.klasor.ad) !== sade(t.ogrenci.ad)) {
    uyarilar.push(kim + ": dosyadaki ad “" + t.ogrenci.ad + "”, klasörün adı “" + t.klasor.ad +
      "”; başka bir öğrencinin dosyası olabilir. Dosyadaki numarayla notlandırıldı.");
  }
  if (t.odev && !ayni_problem(t.odev.problem, problem)) {
    uyarilar.push(kim + ": dosyadaki problem (" + problem_adi(t.odev.problem) + ") bu öğrencinin " +
      "değil; kendi problemine (" + problem_adi(problem) + ") göre notlandırıldı.");
  }
  const satir_of = new Map();
  for (const k of t.kutular) {
    if (k.kutu === "") continue;
    const s = satir_of.get(k.satir) || { kutular: {}, gosterilen: [] };
    if (k.gosterildi) {
      s.gosterilen.push(k.kutu);
      gosterilenler.push({ numara: t.numara, ad: t.ogrenci.ad, satir: k.satir, kutu: KUTU_ADLARI[k.kutu] });
    } else if ((k.sayi || k.metin) !== "") {
      s.kutular[k.kutu] = k.sayi !== undefined ? k.sayi : k.metin;
    }
    satir_of.set(k.satir, s);
  }
  for (const [n, s] of [...satir_of.entries()].sort((a, b) => a[0] - b[0])) {
    const verilmemis = verilen !== null && !verilen.includes(n);
    const hatalar = s.gosterilen.map((k) => KUTU_ADLARI[k] + " değeri “Göster” ile gösterildi; puan almadı.");
    satirlar.push({ satir_no: satirlar.length + 1, numara: t.numara, ad: t.ogrenci.ad, i: verilmemis ? null : n - 1,
                    kutular: s.kutular, hatalar, problem, kaynak: t.yol, gosterilen: s.gosterilen,
                    neden: verilmemis ? kim + ": " + n + ". satır bu öğrenciye verilmemiş; notlandırılmadı." : null });
  }
  for (const n of verilen || []) {
    if (!satir_of.has(n)) uyarilar.push(kim + ": kendisine verilen " + n + ". satırı çalışmamış.");
  }
}

// The hand-ins `teslimler` (teslim_dosyalari.js), for the assignment `odev` ({odev, kimlik},
// from its link) or none: {satirlar (each as sinif_okuma.js gives a line, with its problem,
// its file and the boxes shown), disarida [{yol, neden}], uyarilar [sentence], gosterilenler
// [{numara, ad, satir, kutu}], problemler [problem, each once]}.
export function teslim_satirlari(teslimler, odev = null) {
  const disarida = [];
  const satirlar = [];
  const uyarilar = [];
  const gosterilenler = [];
  for (const t of ogrenci_basina(teslimler, odev, disarida)) satirlara(t, odev, satirlar, uyarilar, gosterilenler);
  return { satirlar, disarida, uyarilar, gosterilenler, problemler: tekil_problemler(satirlar.map((s) => s.problem)) };
}

// A class's lines (sinif_okuma.js), typed from paper, for the assignment `odev` ({odev,
// kimlik}): each line that can be marked given its student's problem, a row the assignment
// did not give the student not marked, with why. The problems, each once.
export function odevin_satirlari(satirlar, odev) {
  for (const s of satirlar) {
    if (s.neden) continue;
    const yer = s.satir_no + ". satır: ";
    const numara = numarayi_oku(s.numara);
    if (numara === null) {
      Object.assign(s, { i: null, neden: yer + "öğrenci numarası (“" + s.numara + "”) yalnızca rakamlardan oluşmuyor; " +
        "ödevdeki problemi bulunamadı." });
      continue;
    }
    const { problem, satirlar: verilen } = ogrencinin(odev.odev, numara);
    if (!verilen.includes(s.i + 1)) {
      Object.assign(s, { i: null, neden: yer + numara + " numaralı öğrenciye " + (s.i + 1) + ". satır verilmemiş (" +
        verilen.join(", ") + " verildi); notlandırılmadı." });
      continue;
    }
    s.problem = problem;
  }
  return tekil_problemler(satirlar.filter((s) => s.problem).map((s) => s.problem));
}
