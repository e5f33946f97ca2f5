// What the program holds at each row, which its table prints to six digits only
// (program/derlenmis_program.js says what a row holds): asked of the program the first time
// a part of the page needs it, once a table is printed, not while the page loads; asked again
// after a failure.

import * as program from "./program_baglantisi.js";
import { saklanan } from "../program/sakla.js";

let sakli = saklanan(() => program.tutulanlar());
export const al = () => sakli();

// Another problem: its values are asked afresh.
export function unut() {
  sakli = saklanan(() => program.tutulanlar());
}
