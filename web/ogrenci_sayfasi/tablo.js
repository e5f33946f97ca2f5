// The table view under the console: the numbers the program printed, one cell each, exactly
// as printed, those that answer-first keeps off the page as "?". A row is chosen by a click,
// a tap, or Enter or Space on it ("satir-secildi"); the arrow keys move between rows. The
// page computes none of these numbers.

import { oge } from "../sayfa_araclari/oge.js";
import * as olaylar from "./olaylar.js";
import * as gizlilik from "./gizlilik.js";
import { P } from "../cekirdek/adim_problemi.js";
import { cozum_adi, cozum_basligi } from "../cekirdek/problem.js";

const gercekli = (satirlar) => satirlar.length > 0 && satirlar[0].gercek !== undefined;

// The columns' names, and a row's cells, as the view, the copy and the CSV have them.
export const basliklar = (satirlar) =>
  ["n", "x", "y", "k0", "k1", "k2", "k3"].concat(gercekli(satirlar) ? [cozum_basligi(P)] : []);
export const hucreler = (satirlar, s) => [s.n, s.x, s.y, ...s.k].concat(gercekli(satirlar) ? [s.gercek] : []);
// The columns of the values a student works out, by their cell's place in a row.
const SUTUNLAR = [null, null, "y", "k0", "k1", "k2", "k3", "gercek"];
// What a cell shows while answer-first keeps its value off the page.
const GIZLI = "?";

// The part's elements, once set up.
let bolum, tablo, govde, kutu, ipucu;

// Where the table is wider than its box (a phone), a line under it says it scrolls
// sideways, and its cells come to rest with one's left edge at the right edge of the n
// column, which stays in view: no number is half hidden under it. The last column gets as
// much room after it as lets the table's end be such a place too.
function genislige_gore() {
  if (bolum.hidden || govde.rows.length === 0) return;
  const [n, ...hucreleri] = govde.rows[0].cells;
  const n_sutunu = n.getBoundingClientRect().width;
  kutu.style.setProperty("--n-genisligi", n_sutunu + "px");
  tablo.style.setProperty("--son-bosluk", "0px");
  const en_cok = kutu.scrollWidth - kutu.clientWidth;
  ipucu.hidden = en_cok <= 0;
  if (en_cok <= 0) return;
  const sol = tablo.getBoundingClientRect().left + n_sutunu;
  const yerler = hucreleri.map((h) => h.getBoundingClientRect().left - sol);
  const son = yerler.find((y) => y >= en_cok - 0.5);
  if (son !== undefined) tablo.style.setProperty("--son-bosluk", (son - en_cok) + "px");
}

// A row of the view, `secili` whether it is the chosen one, `odakli` whether Tab reaches it.
function satir_ogesi(satirlar, s, secili, odakli) {
  const tr = oge("tr", { tabindex: odakli ? "0" : "-1" });
  if (secili) tr.setAttribute("aria-current", "true");
  hucreler(satirlar, s).forEach((h, j) => {
    if (j === 0) {
      tr.append(oge("th", { scope: "row" }, h));
    } else if (SUTUNLAR[j] && !gizlilik.gorunur(Number(s.n), SUTUNLAR[j])) {
      tr.append(oge("td", { class: "gizli", title: "Önce kendim: henüz gizli" }, GIZLI));
    } else {
      tr.append(oge("td", {}, h));
    }
  });
  return tr;
}

// The table printed; `koru`: the same table again, its chosen row kept.
function goster(satirlar, koru = false) {
  tablo.caption.textContent = "Programın yazdığı " + satirlar.length + " nokta ve her " +
    "adımın artımları k0–k3" + (gercekli(satirlar) ? "; her satırda gerçek değer " + cozum_adi(P) : "");
  const baslik = oge("tr");
  for (const b of basliklar(satirlar)) baslik.append(oge("th", { scope: "col" }, b));
  tablo.tHead.replaceChildren(baslik);
  const secili = koru ? [...govde.rows].findIndex((tr) => tr.hasAttribute("aria-current")) : -1;
  govde.replaceChildren(...satirlar.map((s, i) =>
    satir_ogesi(satirlar, s, i === secili, i === (secili < 0 ? 0 : secili))));
  bolum.hidden = false;
  genislige_gore();
}

// The cells answer-first kept off the page whose values have been brought in since, filled
// in place; the widths measured again only where one was, as the page is next drawn, so that
// the verdict's own task does not wait for a layout.
function getirilenleri_yaz(satirlar) {
  let yazildi = false;
  for (const td of govde.querySelectorAll("td.gizli")) {
    const tr = td.parentElement;
    const s = satirlar[tr.sectionRowIndex];
    const j = td.cellIndex;
    if (!s || !gizlilik.gorunur(Number(s.n), SUTUNLAR[j])) continue;
    td.replaceWith(oge("td", {}, hucreler(satirlar, s)[j]));
    yazildi = true;
  }
  if (yazildi) requestAnimationFrame(genislige_gore);
}

// One row at a time can be reached with Tab; the arrows move between rows.
function odakla(i) {
  const trler = govde.rows;
  i = Math.max(0, Math.min(trler.length - 1, i));
  for (const tr of trler) tr.tabIndex = -1;
  trler[i].tabIndex = 0;
  trler[i].focus();
}

function sec(i) {
  for (const tr of govde.rows) tr.removeAttribute("aria-current");
  govde.rows[i].setAttribute("aria-current", "true");
  for (const tr of govde.rows) tr.tabIndex = -1;
  govde.rows[i].tabIndex = 0;
  olaylar.duyur("satir-secildi", i);
}

// A row chosen by a click, or by Enter or Space on it; the arrows, Home and End move.
function secimi_kur() {
  govde.addEventListener("click", (olay) => {
    const tr = olay.target.closest("tr");
    if (tr) sec(tr.sectionRowIndex);
  });
  govde.addEventListener("keydown", (olay) => {
    const tr = olay.target.closest("tr");
    if (!tr || olay.target !== tr) return;
    const i = tr.sectionRowIndex;
    const yeni = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: govde.rows.length - 1 }[olay.key];
    if (olay.key === "Enter" || olay.key === " ") {
      olay.preventDefault();
      sec(i);
    } else if (yeni !== undefined) {
      olay.preventDefault();
      odakla(yeni);
    }
  });
}

export function kur() {
  tablo = document.getElementById("tablo");
  govde = tablo.tBodies[0];
  kutu = tablo.closest(".tablo-kutusu");
  bolum = document.getElementById("tablo-bolumu");
  ipucu = document.getElementById("tablo-kaydirma-ipucu");
  new ResizeObserver(genislige_gore).observe(kutu);
  secimi_kur();
  let son_tablo = null;
  olaylar.dinle("tablo", (satirlar) => { son_tablo = satirlar; goster(satirlar); });
  // Answer-first turned on or off: the cells again, as they stand; a value brought in while
  // it stays on: only the cells that now show theirs.
  let son_acik = gizlilik.acik_mi();
  gizlilik.dinle((acik) => {
    const ayni = acik && son_acik;
    son_acik = acik;
    if (!son_tablo || bolum.hidden) return;
    if (ayni) getirilenleri_yaz(son_tablo);
    else goster(son_tablo, true);
  });
  // A row asked for from elsewhere on the page (the student's work, the step's own buttons).
  olaylar.dinle("satir-ac", (i) => { if (i >= 0 && i < govde.rows.length) sec(i); });
  olaylar.dinle("basladi", () => { bolum.hidden = true; });
}
