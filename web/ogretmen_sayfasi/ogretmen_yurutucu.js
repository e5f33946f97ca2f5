// Where the teacher's marking runs: in a worker started from a Blob of its script (which the
// page holds gzipped in a data block), so that the page keeps drawing its progress bar; where
// no worker can be started, in the page itself, by the same script run as a script of its own.

import { isci_betigi, program_kodu } from "../program/bloklar.js";
import * as acici from "../program/acici.js";
import { sayfada_calistir } from "../program/sayfada_calistir.js";

let betik = null;  // the promise of the worker's script, as text
let sayfadaki = null;  // the way to mark on the page, once the script has run here

// Marks the class {metin, esleme, ayarlar}; `ilerleme(bitti, toplam)` is told as it goes.
// Resolves to the marks, or rejects with why there are none.
export function notla(istek, ilerleme) {
  if (betik === null) {
    betik = acici.metni(isci_betigi());
    betik.catch(() => { betik = null; });
  }
  const tam = Object.assign({ kod: program_kodu() }, istek);
  return betik.then((metin) => new Promise((bitti, olmadi) => {
    let isci;
    try {
      isci = new Worker(URL.createObjectURL(new Blob([metin], { type: "text/javascript" })));
    } catch (_) {
      // What is thrown here rejects the promise.
      if (sayfadaki === null) sayfadaki = sayfada_calistir(metin, "rk4-ogretmen");
      sayfadaki(tam, ilerleme).then(bitti, olmadi);
      return;
    }
    isci.addEventListener("message", ({ data }) => {
      if (data.ilerleme) { ilerleme(...data.ilerleme); return; }
      isci.terminate();
      if (data.hata !== undefined) olmadi(new Error(data.hata));
      else bitti(data.sonuc);
    });
    isci.addEventListener("error", (olay) => {
      isci.terminate();
      olmadi(new Error(olay.message || "the worker stopped"));
    });
    isci.postMessage(tam);
  }));
}
