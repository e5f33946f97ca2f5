"""Makes one package from a build of rk4: its installation, put into a .deb, a .tar.gz or a
ZIP, so that the same build gives the same bytes wherever, whenever and by whomever the
package is made. Every entry has the time SOURCE_DATE_EPOCH, root as its owner and a mode
set here, not the umask's; entries are in sorted order; compressed data carries no name or
time of its own.

Usage: pack.py deb|tgz|zip BUILD_DIR OUTPUT_DIR
  deb: the installation under /usr, with Debian's copyright file, changelog and gzipped
       manual pages, and the dependencies dpkg-shlibdeps finds; rk4_VERSION_ARCH.deb.
  tgz, zip: the installation in one folder rk4-VERSION-NAME, where NAME is Linux, win64,
       win32 or web; rk4-VERSION-NAME.tar.gz or .zip.
Prints the name of the package made."""
import gzip
import hashlib
import io
import json
import os
import shutil
import stat
import subprocess
import sys
import tarfile
import tempfile
import time
import zipfile

BURADA = os.path.dirname(os.path.abspath(__file__))


def zaman():
    try:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    except KeyError:
        sys.exit("pack.py: SOURCE_DATE_EPOCH is not set")


def kur(derleme, hedef, onek, ortam=None):
    """Installs the build, stripped, into `hedef` (with `onek` as its prefix)."""
    subprocess.run(["cmake", "--install", derleme, "--prefix", onek, "--strip"], check=True,
                   stdout=subprocess.DEVNULL, env=dict(os.environ, **(ortam or {})))
    if not os.path.isdir(hedef):
        sys.exit("pack.py: the installation made nothing in " + hedef)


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


def doldur(sablon, degerler):
    with open(os.path.join(BURADA, "debian", sablon), encoding="utf-8") as f:
        metin = f.read()
    for ad, deger in degerler.items():
        metin = metin.replace("@%s@" % ad, deger)
    return metin


def deb(derleme, bilgi, cikti):
    mimari = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                            check=True).stdout.strip()
    with tempfile.TemporaryDirectory() as gecici:
        kok = os.path.join(gecici, "kok")
        kur(derleme, kok + "/usr", "/usr", {"DESTDIR": kok})
        belge = os.path.join(kok, "usr/share/doc/rk4")

        # Debian's own documents of a package: the licence as its copyright file, and the
        # changelog; manual pages and the changelog gzipped.
        os.remove(os.path.join(belge, "LICENSE"))
        shutil.copyfile(os.path.join(BURADA, "debian", "copyright"),
                        os.path.join(belge, "copyright"))
        degisiklikler = doldur("changelog.in", {"MAINTAINER": bilgi["maintainer"]})
        if not degisiklikler.startswith("rk4 (%s) " % bilgi["version"]):
            sys.exit("pack.py: packaging/debian/changelog.in does not begin with version "
                     + bilgi["version"])
        gz_yaz(os.path.join(belge, "changelog.gz"), degisiklikler.encode("utf-8"))
        ortme = os.path.join(kok, "usr/share/lintian/overrides")
        os.makedirs(ortme)
        shutil.copyfile(os.path.join(BURADA, "debian", "lintian-overrides"),
                        os.path.join(ortme, "rk4"))
        # As dh_strip does: no compiler's notes left in the program.
        subprocess.run(["strip", "--remove-section=.comment", "--remove-section=.note",
                        os.path.join(kok, "usr/bin/rk4")], check=True)
        for dizin, _, dosyalar in os.walk(os.path.join(kok, "usr/share/man")):
            for ad in dosyalar:
                yol = os.path.join(dizin, ad)
                with open(yol, "rb") as f:
                    gz_yaz(yol + ".gz", f.read())
                os.remove(yol)
        kipler(kok)

        # The shared libraries the program needs, as Debian names their packages.
        kontrol_dizini = os.path.join(gecici, "shlibdeps", "debian")
        os.makedirs(kontrol_dizini)
        with open(os.path.join(kontrol_dizini, "control"), "w") as f:
            f.write("Source: rk4\n\nPackage: rk4\nArchitecture: any\n")
        satir = subprocess.run(["dpkg-shlibdeps", "-O", os.path.join(kok, "usr/bin/rk4")],
                               cwd=os.path.dirname(kontrol_dizini), capture_output=True,
                               text=True, check=True).stdout.strip()
        bagimliliklar = satir.partition("shlibs:Depends=")[2]
        if not bagimliliklar:
            sys.exit("pack.py: dpkg-shlibdeps found no dependency: is the program static?")

        toplam = 0
        ozetler = []
        for goreli in girdiler(kok):
            yol = os.path.join(kok, goreli)
            if os.path.isdir(yol):
                toplam += 1
                continue
            with open(yol, "rb") as f:
                veri = f.read()
            toplam += (len(veri) + 1023) // 1024
            ozetler.append("%s  %s\n" % (hashlib.md5(veri).hexdigest(), goreli))

        debian = os.path.join(kok, "DEBIAN")
        os.mkdir(debian, 0o755)
        with open(os.path.join(debian, "control"), "w", encoding="utf-8") as f:
            f.write(doldur("control.in", {
                "VERSION": bilgi["version"], "ARCHITECTURE": mimari,
                "MAINTAINER": bilgi["maintainer"], "INSTALLED_SIZE": str(toplam),
                "DEPENDS": bagimliliklar}))
        with open(os.path.join(debian, "md5sums"), "w", encoding="utf-8") as f:
            f.writelines(ozetler)
        kipler(debian)

        ad = "rk4_%s_%s.deb" % (bilgi["version"], mimari)
        subprocess.run(["dpkg-deb", "--root-owner-group", "-Zxz", "--threads-max=1", "--build",
                        kok, os.path.join(cikti, ad)], check=True, stdout=subprocess.DEVNULL)
    return ad


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("deb", "tgz", "zip"):
        sys.exit(__doc__)
    tur, derleme, cikti = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    with open(os.path.join(derleme, "rk4-paket.json"), encoding="utf-8") as f:
        bilgi = json.load(f)
    os.makedirs(cikti, exist_ok=True)
    if tur == "deb":
        print(deb(derleme, bilgi, cikti))
        return
    sistem = {"Windows": "win64" if bilgi["processor"] == "x86_64" else "win32",
              "Emscripten": "web"}.get(bilgi["system"], bilgi["system"])
    ad = "rk4-%s-%s" % (bilgi["version"], sistem)
    with tempfile.TemporaryDirectory() as gecici:
        kok = os.path.join(gecici, ad)
        kur(derleme, kok, kok)
        kipler(kok)
        print((tar_gz if tur == "tgz" else zip_)(gecici, ad, cikti))


if __name__ == "__main__":
    main()
