// Makes the page's elements, HTML and SVG alike.

const SVG = "http://www.w3.org/2000/svg";

// An element named `ad`, with the attributes `nitelikler` and, when it is given, the text
// `metni`; an SVG element when `ad` starts with "svg:".
export function oge(ad, nitelikler, metni) {
  const o = ad.startsWith("svg:")
    ? document.createElementNS(SVG, ad.slice(4)) : document.createElement(ad);
  for (const [n, d] of Object.entries(nitelikler || {})) o.setAttribute(n, String(d));
  if (metni !== undefined) o.textContent = metni;
  return o;
}

// The text `metin` as nodes, in which no short word is broken at a hyphen inside it: a
// browser may end a line at "RK-" of "RK-4’te", or at "e-" of "-6.7032e-2". Such a word, up
// to 16 characters, is a span kept whole ("kirilmaz"); a longer one, a number a student
// wrote out, may still break, so that it stays within the page.
export function tiresi_kirilmaz(metin) {
  const parcalar = [];
  let son = 0;
  for (const e of metin.matchAll(/\S+/g)) {
    if (e[0].length > 16 || !/[\p{L}\p{N}]-/u.test(e[0])) continue;
    if (e.index > son) parcalar.push(metin.slice(son, e.index));
    parcalar.push(oge("span", { class: "kirilmaz" }, e[0]));
    son = e.index + e[0].length;
  }
  if (son < metin.length) parcalar.push(metin.slice(son));
  return parcalar;
}

