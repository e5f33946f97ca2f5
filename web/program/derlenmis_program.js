// The compiled program at work: a run of main with a given standard input, and the values it
// holds at each step. The same code runs in the page's worker and, where a browser cannot
// start one, on the page itself; it touches no document. "./program_modulu.js" is made
// with the page: Emscripten's factory for the program.

import { program } from "./program_modulu.js";
import * as acici from "./acici.js";
import { ProgramHatasi } from "./protokol.js";

const SATIR_SAYISI = 30;
const bos = () => {};
let derlenmis = null;

// Compiles the code, gzipped and in base64, once it has compiled; a compile that failed is
// tried again when asked again.
function derle(metin) {
  if (derlenmis !== null) return derlenmis;
  derlenmis = Promise.resolve(metin).then(acici.baytlari).then((b) => acici.ac(b))
    .then((kod) => WebAssembly.compile(kod))
    .catch((neden) => {
      derlenmis = null;
      throw new ProgramHatasi("derlenemedi", String(neden));
    });
  return derlenmis;
}

// `deger`, in a task of its own: the runtime's setting up, the instance, and main's run each
// take a turn of their own, and the thread can answer other messages (or, on the page, paint
// and answer the keyboard) between them.
const sirayla = (deger) => new Promise((ver) => setTimeout(() => ver(deger), 0));

// A new instance of the program, with Emscripten's module settings `ayarlar`; resolves to
// the module once its runtime is ready (and, unless noInitialRun is set, main runs), and
// rejects where the instance cannot be made, whatever `ayarlar` asks of an abort. What is
// thrown as the instance is handed over, main's run among it, goes to `calisirken` too.
function yeni(ayarlar, calisirken = () => {}) {
  if (derlenmis === null) {
    return Promise.reject(new ProgramHatasi("derlenemedi", "the program was never compiled"));
  }
  return derlenmis.then(sirayla).then((modul) => new Promise((hazir, olmadi) => {
    program(Object.assign(ayarlar, {
      instantiateWasm(baglantilar, al) {
        WebAssembly.instantiate(modul, baglantilar).then(sirayla)
          .then((ornek) => al(ornek, modul),
                (neden) => { throw new ProgramHatasi("derlenemedi", String(neden)); })
          .catch((neden) => { olmadi(neden); calisirken(neden); });
        return {};
      },
    })).then(hazir, olmadi);
  }));
}

// Runs the program once with the bytes `girdi` on its standard input, which a terminal's
// reads hand over in pieces: each read returns at most up to the next of the piece ends
// `sinirlar` (where none are given, the whole). Resolves to what it wrote (standard output
// and standard error, in order, as on a console), how much of that came before its first
// read, how many bytes it read, whether it read beyond `girdi` (where a console would have
// waited), and its exit status. Reading beyond `girdi`, unless `dosya_sonu` says the input
// ends there, stops the run: a console would wait, and the page drops the run, so the rest
// of it is not worth running. It stops by Emscripten's own way of leaving main quietly,
// "unwind", thrown from the read. With `problem` ({lambda, y0, h}, decimals the page has
// checked), the run is of that problem: its banner names it, and the table is its.
function calistir(girdi, dosya_sonu, sinirlar = [girdi.length], problem = null) {
  return new Promise((bitti, hata) => {
    const cikti = [];
    let okumadan_once = null;
    let okunan = 0;
    let parca = 0;
    const yazan = (bayt) => { cikti.push(bayt & 255); };
    const sonuc = (fazlasini_istedi, durum) => {
      const baytlar = Uint8Array.from(cikti);
      bitti({
        cikti: baytlar,
        okumadan_once: okumadan_once === null ? baytlar.length : okumadan_once,
        okunan,
        fazlasini_istedi,
        durum,
      });
    };
    const ayarlar = {
      stdout: yazan,
      stderr: yazan,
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
              if (dosya_sonu) return 0;
              sonuc(true, null);
              throw "unwind";
            }
            while (parca < sinirlar.length && sinirlar[parca] <= okunan) parca++;
            const son = parca < sinirlar.length ? Math.min(sinirlar[parca], girdi.length) : girdi.length;
            const n = Math.min(uzunluk, son - okunan);
            tampon.set(girdi.subarray(okunan, okunan + n), yer);
            okunan += n;
            return n;
          },
        });
        FS.mkdev("/dev/yanit", 0o444, aygit);
        FS.open("/dev/yanit", 0);
      },
      onExit(cikis_durumu) {
        sonuc(false, cikis_durumu);
      },
      onAbort: hata,
      noInitialRun: problem !== null,
    };
    yeni(ayarlar, hata).then((m) => { if (problem !== null) problemli(m, problem, hata); }).catch(hata);
  });
}

