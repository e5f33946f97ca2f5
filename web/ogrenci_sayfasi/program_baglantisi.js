// Where the student's page asks its program: in the page's worker (program/isci_kurulumu.js),
// or on the page itself where no worker starts. The transcript's data-calistigi-yer says
// where the last answer came from: "isci" or "sayfa".

import { isci_kur } from "../program/isci_kurulumu.js";

const program = isci_kur("rk4-program", (yer) => {
  document.getElementById("dokum").dataset.calistigiYer = yer;
});

// The worker started, and the program's code compiled there, as the page starts.
export const baslat = program.baslat;

// The student's own problem ({lambda, y0, h}), or null for the program's own.
let problem = null;
export function problemi_sec(p) {
  problem = p;
}

// Runs the program with `girdi` on its standard input, handed over by reads that end at
// `sinirlar` (program/derlenmis_program.js says what the answer holds), for the problem.
export const calistir = (girdi, dosya_sonu, sinirlar) =>
  program.iste(Object.assign({ tur: "calistir", girdi, dosya_sonu, sinirlar }, problem ? { problem } : {}));

// The values the program holds at each of the 30 rows of the problem.
export const tutulanlar = () => program.iste(Object.assign({ tur: "tutulanlar" }, problem ? { problem } : {}));
