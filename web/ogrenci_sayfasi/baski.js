// The student's work on paper: on the first page, under the line for their name and number,
// a summary of what the checker said of each row worked on; after the table, each of those
// rows' steps, every step from a page of its own and no result cut from its box, with the
// student's numbers and what was said of them. On the screen none of it shows. It is drawn
// as the page is printed, and, for the browsers that print without saying so first, a moment
// after each change of the work.

import { oge } from "../sayfa_araclari/oge.js";
import * as olaylar from "./olaylar.js";
import * as defter from "./defter.js";
import * as hesap from "../cekirdek/adim_hesabi.js";
import * as denetim from "../denetim/denetim.js";
import * as tutulanlar from "./tutulanlar.js";
import * as gorunum from "./adim_gorunumu.js";
import * as gizlilik from "./gizlilik.js";
import { SINIFLAR } from "../denetim/cumleler.js";
import { KUTULAR, KUTU_ADLARI } from "../teslim/teslim_dosyasi.js";

const TURLER = ["dogru", "kendi", "kismen", "yanlis", "bilgi"];

// Row i's boxes as judged now: {ad: verdict}, those of the kept work where the table is not
// known yet.
function yargilar(tablo, tutulan, i) {
  return tablo ? denetim.adimi_denetle(tablo, i, defter.oku(i), tutulan, defter.yuvarlama()) : {};
}

// The summary: a row of the table per row worked on, its boxes counted by kind.
function ozet_tablosu(satirlar, hepsi) {
  const tablo = oge("table", { class: "baski-ozeti" });
  tablo.append(oge("caption", {}, "Çalışmamın özeti: satır satır, kutuların denetimi"));
  const baslik = oge("tr");
  for (const b of ["Satır", "Kutu", ...TURLER.map((t) => SINIFLAR[t]), "Denetlenmedi"]) {
    baslik.append(oge("th", { scope: "col" }, b));
  }
  tablo.append(oge("thead"), oge("tbody"));
  tablo.tHead.append(baslik);
  for (const i of satirlar) {
    const kutular = defter.oku(i);
    const y = hepsi[i];
    const dolu = KUTULAR.filter((a) => kutular[a] !== undefined);
    const say = (t) => dolu.filter((a) => y[a] && y[a].sinif === t).length;
    const tr = oge("tr");
    tr.append(oge("th", { scope: "row" }, String(i + 1)), oge("td", {}, String(dolu.length)),
              ...TURLER.map((t) => oge("td", {}, String(say(t)))),
              oge("td", {}, String(dolu.filter((a) => !y[a] || !TURLER.includes(y[a].sinif)).length)));
    tablo.tBodies[0].append(tr);
  }
  return tablo;
}

// Row i's step on paper, with the student's numbers and their verdicts.
function adim_kagidi(tablo, tutulan, i, y) {
  const s = tablo[i];
  const kutular = defter.oku(i);
  const bolum = oge("section", { class: "baski-adimi", "data-satir": String(i + 1) });
  bolum.append(oge("h3", {}, gorunum.baslik(s, i)));
  const ol = oge("ol", { class: "hesap" });
  if (kutular.yi !== undefined) bolum.append(kutusu("yi", "Kendi yᵢ değeriniz", kutular.yi, y.yi));
  for (const r of hesap.adim(s, tablo[i + 1], tutulan && tutulan[i])) {
    const { li } = gorunum.sonuc(r, i, s);
    if (kutular[r.ad] !== undefined) {
      li.append(kutusu(r.ad, "Sizin " + gorunum.sonuc_adi(r, i) + " değeriniz", kutular[r.ad], y[r.ad]));
    }
    ol.append(li);
  }
  bolum.append(ol);
  return bolum;
}

function kutusu(ad, etiket, metin, d) {
  const kutu = oge("div", { class: "denetim", "data-kutu": ad });
  kutu.append(oge("span", { class: "baski-etiketi" }, etiket + ": "), oge("strong", {}, metin));
  const yargi = oge("div", { class: "yargi" });
  if (d) {
    yargi.dataset.sinif = d.sinif;
    const sozcuk = SINIFLAR[d.sinif];
    if (sozcuk && d.ileti.startsWith(sozcuk)) {
      yargi.append(oge("strong", { class: "tur-sozcugu" }, sozcuk), d.ileti.slice(sozcuk.length));
    } else {
      yargi.append(d.ileti);
    }
  } else {
    yargi.textContent = "Denetlenmedi.";
  }
  kutu.append(yargi);
  return kutu;
}

export function kur() {
  const ozet = document.getElementById("baski-ozeti");
  const adimlar = document.getElementById("baski-adimlari");
  let tablo = null;
  let tutulan = null;
  let zamanlayici = null;

  function ciz() {
    clearTimeout(zamanlayici);
    const satirlar = tablo ? defter.satirlar().filter((i) => i < tablo.length) : [];
    document.body.classList.toggle("calismali", satirlar.length > 0);
    const hepsi = Object.fromEntries(satirlar.map((i) => [i, yargilar(tablo, tutulan, i)]));
    ozet.replaceChildren(...(satirlar.length > 0 ? [ozet_tablosu(satirlar, hepsi)] : []));
    adimlar.replaceChildren(...satirlar.map((i) => adim_kagidi(tablo, tutulan, i, hepsi[i])));
  }
  const sonra = () => {
    clearTimeout(zamanlayici);
    zamanlayici = setTimeout(ciz, 1000);
  };

  window.addEventListener("beforeprint", ciz);
  if (window.matchMedia) {
    const baski = window.matchMedia("print");
    if (baski.addEventListener) baski.addEventListener("change", (o) => { if (o.matches) ciz(); });
  }
  defter.dinle(sonra);
  gizlilik.dinle(sonra);
  olaylar.dinle("tablo", (satirlar) => {
    tablo = satirlar;
    tutulanlar.al().then((t) => { tutulan = t; }, () => { tutulan = null; }).then(ciz);
  });
  olaylar.dinle("basladi", () => { tablo = null; ciz(); });
}
