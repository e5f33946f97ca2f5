// One step of RK-4 on dy/dx = -y as data: its five formulas (how each is written, with a
// row's numbers in place, and its exact value from any values of y and k0..k3), and the
// common slips, each a row: its name, what the student is told, the part of the formula it
// is in, and its value from the same values. The worked step, the checker of a student's
// numbers, and the follow-through on the student's own numbers all use these rows.

import * as o from "./ondalik.js";

const H = o.kesir(1n, 10n);
const IKI = o.kesir(2n);
const ALTI = o.kesir(6n);
const f = (y) => o.eksi(y);  // f(x, y) = -y
const h_kati = (v) => o.carp(H, v);

// A printed number as it stands after an operator: in parentheses when negative.
const terim = (v) => (v.startsWith("-") ? "(" + v + ")" : v);

// The second argument of f in k0..k3, from the values d: yᵢ, yᵢ + k0/2, yᵢ + k1/2, yᵢ + k2.
const ARGUMANLAR = [
  (d) => d.y,
  (d) => o.topla(d.y, o.bol(d.k0, IKI)),
  (d) => o.topla(d.y, o.bol(d.k1, IKI)),
  (d) => o.topla(d.y, d.k2),
];

// The weighted sum k0 + 2·k1 + 2·k2 + k3 with other weights.
const agirlikli = (d, a) => [d.k0, d.k1, d.k2, d.k3]
  .map((k, i) => o.carp(o.kesir(BigInt(a[i])), k)).reduce(o.topla);

// {ad, formul, girdiler (the values it uses), deger(d), yerine(s) (with row s's printed
// numbers in place)}. d holds exact values: {y, k0, k1, k2, k3}.
export const FORMULLER = [
  { ad: "k0", formul: "k0 = h·f(xᵢ, yᵢ)", girdiler: ["y"],
    deger: (d) => h_kati(f(ARGUMANLAR[0](d))),
    yerine: (s) => "0.1·f(" + s.x + ", " + s.y + ")" },
  { ad: "k1", formul: "k1 = h·f(xᵢ + h/2, yᵢ + k0/2)", girdiler: ["y", "k0"],
    deger: (d) => h_kati(f(ARGUMANLAR[1](d))),
    yerine: (s) => "0.1·f(" + s.x + " + 0.1/2, " + s.y + " + " + terim(s.k[0]) + "/2)" },
  { ad: "k2", formul: "k2 = h·f(xᵢ + h/2, yᵢ + k1/2)", girdiler: ["y", "k1"],
    deger: (d) => h_kati(f(ARGUMANLAR[2](d))),
    yerine: (s) => "0.1·f(" + s.x + " + 0.1/2, " + s.y + " + " + terim(s.k[1]) + "/2)" },
  { ad: "k3", formul: "k3 = h·f(xᵢ + h, yᵢ + k2)", girdiler: ["y", "k2"],
    deger: (d) => h_kati(f(ARGUMANLAR[3](d))),
    yerine: (s) => "0.1·f(" + s.x + " + 0.1, " + s.y + " + " + terim(s.k[2]) + ")" },
  { ad: "y", formul: "yᵢ₊₁ = yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6", girdiler: ["y", "k0", "k1", "k2", "k3"],
    deger: (d) => o.topla(d.y, o.bol(agirlikli(d, [1, 2, 2, 1]), ALTI)),
    yerine: (s) => s.y + " + (" + s.k[0] + " + 2·" + terim(s.k[1]) + " + 2·" + terim(s.k[2]) +
                   " + " + terim(s.k[3]) + ")/6" },
];

const K_LERE = ["k0", "k1", "k2", "k3"];
const onceki = (j) => "k" + (j - 1);
const ic = ["yᵢ", "yᵢ + k0/2", "yᵢ + k1/2", "yᵢ + k2"];

