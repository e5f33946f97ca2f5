// Where the teacher's class is marked: in the page's worker (program/isci_kurulumu.js), so
// that the page keeps drawing its progress bar, with the deadline and the fresh worker after
// a failure that the student's page has; on the page itself where no worker starts.

import { isci_kur } from "../program/isci_kurulumu.js";

let yer_dinleyen = () => {};
const program = isci_kur("rk4-ogretmen", (yer) => yer_dinleyen(yer));

// `f(yer)` is told where each marking was done: "isci" in the worker, "sayfa" on the page.
export const nerede = (f) => { yer_dinleyen = f; };

// Marks the class {metin, esleme, ayarlar}; `ilerleme(bitti, toplam)` is told as it goes.
// Resolves to the marks, or rejects with why there are none (a ProgramHatasi).
export const notla = (istek, ilerleme) => program.iste(Object.assign({ tur: "notla" }, istek), ilerleme);

// Marks the students' work files {teslimler: [{yol, baytlar, zaman}], odev, ayarlar}, as notla.
export const teslimleri_notla = (istek, ilerleme) =>
  program.iste(Object.assign({ tur: "teslimleri_notla" }, istek), ilerleme);

// A class's workbook {baytlar} read: {metin, sayfa, sayfa_sayisi} or {hata}.
export const kitabi_oku = (istek) => program.iste(Object.assign({ tur: "kitabi_oku" }, istek));

// Each student's paper of an assignment and the answer key, {odev, liste}.
export const kagitlari_hazirla = (istek) => program.iste(Object.assign({ tur: "kagitlari_hazirla" }, istek));
