// What a page does once it has been read: at once, where the page's script runs after that
// (it is inflated from a data block as the page opens), or else when it has.

export function okununca(f) {
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", f, { once: true });
  else f();
}
