// The page's opening, its one script that the page runs as it is read. The page's own script
// is in a data block, gzipped, as the worker's is, so that the page stays a small file:
// inflated here (acici.js) and run as an inline script, which the page's
// Content-Security-Policy allows by its hash. Where it cannot be inflated, the page says so
// in Turkish, where the student looks first.

import { sayfa_betigi } from "./bloklar.js";
import * as acici from "./acici.js";

const ACILAMADI = "Sayfanın betiği açılamadı, bu yüzden sayfa çalışmıyor. Sayfayı yeniden " +
  "yükleyin; olmazsa güncel bir tarayıcıyla açın.";

acici.metni(sayfa_betigi()).then((betik) => {
  const oge = document.createElement("script");
  oge.textContent = betik;
  document.body.append(oge);
}, (neden) => {
  const ileti = document.createElement("p");
  ileti.setAttribute("role", "alert");
  ileti.className = "kurulum-hatasi";
  ileti.textContent = ACILAMADI;
  document.body.prepend(ileti);
  if (typeof console !== "undefined") console.error("rk4:", neden);
});
