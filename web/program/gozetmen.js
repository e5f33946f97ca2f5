// The page's side of its worker, which it watches over. Each request is sent with a number
// and answered by its number, as protokol.js says, and each has a deadline, which a word of
// progress on it sets again:
// - a worker that misses one, fails after it said it listens, or answers with something not
//   of its request's shape (protokol.js), is stopped; what was waiting on it is rejected with
//   the kind of error that says why, and the next request starts a fresh worker;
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

// The worker `k` {w, hazir, bekleyenler: Map(no → request)} taken out of use: stopped, and
// what still waited on it handed over, each to `sonra(request)`.
function birak_isciyi(g, k, sonra) {
  if (g.isci === k) g.isci = null;
  k.w.terminate();
  const kalanlar = [...k.bekleyenler.values()];
  k.bekleyenler.clear();
  for (const b of kalanlar) {
    g.birak(b.zaman);
    sonra(b);
  }
}

// Stops the worker `k`; what still waits on it is rejected with an error of kind `tur`.
const kapat = (g, k, tur, ayrinti) =>
  birak_isciyi(g, k, (b) => b.reddet(new protokol.ProgramHatasi(tur, ayrinti)));

// The worker `k` could not start: the program runs on the page from now on, and what was
// asked of the worker is asked there.
function buraya_al(g, k) {
  g.sayfada = true;
  birak_isciyi(g, k, (b) => sayfada_iste(g, b.istek, b.ilerleme).then(b.ver, b.reddet));
}

// The deadline of the request `b` (number `no`) on the worker `k`, from now.
function sureyi_kur(g, k, no, b) {
  g.birak(b.zaman);
  const istek = protokol.ISTEKLER[b.istek.tur];
  b.zaman = g.zamanla(() => {
    if (k.bekleyenler.get(no) === b) kapat(g, k, "zaman_asimi", b.istek.tur);
  }, istek ? istek.sure : 0);
}

// What the worker `k` said.
function cevap(g, k, veri) {
  if (veri && veri.hazir) {
    k.hazir = true;
    return;
  }
  const b = veri && k.bekleyenler.get(veri.no);
  if (!b) return;  // answered already, or given up on
  const bicimsiz = (ne) => kapat(g, k, "bicim_hatasi", ne + " to " + b.istek.tur);
  if ("ilerleme" in veri) {
    if (!protokol.ilerleme_mi(veri.ilerleme)) return bicimsiz("a word of progress not of its shape");
    sureyi_kur(g, k, veri.no, b);
    b.ilerleme(...veri.ilerleme);
    return;
  }
  if (!("hata" in veri) && !protokol.yanit_mi(b.istek.tur, veri.sonuc)) {
    return bicimsiz("an answer not of its shape");
  }
  k.bekleyenler.delete(veri.no);
  g.birak(b.zaman);
  g.yer("isci");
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
  const kalanlar = [b, ...k.bekleyenler.values()];
  birak_isciyi(g, k, () => {});
  for (const d of kalanlar) {
    if (d.deneme > 0) d.reddet(hata);
    else gonder(g, d.istek, 1, d.ilerleme).then(d.ver, d.reddet);
  }
}

// A worker of its own, handed the code first; null where none starts.
function baslat(g) {
  let w;
  try {
    w = g.yeni_isci();
  } catch (neden) {
    return null;
  }
  const k = { w, hazir: false, bekleyenler: new Map() };
  w.addEventListener("message", (olay) => cevap(g, k, olay.data));
  w.addEventListener("error", (olay) => {
    if (olay && olay.preventDefault) olay.preventDefault();
    if (k.hazir) kapat(g, k, "isci_durdu", olay && olay.message);
    else buraya_al(g, k);
  });
  w.addEventListener("messageerror", () => kapat(g, k, "isci_durdu", "an answer could not be read"));
  g.isci = k;
  // No one waits on the code's compiling, and it is not asked again: a request after it
  // fails if it failed, and is asked again itself.
  yolla(g, k, { tur: "derle", kod: g.kod }, 1, () => {}).catch(() => {});
  return k;
}

// Sends `istek` to the worker `k`, with its deadline.
function yolla(g, k, istek, deneme, ilerleme) {
  return new Promise((ver, reddet) => {
    const no = ++g.sonraki_no;
    const b = { istek, ver, reddet, deneme, ilerleme, zaman: null };
    k.bekleyenler.set(no, b);
    sureyi_kur(g, k, no, b);
    try {
      k.w.postMessage(protokol.istek(no, istek.tur, istek));
    } catch (neden) {
      k.bekleyenler.delete(no);
      g.birak(b.zaman);
      reddet(new protokol.ProgramHatasi("istek_hatasi", String(neden)));
    }
  });
}

function sayfada_iste(g, istek, ilerleme) {
  return Promise.resolve().then(() => {
    if (g.burada === null) g.burada = g.sayfadaki();
    g.yer("sayfa");
    // The code is compiled once it has compiled; a failed compile is tried again.
    return istek.tur === "derle" ? g.burada(istek, ilerleme)
      : g.burada({ tur: "derle", kod: g.kod }).then(() => g.burada(istek, ilerleme));
  }).then((sonuc) => {
    if (!protokol.yanit_mi(istek.tur, sonuc)) {
      throw new protokol.ProgramHatasi("bicim_hatasi", "an answer not of its shape to " + istek.tur);
    }
    return sonuc;
  }).catch((neden) => {
    if (neden instanceof protokol.ProgramHatasi) throw neden;
    throw new protokol.ProgramHatasi("derlenemedi", String(neden));
  });
}

function gonder(g, istek, deneme, ilerleme) {
  if (g.sayfada) return sayfada_iste(g, istek, ilerleme);
  const k = g.isci || baslat(g);
  if (k === null) {
    g.sayfada = true;
    return sayfada_iste(g, istek, ilerleme);
  }
  return yolla(g, k, istek, deneme, ilerleme);
}

// The supervisor: {iste(istek, ilerleme) (the promise of its answer; `ilerleme` is told of
// each word of progress), hazirla() (the worker started, and the code compiled there, before
// anything is asked)}.
export function gozetmen({ yeni_isci, kod, sayfadaki, yer = () => {},
                           zamanla = (f, ms) => setTimeout(f, ms), birak = (z) => clearTimeout(z) }) {
  const g = { yeni_isci, kod, sayfadaki, yer, zamanla, birak,
              isci: null,      // the worker now in use
              burada: null,    // the way to ask on the page, once the program runs there
              sayfada: false, sonraki_no: 0 };
  return {
    iste: (istek, ilerleme = () => {}) => gonder(g, istek, 0, ilerleme),
    hazirla() {
      if (g.sayfada) sayfada_iste(g, { tur: "derle", kod }).catch(() => {});
      else if (g.isci === null && baslat(g) === null) {
        g.sayfada = true;
        sayfada_iste(g, { tur: "derle", kod }).catch(() => {});
      }
    },
  };
}
