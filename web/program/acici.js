// The page holds the program's code and the worker's script gzipped, in base64, in its data
// blocks: here they are read back. Inflated by the browser's own DecompressionStream where
// it has one; by fflate's inflater, which the page bundles (gunzip.js), where it has not
// (Safari before 16.4, Firefox before 113), set up only then: setting it up costs a slow
// phone's main thread some 15 ms. It touches no document: the worker uses it too.

// The bytes of base64 text: decoded by the engine where it can, elsewhere in one plain loop
// (a callback per character would take longer).
export function baytlari(metin) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(metin);
  const ikili = atob(metin);
  const baytlar = new Uint8Array(ikili.length);
  for (let i = 0; i < ikili.length; i++) baytlar[i] = ikili.charCodeAt(i);
  return baytlar;
}

// Gzipped bytes, inflated; `tarayicininki` false takes fflate's way even where the browser
// has its own, as the tests of that way do. Where the browser's own way fails, fflate's is
// tried: WebKitGTK's workers cannot read a Blob's stream from a page opened from file://, so
// the bytes go into a stream of the page's own making, and what else may fail there is no
// reason to give up.
export function ac(baytlar, tarayicininki = typeof DecompressionStream === "function") {
  const fflate = () => import("./gunzip.js").then((f) => f.gunzipSync(baytlar));
  if (!tarayicininki) return Promise.resolve().then(fflate);
  return Promise.resolve().then(() => {
    const akis = new ReadableStream({ start(k) { k.enqueue(baytlar); k.close(); } })
      .pipeThrough(new DecompressionStream("gzip"));
    return new Response(akis).arrayBuffer();
  }).then((b) => new Uint8Array(b), fflate);
}

// Gzipped UTF-8 text in base64, as text.
export const metni = (base64) => ac(baytlari(base64)).then((b) => new TextDecoder().decode(b));
