// A class list as teachers have one: Moodle's participants download in English and in
// Turkish, as it is; two columns pasted without headers; numbers written twice or not at all.

import test from "node:test";
import assert from "node:assert/strict";
import { sinif_listesini_oku } from "../../../web/ogretmen_sayfasi/sinif_listesi.js";

test("class lists in the forms they come in", () => {
  const durumlar = [
    ["Moodle, English", "First name,Last name,ID number,Email address,Roles,Groups,Last access to course\r\n" +
      "Ayşe,Yılmaz,0220205040,a@example.org,Student,No groups,Never\r\nAli,Kaya,2024002,b@example.org,Student,,3 days\r\n",
     [{ numara: "0220205040", ad: "Ayşe Yılmaz" }, { numara: "2024002", ad: "Ali Kaya" }], []],
    ["Moodle, Turkish, semicolons", "\ufeffAdı;Soyadı;Kimlik numarası;E-posta adresi\nİpek;Çağlar;0042;i@x\n",
     [{ numara: "0042", ad: "İpek Çağlar" }], []],
    ["one name column", "Öğrenci No\tAd Soyad\n2024001\tŞükrü Öztürk\n", [{ numara: "2024001", ad: "Şükrü Öztürk" }], []],
    ["no headers", "2024001\tAyşe Yılmaz\n2024002\tAli Kaya\n2024001\tAyşe\nabc\tX\n",
     [{ numara: "2024001", ad: "Ayşe Yılmaz" }, { numara: "2024002", ad: "Ali Kaya" }],
     ["3. satır: 2024001 numarası listede ikinci kez geçiyor; ilki alındı.",
      "4. satır: öğrenci numarası yok ya da yalnızca rakamlardan oluşmuyor (“abc”)."]],
    ["empty", "  \n", [], []],
  ];
  for (const [ne, metin, ogrenciler, hatalar] of durumlar) {
    assert.deepEqual(sinif_listesini_oku(metin), { ogrenciler, hatalar }, ne);
  }
});
