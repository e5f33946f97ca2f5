// The student's numbers, row by row, as typed in the step's boxes: kept while the page is
// open, across other rows and new runs of the program, so that opening another row or
// running the program again takes nothing away. A row's numbers are {yi, k0, .., y}, the
// empty boxes left out.

const satirlar = new Map();

export function yaz(i, kutular) {
  const dolu = Object.fromEntries(Object.entries(kutular).filter(([, v]) => v !== ""));
  if (Object.keys(dolu).length > 0) satirlar.set(i, dolu);
  else satirlar.delete(i);
}

export const oku = (i) => Object.assign({}, satirlar.get(i) || {});
