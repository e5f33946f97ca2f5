// The class's reading, from its file's bytes to its lines, as one namespace for the tests:
// the fields, the bytes made text, the text made a table, the table's lines.

import * as alanlar from "../../../web/ogretmen_sayfasi/sinif_alanlari.js";
import * as dosya from "../../../web/ogretmen_sayfasi/sinif_dosyasi.js";
import * as tablo from "../../../web/ogretmen_sayfasi/sinif_tablosu.js";
import * as satirlar from "../../../web/ogretmen_sayfasi/sinif_okuma.js";

export const okuma = { ...alanlar, ...dosya, ...tablo, ...satirlar };
