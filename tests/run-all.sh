#!/usr/bin/env bash
# Builds rk4 with its tests and runs them all: on this machine with GCC and with Clang, with
# the oldest GCC here (11) and with Clang 13 on libc++ 13, again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the answer reader under libFuzzer for a minute, then for every
# other platform and compiler whose tools are installed (32-bit x86 Linux with GCC and Clang
# at -O0 and -O2 and Visual Studio's arithmetic modelled, all under qemu-i386; 64-bit Windows
# under wine64; 32-bit Windows under 32-bit wine, itself under qemu-i386; WebAssembly under
# node and the page in Chromium, WebKit and Firefox), and every package, made twice and
# compared, built again from its Debian source package, then installed or unpacked and run.
# A check whose tools are missing is skipped and named; with RK4_REQUIRE_ALL=1 a skipped
# check is a failure. A preset that fails to configure or build counts as a failure, and so
# does a name that is not a preset with tests: nothing is reported as passed that did not
# run.
#
# Usage: tests/run-all.sh [PRESET ...]   (default: all of them)
set -uo pipefail
cd "$(dirname "$0")/.."

TUMU=(gcc clang gcc-11 clang-13-libcxx sanitize fuzz i386 i386-O0 i386-clang i386-clang-O0 i386-msvc-model win64 win32 wasm
      packages)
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

gunluk=$(mktemp)
trap 'rm -f "$gunluk"' EXIT

# Builds and tests one preset; its ctest summary, or a failure of its own when it has none
# (a failed configure or build, or a ctest that stopped), goes to the log.
calistir() {
  echo "=== $1"
  local cikti durum
  cikti=$(mktemp)
  cmake --preset "$1" && cmake --build --preset "$1" -j "$(nproc)" &&
    ctest --preset "$1" --no-tests=error | tee "$cikti"
  durum=$?
  if grep -q "tests passed, .* tests failed out of" "$cikti"; then
    cat "$cikti" >> "$gunluk"
    # Which of its two implementations the number writer has in this build.
    grep -h "^number writer: " "build-$1/Testing/Temporary/LastTest.log" 2>/dev/null |
      sed "s/^/$1: /"
  else
    echo "0% tests passed, 1 tests failed out of 1 ($1 did not build or its tests did not run)" >> "$gunluk"
  fi
  rm -f "$cikti"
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

# Names the first of the commands, given as COMMAND:DEBIAN_PACKAGE, that is not on the path,
# and succeeds when one is missing.
komut_yok() {
  local arac
  for arac in "$@"; do
    command -v "${arac%%:*}" >/dev/null || { echo "no ${arac%%:*} (Debian package ${arac#*:})"; return 0; }
  done
  return 1
}

# Says why a check cannot be made on this machine; says nothing when it can.
eksik() {
  case $1 in
    gcc)
      komut_yok g++:g++ ;;
    clang)
      komut_yok clang++:clang ;;
    gcc-11)
      komut_yok g++-11:g++-11 ;;
    clang-13-libcxx)
      komut_yok clang++-13:clang-13 && return
      echo '#include <iostream>
int main() { std::cout << 1.5; }' | derler clang++-13 -stdlib=libc++ ||
        { echo "clang++-13 cannot link with libc++ (Debian packages libc++-13-dev, libc++abi-13-dev)"; return; }
      [ -f /usr/src/googletest/CMakeLists.txt ] ||
        echo "no GoogleTest sources in /usr/src/googletest (Debian package googletest)" ;;
    sanitize)
      echo 'int main() {}' | derler g++ -fsanitize=address,undefined ||
        echo "g++ cannot link with -fsanitize=address,undefined" ;;
    fuzz)
      komut_yok clang++:clang && return
      echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        derler clang++ -fsanitize=fuzzer ||
        echo "clang++ has no libFuzzer (Debian package libclang-rt-dev)" ;;
    i386*)
      local derleyici=g++
      [[ $1 == i386-clang* ]] && derleyici=clang++
      komut_yok qemu-i386:qemu-user && return
      command -v $derleyici >/dev/null || { echo "no $derleyici"; return; }
      echo '#include <iostream>
int main() { std::cout << 1.5; }' | derler $derleyici -m32 -static ||
        echo "$derleyici -m32 cannot link a static program (Debian package g++-multilib)" ;;
    win64)
      komut_yok x86_64-w64-mingw32-g++:g++-mingw-w64-x86-64 && return
      [ -x /usr/lib/wine/wine64 ] || echo "no /usr/lib/wine/wine64 (Debian package wine64)" ;;
    win32)
      komut_yok i686-w64-mingw32-g++:g++-mingw-w64-i686 qemu-i386:qemu-user && return
      [ -x /usr/lib/wine/wine64 ] || { echo "no /usr/lib/wine/wine64 (Debian package wine64)"; return; }
      [ -x /usr/lib/wine/wine ] ||
        echo "no /usr/lib/wine/wine (Debian package wine32:i386, after dpkg --add-architecture i386)" ;;
    wasm)
      komut_yok em-config:emscripten node:nodejs chromium:chromium chromedriver:chromium-driver &&
        return
      python3 -c "import selenium" 2>/dev/null || /usr/bin/python3 -c "import selenium" 2>/dev/null ||
        { echo "no Selenium for Python (Debian package python3-selenium)"; return; }
      komut_yok pdftotext:poppler-utils && return
      [ -f tests/node_modules/axe-core/axe.min.js ] ||
        { echo "no axe-core (npm ci --prefix tests)"; return; }
      komut_yok WebKitWebDriver:webkit2gtk-driver xvfb-run:xvfb && return
      command -v firefox-esr >/dev/null || command -v firefox >/dev/null ||
        echo "no Firefox (Debian package firefox-esr)" ;;
    packages)
      # Every package is made and run, so every platform's tools are needed.
      local hedef neden
      for hedef in win64 win32 wasm; do
        neden=$(eksik $hedef)
        [ -z "$neden" ] || { echo "$neden"; return; }
      done
      komut_yok git:git dpkg-buildpackage:dpkg-dev dh:debhelper lintian:lintian \
        autopkgtest:autopkgtest reprotest:reprotest faketime:faketime disorderfs:disorderfs &&
        return
      git rev-parse --git-dir >/dev/null 2>&1 ||
        { echo "not a git checkout: the packages are made from clones"; return; }
      # autopkgtest's null server installs the package on this machine.
      [ "$(id -u)" = 0 ] || echo "not root: autopkgtest installs the package on this machine" ;;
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
for satir in "${atlanan[@]}"; do
  echo "SKIPPED $satir"
done
for preset in "${basarisiz[@]}"; do
  echo "FAILED  $preset"
done
# One line for all presets together, from ctest's summary of each.
awk '/tests passed, .* tests failed out of/ { gecen += $9 - $4; kalan += $4 }
     END { printf "Total: %d passed, %d failed\n", gecen, kalan }' "$gunluk"

[ ${#basarisiz[@]} -eq 0 ] || exit 1
if [ ${#atlanan[@]} -ne 0 ] && [ "${RK4_REQUIRE_ALL:-0}" = 1 ]; then
  echo "RK4_REQUIRE_ALL=1: every check must be made"
  exit 1
fi
echo "All checks passed."
