// The console: rk4 compiled to WebAssembly, shown as a console shows it. What it does is the
// state machine of konsol_durumu.js; this part only hands it the keyboard's events, carries
// out what it asks (a run in the page's worker, an announcement, the focus) and draws it.
// Its final wait is PAUSE, carried out by the page: the message is the program's, the key is
// the page's to wait for.
//
// The console announces what happens (olaylar): "basladi", "tablo" with the printed rows,
// "bitti"; the table view, the plot and the rest listen.

import { oge } from "../sayfa_araclari/oge.js";
import * as olaylar from "./olaylar.js";
import * as program from "./program_baglantisi.js";
import * as tablo_okuma from "../cekirdek/tablo_okuma.js";
import * as k from "./konsol_durumu.js";
import * as gizlilik from "./gizlilik.js";

// The moment of a run's answer, question or table, on the page's timeline for a benchmark:
// each name's last only, so that run after run keeps one mark of each.
function zamani_isaretle(ad) {
  performance.clearMarks(ad);
  performance.mark(ad);
}

// The transcript's parts: what the program wrote before reading, the echo of what is typed
// with the cursor after it, then the rest of the program's output. The first two wrap where
// the console is narrower than their lines, so that the question reads whole on a phone;
// the table keeps its lines and scrolls sideways.
function cizici({ dokum, durum_satiri, yeniden }) {
  let parca = null;
  let soru = null;
  let onceki = null;

  function yeni_dokum() {
    parca = {
      once: document.createTextNode(""),
      yanki: [document.createTextNode(""), oge("span", { class: "atlanan", hidden: "" }),
              document.createTextNode("")],
      not: oge("span", { class: "atlanan-notu" }),
      imlec: oge("span", { class: "imlec" }),
      sonra: document.createTextNode(""),
    };
    const yanki = oge("span", { class: "yanki" });
    yanki.append(parca.yanki[0], parca.yanki[1], parca.not, parca.yanki[2]);
    soru = oge("span", { class: "sarilir" });
    soru.append(parca.once, yanki, parca.imlec);
    dokum.replaceChildren(soru, parca.sonra);
    onceki = null;
  }

  // Draws the view, changing only what changed.
  return function ciz(g, yeni_calisma) {
    if (yeni_calisma || parca === null) yeni_dokum();
    const o = onceki || {};
    if (g.once !== o.once) parca.once.data = g.once;
    if (g.yanki !== o.yanki) {
      const [bas, atlanan, son] = k.yanki_parcalari(g.yanki);
      parca.yanki[0].data = bas;
      parca.yanki[1].textContent = atlanan;
      parca.yanki[2].data = son;
      // Said by the styles, so that the transcript's text stays what was typed.
      parca.not.dataset.not = atlanan ? " … (" + atlanan.length + " karakter gösterilmiyor) … " : "";
    }
    if (g.imlec !== o.imlec) {
      if (g.imlec) soru.append(parca.imlec);
      else parca.imlec.remove();
    }
    if (g.sonra !== o.sonra) parca.sonra.data = g.sonra;
    if (g.durum_metni !== o.durum_metni) durum_satiri.textContent = g.durum_metni;
    if (g.yeniden !== o.yeniden) yeniden.hidden = !g.yeniden;
    if (g.imlec && o.imlec && g.yanki !== o.yanki) {
      parca.imlec.scrollIntoView({ block: "nearest", inline: "nearest" });
    }
    onceki = g;
  };
}

// The console's elements.
const ogeler = () => ({
  ekran: document.getElementById("ekran"), dokum: document.getElementById("dokum"),
  klavye: document.getElementById("klavye"), durum_satiri: document.getElementById("durum"),
  yeniden: document.getElementById("yeniden"), ipucu: document.getElementById("kaydirma-ipucu"),
});

