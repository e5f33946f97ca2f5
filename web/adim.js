// A chosen row's step, worked out (hesap) and opened in view: its five results, each with the
// formula, the printed numbers in place, what they give exactly, that rounded to six digits
// against the table's value, and where the two differ the reason, with the values the program
// held; under each, a box where the student types their own number and is told what it is
// (tani), and above them a box for the student's own yᵢ, from which the step is followed.
// Then the factor that one step multiplies y by, which checks a row with one multiplication.

import { oge } from "./oge.js";
import * as olaylar from "./olaylar.js";
import * as hesap from "./hesap.js";
import * as tani from "./tani.js";
import * as tutulanlar from "./tutulanlar.js";
import * as o from "./ondalik.js";
import { SINIFLAR } from "./kurallar.js";

// How long the student may pause in typing before a finished number is checked: long
// enough not to judge a number half typed, short enough to feel like an answer.
const BEKLEME = 1500;  // milliseconds

// Text that must not break across lines: "xᵢ = 0.6".
const birlikte = (metin) => metin.replace(/ /g, "\u00a0");

export function kur() {
  const bolum = document.getElementById("adim");
  const baslik = document.getElementById("adim-basligi");
  const liste = bolum.querySelector("ol.hesap");
  const carpan = document.getElementById("adim-carpani");
  const kendi_y = document.getElementById("denetim-yi");
  const kendi_y_yargisi = document.getElementById("denetim-yi-yargi");
  let satirlar = [];
  let tutulan = null;  // the program's held values, once known
  let acik = null;  // the open step: {i, denetimler: [{ad, kutu, yargi, r}]}
  let zamanlayici = null;

  const ALT = ["₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"];
  const alt_simge = (n) => String(n).split("").map((c) => ALT[c]).join("");

  // The name of a result as the student's box is labelled: "k1", "y₂".
  const sonuc_adi = (r, i) => (r.ad === "y" ? "y" + alt_simge(i + 1) : r.ad);

  function sonuc_ogesi(r, i) {
    const li = oge("li", { "data-ad": r.ad, "data-esit": String(r.esit) });
    li.append(oge("div", { class: "formul" }, r.formul));
    li.append(oge("div", { class: "yerine" }, "= " + r.yerine));
    li.append(oge("div", { class: "tam" }, "= " + r.tam_metni));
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
    li.append(karsilastirma);
    if (r.esit === false) {
      const neden = oge("p", { class: "neden", "data-tur": r.neden ? r.neden.tur : "" });
      if (r.neden) {
        neden.textContent = r.neden.cumle;
        neden.dataset.tutulanlar = r.neden.tutulanlar.map((t) => t.ad + "=" + t.tutulan).join(" ");
      } else {
        neden.textContent = "Programın bellekteki değerleri okunamadı; son basamağın nedeni " +
                            "gösterilemiyor.";
      }
      li.append(neden);
    }
    const kimlik = "denetim-" + r.ad;
    // An empty box is left off the printed page.
    const denetim = oge("div", { class: "denetim bos" });
    const kutu = oge("input", { id: kimlik, type: "text", inputmode: "decimal", autocomplete: "off",
                                spellcheck: "false", "aria-describedby": kimlik + "-yargi" });
    const yargi = oge("output", { id: kimlik + "-yargi", class: "yargi", for: kimlik });
    denetim.append(oge("label", { for: kimlik }, "Sizin " + sonuc_adi(r, i) + " değeriniz"), kutu, yargi);
    kutu_dinle(kutu, denetim);
    li.append(denetim);
    return { li, denetim: { ad: r.ad, kutu, yargi, r } };
  }

  // What the student's boxes of the open step hold: {yi, k0, .., y}.
  function kutular() {
    const sonuc = {};
    if (kendi_y.value.trim() !== "") sonuc.yi = kendi_y.value;
    for (const d of acik.denetimler) if (d.kutu.value.trim() !== "") sonuc[d.ad] = d.kutu.value;
    return sonuc;
  }

  // Every box's number checked again: each follows the student's own numbers above it, so
  // a change in one may change what is said of those below. After a pause in typing
  // (`duraklama`, the box typed in), a number not yet finished is not judged, nor the boxes
  // below it, which read it.
  function hepsini_yargila(duraklama = null) {
    clearTimeout(zamanlayici);
    if (acik === null) return;
    const yargilar = tani.adimi_denetle(satirlar, acik.i, kutular(), tutulan);
    const bekleyen = duraklama === null ? -1 : acik.kutular.indexOf(duraklama);
    if (bekleyen >= 0 && !tani.bitmis_mi(duraklama.value, tablodaki(acik.kutular[bekleyen]))) {
      acik.kutular.slice(0, bekleyen).forEach((k) => yaz(yargi_ogesi(k), yargilar[kutu_adi(k)] || null));
      return;
    }
    for (const k of acik.kutular) yaz(yargi_ogesi(k), yargilar[kutu_adi(k)] || null);
  }

  // Each box's name ("yi", "k0", .., "y"), its verdict's element and the table's value.
  const kutu_adi = (kutu) => (kutu === kendi_y ? "yi" : acik.denetimler.find((d) => d.kutu === kutu).ad);
  const yargi_ogesi = (kutu) => (kutu === kendi_y ? kendi_y_yargisi
    : acik.denetimler.find((d) => d.kutu === kutu).yargi);
  const tablodaki = (kutu) => (kutu === kendi_y ? satirlar[acik.i].y
    : acik.denetimler.find((d) => d.kutu === kutu).r.tablodaki);

  // What the page says of a number next to its box, starting with the word of its kind, in
  // bold; nothing, for an empty box.
  function yaz(yargi, d) {
    const anahtar = d === null ? "" : JSON.stringify([d.tur, d.ileti, d.isaret]);
    if (yargi.dataset.anahtar === anahtar) return;  // unchanged: not read out again
    yargi.dataset.anahtar = anahtar;
    yargi.replaceChildren();
    if (d === null) {
      for (const a of ["tur", "sinif", "yanlislar", "kutu"]) delete yargi.dataset[a];
      return;
    }
    yargi.dataset.tur = d.tur;
    yargi.dataset.sinif = d.sinif;
    yargi.dataset.yanlislar = d.yanlislar.map((y) => y.ad).join(" ");
    yargi.dataset.kutu = d.kutu || "";
    const sozcuk = SINIFLAR[d.sinif];
    if (sozcuk && d.ileti.startsWith(sozcuk)) {
      yargi.append(oge("strong", { class: "tur-sozcugu" }, sozcuk), d.ileti.slice(sozcuk.length));
    } else {
      yargi.append(d.ileti);
    }
    // The number once more after the words, the digit they name marked.
    if (d.isaret && d.isaret.rakam !== "") {
      const sayi = oge("span", { class: "isaretli" });
      sayi.append(d.isaret.once, oge("mark", {}, d.isaret.rakam), d.isaret.sonra);
      yargi.append(" ", sayi);
    }
  }

  // A box's number is checked when the student presses Enter or leaves the box, and after a
  // pause in typing once it is finished; as soon as it changes, what was said of it and of
  // the boxes below it is taken away, so that no verdict stands beside a number it was not
  // about.
  function kutu_dinle(kutu, denetim) {
    kutu.addEventListener("input", () => {
      if (denetim) denetim.classList.toggle("bos", kutu.value === "");
      if (acik === null) return;
      for (const k of acik.kutular.slice(acik.kutular.indexOf(kutu))) yaz(yargi_ogesi(k), null);
      clearTimeout(zamanlayici);
      zamanlayici = setTimeout(() => hepsini_yargila(kutu), BEKLEME);
    });
    kutu.addEventListener("change", () => hepsini_yargila());
    kutu.addEventListener("keydown", (olay) => {
      if (olay.key === "Enter") {
        olay.preventDefault();
        hepsini_yargila();
      }
    });
  }

  kutu_dinle(kendi_y, kendi_y.closest(".denetim"));

  function ac(i) {
    const s = satirlar[i];
    const sonuclar = hesap.adim(s, satirlar[i + 1], tutulan && tutulan[i]);
    baslik.textContent = s.n + ". satırın adımı (" + birlikte("i = " + i) + "): " +
                         birlikte("xᵢ = " + s.x) + ", " + birlikte("yᵢ = " + s.y);
    const ogeler = sonuclar.map((r) => sonuc_ogesi(r, i));
    liste.replaceChildren(...ogeler.map((e) => e.li));
    acik = { i, denetimler: ogeler.map((e) => e.denetim) };
    // The boxes in the order they are read: yᵢ, then the results.
    acik.kutular = [kendi_y].concat(acik.denetimler.map((d) => d.kutu));
    kendi_y.value = "";
    kendi_y.closest(".denetim").classList.add("bos");
    yaz(kendi_y_yargisi, null);
    const carpim = hesap.carpimla(s.y);
    carpan.replaceChildren(
      "Bu problemde tam aritmetikle RK-4’ün bir adımı y’yi tam olarak 1 − h + h²/2 − h³/6 + " +
      "h⁴/24 = " + o.yaz(hesap.CARPAN) + " ile çarpar; gerçek çözümde ise bir adımın çarpanı " +
      "e^(−0.1) = 0.904837418…’dir. Aradaki yaklaşık 8.2·10⁻⁸’lik fark yöntemin kendi " +
      "hatasıdır: RK-4, çözümün Taylor serisine h⁴ terimine kadar uyar. Her satırın sonraki " +
      "y’sini tek bir çarpmayla denetleyebilirsiniz: bu satırda ",
      oge("span", { class: "carpim" }, s.y + " × " + o.yaz(hesap.CARPAN) + " = " + o.yaz(carpim, 20)),
      ".");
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
  olaylar.dinle("satir-secildi", (i) => {
    // The held values come from an instance of the program made once a table was printed.
    tutulanlar.al().then((t) => { tutulan = t; ac(i); }, () => ac(i));
  });
}
