// A value asked for the first time it is needed and kept once it is known. A request that
// failed is not kept: the next time the value is needed, it is asked again.

export function saklanan(sor) {
  let soz = null;
  return () => {
    if (soz === null) {
      soz = Promise.resolve().then(sor);
      soz.catch(() => { soz = null; });
    }
    return soz;
  };
}
