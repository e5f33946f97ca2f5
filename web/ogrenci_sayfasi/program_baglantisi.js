// Where the program runs, seen from the page. The worker's script (program/program_iscisi.js), which the page
// holds gzipped in a data block, is started as a dedicated worker from a Blob of its text, and the
// program runs there, so that the main thread only draws; gozetmen.js watches over it.
// Where a browser cannot start that worker at all, the page runs the same script as a
// script of its own, as the program ran before there were workers, and a run gives the same
// bytes either way. The transcript's data-calistigi-yer says where the last answer came
// from: "isci" or "sayfa".

import { isci_betigi, program_kodu } from "../program/bloklar.js";
import { gozetmen } from "../program/gozetmen.js";
import * as acici from "../program/acici.js";
import { ProgramHatasi } from "../program/protokol.js";
import { sayfada_calistir } from "../program/sayfada_calistir.js";

let program = null;  // the promise of the supervisor, once the page has started it

function yeri_yaz(yer) {
  document.getElementById("dokum").dataset.calistigiYer = yer;
}

// Reads the worker's script, starts the worker and has the program's code compiled there; or
// here, where no worker starts. A script that cannot be read is read again at the next
// request.
export function baslat() {
  if (program !== null) return;
  program = acici.metni(isci_betigi()).then((betik) => {
    // The Blob's address is kept for the page's life: a fresh worker starts from it too.
    const adres = URL.createObjectURL(new Blob([betik], { type: "text/javascript" }));
    const g = gozetmen({ yeni_isci: () => new Worker(adres), kod: program_kodu(),
                         sayfadaki: () => sayfada_calistir(betik, "rk4-program"), yer: yeri_yaz });
    g.hazirla();
    return g;
  });
  program.catch(() => { program = null; });
}

function iste(istek) {
  baslat();
  return program.then((g) => g.iste(istek), (neden) => {
    throw new ProgramHatasi("derlenemedi", String(neden));
  });
}

// Runs the program with `girdi` on its standard input, handed over by reads that end at
// `sinirlar` (program/derlenmis_program.js says what the answer holds).
export function calistir(girdi, dosya_sonu, sinirlar) {
  return iste({ tur: "calistir", girdi, dosya_sonu, sinirlar });
}

// The values the program holds at each of the 30 rows.
export function tutulanlar() {
  return iste({ tur: "tutulanlar" });
}
