// An assignment: its name, the values each student's λ, y₀ and h are drawn from, how many
// rows each works and from which range, and whether "Göster" may reveal a value. It travels
// in the link's fragment, which the browser never sends anywhere; each student's problem and
// rows are derived from the assignment and the student's number alone, so the teacher's page
// derives the same.

import { obeb } from "./ondalik.js";
import { SINIRLAR, degeri_denetle } from "./problem.js";

// The link's form: "#odev=1.<checksum>.<base64url of the JSON>". A newer page may write a
// higher version; this one reads its own.
export const SURUM = 1;
const ON_EK = "odev=";
const EN_COK_DEGER = 12;
const EN_UZUN_AD = 80;
export const SATIR_SAYISI = 30;

// FNV-1a over the text's UTF-8 bytes, 32 bits: a checksum that finds a link cut short or
// mistyped, and a seed. Not a secret: nothing here is.
function fnv(metin) {
  let h = 0x811c9dc5;
  for (const b of new TextEncoder().encode(metin)) {
    h ^= b;
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h;
}

const base64url = (metin) => btoa(String.fromCharCode(...new TextEncoder().encode(metin)))
  .replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
const metne = (b64) => new TextDecoder("utf-8", { fatal: true }).decode(
  Uint8Array.from(atob(b64.replace(/-/g, "+").replace(/_/g, "/")), (c) => c.charCodeAt(0)));

// What is wrong with an assignment, as the teacher is told it: [sentence], empty when none.
export function odev_hatalari(o) {
  const hatalar = [];
  if (typeof o.ad !== "string" || o.ad.trim() === "") hatalar.push("Ödevin adı boş.");
  else if (o.ad.length > EN_UZUN_AD) hatalar.push(`Ödevin adı en çok ${EN_UZUN_AD} karakter olabilir.`);
  for (const s of SINIRLAR) {
    const degerler = o[s.ad];
    if (!Array.isArray(degerler) || degerler.length === 0) {
      hatalar.push(`${s.gorunen} için en az bir değer gerekir.`);
      continue;
    }
    if (degerler.length > EN_COK_DEGER) hatalar.push(`${s.gorunen} için en çok ${EN_COK_DEGER} değer verilebilir.`);
    const yazilar = [];
    for (const d of degerler) {
      const { yazi, hata } = degeri_denetle(s.ad, String(d));
      if (hata) hatalar.push(hata.cumle);
      else yazilar.push(yazi);
    }
    // The same value however written: 0.1 and 0.10.
    if (new Set(yazilar).size !== yazilar.length) hatalar.push(`${s.gorunen} için bir değer iki kez yazılmış.`);
  }
  const { ilk, son, adet } = o.satirlar || {};
  if (![ilk, son, adet].every(Number.isInteger) || ilk < 1 || son > SATIR_SAYISI || ilk > son) {
    hatalar.push(`Satırlar 1 ile ${SATIR_SAYISI} arasında bir aralıktan seçilmeli.`);
  } else if (adet < 1 || adet > son - ilk + 1) {
    hatalar.push(`Her öğrenciye 1 ile ${son - ilk + 1} arasında satır verilebilir.`);
  }
  if (typeof o.goster !== "boolean") hatalar.push("“Göster”e izin verilip verilmediği belirtilmeli.");
  return hatalar;
}

// The assignment with every value written as the page writes it ("-0.5", not "−0,50"), in a
// fixed order of its fields, so that the same assignment always makes the same link.
export function odevi_duzenle(o) {
  const yazi = (ad, d) => degeri_denetle(ad, String(d)).yazi;
  return {
    ad: o.ad.trim(),
    lambda: o.lambda.map((d) => yazi("lambda", d)),
    y0: o.y0.map((d) => yazi("y0", d)),
    h: o.h.map((d) => yazi("h", d)),
    satirlar: { ilk: o.satirlar.ilk, son: o.satirlar.son, adet: o.satirlar.adet },
    goster: o.goster,
  };
}

// The fragment of the link to the student's page for an assignment that has no fault.
export function baglanti_parcasi(o) {
  const metin = JSON.stringify(odevi_duzenle(o));
  return "#" + ON_EK + SURUM + "." + fnv(metin).toString(36) + "." + base64url(metin);
}

// The assignment's part of a fragment that may hold the page's other parts beside it
// ("#odev=…&satir=5&gizli"), or "" where it holds none.
export const odev_parcasi = (parca) =>
  String(parca || "").replace(/^#/, "").split("&").find((p) => p.startsWith(ON_EK)) || "";

// The assignment in a fragment ("#odev=…"): {odev, kimlik (its checksum, which names it)}
// when it is one, {hata} (the Turkish sentence the page shows, the page still working for
// practice) when it is damaged or from a newer page, and {} when the fragment holds no
// assignment at all.
export function parcadan_oku(parca) {
  const metin = odev_parcasi(parca);
  if (!metin) return {};
  const HASARLI = "Ödev bağlantısı eksik ya da bozuk: öğretmeninizden bağlantıyı yeniden isteyin. " +
                  "Sayfa alıştırma için çalışmaya devam ediyor.";
  const e = /^(\d+)\.([0-9a-z]+)\.([A-Za-z0-9_-]+)$/.exec(metin.slice(ON_EK.length));
  if (!e) return { hata: HASARLI };
  if (Number(e[1]) > SURUM) {
    return { hata: "Bu ödev bağlantısı sayfanın daha yeni bir sürümüyle hazırlanmış: öğretmeninizin " +
                   "verdiği sayfayı kullanın. Sayfa alıştırma için çalışmaya devam ediyor." };
  }
  let odev;
  try {
    const json = metne(e[3]);
    if (Number(e[1]) !== SURUM || fnv(json).toString(36) !== e[2]) return { hata: HASARLI };
    odev = JSON.parse(json);
  } catch {
    return { hata: HASARLI };
  }
  if (odev === null || typeof odev !== "object" || odev_hatalari(odev).length > 0) return { hata: HASARLI };
  return { odev: odevi_duzenle(odev), kimlik: e[2] };
}

// The values a teacher types in one box, apart: separated by spaces or semicolons (a comma
// may be a decimal comma), "-0,5 -1; -2" → ["-0,5", "-1", "-2"].
export const degerleri_ayir = (metin) => String(metin).split(/[\s;]+/).filter((d) => d !== "");

// A student's number as the assignment reads it: digits, with any spaces around or between
// them dropped ("2027 0042"); leading zeros are part of it. null where it is not one.
export function numarayi_oku(metin) {
  const numara = String(metin).replace(/\s+/g, "");
  return /^\d{1,20}$/.test(numara) ? numara : null;
}

// SplitMix64: a well-mixed 64-bit sequence from a seed, for the rows' draw.
function* karisik(tohum) {
  const M = (1n << 64n) - 1n;
  let x = BigInt.asUintN(64, tohum);
  for (;;) {
    x = (x + 0x9e3779b97f4a7c15n) & M;
    let z = x;
    z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & M;
    z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & M;
    yield z ^ (z >> 31n);
  }
}

// The problems of an assignment, every λ with every y₀ and every h, in that order.
export const problemler = (o) => o.lambda.flatMap((lambda) => o.y0.flatMap((y0) =>
  o.h.map((h) => ({ lambda, y0, h }))));

// The student's problem and rows: {problem: {lambda, y0, h}, satirlar: [row numbers, rising]}.
// The problem is number n's place in a walk through the V problems by a step A coprime with V
// (about 0.618·V, so that neighbouring numbers differ in λ and y₀, not only in h) from a start
// the assignment gives: any V numbers in a row get every problem once, and two neighbouring
// numbers never the same one where there are two or more. The rows are drawn without
// repetition from the assignment's range, seeded by the assignment and the number.
export function ogrencinin(o, numara) {
  const duzenli = odevi_duzenle(o);
  const tumu = problemler(duzenli);
  const V = BigInt(tumu.length);
  const tohum = BigInt(fnv(JSON.stringify(duzenli)));
  let A = BigInt(Math.round(tumu.length * 0.618)) || 1n;
  while (obeb(A, V) !== 1n) A++;
  const n = BigInt(numara);
  const problem = tumu[Number((tohum % V + (n % V) * A) % V)];
  const { ilk, son, adet } = duzenli.satirlar;
  const havuz = Array.from({ length: son - ilk + 1 }, (_, i) => ilk + i);
  const sira = karisik(tohum * 0x100000000n + BigInt(fnv(numara)) + n);
  const satirlar = [];
  for (let i = 0; i < adet; i++) {
    const j = i + Number(sira.next().value % BigInt(havuz.length - i));
    [havuz[i], havuz[j]] = [havuz[j], havuz[i]];
    satirlar.push(havuz[i]);
  }
  return { problem, satirlar: satirlar.sort((a, b) => a - b) };
}
