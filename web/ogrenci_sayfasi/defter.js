// The student's work, as their notebook keeps it: the numbers typed in each row's boxes,
// {yi, k0, .., y} with the empty boxes left out, with what the checker last said of each;
// their name and number; and how they round in an exam. Kept in the browser (localStorage)
// under a key that names the version of the checker's rules, so that work checked by other
// rules is not read as if these had checked it; across other rows, new runs and reloads.
//
// Two tabs of the page keep one work between them: each change is kept as what it changes
// (a box, the name, the number), and on saving, this tab's changes are put onto the work as
// it is kept now, so that another tab's are not overwritten; a change another tab keeps is
// taken in as it is made (the browser's storage event) and, where a browser sends no such
// event (WebKit, for a page opened from a file and reloaded), as the tab is come back to. Kept work that cannot be read, or
// parts of it, is set aside under a key of its own and said so once, and the page goes on
// with what can be read. Where the browser keeps nothing for the page (a private window,
// storage full or refused), the work is kept while the page is open, and the page says so
// once (uyari).

export const SURUM = "2026-12";  // the checker's rules this work was checked by
export const ANAHTAR = "rk4.calisma." + SURUM;
export const AYRILAN = ANAHTAR + ".okunamayan";  // where kept work that could not be read goes
// An assignment's work is kept apart from the free practice, one record for each
// assignment and student number (kipe_gec), under ANAHTAR + ".odev.<assignment>.<number>";
// its record holds the values "Göster" brought in as well.
let anahtar = ANAHTAR;
let kaynak;            // the storage last given to yukle, to read another record from
export const anahtari = () => anahtar;

const KUTULAR = ["yi", "k0", "k1", "k2", "k3", "y"];
const SATIR_SAYISI = 30;

let depo = null;       // the browser's storage, or null where there is none to use
let kayit = bos();
let bildigi = {};      // each row's boxes as this tab last wrote them or took them in
let bekleyen = [];     // this tab's changes not yet kept: each applies itself to a record
let son_metin = null;  // the kept text as this tab last read or wrote it
let uyari = "";
let soylendi = false;
const dinleyiciler = [];

function bos() {
  return { satirlar: {}, ogrenci: { ad: "", numara: "" }, yuvarlama: null, ayarlar: {}, acilanlar: {} };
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
  for (const [anahtar_i, adlar] of Object.entries(nesne_mi(o.acilanlar) ? o.acilanlar : {})) {
    const i = /^\d+$/.test(anahtar_i) ? Number(anahtar_i) : -1;
    const temiz = Array.isArray(adlar) ? adlar.filter((a) => KUTULAR.includes(a) && a !== "yi") : [];
    if (i >= 0 && i < SATIR_SAYISI && temiz.length === adlar.length) k.acilanlar[i] = [...new Set(temiz)];
    else isaretle();
  }
  if (o.acilanlar !== undefined && !nesne_mi(o.acilanlar)) isaretle();
  return { kayit: k, bozuk };
}

// The work kept in the storage now: {kayit, bozuk, metin}; a text that is no JSON is bozuk too.
function depodaki() {
  const metin = depo.getItem(anahtar);
  if (!metin) return { kayit: bos(), bozuk: false, metin };
  let okunan;
  try {
    okunan = JSON.parse(metin);
  } catch (neden) {
    return { kayit: bos(), bozuk: true, hic: true, metin };
  }
  return Object.assign(temizle(okunan), { metin });
}

function bildigini_al() {
  bildigi = Object.fromEntries(Object.entries(kayit.satirlar).map(([i, s]) => [i, Object.assign({}, s.kutular)]));
}

