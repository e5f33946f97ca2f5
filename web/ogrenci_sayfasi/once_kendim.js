// The switch for answer-first ("Önce kendim", gizlilik.js), and the page's address that holds
// it with the open row (#satir=5&gizli): a teacher's link opens the page that way, and the
// address follows the student's choices. A value comes in once the student's own number in
// its box is judged right, now or in work kept from before; a step's yᵢ as the step opens.

import * as olaylar from "./olaylar.js";
import * as gizlilik from "./gizlilik.js";
import * as defter from "./defter.js";

export function kur() {
  const anahtar = document.getElementById("once-kendim");
  const adres = gizlilik.adresten(location.hash);
  let satir = adres.satir;        // the row the address asks to open
  let acilacak = adres.satir;     // still to be opened, once the table is there

  function adresi_yaz() {
    const hash = gizlilik.adrese({ satir, gizli: gizlilik.acik_mi() });
    const yeni = location.pathname + location.search + (hash ? "#" + hash : "");
    try {
      history.replaceState(history.state, "", yeni);
    } catch (neden) {
      // A browser that keeps the address of a page opened from a file to itself: the
      // switch works all the same.
    }
  }

  const getir = (i, adlar) => {
    const yargilar = defter.yargilari(i);
    for (const ad of adlar) if (ad !== "yi" && gizlilik.getirir(yargilar[ad])) gizlilik.goster(i, ad);
  };
  for (const i of defter.satirlar()) getir(i, Object.keys(defter.yargilari(i)));
  // The plots draw the values too, and the error plot's caption names the factor that
  // gives each next y: they are left off the page while the switch is on.
  const aciklama = document.querySelector("#hata-grafigi figcaption");
  const aciklamasi = [...aciklama.childNodes];
  gizlilik.dinle((acik) => {
    document.body.classList.toggle("gizli", acik);
    if (acik) aciklama.replaceChildren();
    else if (aciklama.childNodes.length === 0) aciklama.replaceChildren(...aciklamasi);
  });
  anahtar.checked = adres.gizli;
  gizlilik.ac(adres.gizli);
  anahtar.addEventListener("change", () => {
    gizlilik.ac(anahtar.checked);
    olaylar.duyur("gizlilik", anahtar.checked);
    adresi_yaz();
  });
  olaylar.dinle("yargilandi", ({ i, adlar }) => getir(i, adlar));
  olaylar.dinle("adim-acildi", (i) => {
    satir = i + 1;
    adresi_yaz();
  });
  // A link to the page followed while it is open changes only its address.
  window.addEventListener("hashchange", () => {
    const yeni = gizlilik.adresten(location.hash);
    anahtar.checked = yeni.gizli;
    gizlilik.ac(yeni.gizli);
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
