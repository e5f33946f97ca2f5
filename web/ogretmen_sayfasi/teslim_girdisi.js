// The students' work files coming in: chosen, or dropped on the answers' part, and the
// assignment's link they were made for, where they were; read as bytes, each with its time,
// for the worker to unzip and mark. Nothing of them is kept but in this page's memory.

import { parcadan_oku } from "../cekirdek/odev.js";

let o = null;
let dosyalar = [];     // [{yol, baytlar, zaman}]
let degisti = null;

// The assignment given, as its link's fragment, or "" for none; null where it is damaged.
function odev() {
  const metin = o.odev.value.trim();
  if (metin === "") return "";
  const parca = metin.slice(metin.indexOf("#"));
  return metin.includes("#") && parcadan_oku(parca).odev ? parca : null;
}

function bildir() {
  const parca = odev();
  o.durum.textContent = parca === null
    ? "Ödev bağlantısı okunamadı: öğrencilere verdiğiniz bağlantının tamamını yapıştırın."
    : dosyalar.length === 0 ? "" : dosyalar.length + " dosya seçildi" +
      (parca ? "; “" + parcadan_oku(parca).odev.ad + "” ödevine göre notlandırılacak." : "; ödevsiz notlandırılacak.");
  degisti(dosyalar.length === 0 || parca === null ? null
    : { teslimler: dosyalar, odev: parca || null, ad: "teslimler" });
}

async function al(liste) {
  dosyalar = await Promise.all([...liste].map(async (f) => ({
    yol: f.name, baytlar: new Uint8Array(await f.arrayBuffer()), zaman: f.lastModified || 0 })));
  bildir();
}

// Sets up the part; `dinleyen(girdi)` is told of each new choice, as ogretmen_girdi.js tells.
export function kur(dinleyen) {
  const $ = (kimlik) => document.getElementById(kimlik);
  o = { dosya: $("teslimler"), odev: $("teslim-odevi"), durum: $("teslim-durumu"), alan: $("girdi") };
  degisti = dinleyen;
  o.dosya.addEventListener("change", () => { al(o.dosya.files || []); });
  o.odev.addEventListener("input", bildir);
  o.alan.addEventListener("dragover", (olay) => { olay.preventDefault(); });
  o.alan.addEventListener("drop", (olay) => {
    olay.preventDefault();
    if (olay.dataTransfer && olay.dataTransfer.files.length > 0) al(olay.dataTransfer.files);
  });
}
