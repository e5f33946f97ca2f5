// The page's checker (web/denetim/) as a process for the Python tests: the first line of
// standard input holds the printed rows and the program's held values ({satirlar,
// tutulanlar}), each further line a step's boxes ({i, kutular}); each step is answered with
// one line, the verdict on every filled box ({yi, k0, .., y}), as the page gives it, with the
// student's rounding in an exam where the line gives one ({i, kutular, yuvarlama}).

import readline from "node:readline";
import * as denetim from "../../../web/denetim/denetim.js";

let tablo = null;
for await (const satir of readline.createInterface({ input: process.stdin })) {
  const istek = JSON.parse(satir);
  if (tablo === null) {
    tablo = istek;
    continue;
  }
  let cevap;
  try {
    cevap = denetim.adimi_denetle(tablo.satirlar, istek.i, istek.kutular,
                               istek.tutulanlar === false ? null : tablo.tutulanlar,
                               istek.yuvarlama || null);
  } catch (hata) {
    cevap = { hata: String(hata && hata.stack || hata) };
  }
  process.stdout.write(JSON.stringify(cevap) + "\n");
}
