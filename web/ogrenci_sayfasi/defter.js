// The student's work, as their notebook keeps it: the numbers typed in each row's boxes,
// {yi, k0, .., y} with the empty boxes left out, with what the checker last said of each;
// their name and number; and how they round in an exam. Kept in the browser (localStorage)
// under a key that names the version of the checker's rules, so that work checked by other
// rules is not read as if these had checked it; across other rows, new runs and reloads.
// Where the browser keeps nothing for the page (a private window, storage full or refused),
// the work is kept while the page is open, and the page says so once (uyari).

export const SURUM = "2026-12";  // the checker's rules this work was checked by
export const ANAHTAR = "rk4.calisma." + SURUM;

let depo = null;       // the browser's storage, or null where there is none to use
let kayit = bos();
let uyari = "";
let soylendi = false;
const dinleyiciler = [];

function bos() {
  return { satirlar: {}, ogrenci: { ad: "", numara: "" }, yuvarlama: null, ayarlar: {} };
}

// The browser's own storage, where the page may use it; asking may itself throw.
function tarayicinin() {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch (neden) {
    return null;
  }
}

const SAKLANAMAZ = "Tarayıcı bu sayfanın çalışmanızı saklamasına izin vermiyor (özel pencere ya " +
  "da kapalı depolama); yazdıklarınız sayfa açık kaldıkça durur. Kapatmadan önce " +
  "“Çalışmamı indir” ile bir dosyaya kaydedin.";
const DOLU = "Tarayıcının bu sayfaya ayırdığı yer doldu; son yazdıklarınız saklanamadı, sayfa " +
  "açık kaldıkça durur. “Çalışmamı indir” ile bir dosyaya kaydedin.";

// Reads the work kept in `d` (the browser's storage unless another is given, as the tests
// give), or starts afresh; what cannot be read is left alone, not overwritten.
export function yukle(d = tarayicinin()) {
  depo = d;
  kayit = bos();
  uyari = "";
  soylendi = false;
  if (depo === null) {
    uyari = SAKLANAMAZ;
    return;
  }
  try {
    const metin = depo.getItem(ANAHTAR);
    if (metin) {
      const okunan = JSON.parse(metin);
      if (okunan && typeof okunan.satirlar === "object") kayit = Object.assign(bos(), okunan);
    }
  } catch (neden) {
    depo = null;
    uyari = SAKLANAMAZ;
  }
}

function sakla() {
  if (depo !== null) {
    try {
      depo.setItem(ANAHTAR, JSON.stringify(kayit));
    } catch (neden) {
      const dolu = neden && (neden.name === "QuotaExceededError" || neden.code === 22);
      if (!uyari) uyari = dolu ? DOLU : SAKLANAMAZ;
      if (!dolu) depo = null;
    }
  }
  for (const f of dinleyiciler) f();
}

// What the page says of the keeping, the first time it is asked after something went wrong;
// "" otherwise.
export function uyarisi() {
  if (soylendi || !uyari) return "";
  soylendi = true;
  return uyari;
}

// Row i's numbers and what was said of them: `kutular` {yi, .., y} as typed; `yargilar` {ad:
// {tur, sinif, yanlislar, kutu}} of those judged.
export function yaz(i, kutular, yargilar = {}) {
  const dolu = Object.fromEntries(Object.entries(kutular).filter(([, v]) => v !== ""));
  if (Object.keys(dolu).length > 0) {
    const kalan = Object.fromEntries(Object.entries(yargilar).filter(([ad, y]) => dolu[ad] && y));
    kayit.satirlar[i] = { kutular: dolu, yargilar: kalan };
  } else {
    delete kayit.satirlar[i];
  }
  sakla();
}

export const oku = (i) => Object.assign({}, (kayit.satirlar[i] || {}).kutular || {});
export const yargilari = (i) => Object.assign({}, (kayit.satirlar[i] || {}).yargilar || {});

// The rows worked on, in order.
export const satirlar = () => Object.keys(kayit.satirlar).map(Number).sort((a, b) => a - b);

export function sil(i) {
  delete kayit.satirlar[i];
  sakla();
}

export function hepsini_sil() {
  kayit.satirlar = {};
  sakla();
}

export const ogrenci = () => Object.assign({}, kayit.ogrenci);
export function ogrenciyi_yaz(o) {
  kayit.ogrenci = { ad: String(o.ad || ""), numara: String(o.numara || "") };
  sakla();
}

// How the student rounds in an exam: {tur: "anlamli" or "ondalik", n}, or null.
export const yuvarlama = () => kayit.yuvarlama && Object.assign({}, kayit.yuvarlama);
export function yuvarlamayi_yaz(y) {
  kayit.yuvarlama = y ? { tur: y.tur, n: y.n } : null;
  sakla();
}

// The page's own settings the student chose (the step's explanation folded, say).
export const ayar = (ad) => (kayit.ayarlar || {})[ad];
export function ayari_yaz(ad, deger) {
  kayit.ayarlar = Object.assign({}, kayit.ayarlar, { [ad]: deger });
  sakla();
}

// `f` is called after every change.
export function dinle(f) {
  dinleyiciler.push(f);
}

yukle();
