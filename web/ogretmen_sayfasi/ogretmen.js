// The teacher's page's entry: the answers read in, the settings taken from the form, and the
// class marked on request, in the marking's worker, with its progress; then what it gives.
// And the form that makes an assignment's link.

import * as girdi from "./ogretmen_girdi.js";
import * as teslim_girdisi from "./teslim_girdisi.js";
import * as sonuclar from "./ogretmen_sonuclari.js";
import * as odev_formu from "./odev_formu.js";
import * as kagit_formu from "./kagit_formu.js";
import { formdan } from "./ogretmen_ayarlari.js";
import { nerede, notla, teslimleri_notla } from "./notlama_istegi.js";
import { HATALAR } from "../program/protokol.js";
import { VARSAYILAN_AYARLAR } from "./sinif_notu.js";
import { KUTULAR, ALAN_ADLARI } from "./sinif_alanlari.js";
import { oge } from "../sayfa_araclari/oge.js";
import { okununca } from "../sayfa_araclari/okununca.js";

const $ = (kimlik) => document.getElementById(kimlik);

function puan_kutulari() {
  $("kutu-puanlari").replaceChildren(...KUTULAR.map((k) => {
    const etiket = oge("label", {}, ALAN_ADLARI[k] + " ");
    etiket.append(oge("input", { type: "text", inputmode: "decimal", size: "4", "data-kutu": k,
                                 value: String(VARSAYILAN_AYARLAR.puanlar[k]) }));
    return etiket;
  }));
}

function ayarlar() {
  const sonuc = formdan({
    puanlar: Object.fromEntries([...document.querySelectorAll("#kutu-puanlari input")]
      .map((i) => [i.dataset.kutu, i.value])),
    en_az_tur: $("en-az-tur").value, en_az_n: $("en-az-n").value,
    kendi: $("kendi").value, kesik: $("kesik").value, kesinti: $("kesinti").value,
    satir: $("satir-sayisi").value, virgul: $("ayirici").value === "virgul",
  });
  $("ayar-hatasi").hidden = !sonuc.hata;
  $("ayar-hatasi").textContent = sonuc.hata || "";
  return sonuc.ayarlar || null;
}

// The digit rule the class's numbers are written for, offered where the teacher has not set
// one: a class that works to four decimals is not marked in significant digits. Gives the
// function that offers a reading's rule (basamak_onerisi.js), or none.
function basamak_onerici() {
  let basamak_secildi = false;
  for (const k of ["en-az-n", "en-az-tur"]) {
    for (const olay of ["input", "change"]) $(k).addEventListener(olay, () => { basamak_secildi = true; });
  }
  return (oneri) => {
    $("basamak-onerisi").hidden = !oneri || basamak_secildi;
    if (basamak_secildi) return;
    // A class with no such rule of its own has the default, whatever the last one offered.
    const en_az = oneri || VARSAYILAN_AYARLAR.en_az;
    $("en-az-tur").value = en_az.tur;
    $("en-az-n").value = String(en_az.n);
    if (!oneri) return;
    $("basamak-onerisi").textContent = "Sınıfın sayılarının çoğu " + oneri.n + " ondalıkla yazılmış: " +
      "puan için en az " + oneri.n + " ondalık basamak seçildi. Değiştirebilirsiniz.";
  };
}

// The course's participants, read as the teacher chose them, against which the grades are
// checked when the class is marked: gives the function that says their list's text, or null.
function katilimci_listesi() {
  let katilimcilar = null;
  $("katilimcilar").addEventListener("change", () => {
    const f = $("katilimcilar").files[0];
    katilimcilar = null;
    $("katilimci-durumu").textContent = "";
    if (!f) return;
    // Moodle gives the list as a CSV, or as a workbook.
    f.arrayBuffer().then((b) => girdi.cozulen(new Uint8Array(b))).then((c) => {
      if (c.hata) {
        $("katilimci-durumu").textContent = "“" + f.name + "” " + c.hata;
        return;
      }
      katilimcilar = c.metin;
      $("katilimci-durumu").textContent = "“" + f.name + "” okundu; notlar bu listeyle karşılaştırılacak.";
    });
  });
  return () => katilimcilar;
}

okununca(() => {
  puan_kutulari();
  sonuclar.kur();
  odev_formu.kur();
  kagit_formu.kur();
  let okunan = null;
  const dugme = $("notla");
  const durum = $("notlama-durumu");
  const cubuk = $("ilerleme");
  const basamak_oner = basamak_onerici();
  // The answers as the last of the two ways in gave them: a class's table, or work files.
  const al = (g) => { okunan = g; dugme.disabled = g === null; if (g && !g.teslimler) basamak_oner(g.basamak); };
  girdi.kur(al);
  teslim_girdisi.kur(al);
  nerede((yer) => { durum.dataset.notlandigiYer = yer; });
  const katilimcilar = katilimci_listesi();
  $("ayar-formu").addEventListener("submit", (olay) => olay.preventDefault());
  $("ayar-formu").addEventListener("input", () => ayarlar());
  const ilerlet = (bitti, toplam) => {
    cubuk.max = Math.max(1, toplam);
    cubuk.value = bitti;
  };
  dugme.addEventListener("click", () => {
    const a = ayarlar();
    const odev = teslim_girdisi.odev();
    if (!okunan || !a || odev === null) return;
    dugme.disabled = true;
    cubuk.hidden = false;
    cubuk.value = 0;
    durum.textContent = "Notlandırılıyor…";
    const istenen = okunan;
    const istek = istenen.teslimler
      ? teslimleri_notla({ teslimler: istenen.teslimler, odev, ayarlar: a, katilimcilar: katilimcilar() }, ilerlet)
      : notla({ metin: istenen.metin, esleme: istenen.esleme, odev, ayarlar: a, katilimcilar: katilimcilar() }, ilerlet);
    istek.then((s) => {
      sonuclar.goster(s, istenen.ad);
      durum.textContent = "Notlandırıldı: " + s.sayfalar.length + " öğrenci, " + s.satir_sayisi + " satır.";
    }, (neden) => {
      durum.textContent = "Notlandırılamadı: " + (HATALAR[neden && neden.tur] || HATALAR.istek_hatasi) +
        " Yeniden notlandırmayı deneyin.";
    }).finally(() => { dugme.disabled = okunan === null; });
  });
});
