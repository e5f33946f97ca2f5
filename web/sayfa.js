// The page around rk4 compiled to WebAssembly: it shows the program as a console shows it.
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
// Globals from the rest of the page's script: rk4_programi (the compiled program's module
// factory) and PROGRAM_KODU (its WebAssembly code, in base64).
"use strict";

(function () {
  const ekran = document.getElementById("ekran");
  const dokum = document.getElementById("dokum");
  const klavye = document.getElementById("klavye");
  const durum = document.getElementById("durum");
  const yeniden = document.getElementById("yeniden");
  const grafik = document.getElementById("grafik");

  // Compiled once, instantiated afresh for every run.
  const kod = Uint8Array.from(atob(PROGRAM_KODU), (c) => c.charCodeAt(0));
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
  // the cursor after it, then the rest of what the program wrote.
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
    once = document.createTextNode("");
    yanki = document.createElement("span");
    yanki.className = "yanki";
    imlec = document.createElement("span");
    imlec.className = "imlec";
    sonra = document.createTextNode("");
    dokum.append(once, yanki, imlec, sonra);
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
    grafik.hidden = true;
    calistir(new Uint8Array(0)).then((sonuc) => {
      once.data = metin(sonuc.cikti.subarray(0, sonuc.okumadan_once));
      performance.mark("rk4-soru");
      asamaya_gec("bekliyor");
      klavye.focus();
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
  // end-of-line that follows the key, and waits for one.
  function duraklat(sonuc) {
    const geri = metin(sonuc.cikti.subarray(sonuc.okumadan_once));
    son_satir = geri.endsWith("\n") ? "\n" : "";
    sonra.data = geri.slice(0, geri.length - son_satir.length);
    imlec.remove();
    yanki.textContent = girilen;
    ekran.scrollLeft = 0;
    bitis_durumu = sonuc.durum;
    asamaya_gec("duraklatildi");
    cizdir(metin(sonuc.cikti));
    performance.mark("rk4-tablo");
    // What was typed beyond the answer's line is, as on a console, the key PAUSE waits for.
    if (klavye.value !== "") bitir();
  }

  function bitir() {
    asamaya_gec("bitti");
    klavye.value = "";
    sonra.data += son_satir;
    durum.textContent = "Program " + bitis_durumu + " çıkış durumuyla sona erdi.";
    yeniden.hidden = false;
    yeniden.focus();
  }

  function hatayi_goster(neden) {
    asamaya_gec("bitti");
    durum.textContent = "Program çalıştırılamadı: " + neden;
    yeniden.hidden = false;
  }

  // The plot, from the printed numbers only: the rows' points (x_i, y_i), and the exact
  // values' line when they were printed.
  const SVG = "http://www.w3.org/2000/svg";
  function svg_ogesi(ad, nitelikler, metni) {
    const oge = document.createElementNS(SVG, ad);
    for (const [n, d] of Object.entries(nitelikler)) oge.setAttribute(n, String(d));
    if (metni !== undefined) oge.textContent = metni;
    return oge;
  }

  function cizdir(cikti) {
    const noktalar = [];
    const gercekler = [];
    for (const satir of cikti.split("\n")) {
      let e = /^ \d+\.\t\( (\S+),\t(\S+) \)\t/.exec(satir);
      if (e) noktalar.push([Number(e[1]), Number(e[2])]);
      e = /^\t\( (\S+),\t(\S+) \)$/.exec(satir);
      if (e) gercekler.push([Number(e[1]), Number(e[2])]);
    }
    const cizim = grafik.querySelector("svg");
    cizim.textContent = "";
    const G = 600, Y = 360, sol = 56, alt = 44, ust = 16, sag = 16;
    const px = (x) => sol + (x / 3) * (G - sol - sag);
    const py = (y) => Y - alt - y * (Y - alt - ust);
    cizim.setAttribute("viewBox", "0 0 " + G + " " + Y);

    const eksenler = svg_ogesi("g", { class: "eksen" });
    eksenler.append(svg_ogesi("line", { x1: px(0), y1: py(0), x2: px(3), y2: py(0) }));
    eksenler.append(svg_ogesi("line", { x1: px(0), y1: py(0), x2: px(0), y2: py(1) }));
    for (let i = 0; i <= 6; i++) {
      const x = i / 2;
      eksenler.append(svg_ogesi("line", { x1: px(x), y1: py(0), x2: px(x), y2: py(0) + 5 }));
      eksenler.append(svg_ogesi("text", { x: px(x), y: py(0) + 20, "text-anchor": "middle" },
                                String(x).replace(".", ",")));
    }
    for (let i = 0; i <= 5; i++) {
      const y = i / 5;
      eksenler.append(svg_ogesi("line", { x1: px(0) - 5, y1: py(y), x2: px(0), y2: py(y) }));
      eksenler.append(svg_ogesi("text", { x: px(0) - 9, y: py(y) + 5, "text-anchor": "end" },
                                String(y).replace(".", ",")));
    }
    eksenler.append(svg_ogesi("text", { x: px(3), y: Y - 6, "text-anchor": "end" }, "x"));
    eksenler.append(svg_ogesi("text", { x: 14, y: py(1) + 5, "text-anchor": "start" }, "y"));
    cizim.append(eksenler);

    if (gercekler.length > 0) {
      cizim.append(svg_ogesi("polyline", {
        class: "gercek",
        points: gercekler.map(([x, y]) => px(x) + "," + py(y)).join(" "),
      }));
    }
    const noktalar_ogesi = svg_ogesi("g", { class: "noktalar" });
    for (const [x, y] of noktalar) {
      noktalar_ogesi.append(svg_ogesi("circle", { cx: px(x), cy: py(y), r: 3.5 }));
    }
    cizim.append(noktalar_ogesi);
    grafik.querySelector(".gercek-aciklama").hidden = gercekler.length === 0;
    grafik.hidden = false;
  }

  // The keyboard. Every key goes to the hidden text box, which holds the line being typed;
  // the transcript shows it as the console's echo.
  klavye.addEventListener("input", () => {
    if (asama === "bekliyor") satirlari_ver();
    else if (asama === "calisiyor") yankiyi_goster();
    else if (asama === "duraklatildi" && klavye.value !== "") bitir();
    else if (asama === "bitti") klavye.value = "";
  });
  klavye.addEventListener("keydown", (olay) => {
    if (asama === "duraklatildi") {
      // Any key but a modifier held alone ends the wait, as at a console's PAUSE.
      if (!["Shift", "Control", "Alt", "Meta", "AltGraph", "CapsLock"].includes(olay.key)) {
        if (olay.key !== "Tab") olay.preventDefault();
        bitir();
      }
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

  // A click or tap on the console gives it the keyboard (on a phone, brings the keyboard up),
  // unless it selects text to copy.
  ekran.addEventListener("click", () => {
    if (String(window.getSelection()) === "" && asama !== "bitti") klavye.focus();
  });
  klavye.addEventListener("focus", () => dokum.classList.add("odakta"));
  klavye.addEventListener("blur", () => dokum.classList.remove("odakta"));
  yeniden.addEventListener("click", basla);

  basla();
})();
