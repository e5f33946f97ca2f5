#!/usr/bin/env bash
# Builds rk4 with its tests and runs them all: on this machine with GCC and with Clang, with
# the oldest GCC here (11) and with Clang 13 on libc++ 13, again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the answer reader under libFuzzer for a minute, then for every
# other platform and compiler whose tools are installed (32-bit x86 Linux with GCC and Clang
# at -O0 and -O2 and Visual Studio's arithmetic modelled, all under qemu-i386; 64-bit Windows
# under wine64; 32-bit Windows under 32-bit wine, itself under qemu-i386; WebAssembly under
# node and the page in Chromium, WebKit and Firefox), and every package, made twice and
# compared, built again from its Debian source package, then unpacked and run.
#
# It counts what ran: each preset's tests passed, failed and skipped, and a total. A check
# whose tools are missing is skipped and named with the package that brings them (from
# cmake/araclar.tsv), a whole preset or a single test; "All checks passed." comes only when
# nothing was skipped, and with RK4_REQUIRE_ALL=1 a skip is a failure. A preset that fails to
# configure or build counts as a failure, and so does a name that is not a preset with tests.
#
# Nothing outside the build trees is changed, unless --install (or CI=true, as CI services
# set it) allows the packages preset to install the .deb and its test dependencies on this
# machine with apt, for autopkgtest's null server; they stay installed.
#
# Usage: tests/run-all.sh [--install] [PRESET ...]   (default: all of them)
set -uo pipefail
cd "$(dirname "$0")/.."
source cmake/araclar.sh

TUMU=(gcc clang gcc-11 clang-13-libcxx sanitize fuzz i386 i386-O0 i386-clang i386-clang-O0 i386-msvc-model win64 win32 wasm
      packages)
if [ "${1:-}" = --install ]; then
  export RK4_INSTALL=1
  shift
elif [ "${CI:-}" = true ]; then
  export RK4_INSTALL=1
fi
PRESETS=("${TUMU[@]}")
[ $# -gt 0 ] && PRESETS=("$@")

# Names that are no preset with tests stop the run before anything is built.
yanlis=0
for preset in "${PRESETS[@]}"; do
  [[ " ${TUMU[*]} " == *" $preset "* ]] && continue
  if cmake --list-presets 2>/dev/null | grep -q "^  \"$preset\""; then
    echo "$preset: this preset builds the program alone and has no tests"
  else
    echo "$preset: no such preset"
  fi
  yanlis=1
done
if [ $yanlis -ne 0 ]; then
  echo "The presets with tests: ${TUMU[*]}"
  exit 2
fi

# The test scripts' compiled Python stays out of the source tree.
export PYTHONDONTWRITEBYTECODE=1

ozet=$(mktemp)
sureler=$(mktemp)
trap 'rm -f "$ozet" "$sureler"' EXIT

# Builds and tests one preset, its tests as many at a time as the machine has cores: each
# test keeps its files, browsers, displays and spreadsheet profiles apart from the others'.
# Its counts go to the summary as "PRESET PASSED FAILED SKIPPED",
# and each skipped test as "PRESET skipped NAME REASON", from the JUnit report ctest writes
# (tests/ctest_raporu.py); a preset that did not build, or whose ctest wrote no report, is
# one failure.
calistir() {
  echo "=== $1"
  local rapor="$PWD/build-$1/Testing/ctest-junit.xml" durum satir basla=$SECONDS
  rm -f "$rapor"
  cmake --preset "$1" && cmake --build --preset "$1" -j "$(nproc)" &&
    ctest --preset "$1" --no-tests=error -j "$(nproc)" --output-junit "$rapor"
  durum=$?
  echo "$1 $((SECONDS - basla))" >> "$sureler"
  if [ -s "$rapor" ]; then
    {
      read -r satir
      echo "$1 $satir" >> "$ozet"
      while read -r satir; do
        case $satir in
          "skipped "*) echo "$1 $satir" >> "$ozet" ;;
          # Which of its two implementations the number writer has in this build.
          *) echo "$1: $satir" ;;
        esac
      done
    } < <(python3 tests/ctest_raporu.py "$rapor")
  else
    echo "$1 0 1 0" >> "$ozet"
  fi
  return $durum
}

# Whether the compiler $1 links a program from standard input with the flags that follow.
derler() {
  local derleyici=$1 deneme
  shift
  deneme=$(mktemp)
  "$derleyici" "$@" -x c++ - -o "$deneme" 2>/dev/null
  local durum=$?
  rm -f "$deneme"
  return $durum
}

