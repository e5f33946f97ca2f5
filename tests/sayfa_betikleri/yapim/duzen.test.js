// The layout of web/ as its notes say it is: every folder of modules opens with a README that
// says what it may import, and every import keeps to it; no module imports one that imports
// it back; the drawing of the folders in docs/layout.md has exactly the arrows the code has;
// and no function is longer than a reader takes in at once. The code is read by Debian's
// acorn, a JavaScript parser, not by a pattern.

import test from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const KOK = fileURLToPath(new URL("../../../", import.meta.url));
const WEB = path.join(KOK, "web");
const ACORN = "/usr/share/nodejs/acorn/dist/acorn.mjs";
const yok = fs.existsSync(ACORN) ? false : "no " + ACORN + " (Debian package node-acorn)";
const acorn = yok ? null : await import(ACORN);

// The modules make-page.py makes with the page, where it puts them.
const uretilen = () => [...fs.readFileSync(path.join(WEB, "yapim", "make-page.py"), "utf-8")
  .matchAll(/^(?:BLOKLAR|PROGRAM_MODULU) = "([^"]+)"$/gm)].map((e) => e[1]);

// The folders of modules, each with its modules (paths below web/).
function klasorler() {
  const sonuc = new Map();
  for (const ad of fs.readdirSync(WEB, { withFileTypes: true })) {
    if (!ad.isDirectory() || ad.name === "node_modules") continue;
    const moduller = fs.readdirSync(path.join(WEB, ad.name)).filter((f) => f.endsWith(".js"))
      .map((f) => ad.name + "/" + f);
    sonuc.set(ad.name, moduller);
  }
  return sonuc;
}

// What a folder's README says it may import: {klasorler, paketler}.
function izinler(klasor) {
  const metin = fs.readFileSync(path.join(WEB, klasor, "README.md"), "utf-8");
  const satir = /^May import: ([\s\S]*?)\.\n/m.exec(metin);
  assert.ok(satir, klasor + "/README.md says nothing of what it may import");
  satir[1] = satir[1].replace(/\s+/g, " ");
  return {
    klasorler: [...satir[1].matchAll(/`([a-z_]+)\/`/g)].map((e) => e[1]),
    paketler: [...satir[1].matchAll(/the packages? ([a-z0-9@/, -]+?)(?:;|$)/g)]
      .flatMap((e) => e[1].split(/,\s*|\s+and\s+/)).filter(Boolean),
  };
}

// The longest a function may be, in lines, its first and last among them; and a module: one
// longer holds more than one job, which it hides.
const EN_UZUN_ISLEV = 60;
const EN_UZUN_MODUL = 400;

// A module's syntax tree, with each node's lines.
const agaci = (yol) => acorn.parse(fs.readFileSync(path.join(WEB, yol), "utf-8"),
                                   { ecmaVersion: "latest", sourceType: "module", locations: true });

// Every node of a syntax tree, each once.
function dugumler(agac) {
  const sonuc = [];
  (function gez(d) {
    if (!d || typeof d.type !== "string") return;
    sonuc.push(d);
    for (const [a, c] of Object.entries(d)) {
      if (a === "loc") continue;
      if (Array.isArray(c)) c.forEach(gez);
      else if (c && typeof c === "object") gez(c);
    }
  })(agac);
  return sonuc;
}

// Every import of a module, static or dynamic: its specifier.
const ITHALAT = ["ImportDeclaration", "ExportNamedDeclaration", "ExportAllDeclaration", "ImportExpression"];
const ithalatlar = (yol) => dugumler(agaci(yol))
  .filter((d) => ITHALAT.includes(d.type) && d.source && d.source.type === "Literal")
  .map((d) => d.source.value);

// The modules' imports: module → [module (path below web/) or "package:NAME"].
function cizge() {
  const sonuc = new Map();
  for (const moduller of klasorler().values()) {
    for (const m of moduller) {
      sonuc.set(m, ithalatlar(m).map((s) => (s.startsWith(".")
        ? path.posix.normalize(path.posix.join(path.posix.dirname(m), s)) : "package:" + s)));
    }
  }
  return sonuc;
}

test("every folder says what it may import, and its modules keep to it", { skip: yok }, () => {
  const g = cizge();
  const bilinen = new Set([...g.keys(), ...uretilen()]);
  const kirilan = [];
  for (const [klasor, moduller] of klasorler()) {
    const izin = izinler(klasor);
    for (const m of moduller) {
      for (const h of g.get(m)) {
        if (h.startsWith("package:")) {
          if (!izin.paketler.includes(h.slice(8))) kirilan.push(m + " imports " + h);
          continue;
        }
        assert.ok(bilinen.has(h), m + " imports " + h + ", which is neither here nor made with the page");
        const hedef = h.split("/")[0];
        if (hedef !== klasor && !izin.klasorler.includes(hedef)) kirilan.push(m + " imports " + h);
      }
    }
  }
  assert.deepEqual(kirilan, []);
});

test("no module imports one that imports it back", { skip: yok }, () => {
  const g = cizge();
  const durum = new Map();  // 1 on the way, 2 done
  const yol = [];
  const daireler = [];
  const gez = (m) => {
    durum.set(m, 1);
    yol.push(m);
    for (const h of g.get(m) || []) {
      if (durum.get(h) === 1) daireler.push(yol.slice(yol.indexOf(h)).concat(h).join(" → "));
      else if (!durum.has(h) && g.has(h)) gez(h);
    }
    yol.pop();
    durum.set(m, 2);
  };
  for (const m of g.keys()) if (!durum.has(m)) gez(m);
  assert.deepEqual(daireler, []);
});

test("no module is longer than " + EN_UZUN_MODUL + " lines", () => {
  const uzunlar = [...klasorler().values()].flat()
    .map((m) => [m, fs.readFileSync(path.join(WEB, m), "utf-8").split("\n").length - 1])
    .filter(([, n]) => n > EN_UZUN_MODUL).map(([m, n]) => m + " " + n + " lines");
  assert.deepEqual(uzunlar, []);
});

test("no function is longer than " + EN_UZUN_ISLEV + " lines", { skip: yok }, () => {
  const uzunlar = [];
  for (const moduller of klasorler().values()) {
    for (const m of moduller) {
      for (const d of dugumler(agaci(m))) {
        if (!/Function/.test(d.type)) continue;
        const uzunluk = d.loc.end.line - d.loc.start.line + 1;
        if (uzunluk > EN_UZUN_ISLEV) uzunlar.push(m + ":" + d.loc.start.line + " " + uzunluk + " lines");
      }
    }
  }
  assert.deepEqual(uzunlar, []);
});

test("the layout's drawing has the folders' arrows, and only those", { skip: yok }, () => {
  const oklar = new Set();
  for (const [m, hedefler] of cizge()) {
    for (const h of hedefler) {
      const a = m.split("/")[0];
      const b = h.split("/")[0];
      if (!h.startsWith("package:") && a !== b) oklar.add(a + "/ → " + b + "/");
    }
  }
  const belge = fs.readFileSync(path.join(KOK, "docs", "layout.md"), "utf-8");
  const cizilen = new Set([...belge.matchAll(/^\| `([a-z_]+\/)` \| (.*) \|$/gm)].flatMap((e) =>
    [...e[2].matchAll(/`([a-z_]+\/)`/g)].map((h) => e[1] + " → " + h[1])));
  assert.deepEqual([...cizilen].sort(), [...oklar].sort());
});
