// The student's work, as their notebook keeps it: the numbers typed in each row's boxes,
// {yi, k0, .., y} with the empty boxes left out, with what the checker last said of each;
// their name and number; and how they round in an exam. Kept in the browser (localStorage)
// under a key that names the version of the checker's rules, so that work checked by other
// rules is not read as if these had checked it; across other rows, new runs and reloads.
// Kept work that cannot be read, or parts of it, is set aside under a key of its own and
// said so once, and the page goes on with what can be read. Where the browser keeps nothing
// for the page (a private window, storage full or refused), the work is kept while the page
// is open, and the page says so once (uyari).

export const SURUM = "2026-12";  // the checker's rules this work was checked by
export const ANAHTAR = "rk4.calisma." + SURUM;
export const AYRILAN = ANAHTAR + ".okunamayan";  // where kept work that could not be read goes

const KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"];
const SATIR_SAYISI = 30;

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
const OKUNAMADI = "Kaydedilmiş çalışmanız okunamadı; bir kopyası saklandı. Bundan sonra " +
  "yazdıklarınız yeniden saklanıyor.";
const KISMEN_OKUNAMADI = "Kaydedilmiş çalışmanızın bir kısmı okunamadı; bir kopyası saklandı, " +
  "okunabilen kısmıyla devam ediliyor.";

const nesne_mi = (x) => x !== null && typeof x === "object" && !Array.isArray(x);
const yazi_mi = (x) => typeof x === "string";

// A verdict as kept, or null where it is not one.
function yargi_temizle(y) {
  if (!nesne_mi(y) || !yazi_mi(y.tur) || !yazi_mi(y.sinif)) return null;
  return { tur: y.tur, sinif: y.sinif,
           yanlislar: Array.isArray(y.yanlislar) ? y.yanlislar.filter(yazi_mi) : [],
           kutu: yazi_mi(y.kutu) ? y.kutu : null };
}

// A row as kept, or null where nothing of it can be read; `bozuk()` is told of what is left out.
function satir_temizle(s, bozuk) {
  if (!nesne_mi(s) || !nesne_mi(s.kutular)) { bozuk(); return null; }
  const kutular = {};
  for (const [ad, m] of Object.entries(s.kutular)) {
    if (KUTULAR.includes(ad) && yazi_mi(m) && m !== "") kutular[ad] = m;
    else bozuk();
  }
  const yargilar = {};
  for (const [ad, y] of Object.entries(nesne_mi(s.yargilar) ? s.yargilar : {})) {
    const temiz = yargi_temizle(y);
    if (kutular[ad] !== undefined && temiz) yargilar[ad] = temiz;
  }
  return Object.keys(kutular).length > 0 ? { kutular, yargilar } : null;
}

// What can be read of a kept record: {kayit, bozuk (some of it could not be read)}.
export function temizle(okunan) {
  let bozuk = !nesne_mi(okunan);
  const isaretle = () => { bozuk = true; };
  const o = nesne_mi(okunan) ? okunan : {};
  const k = bos();
  if (nesne_mi(o.satirlar)) {
    for (const [anahtar, s] of Object.entries(o.satirlar)) {
      const i = /^\d+$/.test(anahtar) ? Number(anahtar) : -1;
      const temiz = i >= 0 && i < SATIR_SAYISI ? satir_temizle(s, isaretle) : (isaretle(), null);
      if (temiz) k.satirlar[i] = temiz;
    }
  } else if (o.satirlar !== undefined) isaretle();
  if (nesne_mi(o.ogrenci)) {
    k.ogrenci = { ad: yazi_mi(o.ogrenci.ad) ? o.ogrenci.ad : "",
                  numara: yazi_mi(o.ogrenci.numara) ? o.ogrenci.numara : "" };
  } else if (o.ogrenci !== undefined) isaretle();
  const y = o.yuvarlama;
  if (nesne_mi(y) && (y.tur === "ondalik" || y.tur === "anlamli") && Number.isInteger(y.n) &&
      y.n >= 1 && y.n <= 12) k.yuvarlama = { tur: y.tur, n: y.n };
  else if (y !== undefined && y !== null) isaretle();
  if (nesne_mi(o.ayarlar)) k.ayarlar = Object.assign({}, o.ayarlar);
  else if (o.ayarlar !== undefined) isaretle();
  return { kayit: k, bozuk };
}

// The work kept in the storage now: {kayit, bozuk, metin}; a text that is no JSON is bozuk too.
function depodaki() {
  const metin = depo.getItem(ANAHTAR);
  if (!metin) return { kayit: bos(), bozuk: false, metin };
  let okunan;
  try {
    okunan = JSON.parse(metin);
  } catch (neden) {
    return { kayit: bos(), bozuk: true, hic: true, metin };
  }
  return Object.assign(temizle(okunan), { metin });
}

// Reads the work kept in `d` (the browser's storage unless another is given, as the tests
// give), or starts afresh. What cannot be read of it is set aside, once, under AYRILAN.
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
    const okunan = depodaki();
    kayit = okunan.kayit;
    if (okunan.bozuk) {
      depo.setItem(AYRILAN, okunan.metin);
      depo.setItem(ANAHTAR, JSON.stringify(kayit));
      uyari = okunan.hic ? OKUNAMADI : KISMEN_OKUNAMADI;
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
