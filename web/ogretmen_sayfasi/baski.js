// What the teacher's page prints: each of its sheets made to fit one A4 page.

// A printed A4 page's room, in CSS pixels, within margins of 12 mm, a little kept in hand.
const BASKI = { genislik: 186 / 25.4 * 96, yukseklik: 273 / 25.4 * 96 * 0.97 };

// Each of `ogeler` made small enough to fit on one printed page: zoomed out as little as it
// must be, laid out as wide as the page at that zoom. An element's height, zoomed, grows with
// the zoom (a narrower layout wraps more), so the largest zoom that fits is found by halving.
// Undone by birak.
export function sigdir(ogeler) {
  const yukseklik = (o, oran) => {
    o.style.zoom = String(oran);
    o.style.width = BASKI.genislik / oran + "px";
    return o.scrollHeight * oran;
  };
  for (const o of ogeler) {
    if (yukseklik(o, 1) <= BASKI.yukseklik) continue;
    let sigan = 0.05;
    let sigmayan = 1;
    for (let j = 0; j < 8; j++) {
      const orta = (sigan + sigmayan) / 2;
      if (yukseklik(o, orta) <= BASKI.yukseklik) sigan = orta;
      else sigmayan = orta;
    }
    yukseklik(o, sigan);
  }
}
export const birak = (ogeler) => ogeler.forEach((o) => { o.style.width = ""; o.style.zoom = ""; });


// Printing `ne` (the body's data-baski, which the print styles read), the elements `secici`
// finds each fitted to a page (none with none); `once()` and `sonra()` around it. Everything is put back as
// the print ends.
export function yazdir(ne, secici, once = () => {}, sonra = () => {}) {
  document.body.dataset.baski = ne;
  once();
  const ogeler = secici ? [...document.querySelectorAll(secici)] : [];
  sigdir(ogeler);
  window.addEventListener("afterprint", () => {
    delete document.body.dataset.baski;
    sonra();
    birak(ogeler);
  }, { once: true });
  window.print();
}