// Reads the work kept in `d` (the browser's storage unless another is given, as the tests
// give), or starts afresh. What cannot be read of it is set aside, once, under AYRILAN.
export function yukle(d = tarayicinin()) {
  depo = d;
  kaynak = d;
  kayit = bos();
  bekleyen = [];
  uyari = "";
  soylendi = false;
  if (depo === null) {
    uyari = SAKLANAMAZ;
    bildigini_al();
    return;
  }
  try {
    const okunan = depodaki();
    kayit = okunan.kayit;
    son_metin = okunan.metin;
    if (okunan.bozuk) {
      depo.setItem(anahtar + ".okunamayan", okunan.metin);
      son_metin = JSON.stringify(kayit);
      depo.setItem(anahtar, son_metin);
      uyari = okunan.hic ? OKUNAMADI : KISMEN_OKUNAMADI;
    }
  } catch (neden) {
    depo = null;
    uyari = SAKLANAMAZ;
  }
  bildigini_al();
}

// This tab's changes put onto the work as it is kept now, and kept; with no storage to keep
// them in, they are this tab's record alone.
function sakla() {
  if (depo === null) bekleyen = [];
  if (depo !== null) {
    try {
      const taze = depodaki().kayit;
      for (const uygula of bekleyen) uygula(taze);
      const metin = JSON.stringify(taze);
      depo.setItem(anahtar, metin);
      son_metin = metin;
      kayit = taze;
      bekleyen = [];
    } catch (neden) {
      const dolu = neden && (neden.name === "QuotaExceededError" || neden.code === 22);
      if (!uyari) uyari = dolu ? DOLU : SAKLANAMAZ;
      if (!dolu) depo = null;
    }
  }
  for (const f of dinleyiciler) f();
}

// A change: made to this tab's record now, and to the kept one as it is saved.
function degistir(uygula) {
  uygula(kayit);
  bekleyen.push(uygula);
  sakla();
}

// The work as another tab kept it, taken in (the storage event's new text); nothing where it
// cannot be read.
export function disaridan(metin) {
  son_metin = metin;
  let okunan;
  try {
    okunan = temizle(JSON.parse(metin));
  } catch (neden) {
    return;
  }
  kayit = okunan.kayit;
  for (const uygula of bekleyen) uygula(kayit);
  bildigini_al();
  for (const f of dinleyiciler) f(true);
}

// The kept work read again as the tab is come back to, where another tab has changed it.
function yeniden_oku() {
  if (depo === null) return;
  let metin;
  try {
    metin = depo.getItem(anahtar);
  } catch (neden) {
    return;
  }
  if (metin !== null && metin !== son_metin) disaridan(metin);
}

if (typeof window !== "undefined" && window.addEventListener) {
  window.addEventListener("storage", (olay) => {
    if (olay.key === anahtar && olay.newValue !== null && depo !== null) disaridan(olay.newValue);
  });
  window.addEventListener("focus", yeniden_oku);
  window.addEventListener("pageshow", yeniden_oku);
  document.addEventListener("visibilitychange", () => { if (!document.hidden) yeniden_oku(); });
}

// What the page says of the keeping, the first time it is asked after something went wrong;
// "" otherwise.
export function uyarisi() {
  if (soylendi || !uyari) return "";
  soylendi = true;
  return uyari;
}

// Row i's numbers and what was said of them: `kutular` {yi, .., y} as typed; `yargilar` {ad:
// {tur, sinif, yanlislar, kutu}} of those judged. Kept as what changed since this tab last
// wrote the row: each box whose number changed, set or cleared, and the verdicts of the
// boxes it holds.
export function yaz(i, kutular, yargilar = {}) {
  const dolu = Object.fromEntries(Object.entries(kutular).filter(([, v]) => v !== ""));
  const once = bildigi[i] || {};
  const degisen = KUTULAR.filter((ad) => once[ad] !== dolu[ad]);
  const yeni_yargilar = Object.fromEntries(Object.entries(yargilar).filter(([ad, y]) => dolu[ad] && y));
  bildigi[i] = dolu;
  degistir((k) => {
    const s = k.satirlar[i] || { kutular: {}, yargilar: {} };
    for (const ad of degisen) {
      if (dolu[ad] === undefined) delete s.kutular[ad];
      else s.kutular[ad] = dolu[ad];
      delete s.yargilar[ad];
    }
    for (const [ad, y] of Object.entries(yeni_yargilar)) if (s.kutular[ad] === dolu[ad]) s.yargilar[ad] = y;
    for (const ad of Object.keys(s.yargilar)) if (s.kutular[ad] === undefined) delete s.yargilar[ad];
    if (Object.keys(s.kutular).length > 0) k.satirlar[i] = s;
    else delete k.satirlar[i];
  });
}

