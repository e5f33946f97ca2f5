// Where the program runs, seen from the page. The worker's script (isci.js), which the page
// holds in a data block, is started as a dedicated worker from a Blob of its text, and the
// program runs there, so that the main thread only draws. Where a browser cannot start that
// worker (it has none, refuses it, or the worker fails), the page runs the same script as
// a script of its own, as the program ran before there were workers: what was asked of the
// worker is asked again here, and a run gives the same bytes either way. The transcript's
// data-calistigi-yer says where the answers came from: "isci" or "sayfa".

import { isci_betigi, program_kodu } from "./bloklar.js";

let kod = null;                    // the program's code, in base64, from the page's data block
let isci = null;                   // the worker, while the program runs there
let adres = null;                  // its Blob's address, given up once it listens
let burada = null;                 // the way to ask the program, once it runs here
let sonraki_no = 0;
const bekleyenler = new Map();     // number: {istek, ver, reddet}

function yeri_yaz(yer) {
  document.getElementById("dokum").dataset.calistigiYer = yer;
}

function birak_adresi() {
  if (adres !== null) URL.revokeObjectURL(adres);
  adres = null;
}

// The worker's script run here, as an inline script, which runs as it is added: it hands
// over the way to ask the program, which then compiles its code.
function buradaki() {
  if (burada === null) {
    document.addEventListener("rk4-program", (olay) => { burada = olay.detail; }, { once: true });
    const betik = document.createElement("script");
    betik.textContent = isci_betigi();
    document.head.append(betik);
    if (burada === null) throw new Error("the program's script did not run on the page");
    burada({ tur: "derle", kod }).catch(() => {});
  }
  return burada;
}

// The worker cannot be used: everything still unanswered is asked again here.
function buraya_al(olay) {
  if (olay && olay.preventDefault) olay.preventDefault();
  if (isci !== null) isci.terminate();
  isci = null;
  birak_adresi();
  const kalanlar = [...bekleyenler.values()];
  bekleyenler.clear();
  for (const b of kalanlar) iste(b.istek).then(b.ver, b.reddet);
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
    return Promise.resolve(istek).then((i) => buradaki()(i));
  }
  return new Promise((ver, reddet) => {
    const no = ++sonraki_no;
    bekleyenler.set(no, { istek, ver, reddet });
    isci.postMessage(Object.assign({ no }, istek));
  });
}

// Starts the worker and has the program's code compiled there; or here, where no worker
// starts.
export function baslat() {
  if (kod !== null) return;
  kod = program_kodu();
  try {
    adres = URL.createObjectURL(new Blob([isci_betigi()], { type: "text/javascript" }));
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
