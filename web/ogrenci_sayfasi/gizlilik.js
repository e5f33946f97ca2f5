// Answer-first ("Önce kendim"): while it is on, what the student is to work out stays off
// the page until they have tried. The table's values after its first row, the console's
// transcript of them, and each step's values under its formulas are left out (not hidden
// by the styles: they are not in the page at all); a value comes in once the student's own
// number in its box is judged right (a wrong one is told where it parts, not the answer),
// or when they ask for it ("Göster"); and a step's yᵢ, the row before's answer, comes in as
// the step opens, for the step cannot start without it. Which values are in, by the table's
// row n (1 to 30, and 31 for the last step's next y) and column: "y", "k0", .., "k3"; a row's
// exp(−x) comes in with its y. Row 1 is always in: the step starts from it.
// The switch and the open row are in the page's address (#satir=5&gizli), so that a
// teacher's link opens the page that way.

// In an assignment answer-first is held on, and "Göster" brings a value in only where the
// assignment allows it; each value so brought in is told to those who record it.

const gosterilen = new Set();
let acik = false;
let kilitli = false;   // held on by an assignment
let izin = true;       // whether "Göster" may bring a value in
const dinleyiciler = [];
const acanlar = [];

const bildir = () => { for (const f of dinleyiciler) f(acik); };

export const acik_mi = () => acik;
export const kilitli_mi = () => kilitli;
export const izinli = () => izin;

export function ac(olsun) {
  const yeni = kilitli || Boolean(olsun);
  if (acik === yeni) return;
  acik = yeni;
  bildir();
}

// An assignment's rule: answer-first on and held on; "Göster" allowed where `goster_izni`.
export function odeve_gore(goster_izni) {
  kilitli = true;
  izin = Boolean(goster_izni);
  acik = true;
  bildir();
}

// Every value brought in forgotten: the problem has changed, and its values with it.
export function unut() {
  gosterilen.clear();
  if (acik) bildir();
}

// Whether the table's row n's value in column `sutun` is on the page.
export const gorunur = (n, sutun) => !acik || n <= 1 ||
  gosterilen.has(n + ":" + (sutun === "gercek" ? "y" : sutun));

// The table's row and column that result `ad` of row i's step (0-based) is: its k's are
// row i + 1's, its next y is row i + 2's y.
export const yeri = (i, ad) => (ad === "y" ? [i + 2, "y"] : [i + 1, ad]);

// Result `ad` of row i's step, and the value it is of, brought in. While answer-first is off
// every value is on the page already: it is only remembered, for when it is turned on, and
// nothing is drawn again (the table, the console and the step, at every verdict).
export function goster(i, ad) {
  const [n, sutun] = yeri(i, ad);
  if (gosterilen.has(n + ":" + sutun)) return;
  gosterilen.add(n + ":" + sutun);
  if (acik) bildir();
}

export const sonucu_gorunur = (i, ad) => gorunur(...yeri(i, ad));

// "Göster": result `ad` of row i's step brought in because the student asked for it, where
// that is allowed and it is not in already; `f(i, ad)` of each `acilinca` is told.
export function acikla(i, ad) {
  if (!izin || !acik || sonucu_gorunur(i, ad)) return false;
  goster(i, ad);
  for (const f of acanlar) f(i, ad);
  return true;
}

export const acilinca = (f) => { acanlar.push(f); };

// Whether the verdict `yargi` on the student's number brings its value in: only a right one.
export const getirir = (yargi) => Boolean(yargi) && yargi.sinif === "dogru";

// Row i's step opened: its yᵢ, the row before's next y, brought in.
export function yi_ver(i) {
  if (i > 0) goster(i - 1, "y");
}

// The results of row i's step not yet in, in their order.
export const gizliler = (i) => (acik ? ["k0", "k1", "k2", "k3", "y"].filter((ad) => !sonucu_gorunur(i, ad)) : []);

// `f(acik)` is called after every change.
export function dinle(f) {
  dinleyiciler.push(f);
}

// The page's address: {satir (1 to 30, or null), gizli}.
export function adresten(hash) {
  const parcalar = String(hash || "").replace(/^#/, "").split("&").filter(Boolean);
  const sonuc = { satir: null, gizli: false };
  for (const p of parcalar) {
    const [ad, deger] = p.split("=");
    if (ad === "gizli") sonuc.gizli = deger === undefined || deger !== "0";
    if (ad === "satir" && /^\d+$/.test(deger || "") && Number(deger) >= 1 && Number(deger) <= 30) {
      sonuc.satir = Number(deger);
    }
  }
  return sonuc;
}

export const adrese = ({ satir, gizli }) =>
  [satir ? "satir=" + satir : "", gizli ? "gizli" : ""].filter(Boolean).join("&");

// The console's transcript with the table's rows after the first left out: what the
// program wrote up to its second row, a line in their place, and what follows the table.
export function dokumden(sonra) {
  if (!acik) return sonra;
  const bas = sonra.indexOf("\n 2.\t");
  const son = sonra.indexOf("\n\n", bas);
  if (bas < 0 || son < 0) return sonra;
  return sonra.slice(0, bas + 1) + " … (2.–30. satırlar gizli: “Önce kendim” açık)\n" +
         sonra.slice(son + 1);
}
