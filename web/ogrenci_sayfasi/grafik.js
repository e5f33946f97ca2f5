// The plot under the table: the rows' points (x_i, y_i) and, when they were printed, the line
// of the true values exp(-x), drawn from the printed numbers only. It is drawn at the width it
// is shown at, so that its axis numbers keep their size on a phone; the numbers on its axes
// have a decimal point, as the table's do.

import { oge } from "../sayfa_araclari/oge.js";
import * as olaylar from "./olaylar.js";
import * as eksenler from "./eksenler.js";
import { P } from "../cekirdek/adim_problemi.js";
import { programinki_mi } from "../cekirdek/problem.js";

export function kur() {
  const grafik = document.getElementById("grafik");
  const cizim = grafik.querySelector("svg");
  const aciklama = grafik.querySelector(".gercek-aciklama");

  function ciz(satirlar, G) {
    const gercekler = satirlar.filter((s) => s.gercek !== undefined);
    // The program's own problem on its fixed axes; another on axes fit to its numbers.
    const araliklar = programinki_mi(P) ? { x: [0, 3, 0.5], y: [0, 1, 0.2] }
      : { x: eksenler.aralik(satirlar.map((s) => Number(s.x))),
          y: eksenler.aralik(satirlar.flatMap((s) => [Number(s.y)].concat(s.gercek !== undefined ? [Number(s.gercek)] : []))) };
    const e = eksenler.ciz(cizim, G, araliklar, "x", "y");
    if (gercekler.length > 0) {
      cizim.append(oge("svg:polyline", {
        class: "gercek",
        points: gercekler.map((s) => e.px(Number(s.x)) + "," + e.py(Number(s.gercek))).join(" "),
      }));
    }
    const noktalar = oge("svg:g", { class: "noktalar" });
    for (const s of satirlar) {
      noktalar.append(oge("svg:circle", { cx: e.px(Number(s.x)), cy: e.py(Number(s.y)), r: 3.5 }));
    }
    cizim.append(noktalar);
    aciklama.hidden = gercekler.length === 0;
    cizim.setAttribute("aria-label", "RK-4 noktaları" +
                       (gercekler.length > 0 ? " ve gerçek değerler" : ""));
  }

  eksenler.izle(grafik, cizim, ciz);
  olaylar.dinle("tablo", (satirlar) => {
    grafik.hidden = false;
    eksenler.yeniden(cizim, satirlar);
  });
  olaylar.dinle("basladi", () => { grafik.hidden = true; });
}
