// Where the program runs, seen from the page. The worker's script (isci.js), which the page
// holds in a data block, is started as a dedicated worker from a Blob of its text, and the
// program runs there, so that the main thread only draws; gozetmen.js watches over it.
// Where a browser cannot start that worker at all, the page runs the same script as a
// script of its own, as the program ran before there were workers, and a run gives the same
// bytes either way. The transcript's data-calistigi-yer says where the last answer came
// from: "isci" or "sayfa".

import { isci_betigi, program_kodu } from "./bloklar.js";
import { gozetmen } from "./gozetmen.js";

let program = null;  // the supervisor, once the page has started it
let adres = null;    // the Blob's address of the worker's script, kept for fresh workers

function yeri_yaz(yer) {
  document.getElementById("dokum").dataset.calistigiYer = yer;
}

function yeni_isci() {
  if (adres === null) {
    adres = URL.createObjectURL(new Blob([isci_betigi()], { type: "text/javascript" }));
  }
  return new Worker(adres);
}

// The worker's script run here, as an inline script, which runs as it is added: it hands
// over the way to ask the program.
function sayfadaki() {
  let burada = null;
  document.addEventListener("rk4-program", (olay) => { burada = olay.detail; }, { once: true });
  const betik = document.createElement("script");
  betik.textContent = isci_betigi();
  document.head.append(betik);
  if (burada === null) throw new Error("the program's script did not run on the page");
  return burada;
}

// Starts the worker and has the program's code compiled there; or here, where no worker
// starts.
export function baslat() {
  if (program !== null) return;
  program = gozetmen({ yeni_isci, kod: program_kodu(), sayfadaki, yer: yeri_yaz });
  program.hazirla();
}

const iste = (istek) => {
  baslat();
  return program.iste(istek);
};

// Runs the program with `girdi` on its standard input, handed over by reads that end at
// `sinirlar` (calisma.js says what the answer holds).
export function calistir(girdi, dosya_sonu, sinirlar) {
  return iste({ tur: "calistir", girdi, dosya_sonu, sinirlar });
}

// The values the program holds at each of the 30 rows.
export function tutulanlar() {
  return iste({ tur: "tutulanlar" });
}
