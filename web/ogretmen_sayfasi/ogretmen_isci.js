// The teacher's page's worker: the program run once, as a student's page runs it, for its
// printed table and the values it holds, and the class marked against them, off the page's
// main thread. Besides the program's own requests (program/derlenmis_program.js), the page
// asks {tur: "notla", metin, esleme, ayarlar}, or {tur: "teslimleri_notla", teslimler, odev,
// ayarlar} for the students' own work files; the worker says how far it has come as it
// goes, then answers with what the page shows and hands out: the summary, the feedback
// sheets and the three files. It speaks as program/isci_ucu.js does; where a browser starts
// no worker, the page runs this same script, which hands over its way to be asked in the
// event "rk4-ogretmen".

import * as derlenmis_program from "../program/derlenmis_program.js";
import { dinle } from "../program/isci_ucu.js";
import { coz } from "../cekirdek/tablo_okuma.js";
import { satirlari_notla, sinifi_notla } from "./sinif_notlama.js";
import { teslimleri_topla } from "./teslim_dosyalari.js";
import { odevin_satirlari, teslim_satirlari } from "./teslim_satirlari.js";
import { satirlari_parcalarla_ayikla } from "./sinif_okuma.js";
import { tabloyu_oku } from "./sinif_tablosu.js";
import { numarayi_oku, ogrencinin, parcadan_oku } from "../cekirdek/odev.js";
import { PROGRAMIN_PROBLEMI, ayni_problem as ayni, tekil_problemler } from "../cekirdek/problem.js";
import { sinif_listesini_oku } from "./sinif_listesi.js";
import { anahtar, kagitlar } from "./kagitlar.js";
import { kitabi_oku, kitap_yaz } from "./hesap_kitabi.js";


// The program's question answered "0" (no true values), and the key its last line waits for.
const CEVAP = new TextEncoder().encode("0\n\n");
const tablolar = new Map();  // each problem's promise of {satirlar, tutulanlar, problem}, once asked

// The program's printed table and held values for `problem` ({lambda, y0, h}, or null for
// its own), from its code compiled already.
function program_tablosu(problem = null) {
  const kendi = problem === null || ayni(problem, PROGRAMIN_PROBLEMI);
  const p = kendi ? null : problem;
  const anahtar = p ? [p.lambda, p.y0, p.h].join(" ") : "";
  if (!tablolar.has(anahtar)) {
    const tablo = derlenmis_program.isle(Object.assign({ tur: "calistir", girdi: CEVAP, dosya_sonu: true }, p ? { problem: p } : {}))
      .then((c) => Promise.all([coz(new TextDecoder().decode(c.cikti)),
                                derlenmis_program.isle(Object.assign({ tur: "tutulanlar" }, p ? { problem: p } : {}))]))
      .then(([satirlar, tutulanlar]) => {
        if (satirlar.length !== 30) throw new Error("the program printed " + satirlar.length + " rows");
        return Object.assign({ satirlar, tutulanlar }, p ? { problem: p } : {});
      });
    tablo.catch(() => { tablolar.delete(anahtar); });
    tablolar.set(anahtar, tablo);
  }
  return tablolar.get(anahtar);
}

// What the page shows of the marks; `ekler`: of work files {disarida, uyarilar}, the files left
// out and what is to be said of the others, and {katilimci_hatalari}, what of the course's
// participants list could not be read; sentences.
// The marked file and the grades file go as workbooks too.
const gosterilen = (s, ekler = {}) => Object.assign({ ayar: s.ayar, en_cok: s.en_cok, olcu: s.olcu,
  satir_sayisi: s.satirlar.length,
  notlanmayan: s.satirlar.filter((x) => x.neden).map((x) => x.neden),
  ozet: s.ozet, sayfalar: s.sayfalar,
  dosyalar: Object.assign({ isaretli_xlsx: kitap_yaz(s.hucreler.isaretli, "İşaretli"),
                            notlar_xlsx: kitap_yaz(s.hucreler.notlar, "Notlar") }, s.dosyalar) }, ekler);

// What the assignment `odev` gives each student, as the marks count it: how many rows, and
// which rows a number was given (none for a number that is not one).
const verilenler = (odev) => ({ adet: odev.satirlar.adet, satirlari: (numara) => {
  const n = numarayi_oku(numara);
  return n === null ? null : ogrencinin(odev, n).satirlar;
} });

