// A file the page makes, handed to the browser's download under its name; and what the page
// says of a CSV file's separators in each of its forms.

import { oge } from "./oge.js";

export function indir(yazi, ad, tur = "text/csv;charset=utf-8") {
  const adres = URL.createObjectURL(new Blob([yazi], { type: tur }));
  const baglanti = oge("a", { href: adres, download: ad, hidden: "" });
  document.body.append(baglanti);
  baglanti.click();
  baglanti.remove();
  setTimeout(() => URL.revokeObjectURL(adres), 60000);
}

export const ayiricilari = (virgul) => (virgul
  ? "alanlar noktalı virgülle ayrılmış, ondalık ayırıcı virgül."
  : "alanlar virgülle ayrılmış, ondalık ayırıcı nokta.");
