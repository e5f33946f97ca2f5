// What marking gives the teacher, on the page: the class summary (the settings, each box's
// kinds, each slip once as a bar chart most common first with its boxes and the students who
// made it, the distribution of totals, the lines not marked with their students), the three
// files to download, and one feedback sheet per student; the summary and the sheets each
// print on their own. The summary can be shown without a student's number or name, for a
// projector: what names a student is marked "kisisel", and hidden then.

import { oge, tiresi_kirilmaz } from "../sayfa_araclari/oge.js";
import { indir } from "../sayfa_araclari/indirme.js";
import { yazdir } from "./baski.js";
import { puan_metni } from "./sinif_notu.js";
import { KUTULAR, ALAN_ADLARI } from "./sinif_alanlari.js";
import { metni as ayar_metni } from "./ogretmen_ayarlari.js";

const XLSX_TURU = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
const TURLER = ["Doğru", "Tutarlı", "Kısmen doğru", "Yanlış", "Geçersiz", "Kendi yᵢ", "Boş"];
const CUBUK = { kalinlik: 12, uzunluk: 200 };  // a bar's measures, px

function tablo(basliklar, satirlar, baslik) {
  const t = oge("table");
  if (baslik) t.append(oge("caption", {}, baslik));
  const ust = oge("tr");
  basliklar.forEach((b) => ust.append(oge("th", { scope: "col" }, b)));
  t.append(oge("thead"), oge("tbody"));
  t.tHead.append(ust);
  for (const s of satirlar) {
    const tr = oge("tr");
    s.forEach((h, j) => {
      const hucre = oge(j === 0 ? "th" : "td", j === 0 ? { scope: "row" } : {});
      hucre.append(...(Array.isArray(h) ? h : [String(h)]));
      tr.append(hucre);
    });
    t.tBodies[0].append(tr);
  }
  return t;
}

// A table in a box of its own, which scrolls sideways where the screen is narrower than the
// table with its words kept whole (a phone's): it takes the keyboard's focus, so that it
// can be scrolled without a pointer, and is named by the table's caption.
function kutuda(t) {
  const kutu = oge("div", { class: "kaydirilir", tabindex: "0", role: "group",
                            "aria-label": t.caption.textContent });
  kutu.append(t);
  return kutu;
}

// A bar `sayi` long of `en_cok`, as wide as CUBUK.uzunluk at most, with the count after it.
function cubuk(sayi, en_cok) {
  const uzunluk = Math.max(2, Math.round(CUBUK.uzunluk * sayi / en_cok));
  const svg = oge("svg:svg", { class: "cubuk", "aria-hidden": "true",
    viewBox: "0 0 " + (CUBUK.uzunluk + 40) + " " + CUBUK.kalinlik });
  svg.append(oge("svg:rect", { x: 0, y: 0, width: uzunluk, height: CUBUK.kalinlik }),
    oge("svg:text", { x: uzunluk + 5, y: CUBUK.kalinlik - 3 }, String(sayi)));
  return svg;
}

// The slips as a bar chart, most common first: a row for each, with its name, the boxes it was
// made in, its bar and how many students made it, and which students.
function yanlis_tablosu(yanlislar) {
  const en_cok = Math.max(1, ...yanlislar.map((y) => y.sayi));
  const t = tablo(["Yanlış", "Kutular", "Öğrenci sayısı"], [], "Yanlışlar, en sık olan önce");
  t.tHead.rows[0].append(oge("th", { scope: "col", class: "kisisel" }, "Öğrenciler"));
  t.classList.add("yanlislar");
  for (const y of yanlislar) {
    const tr = oge("tr");
    const sayi = oge("td", { class: "sayi", "data-sayi": y.sayi });
    sayi.append(oge("span", { class: "gorunmez" }, String(y.sayi)), cubuk(y.sayi, en_cok));
    tr.append(oge("th", { scope: "row" }, y.ad), oge("td", { class: "kutular" }, y.kutular.join(", ")), sayi,
              oge("td", { class: "kimler kisisel" }, y.ogrenciler.join(", ")));
    t.tBodies[0].append(tr);
  }
  return t;
}