// The students' hand-ins {teslimler: [{yol, baytlar, zaman}], odev (an assignment's link's
// fragment, or none), ayarlar} marked, each student against their own problem's table.
export async function teslimleri_notla(istek, ilerleme) {
  const odev = istek.odev ? parcadan_oku(istek.odev) : null;
  const { teslimler, disarida } = teslimleri_topla(istek.teslimler);
  const t = teslim_satirlari(teslimler, odev && odev.odev ? odev : null);
  const liste = katilimcilari(istek);
  const s = await satirlari_notla(t.satirlar, istek.ayarlar, await tablolariyla(t.problemler), ilerleme, {},
                                  odev && odev.odev ? verilenler(odev.odev) : null, liste.ogrenciler);
  return gosterilen(s, {
    katilimci_hatalari: liste.hatalar,
    disarida: disarida.concat(t.disarida).map((d) => "“" + d.yol + "”: " + d.neden),
    uyarilar: t.uyarilar.concat(t.gosterilenler.map((g) => g.numara + " numaralı öğrencinin (" + g.ad +
      ") " + g.satir + ". satırdaki " + g.kutu + " değeri “Göster” ile gösterilmiş; puan almadı.")) });
}

// Each problem's table, for the lines that have theirs; the program's for the others.
async function tablolariyla(problemler) {
  const hazir = await Promise.all(problemler.map((p) => program_tablosu(p)));
  const kendi = await program_tablosu();
  return (satir) => (satir.problem
    ? hazir[problemler.findIndex((p) => ayni(p, satir.problem))] : kendi);
}

// The course's participants, where the request gives their list's text (`katilimcilar`):
// {ogrenciler (null: none given), hatalar}.
function katilimcilari(istek) {
  if (!istek.katilimcilar) return { ogrenciler: null, hatalar: [] };
  return sinif_listesini_oku(istek.katilimcilar);
}

// The class in `istek` marked; `ilerleme(bitti, toplam)` told of the lines marked so far.
// With an assignment's link (`odev`), each line against its student's own problem; with the
// course's participants (`katilimcilar`), the grades checked against them.
export async function notla(istek, ilerleme) {
  const odev = istek.odev ? parcadan_oku(istek.odev) : null;
  const liste = katilimcilari(istek);
  const ekler = { katilimci_hatalari: liste.hatalar };
  if (!odev || !odev.odev) {
    return program_tablosu().then((t) => sinifi_notla(istek.metin, istek.esleme, istek.ayarlar, t, ilerleme, {},
                                                      liste.ogrenciler))
      .then((s) => gosterilen(s, ekler));
  }
  const satirlar = await satirlari_parcalarla_ayikla(tabloyu_oku(istek.metin, istek.esleme));
  const tablo_of = await tablolariyla(odevin_satirlari(satirlar, odev));
  return gosterilen(await satirlari_notla(satirlar, istek.ayarlar, tablo_of, ilerleme, {},
                                          verilenler(odev.odev), liste.ogrenciler), ekler);
}

// An in-class paper {odev (an assignment's link's fragment), liste (a class list's text)}:
// each student's paper, the answer key, and what of the list could not be read.
export async function kagitlari_hazirla(istek) {
  const odev = parcadan_oku(istek.odev);
  if (!odev.odev) throw new RangeError("no assignment");
  const { ogrenciler, hatalar } = sinif_listesini_oku(istek.liste);
  const k = kagitlar(odev.odev, ogrenciler);
  const tablo_of = await tablolariyla(tekil_problemler(k.map((x) => x.problem)));
  return { ad: odev.odev.ad, kagitlar: k, anahtar: anahtar(k, (problem) => tablo_of({ problem })), hatalar };
}

// A class's workbook {baytlar} as the text of its first sheet (hesap_kitabi.js).
const kitap_oku = async (istek) => kitabi_oku(istek.baytlar);

const ISLER = Object.assign({}, derlenmis_program.ISLER, { notla, teslimleri_notla, kagitlari_hazirla,
                                                            kitabi_oku: kitap_oku });
dinle((istek, ilerleme) => derlenmis_program.isle(istek, ilerleme, ISLER), "rk4-ogretmen");
