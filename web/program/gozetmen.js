// The page's side of its worker, which it watches over. Each request is sent with a number
// and answered by its number, as protokol.js says, and each has a deadline:
// - a worker that misses one, or fails after it said it listens, is stopped; what was waiting
//   on it is rejected with the kind of error that says why, and the next request starts a
//   fresh worker;
// - a worker that cannot start at all (no Worker, one refused, or one that fails before it
//   listens) is the only reason to run the program on the page itself, and then everything
//   still waiting is asked again there;
// - a request that fails because the program's code could not be compiled or instantiated
//   is asked once more, in a fresh worker; failing there too, it is rejected;
// - nothing failed is kept: every new worker is handed the code again.
// It touches no document: `yeni_isci` makes a worker (or throws where none starts),
// `sayfadaki` gives the way to ask the program on the page, and the timer is the page's or
// a test's.

import * as protokol from "./protokol.js";

export function gozetmen({ yeni_isci, kod, sayfadaki, yer = () => {},
                           zamanla = (f, ms) => setTimeout(f, ms), birak = (z) => clearTimeout(z) }) {
  let isci = null;     // the worker now in use: {w, hazir, bekleyenler: Map(no → request)}
  let burada = null;   // the way to ask on the page, once the program runs there
  let sayfada = false;
  let sonraki_no = 0;

  // Stops the worker `k`; what still waits on it is rejected with an error of kind `tur`.
  function kapat(k, tur, ayrinti) {
    if (isci === k) isci = null;
    k.w.terminate();
    const kalanlar = [...k.bekleyenler.values()];
    k.bekleyenler.clear();
    for (const b of kalanlar) {
      birak(b.zaman);
      b.reddet(new protokol.ProgramHatasi(tur, ayrinti));
    }
  }

  // The worker `k` could not start: the program runs on the page from now on, and what was
  // asked of the worker is asked there.
  function buraya_al(k) {
    if (isci === k) isci = null;
    k.w.terminate();
    sayfada = true;
    const kalanlar = [...k.bekleyenler.values()];
    k.bekleyenler.clear();
    for (const b of kalanlar) {
      birak(b.zaman);
      sayfada_iste(b.istek).then(b.ver, b.reddet);
    }
  }

  function cevap(k, veri) {
    if (veri && veri.hazir) {
      k.hazir = true;
      return;
    }
    const b = veri && k.bekleyenler.get(veri.no);
    if (!b) return;  // answered already, or given up on
    k.bekleyenler.delete(veri.no);
    birak(b.zaman);
    yer("isci");
    if (!("hata" in veri)) {
      b.ver(veri.sonuc);
      return;
    }
    const hata = protokol.hatayi_oku(veri.hata);
    if (hata.tur !== "derlenemedi" || b.deneme > 0) {
      b.reddet(hata);
      return;
    }
    // The code did not compile or instantiate there: this request, and every other still
    // waiting there, once more in a fresh worker.
    if (isci === k) isci = null;
    k.w.terminate();
    const kalanlar = [b, ...k.bekleyenler.values()];
    k.bekleyenler.clear();
    for (const d of kalanlar) {
      birak(d.zaman);
      if (d.deneme > 0) d.reddet(hata);
      else gonder(d.istek, 1).then(d.ver, d.reddet);
    }
  }

  // A worker of its own, handed the code first; null where none starts.
  function baslat() {
    let w;
    try {
      w = yeni_isci();
    } catch (neden) {
      return null;
    }
    const k = { w, hazir: false, bekleyenler: new Map() };
    w.addEventListener("message", (olay) => cevap(k, olay.data));
    w.addEventListener("error", (olay) => {
      if (olay && olay.preventDefault) olay.preventDefault();
      if (k.hazir) kapat(k, "isci_durdu", olay && olay.message);
      else buraya_al(k);
    });
    w.addEventListener("messageerror", () => kapat(k, "isci_durdu", "an answer could not be read"));
    isci = k;
    // No one waits on the code's compiling, and it is not asked again: a request after it
    // fails if it failed, and is asked again itself.
    yolla(k, { tur: "derle", kod }, 1).catch(() => {});
    return k;
  }

  // Sends `istek` to the worker `k`, with its deadline.
  function yolla(k, istek, deneme) {
    return new Promise((ver, reddet) => {
      const no = ++sonraki_no;
      const b = { istek, ver, reddet, deneme, zaman: null };
      k.bekleyenler.set(no, b);
      b.zaman = zamanla(() => {
        if (k.bekleyenler.get(no) === b) kapat(k, "zaman_asimi", istek.tur);
      }, protokol.ISTEKLER[istek.tur] ? protokol.ISTEKLER[istek.tur].sure : 0);
      try {
        k.w.postMessage(protokol.istek(no, istek.tur, istek));
      } catch (neden) {
        k.bekleyenler.delete(no);
        birak(b.zaman);
        reddet(new protokol.ProgramHatasi("istek_hatasi", String(neden)));
      }
    });
  }

  function sayfada_iste(istek) {
    return Promise.resolve().then(() => {
      if (burada === null) burada = sayfadaki();
      yer("sayfa");
      // The code is compiled once it has compiled; a failed compile is tried again.
      return istek.tur === "derle" ? burada(istek)
        : burada({ tur: "derle", kod }).then(() => burada(istek));
    }).catch((neden) => {
      if (neden instanceof protokol.ProgramHatasi) throw neden;
      throw new protokol.ProgramHatasi("derlenemedi", String(neden));
    });
  }

  function hazirla_sayfada() {
    sayfada = true;
    sayfada_iste({ tur: "derle", kod }).catch(() => {});
  }

  function gonder(istek, deneme = 0) {
    if (sayfada) return sayfada_iste(istek);
    const k = isci || baslat();
    if (k === null) {
      sayfada = true;
      return sayfada_iste(istek);
    }
    return yolla(k, istek, deneme);
  }

  return {
    iste: (istek) => gonder(istek),
    // The worker started, and the code compiled there, before anything is asked.
    hazirla() {
      if (sayfada) sayfada_iste({ tur: "derle", kod }).catch(() => {});
      else if (isci === null && baslat() === null) hazirla_sayfada();
    },
  };
}
