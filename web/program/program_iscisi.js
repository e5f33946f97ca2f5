// The student's page's worker script: the program and the code that runs it
// (derlenmis_program.js), apart from the page's own script. The page holds it in a data
// block and starts it as a dedicated worker, where the program runs, off the page's main
// thread; it speaks as isci_ucu.js does. Where a browser starts no worker, the page runs this
// same script as a script of its own, and it hands the page the way to ask in the event
// "rk4-program".

import * as derlenmis_program from "./derlenmis_program.js";
import { dinle } from "./isci_ucu.js";

dinle(derlenmis_program.isle, "rk4-program");
