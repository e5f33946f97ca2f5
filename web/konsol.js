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
//
// Once the table is printed, the table view (rk4_tablo) and the plot (rk4_grafik) show its
// numbers, read from the printed lines. Globals from the rest of the page's script:
// rk4_programi (the compiled program's module factory), PROGRAM_KODU (its WebAssembly code,
// in base64), rk4_tablo and rk4_grafik.
"use strict";

(function () {
  const ekran = document.getElementById("ekran");
  const dokum = document.getElementById("dokum");
  const klavye = document.getElementById("klavye");
  const durum = document.getElementById("durum");
  const yeniden = document.getElementById("yeniden");
  const ipucu = document.getElementById("kaydirma-ipucu");

  // Compiled once, off the main thread, instantiated afresh for every run. The base64 is
  // decoded in one plain loop: a callback per character would hold the page up.
  const ikili = atob(PROGRAM_KODU);
  const kod = new Uint8Array(ikili.length);
  for (let i = 0; i < ikili.length; i++) kod[i] = ikili.charCodeAt(i);
  const derlenmis = WebAssembly.compile(kod);

  const kodlayici = new TextEncoder();

  // Bytes as text, one character per byte, as a console with the program's ASCII shows them.
  function metin(baytlar) {
    let s = "";
    for (let i = 0; i < baytlar.length; i += 8192) {
      s += String.fromCharCode.apply(null, baytlar.subarray(i, i + 8192));
    }
    return s;
  }

  // Runs the program once with the bytes `girdi` on its standard input. Resolves to what it
  // wrote (standard output and standard error, in order, as on a console), how much of that
  // came before its first read, whether it read beyond `girdi` (where a console would have
  // waited), and its exit status.
  function calistir(girdi) {
    return derlenmis.then((modul) => new Promise((bitti, hata) => {
      const cikti = [];
      let okumadan_once = null;
      let fazlasini_istedi = false;
      let okunan = 0;
      const yazan = (bayt) => { cikti.push(bayt & 255); };
      const ayarlar = {
        stdout: yazan,
        stderr: yazan,
        instantiateWasm(baglantilar, al) {
          WebAssembly.instantiate(modul, baglantilar).then((ornek) => al(ornek, modul), hata);
          return {};
        },
        onRuntimeInitialized() {
          // Standard input is a device of the page's own, opened as descriptor 0.
          const FS = ayarlar.FS;
          FS.close(FS.getStream(0));
          const aygit = FS.makedev(99, 0);
          FS.registerDevice(aygit, {
            open(akis) { akis.seekable = false; },
            close() {},
            read(akis, tampon, yer, uzunluk) {
              if (okumadan_once === null) okumadan_once = cikti.length;
              if (okunan === girdi.length) {
                fazlasini_istedi = true;
                return 0;
              }
              const n = Math.min(uzunluk, girdi.length - okunan);
              tampon.set(girdi.subarray(okunan, okunan + n), yer);
              okunan += n;
              return n;
            },
          });
          FS.mkdev("/dev/yanit", 0o444, aygit);
          FS.open("/dev/yanit", 0);
        },
        onExit(cikis_durumu) {
          const baytlar = Uint8Array.from(cikti);
          bitti({
            cikti: baytlar,
            okumadan_once: okumadan_once === null ? baytlar.length : okumadan_once,
            fazlasini_istedi,
            durum: cikis_durumu,
          });
        },
        onAbort: hata,
      };
      rk4_programi(ayarlar).catch(hata);
    }));
  }

  // The transcript: what the program wrote before reading, the echo of what is typed with
  // the cursor after it, then the rest of what the program wrote. The first two wrap where
  // the console is narrower than their lines, so that the question reads whole on a phone;
  // the table keeps its lines and scrolls sideways.
  let once;
  let yanki;
  let imlec;
  let sonra;

  // What has been entered so far (given to the program), and the state of the run.
  let girilen;
  let asama;  // "bekliyor" (for a line), "calisiyor", "duraklatildi" (at PAUSE), "bitti"
  let son_satir;  // the end-of-line the program writes after PAUSE's key
  let bitis_durumu;  // the program's exit status

  // The stage is also shown on the transcript, as its data-asama, where the tests read it.
  function asamaya_gec(yeni) {
    asama = yeni;
    dokum.dataset.asama = yeni;
  }

  function yeni_dokum() {
    dokum.textContent = "";
    const soru = document.createElement("span");
    soru.className = "sarilir";
    once = document.createTextNode("");
    yanki = document.createElement("span");
    yanki.className = "yanki";
    imlec = document.createElement("span");
    imlec.className = "imlec";
    soru.append(once, yanki, imlec);
    sonra = document.createTextNode("");
    dokum.append(soru, sonra);
  }

  function yankiyi_goster() {
    yanki.textContent = girilen + klavye.value;
    imlec.scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  function basla() {
    yeni_dokum();
    girilen = "";
    klavye.value = "";
    asamaya_gec("calisiyor");
    durum.textContent = "";
    yeniden.hidden = true;
    ipucu.hidden = true;
    rk4_tablo.gizle();
    rk4_grafik.gizle();
    ekran.scrollLeft = 0;
    calistir(new Uint8Array(0)).then((sonuc) => {
      once.data = metin(sonuc.cikti.subarray(0, sonuc.okumadan_once));
      performance.mark("rk4-soru");
      asamaya_gec("bekliyor");
      klavye.focus({ preventScroll: true });
      satirlari_ver();
    }, hatayi_goster);
  }

  // Gives the program `yeni` after what it had, and runs it. `dosya_sonu`: nothing follows,
  // as after Ctrl-D on an empty line.
  function ver(yeni, dosya_sonu) {
    performance.mark("rk4-yanit");
    girilen += yeni;
    asamaya_gec("calisiyor");
    yankiyi_goster();
    calistir(kodlayici.encode(girilen)).then((sonuc) => {
      if (sonuc.fazlasini_istedi && !dosya_sonu) {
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
  // end-of-line that follows the key, and waits for one. The table view and the plot show
  // the printed numbers; the waiting line stays in view, as a terminal keeps its last line.
  function duraklat(sonuc) {
    const geri = metin(sonuc.cikti.subarray(sonuc.okumadan_once));
    son_satir = geri.endsWith("\n") ? "\n" : "";
    sonra.data = geri.slice(0, geri.length - son_satir.length);
    imlec.remove();
    yanki.textContent = girilen;
    bitis_durumu = sonuc.durum;
    asamaya_gec("duraklatildi");
    const satirlar = rk4_tablo.coz(metin(sonuc.cikti));
    rk4_tablo.goster(satirlar);
    rk4_grafik.ciz(satirlar);
    ekran.scrollLeft = 0;
    ipucu.hidden = ekran.scrollWidth <= ekran.clientWidth;
    son_satiri_goster();
    performance.mark("rk4-tablo");
    // What was typed beyond the answer's line is, as on a console, the key PAUSE waits for.
    if (klavye.value !== "") bitir();
  }

  function son_satiri_goster() {
    const kutu = ekran.getBoundingClientRect();
    if (kutu.bottom > window.innerHeight) window.scrollBy(0, kutu.bottom - window.innerHeight + 8);
  }

  function bitir() {
    asamaya_gec("bitti");
    klavye.value = "";
    sonra.data += son_satir;
    durum.textContent = "Program " + bitis_durumu + " çıkış durumuyla sona erdi" +
      (bitis_durumu === 1 ? ": 1, bu programın olağan sonudur." : ".");
    yeniden.hidden = false;
    yeniden.focus();
  }

  function hatayi_goster(neden) {
    asamaya_gec("bitti");
    durum.textContent = "Program çalıştırılamadı: " + neden;
    yeniden.hidden = false;
  }

  // The keyboard. Every key goes to the hidden text box, which holds the line being typed;
  // the transcript shows it as the console's echo.
  klavye.addEventListener("input", () => {
    if (asama === "bekliyor") satirlari_ver();
    else if (asama === "calisiyor") yankiyi_goster();
    else if (asama === "duraklatildi" && klavye.value !== "") bitir();
    else if (asama === "bitti") klavye.value = "";
  });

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

  klavye.addEventListener("keydown", (olay) => {
    if (asama === "duraklatildi") {
      beklemede(olay);
    } else if (asama === "bekliyor" && olay.key === "Enter") {
      olay.preventDefault();
      klavye.value += "\n";
      satirlari_ver();
    } else if (asama === "bekliyor" && olay.key === "d" && olay.ctrlKey && !olay.altKey &&
               !olay.metaKey) {
      // Ctrl-D gives the program what is on the line without an end-of-line, as a Unix
      // console does; on an empty line, that is the end of input.
      olay.preventDefault();
      const parca = klavye.value;
      klavye.value = "";
      ver(parca, parca === "");
    }
  });

  // The console's box itself can have the focus, for a keyboard to scroll it. There the
  // final wait's keys work as above, and typing goes on in the hidden text box.
  ekran.addEventListener("keydown", (olay) => {
    if (asama === "duraklatildi") {
      beklemede(olay);
    } else if (asama === "bekliyor" && olay.key.length === 1 && !olay.ctrlKey && !olay.metaKey &&
               !olay.altKey) {
      klavye.focus({ preventScroll: true });
    }
  });

  // A click or tap on the console is the key at the final wait (a phone may have no keyboard
  // up); before it, it gives the console the keyboard (on a phone, brings the keyboard up).
  // Not when it selects text to copy.
  ekran.addEventListener("click", () => {
    if (String(window.getSelection()) !== "") return;
    if (asama === "duraklatildi") bitir();
    else if (asama !== "bitti") klavye.focus({ preventScroll: true });
  });
  klavye.addEventListener("focus", () => ekran.classList.add("odakta"));
  klavye.addEventListener("blur", () => ekran.classList.remove("odakta"));
  yeniden.addEventListener("click", basla);

  basla();
})();
