// "Çalışmam": the student's work in one place. The rows they have worked on, each with what
// the checker said of its boxes by kind, to open again or to clear; their name and number;
// the whole of it as a file to hand in (teslim/teslim_dosyasi.js); the whole of it cleared only
// when they say so twice; and what the page says of keeping it, once, where the browser
// keeps nothing for the page.

import { oge } from "../sayfa_araclari/oge.js";
import * as olaylar from "./olaylar.js";
import * as defter from "./defter.js";
import * as dosya from "../teslim/teslim_dosyasi.js";
import * as indirme from "../sayfa_araclari/indirme.js";
import * as denetim from "../denetim/denetim.js";
import * as tutulanlar from "./tutulanlar.js";
import * as odev_kipi from "./odev_kipi.js";

// The part's elements, once set up.
let bolum, liste, bos, durum, ad_kutusu, numara_kutusu, hepsini_sil;
let tablo = null;      // the rows printed last
let tutulan = null;    // the values the program holds, once known

function uyar() {
  const u = defter.uyarisi();
  if (u) durum.textContent = u;
}

// A row of the list, with its buttons to open it and to clear it.
function satir_ogesi(i) {
  const li = oge("li", { "data-satir": String(i + 1) });
  li.append(oge("span", { class: "calismam-satiri" },
                (i + 1) + ". satır: " + dosya.ozet(defter.oku(i), defter.yargilari(i))));
  const ac = oge("button", { type: "button", class: "ekranda" }, "Aç");
  ac.setAttribute("aria-label", (i + 1) + ". satırı aç");
  ac.addEventListener("click", () => olaylar.duyur("satir-ac", i));
  const sil = oge("button", { type: "button", class: "ekranda" }, "Sil");
  sil.setAttribute("aria-label", (i + 1) + ". satırdaki sayılarımı sil");
  sil.addEventListener("click", () => {
    defter.sil(i);
    olaylar.duyur("calisma-silindi", i);
    durum.textContent = (i + 1) + ". satırdaki sayılarınız silindi.";
  });
  li.append(" ", ac, " ", sil);
  return li;
}

function ciz() {
  const satirlar = defter.satirlar();
  bos.hidden = satirlar.length > 0;
  hepsini_sil.disabled = satirlar.length === 0;
  liste.replaceChildren(...satirlar.map(satir_ogesi));
  uyar();
}

// The name and number, on the page and on the printed page's line for them.
function kunyeyi_kur() {
  const kunye = document.querySelectorAll(".kunye span");
  const yaz = () => {
    kunye[0].textContent = "Ad Soyad: " + ad_kutusu.value;
    kunye[1].textContent = "Numara: " + numara_kutusu.value;
  };
  const kisi = defter.ogrenci();
  ad_kutusu.value = kisi.ad;
  numara_kutusu.value = kisi.numara;
  yaz();
  // The name or the number another tab has kept, but where it is being typed here.
  defter.dinle((disaridan) => {
    if (!disaridan) return;
    const yeni = defter.ogrenci();
    if (ad_kutusu !== document.activeElement) ad_kutusu.value = yeni.ad;
    if (numara_kutusu !== document.activeElement) numara_kutusu.value = yeni.numara;
    yaz();
  });
  for (const [alan, girdi] of [["ad", ad_kutusu], ["numara", numara_kutusu]]) {
    girdi.addEventListener("input", () => {
      defter.ogrenciyi_yaz({ [alan]: girdi.value });
      yaz();
    });
  }
}

// The whole of the work goes only when the student says so a second time.
function silmeyi_kur() {
  const onay = document.getElementById("silme-onayi");
  hepsini_sil.addEventListener("click", () => {
    onay.hidden = false;
    document.getElementById("sil-hayir").focus();
  });
  document.getElementById("sil-hayir").addEventListener("click", () => {
    onay.hidden = true;
    hepsini_sil.focus();
  });
  document.getElementById("sil-evet").addEventListener("click", () => {
    defter.hepsini_sil();
    onay.hidden = true;
    olaylar.duyur("calisma-silindi", null);
    durum.textContent = "Bütün satırlardaki sayılarınız silindi.";
    hepsini_sil.focus();
  });
}

// The file: every box judged again where the table is known, as the step would judge it.
function indir() {
  const isler = defter.satirlar().map((i) => {
    const kutular = defter.oku(i);
    let yargilar = defter.yargilari(i);
    if (tablo) {
      const taze = denetim.adimi_denetle(tablo, i, kutular, tutulan, defter.yuvarlama());
      yargilar = Object.fromEntries(Object.entries(taze).filter(([, d]) => d).map(([a, d]) =>
        [a, { tur: d.tur, sinif: d.sinif, yanlislar: d.yanlislar.map((y) => y.ad), kutu: d.kutu }]));
    }
    return { i, kutular, yargilar };
  });
  const secili = document.querySelector('input[name="ayirici"]:checked');
  const virgul = secili !== null && secili.value === "virgul";
  // In an assignment: the number the problem is the student's by, its name and the
  // student's problem on every line, every row given, and what "Göster" brought in.
  const o = odev_kipi.simdiki();
  const ogrenci = { ad: ad_kutusu.value, numara: o ? o.numara : numara_kutusu.value };
  const ad = o ? dosya.odev_dosya_adi(o.odev.ad, o.numara) : dosya.dosya_adi(numara_kutusu.value);
  const satirlar = o
    ? dosya.odev_satirlari(isler, ogrenci, { ad: o.odev.ad, kimlik: o.kimlik, problem: o.problem, satirlar: o.satirlar,
      acilanlar: Object.fromEntries(defter.acilan_satirlar().map((i) => [i, defter.acilanlari(i)])) })
    : dosya.satirlari(isler, ogrenci);
  indirme.indir(dosya.csv(satirlar, virgul, Boolean(o)), ad);
  durum.textContent = ad + " hazır: " + isler.length + " satır, her kutu bir satırda; " +
    indirme.ayiricilari(virgul);
}

export function kur() {
  const $ = (kimlik) => document.getElementById(kimlik);
  [bolum, liste, bos, durum, ad_kutusu, numara_kutusu, hepsini_sil] = ["calismam",
    "calismam-listesi", "calismam-bos", "calismam-durumu", "ogrenci-ad", "ogrenci-numara",
    "hepsini-sil"].map($);
  kunyeyi_kur();
  silmeyi_kur();
  $("calismami-indir").addEventListener("click", indir);
  defter.dinle(ciz);
  olaylar.dinle("tablo", (satirlar) => {
    tablo = satirlar;
    bolum.hidden = false;
    tutulanlar.al().then((t) => { tutulan = t; }, () => { tutulan = null; });
  });
  ciz();
}
