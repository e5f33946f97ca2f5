// The worker's script: the program and the code that runs it (derlenmis_program.js), apart from the
// page's own script. The page holds it in a data block and starts it as a dedicated worker,
// where the program runs, off the page's main thread. It speaks as protokol.js says: it
// says it listens, and answers every numbered request with its result or why there is
// none, whatever is thrown while it is worked on or as the answer is sent.
//
// Where a browser starts no worker, the page runs this same script as a script of its own,
// and it hands the page the way to ask (derlenmis_program.isle) in the event "rk4-program".

import * as derlenmis_program from "./derlenmis_program.js";
import * as protokol from "./protokol.js";

// Sends an answer; one that cannot be sent (its result cannot be copied) is sent as an error.
function gonder(cevap, aktarilan = []) {
  try {
    self.postMessage(cevap, aktarilan);
  } catch (neden) {
    self.postMessage(protokol.hata_yaniti(cevap.no, neden));
  }
}

if (typeof document === "undefined") {
  self.addEventListener("message", ({ data: istek }) => {
    const no = istek && istek.no;
    derlenmis_program.isle(istek).then(
      (sonuc) => gonder(protokol.yanit(no, sonuc), protokol.aktarilan(sonuc)),
      (neden) => gonder(protokol.hata_yaniti(no, neden)));
  });
  self.postMessage(protokol.HAZIR);
} else {
  document.dispatchEvent(new CustomEvent("rk4-program", { detail: derlenmis_program.isle }));
}
