// The table to take away: copied as tab-separated lines, which a spreadsheet puts one number
// to a cell when they are pasted, or saved as a CSV file, with a decimal point ("nokta": for
// Python, R, and spreadsheets set to English) or a decimal comma ("virgül": for Excel and
// LibreOffice set to Turkish). The numbers are the printed strings, the point changed to a
// comma in the latter.

import { oge } from "../sayfa_araclari/oge.js";
import * as olaylar from "./olaylar.js";
import * as tablo from "./tablo.js";
import * as gizlilik from "./gizlilik.js";
import * as indirme from "../sayfa_araclari/indirme.js";

const ACIKLAMA = {
  nokta: "nokta: Python, R ve İngilizce ayarlı hesap tabloları için; CSV’de alanlar " +
         "virgülle ayrılır.",
  virgul: "virgül: Türkçe ayarlı Excel ve LibreOffice için; CSV’de alanlar noktalı " +
          "virgülle ayrılır ve dosya çift tıklayınca doğru açılır.",
};

let satirlar = [];  // the rows printed last
// The part's elements, once set up.
let durum, kopyala_dugmesi, csv_dugmesi, secim;

const secili = () => document.querySelector('input[name="ayirici"]:checked').value;

// The chosen form said beside the choice.
function secimi_soyle() {
  secim.textContent = "Seçili biçim, " + ACIKLAMA[secili()];
}

// The choice of form: a browser set to Turkish gets the decimal comma first; Space or a click
// on the option already chosen says the choice again.
function secimi_kur() {
  const turkce = (navigator.languages || [navigator.language || ""])
    .some((dil) => /^tr\b/i.test(dil));
  document.querySelector('input[name="ayirici"][value="' + (turkce ? "virgul" : "nokta") + '"]')
    .checked = true;
  secimi_soyle();
  for (const r of document.querySelectorAll('input[name="ayirici"]')) {
    r.addEventListener("change", secimi_soyle);
    r.addEventListener("click", secimi_soyle);
    r.addEventListener("keyup", (olay) => { if (olay.key === " ") secimi_soyle(); });
  }
}

// The header and one line per row: in CSV with a decimal comma, each field that holds one
// is quoted, so that a reader whose separators include the comma keeps it in the number.
function metin(ayirici, virgul, satir_sonu, tirnakla) {
  const alan = (h) => {
    if (!virgul || !h.includes(".")) return h;
    const s = h.replace(".", ",");
    return tirnakla ? '"' + s + '"' : s;
  };
  return [tablo.basliklar(satirlar).join(ayirici)]
    .concat(satirlar.map((s) => tablo.hucreler(satirlar, s).map(alan).join(ayirici)))
    .join(satir_sonu) + satir_sonu;
}

function eski_yolla_kopyala(yazi) {
  const alan = oge("textarea", { readonly: "", class: "gecici-alan" });
  alan.value = yazi;
  document.body.append(alan);
  alan.select();
  let oldu = false;
  try {
    oldu = document.execCommand("copy");
  } catch (e) {
    oldu = false;
  }
  alan.remove();
  kopyala_dugmesi.focus();
  return oldu;
}

async function kopyala() {
  const yazi = metin("\t", secili() === "virgul", "\n", false);
  let oldu = true;
  try {
    await navigator.clipboard.writeText(yazi);
  } catch (e) {
    oldu = eski_yolla_kopyala(yazi);
  }
  durum.textContent = oldu
    ? "Tablo panoya kopyalandı: bir başlık satırı ve " + satirlar.length +
      " satır, sütunlar sekmeyle ayrılmış, ondalık ayırıcı " + (secili() === "virgul" ? "virgül." : "nokta.")
    : "Kopyalanamadı: tarayıcı panoya yazmaya izin vermedi.";
}

function csv_indir() {
  const virgul = secili() === "virgul";
  const ad = "rk4-tablo-" + (virgul ? "virgul" : "nokta") + ".csv";
  const yazi = metin(virgul ? ";" : ",", virgul, "\r\n", true);
  indirme.indir(yazi, ad);
  durum.textContent = ad + " hazır: " + indirme.ayiricilari(virgul);
}

// While answer-first keeps the table's values off the page, the table is not taken away.
function gizlilige_uy() {
  let gizliydi = false;
  gizlilik.dinle((acik) => {
    if (acik === gizliydi) return;
    gizliydi = acik;
    kopyala_dugmesi.disabled = acik;
    csv_dugmesi.disabled = acik;
    durum.textContent = acik ? "“Önce kendim” açıkken tablo kopyalanmaz ve indirilmez." : "";
  });
}

export function kur() {
  durum = document.getElementById("disa-aktarma-durumu");
  kopyala_dugmesi = document.getElementById("kopyala");
  csv_dugmesi = document.getElementById("csv-indir");
  secim = document.getElementById("ayirici-secimi");
  secimi_kur();
  // On paper the table stands alone, and the console's transcript, which holds the same
  // numbers, only when the student asks for it.
  const dokumu_yazdir = document.getElementById("dokumu-yazdir");
  dokumu_yazdir.addEventListener("change", () => {
    document.body.classList.toggle("dokumlu", dokumu_yazdir.checked);
  });
  gizlilige_uy();
  kopyala_dugmesi.addEventListener("click", kopyala);
  csv_dugmesi.addEventListener("click", csv_indir);
  olaylar.dinle("tablo", (yeni) => { satirlar = yeni; durum.textContent = ""; });
}
