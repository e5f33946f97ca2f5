// Where the program runs, seen from the page. The page's own script is started again as a
// dedicated worker, from a Blob of its text, and the program runs there (isci.js), so that
// the main thread only draws. Where a browser cannot start that worker (it has none, refuses
// it, or the worker fails), the same code runs here, as it did before there were workers:
// what was asked of the worker is asked again here, and a run gives the same bytes either
// way. The transcript's data-calistigi-yer says where the answers came from: "isci" or
// "sayfa".

import * as calisma from "./calisma.js";
import { program_kodu } from "./program.js";

let kod = null;                    // the program's code, in base64, from the page's data block
let isci = null;                   // the worker, while the program runs there
let adres = null;                  // its Blob's address, given up once it listens
let sonraki_no = 0;
const bekleyenler = new Map();     // number: {istek, ver, reddet}

function yeri_yaz(yer) {
  document.getElementById("dokum").dataset.calistigiYer = yer;
}

function birak_adresi() {
  if (adres !== null) URL.revokeObjectURL(adres);
  adres = null;
}

// The worker cannot be used: everything still unanswered is asked again here.
function buraya_al(olay) {
  if (olay && olay.preventDefault) olay.preventDefault();
  if (isci !== null) isci.terminate();
  isci = null;
  birak_adresi();
  const kalanlar = [...bekleyenler.values()];
  bekleyenler.clear();
  calisma.isle({ tur: "derle", kod }).catch(() => {});
  for (const b of kalanlar) calisma.isle(b.istek).then(b.ver, b.reddet);
}

function yanit(veri) {
  if (veri.hazir) {
    birak_adresi();
    return;
  }
  const b = bekleyenler.get(veri.no);
  if (!b) return;
  bekleyenler.delete(veri.no);
  yeri_yaz("isci");
  if ("hata" in veri) b.reddet(veri.hata);
  else b.ver(veri.sonuc);
}

function iste(istek) {
  if (isci === null) {
    yeri_yaz("sayfa");
    return calisma.isle(istek);
  }
  return new Promise((ver, reddet) => {
    const no = ++sonraki_no;
    bekleyenler.set(no, { istek, ver, reddet });
    isci.postMessage(Object.assign({ no }, istek));
  });
}

// Starts the worker from `betik`, the page's script as it was read, and has the program's
// code compiled there; or here, where no worker starts.
export function baslat(betik) {
  if (kod !== null) return;
  kod = program_kodu();
  try {
    adres = URL.createObjectURL(new Blob([betik], { type: "text/javascript" }));
    isci = new Worker(adres);
    isci.addEventListener("message", (olay) => yanit(olay.data));
    isci.addEventListener("error", buraya_al);
    isci.addEventListener("messageerror", buraya_al);
  } catch (neden) {
    buraya_al();
  }
  iste({ tur: "derle", kod }).catch(() => {});
}

// Runs the program with `girdi` on its standard input (calisma.js says what the answer holds).
export function calistir(girdi, dosya_sonu) {
  return iste({ tur: "calistir", girdi, dosya_sonu });
}

// The values the program holds at each of the 30 rows.
export function tutulanlar() {
  return iste({ tur: "tutulanlar" });
}
