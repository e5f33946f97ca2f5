// The console: rk4 compiled to WebAssembly, shown as a console shows it.
//
// A run of the program cannot stop halfway to wait for the keyboard here, so it is run whole
// each time, with what has been typed so far as its standard input. The first run, with
// nothing typed, shows what the program writes before it reads: the banner and the question.
// After each line the student enters, the program runs again with all lines entered so far.
// When it tries to read beyond them, a console would have kept it waiting for more: the page
// goes on waiting for the next line and the run is dropped. Otherwise the run is the one the
// console would show, and the page shows the rest of what it wrote. Its final wait is PAUSE,
// carried out by the page: the message is the program's, the key is the page's to wait for.
// The runs themselves are made in the page's worker (yurutucu.js); the console shows them.
//
// The console announces what happens (olaylar): "basladi", "tablo" with the printed rows,
// "bitti"; the table view, the plot and the rest listen.

import { oge } from "./oge.js";
import * as olaylar from "./olaylar.js";
import * as yurutucu from "./yurutucu.js";
import * as cozumleme from "./cozumleme.js";

// Sets the console up and starts the first run.
export function kur() {
  const ekran = document.getElementById("ekran");
  const dokum = document.getElementById("dokum");
  const klavye = document.getElementById("klavye");
  const durum_satiri = document.getElementById("durum");
  const yeniden = document.getElementById("yeniden");
  const ipucu = document.getElementById("kaydirma-ipucu");
  const kodlayici = new TextEncoder();

  // The console needs the script: without it, only the introduction and a sentence show.
  for (const o of document.querySelectorAll(".betikle")) o.hidden = false;

  // Bytes as text, one character per byte, as a console with the program's ASCII shows them.
  function metin(baytlar) {
    let s = "";
    for (let i = 0; i < baytlar.length; i += 8192) {
      s += String.fromCharCode.apply(null, baytlar.subarray(i, i + 8192));
    }
    return s;
  }

  // The transcript: what the program wrote before reading, the echo of what is typed with
  // the cursor after it, then the rest of the program's output. The first two wrap where
  // the console is narrower than their lines, so that the question reads whole on a phone;
  // the table keeps its lines and scrolls sideways.
  const parca = { once: null, yanki: null, imlec: null, sonra: null };

  // The run: its stage, what has been entered so far (given to the program), the end-of-line
  // the program writes after PAUSE's key, and its exit status. The stage is also shown on the
  // transcript, as its data-asama, where the tests read it.
  const calisma = { asama: "", girilen: "", son_satir: "", bitis_durumu: null };

  function asamaya_gec(yeni) {
    calisma.asama = yeni;
    dokum.dataset.asama = yeni;
  }

  function yeni_dokum() {
    parca.once = document.createTextNode("");
    parca.yanki = oge("span", { class: "yanki" });
    parca.imlec = oge("span", { class: "imlec" });
    parca.sonra = document.createTextNode("");
    const soru = oge("span", { class: "sarilir" });
    soru.append(parca.once, parca.yanki, parca.imlec);
    dokum.replaceChildren(soru, parca.sonra);
  }

  function yankiyi_goster() {
    parca.yanki.textContent = calisma.girilen + klavye.value;
    parca.imlec.scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  function basla() {
    const ilk_calisma = calisma.asama === "";
    yeni_dokum();
    calisma.girilen = "";
    klavye.value = "";
    asamaya_gec("calisiyor");
    durum_satiri.textContent = "";
    yeniden.hidden = true;
    ipucu.hidden = true;
    // Back to the console's left edge for a new run; the first has not moved (and asking the
    // layout now would hold the page's first paint up).
    if (!ilk_calisma) ekran.scrollLeft = 0;
    olaylar.duyur("basladi");
    yurutucu.calistir(new Uint8Array(0), false).then((sonuc) => {
      parca.once.data = metin(sonuc.cikti.subarray(0, sonuc.okumadan_once));
      // The keyboard's focus lays the page out: in a task of its own, after the program's.
      setTimeout(() => {
        performance.mark("rk4-soru");
        asamaya_gec("bekliyor");
        klavye.focus({ preventScroll: true });
        satirlari_ver();
      }, 0);
    }, hatayi_goster);
  }

  // Gives the program `yeni` after what it had, and runs it. `dosya_sonu`: nothing follows,
  // as after Ctrl-D on an empty line.
  function ver(yeni, dosya_sonu) {
    performance.mark("rk4-yanit");
    calisma.girilen += yeni;
    asamaya_gec("calisiyor");
    yankiyi_goster();
    yurutucu.calistir(kodlayici.encode(calisma.girilen), dosya_sonu).then((sonuc) => {
      if (sonuc.fazlasini_istedi) {
        asamaya_gec("bekliyor");
        satirlari_ver();
      } else {
        duraklat(sonuc);
      }
    }, hatayi_goster);
  }

  // Gives the program the next complete line typed or pasted, as a console does.
  function satirlari_ver() {
    const son = klavye.value.indexOf("\n");
    if (son < 0) {
      yankiyi_goster();
      return;
    }
    const satir = klavye.value.slice(0, son + 1);
    klavye.value = klavye.value.slice(son + 1);
    ver(satir, false);
  }

  // The program has written its table and PAUSE's message: the page holds back the
  // end-of-line that follows the key, and waits for one. The printed rows are announced; the
  // waiting line stays in view, as a terminal keeps its last line.
  function duraklat(sonuc) {
    const geri = metin(sonuc.cikti.subarray(sonuc.okumadan_once));
    calisma.son_satir = geri.endsWith("\n") ? "\n" : "";
    parca.sonra.data = geri.slice(0, geri.length - calisma.son_satir.length);
    parca.imlec.remove();
    parca.yanki.textContent = calisma.girilen;
    calisma.bitis_durumu = sonuc.durum;
    asamaya_gec("duraklatildi");
    olaylar.duyur("tablo", cozumleme.coz(metin(sonuc.cikti)));
    ekran.scrollLeft = 0;
    ipucu.hidden = ekran.scrollWidth <= ekran.clientWidth;
    son_satiri_goster();
    performance.mark("rk4-tablo");
    // What was typed beyond the answer's line is, as on a console, the key PAUSE waits for.
    if (klavye.value !== "") bitir();
  }

  // The console's last line in view, and under it, where the console scrolls sideways (on a
  // phone), the line with the way to the table.
  function son_satiri_goster() {
    const kutu = (ipucu.hidden ? ekran : ipucu).getBoundingClientRect();
    if (kutu.bottom > window.innerHeight) window.scrollBy(0, kutu.bottom - window.innerHeight + 8);
  }

  function bitir() {
    asamaya_gec("bitti");
    klavye.value = "";
    parca.sonra.data += calisma.son_satir;
    durum_satiri.textContent = "Program sona erdi. Çıkış durumu " + calisma.bitis_durumu +
      (calisma.bitis_durumu === 1 ? ": bu, programın olağan sonudur." : ".");
    yeniden.hidden = false;
    yeniden.focus();
    olaylar.duyur("bitti", calisma.bitis_durumu);
  }

  function hatayi_goster(neden) {
    asamaya_gec("bitti");
    durum_satiri.textContent = "Program çalıştırılamadı: " + neden;
    yeniden.hidden = false;
  }

  // The keyboard. Every key goes to the hidden text box, which holds the line being typed;
  // the transcript shows it as the console's echo. What a change of the text box does, by
  // the stage of the run:
  const YAZINCA = {
    bekliyor: satirlari_ver,
    calisiyor: yankiyi_goster,
    duraklatildi: () => { if (klavye.value !== "") bitir(); },
    bitti: () => { klavye.value = ""; },
  };
  klavye.addEventListener("input", () => YAZINCA[calisma.asama]());

  // Keys that only move the view: at the final wait they scroll the page, or the console
  // sideways, as they would a terminal's window, and are not the key it waits for.
  const KAYDIRMA = {
    PageDown: () => window.scrollBy(0, window.innerHeight * 0.9),
    PageUp: () => window.scrollBy(0, -window.innerHeight * 0.9),
    Home: () => window.scrollTo(0, 0),
    End: () => window.scrollTo(0, document.documentElement.scrollHeight),
    ArrowDown: () => window.scrollBy(0, 40),
    ArrowUp: () => window.scrollBy(0, -40),
    ArrowRight: () => { ekran.scrollLeft += 40; },
    ArrowLeft: () => { ekran.scrollLeft -= 40; },
  };
  const DEGISTIRICILER = ["Shift", "Control", "Alt", "Meta", "AltGraph", "CapsLock"];

  // At the final wait any other key but a modifier held alone ends it, as at a console's
  // PAUSE; Tab too, and the focus goes on to the button for a new run.
  function beklemede(olay) {
    if (DEGISTIRICILER.includes(olay.key)) return;
    olay.preventDefault();
    const kaydir = KAYDIRMA[olay.key];
    if (kaydir) kaydir();
    else bitir();
  }

  // A key on the hidden text box, by the stage of the run.
  const TUSLA = {
    duraklatildi: beklemede,
    bekliyor(olay) {
      if (olay.key === "Enter") {
        olay.preventDefault();
        klavye.value += "\n";
        satirlari_ver();
      } else if (olay.key === "d" && olay.ctrlKey && !olay.altKey && !olay.metaKey) {
        // Ctrl-D gives the program what is on the line without an end-of-line, as a Unix
        // console does; on an empty line, that is the end of input.
        olay.preventDefault();
        const satir = klavye.value;
        klavye.value = "";
        ver(satir, satir === "");
      }
    },
  };
  klavye.addEventListener("keydown", (olay) => {
    if (TUSLA[calisma.asama]) TUSLA[calisma.asama](olay);
  });

  // The console's box itself can have the focus, for a keyboard to scroll it. There the
  // final wait's keys work as above, and typing goes on in the hidden text box.
  ekran.addEventListener("keydown", (olay) => {
    if (calisma.asama === "duraklatildi") {
      beklemede(olay);
    } else if (calisma.asama === "bekliyor" && olay.key.length === 1 && !olay.ctrlKey &&
               !olay.metaKey && !olay.altKey) {
      klavye.focus({ preventScroll: true });
    }
  });

  // A click or tap on the console is the key at the final wait (a phone may have no keyboard
  // up); before it, it gives the console the keyboard (on a phone, brings the keyboard up).
  // Not when it selects text to copy.
  ekran.addEventListener("click", () => {
    if (String(window.getSelection()) !== "") return;
    if (calisma.asama === "duraklatildi") bitir();
    else if (calisma.asama !== "bitti") klavye.focus({ preventScroll: true });
  });
  klavye.addEventListener("focus", () => ekran.classList.add("odakta"));
  klavye.addEventListener("blur", () => ekran.classList.remove("odakta"));
  yeniden.addEventListener("click", basla);

  basla();
}
