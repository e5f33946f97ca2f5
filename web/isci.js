// The worker's side. The page starts its own script again as a dedicated worker, and there
// the program runs, off the page's main thread. The page sends requests (calisma.js: its code
// to compile, runs, the held values), each with a number; the answer carries the number and
// either the result or why there is none. The worker says it is listening once it is.

import * as calisma from "./calisma.js";

// What an answer hands over rather than copies: a run's output bytes.
const aktarilan = (sonuc) => (sonuc && sonuc.cikti ? [sonuc.cikti.buffer] : []);

export function kur() {
  self.addEventListener("message", ({ data: istek }) => {
    calisma.isle(istek).then(
      (sonuc) => self.postMessage({ no: istek.no, sonuc }, aktarilan(sonuc)),
      (neden) => self.postMessage({ no: istek.no, hata: String(neden) }));
  });
  self.postMessage({ hazir: true });
}
