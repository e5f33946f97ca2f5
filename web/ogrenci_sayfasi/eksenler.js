// What the page's two plots share: axes with their ticks and numbers in an SVG drawn at the
// width it is shown at, and drawn again when that changes (a phone turned, say).

import { oge } from "../sayfa_araclari/oge.js";

const cizimler = new Map();  // svg: {ciz, veri, genislik}

// Numbers on an axis, written as the table writes its numbers: with a decimal point.
const yaz = (v) => String(Math.round(v * 1e6) / 1e6);

// Clears `svg` and draws axes for the ranges `araliklar` ({x: [from, to, tick], y: [...]})
// at width G; returns the functions that place a value on each axis.
export function ciz(svg, G, araliklar, x_adi, y_adi) {
  const [x0, x1, dx] = araliklar.x;
  const [y0, y1, dy] = araliklar.y;
  const Y = Math.round(G * 0.6), sol = 52, alt = 40, ust = 30, sag = 14;
  const px = (x) => sol + ((x - x0) / (x1 - x0)) * (G - sol - sag);
  const py = (y) => Y - alt - ((y - y0) / (y1 - y0)) * (Y - alt - ust);
  svg.textContent = "";
  svg.setAttribute("viewBox", "0 0 " + G + " " + Y);
  const g = oge("svg:g", { class: "eksen" });
  g.append(oge("svg:line", { x1: px(x0), y1: py(y0), x2: px(x1), y2: py(y0) }));
  g.append(oge("svg:line", { x1: px(x0), y1: py(y0), x2: px(x0), y2: py(y1) }));
  for (let i = 0; x0 + i * dx <= x1 + 1e-9; i++) {
    const x = x0 + i * dx;
    g.append(oge("svg:line", { x1: px(x), y1: py(y0), x2: px(x), y2: py(y0) + 5 }));
    g.append(oge("svg:text", { x: px(x), y: py(y0) + 20, "text-anchor": "middle" }, yaz(x)));
  }
  for (let i = 0; y0 + i * dy <= y1 + 1e-9; i++) {
    const y = y0 + i * dy;
    g.append(oge("svg:line", { x1: px(x0) - 5, y1: py(y), x2: px(x0), y2: py(y) }));
    g.append(oge("svg:text", { x: px(x0) - 9, y: py(y) + 5, "text-anchor": "end" }, yaz(y)));
  }
  g.append(oge("svg:text", { x: px(x1), y: Y - 4, "text-anchor": "end" }, x_adi));
  // The y axis's name above its top, clear of the top number however long it is (×10⁻⁷).
  g.append(oge("svg:text", { x: 12, y: py(y1) - 14, "text-anchor": "start" }, y_adi));
  svg.append(g);
  return { px, py };
}

// An axis's range for the values `degerler`, 0 among them: [from, to, tick], the tick 1, 2 or
// 5 times a power of ten, four to ten ticks in all.
export function aralik(degerler) {
  const alt = Math.min(0, ...degerler);
  const ust = Math.max(0, ...degerler);
  const genis = ust - alt || 1;
  let adim = 10 ** Math.floor(Math.log10(genis / 5));
  for (const k of [1, 2, 5, 10]) {
    if (genis / (k * adim) <= 8) { adim *= k; break; }
  }
  const yuvarla = (v) => Math.round(v / adim) * adim;
  return [yuvarla(Math.floor(alt / adim) * adim), yuvarla(Math.ceil(ust / adim) * adim), adim];
}

const genislik = (svg) => svg.getBoundingClientRect().width;

// Draws `veri` into `svg` with its function, at the width it is shown at.
export function yeniden(svg, veri) {
  const c = cizimler.get(svg);
  c.veri = veri;
  c.genislik = Math.round(Math.max(300, Math.min(600, genislik(svg) || 600)));
  c.ciz(veri, c.genislik);
}

// `cizici(veri, G)` draws the plot of `kutu`; drawn again when its width changes.
export function izle(kutu, svg, cizici) {
  cizimler.set(svg, { ciz: cizici, veri: null, genislik: 0 });
  new ResizeObserver(() => {
    const c = cizimler.get(svg);
    if (c.veri !== null && !kutu.hidden && Math.abs(genislik(svg) - c.genislik) > 1) {
      yeniden(svg, c.veri);
    }
  }).observe(kutu);
}

