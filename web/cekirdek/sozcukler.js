// Counts and places written in Turkish words, for sentences that a screen reader reads out
// and that keep one style of numerals: "yedi anlamlı basamak", "ikinci anlamlı rakam".

const BIRLER = ["", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"];
const ONLAR = ["", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"];

// The ordinal of each last word: the suffix follows its last vowel (birinci, üçüncü, altıncı).
const SIRA = {
  bir: "birinci", iki: "ikinci", "üç": "üçüncü", "dört": "dördüncü", "beş": "beşinci",
  "altı": "altıncı", yedi: "yedinci", sekiz: "sekizinci", dokuz: "dokuzuncu", on: "onuncu",
  yirmi: "yirminci", otuz: "otuzuncu", "kırk": "kırkıncı", elli: "ellinci",
  "altmış": "altmışıncı", "yetmiş": "yetmişinci", seksen: "sekseninci", doksan: "doksanıncı",
};

// n (1 to 99) in words: 7 → "yedi", 21 → "yirmi bir".
export function sayi_adi(n) {
  if (!Number.isInteger(n) || n < 1 || n > 99) throw new RangeError("no words for " + n);
  return [ONLAR[Math.floor(n / 10)], BIRLER[n % 10]].filter(Boolean).join(" ");
}

// The n-th in words: 2 → "ikinci", 11 → "on birinci".
export function sira_adi(n) {
  const sozcukler = sayi_adi(n).split(" ");
  sozcukler.push(SIRA[sozcukler.pop()]);
  return sozcukler.join(" ");
}
