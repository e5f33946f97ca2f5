// A class's files marked as the teacher's page marks them, for the Python tests: each file
// named on the command line is read from its bytes, split into lines and marked with the
// default settings; for each, one line of JSON: the encoding and separator it was read in,
// its header, and every line with its boxes as read, why it was not marked, and whether each
// box's verdict differs from what the single-student checker says of the same text typed
// into that row with the line's other boxes.

import { readFileSync } from "node:fs";
import { okuma } from "./okuma.js";
import * as notu from "../../../web/ogretmen_sayfasi/sinif_notu.js";
import * as denetim from "../../../web/denetim/denetim.js";
import { model } from "../yukle.js";

const m = model("adim_modeli.py");
const ayar = notu.ayarlari_oku({});
for (const yol of process.argv.slice(2)) {
  const { metin, kodlama } = okuma.metni_coz(readFileSync(yol));
  const okunan = okuma.tabloyu_oku(metin);
  const satirlar = okuma.satirlari_ayikla(okunan).map((s) => {
    const n = notu.satiri_notla(s, m.satirlar, m.tutulanlar, ayar);
    const farkli = [];
    const turler = {};
    for (const [k, kutu] of Object.entries(n.kutular)) {
      const tek = denetim.denetle(kutu.metin, k, m.satirlar, s.i, s.kutular, m.tutulanlar);
      if (tek.ileti !== kutu.yargi.ileti || tek.tur !== kutu.yargi.tur) farkli.push(k);
      turler[k] = kutu.yargi.tur;
    }
    return { satir_no: s.satir_no, numara: s.numara, ad: s.ad, i: s.i, kutular: s.kutular,
             neden: s.neden, turler, farkli };
  });
  process.stdout.write(JSON.stringify({ yol, kodlama, ayirici: okunan.ayirici,
                                        baslik: okunan.baslik, satirlar }) + "\n");
}