// The run of a student's problem in the instance `m`, whose main was not run.
function problemli(m, problem, hata) {
  try {
    m.ccall("rk4_problemli_calistir", null, ["string", "string", "string"],
            [problem.lambda, problem.y0, problem.h]);
  } catch (neden) {
    // The run's own two ways out, which have been answered already: a read beyond the
    // input, and the end of the run (Emscripten's ExitStatus).
    if (neden !== "unwind" && !(neden && neden.name === "ExitStatus")) hata(neden);
  }
}

// What the program holds at each row, which its table prints to six digits only: x, y, the
// four increments and the next point, in single precision, and the true value, from the
// program's own step (adim_at) and exp, run from x = 0 in an instance whose main is not run.
// The problem is the program's own, or `problem`'s ({lambda, y0, h}, decimals the page has
// checked), which the program reads itself, as it holds it. The 30 rows:
// [{x, y, k: [k0..k3], x_sonraki, y_sonraki, gercek, gercek_tam}], gercek being the true
// value at the abscissa held, gercek_tam at i h, h as written: i n / 10^d for h = n / 10^d,
// one division of two whole numbers, rounded once (i/10 for the program's own step).
function tutulanlar(problem = null) {
  return yeni({ noInitialRun: true, stdout: bos, stderr: bos }).then((m) => {
    const [tam, kesirli = ""] = (problem ? problem.h : "0.1").split(".");
    const pay = Number(tam + kesirli);
    const payda = 10 ** kesirli.length;
    if (problem) {
      m.ccall("rk4_problem_sec", null, ["string", "string", "string"],
              [problem.lambda, problem.y0, problem.h]);
    }
    const sonuc = [];
    let x = 0;
    let y = m._rk4_baslangic();
    for (let i = 0; i < SATIR_SAYISI; i++) {
      const deger = (hangi) => m._rk4_tutulan(x, y, hangi);
      const satir = { x, y, k: [0, 1, 2, 3].map(deger), x_sonraki: deger(4),
                      y_sonraki: deger(5), gercek: m._rk4_gercek(x),
                      gercek_tam: m._rk4_gercek((i * pay) / payda) };
      sonuc.push(satir);
      x = satir.x_sonraki;
      y = satir.y_sonraki;
    }
    return sonuc;
  });
}

// What can be asked, one row each (protokol.js lists them): a request {tur, ...} and the
// promise of its answer.
export const ISLER = {
  derle: (istek) => derle(istek.kod).then(bos),
  calistir: (istek) => calistir(istek.girdi, istek.dosya_sonu, istek.sinirlar, istek.problem || null),
  tutulanlar: (istek) => tutulanlar(istek.problem),
};

// The answer to a request, or why there is none, by the rows `isler` (a worker that is asked
// more than the program's own requests adds its rows to these); whatever is thrown while it
// is worked on rejects it. `ilerleme` is told how far a long request has come.
export function isle(istek, ilerleme = () => {}, isler = ISLER) {
  return Promise.resolve(istek).then((i) => {
    if (!i || !Object.prototype.hasOwnProperty.call(isler, i.tur)) {
      throw new ProgramHatasi("bilinmeyen_istek", String(i && i.tur));
    }
    return isler[i.tur](i, ilerleme);
  });
}
