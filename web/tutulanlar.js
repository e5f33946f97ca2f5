// What the program holds at each row, which its table prints to six digits only: x, y, the
// four increments and the next point, in single precision, and the true value exp(-x), from
// the program's own step (adim_at) and exp, run from (0, 1) in an instance whose main is not
// run. al() gives a promise of the 30 rows: [{x, y, k: [k0..k3], x_sonraki, y_sonraki, gercek,
// gercek_tam}], gercek being exp(-x) at the abscissa held, gercek_tam at i/10.

import * as derleme from "./derleme.js";

const SATIR_SAYISI = 30;
const bos = () => {};
let satirlar = null;

// Asked for the first time once a table is printed, not while the page loads.
export function al() {
  if (satirlar === null) {
    satirlar = derleme.yeni({ noInitialRun: true, stdout: bos, stderr: bos }).then((m) => {
      const sonuc = [];
      let x = 0;
      let y = 1;
      for (let i = 0; i < SATIR_SAYISI; i++) {
        const deger = (hangi) => m._rk4_tutulan(x, y, hangi);
        const satir = { x, y, k: [0, 1, 2, 3].map(deger), x_sonraki: deger(4),
                        y_sonraki: deger(5), gercek: m._rk4_gercek(x),
                        gercek_tam: m._rk4_gercek(i / 10) };
        sonuc.push(satir);
        x = satir.x_sonraki;
        y = satir.y_sonraki;
      }
      return sonuc;
    });
  }
  return satirlar;
}

