// The independent models of tests/, read through python3 as JSON, for the tests of the page's
// modules (which the tests import from web/ themselves).

import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";

const TESTLER = fileURLToPath(new URL("..", import.meta.url));

function json(argumanlar) {
  return JSON.parse(execFileSync("python3", argumanlar, {
    cwd: TESTLER, encoding: "utf-8", maxBuffer: 64 << 20,
    env: Object.assign({}, process.env, { PYTHONDONTWRITEBYTECODE: "1" }),
  }));
}

// The output of a Python script of tests/, as JSON.
export const model = (betik, ...argumanlar) => json([betik, ...argumanlar]);

// What Python code run in tests/ writes, as JSON.
export const python = (kod) => json(["-c", kod]);
