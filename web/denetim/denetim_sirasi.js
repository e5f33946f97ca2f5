// When the checker speaks: the rules for a step's boxes, read in their order (yᵢ, k0, k1, k2,
// k3, yᵢ₊₁), each result reading the boxes above it.
// - A box that changes loses at once what was said of it and of every box below it, so that
//   no verdict stands beside a number it was not about.
// - A number is judged on Enter, on leaving its box, or after a pause in typing once it is
//   finished; after a pause on a number not yet finished, only the boxes above it are, and
//   neither it nor the boxes below it, which read it.

// How long the student may pause in typing before a finished number is checked: long enough
// not to judge a number half typed, short enough to feel like an answer.
export const BEKLEME = 1500;  // milliseconds

// The boxes whose verdicts go when `degisen` changes.
export const degisince = (sira, degisen) => sira.slice(Math.max(0, sira.indexOf(degisen)));

// The boxes judged after a pause in typing in `degisen`, whose number is `bitmis` or not.
export const duraklayinca = (sira, degisen, bitmis) => (bitmis ? sira
  : sira.slice(0, Math.max(0, sira.indexOf(degisen))));
