// The console as a state machine, apart from drawing it (konsol.js draws it). A run of the
// program cannot stop halfway to wait for the keyboard here, so it is run whole each time,
// with everything entered so far as its standard input; where it tries to read beyond that,
// a console would have kept it waiting, and the console waits for the next line.
//
// Its stages: "calisiyor" (a run is being made), "bekliyor" (the program waits for a line),
// "duraklatildi" (the table is written and PAUSE waits for a key), "bitti". What is typed is
// the line on the text box (kutu) until Enter gives it to the program, as a console's line
// discipline does. What is entered is kept as the pieces a terminal's reads return: each
// line, and what Ctrl-D gives without an end-of-line. All the lines entered at once (a paste
// of many lines) go to the program in one run, not one run per line: a run reads as many of
// them as it needs, each read returning at most one piece, as from a terminal.
//
// gecis(durum, olay) gives the next state and what is to be done (isler), each a row:
// {tur: "calistir", calisma, parcalar, dosya_sonu}: run the program with the pieces on its
//   standard input, and answer with {tur: "calisti"} or {tur: "hata"} for that calisma;
// {tur: "duyur", ad, ayrinti}: announce "basladi", "tablo" (the whole output) or "bitti";
// {tur: "odak", hedef}: "klavye" (the console) or "yeniden" (the button for a new run);
// {tur: "kaydir", tus}: a key that only scrolls the view.

import { HATALAR } from "../program/protokol.js";

// Keys at the final wait that only move the view, as they would a terminal's window.
export const KAYDIRMA_TUSLARI = ["PageDown", "PageUp", "Home", "End", "ArrowDown", "ArrowUp",
                                 "ArrowRight", "ArrowLeft"];
// Keys that, held alone, are no key press at a console's PAUSE.
export const DEGISTIRICILER = ["Shift", "Control", "Alt", "Meta", "AltGraph", "CapsLock"];

export const ilk_durum = () => ({
  asama: "", calisma: 0, parcalar: [], okunan: 0, kutu: "", dosya_sonu: false,
  once: "", sonra: "", son_satir: "", cikis_durumu: null, hata: null,
});

const calistir = (d) => ({ tur: "calistir", calisma: d.calisma, parcalar: d.parcalar.slice(),
                           dosya_sonu: d.dosya_sonu });

// Gives the program the complete lines on the text box, all of them in one run.
function satirlari_ver(d, isler) {
  const son = d.kutu.lastIndexOf("\n");
  if (son < 0) return d;
  const satirlar = d.kutu.slice(0, son + 1).match(/[^\n]*\n/g);
  const yeni = Object.assign({}, d, { asama: "calisiyor", parcalar: d.parcalar.concat(satirlar),
                                      kutu: d.kutu.slice(son + 1) });
  isler.push(calistir(yeni));
  return yeni;
}

function bitir(d, isler, hedef) {
  isler.push({ tur: "duyur", ad: "bitti", ayrinti: d.cikis_durumu });
  if (hedef) isler.push({ tur: "odak", hedef });
  return Object.assign({}, d, { asama: "bitti", kutu: "", sonra: d.sonra + d.son_satir, son_satir: "" });
}

// What each event does, by stage: (durum, olay, isler) → durum.
const OLAYLAR = {
  basla: (d, o, isler) => {
    const yeni = Object.assign(ilk_durum(), { asama: "calisiyor", calisma: d.calisma + 1 });
    isler.push({ tur: "duyur", ad: "basladi" }, calistir(yeni));
    return yeni;
  },

  // The text box now holds `metin`.
  yazildi: (d, o, isler) => {
    if (d.asama === "bekliyor") return satirlari_ver(Object.assign({}, d, { kutu: o.metin }), isler);
    if (d.asama === "calisiyor") return Object.assign({}, d, { kutu: o.metin });
    if (d.asama === "duraklatildi" && o.metin !== "") return bitir(d, isler, null);
    return Object.assign({}, d, { kutu: d.asama === "" ? o.metin : "" });
  },

  enter: (d, o, isler) => OLAYLAR.yazildi(d, { metin: d.kutu + "\n" }, isler),

  // Ctrl-D gives the program what is on the line without an end-of-line, as a Unix console
  // does; on an empty line, that is the end of input.
  ctrl_d: (d, o, isler) => {
    if (d.asama !== "bekliyor") return d;
    const yeni = Object.assign({}, d, {
      asama: "calisiyor", kutu: "", dosya_sonu: d.kutu === "",
      parcalar: d.kutu === "" ? d.parcalar : d.parcalar.concat([d.kutu]),
    });
    isler.push(calistir(yeni));
    return yeni;
  },

  // A run's answer: {calisma, once (what it wrote before its first read), sonra (the rest),
  // okunan (how many pieces it read from, whole or in part), fazlasini_istedi, durum}.
  calisti: (d, o, isler) => {
    if (o.calisma !== d.calisma || d.asama !== "calisiyor") return d;
    if (o.fazlasini_istedi) {
      return satirlari_ver(Object.assign({}, d, { asama: "bekliyor", once: o.once, okunan: o.okunan }),
                           isler);
    }
    // The table is written with PAUSE's message; the end-of-line that follows the key is
    // held back until the key comes. What was entered beyond what the program read, and what
    // is on the line, is, as on a console, the key PAUSE waits for.
    const son_satir = o.sonra.endsWith("\n") ? "\n" : "";
    let yeni = Object.assign({}, d, {
      asama: "duraklatildi", once: o.once, okunan: o.okunan, son_satir,
      sonra: o.sonra.slice(0, o.sonra.length - son_satir.length), cikis_durumu: o.durum,
    });
    isler.push({ tur: "duyur", ad: "tablo", ayrinti: o.once + o.sonra });
    if (yeni.okunan < yeni.parcalar.length || yeni.kutu !== "") yeni = bitir(yeni, isler, null);
    return yeni;
  },

  // A run that failed: the kind of error (protokol.js) is said, and the focus goes to the
  // button for a new run.
  hata: (d, o, isler) => {
    if (o.calisma !== d.calisma || d.asama === "bitti") return d;
    isler.push({ tur: "odak", hedef: "yeniden" });
    return Object.assign({}, d, { asama: "bitti", kutu: "", hata: HATALAR[o.hata] ? o.hata : "istek_hatasi" });
  },

  // A key, at the final wait: any but a modifier held alone ends it, as at a console's PAUSE,
  // and the focus stays where it is, so that the next Enter does nothing; Tab ends it too,
  // and goes on to the button for a new run. Keys that only scroll, scroll.
  tus: (d, o, isler) => {
    if (d.asama !== "duraklatildi" || DEGISTIRICILER.includes(o.tus)) return d;
    if (KAYDIRMA_TUSLARI.includes(o.tus)) {
      isler.push({ tur: "kaydir", tus: o.tus });
      return d;
    }
    return bitir(d, isler, o.tus === "Tab" ? "yeniden" : null);
  },

  // A click or tap on the console: at the final wait, the key (a phone may have no keyboard
  // up); before it, the console takes the keyboard.
  dokunma: (d, o, isler) => {
    if (d.asama === "duraklatildi") return bitir(d, isler, null);
    if (d.asama !== "bitti") isler.push({ tur: "odak", hedef: "klavye" });
    return d;
  },
};

