// Run in a page before its own script: every compiling or instantiating of WebAssembly on
// the page's main thread is written down, by name, in window.rk4_wasm. A worker has its own
// WebAssembly, which this does not see.
window.rk4_wasm = [];
for (const ad of ['compile', 'compileStreaming', 'instantiate', 'instantiateStreaming']) {
  const asil = WebAssembly[ad];
  WebAssembly[ad] = function (...a) { window.rk4_wasm.push(ad); return asil.apply(this, a); };
}
for (const ad of ['Module', 'Instance']) {
  WebAssembly[ad] = new Proxy(WebAssembly[ad], {
    construct(asil, a, yeni) { window.rk4_wasm.push(ad); return Reflect.construct(asil, a, yeni); },
  });
}
