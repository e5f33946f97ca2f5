// An assignment opened from its link: its name, the student's number asked for, and from the
// two the student's own problem and rows, which the program, the checker and the page then
// follow. A damaged link says so and leaves the page for practice.

import { numarayi_oku, ogrencinin, parcadan_oku } from "../cekirdek/odev.js";
import { problemi_kur } from "../cekirdek/adim_problemi.js";
import { cozum_adi, sag_taraf_adi } from "../cekirdek/problem.js";
import * as program from "./program_baglantisi.js";
import * as tutulanlar from "./tutulanlar.js";
import * as olaylar from "./olaylar.js";

const $ = (kimlik) => document.getElementById(kimlik);

// The problem as the page writes it, its numbers as the program prints them (a point, and a
// true minus sign).
function problem_metni(p) {
  return "dy/dx = " + sag_taraf_adi(p) + ", y(0) = " + p.y0 + ", h = " + p.h +
    "; gerçek çözüm " + cozum_adi(p) + ".";
}

export function kur() {
  const { odev, hata } = parcadan_oku(location.hash);
  if (hata) {
    $("odev-hatasi").textContent = hata;
    $("odev-hatasi").hidden = false;
    return;
  }
  if (!odev) return;
  $("odev").hidden = false;
  $("odev-adi").textContent = odev.ad;
  $("odev-formu").addEventListener("submit", (olay) => {
    olay.preventDefault();
    const numara = numarayi_oku($("odev-numara").value);
    $("odev-numara-hatasi").hidden = numara !== null;
    if (numara === null) {
      $("odev-numara-hatasi").textContent = $("odev-numara").value.trim() === ""
        ? "Öğrenci numaranızı yazın." : "Öğrenci numarası yalnızca rakamlardan oluşur.";
      return;
    }
    const { problem, satirlar } = ogrencinin(odev, numara);
    problemi_kur(problem);
    program.problemi_sec(problem);
    tutulanlar.unut();
    $("odev-problem").textContent = problem_metni(problem);
    $("problem-adi").textContent = "dy/dx = " + sag_taraf_adi(problem) + ", y(0) = " + problem.y0;
    $("f-metni").textContent = sag_taraf_adi(problem);
    $("h-metni").textContent = problem.h;
    for (const o of document.querySelectorAll(".cozum-adi")) o.textContent = cozum_adi(problem);
    // At xᵢ: "2·e^(−0.5xᵢ)".
    for (const o of document.querySelectorAll(".cozum-adi-i")) o.textContent = cozum_adi(problem).replace(/x\)$/, "xᵢ)");
    $("odev-satirlar").textContent = satirlar.join(", ");
    $("odev-probleminiz").hidden = false;
    olaylar.duyur("problem", { numara, problem, satirlar });
  });
}
