// The compiled program: its WebAssembly code, held in the page in base64, compiled once, off
// the main thread, and instantiated afresh for each use.
"use strict";

rk4.tanimla("derleme", ["program", "program_kodu"], (program, program_kodu) => {
  // The base64 is decoded in one plain loop: a callback per character would hold the page up.
  const ikili = atob(program_kodu);
  const kod = new Uint8Array(ikili.length);
  for (let i = 0; i < ikili.length; i++) kod[i] = ikili.charCodeAt(i);
  const derlenmis = WebAssembly.compile(kod);

  // A new instance of the program, with Emscripten's module settings `ayarlar`; resolves to
  // the module once its runtime is ready (and, unless noInitialRun is set, main runs).
  function yeni(ayarlar) {
    return derlenmis.then((modul) => program(Object.assign(ayarlar, {
      instantiateWasm(baglantilar, al) {
        WebAssembly.instantiate(modul, baglantilar).then((ornek) => al(ornek, modul),
                                                         ayarlar.onAbort);
        return {};
      },
    })));
  }

  return { yeni };
});
