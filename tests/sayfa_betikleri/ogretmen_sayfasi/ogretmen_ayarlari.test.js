// The teacher's settings form read into the marking's settings: what is typed there, a
// decimal comma among it, and every value that is no setting named in Turkish; and the
// sentence that keeps the settings with the summary.

import test from "node:test";
import assert from "node:assert/strict";
import { formdan, metni } from "../../../web/ogretmen_sayfasi/ogretmen_ayarlari.js";
import { ayarlari_oku } from "../../../web/ogretmen_sayfasi/sinif_notu.js";

const FORM = { puanlar: { yi: "0", k0: "2", k1: "2", k2: "2", k3: "2", y: "2,5" }, en_az_tur: "ondalik",
               en_az_n: "5", kendi: "yarim", kesik: "yok", kesinti: "0,5", satir: " 3 ", virgul: false };

test("the form's values as settings, and the sentence kept with the marks", () => {
  const { ayarlar, hata } = formdan(FORM);
  assert.equal(hata, undefined);
  const a = ayarlari_oku(ayarlar);
  assert.deepEqual(a.puanlar, { yi: 0, k0: 200, k1: 200, k2: 200, k3: 200, y: 250 });
  assert.deepEqual([a.en_az, a.kendi, a.kesik, a.kesinti, a.satir, a.virgul],
                   [{ tur: "ondalik", n: 5 }, "yarim", "yok", 50, 3, false]);
  assert.equal(metni(a), "Puanlar: yᵢ 0, k0 2, k1 2, k2 2, k3 2, yᵢ₊₁ 2,5. Puan için en az 5 ondalık " +
    "basamak (tablodaki değerin kendisi hariç). Kendi sayılarına göre doğru: yarım puan. Son rakamı " +
    "kesik: puan yok. Adı konan başka bir yanlış: 0,5 puan düşer.");
  // Left empty, the rows are the assignment's or the class's; a comma is the default.
  const bos = ayarlari_oku(formdan(Object.assign({}, FORM, { satir: "", virgul: undefined })).ayarlar);
  assert.deepEqual([bos.satir, bos.virgul], [null, true]);
});

test("a value that is no setting is named, the field with it", () => {
  const durumlar = [
    [{ en_az_n: "0" }, "En az basamak sayısı 1 ile 12 arasında bir tam sayı olmalı."],
    [{ en_az_n: "4,5" }, "En az basamak sayısı 1 ile 12 arasında bir tam sayı olmalı."],
    [{ en_az_n: "13" }, "En az basamak sayısı 1 ile 12 arasında bir tam sayı olmalı."],
    ...["0", "31", "2,5", "iki"].map((satir) => [{ satir }, "Verilen satır sayısı (“" + satir +
      "”) 1 ile 30 arasında bir tam sayı olmalı ya da boş kalmalı."]),
    [{ kesinti: "bir" }, "Yanlış için düşülen puan (“bir”) 0 ya da artı bir sayı olmalı, en çok iki ondalıkla."],
    [{ puanlar: Object.assign({}, FORM.puanlar, { k2: "-1" }) },
     "k2 puanı (“-1”) 0 ya da artı bir sayı olmalı, en çok iki ondalıkla."],
    [{ puanlar: Object.assign({}, FORM.puanlar, { y: "1.005" }) },
     "yᵢ₊₁ puanı (“1.005”) 0 ya da artı bir sayı olmalı, en çok iki ondalıkla."],
  ];
  for (const [degisen, hata] of durumlar) {
    assert.deepEqual(formdan(Object.assign({}, FORM, degisen)), { hata }, JSON.stringify(degisen));
  }
});
