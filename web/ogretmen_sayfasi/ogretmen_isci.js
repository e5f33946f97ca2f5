// The teacher's page's worker: the program run once, as a student's page runs it, for its
// printed table and the values it holds, and the class marked against them, off the page's
// main thread. The page asks {kod (the program's code), metin, esleme, ayarlar}; the worker
// says {ilerleme: [bitti, toplam]} as it goes, then {sonuc} or {hata}. Only what the page
// shows and hands out is sent back: the summary, the feedback sheets and the three files.
//
// Where a browser starts no worker, the page runs this same script as a script of its own,
// and it hands the page the way to ask (notla) in the event "rk4-ogretmen".

import * as derlenmis_program from "../program/derlenmis_program.js";
import { coz } from "../cekirdek/tablo_okuma.js";
import { sinifi_notla } from "./sinif_notlama.js";

// The program's question answered "0" (no true values), and the key its last line waits for.
const CEVAP = new TextEncoder().encode("0\n\n");
let tablo = null;  // the promise of {satirlar, tutulanlar}, once asked

function program_tablosu(kod) {
  if (tablo === null) {
    tablo = derlenmis_program.isle({ tur: "derle", kod })
      .then(() => derlenmis_program.isle({ tur: "calistir", girdi: CEVAP, dosya_sonu: true }))
      .then((c) => Promise.all([coz(new TextDecoder().decode(c.cikti)), derlenmis_program.isle({ tur: "tutulanlar" })]))
      .then(([satirlar, tutulanlar]) => {
        if (satirlar.length !== 30) throw new Error("the program printed " + satirlar.length + " rows");
        return { satirlar, tutulanlar };
      });
    tablo.catch(() => { tablo = null; });
  }
  return tablo;
}

// The class in `istek` marked; `ilerleme(bitti, toplam)` told of the lines marked so far.
export function notla(istek, ilerleme) {
  return program_tablosu(istek.kod).then((t) => {
    const s = sinifi_notla(istek.metin, istek.esleme, istek.ayarlar, t, ilerleme);
    return { ayar: s.ayar, en_cok: s.en_cok, satir_sayisi: s.satirlar.length,
             notlanmayan: s.satirlar.filter((x) => x.neden).map((x) => x.neden),
             ozet: s.ozet, sayfalar: s.sayfalar, dosyalar: s.dosyalar };
  });
}

if (typeof document === "undefined") {
  self.addEventListener("message", ({ data }) => {
    notla(data, (bitti, toplam) => self.postMessage({ ilerleme: [bitti, toplam] })).then(
      (sonuc) => self.postMessage({ sonuc }),
      (neden) => self.postMessage({ hata: String(neden && neden.message || neden) }));
  });
} else {
  document.dispatchEvent(new CustomEvent("rk4-ogretmen", { detail: notla }));
}
