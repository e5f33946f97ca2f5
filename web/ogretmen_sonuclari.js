// What marking gives the teacher, on the page: the class summary (the settings, each box's
// kinds, the slips as a bar chart most common first with the students who made them, the
// distribution of totals, the lines not marked), the three files to download, and one
// feedback sheet per student; the summary and the sheets each print on their own.

import { oge } from "./oge.js";
import { indir } from "./indirme.js";
import { puan_metni } from "./sinif_notu.js";
import { KUTULAR, ALAN_ADLARI } from "./sinif_okuma.js";
import { metni as ayar_metni } from "./ogretmen_ayarlari.js";

const TURLER = ["Doğru", "Tutarlı", "Kısmen doğru", "Yanlış", "Geçersiz", "Kendi yᵢ", "Boş"];
const CUBUK = { yazi: 16, kalinlik: 14, ara: 10, uzunluk: 560 };  // the chart's measures, px

function tablo(basliklar, satirlar, baslik) {
  const t = oge("table");
  if (baslik) t.append(oge("caption", {}, baslik));
  const ust = oge("tr");
  basliklar.forEach((b) => ust.append(oge("th", { scope: "col" }, b)));
  t.append(oge("thead"), oge("tbody"));
  t.tHead.append(ust);
  for (const s of satirlar) {
    const tr = oge("tr");
    s.forEach((h, j) => tr.append(oge(j === 0 ? "th" : "td", j === 0 ? { scope: "row" } : {}, String(h))));
    t.tBodies[0].append(tr);
  }
  return t;
}

// The slips as horizontal bars, most common first: each slip's name, and under it its bar
// with how many students made it.
function cubuklar(yanlislar) {
  const en_cok = Math.max(1, ...yanlislar.map((y) => y.sayi));
  const adim = CUBUK.yazi + CUBUK.kalinlik + CUBUK.ara;
  const svg = oge("svg:svg", { role: "img", "aria-label": "Yanlışlar, en sık olan önce",
    viewBox: "0 0 " + (CUBUK.uzunluk + 40) + " " + yanlislar.length * adim, class: "cubuklar" });
  yanlislar.forEach((y, j) => {
    const ust = j * adim;
    const uzunluk = Math.max(2, Math.round(CUBUK.uzunluk * y.sayi / en_cok));
    svg.append(oge("svg:text", { x: 0, y: ust + CUBUK.yazi - 4 }, y.ad),
      oge("svg:rect", { x: 0, y: ust + CUBUK.yazi, width: uzunluk, height: CUBUK.kalinlik }),
      oge("svg:text", { x: uzunluk + 6, y: ust + CUBUK.yazi + CUBUK.kalinlik - 2 }, String(y.sayi)));
  });
  return svg;
}

function ozet_ogesi(s) {
  const o = s.ozet;
  const parcalar = [
    oge("h3", {}, "Sınıfın özeti"),
    oge("p", {}, s.sayfalar.length + " öğrenci, " + s.satir_sayisi + " satır; " +
      (s.notlanmayan.length ? s.notlanmayan.length + " satır notlandırılmadı." : "her satır notlandırıldı.") +
      " Bir öğrencinin alabileceği en çok puan: " + puan_metni(s.en_cok, true) + "."),
    oge("p", { class: "ayarlar-metni" }, ayar_metni(s.ayar)),
    tablo(["Kutu"].concat(TURLER), KUTULAR.map((k) => [ALAN_ADLARI[k]].concat(TURLER.map((t) => o.kutular[k][t] || 0))),
      "Her kutuda kaç satır"),
    oge("h4", {}, "Yanlışlar"),
  ];
  if (o.yanlislar.length === 0) {
    parcalar.push(oge("p", {}, "Adı konan bir yanlış yok."));
  } else {
    parcalar.push(cubuklar(o.yanlislar),
      tablo(["Yanlış", "Öğrenci sayısı", "Öğrenciler"], o.yanlislar.map((y) => [y.ad, y.sayi, y.ogrenciler.join(", ")])));
  }
  parcalar.push(oge("h4", {}, "Toplam puanların dağılımı"),
    tablo(["Toplam", "Öğrenci sayısı"], o.dagilim.map((d) => [puan_metni(d.toplam, true), d.sayi])));
  if (s.notlanmayan.length) {
    const liste = oge("ul");
    liste.append(...s.notlanmayan.map((n) => oge("li", {}, n)));
    parcalar.push(oge("h4", {}, "Notlandırılmayan satırlar"), liste);
  }
  const kutu = oge("div", { class: "sinif-ozeti" });
  kutu.append(...parcalar);
  return kutu;
}

function sayfa_ogesi(o) {
  const sayfa = oge("article", { class: "geri-bildirim" });
  sayfa.append(oge("h3", {}, (o.ad ? o.ad + " — " : "") + o.numara),
    oge("p", {}, "Toplam " + o.toplam.replace(".", ",") + " / " + o.en_cok.replace(".", ",") + " puan."));
  for (const s of o.satirlar) {
    if (s.neden) {
      sayfa.append(oge("p", { class: "notlanmadi" }, s.neden));
      continue;
    }
    sayfa.append(tablo(["Kutu", "Yazdığınız", "Tür", "Puan", "Denetimin söylediği"],
      s.kutular.map((k) => [k.ad, k.metin, k.tur, k.puan.replace(".", ","), k.ileti +
        (k.adlar.length ? " (" + k.adlar.join("; ") + ")" : "")]),
      s.satir + ". satır (dosyanın " + s.satir_no + ". satırı): " + s.toplam.replace(".", ",") + " puan"));
  }
  sayfa.append(oge("p", { class: "geri-bildirim-metni" }, o.geri_bildirim));
  return sayfa;
}

// Shows the marks `s` (as the worker sends them), under the name `ad` for the files.
export function goster(s, ad) {
  document.getElementById("ozet").replaceChildren(ozet_ogesi(s));
  document.getElementById("sayfalar").replaceChildren(...s.sayfalar.map(sayfa_ogesi));
  const dugmeler = {
    "indir-isaretli-tr": () => indir(s.dosyalar.isaretli_virgul, ad + "-isaretli.csv"),
    "indir-isaretli-en": () => indir(s.dosyalar.isaretli_nokta, ad + "-isaretli-en.csv"),
    "indir-notlar": () => indir(s.dosyalar.notlar, ad + "-notlar.csv"),
  };
  for (const [kimlik, is] of Object.entries(dugmeler)) document.getElementById(kimlik).onclick = is;
  document.getElementById("sonuclar").hidden = false;
}

// Printing: the summary alone, or the sheets alone, each sheet on a page of its own.
export function kur() {
  const yazdir = (ne) => () => {
    document.body.dataset.baski = ne;
    const kutu = document.getElementById("sayfalar-kutusu");
    const acikti = kutu.open;
    if (ne === "sayfalar") kutu.open = true;
    window.addEventListener("afterprint", () => {
      delete document.body.dataset.baski;
      kutu.open = acikti;
    }, { once: true });
    window.print();
  };
  document.getElementById("yazdir-ozet").addEventListener("click", yazdir("ozet"));
  document.getElementById("yazdir-sayfalar").addEventListener("click", yazdir("sayfalar"));
}