export const oku = (i) => Object.assign({}, (kayit.satirlar[i] || {}).kutular || {});
export const yargilari = (i) => Object.assign({}, (kayit.satirlar[i] || {}).yargilar || {});

// The rows worked on, in order.
export const satirlar = () => Object.keys(kayit.satirlar).map(Number).sort((a, b) => a - b);

export function sil(i) {
  bildigi[i] = {};
  degistir((k) => { delete k.satirlar[i]; });
}

export function hepsini_sil() {
  bildigi = {};
  degistir((k) => { k.satirlar = {}; });
}

export const ogrenci = () => Object.assign({}, kayit.ogrenci);
// The name, the number, or both, as `o` gives them: each kept on its own, so that a tab that
// writes one leaves the other as another tab kept it.
export function ogrenciyi_yaz(o) {
  const yeni = Object.fromEntries(["ad", "numara"].filter((a) => o[a] !== undefined)
    .map((a) => [a, String(o[a] === null ? "" : o[a])]));
  degistir((k) => { Object.assign(k.ogrenci, yeni); });
}

// How the student rounds in an exam: {tur: "anlamli" or "ondalik", n}, or null.
export const yuvarlama = () => kayit.yuvarlama && Object.assign({}, kayit.yuvarlama);
export function yuvarlamayi_yaz(y) {
  const yeni = y ? { tur: y.tur, n: y.n } : null;
  degistir((k) => { k.yuvarlama = yeni; });
}

// The page's own settings the student chose (the step's explanation folded, say).
export const ayar = (ad) => (kayit.ayarlar || {})[ad];
export function ayari_yaz(ad, deger) {
  degistir((k) => { k.ayarlar = Object.assign({}, k.ayarlar, { [ad]: deger }); });
}

// `f(disaridan)` is called after every change; `disaridan` true where another tab made it.
export function dinle(f) {
  dinleyiciler.push(f);
}

// Row i's results that "Göster" brought in, in the order they came; and one more recorded.
export const acilanlari = (i) => [...((kayit.acilanlar || {})[i] || [])];
export const acilan_satirlar = () => Object.keys(kayit.acilanlar || {}).map(Number).sort((a, b) => a - b);
export function acilani_yaz(i, ad) {
  degistir((k) => {
    const adlar = k.acilanlar[i] || [];
    if (!adlar.includes(ad)) k.acilanlar[i] = adlar.concat([ad]);
  });
}

// The record kept under `ek` ("odev.<assignment>.<number>"), or the free practice's with
// none, read and made this tab's, with the name and number `ogrenci` written into it where
// given (ogrenciyi_yaz); those who listen are told, as of a change from outside.
export function kipe_gec(ek, ogrenci = null) {
  anahtar = ek ? ANAHTAR + "." + ek : ANAHTAR;
  yukle(kaynak);
  if (ogrenci) ogrenciyi_yaz(ogrenci);
  for (const f of dinleyiciler) f(true);
}

// The student number last given for an assignment, kept beside its work, or "".
const NUMARA = (kimlik) => ANAHTAR + ".odev." + kimlik + ".numara";
export function son_numara(kimlik) {
  try {
    return (kaynak && kaynak.getItem(NUMARA(kimlik))) || "";
  } catch (neden) {
    return "";
  }
}
export function son_numarayi_yaz(kimlik, numara) {
  try {
    if (kaynak) kaynak.setItem(NUMARA(kimlik), numara);
  } catch (neden) {
    // Not kept: the student types it again after a reload, and their work is kept all the same.
  }
}

yukle();
