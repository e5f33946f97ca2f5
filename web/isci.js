// The worker's script: the program and the code that runs it (calisma.js), apart from the
// page's own script. The page holds it in a data block and starts it as a dedicated worker,
// where the program runs, off the page's main thread. The page sends requests (its code to
// compile, runs, the held values), each with a number; the answer carries the number and
// either the result or why there is none. The worker says it is listening once it is.
//
// Where a browser starts no worker, the page runs this same script as a script of its own,
// and it hands the page the way to ask (calisma.isle) in the event "rk4-program".

import * as calisma from "./calisma.js";

// What an answer hands over rather than copies: a run's output bytes.
const aktarilan = (sonuc) => (sonuc && sonuc.cikti ? [sonuc.cikti.buffer] : []);

if (typeof document === "undefined") {
  self.addEventListener("message", ({ data: istek }) => {
    calisma.isle(istek).then(
      (sonuc) => self.postMessage({ no: istek.no, sonuc }, aktarilan(sonuc)),
      (neden) => self.postMessage({ no: istek.no, hata: String(neden) }));
  });
  self.postMessage({ hazir: true });
} else {
  document.dispatchEvent(new CustomEvent("rk4-program", { detail: calisma.isle }));
}
