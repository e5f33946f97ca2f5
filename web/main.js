// The page's entry. Once the page has been read, its parts are set up in turns, in this
// order: the program's worker starts and compiles the program's code, every part that
// listens to the console is set up, and the console last, whose first run announces
// "basladi". The worker's script is apart from this one (isci.js).

import * as yurutucu from "./yurutucu.js";
import * as adim from "./adim.js";
import * as tablo from "./tablo.js";
import * as disa_aktarma from "./disa_aktarma.js";
import * as grafik from "./grafik.js";
import * as hata_grafigi from "./hata_grafigi.js";
import * as konsol from "./konsol.js";
import { turlarla } from "./turlar.js";

document.addEventListener("DOMContentLoaded", () => turlarla([
  yurutucu.baslat, adim.kur, tablo.kur, disa_aktarma.kur, grafik.kur, hata_grafigi.kur,
  konsol.kur,
]));
