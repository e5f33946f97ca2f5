// The method's error in view: yᵢ − exp(−xᵢ) at its own scale, in units of 10⁻⁷, for exact
// RK-4 and for the y the program holds, as hesap.hatalar works them out. The two part by the
// program's single-precision roundings.

import { oge } from "../sayfa_araclari/oge.js";
import * as olaylar from "./olaylar.js";
import * as eksenler from "./eksenler.js";
import * as tutulanlar from "./tutulanlar.js";
import * as hesap from "../cekirdek/adim_hesabi.js";
import { P } from "../cekirdek/adim_problemi.js";
import { programinki_mi } from "../cekirdek/problem.js";

export function kur() {
  const kutu = document.getElementById("hata-grafigi");
  const cizim = kutu.querySelector("svg");

  function ciz(veri, G) {
    // The held y's error reaches about 4.4·10⁻⁷, exact RK-4's 3.3·10⁻⁷; another problem's
    // axes are fit to its errors, still in units of 10⁻⁷.
    const araliklar = programinki_mi(P) ? { x: [0, 3, 0.5], y: [-1, 5, 1] }
      : { x: eksenler.aralik(veri.map((v) => v.x)), y: eksenler.aralik(veri.flatMap((v) => [v.tam, v.tutulan])) };
    const e = eksenler.ciz(cizim, G, araliklar, "x", "×10⁻⁷");
    const cizgi = (sinif, deger) => oge("svg:polyline", {
      class: sinif, points: veri.map((v) => e.px(v.x) + "," + e.py(deger(v))).join(" ") });
    cizim.append(oge("svg:line", { class: "sifir", x1: e.px(0), y1: e.py(0), x2: e.px(araliklar.x[1]), y2: e.py(0) }));
    cizim.append(cizgi("tam", (v) => v.tam));
    cizim.append(cizgi("tutulan", (v) => v.tutulan));
    const noktalar = oge("svg:g", { class: "noktalar" });
    for (const v of veri) noktalar.append(oge("svg:circle", { cx: e.px(v.x), cy: e.py(v.tutulan), r: 3 }));
    cizim.append(noktalar);
  }

  eksenler.izle(kutu, cizim, ciz);
  olaylar.dinle("tablo", () => {
    tutulanlar.al().then((t) => {
      kutu.hidden = false;
      eksenler.yeniden(cizim, hesap.hatalar(t));
    }, () => {});
  });
  olaylar.dinle("basladi", () => { kutu.hidden = true; });
}
