// The switch for answer-first ("Önce kendim", gizlilik.js), and the page's address that holds
// it with the open row (#satir=5&gizli): a teacher's link opens the page that way, and the
// address follows the student's choices. A value comes in once the student's own number in
// its box is judged right, now or in work kept from before; a step's yᵢ as the step opens.

import * as olaylar from "./olaylar.js";
import * as gizlilik from "./gizlilik.js";
import * as defter from "./defter.js";
import { odev_parcasi } from "../cekirdek/odev.js";

// What brings a value in besides the step's own: each the checker judged right, and in an
// assignment each that "Göster" brought in, which is recorded as it is asked for; from the
// work kept, as the page opens and as the problem changes.
function getir(i, adlar) {
  const yargilar = defter.yargilari(i);
  for (const ad of adlar) if (ad !== "yi" && gizlilik.getirir(yargilar[ad])) gizlilik.goster(i, ad);
}

function getirmeyi_kur() {
  const hepsini_getir = () => {
    for (const i of defter.satirlar()) getir(i, Object.keys(defter.yargilari(i)));
    for (const i of defter.acilan_satirlar()) for (const ad of defter.acilanlari(i)) gizlilik.goster(i, ad);
  };
  hepsini_getir();
  gizlilik.acilinca((i, ad) => { if (gizlilik.kilitli_mi()) defter.acilani_yaz(i, ad); });
  olaylar.dinle("problem", () => {
    gizlilik.unut();
    hepsini_getir();
  });
  olaylar.dinle("yargilandi", ({ i, adlar }) => getir(i, adlar));
}

export function kur() {
  const anahtar = document.getElementById("once-kendim");
  const adres = gizlilik.adresten(location.hash);
  let satir = adres.satir;        // the row the address asks to open
  let acilacak = adres.satir;     // still to be opened, once the table is there

  function adresi_yaz() {
    // An assignment's part of the address stays first, as its link gave it.
    const hash = [odev_parcasi(location.hash), gizlilik.adrese({ satir, gizli: gizlilik.acik_mi() })]
      .filter(Boolean).join("&");
    const yeni = location.pathname + location.search + (hash ? "#" + hash : "");
    try {
      history.replaceState(history.state, "", yeni);
    } catch (neden) {
      // A browser that keeps the address of a page opened from a file to itself: the
      // switch works all the same.
    }
  }

  getirmeyi_kur();
  // The plots draw the values too, and the error plot's caption names the factor that
  // gives each next y: they are left off the page while the switch is on.
  const aciklama = document.querySelector("#hata-grafigi figcaption");
  const aciklamasi = [...aciklama.childNodes];
  gizlilik.dinle((acik) => {
    document.body.classList.toggle("gizli", acik);
    if (acik) aciklama.replaceChildren();
    else if (aciklama.childNodes.length === 0) aciklama.replaceChildren(...aciklamasi);
  });
  anahtar.checked = adres.gizli || gizlilik.kilitli_mi();
  anahtar.disabled = gizlilik.kilitli_mi();
  gizlilik.ac(adres.gizli);
  anahtar.addEventListener("change", () => {
    gizlilik.ac(anahtar.checked);
    olaylar.duyur("gizlilik", anahtar.checked);
    adresi_yaz();
  });
  olaylar.dinle("adim-acildi", (i) => {
    satir = i + 1;
    adresi_yaz();
  });
  // A link to the page followed while it is open changes only its address.
  window.addEventListener("hashchange", () => {
    const yeni = gizlilik.adresten(location.hash);
    gizlilik.ac(yeni.gizli);
    anahtar.checked = gizlilik.acik_mi();
    if (yeni.satir !== null && yeni.satir !== satir) olaylar.duyur("satir-ac", yeni.satir - 1);
  });
  olaylar.dinle("tablo", () => {
    if (acilacak !== null) {
      const i = acilacak - 1;
      acilacak = null;
      setTimeout(() => olaylar.duyur("satir-ac", i), 0);
    }
  });
}