# Says why a preset cannot be built and tested on this machine; says nothing when it can.
# What only some of its tests need is checked by those tests, which skip alone.
eksik() {
  case $1 in
    gcc)
      arac_yok g++ /usr/include/gtest/gtest.h ;;
    clang)
      arac_yok clang++ /usr/include/gtest/gtest.h ;;
    gcc-11)
      arac_yok g++-11 /usr/include/gtest/gtest.h ;;
    clang-13-libcxx)
      arac_yok clang++-13 /usr/src/googletest/CMakeLists.txt && return
      echo '#include <iostream>
int main() { std::cout << 1.5; }' | derler clang++-13 -stdlib=libc++ ||
        baglayamaz "clang++-13 -stdlib=libc++" ;;
    sanitize)
      arac_yok g++ /usr/include/gtest/gtest.h && return
      echo 'int main() {}' | derler g++ -fsanitize=address,undefined ||
        echo "g++ cannot link with -fsanitize=address,undefined" ;;
    fuzz)
      arac_yok clang++ /usr/include/gtest/gtest.h && return
      echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        derler clang++ -fsanitize=fuzzer || baglayamaz "clang++ -fsanitize=fuzzer" ;;
    i386*)
      local derleyici=g++
      [[ $1 == i386-clang* ]] && derleyici=clang++
      arac_yok qemu-i386 $derleyici && return
      echo '#include <iostream>
int main() { std::cout << 1.5; }' | derler $derleyici -m32 -static ||
        baglayamaz "$derleyici -m32 -static" ;;
    win64)
      arac_yok x86_64-w64-mingw32-g++ /usr/lib/wine/wine64 ;;
    win32)
      arac_yok i686-w64-mingw32-g++ qemu-i386 /usr/lib/wine/wine64 /usr/lib/wine/wine ;;
    wasm)
      arac_yok em-config node esbuild web/node_modules/fflate/package.json ;;
    packages)
      # Every package is made and run, so every platform's tools are needed.
      local hedef neden
      for hedef in win64 win32 wasm; do
        neden=$(eksik $hedef)
        [ -z "$neden" ] || { echo "$neden"; return; }
      done
      arac_yok git dpkg-buildpackage dh lintian reprotest faketime disorderfs && return
      git rev-parse --git-dir >/dev/null 2>&1 ||
        { echo "not a git checkout: the packages are made from clones"; return; }
      # reprotest varies what only root may (the kernel's name, the host's and domain's).
      [ "$(id -u)" = 0 ] || echo "not root: reprotest's variations need root" ;;
  esac
}

basarisiz=()
atlanan=()
for preset in "${PRESETS[@]}"; do
  neden=$(eksik "$preset")
  if [ -n "$neden" ]; then
    atlanan+=("$preset: $neden")
  else
    calistir "$preset" || basarisiz+=("$preset")
  fi
done

echo "==="
awk '$2 ~ /^[0-9]+$/ { printf "%s: %d passed, %d failed, %d skipped\n", $1, $2, $3, $4 }' "$ozet"
awk '$2 == "skipped" { ad = $1 "/" $3; $1 = $2 = $3 = ""; sub(/^ +/, "");
                       print "SKIPPED " ad ($0 == "" ? "" : ": " $0) }' "$ozet"
for satir in ${atlanan[@]+"${atlanan[@]}"}; do
  echo "SKIPPED $satir"
done
for preset in ${basarisiz[@]+"${basarisiz[@]}"}; do
  echo "FAILED  $preset"
done
# Where the time went: each preset's build and tests, in seconds.
[ -s "$sureler" ] && echo "Time: $(awk '{ printf "%s%s %d s", (NR > 1 ? ", " : ""), $1, $2 }' "$sureler")"
read -r gecen kalan atlanan_test < <(awk '$2 ~ /^[0-9]+$/ { g += $2; k += $3; a += $4 }
                                          END { print g + 0, k + 0, a + 0 }' "$ozet")
echo "Total: $gecen passed, $kalan failed, $atlanan_test skipped"

[ ${#basarisiz[@]} -eq 0 ] || exit 1
if [ "$atlanan_test" -ne 0 ] || [ ${#atlanan[@]} -ne 0 ]; then
  echo "Not every check ran: $atlanan_test tests and ${#atlanan[@]} presets were skipped, each named above."
  if [ "${RK4_REQUIRE_ALL:-0}" = 1 ]; then
    echo "RK4_REQUIRE_ALL=1: every check must be made"
    exit 1
  fi
  exit 0
fi
echo "All checks passed."
