// What the program holds at each row, which its table prints to six digits only (calisma.js
// says what a row holds): asked of the program the first time a part of the page needs it,
// once a table is printed, not while the page loads; asked again after a failure.

import * as yurutucu from "./yurutucu.js";
import { saklanan } from "./sakla.js";

export const al = saklanan(() => yurutucu.tutulanlar());
