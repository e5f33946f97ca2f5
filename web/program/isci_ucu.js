// A worker's end of the conversation with its page (protokol.js), for both pages' workers:
// it says it listens, and answers every numbered request with its result or why there is
// none, whatever is thrown while it is worked on or as the answer is sent; a long request
// may say how far it has come. Where a browser starts no worker, the page runs the same
// script as a script of its own, and it hands the page the way to ask in an event.

import * as protokol from "./protokol.js";

// Sends an answer; one that cannot be sent (its result cannot be copied) is sent as an error.
function gonder(cevap, aktarilan = []) {
  try {
    self.postMessage(cevap, aktarilan);
  } catch (neden) {
    self.postMessage(protokol.hata_yaniti(cevap.no, neden));
  }
}

// Listens for requests, each worked on by `isle(istek, ilerleme)`, a promise of its answer;
// on a page, hands `isle` over in the event `olay_adi`.
export function dinle(isle, olay_adi) {
  if (typeof document === "undefined") {
    self.addEventListener("message", ({ data: istek }) => {
      const no = istek && istek.no;
      const ilerleme = (...deger) => self.postMessage(protokol.ilerleme(no, deger));
      Promise.resolve().then(() => isle(istek, ilerleme)).then(
        (sonuc) => gonder(protokol.yanit(no, sonuc), protokol.aktarilan(sonuc)),
        (neden) => gonder(protokol.hata_yaniti(no, neden)));
    });
    self.postMessage(protokol.HAZIR);
  } else {
    document.dispatchEvent(new CustomEvent(olay_adi, { detail: isle }));
  }
}