// Where the maximum's rows came from, as the summary says it.
const OLCU_KAYNAGI = { ayar: "Puanlama’da verilen", odev: "ödev bağlantısının verdiği",
                       en_cok: "en çok satırı olan öğrencinin" };

// The totals across: each total, and how many students have it.
function dagilim_tablosu(dagilim) {
  const t = oge("table", { class: "dagilim" });
  t.append(oge("caption", {}, "Toplam puanların dağılımı"));
  const ust = oge("tr");
  const alt = oge("tr");
  ust.append(oge("th", { scope: "row" }, "Toplam"));
  alt.append(oge("th", { scope: "row" }, "Öğrenci sayısı"));
  for (const d of dagilim) {
    ust.append(oge("td", {}, puan_metni(d.toplam, true)));
    alt.append(oge("td", {}, String(d.sayi)));
  }
  t.append(ust, alt);
  return t;
}

// Who of the class is not among the course's participants, and so not in the grades file;
// who of them has no line marked; what of their list could not be read.
function katilimci_ogeleri(k, hatalar) {
  const kim = (o) => o.numara + (o.ad ? " (" + o.ad + ")" : "");
  const parcalar = [oge("h4", {}, "Katılımcı listesiyle karşılaştırma")];
  parcalar.push(oge("p", { class: "bilinmeyenler" }, k.bilinmeyenler.length === 0
    ? "Sınıftaki her öğrenci kursun katılımcı listesinde."
    : "Kursun katılımcı listesinde olmayan " + k.bilinmeyenler.length + " öğrenci not dosyasına yazılmadı: "));
  if (k.bilinmeyenler.length) {
    const ul = oge("ul", { class: "bilinmeyenler kisisel" });
    ul.append(...k.bilinmeyenler.map((o) => oge("li", {}, kim(o))));
    parcalar.push(ul);
  }
  if (k.eksikler.length) {
    parcalar.push(oge("p", {}, "Listede olup notlandırılacak satırı olmayan " + k.eksikler.length + " öğrenci:"));
    const ul = oge("ul", { class: "eksikler kisisel" });
    ul.append(...k.eksikler.map((o) => oge("li", {}, kim(o))));
    parcalar.push(ul);
  }
  if (hatalar.length) {
    const ul = oge("ul", { class: "kisisel" });
    ul.append(...hatalar.map((h) => oge("li", {}, "Katılımcı listesi, " + h)));
    parcalar.push(ul);
  }
  return parcalar;
}

function ozet_ogesi(s) {
  const o = s.ozet;
  const parcalar = [
    oge("h3", {}, "Sınıfın özeti"),
    oge("p", {}, s.sayfalar.length + " öğrenci, " + s.satir_sayisi + " satır; " +
      (s.notlanmayan.length ? s.notlanmayan.length + " satır notlandırılmadı." : "her satır notlandırıldı.") +
      " Bir öğrencinin alabileceği en çok puan: " + puan_metni(s.en_cok, true) + " (" +
      OLCU_KAYNAGI[s.olcu.nereden] + " satır sayısıyla)."),
    oge("p", { class: "ayarlar-metni" }, ayar_metni(s.ayar)),
    kutuda(tablo(["Kutu"].concat(TURLER), KUTULAR.map((k) => [ALAN_ADLARI[k]].concat(TURLER.map((t) => o.kutular[k][t] || 0))),
      "Her kutuda kaç satır")),
    o.yanlislar.length === 0 ? oge("p", {}, "Adı konan bir yanlış yok.") : kutuda(yanlis_tablosu(o.yanlislar)),
    kutuda(dagilim_tablosu(o.dagilim)),
  ];
  // The lines not marked, each with its student; on the projector, only how many.
  if (o.notlanmayanlar.length) {
    const liste = oge("ul", { class: "notlanmayanlar kisisel" });
    liste.append(...o.notlanmayanlar.map((n) => oge("li", {},
      (n.numara ? n.numara + (n.ad ? " (" + n.ad + ")" : "") + " — " : "") + n.neden)));
    parcalar.push(oge("h4", {}, "Notlandırılmayan satırlar: " + o.notlanmayanlar.length), liste);
  }
  // What looks cut by a spreadsheet, said once, with how to avoid it.
  if (o.kisalma.length) {
    parcalar.push(oge("h4", { class: "kisisel" }, "Hesap tablosu uyarısı"));
    parcalar.push(...o.kisalma.map((u) => oge("p", { class: "uyari kisalma kisisel" }, u)));
  }
  // The class against the course's participants, where their list was given.
  if (o.katilimcilar) parcalar.push(...katilimci_ogeleri(o.katilimcilar, s.katilimci_hatalari || []));
  // The students' own files: each left out, and what the teacher should know of the rest.
  for (const [baslik, liste, sinif] of [["Notlandırılmayan dosyalar", s.disarida, "disarida"],
                                         ["Dosyalar üzerine notlar", s.uyarilar, "teslim-notlari"]]) {
    if (!liste || liste.length === 0) continue;
    const ul = oge("ul", { class: sinif + " kisisel" });
    ul.append(...liste.map((n) => oge("li", {}, n)));
    parcalar.push(oge("h4", {}, baslik), ul);
  }
  const kutu = oge("div", { class: "sinif-ozeti" });
  kutu.append(...parcalar);
  return kutu;
}

