// The teacher's page's worker: the program run once, as a student's page runs it, for its
// printed table and the values it holds, and the class marked against them, off the page's
// main thread. Besides the program's own requests (program/derlenmis_program.js), the page
// asks {tur: "notla", metin, esleme, ayarlar}; the worker says how far it has come as it
// goes, then answers with what the page shows and hands out: the summary, the feedback
// sheets and the three files. It speaks as program/isci_ucu.js does; where a browser starts
// no worker, the page runs this same script, which hands over its way to be asked in the
// event "rk4-ogretmen".

import * as derlenmis_program from "../program/derlenmis_program.js";
import { dinle } from "../program/isci_ucu.js";
import { coz } from "../cekirdek/tablo_okuma.js";
import { sinifi_notla } from "./sinif_notlama.js";

// The program's question answered "0" (no true values), and the key its last line waits for.
const CEVAP = new TextEncoder().encode("0\n\n");
let tablo = null;  // the promise of {satirlar, tutulanlar}, once asked

// The program's printed table and held values, from its code compiled already.
function program_tablosu() {
  if (tablo === null) {
    tablo = derlenmis_program.isle({ tur: "calistir", girdi: CEVAP, dosya_sonu: true })
      .then((c) => Promise.all([coz(new TextDecoder().decode(c.cikti)),
                                derlenmis_program.isle({ tur: "tutulanlar" })]))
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
  return program_tablosu().then((t) => sinifi_notla(istek.metin, istek.esleme, istek.ayarlar, t, ilerleme))
    .then((s) => ({ ayar: s.ayar, en_cok: s.en_cok, satir_sayisi: s.satirlar.length,
                    notlanmayan: s.satirlar.filter((x) => x.neden).map((x) => x.neden),
                    ozet: s.ozet, sayfalar: s.sayfalar, dosyalar: s.dosyalar }));
}

const ISLER = Object.assign({}, derlenmis_program.ISLER, { notla });
dinle((istek, ilerleme) => derlenmis_program.isle(istek, ilerleme, ISLER), "rk4-ogretmen");
