// The students' work files coming in: chosen, or dropped on the answers' part, read as
// bytes, each with its time, for the worker to unzip and mark; and the assignment's link the
// answers were given for, where they were, whichever way they came in. Nothing of them is
// kept but in this page's memory.

import { parcadan_oku } from "../cekirdek/odev.js";

let o = null;
let dosyalar = [];     // [{yol, baytlar, zaman}]
let degisti = null;
let bildirildi = true;  // whether the files chosen last have been handed on

// The assignment the answers were given for, as its link's fragment; "" for none; null
// where what is typed is no assignment's link.
export function odev() {
  const metin = o.odev.value.trim();
  if (metin === "") return "";
  const parca = metin.slice(metin.indexOf("#"));
  return metin.includes("#") && parcadan_oku(parca).odev ? parca : null;
}

// What the part says of the files and the assignment; the files told of, for marking.
function bildir() {
  const parca = odev();
  o.odev_durumu.textContent = parca === null
    ? "Ödev bağlantısı okunamadı: öğrencilere verdiğiniz bağlantının tamamını yapıştırın."
    : parca ? "“" + parcadan_oku(parca).odev.ad + "” ödevine göre notlandırılacak." : "";
  o.durum.textContent = dosyalar.length === 0 ? "" : dosyalar.length + " dosya seçildi.";
  if (dosyalar.length > 0 && !bildirildi) degisti({ teslimler: dosyalar, ad: "teslimler" });
  bildirildi = true;
}

async function al(liste) {
  bildirildi = false;
  dosyalar = await Promise.all([...liste].map(async (f) => ({
    yol: f.name, baytlar: new Uint8Array(await f.arrayBuffer()), zaman: f.lastModified || 0 })));
  bildir();
}

// Sets up the part; `dinleyen(girdi)` is told of each new choice, as ogretmen_girdi.js tells.
export function kur(dinleyen) {
  const $ = (kimlik) => document.getElementById(kimlik);
  o = { dosya: $("teslimler"), odev: $("cevap-odevi"), durum: $("teslim-durumu"),
        odev_durumu: $("odev-durumu"), alan: $("girdi") };
  degisti = dinleyen;
  o.dosya.addEventListener("change", () => { al(o.dosya.files || []); });
  o.odev.addEventListener("input", bildir);
  o.alan.addEventListener("dragover", (olay) => { olay.preventDefault(); });
  o.alan.addEventListener("drop", (olay) => {
    olay.preventDefault();
    if (olay.dataTransfer && olay.dataTransfer.files.length > 0) al(olay.dataTransfer.files);
  });
}
