// The student's boxes of a step as sets, one bit each in the order of the step, so that the
// boxes a value stands on are carried through thousands of ways of holding the values as one
// whole number.

export const KUTU_SIRASI = ["yi", "k0", "k1", "k2", "k3"];
export const bit = (kutu) => 1 << KUTU_SIRASI.indexOf(kutu);
export const kutulari = (kume) => KUTU_SIRASI.filter((k, i) => kume & (1 << i));

// The number of boxes in each set.
export const SAYI = Array.from({ length: 32 }, (_, k) => kutulari(k).length);

// The sets in the order of their boxes' lists: [yi] < [yi, k1] < [k0] (a list before those it
// begins).
export const LISTE_SIRASI = (() => {
  const kumeler = Array.from({ length: 32 }, (_, k) => k);
  const liste = (k) => kutulari(k).map((a) => KUTU_SIRASI.indexOf(a));
  kumeler.sort((x, y) => {
    const a = liste(x);
    const b = liste(y);
    for (let i = 0; i < Math.min(a.length, b.length); i++) if (a[i] !== b[i]) return a[i] - b[i];
    return a.length - b.length;
  });
  const sira = new Array(32);
  kumeler.forEach((k, i) => { sira[k] = i; });
  return sira;
})();