// What the state machine asks for, one row each; `isle` takes the events that answer it.
function is_yapici(e, isle) {
  const KAYDIR = {
    PageDown: () => window.scrollBy(0, window.innerHeight * 0.9),
    PageUp: () => window.scrollBy(0, -window.innerHeight * 0.9),
    Home: () => window.scrollTo(0, 0),
    End: () => window.scrollTo(0, document.documentElement.scrollHeight),
    ArrowDown: () => window.scrollBy(0, 40),
    ArrowUp: () => window.scrollBy(0, -40),
    ArrowRight: () => { e.ekran.scrollLeft += 40; },
    ArrowLeft: () => { e.ekran.scrollLeft -= 40; },
  };
  return {
    calistir(is) {
      const kodlu = k.parcalari_kodla(is.parcalar);
      if (is.parcalar.length > 0) zamani_isaretle("rk4-yanit");
      program.calistir(kodlu.girdi, is.dosya_sonu, kodlu.sinirlar).then((sonuc) => {
        isle({ tur: "calisti", calisma: is.calisma,
               once: k.metin(sonuc.cikti.subarray(0, sonuc.okumadan_once)),
               sonra: k.metin(sonuc.cikti.subarray(sonuc.okumadan_once)),
               okunan: k.okunan_parcalar(kodlu.sinirlar, sonuc.okunan),
               fazlasini_istedi: sonuc.fazlasini_istedi, durum: sonuc.durum });
      }, (neden) => {
        // The engine's own words are for a developer's console, not the student's.
        if (typeof console !== "undefined") console.info("rk4:", neden && neden.message);
        isle({ tur: "hata", calisma: is.calisma, hata: neden && neden.tur });
      });
    },
    duyur(is) {
      if (is.ad === "tablo") olaylar.duyur("tablo", tablo_okuma.coz(is.ayrinti));
      else olaylar.duyur(is.ad, is.ayrinti);
    },
    odak(is) {
      if (is.hedef === "yeniden") e.yeniden.focus();
      else e.klavye.focus({ preventScroll: true });
    },
    kaydir: (is) => KAYDIR[is.tus](),
  };
}

// What the page does around a change of stage: the view's place, the focus for the answer,
// and the marks the bench reads.
function yerlestir(e, onceki, durum, olay) {
  if (olay.tur === "basla") {
    e.ipucu.hidden = true;
    // Back to the console's left edge for a new run; the first has not moved (and asking the
    // layout now would hold the page's first paint up).
    if (onceki.asama !== "") e.ekran.scrollLeft = 0;
  }
  if (onceki.asama === "calisiyor" && durum.asama === "bekliyor" && !onceki.once) {
    // The question is up: the keyboard's focus lays the page out, in a task of its own;
    // but not away from a box the student is typing in (an assignment's number, say).
    setTimeout(() => {
      zamani_isaretle("rk4-soru");
      const a = document.activeElement;
      const yaziyor = a && a !== e.klavye && a.matches && a.matches("input, textarea, select");
      if (e.dokum.dataset.asama === "bekliyor" && !yaziyor) e.klavye.focus({ preventScroll: true });
    }, 0);
  }
  if (durum.asama === "duraklatildi" ||
      (onceki.asama === "calisiyor" && durum.asama === "bitti" && !durum.hata)) {
    // The console's last line in view, and under it, where the console scrolls sideways (on
    // a phone), the line with the way to the table.
    e.ekran.scrollLeft = 0;
    e.ipucu.hidden = e.ekran.scrollWidth <= e.ekran.clientWidth;
    const kutu = (e.ipucu.hidden ? e.ekran : e.ipucu).getBoundingClientRect();
    if (kutu.bottom > window.innerHeight) window.scrollBy(0, kutu.bottom - window.innerHeight + 8);
    zamani_isaretle("rk4-tablo");
  }
}

// Text put in at once, a paste above all, is handed over by the page itself: the browser's
// own editing of a text box takes the better part of a second for a megabyte, or for a
// thousand lines. A short insertion, a phone keyboard's word, is the box's own.
function yapistirmayi_dinle(klavye, konsol, isle) {
  const metni_koy = (olay, metin) => {
    if (!olay.cancelable || typeof metin !== "string" ||
        (metin.length < 256 && !metin.includes("\n"))) return;
    olay.preventDefault();
    isle({ tur: "yazildi", metin: konsol.on_ek + k.yerine_koy(klavye.value, klavye.selectionStart,
                                                             klavye.selectionEnd, metin) });
  };
  klavye.addEventListener("paste", (olay) => {
    metni_koy(olay, olay.clipboardData && olay.clipboardData.getData("text/plain"));
  });
  klavye.addEventListener("beforeinput", (olay) => {
    if (["insertText", "insertFromPaste", "insertReplacementText", "insertFromDrop"]
      .includes(olay.inputType)) {
      metni_koy(olay, olay.data !== null ? olay.data
        : olay.dataTransfer && olay.dataTransfer.getData("text/plain"));
    }
  });
}

