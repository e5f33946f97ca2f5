// A chosen row's step, worked out (hesap) and opened in view: its five results
// (adim_gorunumu), each with the student's box under it, and above them a box for the
// student's own yᵢ, from which the step is followed (denetim_kutulari); then the factor that
// one step multiplies y by, which checks a row with one multiplication.

import * as olaylar from "./olaylar.js";
import * as hesap from "./hesap.js";
import * as tutulanlar from "./tutulanlar.js";
import * as gorunum from "./adim_gorunumu.js";
import * as denetim from "./denetim_kutulari.js";

export function kur() {
  const bolum = document.getElementById("adim");
  const baslik = document.getElementById("adim-basligi");
  const liste = bolum.querySelector("ol.hesap");
  const carpan = document.getElementById("adim-carpani");
  const kendi_y = {
    ad: "yi", kutu: document.getElementById("denetim-yi"),
    yargi: document.getElementById("denetim-yi-yargi"),
    denetim: document.getElementById("denetim-yi").closest(".denetim"),
  };
  let satirlar = [];
  let tutulan = null;  // the program's held values, once known
  let acik = null;     // the open step's row
  let acik_kutular = [];
  const denetimi_ac = denetim.denetci(() => ({ satirlar, i: acik, tutulan }));

  function ac(i) {
    const s = satirlar[i];
    const sonuclar = hesap.adim(s, satirlar[i + 1], tutulan && tutulan[i]);
    baslik.textContent = gorunum.baslik(s, i);
    const kutular = sonuclar.map((r) => Object.assign({ ad: r.ad, tablodaki: r.tablodaki },
      denetim.kutu(r.ad, "Sizin " + gorunum.sonuc_adi(r, i) + " değeriniz")));
    liste.replaceChildren(...sonuclar.map((r, j) => {
      const li = gorunum.sonuc(r, i);
      li.append(kutular[j].denetim);
      return li;
    }));
    carpan.replaceChildren(...gorunum.carpan(s));
    acik = i;
    acik_kutular = [Object.assign({ tablodaki: s.y }, kendi_y)].concat(kutular);
    denetimi_ac(acik_kutular);
    bolum.hidden = false;
    baslik.focus({ preventScroll: true });
    bolum.scrollIntoView({ block: "start" });
  }

  olaylar.dinle("tablo", (yeni) => {
    satirlar = yeni;
    bolum.hidden = true;
    acik = null;
    tutulanlar.al().then((t) => { tutulan = t; }, () => { tutulan = null; });
  });
  olaylar.dinle("basladi", () => { bolum.hidden = true; acik = null; });
  // The open row's numbers cleared from the student's work: its boxes empty too.
  olaylar.dinle("calisma-silindi", (i) => {
    if (acik !== null && (i === null || i === acik)) denetimi_ac(acik_kutular);
  });
  olaylar.dinle("satir-secildi", (i) => {
    // The held values come from an instance of the program made once a table was printed;
    // without them the step opens all the same.
    tutulanlar.al().then((t) => { tutulan = t; ac(i); }, () => ac(i));
  });
}
