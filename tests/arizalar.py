"""Faults put into the page's workers by a script run before the page's own, for the browser
tests (tests/sayfa.py, tests/sayfa_firefox.py)."""
import os
import re

# Workers that fail as real ones can, put in by a script run before the page's own: the
# first worker the page starts (or the first two) fails; a fresh one works. Each: the fault,
# and whether the page then says so (with its button for a new run) or gets over it alone.
ARIZALI_ISCI = """(() => {
    const Asil = window.Worker;
    let kac = 0;
    const ariza = %s;
    window.Worker = class extends Asil {
        constructor(...a) { super(...a); ariza(this, ++kac); }
    };
})();"""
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
}

# How long a request may go unheard of, as web/program/protokol.js gives it, in seconds: the
# student's page's requests (the same for each of them), and the teacher's marking; and a
# margin for the page to say so.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "program", "protokol.js"),
          encoding="utf-8") as _f:
    SURELER = {ad: int(n) // 1000 for ad, n in re.findall(r"(?m)^  (\w+): \{ ne: .*, sure: (\d+) \},$",
                                                          _f.read())}
(ISTEK_SURESI,) = {SURELER[ad] for ad in ("derle", "calistir", "tutulanlar")}
NOTLAMA_SURESI = SURELER["notla"]
SOYLEME_PAYI = 8
