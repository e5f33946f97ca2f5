// The page's checker (web/denetim/) as a process for the Python tests: the first line of
// standard input holds the printed rows and the program's held values ({satirlar,
// tutulanlar}), each further line a step's boxes ({i, kutular}); each step is answered with
// one line, the verdict on every filled box ({yi, k0, .., y}), as the page gives it, with the
// student's rounding in an exam where the line gives one ({i, kutular, yuvarlama}). A line
// with a problem ({problem: {lambda, y0, h}, satirlar, tutulanlar}) makes it, and its
// table, the one the steps after it are checked for; it is answered with {}.

import readline from "node:readline";
import * as denetim from "../../../web/denetim/denetim.js";
import { problemi_kur } from "../../../web/cekirdek/adim_problemi.js";

let tablo = null;
for await (const satir of readline.createInterface({ input: process.stdin })) {
  const istek = JSON.parse(satir);
  if (tablo === null) {
    tablo = istek;
    continue;
  }
  if (istek.problem) {
    problemi_kur(istek.problem);
    tablo = istek;
    process.stdout.write("{}\n");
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
