// Exact arithmetic on decimal numbers, as a calculator with enough digits would do it: numbers
// are fractions of two whole numbers (BigInt), never binary floating point, so that what the
// page says the printed numbers give is what they give. Also the values the program holds,
// single- and double-precision numbers, which are fractions too, written exactly.

const mutlak = (a) => (a < 0n ? -a : a);

// The greatest common divisor of two whole numbers, and their least common multiple (of two
// positive ones).
export function obeb(a, b) {
  a = mutlak(a);
  b = mutlak(b);
  while (b !== 0n) [a, b] = [b, a % b];
  return a;
}
export const okek = (a, b) => (a / obeb(a, b)) * b;

// The fraction pay/payda in lowest terms, its denominator positive.
export function kesir(pay, payda = 1n) {
  if (payda === 0n) throw new RangeError("division by zero");
  if (payda < 0n) [pay, payda] = [-pay, -payda];
  const b = obeb(pay, payda) || 1n;
  return { pay: pay / b, payda: payda / b };
}

export const topla = (a, b) => kesir(a.pay * b.payda + b.pay * a.payda, a.payda * b.payda);
export const cikar = (a, b) => kesir(a.pay * b.payda - b.pay * a.payda, a.payda * b.payda);
export const carp = (a, b) => kesir(a.pay * b.pay, a.payda * b.payda);
export const bol = (a, b) => kesir(a.pay * b.payda, a.payda * b.pay);
export const eksi = (a) => ({ pay: -a.pay, payda: a.payda });
export const esit = (a, b) => a.pay === b.pay && a.payda === b.payda;
export const isaret = (a) => (a.pay < 0n ? -1 : a.pay > 0n ? 1 : 0);
const on_ussu = (n) => 10n ** BigInt(n);

// A number written in decimal, as the program prints it ("-0.0859596", "1e-05"), or null.
export function oku(metin) {
  const e = /^([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?$/.exec(metin);
  if (!e || (e[2] + (e[3] || "")) === "") return null;
  const kesirli = e[3] || "";
  const us = Number(e[4] || 0) - kesirli.length;
  let pay = BigInt(e[2] + kesirli || "0");
  if (e[1] === "-") pay = -pay;
  return us >= 0 ? kesir(pay * on_ussu(us)) : kesir(pay, on_ussu(-us));
}

// The exact value of a JavaScript number: the value of a double, and so also of every
// single-precision value, which a double holds exactly.
export function ikili(sayi) {
  if (!Number.isFinite(sayi)) throw new RangeError("not a finite number: " + sayi);
  const gorunum = new DataView(new ArrayBuffer(8));
  gorunum.setFloat64(0, sayi);
  const ust = gorunum.getUint32(0);
  const alt = gorunum.getUint32(4);
  const us = (ust >>> 20) & 0x7ff;
  let anlamli = (BigInt(ust & 0xfffff) << 32n) | BigInt(alt);
  if (us !== 0) anlamli |= 1n << 52n;
  const iki_ussu = (us === 0 ? 1 : us) - 1075;
  const pay = ust >>> 31 ? -anlamli : anlamli;
  return iki_ussu >= 0 ? kesir(pay << BigInt(iki_ussu)) : kesir(pay, 1n << BigInt(-iki_ussu));
}

// The exponent of the first significant digit: e with 10^e <= |a| < 10^(e+1); a is not 0.
export function basamak_ussu(a) {
  const p = mutlak(a.pay);
  let e = p.toString().length - a.payda.toString().length;
  while (e >= 0 ? p < a.payda * on_ussu(e) : p * on_ussu(-e) < a.payda) e--;
  while (e + 1 >= 0 ? p >= a.payda * on_ussu(e + 1) : p * on_ussu(-e - 1) >= a.payda) e++;
  return e;
}

// a times 10^n.
const on_kati = (a, n) => (n >= 0 ? kesir(a.pay * on_ussu(n), a.payda)
                                  : kesir(a.pay, a.payda * on_ussu(-n)));

// The whole number nearest to |pay|/payda (payda > 0), a tie rounded away from zero, as a
// student rounds: the one rounding every rounding of the page's is made by.
export const yarim_yukari = (pay, payda) => (2n * mutlak(pay) + payda) / (2n * payda);

// a rounded at the place 10^yer, a tie away from zero: -0.00955 at 10^-3 is -0.010.
export function yerinde(a, yer) {
  const q = on_kati(a, -yer);
  const m = yarim_yukari(q.pay, q.payda);
  return on_kati(kesir(q.pay < 0n ? -m : m), yer);
}

// a cut toward zero at the place 10^yer.
function yerinde_kes(a, yer) {
  const q = on_kati(a, -yer);
  const m = mutlak(q.pay) / q.payda;
  return on_kati(kesir(q.pay < 0n ? -m : m), yer);
}

// a rounded to n significant digits, a tie rounded away from zero, as a student rounds:
// 0.9048375 to 0.904838.
export const yuvarla = (a, n) => (a.pay === 0n ? a : yerinde(a, basamak_ussu(a) - n + 1));

// a cut to n significant digits, toward zero.
export const kes = (a, n) => (a.pay === 0n ? a : yerinde_kes(a, basamak_ussu(a) - n + 1));

// The digits of |a| from the place 10^ust down to the place 10^alt, as a string.
export function rakamlar(a, ust, alt) {
  const p = on_kati({ pay: mutlak(a.pay), payda: a.payda }, -alt);
  const tam = (p.pay / p.payda).toString().padStart(ust - alt + 1, "0");
  return tam.slice(-(ust - alt + 1));
}

// Where a's decimal expansion ends: the exponent of its last digit (0 for a whole number),
// or null when it does not end. a is in lowest terms, so it ends exactly when its
// denominator is 2^i 5^j, after max(i, j) decimals.
function son_basamak(a) {
  let q = a.payda;
  let iki = 0;
  let bes = 0;
  while (q % 2n === 0n) { q /= 2n; iki++; }
  while (q % 5n === 0n) { q /= 5n; bes++; }
  return q === 1n ? -Math.max(iki, bes) : null;
}

// a written in decimal with a point, as %g writes a number, without trailing zeros: every
// digit when there are at most `en_cok` significant ones, otherwise the first `en_cok`
// (cut, not rounded) followed by "…".
export function yaz(a, en_cok = 40) {
  if (a.pay === 0n) return "0";
  const e = basamak_ussu(a);
  let alt = son_basamak(a);
  let devami = "";
  if (alt === null || e - alt + 1 > en_cok) {
    alt = e - en_cok + 1;
    devami = "…";
  }
  const ust = Math.max(e, 0);
  let govde = rakamlar(a, ust, Math.min(alt, 0));
  if (alt < 0) govde = govde.slice(0, ust + 1) + "." + govde.slice(ust + 1);
  if (devami === "" && govde.includes(".")) govde = govde.replace(/\.?0+$/, "");
  return (a.pay < 0n ? "-" : "") + govde + devami;
}

// a rounded to n significant digits and written as the program writes its numbers.
export const anlamli = (a, n) => yaz(yuvarla(a, n));

// a rounded to n significant digits, all n written, trailing zeros too: 0.149568900.
export function basamakli(a, n) {
  if (a.pay === 0n) return "0";
  let metin = anlamli(a, n);
  const rakam_sayisi = metin.replace(/^-?[0.]*/, "").replace(".", "").length;
  if (rakam_sayisi < n) metin += (metin.includes(".") ? "" : ".") + "0".repeat(n - rakam_sayisi);
  return metin;
}