// The keys: at the final wait every key but a modifier held alone is the state machine's (it
// is the key PAUSE waits for, or one that only scrolls); Enter while the program waits or
// runs, and Ctrl-D while it waits. The console's box itself can have the focus, for a
// keyboard to scroll it: there the final wait's keys work as in the text box, and typing
// goes on in the hidden text box.
function tuslari_dinle(klavye, ekran, konsol, isle) {
  const tusa_bak = (olay) => {
    if (k.DEGISTIRICILER.includes(olay.key)) return;
    olay.preventDefault();
    isle({ tur: "tus", tus: olay.key });
  };
  const asama = () => konsol.durum.asama;
  klavye.addEventListener("keydown", (olay) => {
    if (asama() === "duraklatildi") {
      tusa_bak(olay);
    } else if (olay.key === "Enter" && (asama() === "bekliyor" || asama() === "calisiyor")) {
      olay.preventDefault();
      isle({ tur: "enter" });
    } else if (olay.key === "d" && olay.ctrlKey && !olay.altKey && !olay.metaKey &&
               asama() === "bekliyor") {
      olay.preventDefault();
      isle({ tur: "ctrl_d" });
    }
  });
  ekran.addEventListener("keydown", (olay) => {
    if (asama() === "duraklatildi") {
      tusa_bak(olay);
    } else if (asama() === "bekliyor" && olay.key.length === 1 && !olay.ctrlKey &&
               !olay.metaKey && !olay.altKey) {
      klavye.focus({ preventScroll: true });
    }
  });
}

// The keyboard, the mouse and a finger, as events for the state machine. Every key goes to
// the hidden text box, which holds the line being typed (of a long line, its end: `konsol.on_ek`
// is the rest); the transcript shows it as the console's echo.
function dinle(e, konsol, isle) {
  const { klavye, ekran } = e;
  klavye.addEventListener("input", () => isle({ tur: "yazildi", metin: konsol.on_ek + klavye.value }));
  yapistirmayi_dinle(klavye, konsol, isle);
  tuslari_dinle(klavye, ekran, konsol, isle);
  // A click or tap on the console, but not one that selects text to copy.
  ekran.addEventListener("click", () => {
    if (String(window.getSelection()) === "") isle({ tur: "dokunma" });
  });
  klavye.addEventListener("focus", () => ekran.classList.add("odakta"));
  klavye.addEventListener("blur", () => ekran.classList.remove("odakta"));
  e.yeniden.addEventListener("click", () => isle({ tur: "basla" }));
}

// What the console shows, with the table's rows after the first left out where answer-first
// keeps them off the page.
function gorunumu(durum) {
  const g = k.gorunum(durum);
  g.sonra = gizlilik.dokumden(g.sonra);
  return g;
}

// Sets the console up and starts the first run.
export function kur() {
  const e = ogeler();
  const ciz = cizici(e);
  const konsol = { durum: k.ilk_durum(), on_ek: "" };
  // The console needs the script: without it, only the introduction and a sentence show.
  for (const o of document.querySelectorAll(".betikle")) o.hidden = false;

  // An event for the state machine: the next state drawn, then what it asks done.
  function isle(olay) {
    const onceki = konsol.durum;
    const { durum, isler } = k.gecis(onceki, olay);
    konsol.durum = durum;
    const [bas, kutuda] = k.kutu_parcalari(durum.kutu);
    konsol.on_ek = bas;
    if (e.klavye.value !== kutuda) e.klavye.value = kutuda;
    ciz(gorunumu(durum), olay.tur === "basla");
    e.dokum.dataset.asama = durum.asama;
    yerlestir(e, onceki, durum, olay);
    for (const is of isler) ISLER[is.tur](is);
  }
  const ISLER = is_yapici(e, isle);

  dinle(e, konsol, isle);
  gizlilik.dinle(() => ciz(gorunumu(konsol.durum), false));
  // A student's own problem chosen: a new run, of it.
  olaylar.dinle("problem", () => isle({ tur: "basla" }));
  isle({ tur: "basla" });
}
