// The independent models of tests/, read through python3 as JSON, for the tests of the page's
// modules (which the tests import from web/ themselves).

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const TESTLER = fileURLToPath(new URL("..", import.meta.url));

function json(argumanlar) {
  return JSON.parse(execFileSync("python3", argumanlar, {
    cwd: TESTLER, encoding: "utf-8", maxBuffer: 64 << 20,
    env: Object.assign({}, process.env, { PYTHONDONTWRITEBYTECODE: "1" }),
  }));
}

// The output of a Python script of tests/, as JSON. The step model's, which takes a while,
// is worked out once for a whole test run where the run says where it is
// (RK4_ADIM_MODELI, which CTest's fixture adim_modeli writes).
export function model(betik, ...argumanlar) {
  const hazir = process.env.RK4_ADIM_MODELI;
  if (betik === "adim_modeli.py" && argumanlar.length === 0 && hazir) {
    return JSON.parse(readFileSync(hazir, "utf-8"));
  }
  return json([betik, ...argumanlar]);
}

// What Python code run in tests/ writes, as JSON.
export const python = (kod) => json(["-c", kod]);
