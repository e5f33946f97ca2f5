// Where the student's page asks its program: in the page's worker (program/isci_kurulumu.js),
// or on the page itself where no worker starts. The transcript's data-calistigi-yer says
// where the last answer came from: "isci" or "sayfa".

import { isci_kur } from "../program/isci_kurulumu.js";

const program = isci_kur("rk4-program", (yer) => {
  document.getElementById("dokum").dataset.calistigiYer = yer;
});

// The worker started, and the program's code compiled there, as the page starts.
export const baslat = program.baslat;

// Runs the program with `girdi` on its standard input, handed over by reads that end at
// `sinirlar` (program/derlenmis_program.js says what the answer holds).
export const calistir = (girdi, dosya_sonu, sinirlar) =>
  program.iste({ tur: "calistir", girdi, dosya_sonu, sinirlar });

// The values the program holds at each of the 30 rows.
export const tutulanlar = () => program.iste({ tur: "tutulanlar" });
