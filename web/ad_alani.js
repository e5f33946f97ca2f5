// The page's one namespace, rk4. Each of the page's scripts defines one part of the page with
// rk4.tanimla, naming the parts it needs; when the page has been read, every part is made, each
// after the parts it needs, and given what they give. Nothing else is shared between scripts.
"use strict";

globalThis.rk4 = (() => {
  const tanimlar = new Map();  // name: [the names it needs, the function that makes it]
  const yapilanlar = new Map();  // name: what the part gives

  // Defines the part `ad`: `kurucu` is called with what the parts `gerekenler` give, in order,
  // and returns what this part gives the others.
  function tanimla(ad, gerekenler, kurucu) {
    if (tanimlar.has(ad)) throw new Error("rk4: the part " + ad + " is defined twice");
    tanimlar.set(ad, [gerekenler, kurucu]);
  }

  // What the part `ad` gives, made first if it has not been.
  function al(ad, yoldakiler = []) {
    if (yapilanlar.has(ad)) return yapilanlar.get(ad);
    if (!tanimlar.has(ad)) {
      throw new Error("rk4: no part " + ad + (yoldakiler.length ? ", which " +
                      yoldakiler[yoldakiler.length - 1] + " needs" : ""));
    }
    if (yoldakiler.includes(ad)) {
      throw new Error("rk4: the parts need each other: " + yoldakiler.concat(ad).join(", "));
    }
    const [gerekenler, kurucu] = tanimlar.get(ad);
    const verilen = kurucu(...gerekenler.map((g) => al(g, yoldakiler.concat(ad))));
    yapilanlar.set(ad, verilen);
    return verilen;
  }

  // Makes every part defined, in turns of a few milliseconds: between turns the browser can
  // paint and answer the keyboard, so that a slow phone's page is not held up by one long task.
  function baslat() {
    const adlar = [...tanimlar.keys()];
    const tur = () => {
      const baslangic = performance.now();
      while (adlar.length > 0 && performance.now() - baslangic < 8) al(adlar.shift());
      if (adlar.length > 0) setTimeout(tur, 0);
    };
    tur();
  }

  return { tanimla, al, baslat };
})();

if (typeof document !== "undefined") {
  document.addEventListener("DOMContentLoaded", () => globalThis.rk4.baslat());
}
