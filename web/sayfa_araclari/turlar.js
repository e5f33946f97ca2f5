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
