// The plot under the table: the rows' points (x_i, y_i) and, when they were printed, the
// line of the true values exp(-x), drawn from the printed numbers only. It is drawn at the
// width it is shown at, so that its axis numbers keep their size on a phone.
"use strict";

const rk4_grafik = (function () {
  const grafik = document.getElementById("grafik");
  const cizim = grafik.querySelector("svg");
  const SVG = "http://www.w3.org/2000/svg";
  let son_satirlar = null;
  let son_genislik = 0;

  function ogesi(ad, nitelikler, metni) {
    const oge = document.createElementNS(SVG, ad);
    for (const [n, d] of Object.entries(nitelikler)) oge.setAttribute(n, String(d));
    if (metni !== undefined) oge.textContent = metni;
    return oge;
  }

  // satirlar: the rows as the table view read them, {x, y, gercek} as printed strings.
  function ciz(satirlar) {
    son_satirlar = satirlar;
    grafik.hidden = false;
    const G = Math.round(Math.max(300, Math.min(600, genislik() || 600)));
    son_genislik = G;
    const Y = Math.round(G * 0.6), sol = 52, alt = 40, ust = 14, sag = 14;
    const px = (x) => sol + (x / 3) * (G - sol - sag);
    const py = (y) => Y - alt - y * (Y - alt - ust);
    cizim.textContent = "";
    cizim.setAttribute("viewBox", "0 0 " + G + " " + Y);

    const eksenler = ogesi("g", { class: "eksen" });
    eksenler.append(ogesi("line", { x1: px(0), y1: py(0), x2: px(3), y2: py(0) }));
    eksenler.append(ogesi("line", { x1: px(0), y1: py(0), x2: px(0), y2: py(1) }));
    for (let i = 0; i <= 6; i++) {
      const x = i / 2;
      eksenler.append(ogesi("line", { x1: px(x), y1: py(0), x2: px(x), y2: py(0) + 5 }));
      eksenler.append(ogesi("text", { x: px(x), y: py(0) + 20, "text-anchor": "middle" },
                            String(x).replace(".", ",")));
    }
    for (let i = 0; i <= 5; i++) {
      const y = i / 5;
      eksenler.append(ogesi("line", { x1: px(0) - 5, y1: py(y), x2: px(0), y2: py(y) }));
      eksenler.append(ogesi("text", { x: px(0) - 9, y: py(y) + 5, "text-anchor": "end" },
                            String(y).replace(".", ",")));
    }
    eksenler.append(ogesi("text", { x: px(3), y: Y - 4, "text-anchor": "end" }, "x"));
    eksenler.append(ogesi("text", { x: 12, y: py(1) + 5, "text-anchor": "start" }, "y"));
    cizim.append(eksenler);

    const gercekler = satirlar.filter((s) => s.gercek !== undefined);
    if (gercekler.length > 0) {
      cizim.append(ogesi("polyline", {
        class: "gercek",
        points: gercekler.map((s) => px(Number(s.x)) + "," + py(Number(s.gercek))).join(" "),
      }));
    }
    const noktalar = ogesi("g", { class: "noktalar" });
    for (const s of satirlar) {
      noktalar.append(ogesi("circle", { cx: px(Number(s.x)), cy: py(Number(s.y)), r: 3.5 }));
    }
    cizim.append(noktalar);
    grafik.querySelector(".gercek-aciklama").hidden = gercekler.length === 0;
  }

  function genislik() {
    return cizim.getBoundingClientRect().width;
  }

  function gizle() {
    grafik.hidden = true;
    son_satirlar = null;
  }

  // Drawn again at its new width when the window's changes (a phone turned, say).
  new ResizeObserver(() => {
    if (son_satirlar !== null && Math.abs(genislik() - son_genislik) > 1) {
      ciz(son_satirlar);
    }
  }).observe(grafik);

  return { ciz, gizle };
})();
