// One step of RK-4 on dy/dx = -y as data: its five formulas (how each is written, with a
// row's numbers in place, and its exact value from any values of y and k0..k3), and the
// common slips, each a row: its name, what the student is told, the part of the formula it
// is in, and its value from the same values. The worked step, the checker of a student's
// numbers, and the follow-through on the student's own numbers all use these rows.

import * as o from "./ondalik.js";

// Every formula and every slip is linear in yᵢ and k0..k3: a sum of each value times an
// exact coefficient, {y: c, k0: c, ..}, with f(x, y) = -y and h = 0.1.
const kat = (pay, payda = 1n) => o.kesir(pay, payda);
const H = kat(1n, 10n);

// The sum of the values d times the coefficients.
export const dogrusal = (katsayilar, d) => Object.entries(katsayilar)
  .map(([x, c]) => o.carp(c, d[x])).reduce(o.topla);

// An increment h·f(x, yᵢ + a·onceki) = -h·yᵢ - h·a·onceki.
const artim = (a, onceki) => Object.assign({ y: o.eksi(H) },
  onceki ? { [onceki]: o.eksi(o.carp(H, a)) } : {});

// yᵢ (with the coefficient `y`) plus the weighted sum w0·k0 + w1·k1 + w2·k2 + w3·k3 over `bolen`.
const agirlikli = (w, bolen, y = kat(1n)) => Object.assign(y.pay === 0n ? {} : { y },
  Object.fromEntries(w.map((a, i) => ["k" + i, kat(BigInt(a), bolen)]).filter(([, c]) => c.pay !== 0n)));

// Coefficients times a number.
const katla = (katsayilar, c) => Object.fromEntries(Object.entries(katsayilar)
  .map(([x, k]) => [x, o.carp(k, c)]));

// A printed number as it stands after an operator: in parentheses when negative.
const terim = (v) => (v.startsWith("-") ? "(" + v + ")" : v);

const YARIM = kat(1n, 2n);
const BIR = kat(1n);

// {ad, formul, girdiler (the values it uses), deger(d), yerine(s) (with row s's printed
// numbers in place)}. d holds exact values: {y, k0, k1, k2, k3}.
export const FORMULLER = [
  { ad: "k0", formul: "k0 = h·f(xᵢ, yᵢ)", girdiler: ["y"], katsayilar: artim(null, null),
    yerine: (s) => "0.1·f(" + s.x + ", " + s.y + ")" },
  { ad: "k1", formul: "k1 = h·f(xᵢ + h/2, yᵢ + k0/2)", girdiler: ["y", "k0"],
    katsayilar: artim(YARIM, "k0"),
    yerine: (s) => "0.1·f(" + s.x + " + 0.1/2, " + s.y + " + " + terim(s.k[0]) + "/2)" },
  { ad: "k2", formul: "k2 = h·f(xᵢ + h/2, yᵢ + k1/2)", girdiler: ["y", "k1"],
    katsayilar: artim(YARIM, "k1"),
    yerine: (s) => "0.1·f(" + s.x + " + 0.1/2, " + s.y + " + " + terim(s.k[1]) + "/2)" },
  { ad: "k3", formul: "k3 = h·f(xᵢ + h, yᵢ + k2)", girdiler: ["y", "k2"],
    katsayilar: artim(BIR, "k2"),
    yerine: (s) => "0.1·f(" + s.x + " + 0.1, " + s.y + " + " + terim(s.k[2]) + ")" },
  { ad: "y", formul: "yᵢ₊₁ = yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6", girdiler: ["y", "k0", "k1", "k2", "k3"],
    katsayilar: agirlikli([1, 2, 2, 1], 6n),
    yerine: (s) => s.y + " + (" + s.k[0] + " + 2·" + terim(s.k[1]) + " + 2·" + terim(s.k[2]) +
                   " + " + terim(s.k[3]) + ")/6" },
];
for (const F of FORMULLER) F.deger = (d) => dogrusal(F.katsayilar, d);

const K_LERE = ["k0", "k1", "k2", "k3"];
const onceki = (j) => "k" + (j - 1);
const ic = ["yᵢ", "yᵢ + k0/2", "yᵢ + k1/2", "yᵢ + k2"];

