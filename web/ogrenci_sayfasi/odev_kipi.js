// An assignment opened from its link: its name, the student's number asked for, and from the
// two the student's own problem and rows, which the program, the checker and the page then
// follow. A damaged link says so and leaves the page for practice.

import { numarayi_oku, odev_parcasi, ogrencinin, parcadan_oku } from "../cekirdek/odev.js";
import { problemi_kur } from "../cekirdek/adim_problemi.js";
import { cozum_adi, problem_adi, sag_taraf_adi } from "../cekirdek/problem.js";
import * as program from "./program_baglantisi.js";
import * as tutulanlar from "./tutulanlar.js";
import * as olaylar from "./olaylar.js";
import * as gizlilik from "./gizlilik.js";
import * as defter from "./defter.js";

const $ = (kimlik) => document.getElementById(kimlik);

// The problem as the page writes it, with its true solution.
const problem_metni = (p) => problem_adi(p) + "; gerçek çözüm " + cozum_adi(p) + ".";

// The student's number taken: their problem and rows from the assignment and it; the work
// kept for this assignment and number read (defter.js), the number remembered for a reload,
// the name carried over from the practice where none is kept yet; then the page told.
function sec(odev, kimlik, numara) {
  const { problem, satirlar } = ogrencinin(odev, numara);
  const ad = defter.ogrenci().ad;
  defter.kipe_gec("odev." + kimlik + "." + numara, { numara });
  if (!defter.ogrenci().ad && ad) defter.kipe_gec("odev." + kimlik + "." + numara, { ad });
  defter.son_numarayi_yaz(kimlik, numara);
  problemi_kur(problem);
  program.problemi_sec(problem);
  tutulanlar.unut();
  $("odev-numara").value = numara;
  $("ogrenci-numara").readOnly = true;
  $("odev-problem").textContent = problem_metni(problem);
  $("problem-adi").textContent = "dy/dx = " + sag_taraf_adi(problem) + ", y(0) = " + problem.y0;
  $("f-metni").textContent = sag_taraf_adi(problem);
  $("h-metni").textContent = problem.h;
  for (const o of document.querySelectorAll(".cozum-adi")) o.textContent = cozum_adi(problem);
  // At xᵢ: "2·e^(−0.5xᵢ)".
  for (const o of document.querySelectorAll(".cozum-adi-i")) o.textContent = cozum_adi(problem).replace(/x\)$/, "xᵢ)");
  $("odev-satirlar").textContent = satirlar.join(", ");
  $("odev-probleminiz").hidden = false;
  secilen = { odev, kimlik, numara, problem, satirlar };
  olaylar.duyur("problem", secilen);
}

let secilen = null;
// The assignment and the student's problem in it, once the number is given: {odev, kimlik,
// numara, problem, satirlar}; null in free practice.
export const simdiki = () => secilen;

export function kur() {
  // Another assignment's link followed while the page is open: the page opens it afresh, as
  // it would from the link itself; the work typed so far is kept already.
  const okunan_parca = odev_parcasi(location.hash);
  window.addEventListener("hashchange", () => {
    if (odev_parcasi(location.hash) !== okunan_parca) location.reload();
  });
  const { odev, kimlik, hata } = parcadan_oku(location.hash);
  if (hata) {
    $("odev-hatasi").textContent = hata;
    $("odev-hatasi").hidden = false;
    return;
  }
  if (!odev) return;
  // Answer-first from the link on, before the number too: the assignment's rule.
  gizlilik.odeve_gore(odev.goster);
  $("odev").hidden = false;
  $("odev-adi").textContent = odev.ad;
  $("odev-kurali").textContent = odev.goster
    ? "Her değer, sizin sayınız doğru bulununca ya da “Göster” ile gelir; gösterilen her değer çalışmanıza yazılır."
    : "Her değer, ancak sizin sayınız doğru bulununca gelir; bu ödevde “Göster” yok.";
  $("odev-formu").addEventListener("submit", (olay) => {
    olay.preventDefault();
    const yazilan = $("odev-numara").value;
    const numara = numarayi_oku(yazilan);
    $("odev-numara-hatasi").hidden = numara !== null;
    if (numara === null) {
      $("odev-numara-hatasi").textContent = yazilan.trim() === ""
        ? "Öğrenci numaranızı yazın." : "Öğrenci numarası yalnızca rakamlardan oluşur.";
      $("odev-numara").focus();
      return;
    }
    if (secilen && secilen.numara === numara) return;
    // The number given: the keyboard goes on to the program's question for the problem.
    $("odev-numara").blur();
    sec(odev, kimlik, numara);
  });
  // The number given before, on this browser: the student's own problem comes back with it.
  const onceki = numarayi_oku(defter.son_numara(kimlik));
  if (onceki !== null) sec(odev, kimlik, onceki);
}
