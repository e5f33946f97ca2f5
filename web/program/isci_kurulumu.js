// A page's worker, started as both pages start theirs. The worker's script, which the page
// holds gzipped in a data block, is started as a dedicated worker from a Blob of its text, so
// that the main thread only draws, and gozetmen.js watches over it: a deadline for every
// request and a fresh worker after a failure. Where a browser cannot start that worker at
// all, the page runs the same script as a script of its own, and an answer is the same
// either way.

import { isci_betigi, program_kodu } from "./bloklar.js";
import { gozetmen } from "./gozetmen.js";
import * as acici from "./acici.js";
import { ProgramHatasi } from "./protokol.js";
import { sayfada_calistir } from "./sayfada_calistir.js";

// The page's worker, whose script, run on the page, hands over its way to be asked in the
// event `olay_adi`; `yer(where)` is told where each answer came from, "isci" or "sayfa".
// {baslat() (the worker started and the code compiled there, before anything is asked),
// iste(istek, ilerleme) (the promise of the answer)}. A script that cannot be read is read
// again at the next request.
export function isci_kur(olay_adi, yer = () => {}) {
  let program = null;  // the promise of the supervisor, once started
  const baslat = () => {
    if (program !== null) return program;
    program = acici.metni(isci_betigi()).then((betik) => {
      // The Blob's address is kept for the page's life: a fresh worker starts from it too.
      const adres = URL.createObjectURL(new Blob([betik], { type: "text/javascript" }));
      const g = gozetmen({ yeni_isci: () => new Worker(adres), kod: program_kodu(),
                           sayfadaki: () => sayfada_calistir(betik, olay_adi), yer });
      g.hazirla();
      return g;
    });
    program.catch(() => { program = null; });
    return program;
  };
  return {
    baslat: () => { baslat(); },
    iste: (istek, ilerleme) => baslat().then((g) => g.iste(istek, ilerleme), (neden) => {
      throw new ProgramHatasi("derlenemedi", String(neden));
    }),
  };
}
