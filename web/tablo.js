// The table view under the console: the numbers the program printed, one cell each, exactly
// as printed; the step of a chosen row worked out; and the table to take away, copied as
// tab-separated lines or saved as CSV. The page computes none of these numbers: every one
// is read from the program's output.
"use strict";

const rk4_tablo = (function () {
  const bolum = document.getElementById("tablo-bolumu");
  const tablo = document.getElementById("tablo");
  const govde = tablo.tBodies[0];
  const adim = document.getElementById("adim");
  const adim_basligi = document.getElementById("adim-basligi");
  const hesaplar = adim.querySelector("ol.hesap");
  const durum = document.getElementById("disa-aktarma-durumu");
  const kopyala_dugmesi = document.getElementById("kopyala");

  // The rows shown: {n, x, y, k: [k0, k1, k2, k3], gercek}, every one a printed string.
  let satirlar = [];

  // The rows of the program's output, " n.\t( x,\ty )\tk0 k1 k2 k3", each perhaps followed by
  // the line of its true value, "\t( x,\texp(-x) )".
  function coz(cikti) {
    const sonuc = [];
    for (const satir of cikti.split("\n")) {
      let e = /^ (\d+)\.\t\( (\S+),\t(\S+) \)\t(\S+) (\S+) (\S+) (\S+)$/.exec(satir);
      if (e) {
        sonuc.push({ n: e[1], x: e[2], y: e[3], k: e.slice(4, 8) });
        continue;
      }
      e = /^\t\( (\S+),\t(\S+) \)$/.exec(satir);
      if (e && sonuc.length > 0) sonuc[sonuc.length - 1].gercek = e[2];
    }
    return sonuc;
  }

  function gercekli() {
    return satirlar.length > 0 && satirlar[0].gercek !== undefined;
  }

  function basliklar() {
    return ["n", "x", "y", "k0", "k1", "k2", "k3"].concat(gercekli() ? ["exp(-x)"] : []);
  }

  function hucreler(s) {
    return [s.n, s.x, s.y, ...s.k].concat(gercekli() ? [s.gercek] : []);
  }

  function oge(ad, metni, nitelikler) {
    const o = document.createElement(ad);
    if (metni !== undefined) o.textContent = metni;
    for (const [n, d] of Object.entries(nitelikler || {})) o.setAttribute(n, d);
    return o;
  }

  function goster(yeni) {
    satirlar = yeni;
    tablo.caption.textContent = "Programın yazdığı " + satirlar.length + " nokta ve her " +
      "adımın artımları k0–k3" + (gercekli() ? ", her satırda gerçek değer exp(−x) ile" : "");
    const baslik = document.createElement("tr");
    for (const b of basliklar()) baslik.append(oge("th", b, { scope: "col" }));
    tablo.tHead.replaceChildren(baslik);
    govde.replaceChildren(...satirlar.map((s, i) => {
      const tr = oge("tr", undefined, { tabindex: i === 0 ? "0" : "-1" });
      hucreler(s).forEach((h, j) => tr.append(j === 0 ? oge("th", h, { scope: "row" }) : oge("td", h)));
      return tr;
    }));
    adim.hidden = true;
    durum.textContent = "";
    bolum.hidden = false;
  }

  function gizle() {
    bolum.hidden = true;
    adim.hidden = true;
    satirlar = [];
  }

  // --- A row's step, worked out

  // A printed number as it stands after an operator: in parentheses when negative.
  function terim(v) {
    return v.startsWith("-") ? "(" + v + ")" : v;
  }

  // Each formula of the step, with the row's printed numbers in place, the table's value
  // and a note on where it stands.
  function formuller(s, sonraki) {
    const [k0, k1, k2, k3] = s.k;
    return [
      ["k0 = h·f(xᵢ, yᵢ)", "0.1·f(" + s.x + ", " + s.y + ")", k0],
      ["k1 = h·f(xᵢ + h/2, yᵢ + k0/2)",
       "0.1·f(" + s.x + " + 0.1/2, " + s.y + " + " + terim(k0) + "/2)", k1],
      ["k2 = h·f(xᵢ + h/2, yᵢ + k1/2)",
       "0.1·f(" + s.x + " + 0.1/2, " + s.y + " + " + terim(k1) + "/2)", k2],
      ["k3 = h·f(xᵢ + h, yᵢ + k2)", "0.1·f(" + s.x + " + 0.1, " + s.y + " + " + terim(k2) + ")", k3],
      ["yᵢ₊₁ = yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6",
       s.y + " + (" + k0 + " + 2·" + terim(k1) + " + 2·" + terim(k2) + " + " + terim(k3) + ")/6",
       sonraki ? sonraki.y : "—",
       sonraki ? sonraki.n + ". satırın y’si" : "son satır: sonraki nokta hesaplanmaz"],
    ];
  }

  function adimi_ac(i) {
    const s = satirlar[i];
    adim_basligi.textContent = s.n + ". satırın adımı (i = " + i + "): xᵢ = " + s.x +
      ", yᵢ = " + s.y;
    hesaplar.replaceChildren(...formuller(s, satirlar[i + 1]).map(([formul, yerine, deger, not]) => {
      const li = document.createElement("li");
      const sonuc = oge("span", undefined, { class: "sonuc" });
      sonuc.append(oge("span", deger, { class: "deger" }));
      if (not) sonuc.append(" ", oge("span", "(" + not + ")", { class: "not" }));
      li.append(oge("span", formul, { class: "formul" }), " ", oge("span", "=", { class: "esit" }),
                " ", oge("span", yerine, { class: "yerine" }), " ",
                oge("span", "=", { class: "esit" }), " ", sonuc);
      return li;
    }));
    adim.hidden = false;
  }

  // One row at a time can be reached with Tab; the arrows move between rows.
  function odakla(i) {
    const trler = govde.rows;
    i = Math.max(0, Math.min(trler.length - 1, i));
    for (const tr of trler) tr.tabIndex = -1;
    trler[i].tabIndex = 0;
    trler[i].focus();
  }

  function sec(i) {
    for (const tr of govde.rows) tr.removeAttribute("aria-current");
    govde.rows[i].setAttribute("aria-current", "true");
    odakla(i);
    adimi_ac(i);
  }

  govde.addEventListener("click", (olay) => {
    const tr = olay.target.closest("tr");
    if (tr) sec(tr.sectionRowIndex);
  });
  govde.addEventListener("keydown", (olay) => {
    const tr = olay.target.closest("tr");
    if (!tr) return;
    const i = tr.sectionRowIndex;
    const yeni = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: govde.rows.length - 1 }[olay.key];
    if (olay.key === "Enter" || olay.key === " ") {
      olay.preventDefault();
      sec(i);
    } else if (yeni !== undefined) {
      olay.preventDefault();
      odakla(yeni);
    }
  });

  // --- The table to take away

  // The decimal separator chosen: "nokta" keeps the program's points, "virgul" writes
  // decimal commas, as a spreadsheet with Turkish settings reads them.
  function virgul_mu() {
    return document.querySelector('input[name="ayirici"]:checked').value === "virgul";
  }

  // The header and one line per row, the fields separated by `ayirici`.
  function satirlar_metni(ayirici, virgul, satir_sonu) {
    const sayi = (h) => (virgul ? h.replace(".", ",") : h);
    return [basliklar().join(ayirici)]
      .concat(satirlar.map((s) => hucreler(s).map(sayi).join(ayirici)))
      .join(satir_sonu) + satir_sonu;
  }

  function eski_yolla_kopyala(metin) {
    const alan = oge("textarea", undefined, { readonly: "", class: "gecici-alan" });
    alan.value = metin;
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

  // Tab-separated lines, which a spreadsheet puts one number to a cell when pasted.
  async function kopyala() {
    const metin = satirlar_metni("\t", virgul_mu(), "\n");
    let oldu = true;
    try {
      await navigator.clipboard.writeText(metin);
    } catch (e) {
      oldu = eski_yolla_kopyala(metin);
    }
    durum.textContent = oldu
      ? "Tablo panoya kopyalandı: bir başlık satırı ve " + satirlar.length + " satır, sekmeyle ayrılmış."
      : "Kopyalanamadı: tarayıcı panoya yazmaya izin vermedi.";
  }

  // CSV: comma-separated with decimal points, or semicolon-separated with decimal commas.
  function csv_indir() {
    const virgul = virgul_mu();
    const metin = satirlar_metni(virgul ? ";" : ",", virgul, "\r\n");
    const adres = URL.createObjectURL(new Blob([metin], { type: "text/csv;charset=utf-8" }));
    const baglanti = oge("a", undefined, { href: adres, download: "rk4-tablo.csv", hidden: "" });
    document.body.append(baglanti);
    baglanti.click();
    baglanti.remove();
    setTimeout(() => URL.revokeObjectURL(adres), 60000);
    durum.textContent = "rk4-tablo.csv hazırlandı: " + (virgul
      ? "noktalı virgülle ayrılmış, ondalık virgüllü."
      : "virgülle ayrılmış, ondalık noktalı.");
  }

  kopyala_dugmesi.addEventListener("click", kopyala);
  document.getElementById("csv-indir").addEventListener("click", csv_indir);

  return { coz, goster, gizle };
})();
