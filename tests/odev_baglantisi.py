"""An assignment's link, written and read as its form is stated, independently of the
pages: "#odev=1.<checksum>.<base64url of the JSON>", the JSON the assignment's fields in
their order (ad, lambda, y0, h, satirlar {ilk, son, adet}, goster) with no spaces, the
checksum the FNV-1a hash of the JSON's UTF-8 bytes, 32 bits, in base 36."""
import base64
import json


def saglama(metin):
    h = 0x811C9DC5
    for b in metin.encode("utf-8"):
        h = ((h ^ b) * 0x01000193) % 2 ** 32
    rakamlar = ""
    while h:
        h, r = divmod(h, 36)
        rakamlar = "0123456789abcdefghijklmnopqrstuvwxyz"[r] + rakamlar
    return rakamlar or "0"


def parcaya(odev):
    """The fragment "#odev=…" of an assignment whose values are written as the page writes
    them ("-0.5", not "−0,50")."""
    alanlar = ("ad", "lambda", "y0", "h", "satirlar", "goster")
    duzenli = {a: odev[a] for a in alanlar}
    duzenli["satirlar"] = {a: odev["satirlar"][a] for a in ("ilk", "son", "adet")}
    metin = json.dumps(duzenli, ensure_ascii=False, separators=(",", ":"))
    veri = base64.urlsafe_b64encode(metin.encode("utf-8")).decode("ascii").rstrip("=")
    return "#odev=1.%s.%s" % (saglama(metin), veri)


def parcadan(adres):
    """(version, whether the checksum holds, the assignment) of a link's fragment."""
    parca = adres.split("#", 1)[1]
    assert parca.startswith("odev="), parca
    surum, toplam, veri = parca[len("odev="):].split(".")
    metin = base64.urlsafe_b64decode(veri + "=" * (-len(veri) % 4)).decode("utf-8")
    return surum, toplam == saglama(metin), json.loads(metin)
