// What the teacher's page should hand out for a class file, worked out here by the marking's
// modules against the independent model's table and held values, for the Python tests that
// read the page's downloads: the three files, the summary and the lines not marked, as one
// line of JSON. The file is named on the command line, then the settings and the columns'
// mapping, as JSON (the defaults, and the file's headers, where none are given); the model
// (adim_modeli.py's output) comes on standard input, worked out once by the caller.

import { readFileSync } from "node:fs";
import { metni_coz } from "../../../web/ogretmen_sayfasi/sinif_dosyasi.js";
import { sinifi_notla } from "../../../web/ogretmen_sayfasi/sinif_notlama.js";

const m = JSON.parse(readFileSync(0, "utf-8"));
const [yol, ayarlar = "{}", esleme = "null"] = process.argv.slice(2);
const { metin } = metni_coz(readFileSync(yol));
const s = await sinifi_notla(metin, JSON.parse(esleme), JSON.parse(ayarlar), { satirlar: m.satirlar, tutulanlar: m.tutulanlar });
process.stdout.write(JSON.stringify({
  dosyalar: s.dosyalar, ozet: s.ozet, ogrenci: s.sayfalar.length, satir: s.satirlar.length,
  notlanmayan: s.satirlar.filter((x) => x.neden).map((x) => x.neden),
  hatalar: s.satirlar.flatMap((x) => x.hatalar),
}) + "\n");
