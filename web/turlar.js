// Work done in turns of a few milliseconds: between turns the browser can paint and answer
// the keyboard, so that a slow phone's page is not held up by one long task.

const TUR = 8;  // milliseconds

// Calls the functions `isler` in order, as many in each turn as begin within TUR of its start.
export function turlarla(isler) {
  const kalan = [...isler];
  const tur = () => {
    const baslangic = performance.now();
    while (kalan.length > 0 && performance.now() - baslangic < TUR) kalan.shift()();
    if (kalan.length > 0) setTimeout(tur, 0);
  };
  tur();
}
