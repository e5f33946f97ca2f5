// What a row's step shows, as elements: its heading; each of its five results with the
// formula, the printed numbers in place, what they give exactly, that rounded to six digits
// against the table's value, and where the two differ the reason, with the values the
// program held; and the factor that one step multiplies y by. The numbers are cekirdek/adim_hesabi.js's;
// those that answer-first keeps off the page (gizlilik.js) are not drawn at all.

import { oge } from "../sayfa_araclari/oge.js";
import * as hesap from "../cekirdek/adim_hesabi.js";
import * as o from "../cekirdek/ondalik.js";
import * as gizlilik from "./gizlilik.js";
import { FORMULLER } from "../cekirdek/formuller.js";
import { HL, P } from "../cekirdek/adim_problemi.js";
import { programinki_mi } from "../cekirdek/problem.js";

// Text that must not break across lines: "xᵢ = 0.6".
const birlikte = (metin) => metin.replace(/ /g, "\u00a0");

const ALT = ["₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"];
const alt_simge = (n) => String(n).split("").map((c) => ALT[c]).join("");

// The name of a result as the student's box is labelled: "k1", "y₂".
export const sonuc_adi = (r, i) => (r.ad === "y" ? "y" + alt_simge(i + 1) : r.ad);

// "2. satırın adımı (i = 1): xᵢ = 0.1, yᵢ = 0.904837", yᵢ left out where answer-first keeps it
// off the page.
export const baslik = (s, i) => s.n + ". satırın adımı (" + birlikte("i = " + i) + "): " +
  birlikte("xᵢ = " + s.x) + (gizlilik.gorunur(i + 1, "y") ? ", " + birlikte("yᵢ = " + s.y) : "");

// Row s as its numbers are shown in the formulas: those that answer-first keeps off the page
// by their names, yᵢ and k0..k3.
function gorunen_satir(s, i) {
  return { x: s.x, y: gizlilik.gorunur(i + 1, "y") ? s.y : "yᵢ",
           k: s.k.map((k, j) => (gizlilik.gorunur(i + 1, "k" + j) ? k : "k" + j)) };
}

// One result of row i's step (row s as printed), without the student's box: {li, guncelle},
// guncelle() drawing again what answer-first lets in of it.
export function sonuc(r, i, s) {
  const li = oge("li", { "data-ad": r.ad });
  const yerine = oge("div", { class: "yerine" });
  const degerler = oge("div", { class: "degerler" });
  li.append(oge("div", { class: "formul" }, r.formul), yerine, degerler);
  const F = FORMULLER.find((f) => f.ad === r.ad);
  function guncelle() {
    yerine.textContent = "= " + F.yerine(gorunen_satir(s, i));
    if (!gizlilik.sonucu_gorunur(i, r.ad)) {
      li.dataset.esit = "gizli";
      degerler.replaceChildren(oge("div", { class: "gizli-sonuc" },
        gizlilik.izinli() ? "= ? (Önce kendim: değer, sizin sayınız denetlenince ya da “Göster” ile gelir.)"
          : "= ? (Ödev: değer, sizin sayınız doğru bulununca gelir.)"));
      return;
    }
    li.dataset.esit = String(r.esit);
    degerler.replaceChildren(...degerleri(r, i));
  }
  guncelle();
  return { li, guncelle };
}

// What the result's value is and how it stands beside the table's.
function degerleri(r, i) {
  const ogeler = [oge("div", { class: "tam" }, "= " + r.tam_metni)];
  const karsilastirma = oge("div", { class: "karsilastirma" });
  karsilastirma.append("altı anlamlı basamağa yuvarlanınca ",
                       oge("span", { class: "yuvarlanmis" }, r.yuvarlanmis));
  if (r.tablodaki === null) {
    karsilastirma.append(" ", oge("span", { class: "not" },
      "(tabloda karşılığı yok: tablo 30 satırdır, 31. noktayı yazmaz)"));
  } else {
    karsilastirma.append("; tabloda" + (r.ad === "y" ? " (" + (i + 2) + ". satırın y’si) " : " "),
                         oge("span", { class: "deger" }, r.tablodaki), " (",
                         oge("span", { class: "esit" }, r.esit ? "=" : "≈"), ")");
  }
  ogeler.push(karsilastirma);
  if (r.esit === false) {
    const neden = oge("p", { class: "neden", "data-tur": r.neden ? r.neden.tur : "" });
    if (r.neden) {
      neden.textContent = r.neden.cumle;
      neden.dataset.tutulanlar = r.neden.tutulanlar.map((t) => t.ad + "=" + t.tutulan).join(" ");
    } else {
      neden.textContent = "Programın bellekteki değerleri okunamadı; son basamağın nedeni " +
                          "gösterilemiyor.";
    }
    ogeler.push(neden);
  }
  return ogeler;
}

// The factor's formula: in h for the program's problem (λ = −1), in z = hλ for another.
const carpanin_formulu = () => (programinki_mi(P) ? "1 − h + h²/2 − h³/6 + h⁴/24"
  : "1 + z + z²/2 + z³/6 + z⁴/24 (z = hλ = " + o.yaz(HL).replace("-", "−") + ")");

// The factor one step multiplies y by, against the true solution's, and the row's y times it.
// The factor gives every next y in one multiplication (and e^(−0.1) is the second row's true
// value): while answer-first is on, the paragraph is off the page.
export function carpan(s) {
  if (gizlilik.acik_mi()) return [];
  return [
    "Bu problemde tam aritmetikle RK-4’ün bir adımı y’yi tam olarak " + carpanin_formulu() +
    " = " + o.yaz(hesap.CARPAN) + " ile çarpar; gerçek çözümde ise bir adımın çarpanı " +
    "e^(" + (programinki_mi(P) ? "−0.1" : "hλ") + ") = " + o.yaz(hesap.E_EKSI_H, 9) + "’dir. Aradaki yaklaşık " +
    hesap.bilimsel(hesap.ADIM_HATASI, 2) + "’lik fark yöntemin kendi hatasıdır: RK-4, " +
    "çözümün Taylor serisine h⁴ terimine kadar uyar. Her satırın sonraki y’sini tek bir " +
    "çarpmayla denetleyebilirsiniz: bu satırda ",
    oge("span", { class: "carpim" }, s.y + " × " + o.yaz(hesap.CARPAN) + " = " +
                                     o.yaz(hesap.carpimla(s.y), 20)),
    ".",
  ];
}
