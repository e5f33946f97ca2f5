// The form that makes an assignment's link: the values typed, the faults said, or the link to
// the student's page beside this one with the assignment in its fragment, to copy.

import { baglanti_parcasi, degerleri_ayir, odev_hatalari } from "../cekirdek/odev.js";
import { sinirlarin_metni } from "../cekirdek/problem.js";
import { oge } from "../sayfa_araclari/oge.js";

const $ = (kimlik) => document.getElementById(kimlik);

function formdaki_odev() {
  const tam = (kimlik) => Number($(kimlik).value);
  return {
    ad: $("odev-adi").value,
    lambda: degerleri_ayir($("odev-lambda").value),
    y0: degerleri_ayir($("odev-y0").value),
    h: degerleri_ayir($("odev-h").value),
    satirlar: { ilk: tam("odev-ilk"), son: tam("odev-son"), adet: tam("odev-adet") },
    goster: $("odev-goster").checked,
  };
}

export function kur() {
  $("odev-sinirlar").textContent = sinirlarin_metni();
  $("odev-formu").addEventListener("submit", (olay) => {
    olay.preventDefault();
    const odev = formdaki_odev();
    const hatalar = odev_hatalari(odev);
    $("odev-hatalari").replaceChildren(...hatalar.map((h) => oge("li", {}, h)));
    $("odev-hatalari").hidden = hatalar.length === 0;
    $("odev-sonucu").hidden = hatalar.length > 0;
    $("odev-kopyalandi").textContent = "";
    if (hatalar.length > 0) return;
    const adres = new URL("rk4.html", location.href);
    adres.hash = baglanti_parcasi(odev);
    $("odev-baglantisi").value = adres.href;
  });
  $("odev-kopyala").addEventListener("click", () => {
    const kutu = $("odev-baglantisi");
    kutu.select();
    const yapildi = () => { $("odev-kopyalandi").textContent = "Bağlantı kopyalandı."; };
    const yapilmadi = () => {
      $("odev-kopyalandi").textContent = "Bağlantı seçildi: Ctrl+C ile kopyalayabilirsiniz.";
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(kutu.value).then(yapildi, yapilmadi);
    } else {
      yapilmadi();
    }
  });
}
