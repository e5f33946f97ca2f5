// The compiled program: its WebAssembly code, held in the page in base64, compiled once, off
// the main thread, and instantiated afresh for each use.
"use strict";

rk4.tanimla("derleme", ["program", "program_kodu"], (program, program_kodu) => {
  // The base64 is decoded by the browser where it can; elsewhere in one plain loop (a callback
  // per character would hold the page up longer).
  const kod = Uint8Array.fromBase64 ? Uint8Array.fromBase64(program_kodu) : (() => {
    const ikili = atob(program_kodu);
    const baytlar = new Uint8Array(ikili.length);
    for (let i = 0; i < ikili.length; i++) baytlar[i] = ikili.charCodeAt(i);
    return baytlar;
  })();
  const derlenmis = WebAssembly.compile(kod);

  // `deger`, in a task of its own: the runtime's setting up, the instance, and main's run each
  // take a turn of their own, and the page can paint and answer the keyboard between them.
  const sirayla = (deger) => new Promise((ver) => setTimeout(() => ver(deger), 0));

  // A new instance of the program, with Emscripten's module settings `ayarlar`; resolves to
  // the module once its runtime is ready (and, unless noInitialRun is set, main runs).
  function yeni(ayarlar) {
    return derlenmis.then(sirayla).then((modul) => program(Object.assign(ayarlar, {
      instantiateWasm(baglantilar, al) {
        WebAssembly.instantiate(modul, baglantilar).then(sirayla)
          .then((ornek) => al(ornek, modul), ayarlar.onAbort);
        return {};
      },
    })));
  }

  return { yeni };
});
