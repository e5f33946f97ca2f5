// What a page and its worker say to each other, as both sides read it. The page asks in
// numbered requests {no, tur, ...}; the worker answers each with its number, either
// {no, sonuc} or {no, hata: {tur, ileti}}, and says {hazir: true} once it listens; on a long
// request it may say how far it has come, {no, ilerleme: [bitti, toplam]}, as often as it
// likes. Every request is answered, whatever happens while it is worked on; the page gives
// up on one of which it has heard nothing by its deadline.

// What an answer's result must be, to be used: anything else is the worker's fault, as a
// silence is (bicim_hatasi).
const tam = (x) => Number.isInteger(x) && x >= 0;
const sonlu = (x) => typeof x === "number" && Number.isFinite(x);
const nesne = (x) => x !== null && typeof x === "object" && !Array.isArray(x);
const yazilar = (x) => Array.isArray(x) && x.every((y) => typeof y === "string");
const calistirma = (s) => nesne(s) && s.cikti instanceof Uint8Array && tam(s.okumadan_once) &&
  s.okumadan_once <= s.cikti.length && tam(s.okunan) && typeof s.fazlasini_istedi === "boolean" &&
  (s.durum === null || Number.isInteger(s.durum));
const tutulan_satir = (t) => nesne(t) && ["x", "y", "x_sonraki", "y_sonraki", "gercek", "gercek_tam"]
  .every((a) => sonlu(t[a])) && Array.isArray(t.k) && t.k.length === 4 && t.k.every(sonlu);
const notlama = (s) => nesne(s) && nesne(s.ayar) && tam(s.en_cok) && tam(s.satir_sayisi) &&
  yazilar(s.notlanmayan) && nesne(s.ozet) && Array.isArray(s.sayfalar) && s.sayfalar.every(nesne) &&
  nesne(s.dosyalar) && ["isaretli_virgul", "isaretli_nokta", "notlar"].every((a) => typeof s.dosyalar[a] === "string") &&
  ["isaretli_xlsx", "notlar_xlsx"].every((a) => s.dosyalar[a] instanceof Uint8Array);

// The requests, one row each: what it asks, how long the page waits for its answer, and the
// shape of its result.
// On a 2-core desktop a run takes 12-16 ms, compiling the program's code 7 ms, the held
// values 4 ms, and a run with a megabyte pasted 110 ms (under node). A phone ten times
// slower takes a second for the megabyte's; fifteen seconds leaves it more than ten times
// that, and a worker that has stopped is found out before a student gives up.
export const ISTEKLER = {
  derle: { ne: "the program's code, in base64, to compile", sure: 15000, bicim: () => true },
  calistir: { ne: "a run of main with the bytes typed on standard input", sure: 15000, bicim: calistirma },
  // Of the program's own problem, or of a student's: {problem: {lambda, y0, h}}.
  tutulanlar: { ne: "the values the program holds at each of the 30 rows", sure: 15000,
                bicim: (s) => Array.isArray(s) && s.length === 30 && s.every(tutulan_satir) },
  // The teacher's worker says how far it has come every 50 lines; its longest silence, 50
  // lines or the files made after the last line, is about 0.15 s for a class of 1,500 lines
  // on a 2-core desktop. Thirty seconds leaves a slow laptop two hundred times that.
  notla: { ne: "a class's answers marked against the program's table", sure: 30000, bicim: notlama },
  // The same for the students' work files, unzipped first, each student's problem run once
  // (a run 12-16 ms) before their lines: a ZIP of 500 hand-ins is some tens of problems.
  teslimleri_notla: { ne: "the students' work files marked, each against their own problem",
                      sure: 30000, bicim: notlama },
  // A class's workbook read: a file of 5 MB at most, a second or two.
  kitabi_oku: { ne: "a class's workbook read as the text of its first sheet", sure: 30000,
                bicim: (s) => nesne(s) && (typeof s.hata === "string" || (typeof s.metin === "string" &&
                  typeof s.sayfa === "string" && tam(s.sayfa_sayisi))) },
  // Each student's paper of an assignment and the answer key: a run for each problem.
  kagitlari_hazirla: { ne: "an in-class paper's sheets and its answer key", sure: 30000,
                       bicim: (s) => nesne(s) && typeof s.ad === "string" && Array.isArray(s.kagitlar) &&
                         Array.isArray(s.anahtar) && yazilar(s.hatalar) },
};

// Whether `sonuc` is what a request of kind `tur` is answered with.
export const yanit_mi = (tur, sonuc) => Boolean(ISTEKLER[tur] && ISTEKLER[tur].bicim(sonuc));

// Whether a word of progress is one: [bitti, toplam], whole numbers, bitti ≤ toplam.
export const ilerleme_mi = (d) => Array.isArray(d) && d.length === 2 && tam(d[0]) && tam(d[1]) &&
  d[0] <= d[1];

// The kinds of error the page tells apart, each with what the student reads.
export const HATALAR = {
  // The worker did not answer by the deadline: it was stopped, and the next request starts
  // a fresh one.
  zaman_asimi: "Program zamanında yanıt vermedi.",
  // The worker failed after it had started listening.
  isci_durdu: "Programı çalıştıran arka plan işi durdu.",
  // The program's code could not be read, compiled or instantiated, in two workers running.
  derlenemedi: "Program bu tarayıcıda başlatılamadı.",
  // The request failed as it was worked on.
  istek_hatasi: "Program çalışırken bir hata oldu.",
  // A request the worker does not know.
  bilinmeyen_istek: "Program bu isteği tanımıyor.",
  // An answer, or a word of progress, not of the shape its request has: the worker was
  // stopped, as one that is silent is, and the next request starts a fresh one.
  bicim_hatasi: "Programdan beklenmeyen bir yanıt geldi.",
};

// An error of the program's side, of one of the kinds above; `ayrinti` is the engine's own
// message, for a developer's console, never shown to a student.
export class ProgramHatasi extends Error {
  constructor(tur, ayrinti = "") {
    super(HATALAR[tur] ? HATALAR[tur] + (ayrinti ? " (" + ayrinti + ")" : "") : String(tur));
    this.name = "ProgramHatasi";
    this.tur = HATALAR[tur] ? tur : "istek_hatasi";
    this.ayrinti = ayrinti;
  }
}

export const HAZIR = { hazir: true };

export const istek = (no, tur, veri = {}) => Object.assign({}, veri, { no, tur });

export const yanit = (no, sonuc) => ({ no, sonuc });

export const ilerleme = (no, deger) => ({ no, ilerleme: deger });

// Whatever was thrown, as an answer: its kind where it is one of ours, otherwise a failed
// request, with the engine's message.
export function hata_yaniti(no, neden) {
  const tur = neden instanceof ProgramHatasi ? neden.tur : "istek_hatasi";
  const ayrinti = neden instanceof ProgramHatasi ? neden.ayrinti
    : String(neden && neden.message !== undefined ? neden.message : neden);
  return { no, hata: { tur, ayrinti } };
}

// An answer's error, as the page's own.
export const hatayi_oku = (hata) => new ProgramHatasi(
  hata && HATALAR[hata.tur] ? hata.tur : "istek_hatasi",
  hata && typeof hata === "object" ? String(hata.ayrinti || "") : String(hata));

// What a run's answer hands over rather than copies: its output bytes.
export const aktarilan = (sonuc) => (sonuc && sonuc.cikti && sonuc.cikti.buffer ? [sonuc.cikti.buffer] : []);
