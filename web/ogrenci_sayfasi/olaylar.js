// What happens on the page, announced by the part where it happens and heard by any part that
// listens: "basladi" (a new run of the program), "tablo" (the program printed its table: the
// rows as printed, in the event's detail), "bitti" (the run ended), "satir-secildi" (a row of
// the table view was chosen: its index), "yargilandi" (the checker spoke of boxes of a row's
// step: {i, adlar}), "gizlilik" (answer-first was turned on or off: whether it is on).

const hedef = new EventTarget();

export function duyur(ad, ayrinti) {
  hedef.dispatchEvent(new CustomEvent(ad, { detail: ayrinti }));
}

export function dinle(ad, dinleyici) {
  hedef.addEventListener(ad, (olay) => dinleyici(olay.detail));
}
