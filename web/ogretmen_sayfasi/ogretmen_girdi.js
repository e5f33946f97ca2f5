// The class's answers coming in: a CSV file opened from disk, or cells pasted from a
// spreadsheet; read as the marking will read them, with the first lines shown as read, a
// choice of field over each column, and every line that will not be marked named. Nothing of
// it is kept anywhere but in this page's memory.

import { kitabi_oku } from "./notlama_istegi.js";
import { basamak_onerisi } from "./basamak_onerisi.js";
import { oge } from "../sayfa_araclari/oge.js";
import { ALANLAR, ALAN_ADLARI } from "./sinif_alanlari.js";
import { boyut_hatasi, metni_coz } from "./sinif_dosyasi.js";
import { EN_COK_SUTUN, dosya_sorunlari, tabloyu_oku } from "./sinif_tablosu.js";
import { numara_uyarilari, satirlari_parcalarla_ayikla } from "./sinif_okuma.js";

const ONIZLENEN = 5;  // lines shown as read
const ACIK_SORUN = 10;  // what cannot be marked, shown open up to so many
const GOSTERILEN_SORUN = 1000;  // what is listed; the marked file names every one
const AYIRICI_ADLARI = { "\t": "sekme", ";": "noktalı virgül", ",": "virgül" };

let o = null;         // the part's elements, once set up
let degisti = null;   // told of each new reading
let girdi = null;     // {metin, kaynak, ad}
let esleme = null;    // as the teacher chose, or null: from the headers
let okuma_no = 0;     // the reading now shown, or being made: a newer one leaves an older unshown

// The preview's header: a choice of field over each of its columns, under its heading.
function baslik_satiri(okunan, sutun_sayisi) {
  const basliklar = oge("tr");
  basliklar.append(oge("th", { scope: "col" }, "Dosya satırı"));
  for (let j = 0; j < sutun_sayisi; j++) {
    const secim = oge("select", { "aria-label": (j + 1) + ". sütun" +
      (okunan.baslik && okunan.baslik[j] ? " (" + okunan.baslik[j] + ")" : "") });
    secim.append(oge("option", { value: "" }, "kullanılmaz"));
    for (const a of ALANLAR) {
      const secenek = oge("option", { value: a }, ALAN_ADLARI[a]);
      if (okunan.esleme[a] === j) secenek.selected = true;
      secim.append(secenek);
    }
    secim.addEventListener("change", () => {
      esleme = Object.fromEntries([...basliklar.querySelectorAll("select")]
        .map((s, k) => [s.value, k]).filter(([a]) => a !== "").reverse());
      goster();
    });
    const th = oge("th", { scope: "col" });
    if (okunan.baslik) th.append(oge("span", { class: "baslik-metni" }, okunan.baslik[j] || ""), oge("br"));
    th.append(secim);
    basliklar.append(th);
  }
  return basliklar;
}

// The first lines as read, each column under the field it is taken for.
function onizle(okunan) {
  // A line wider than a class's table is named, not drawn cell by cell.
  const sutun_sayisi = Math.min(EN_COK_SUTUN, Math.max(okunan.baslik ? okunan.baslik.length : 0,
    ...okunan.satirlar.slice(0, ONIZLENEN).map((s) => s.hucreler.length)));
  const govde = okunan.satirlar.slice(0, ONIZLENEN).map((s) => {
    const tr = oge("tr");
    tr.append(oge("th", { scope: "row" }, String(s.satir_no)));
    for (let j = 0; j < sutun_sayisi; j++) tr.append(oge("td", {}, s.hucreler[j] ?? ""));
    return tr;
  });
  o.tablo.replaceChildren(oge("thead"), oge("tbody"));
  o.tablo.tHead.append(baslik_satiri(okunan, sutun_sayisi));
  o.tablo.tBodies[0].append(...govde);
}

// What is wrong with the file, every line that will not be marked and every box that is no
// number, and what to look at in the numbers: open where they are few; a long list folds
// under how many there are, and lists its first GOSTERILEN_SORUN.
function sorunlari_yaz(dosyanin, notlanmayan, hatalar, uyarilar) {
  const hepsi = dosyanin.concat(notlanmayan.map((s) => s.neden), hatalar, uyarilar);
  const liste = document.createDocumentFragment();
  for (const metin of hepsi.slice(0, GOSTERILEN_SORUN)) liste.append(oge("li", {}, metin));
  if (hepsi.length > GOSTERILEN_SORUN) {
    liste.append(oge("li", {}, "… ve " + (hepsi.length - GOSTERILEN_SORUN).toLocaleString("tr-TR") +
      " tane daha; işaretli dosya her satırı adıyla söyler."));
  }
  o.sorunlar.replaceChildren(liste);
  o.kutu.hidden = hepsi.length === 0;
  o.kutu.open = hepsi.length <= ACIK_SORUN;
  o.ozeti.textContent = notlanmayan.length + " satır notlandırılamayacak; " + hatalar.length +
    " kutu bir sayı değil" + (uyarilar.length ? "; " + uyarilar.length + " numaraya bakın." : ".");
}