// Why a box earned less, first, then the checker's own sentence.
function soylenen(k) {
  const parcalar = [];
  if (k.gerekce) {
    const neden = oge("strong");
    neden.append(...tiresi_kirilmaz(k.gerekce + "."));
    parcalar.push(neden, " ");
  }
  parcalar.push(...tiresi_kirilmaz(k.ileti));
  return parcalar;
}

function sayfa_ogesi(o) {
  const sayfa = oge("article", { class: "geri-bildirim" });
  const p = (yuzde) => puan_metni(yuzde, o.virgul);
  sayfa.append(oge("h3", {}, (o.ad ? o.ad + " — " : "") + o.numara),
    oge("p", {}, "Toplam " + p(o.toplam) + " / " + p(o.en_cok) + " puan (%" + o.yuzde + ")."));
  for (const s of o.satirlar) {
    if (s.neden) {
      sayfa.append(oge("p", { class: "notlanmadi" }, s.neden));
      continue;
    }
    sayfa.append(kutuda(tablo(["Kutu", "Yazdığınız", "Tablodaki değer", "Puan", "Sonuç", "Denetimin söylediği"],
      s.kutular.map((k) => [k.ad, k.metin, k.dogrusu || "", p(k.puan), k.sonuc, soylenen(k)]),
      s.satir + ". satır (dosyanın " + s.satir_no + ". satırı): " + p(s.toplam) + " puan")));
    for (const okuma of s.okumalar) {
      const p = oge("p", { class: "okuma" });
      p.append(...tiresi_kirilmaz(okuma));
      sayfa.append(p);
    }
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
    "indir-isaretli-xlsx": () => indir(s.dosyalar.isaretli_xlsx, ad + "-isaretli.xlsx", XLSX_TURU),
    "indir-notlar-xlsx": () => indir(s.dosyalar.notlar_xlsx, ad + "-notlar.xlsx", XLSX_TURU),
  };
  for (const [kimlik, is] of Object.entries(dugmeler)) document.getElementById(kimlik).onclick = is;
  document.getElementById("sonuclar").hidden = false;
}

// Printing: the summary alone on one page, or the sheets alone, each on a page of its own.
export function kur() {
  const kutu = document.getElementById("sayfalar-kutusu");
  let acikti = false;
  const yazdir_ = (ne, secici) => () => yazdir(ne, secici,
    () => { acikti = kutu.open; if (ne === "sayfalar") kutu.open = true; },
    () => { kutu.open = acikti; });
  document.getElementById("yazdir-ozet").addEventListener("click", yazdir_("ozet", ".sinif-ozeti"));
  document.getElementById("yazdir-sayfalar").addEventListener("click", yazdir_("sayfalar", ".geri-bildirim"));
  const isimsiz = document.getElementById("isimsiz-ozet");
  isimsiz.addEventListener("change", () => {
    document.getElementById("ozet").classList.toggle("isimsiz", isimsiz.checked);
  });
}
