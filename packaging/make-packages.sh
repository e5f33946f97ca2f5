#!/usr/bin/env bash
# Makes rk4's packages into dist/: from a Linux release build a .deb and a .tar.gz, and from
# the 64-bit and 32-bit Windows builds a ZIP each, holding rk4.exe and the README. A Windows
# package whose cross compiler is not installed is skipped and named.
#
# Usage: packaging/make-packages.sh
set -euo pipefail
cd "$(dirname "$0")/.."

dist=$PWD/dist
mkdir -p "$dist"
skipped=()

# make_packages PRESET BUILD_DIR: a release build of the program alone, then its packages.
make_packages() {
  echo "=== $1"
  cmake --preset "$1" -B "$2" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$2" --target rk4 -j "$(nproc)"
  (cd "$2" && cpack -B "$dist/.cpack-$1" >/dev/null)
  find "$dist/.cpack-$1" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.tar.gz' -o -name '*.zip' \) \
    -exec mv {} "$dist/" \;
  rm -rf "$dist/.cpack-$1"
}

make_packages default build-package-linux
for windows in win64 win32; do
  case $windows in
    win64) compiler=x86_64-w64-mingw32-g++ ;;
    win32) compiler=i686-w64-mingw32-g++ ;;
  esac
  if command -v "$compiler" >/dev/null; then
    make_packages "$windows" "build-package-$windows"
  else
    skipped+=("$windows: no $compiler")
  fi
done

echo "==="
ls -1 "$dist"
for line in "${skipped[@]}"; do
  echo "SKIPPED $line"
done
