// The program's printed table read back: its rows, each number the string it printed.

// The table's significant digits: the program prints every number to six.
export const TABLO_BASAMAGI = 6;

// The rows of the program's output, " n.\t( x,\ty )\tk0 k1 k2 k3", each perhaps followed by
// the line of its true value, "\t( x,\texp(-x) )": [{n, x, y, k: [k0, k1, k2, k3], gercek}].
export function coz(cikti) {
  const sonuc = [];
  for (const satir of cikti.split("\n")) {
    let e = /^ (\d+)\.\t\( (\S+),\t(\S+) \)\t(\S+) (\S+) (\S+) (\S+)$/.exec(satir);
    if (e) {
      sonuc.push({ n: e[1], x: e[2], y: e[3], k: e.slice(4, 8) });
      continue;
    }
    e = /^\t\( (\S+),\t(\S+) \)$/.exec(satir);
    if (e && sonuc.length > 0) sonuc[sonuc.length - 1].gercek = e[2];
  }
  return sonuc;
}

