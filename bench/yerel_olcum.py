"""What a run of the native program costs, against cat of its own output: instructions
retired (valgrind's callgrind, repeatable whatever the load), peak resident memory (GNU time)
and whole-process wall time, for rk4 as the .tar.gz and the ZIPs hold it (linked
statically), for rk4 linked dynamically as in the Debian package, and for two floors: static
programs that hold the same bytes and write them one line at a time, as rk4 does, one
through std::cout with a flush per line, one in C with write(2). All read the answer 1 from
a file, so rk4 does not wait for a key.

Usage: yerel_olcum.py BUILD_DIR   (prints one line of JSON; run by bench/compare.py)"""
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BELLEK_OLCUMU = 21
SURE_OLCUMU = 301


def derle(dizin, *ayarlar):
    """The program alone, from the default preset, into `dizin`."""
    subprocess.run(["cmake", "--preset", "default", "-B", dizin, *ayarlar], cwd=KOK,
                   check=True, stdout=subprocess.DEVNULL)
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
    """Builds the two floors for the bytes `cikti`; returns their names and commands."""
    satirlar = cikti.splitlines(keepends=True)
    komutlar = []
    for ad, derleyici, taban, uzanti in (("C++, std::cout", "g++", CXX_TABANI, "cpp"),
                                         ("C, write(2)", "gcc", C_TABANI, "c")):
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
    dizin = sys.argv[1]
    program = derle(dizin)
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
        # The Debian package's program is linked dynamically, as Debian links its own.
        dinamik = [derle(dizin + "-dynamic", "-DRK4_STATIC=OFF")]
        olculenler = [("rk4", rk4), ("rk4, dynamic", dinamik), ("cat", cat),
                      *tabanlar(dizin, baytlar)]
        komut = {ad: komut_sayisi(k, girdi) for ad, k in olculenler}

        bellek = ([], [])
        for _ in range(BELLEK_OLCUMU):
            bellek[0].append(tepe_bellek(rk4, girdi))
            bellek[1].append(tepe_bellek(cat, girdi))

        bos = os.open(os.devnull, os.O_WRONLY)
        oranlar = []
        for _ in range(SURE_OLCUMU):
            t_rk4 = duvar_suresi(rk4, girdi, bos)
            t_cat = duvar_suresi(cat, girdi, bos)
            oranlar.append(t_rk4 / t_cat)
        os.close(bos)
    print(json.dumps({"bayt": len(baytlar), "komut": komut,
                      "bellek": [statistics.median(b) for b in bellek],
                      "bellek_olcumu": BELLEK_OLCUMU, "sure_orani": statistics.median(oranlar),
                      "sure_olcumu": SURE_OLCUMU}))


if __name__ == "__main__":
    main()
