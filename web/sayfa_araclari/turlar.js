// Work done in turns of a few milliseconds: between turns the browser can paint and answer
// the keyboard, so that a slow phone's page is not held up by one long task. A piece of work
// that throws is handed to `hata` and the rest go on.

const TUR = 8;  // milliseconds

// Calls the functions `isler` in order, as many in each turn as begin within TUR of its start;
// one that throws is given, with what it threw, to `hata`.
export function turlarla(isler, hata = () => {}) {
  const kalan = [...isler];
  const tur = () => {
    const baslangic = performance.now();
    while (kalan.length > 0 && performance.now() - baslangic < TUR) {
      const is = kalan.shift();
      try {
        is();
      } catch (neden) {
        try {
          hata(is, neden);
        } catch (bir_daha) {
          // What could not even be said is let go: the rest still go on.
        }
      }
    }
    if (kalan.length > 0) setTimeout(tur, 0);
  };
  tur();
}

// `isle(j)` for j from 0 to n - 1, in order, in turns of about `sure` milliseconds, each
// turn after the first begun by `bekle()`: long work (a class of thousands of lines read or
// marked) that leaves the page, or a worker's messages, their turn. Resolves once all are
// done; what `isle` throws rejects it. `saat` and `bekle` are the browser's unless a test
// gives its own.
export async function parcalarla(n, isle, { sure = 50, saat = () => performance.now(),
                                            bekle = () => new Promise((b) => setTimeout(b, 0)) } = {}) {
  let baslangic = saat();
  for (let j = 0; j < n; j++) {
    if (saat() - baslangic >= sure) {
      await bekle();
      baslangic = saat();
    }
    isle(j);
  }
}
