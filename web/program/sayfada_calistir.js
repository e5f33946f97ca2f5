// Where a browser starts no worker, a worker's script runs on the page instead, as an
// inline script, which runs as it is added. Being on a page, the script hands over its way
// in by an event on the document rather than by messages.

// Runs `betik` here and returns what it handed over in the event `olay_adi`.
export function sayfada_calistir(betik, olay_adi) {
  let verilen = null;
  document.addEventListener(olay_adi, (olay) => { verilen = olay.detail; }, { once: true });
  const oge = document.createElement("script");
  oge.textContent = betik;
  document.head.append(oge);
  if (verilen === null) throw new Error("the worker's script did not run on the page");
  return verilen;
}
