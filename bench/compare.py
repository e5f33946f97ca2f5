"""What a run of rk4 costs, against the least a program that prints the same bytes can cost:
cat of the program's own output. Both read the answer 1 from a file, so the program does not
wait for a key. Prints three ratios, rk4 over cat, measured in this one run:

- instructions retired, counted by valgrind's callgrind (repeatable, whatever the load);
- peak resident memory, /usr/bin/time -f %M, median of several runs;
- whole-process wall time, runs of the two alternated, median of the per-pair ratios.

Usage: python3 bench/compare.py [--build-dir DIR] [--check]
  --build-dir DIR  where to build the release program (default build-bench)
  --check      exit 1 when the instruction ratio is above 1.25 (the one figure that does
                 not depend on the machine's load)
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KOMUT_SINIRI = 1.25
BELLEK_OLCUMU = 21
SURE_OLCUMU = 301


def derle(dizin):
    subprocess.run(["cmake", "-S", KOK, "-B", dizin, "-DCMAKE_BUILD_TYPE=Release",
                    "-DBUILD_TESTING=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", dizin, "--target", "rk4"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(dizin, "rk4")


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

    program = derle(a.build_dir)
    with tempfile.TemporaryDirectory() as gecici:
        girdi = os.path.join(gecici, "cevap")
        cikti = os.path.join(gecici, "cikti")
        with open(girdi, "wb") as f:
            f.write(b"1\n")
        with open(girdi, "rb") as giris, open(cikti, "wb") as f:
            subprocess.run([program], stdin=giris, stdout=f)
        rk4 = [program]
        cat = ["/bin/cat", cikti]

        komut = (komut_sayisi(rk4, girdi), komut_sayisi(cat, girdi))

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

        boyut = os.path.getsize(cikti)

    print("rk4 against cat of its own output (%d bytes)" % boyut)
    print("instructions:  %9d / %9d  = %.2f  (limit %.2f)" % (*komut, komut[0] / komut[1],
                                                               KOMUT_SINIRI))
    print("peak memory:   %6d kB / %6d kB = %.2f  (median of %d)" % (
        *bellek, bellek[0] / bellek[1], BELLEK_OLCUMU))
    print("wall time:     median ratio %.2f  (%d alternated pairs)" % (
        statistics.median(oranlar), SURE_OLCUMU))
    if a.check and komut[0] / komut[1] > KOMUT_SINIRI:
        print("instruction ratio above %.2f" % KOMUT_SINIRI)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