export function gecis(durum, olay) {
  const isler = [];
  const f = OLAYLAR[olay.tur];
  return { durum: f ? f(durum, olay, isler) : durum, isler };
}

// What the console shows: the program's words before its first read, the echo of what was
// entered (as much as the program read, once it has ended) and of the line being typed, the
// cursor, the rest of what it wrote, and the status line.
export function gorunum(d) {
  const okundu = d.asama === "duraklatildi" || d.asama === "bitti" ? d.parcalar.slice(0, d.okunan)
                                                                    : d.parcalar;
  const durum_metni = d.hata
    ? "Program çalıştırılamadı. " + HATALAR[d.hata] + " Yeniden çalıştırmayı deneyin; olmazsa " +
      "sayfayı yeniden yükleyin ya da başka bir tarayıcı kullanın."
    : d.asama === "bitti"
      ? "Program sona erdi. Çıkış durumu " + d.cikis_durumu +
        (d.cikis_durumu === 1 ? ": bu, programın olağan sonudur." : ".")
      : "";
  return {
    once: d.once,
    yanki: okundu.join("") + (d.asama === "bekliyor" || d.asama === "calisiyor" ? d.kutu : ""),
    imlec: d.asama === "bekliyor" || d.asama === "calisiyor",
    sonra: d.sonra,
    durum_metni,
    yeniden: d.asama === "bitti",
  };
}

// The pieces as the bytes of standard input, with where each ends: {girdi, sinirlar}.
export function parcalari_kodla(parcalar, kodlayici = new TextEncoder()) {
  const baytlar = parcalar.map((p) => kodlayici.encode(p));
  const girdi = new Uint8Array(baytlar.reduce((t, b) => t + b.length, 0));
  const sinirlar = [];
  let yer = 0;
  for (const b of baytlar) {
    girdi.set(b, yer);
    yer += b.length;
    sinirlar.push(yer);
  }
  return { girdi, sinirlar };
}

// How many pieces a run read from, whole or in part, having read `okunan` bytes: those that
// begin before it.
export const okunan_parcalar = (sinirlar, okunan) =>
  sinirlar.filter((son, i) => (i === 0 ? 0 : sinirlar[i - 1]) < okunan).length;

// An echo longer than this is shown as its start and its end, the rest left out of the
// layout (though not out of the transcript's text): laying out a megabyte of wrapped text
// would hold the page up for seconds, and nobody reads it.
export const YANKI_SINIRI = 4096;

// Bytes as text, one character per byte, as a console with the program's ASCII shows them.
export function metin(baytlar) {
  let s = "";
  for (let i = 0; i < baytlar.length; i += 8192) {
    s += String.fromCharCode.apply(null, baytlar.subarray(i, i + 8192));
  }
  return s;
}

// The line being typed lives in the hidden text box; one longer than this (pasted, most
// likely) is held by the page but for its last KUTU_SONU characters, which the box keeps
// for editing: a text box holding a megabyte costs a tenth of a second each frame.
export const KUTU_SINIRI = 4096;
export const KUTU_SONU = 1024;

// The line `kutu` as the page holds it: [what the box leaves out at its start, the box].
export const kutu_parcalari = (kutu) => (kutu.length <= KUTU_SINIRI ? ["", kutu]
  : [kutu.slice(0, kutu.length - KUTU_SONU), kutu.slice(kutu.length - KUTU_SONU)]);

// Text put in the box where its selection is: what the box then holds.
export const yerine_koy = (deger, bas, son, metin) => deger.slice(0, bas) + metin + deger.slice(son);

// The echo as shown: [shown start, left out, shown end].
export const yanki_parcalari = (yanki) => (yanki.length <= YANKI_SINIRI ? [yanki, "", ""]
  : [yanki.slice(0, YANKI_SINIRI / 2), yanki.slice(YANKI_SINIRI / 2, yanki.length - YANKI_SINIRI / 2),
     yanki.slice(yanki.length - YANKI_SINIRI / 2)]);
