"""Makes one archive from a build of rk4: its installation, put into a .tar.gz or a ZIP, so
that the same build gives the same bytes wherever, whenever and by whomever the archive is
made. Every entry has the time SOURCE_DATE_EPOCH, root as its owner and a mode set here,
not the umask's; entries are in sorted order; compressed data carries no name or time of its
own. (The Debian packages are Debian's tools' work: see debian/.)

Usage: pack.py tgz|zip BUILD_DIR OUTPUT_DIR
  The installation in one folder rk4-VERSION-NAME, where NAME is Linux, win64, win32 or web;
  rk4-VERSION-NAME.tar.gz or .zip. Prints the name of the archive made."""
import gzip
import io
import json
import os
import stat
import subprocess
import sys
import tarfile
import tempfile
import time
import zipfile


def zaman():
    try:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    except KeyError:
        sys.exit("pack.py: SOURCE_DATE_EPOCH is not set")


def kur(derleme, onek):
    """Installs the build, stripped, into `onek`."""
    subprocess.run(["cmake", "--install", derleme, "--prefix", onek, "--strip"], check=True,
                   stdout=subprocess.DEVNULL)
    if not os.path.isdir(onek):
        sys.exit("pack.py: the installation made nothing in " + onek)


def kipler(kok):
    """Sets every mode under `kok`: 0755 for folders and programs, 0644 for the rest."""
    for dizin, altlar, dosyalar in os.walk(kok):
        os.chmod(dizin, 0o755)
        for ad in dosyalar:
            yol = os.path.join(dizin, ad)
            calisir = os.stat(yol).st_mode & stat.S_IXUSR
            os.chmod(yol, 0o755 if calisir else 0o644)


def girdiler(kok):
    """Everything under `kok`, folders before what they hold, in sorted order, as paths
    relative to `kok`."""
    sonuc = []
    for dizin, altlar, dosyalar in os.walk(kok):
        altlar.sort()
        goreli = os.path.relpath(dizin, kok)
        if goreli != ".":
            sonuc.append(goreli)
        sonuc.extend(os.path.normpath(os.path.join(goreli, ad)) for ad in dosyalar)
    return sorted(sonuc)


def gz_yaz(yol, veri):
    """gzip at level 9, with no file name and no time in its header."""
    with open(yol, "wb") as f, gzip.GzipFile(filename="", mode="wb", fileobj=f, mtime=0,
                                             compresslevel=9) as g:
        g.write(veri)


def tar_gz(kok, ad, cikti):
    tampon = io.BytesIO()
    with tarfile.open(fileobj=tampon, mode="w", format=tarfile.GNU_FORMAT) as tar:
        for goreli in girdiler(kok):
            yol = os.path.join(kok, goreli)
            bilgi = tar.gettarinfo(yol, goreli)
            bilgi.mtime = zaman()
            bilgi.uid = bilgi.gid = 0
            bilgi.uname = bilgi.gname = "root"
            bilgi.mode = os.stat(yol).st_mode & 0o777
            if bilgi.isfile():
                with open(yol, "rb") as f:
                    tar.addfile(bilgi, f)
            else:
                tar.addfile(bilgi)
    gz_yaz(os.path.join(cikti, ad + ".tar.gz"), tampon.getvalue())
    return ad + ".tar.gz"


def zip_(kok, ad, cikti):
    tarih = time.gmtime(zaman())[:6]
    with zipfile.ZipFile(os.path.join(cikti, ad + ".zip"), "w", zipfile.ZIP_DEFLATED,
                         compresslevel=9) as z:
        for goreli in girdiler(kok):
            yol = os.path.join(kok, goreli)
            kip = os.stat(yol).st_mode
            bilgi = zipfile.ZipInfo(goreli + ("/" if stat.S_ISDIR(kip) else ""), tarih)
            bilgi.create_system = 3  # Unix, so that the modes below mean what they say
            bilgi.external_attr = (kip & 0o177777) << 16
            if stat.S_ISDIR(kip):
                bilgi.external_attr |= 0x10  # the MS-DOS folder bit, for Windows
                z.writestr(bilgi, b"")
            else:
                bilgi.compress_type = zipfile.ZIP_DEFLATED
                with open(yol, "rb") as f:
                    z.writestr(bilgi, f.read())
    return ad + ".zip"


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("tgz", "zip"):
        sys.exit(__doc__)
    tur, derleme, cikti = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    with open(os.path.join(derleme, "rk4-paket.json"), encoding="utf-8") as f:
        bilgi = json.load(f)
    os.makedirs(cikti, exist_ok=True)
    sistem = {"Windows": "win64" if bilgi["processor"] == "x86_64" else "win32",
              "Emscripten": "web"}.get(bilgi["system"], bilgi["system"])
    ad = "rk4-%s-%s" % (bilgi["version"], sistem)
    with tempfile.TemporaryDirectory() as gecici:
        kok = os.path.join(gecici, ad)
        kur(derleme, kok)
        kipler(kok)
        print((tar_gz if tur == "tgz" else zip_)(gecici, ad, cikti))


if __name__ == "__main__":
    main()
