"""What a run of rk4 costs, against the least a program that prints the same bytes can cost.
The yardstick is cat of the program's own output; beside it stand two floors, static
programs that hold the same bytes and write them one line at a time, as rk4 does: one
through std::cout with a flush per line, one in C with write(2). All read the answer 1 from
a file, so rk4 does not wait for a key. Prints, measured in this one run:

- instructions retired, counted by valgrind's callgrind (repeatable, whatever the load),
  each over cat's;
- peak resident memory, /usr/bin/time -f %M, median of several runs, rk4 over cat;
- whole-process wall time, runs of the two alternated, median of the per-pair ratios.

Usage: python3 bench/compare.py [--build-dir DIR] [--check]
  --build-dir DIR  where to build the release program and the floors (default build-bench)
  --check          exit 1 when rk4's instruction ratio to cat is above 0.90 (the one figure
                   that does not depend on the machine's load)
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KOMUT_SINIRI = 0.90
BELLEK_OLCUMU = 21
SURE_OLCUMU = 301

# What the measurements need, with the Debian package that brings each.
ARACLAR = {"valgrind": "valgrind", "/usr/bin/time": "time", "cmake": "cmake", "cc": "gcc",
           "c++": "g++"}


def derle(dizin):
    subprocess.run(["cmake", "-S", KOK, "-B", dizin, "-DCMAKE_BUILD_TYPE=Release",
                    "-DBUILD_TESTING=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", dizin, "--target", "rk4"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(dizin, "rk4")


def c_dizisi(satirlar):
    """The lines as the initialiser of a C array of string literals, byte for byte."""
    return ",\n".join('"%s"' % "".join("\\%03o" % b for b in satir) for satir in satirlar)


C_TABANI = """#include <string.h>
#include <unistd.h>
static const char* const satirlar[] = {
%s
};
int main(void)
{
    for (unsigned i = 0; i < sizeof satirlar / sizeof satirlar[0]; ++i)
        if (write(1, satirlar[i], strlen(satirlar[i])) < 0)
            return 1;
    return 1;
}
"""

CXX_TABANI = """#include <cstring>
#include <iostream>
static const char* const satirlar[] = {
%s
};
int main()
{
    for (const char* satir : satirlar) {
        std::cout.write(satir, std::strlen(satir));
        std::cout.flush();
    }
    return 1;
}
"""


def tabanlar(dizin, cikti):
    """Builds the two floors for the bytes `cikti`; returns their commands."""
    satirlar = cikti.splitlines(keepends=True)
    komutlar = []
    for ad, derleyici, taban, uzanti in (("C++, std::cout", "c++", CXX_TABANI, "cpp"),
                                         ("C, write(2)", "cc", C_TABANI, "c")):
        kaynak = os.path.join(dizin, "taban." + uzanti)
        program = os.path.join(dizin, "taban-" + uzanti)
        with open(kaynak, "w") as f:
            f.write(taban % c_dizisi(satirlar))
        subprocess.run([derleyici, "-O2", "-static", kaynak, "-o", program], check=True)
        if subprocess.run([program], capture_output=True).stdout != cikti:
            raise SystemExit("the floor %s does not write rk4's bytes" % ad)
        komutlar.append((ad, [program]))
    return komutlar


def komut_sayisi(komut, girdi):
    with tempfile.TemporaryDirectory() as gecici, open(girdi, "rb") as giris:
        dosya = os.path.join(gecici, "callgrind.out")
        sonuc = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + dosya,
                                *komut], stdin=giris, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    return int(re.search(r"Collected : (\d+)", sonuc.stderr).group(1))


def tepe_bellek(komut, girdi):
    with tempfile.NamedTemporaryFile("r") as olcum, open(girdi, "rb") as giris:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", olcum.name, *komut], stdin=giris,
                       stdout=subprocess.DEVNULL)
        return int(olcum.read().split()[-1])


def duvar_suresi(komut, girdi, bos):
    with open(girdi, "rb") as giris:
        basla = time.perf_counter_ns()
        pid = os.posix_spawn(komut[0], komut, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, giris.fileno(), 0),
                                           (os.POSIX_SPAWN_DUP2, bos, 1)])
        os.waitpid(pid, 0)
        return time.perf_counter_ns() - basla


def main():
    secenekler = argparse.ArgumentParser()
    secenekler.add_argument("--build-dir", default=os.path.join(KOK, "build-bench"))
    secenekler.add_argument("--check", action="store_true")
    a = secenekler.parse_args()

    eksikler = ["%s (Debian package %s)" % (arac, paket) for arac, paket in ARACLAR.items()
                if not shutil.which(arac)]
    if eksikler:
        print("compare.py cannot measure without: " + ", ".join(eksikler), file=sys.stderr)
        return 2

    program = derle(a.build_dir)
    with tempfile.TemporaryDirectory() as gecici:
        girdi = os.path.join(gecici, "cevap")
        cikti = os.path.join(gecici, "cikti")
        with open(girdi, "wb") as f:
            f.write(b"1\n")
        with open(girdi, "rb") as giris, open(cikti, "wb") as f:
            subprocess.run([program], stdin=giris, stdout=f)
        with open(cikti, "rb") as f:
            baytlar = f.read()
        rk4 = [program]
        cat = ["/bin/cat", cikti]
        olculenler = [("rk4", rk4), ("cat", cat), *tabanlar(a.build_dir, baytlar)]

        komut = {ad: komut_sayisi(k, girdi) for ad, k in olculenler}

        bellek = ([], [])
        for _ in range(BELLEK_OLCUMU):
            bellek[0].append(tepe_bellek(rk4, girdi))
            bellek[1].append(tepe_bellek(cat, girdi))
        bellek = tuple(statistics.median(b) for b in bellek)

        bos = os.open(os.devnull, os.O_WRONLY)
        oranlar = []
        for _ in range(SURE_OLCUMU):
            t_rk4 = duvar_suresi(rk4, girdi, bos)
            t_cat = duvar_suresi(cat, girdi, bos)
            oranlar.append(t_rk4 / t_cat)
        os.close(bos)

    oran = komut["rk4"] / komut["cat"]
    print("rk4 against cat of its own output (%d bytes), and the floors that write the same "
          "bytes line by line" % len(baytlar))
    print("instructions (callgrind):")
    for ad, sayi in komut.items():
        sinir = "  (limit %.2f)" % KOMUT_SINIRI if ad == "rk4" else ""
        print("  %-16s %9s  %.2f of cat%s" % (ad, format(sayi, ","), sayi / komut["cat"], sinir))
    print("peak memory:   %6d kB / %6d kB = %.2f  (median of %d)" % (
        *bellek, bellek[0] / bellek[1], BELLEK_OLCUMU))
    print("wall time:     median ratio %.2f  (%d alternated pairs)" % (
        statistics.median(oranlar), SURE_OLCUMU))
    if a.check and oran > KOMUT_SINIRI:
        print("instruction ratio above %.2f" % KOMUT_SINIRI)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