// Nothing to mark, and why, where there is a why.
function bos_goster(neden) {
  o.onizleme.hidden = true;
  o.durum.textContent = neden;
  degisti(null);
}

// What came in, read as the marking will read it, and shown; a class of thousands of lines
// is read in turns, "Okunuyor…" meanwhile.
async function goster() {
  const bu = ++okuma_no;
  if (girdi === null || girdi.hata || girdi.metin.trim() === "") {
    bos_goster(girdi && girdi.hata ? girdi.hata : "");
    return;
  }
  const okunan = tabloyu_oku(girdi.metin, esleme);
  if (okunan.hata) {
    bos_goster(girdi.kaynak + ". " + okunan.hata);
    return;
  }
  degisti(null);
  o.durum.textContent = "Okunuyor…";
  const satirlar = await satirlari_parcalarla_ayikla(okunan);
  if (bu !== okuma_no) return;
  const notlanmayan = satirlar.filter((s) => s.neden);
  o.durum.textContent = girdi.kaynak + (girdi.kitap ? "; " : "; ayırıcı " + AYIRICI_ADLARI[okunan.ayirici] + ", ") +
    (okunan.baslik ? "başlık satırıyla" : "başlık satırı yok") + ". " + satirlar.length +
    " satır okundu" + (notlanmayan.length ? ", " + notlanmayan.length + " satır notlandırılamayacak." : ".");
  onizle(okunan);
  sorunlari_yaz(dosya_sorunlari(okunan), notlanmayan, satirlar.flatMap((s) => s.hatalar),
                numara_uyarilari(satirlar));
  o.onizleme.hidden = false;
  degisti({ metin: girdi.metin, esleme: okunan.esleme, ad: girdi.ad, basamak: basamak_onerisi(satirlar) });
}

// A workbook begins as a ZIP (.xlsx, .ods) or a compound file (.xls).
const KITAP_IMZALARI = [[0x50, 0x4b, 0x03, 0x04], [0xd0, 0xcf, 0x11, 0xe0]];

// A class's file's bytes as text: a CSV's by its encoding, a workbook's first sheet by the
// marking's worker; as metni_coz, or {metin, sayfa, sayfa_sayisi} of a workbook.
export function cozulen(b) {
  if (!KITAP_IMZALARI.some((imza) => imza.every((x, j) => b[j] === x))) return metni_coz(b);
  return kitabi_oku({ baytlar: b });
}

// Sets up the input part; `degisti(girdi)` is told of each new reading: null where there is
// nothing to mark, else {metin, esleme, ad} to hand to the marking, and the digit rule the
// class's numbers are written for (`basamak`, basamak_onerisi.js).
export function kur(dinleyen) {
  const $ = (kimlik) => document.getElementById(kimlik);
  o = { dosya: $("dosya"), yapistir: $("yapistir"), durum: $("okuma-durumu"),
        onizleme: $("onizleme"), tablo: $("onizleme-tablosu"), sorunlar: $("okuma-sorunlari"),
        kutu: $("sorunlar-kutusu"), ozeti: $("sorunlar-ozeti") };
  degisti = dinleyen;
  o.dosya.addEventListener("change", () => {
    const f = o.dosya.files && o.dosya.files[0];
    if (!f) return;
    esleme = null;
    o.yapistir.value = "";
    const ad = f.name.replace(/\.[^.]*$/, "");
    // A file too large is refused by its size, before its bytes are read.
    const buyuk = boyut_hatasi(f.size);
    (buyuk ? Promise.resolve({ hata: buyuk }) : f.arrayBuffer().then((b) => cozulen(new Uint8Array(b)))).then((c) => {
      girdi = c.hata ? { hata: "“" + f.name + "” " + c.hata, ad }
        : c.sayfa !== undefined
          ? { metin: c.metin, kitap: true, ad, kaynak: "“" + f.name + "” çalışma kitabı olarak okundu, " +
              (c.sayfa_sayisi > 1 ? c.sayfa_sayisi + " sayfasından ilki, “" + c.sayfa + "”" : "“" + c.sayfa + "” sayfası") }
          : { metin: c.metin, kaynak: "“" + f.name + "” " + c.kodlama + " olarak okundu", ad };
      goster();
    }, () => { bos_goster("“" + f.name + "” okunamadı."); });
  });
  o.yapistir.addEventListener("input", () => {
    girdi = { metin: o.yapistir.value, kaynak: "Yapıştırılan hücreler", ad: "sinif" };
    esleme = null;
    o.dosya.value = "";
    goster();
  });
}
