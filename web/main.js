// The page's entry. Once the page has been read, its parts are set up in turns, in this
// order: the program's code starts compiling (off the main thread), every part that listens
// to the console is set up, and the console last, whose first run announces "basladi".

import * as derleme from "./derleme.js";
import * as adim from "./adim.js";
import * as tablo from "./tablo.js";
import * as disa_aktarma from "./disa_aktarma.js";
import * as grafik from "./grafik.js";
import * as hata_grafigi from "./hata_grafigi.js";
import * as konsol from "./konsol.js";
import { turlarla } from "./turlar.js";

document.addEventListener("DOMContentLoaded", () => turlarla([
  derleme.derle, adim.kur, tablo.kur, disa_aktarma.kur, grafik.kur, hata_grafigi.kur, konsol.kur,
]));
