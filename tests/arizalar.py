"""Faults put into the page's workers by a script run before the page's own, for the browser
tests (tests/sayfa.py, tests/sayfa_firefox.py)."""
import os
import re

# Workers that fail as real ones can, put in by a script run before the page's own: the
# first worker the page starts (or the first two) fails; a fresh one works. Each: the fault,
# and whether the page then says so (with its button for a new run) or gets over it alone,
# the same on both pages, or, where it differs, for each page ("ogrenci", "ogretmen") on
# which the fault can happen.
ARIZALI_ISCI = """(() => {
    const Asil = window.Worker;
    let kac = 0;
    const ariza = %s;
    window.Worker = class extends Asil {
        constructor(...a) { super(...a); ariza(this, ++kac); }
    };
})();"""


def bicimsiz(tur, bozuk):
    """The first worker's answers to requests of kind `tur` turned into `bozuk` (a JavaScript
    value) on their way to the page, as a worker out of step with its page could send them."""
    return """(w, n) => { if (n !== 1) return;
        const turler = {};
        const yolla = w.postMessage.bind(w);
        w.postMessage = (m, t) => { if (m && m.no) turler[m.no] = m.tur; return yolla(m, t); };
        const ekle = w.addEventListener.bind(w);
        w.addEventListener = (t, f, ...o) => ekle(t, t !== 'message' ? f : (e) => f(
            e.data && 'sonuc' in e.data && turler[e.data.no] === '%s'
                ? {data: Object.assign({}, e.data, {sonuc: %s})} : e), ...o); }""" % (tur, bozuk)


ARIZALAR = {
    # Killed just after it answered the request for the code's compiling: the run asked of it
    # after that is never answered.
    "stops after its first answer": ("""(w, n) => { if (n === 1) w.addEventListener('message',
        (e) => { if (!e.data.hazir) w.terminate(); }); }""", "soyler"),
    # Started, says it listens, and takes in nothing after that.
    "never answers": ("(w, n) => { if (n === 1) w.postMessage = () => {}; }", "soyler"),
    # Handed code that does not compile, once: the page asks a fresh worker.
    "cannot compile its code once": ("""(w, n) => { if (n === 1) { const p = w.postMessage.bind(w);
        w.postMessage = (m, t) => p(m && m.tur === 'derle' ? Object.assign({}, m, {kod: 'AAAA'}) : m, t); } }""",
                                     "asar"),
    # The same in the fresh worker too: the page says so.
    "cannot compile its code twice": ("""(w, n) => { if (n <= 2) { const p = w.postMessage.bind(w);
        w.postMessage = (m, t) => p(m && m.tur === 'derle' ? Object.assign({}, m, {kod: 'AAAA'}) : m, t); } }""",
                                      "soyler"),
    # A run answered with output that is no bytes: the console said so, not left blank.
    "answers a run not in its shape": (bicimsiz("calistir", "{cikti: 'x', durum: 1}"), {"ogrenci": "soyler"}),
    # Held values that are no rows: the step opens with a fresh worker's.
    "answers the held values not in their shape": (bicimsiz("tutulanlar", "[{x: 'a'}]"), {"ogrenci": "asar"}),
    # The class's marks without their files.
    "answers the marks not in their shape": (bicimsiz("notla", "{ozet: null, sayfalar: 3}"),
                                             {"ogretmen": "soyler"}),
    # Dies silently once it has said how far it has come: the deadline after that word.
    "stops after its first word of progress": ("""(w, n) => { if (n !== 1) return;
        let olu = false;
        const ekle = w.addEventListener.bind(w);
        w.addEventListener = (t, f, ...o) => ekle(t, (e) => {
            if (olu) return;
            if (t === 'message' && e.data && e.data.ilerleme) { olu = true; w.terminate(); }
            f(e); }, ...o); }""", {"ogretmen": "soyler"}),
}


def sayfanin(sayfa):
    """The faults that can happen on the page `sayfa` ("ogrenci" or "ogretmen"): {what:
    (fault, outcome)}."""
    return {ne: (a, s if isinstance(s, str) else s[sayfa]) for ne, (a, s) in ARIZALAR.items()
            if isinstance(s, str) or sayfa in s}


# Browsers in which no worker starts, put in before the page's own script: the page runs the
# program itself.
ISCISIZ = {
    "no Worker at all": "delete window.Worker;",
    # An older browser: no DecompressionStream either, so the page inflates with fflate's.
    "no Worker, no DecompressionStream": "delete window.Worker; delete window.DecompressionStream;",
    "the Worker refused at once": """
        window.Worker = class { constructor() { throw new DOMException('refused', 'SecurityError'); } };""",
    "the worker fails as it starts": """
        window.Worker = class extends Worker {
            constructor() { super(URL.createObjectURL(new Blob(['throw new Error("no worker")']))); }
        };""",
}

# How long a request may go unheard of, as web/program/protokol.js gives it, in seconds: the
# student's page's requests (the same for each of them), and the teacher's marking; and a
# margin for the page to say so.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "program", "protokol.js"),
          encoding="utf-8") as _f:
    SURELER = {ad: int(n) // 1000 for ad, n in re.findall(r"(?m)^  (\w+): \{ ne: .*, sure: (\d+),",
                                                          _f.read())}
(ISTEK_SURESI,) = {SURELER[ad] for ad in ("derle", "calistir", "tutulanlar")}
NOTLAMA_SURESI = SURELER["notla"]
SOYLEME_PAYI = 8
