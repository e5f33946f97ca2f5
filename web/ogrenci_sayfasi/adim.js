// A chosen row's step, worked out (hesap) and opened in view: its five results
// (adim_gorunumu), each with the student's box under it, and above them a box for the
// student's own yᵢ, from which the step is followed (denetim_kutulari); then the factor that
// one step multiplies y by, which checks a row with one multiplication. From the step the
// student goes on to the row before or after it, by button or by Page Up and Page Down (a
// presenter's clicker sends those); with answer-first on, "Göster" and Page Down bring in
// the next result still off the page first.

import * as olaylar from "./olaylar.js";
import * as hesap from "../cekirdek/adim_hesabi.js";
import * as tutulanlar from "./tutulanlar.js";
import * as gorunum from "./adim_gorunumu.js";
import * as denetim from "./denetim_kutulari.js";
import * as gizlilik from "./gizlilik.js";
import * as defter from "./defter.js";

// The part's elements, once set up.
let bolum, baslik, liste, carpan, goster, onceki, sonraki, kendi_y;
let satirlar = [];
let tutulan = null;   // the program's held values, once known
let acik = null;      // the open step's row
let acik_kutular = [];
let sonuclar = [];    // the open step's results as drawn: [{li, guncelle}]
let denetimi_ac = null;

// What answer-first lets in of the open step, drawn again; and the next result it keeps
// off the page named on "Göster".
function gizliligi_ciz() {
  if (acik === null) return;
  baslik.textContent = gorunum.baslik(satirlar[acik], acik);
  for (const s of sonuclar) s.guncelle();
  carpan.replaceChildren(...gorunum.carpan(satirlar[acik]));
  const gizli = gizlilik.gizliler(acik);
  goster.hidden = gizli.length === 0 || !gizlilik.izinli();
  goster.textContent = "Göster: " + (gizli[0] === "y" ? "yᵢ₊₁" : gizli[0] || "");
}

function ac(i) {
  const s = satirlar[i];
  const r = hesap.adim(s, satirlar[i + 1], tutulan && tutulan[i]);
  const kutular = r.map((x) => Object.assign({ ad: x.ad, tablodaki: x.tablodaki },
    denetim.kutu(x.ad, "Sizin " + gorunum.sonuc_adi(x, i) + " değeriniz")));
  sonuclar = r.map((x) => gorunum.sonuc(x, i, s));
  sonuclar.forEach((x, j) => x.li.append(kutular[j].denetim));
  liste.replaceChildren(...sonuclar.map((x) => x.li));
  acik = i;
  gizlilik.yi_ver(i);
  onceki.disabled = i === 0;
  sonraki.disabled = i === satirlar.length - 1;
  gizliligi_ciz();
  acik_kutular = [Object.assign({ tablodaki: s.y }, kendi_y)].concat(kutular);
  denetimi_ac(acik_kutular);
  bolum.hidden = false;
  baslik.focus({ preventScroll: true });
  bolum.scrollIntoView({ block: "start" });
  olaylar.duyur("adim-acildi", i);
}

// The next of the open step's results still off the page, or else the next row.
function ileri() {
  const gizli = gizlilik.gizliler(acik);
  if (gizli.length > 0 && gizlilik.izinli()) gizlilik.acikla(acik, gizli[0]);
  else if (acik < satirlar.length - 1) olaylar.duyur("satir-ac", acik + 1);
}

// "Göster", the buttons to the row before and after, and Page Up and Page Down inside the
// step, but not in a box being typed in, where they keep their own meaning.
function gecisleri_kur() {
  goster.addEventListener("click", () => {
    const gizli = gizlilik.gizliler(acik);
    if (gizli.length > 0) gizlilik.acikla(acik, gizli[0]);
  });
  onceki.addEventListener("click", () => { if (acik > 0) olaylar.duyur("satir-ac", acik - 1); });
  sonraki.addEventListener("click", () => {
    if (acik < satirlar.length - 1) olaylar.duyur("satir-ac", acik + 1);
  });
  bolum.addEventListener("keydown", (olay) => {
    if (acik === null || olay.target.matches("input, textarea") || olay.altKey ||
        olay.ctrlKey || olay.metaKey) return;
    if (olay.key === "PageDown") {
      olay.preventDefault();
      ileri();
    } else if (olay.key === "PageUp" && acik > 0) {
      olay.preventDefault();
      olaylar.duyur("satir-ac", acik - 1);
    }
  });
}

// What the step hears: a new table or run closes it; the open row's numbers cleared from
// the student's work empty its boxes too; a row chosen opens its step.
function dinle() {
  olaylar.dinle("tablo", (yeni) => {
    satirlar = yeni;
    bolum.hidden = true;
    acik = null;
    tutulanlar.al().then((t) => { tutulan = t; }, () => { tutulan = null; });
  });
  olaylar.dinle("basladi", () => { bolum.hidden = true; acik = null; });
  olaylar.dinle("calisma-silindi", (i) => {
    if (acik !== null && (i === null || i === acik)) denetimi_ac(acik_kutular, false);
  });
  olaylar.dinle("satir-secildi", (i) => {
    // The held values come from an instance of the program made once a table was printed;
    // without them the step opens all the same.
    tutulanlar.al().then((t) => { tutulan = t; ac(i); }, () => ac(i));
  });
}

export function kur() {
  const $ = (kimlik) => document.getElementById(kimlik);
  bolum = $("adim");
  liste = bolum.querySelector("ol.hesap");
  [baslik, carpan, goster, onceki, sonraki] = ["adim-basligi", "adim-carpani", "goster",
    "onceki-satir", "sonraki-satir"].map($);
  kendi_y = { ad: "yi", kutu: $("denetim-yi"), yargi: $("denetim-yi-yargi"),
              denetim: $("denetim-yi").closest(".denetim") };
  denetimi_ac = denetim.denetci(() => ({ satirlar, i: acik, tutulan }));
  gecisleri_kur();
  // The explanation folded or not, as the student last left it.
  const aciklama = $("adim-aciklamasi");
  if (defter.ayar("aciklama_kapali")) aciklama.open = false;
  aciklama.addEventListener("toggle", () => defter.ayari_yaz("aciklama_kapali", !aciklama.open));
  gizlilik.dinle(gizliligi_ciz);
  dinle();
}
