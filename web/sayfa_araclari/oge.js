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