// The slips, and Euler's simpler step: {ad, adi(j) (the slip named, as a doing: "h ile
// çarpmayı unutmak"), sonuclar (the results it can give), kisim(j) (the part of the formula
// of result j it is in), cumle(j) (what a student whose number it explains is told),
// katsayilar(j) (its value as coefficients of the values it reads)}; the sign's row is any
// right value with the other sign (ters). deger(d, j, v) is its value from the values d, v
// being the right value from the same d.
export const YANLISLAR = [
  { ad: "h_yok", sonuclar: K_LERE, kisim: () => "h·f(…)",
    adi: () => "h ile çarpmayı unutmak",
    cumle: () => "Büyük olasılıkla h ile çarpmayı unuttunuz: f(x, y) bir eğimdir, k ise " +
                 "h·f(…) artımıdır.",
    // f of the argument: the increment over h.
    katsayilar: (j) => katla(FORMULLER[j].katsayilar, kat(10n)) },
  { ad: "k_yarim_degil", sonuclar: ["k1", "k2"], kisim: (j) => ic[j],
    adi: (j) => "yᵢ + " + onceki(j) + "/2 yerine yᵢ + " + onceki(j) + " almak",
    cumle: (j) => "Büyük olasılıkla yᵢ + " + onceki(j) + "/2 yerine yᵢ + " + onceki(j) +
                  " aldınız.",
    katsayilar: (j) => artim(BIR, onceki(j)) },
  { ad: "k_yarim", sonuclar: ["k3"], kisim: () => ic[3],
    adi: () => "yᵢ + k2 yerine yᵢ + k2/2 almak",
    cumle: () => "Büyük olasılıkla yᵢ + k2 yerine yᵢ + k2/2 aldınız: k3’te artımın yarısı " +
                 "değil, tamamı eklenir.",
    katsayilar: () => artim(YARIM, "k2") },
  { ad: "k_eklenmemis", sonuclar: ["k1", "k2", "k3"], kisim: (j) => ic[j],
    adi: () => "önceki artımı eklememek",
    cumle: () => "Büyük olasılıkla önceki artımı eklemediniz: f’yi yalnızca yᵢ ile " +
                 "hesapladınız.",
    katsayilar: () => artim(null, null) },
  { ad: "numaralama", sonuclar: ["k1", "k2", "k3"], kisim: () => null,
    adi: () => "önceki k’yi yazmak",
    cumle: (j) => "Bu, " + onceki(j) + " değeri: ders kitapları artımları k1…k4 diye " +
                  "numaralar, program k0…k3 diye; bu kutu programın k" + j + " değeri " +
                  "(kitaptaki k" + (j + 1) + ") içindir.",
    katsayilar: (j) => ({ [onceki(j)]: BIR }) },
  { ad: "isaret", sonuclar: K_LERE.concat("y"), kisim: () => "f(x, y) = −y",
    adi: () => "işareti ters almak",
    cumle: (j) => (j < 4 ? "Rakamlar doğru, yalnızca işaret ters: f(x, y) = −y olduğundan " +
                           "k’ler negatiftir."
                         : "Rakamlar doğru, yalnızca işaret ters: y pozitiftir."),
    ters: true },
  { ad: "euler", sonuclar: ["y"], kisim: () => "yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6",
    adi: () => "Euler yönteminin adımını, yᵢ + k0, almak",
    cumle: () => "Bu, Euler yönteminin adımı: yᵢ + k0. RK-4’te yᵢ’ye dört artımın ağırlıklı " +
                 "ortalaması eklenir: yᵢ + (k0 + 2·k1 + 2·k2 + k3)/6.",
    katsayilar: () => ({ y: BIR, k0: BIR }) },
  { ad: "agirliklar", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)",
    adi: () => "ağırlıkları 1, 1, 1, 1 almak",
    cumle: () => "Büyük olasılıkla ağırlıkları 1, 2, 2, 1 yerine 1, 1, 1, 1 aldınız.",
    katsayilar: () => agirlikli([1, 1, 1, 1], 6n) },
  { ad: "agirliklar_2112", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)",
    adi: () => "ağırlıkları 2, 1, 1, 2 almak",
    cumle: () => "Büyük olasılıkla ağırlıkları 1, 2, 2, 1 yerine 2, 1, 1, 2 aldınız: 2 ile " +
                 "çarpılanlar ortadaki iki artımdır, k1 ve k2.",
    katsayilar: () => agirlikli([2, 1, 1, 2], 6n) },
  { ad: "ortalama", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)/6",
    adi: () => "artımların düz ortalamasını almak",
    cumle: () => "Büyük olasılıkla artımların düz ortalamasını, (k0 + k1 + k2 + k3)/4, aldınız.",
    katsayilar: () => agirlikli([1, 1, 1, 1], 4n) },
  { ad: "alti_yok", sonuclar: ["y"], kisim: () => "/6",
    adi: () => "6’ya bölmeyi unutmak",
    cumle: () => "Büyük olasılıkla 6’ya bölmeyi unuttunuz.",
    katsayilar: () => agirlikli([1, 2, 2, 1], 1n) },
  { ad: "tek_terime_k3", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)/6",
    adi: () => "6’ya yalnızca k3’ü bölmek",
    cumle: () => "Büyük olasılıkla parantezi unuttunuz: 6’ya yalnızca k3’ü böldünüz.",
    katsayilar: () => Object.assign(agirlikli([1, 2, 2, 0], 1n), { k3: kat(1n, 6n) }) },
  { ad: "tek_terime_k0", sonuclar: ["y"], kisim: () => "(k0 + 2·k1 + 2·k2 + k3)/6",
    adi: () => "6’ya yalnızca k0’ı bölmek",
    cumle: () => "Büyük olasılıkla 6’ya yalnızca k0’ı böldünüz.",
    katsayilar: () => Object.assign(agirlikli([0, 2, 2, 1], 1n), { k0: kat(1n, 6n) }) },
  { ad: "y_eklenmemis", sonuclar: ["y"], kisim: () => "yᵢ + …",
    adi: () => "yᵢ’yi eklememek",
    cumle: () => "Büyük olasılıkla yᵢ’yi eklemediniz: bu yalnızca adımın artımı.",
    katsayilar: () => agirlikli([1, 2, 2, 1], 6n, kat(0n)) },
  { ad: "artim_cikarilmis", sonuclar: ["y"], kisim: () => "yᵢ + (…)/6",
    adi: () => "artımı eklemek yerine çıkarmak",
    cumle: () => "Büyük olasılıkla artımı eklemek yerine çıkardınız: yᵢ − (…)/6.",
    katsayilar: () => agirlikli([-1, -2, -2, -1], 6n) },
];
for (const y of YANLISLAR) {
  y.deger = y.ters ? (d, j, v) => o.eksi(v) : (d, j) => dogrusal(y.katsayilar(j), d);
}
