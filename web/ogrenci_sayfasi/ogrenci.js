// The page's entry. Once the page has been read, its parts are set up in turns, in this
// order: the program's worker starts and compiles the program's code, every part that
// listens to the console is set up, and the console last, whose first run announces
// "basladi". A part that fails to set up says so in its own place, in Turkish, and the
// others are set up all the same. The worker's script is apart from this one (program/program_iscisi.js).

import * as program from "./program_baglantisi.js";
import * as odev_kipi from "./odev_kipi.js";
import * as adim from "./adim.js";
import * as tablo from "./tablo.js";
import * as disa_aktarma from "./disa_aktarma.js";
import * as calismam from "./calismam.js";
import * as sinav from "./sinav.js";
import * as once_kendim from "./once_kendim.js";
import * as baski from "./baski.js";
import * as grafik from "./grafik.js";
import * as hata_grafigi from "./hata_grafigi.js";
import * as konsol from "./konsol.js";
import { oge } from "../sayfa_araclari/oge.js";
import { turlarla } from "../sayfa_araclari/turlar.js";
import { okununca } from "../sayfa_araclari/okununca.js";

// Each part: how it is set up, what the student calls it, and the element in whose place it
// says that it could not be set up.
export const PARCALAR = [
  { kur: program.baslat, ad: "programın kendisi", yer: "ekran" },
  { kur: odev_kipi.kur, ad: "ödev", yer: "odev" },
  { kur: adim.kur, ad: "adımın hesabı ve denetimi", yer: "adim" },
  { kur: tablo.kur, ad: "tablo", yer: "tablo-bolumu" },
  { kur: disa_aktarma.kur, ad: "tabloyu kopyalama ve indirme", yer: "disa-aktarma" },
  { kur: calismam.kur, ad: "çalışmanız", yer: "calismam" },
  { kur: sinav.kur, ad: "sınavdaki yuvarlamanız", yer: "calismam" },
  { kur: once_kendim.kur, ad: "önce kendim", yer: "once-kendim" },
  { kur: baski.kur, ad: "çalışmanızın baskısı", yer: "baski-adimlari" },
  { kur: grafik.kur, ad: "noktaların grafiği", yer: "grafik" },
  { kur: hata_grafigi.kur, ad: "hata grafiği", yer: "hata-grafigi" },
  { kur: konsol.kur, ad: "konsol", yer: "ekran" },
];

function bildir(parca, neden) {
  const yer = document.getElementById(parca.yer);
  const ileti = oge("p", { class: "kurulum-hatasi", role: "alert", "data-parca": parca.yer },
    "Sayfanın bir bölümü (" + parca.ad + ") kurulamadı; bölümlerin geri kalanı çalışır. " +
    "Sayfayı yeniden yüklemeyi deneyin.");
  if (yer) yer.before(ileti);
  else document.querySelector("main").append(ileti);
  if (typeof console !== "undefined") console.error("rk4:", parca.ad, neden);
}

okununca(() => {
  const isler = PARCALAR.map((p) => Object.assign(() => p.kur(), { parca: p }));
  turlarla(isler, (is, neden) => bildir(is.parca, neden));
});
