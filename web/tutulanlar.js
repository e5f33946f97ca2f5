// What the program holds at each row, which its table prints to six digits only (calisma.js
// says what a row holds): asked of the program once, the first time a part of the page needs
// it, once a table is printed, not while the page loads.

import * as yurutucu from "./yurutucu.js";

let satirlar = null;

export function al() {
  if (satirlar === null) satirlar = yurutucu.tutulanlar();
  return satirlar;
}
