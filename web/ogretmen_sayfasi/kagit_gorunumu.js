// An in-class paper on the page and on paper: each student's sheet (the assignment, their
// name and number, their problem, the method's formulas, and for each of their rows its xᵢ
// and yᵢ as the program prints them with five empty boxes), and the answer key, each row's
// results as the table prints them and, where the printed numbers give another sixth digit,
// that value and the one the program held. Made from what the worker works out (kagitlar.js).

import { oge } from "../sayfa_araclari/oge.js";
import { FORMULLER } from "../cekirdek/formuller.js";
import { problem_adi } from "../cekirdek/problem.js";


function kagit(ad, k, satirlari) {
  const sayfa = oge("article", { class: "kagit", "data-numara": k.numara });
  sayfa.append(oge("h3", {}, ad + ": çalışma kâğıdı"),
    oge("p", {}, "Ad Soyad: " + (k.ad || "……………………………") + " · Numara: " + k.numara),
    oge("p", {}, "Probleminiz: " + problem_adi(k.problem) + "; xᵢ = i·h, 1. satırda x = 0."),
    oge("p", { class: "formuller" }, "RK-4: " + FORMULLER.map((F) => F.formul).join("; ") + "."));
  const tablo = oge("table");
  const baslik = oge("tr");
  for (const b of ["Satır", "xᵢ", "yᵢ", "k0", "k1", "k2", "k3", "yᵢ₊₁"]) baslik.append(oge("th", { scope: "col" }, b));
  tablo.append(oge("thead"), oge("tbody"));
  tablo.tHead.append(baslik);
  for (const s of satirlari) {
    const tr = oge("tr");
    tr.append(oge("th", { scope: "row" }, String(s.satir)), oge("td", {}, s.x), oge("td", {}, s.yi));
    for (let j = 0; j < 5; j++) tr.append(oge("td", { class: "bos" }, ""));
    tablo.tBodies[0].append(tr);
  }
  sayfa.append(tablo, oge("p", {}, "Her sonucu hesap makinenizin gösterdiği kadar basamakla, ya da " +
    "öğretmeninizin istediği gibi yuvarlayarak yazın."));
  return sayfa;
}

function anahtar_tablosu(ad, satirlar) {
  const kutu = oge("article", { class: "anahtar" });
  kutu.append(oge("h3", {}, ad + ": cevap anahtarı"),
    oge("p", {}, "Her değer programın tablosundaki gibidir. Tablodaki altı basamaklı sayılarla elle " +
      "yapılan hesabın altıncı basamağı başka olduğunda, o değer (elle) ve programın bellekteki değeri " +
      "(bellekte) de verilmiştir: ikisi de doğru sayılır."));
  const tablo = oge("table");
  const baslik = oge("tr");
  for (const b of ["Numara", "Ad Soyad", "Problem", "Satır", "yᵢ", "k0", "k1", "k2", "k3", "yᵢ₊₁"]) {
    baslik.append(oge("th", { scope: "col" }, b));
  }
  tablo.append(oge("thead"), oge("tbody"));
  tablo.tHead.append(baslik);
  satirlar.forEach((s, j) => {
    const tr = oge("tr", { "data-numara": s.numara, "data-satir": String(s.satir), "data-problem": problem_adi(s.problem) });
    // A student's number, name and problem once, over all their rows.
    if (j === 0 || satirlar[j - 1].numara !== s.numara) {
      const sonraki = satirlar.findIndex((x, k) => k > j && x.numara !== s.numara);
      const kac = String((sonraki < 0 ? satirlar.length : sonraki) - j);
      tr.append(oge("td", { rowspan: kac }, s.numara), oge("td", { rowspan: kac }, s.ad),
                oge("td", { rowspan: kac }, problem_adi(s.problem)));
    }
    tr.append(oge("td", {}, String(s.satir)), oge("td", {}, s.yi));
    for (const r of s.sonuclar) {
      const td = oge("td", { "data-sonuc": r.ad }, r.tablodaki === null ? "—" : r.tablodaki);
      if (r.elle) td.append(oge("span", { class: "elle" }, "elle " + r.elle + "; bellekte " + r.tutulan));
      tr.append(td);
    }
    tablo.tBodies[0].append(tr);
  });
  kutu.append(tablo);
  return kutu;
}

// The sheets and the key of `sonuc` ({ad, kagitlar, anahtar}), into `kagitlar` and `anahtar`.
export function ciz(sonuc, kagitlar_kutusu, anahtar_kutusu) {
  const satirlari = (numara) => sonuc.anahtar.filter((s) => s.numara === numara);
  kagitlar_kutusu.replaceChildren(...sonuc.kagitlar.map((k) => kagit(sonuc.ad, k, satirlari(k.numara))));
  anahtar_kutusu.replaceChildren(anahtar_tablosu(sonuc.ad, sonuc.anahtar));
}
