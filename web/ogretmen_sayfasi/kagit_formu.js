// The in-class paper's form: the assignment's link (the one just made on the form above, or
// one pasted) and the class list (pasted, or a file), handed to the worker; the sheets and
// the key it works out drawn, and printed each on their own.

import { parcadan_oku } from "../cekirdek/odev.js";
import { oge } from "../sayfa_araclari/oge.js";
import { metni_coz } from "./sinif_dosyasi.js";
import { kagitlari_hazirla } from "./notlama_istegi.js";
import { ciz } from "./kagit_gorunumu.js";
import { yazdir } from "./baski.js";
import { HATALAR } from "../program/protokol.js";

const $ = (kimlik) => document.getElementById(kimlik);

function hatalari_yaz(hatalar) {
  $("kagit-hatalari").replaceChildren(...hatalar.map((h) => oge("li", {}, h)));
  $("kagit-hatalari").hidden = hatalar.length === 0;
}

export function kur() {
  // A link made on the form above is the one the papers are for, unless another is pasted.
  // (odev_formu.js, set up first, has written it by the time this hears the submit.)
  $("odev-formu").addEventListener("submit", () => {
    if (!$("odev-sonucu").hidden && $("odev-baglantisi").value) $("kagit-odevi").value = $("odev-baglantisi").value;
  });
  $("kagit-liste-dosyasi").addEventListener("change", () => {
    const f = $("kagit-liste-dosyasi").files[0];
    if (!f) return;
    f.arrayBuffer().then((b) => {
      const c = metni_coz(new Uint8Array(b));
      if (c.hata) hatalari_yaz(["“" + f.name + "” " + c.hata]);
      else $("kagit-listesi").value = c.metin;
    });
  });
  $("kagit-formu").addEventListener("submit", (olay) => {
    olay.preventDefault();
    const metin = $("kagit-odevi").value.trim();
    const parca = metin.includes("#") ? metin.slice(metin.indexOf("#")) : "";
    if (!parcadan_oku(parca).odev) {
      hatalari_yaz(["Ödev bağlantısı okunamadı: yukarıda oluşturduğunuz ya da öğrencilere verdiğiniz bağlantının tamamını yapıştırın."]);
      return;
    }
    hatalari_yaz([]);
    $("kagit-durumu").textContent = "Hazırlanıyor…";
    kagitlari_hazirla({ odev: parca, liste: $("kagit-listesi").value }).then((s) => {
      hatalari_yaz(s.hatalar);
      ciz(s, $("kagitlar"), $("anahtar"));
      $("kagitlar-sonucu").hidden = s.kagitlar.length === 0;
      $("kagit-durumu").textContent = s.kagitlar.length === 0 ? "Listede hiçbir öğrenci okunamadı."
        : s.kagitlar.length + " öğrencinin kâğıdı ve cevap anahtarı hazır.";
    }, (neden) => {
      $("kagit-durumu").textContent = "Hazırlanamadı: " + (HATALAR[neden && neden.tur] || HATALAR.istek_hatasi);
    });
  });
  $("yazdir-kagitlar").addEventListener("click", () => yazdir("kagitlar", ".kagit"));
  // The key runs on over as many pages as it needs.
  $("yazdir-anahtar").addEventListener("click", () => yazdir("anahtar", null));
}
