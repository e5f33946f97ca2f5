// The page's entry, and the worker's: the page starts this same script again as its worker.
//
// On the page, once it has been read, its parts are set up in turns, in this order: the
// worker starts and compiles the program's code, every part that listens to the console is
// set up, and the console last, whose first run announces "basladi". In the worker, which
// has no document, the program waits for the page's requests.

import * as yurutucu from "./yurutucu.js";
import * as isci from "./isci.js";
import * as adim from "./adim.js";
import * as tablo from "./tablo.js";
import * as disa_aktarma from "./disa_aktarma.js";
import * as grafik from "./grafik.js";
import * as hata_grafigi from "./hata_grafigi.js";
import * as konsol from "./konsol.js";
import { turlarla } from "./turlar.js";

if (typeof document === "undefined") {
  isci.kur();
} else {
  // The script's text is there only while it runs: kept for the worker.
  const betik = document.currentScript.text;
  document.addEventListener("DOMContentLoaded", () => turlarla([
    () => yurutucu.baslat(betik), adim.kur, tablo.kur, disa_aktarma.kur, grafik.kur,
    hata_grafigi.kur, konsol.kur,
  ]));
}
