// Loads the page's scripts (web/) into this process as the page does, into the namespace rk4,
// and reads the independent model of tests/ through python3.
"use strict";

const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");

const WEB = path.join(__dirname, "..", "..", "web");
const TESTLER = path.join(__dirname, "..");

// What the parts `adlar` give, each loaded from web/ with the namespace.
function parcalar(...adlar) {
  require(path.join(WEB, "ad_alani.js"));
  for (const ad of adlar) require(path.join(WEB, ad + ".js"));
  return adlar.map((ad) => globalThis.rk4.al(ad));
}

// The output of a Python script of tests/, as JSON.
function model(betik, ...argumanlar) {
  return JSON.parse(execFileSync("python3", [betik, ...argumanlar], {
    cwd: TESTLER, encoding: "utf-8", maxBuffer: 64 << 20,
    env: Object.assign({}, process.env, { PYTHONDONTWRITEBYTECODE: "1" }),
  }));
}

// Every script of the page, {name: source}.
function betikler() {
  const sonuc = {};
  for (const ad of fs.readdirSync(WEB).filter((a) => a.endsWith(".js")).sort()) {
    sonuc[ad] = fs.readFileSync(path.join(WEB, ad), "utf-8");
  }
  return sonuc;
}

module.exports = { parcalar, model, betikler, WEB };