// The slips: {ad, adi(j) (the slip named, as a doing: "h ile çarpmayı unutmak"), sonuclar
// (the results it can give), kisim(j) (the part of the formula of result j it is in),
// cumle(j) (what a student whose number it explains is told), deger(d, j, v), kopya (the slip
// is another value copied: said only of a wrong number, since right ones often agree with
// another value to the few digits typed)}, v being the right value from the same d. The
// sign's row is any right value with the other sign.
export const YANLISLAR = [
  { ad: "h_yok", sonuclar: K_LERE, kisim: () => "h·f(…)",
    adi: () => "h ile çarpmayı unutmak",
    cumle: () => "Büyük olasılıkla h ile çarpmayı unuttunuz: f(x, y) bir eğimdir, k ise " +
                 "h·f(…) artımıdır.",
    deger: (d, j) => f(ARGUMANLAR[j](d)) },
  { ad: "k_yarim_degil", sonuclar: ["k1", "k2"], kisim: (j) => ic[j],
    adi: (j) => "yᵢ + " + onceki(j) + "/2 yerine yᵢ + " + onceki(j) + " almak",
    cumle: (j) => "Büyük olasılıkla yᵢ + " + onceki(j) + "/2 yerine yᵢ + " + onceki(j) +
                  " aldınız.",
    deger: (d, j) => h_kati(f(o.topla(d.y, d[onceki(j)]))) },
  { ad: "k_yarim", sonuclar: ["k3"], kisim: () => ic[3],
    adi: () => "yᵢ + k2 yerine yᵢ + k2/2 almak",
    cumle: () => "Büyük olasılıkla yᵢ + k2 yerine yᵢ + k2/2 aldınız: k3’te artımın yarısı " +
                 "değil, tamamı eklenir.",
    deger: (d) => h_kati(f(o.topla(d.y, o.bol(d.k2, IKI)))) },
  { ad: "k_eklenmemis", sonuclar: ["k1", "k2", "k3"], kisim: (j) => ic[j],
    adi: () => "önceki artımı eklememek",
    cumle: () => "Büyük olasılıkla önceki artımı eklemediniz: f’yi yalnızca yᵢ ile " +
                 "hesapladınız.",
    deger: (d) => h_kati(f(d.y)) },
  { ad: "numaralama", sonuclar: ["k1", "k2", "k3"], kisim: () => null, kopya: true,
    adi: () => "önceki k’yi yazmak",
    cumle: (j) => "Bu, " + onceki(j) + " değeri: ders kitapları artımları k1…k4 diye " +
                  "numaralar, program k0…k3 diye; bu kutu programın k" + j + " değeri " +
                  "(kitaptaki k" + (j + 1) + ") içindir.",
    deger: (d, j) => d[onceki(j)] },
  { ad: "isaret", sonuclar: K_LERE.concat("y"), kisim: () => "f(x, y) = −y",
    adi: () => "işareti ters almak",
    cumle: (j) => (j < 4 ? "Rakamlar doğru, yalnızca işaret ters: f(x, y) = −y olduğundan " +
                           "k’ler negatiftir."
                         : "Rakamlar doğru, yalnızca işaret ters: y pozitiftir."),
    deger: (d, j, v) => o.eksi(v) },
  { ad: "agirliklar", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)",
    adi: () => "ağırlıkları 1, 1, 1, 1 almak",
    cumle: () => "Büyük olasılıkla ağırlıkları 1, 2, 2, 1 yerine 1, 1, 1, 1 aldınız.",
    deger: (d) => o.topla(d.y, o.bol(agirlikli(d, [1, 1, 1, 1]), ALTI)) },
  { ad: "agirliklar_2112", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)",
    adi: () => "ağırlıkları 2, 1, 1, 2 almak",
    cumle: () => "Büyük olasılıkla ağırlıkları 1, 2, 2, 1 yerine 2, 1, 1, 2 aldınız: 2 ile " +
                 "çarpılanlar ortadaki iki artımdır, k1 ve k2.",
    deger: (d) => o.topla(d.y, o.bol(agirlikli(d, [2, 1, 1, 2]), ALTI)) },
  { ad: "ortalama", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)/6",
    adi: () => "artımların düz ortalamasını almak",
    cumle: () => "Büyük olasılıkla artımların düz ortalamasını, (k0 + k1 + k2 + k3)/4, aldınız.",
    deger: (d) => o.topla(d.y, o.bol(agirlikli(d, [1, 1, 1, 1]), o.kesir(4n))) },
  { ad: "alti_yok", sonuclar: ["y"], kisim: () => "/6",
    adi: () => "6’ya bölmeyi unutmak",
    cumle: () => "Büyük olasılıkla 6’ya bölmeyi unuttunuz.",
    deger: (d) => o.topla(d.y, agirlikli(d, [1, 2, 2, 1])) },
  { ad: "tek_terime_k3", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)/6",
    adi: () => "6’ya yalnızca k3’ü bölmek",
    cumle: () => "Büyük olasılıkla parantezi unuttunuz: 6’ya yalnızca k3’ü böldünüz.",
    deger: (d) => o.topla(d.y, o.topla(agirlikli(d, [1, 2, 2, 0]), o.bol(d.k3, ALTI))) },
  { ad: "tek_terime_k0", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)/6",
    adi: () => "6’ya yalnızca k0’ı bölmek",
    cumle: () => "Büyük olasılıkla 6’ya yalnızca k0’ı böldünüz.",
    deger: (d) => o.topla(d.y, o.topla(agirlikli(d, [0, 2, 2, 1]), o.bol(d.k0, ALTI))) },
  { ad: "y_eklenmemis", sonuclar: ["y"], kisim: () => "yᵢ + …",
    adi: () => "yᵢ’yi eklememek",
    cumle: () => "Büyük olasılıkla yᵢ’yi eklemediniz: bu yalnızca adımın artımı.",
    deger: (d) => o.bol(agirlikli(d, [1, 2, 2, 1]), ALTI) },
  { ad: "artim_cikarilmis", sonuclar: ["y"], kisim: () => "yᵢ + (…)/6",
    adi: () => "artımı eklemek yerine çıkarmak",
    cumle: () => "Büyük olasılıkla artımı eklemek yerine çıkardınız: yᵢ − (…)/6.",
    deger: (d) => o.cikar(d.y, o.bol(agirlikli(d, [1, 2, 2, 1]), ALTI)) },
];
