#!/usr/bin/env bash
# Builds rk4 with its tests and runs them all: on this machine, again under AddressSanitizer
# and UndefinedBehaviorSanitizer, the answer reader under libFuzzer for a minute, then for
# every other platform whose tools are installed (32-bit x86 Linux under qemu-i386, 64-bit
# Windows under wine64, 32-bit Windows built and inspected). A check whose tools are missing
# is skipped and named; with RK4_REQUIRE_ALL=1 a skipped check is a failure.
set -uo pipefail
cd "$(dirname "$0")/.."

gunluk=$(mktemp)
trap 'rm -f "$gunluk"' EXIT

calistir() {
  echo "=== $1"
  cmake --preset "$1" && cmake --build --preset "$1" -j "$(nproc)" &&
    ctest --preset "$1" | tee -a "$gunluk"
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

# Says why a check cannot be made on this machine; says nothing when it can.
eksik() {
  case $1 in
    sanitize)
      echo 'int main() {}' | derler g++ -fsanitize=address,undefined ||
        echo "g++ cannot link with -fsanitize=address,undefined" ;;
    fuzz)
      command -v clang++ >/dev/null || { echo "no clang++ (Debian package clang)"; return; }
      echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        derler clang++ -fsanitize=fuzzer ||
        echo "clang++ has no libFuzzer (Debian package libclang-rt-14-dev)" ;;
    i386)
      command -v qemu-i386 >/dev/null || { echo "no qemu-i386 (Debian package qemu-user)"; return; }
      echo 'int main() {}' | derler g++ -m32 -static ||
        echo "g++ -m32 cannot link a static program (Debian package g++-multilib)" ;;
    win64)
      command -v x86_64-w64-mingw32-g++ >/dev/null ||
        { echo "no x86_64-w64-mingw32-g++ (Debian package g++-mingw-w64-x86-64)"; return; }
      [ -x /usr/lib/wine/wine64 ] || echo "no /usr/lib/wine/wine64 (Debian package wine64)" ;;
    win32)
      command -v i686-w64-mingw32-g++ >/dev/null ||
        echo "no i686-w64-mingw32-g++ (Debian package g++-mingw-w64-i686)" ;;
  esac
}

basarisiz=()
atlanan=()
calistir gcc || basarisiz+=(gcc)
for platform in sanitize fuzz i386 win64 win32; do
  neden=$(eksik "$platform")
  if [ -n "$neden" ]; then
    atlanan+=("$platform: $neden")
  else
    calistir "$platform" || basarisiz+=("$platform")
  fi
done

echo "==="
for satir in "${atlanan[@]}"; do
  echo "SKIPPED $satir"
done
for platform in "${basarisiz[@]}"; do
  echo "FAILED  $platform"
done
# One line for all platforms together, from ctest's summary of each.
awk '/tests passed, .* tests failed out of/ { gecen += $NF - $4; kalan += $4 }
     END { printf "Total: %d passed, %d failed\n", gecen, kalan }' "$gunluk"

[ ${#basarisiz[@]} -eq 0 ] || exit 1
if [ ${#atlanan[@]} -ne 0 ] && [ "${RK4_REQUIRE_ALL:-0}" = 1 ]; then
  echo "RK4_REQUIRE_ALL=1: every check must be made"
  exit 1
fi
