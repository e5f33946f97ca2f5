// The compiled program: its WebAssembly code, held in the page in base64, compiled once, off
// the main thread, and instantiated afresh for each use. "./program.js" is made with the page:
// Emscripten's factory for the program (program) and the page's base64 of its code
// (program_kodu).

import { program, program_kodu } from "./program.js";

let derlenmis = null;

// Starts compiling the code, once. The base64 is decoded by the browser where it can;
// elsewhere in one plain loop (a callback per character would hold the page up longer).
export function derle() {
  if (derlenmis !== null) return;
  const metin = program_kodu();
  const kod = Uint8Array.fromBase64 ? Uint8Array.fromBase64(metin) : (() => {
    const ikili = atob(metin);
    const baytlar = new Uint8Array(ikili.length);
    for (let i = 0; i < ikili.length; i++) baytlar[i] = ikili.charCodeAt(i);
    return baytlar;
  })();
  derlenmis = WebAssembly.compile(kod);
}

// `deger`, in a task of its own: the runtime's setting up, the instance, and main's run each
// take a turn of their own, and the page can paint and answer the keyboard between them.
const sirayla = (deger) => new Promise((ver) => setTimeout(() => ver(deger), 0));

// A new instance of the program, with Emscripten's module settings `ayarlar`; resolves to
// the module once its runtime is ready (and, unless noInitialRun is set, main runs).
export function yeni(ayarlar) {
  derle();
  return derlenmis.then(sirayla).then((modul) => program(Object.assign(ayarlar, {
    instantiateWasm(baglantilar, al) {
      WebAssembly.instantiate(modul, baglantilar).then(sirayla)
        .then((ornek) => al(ornek, modul), ayarlar.onAbort);
      return {};
    },
  })));
}
