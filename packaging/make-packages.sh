#!/usr/bin/env bash
# Makes rk4's packages into dist/ (or OUTPUT_DIR), with SHA256SUMS:
#   rk4_VERSION_ARCH.deb      linked the Debian way: dynamically, hardened with Debian's flags
#   rk4-VERSION-Linux.tar.gz  linked statically, for any Linux
#   rk4-VERSION-win64.zip, rk4-VERSION-win32.zip   Windows, linked statically (MinGW-w64)
#   rk4-VERSION-web.zip       the page rk4.html (Emscripten)
# each with the README, the students' guide and the licence. A package whose toolchain is not
# installed is skipped and named. The packages are reproducible: made from the same commit,
# they are the same bytes whatever the folder, the time, the time zone or the umask. Their
# dates are the last commit's (or SOURCE_DATE_EPOCH's, when it is set).
#
# Usage: packaging/make-packages.sh [OUTPUT_DIR]
#   RK4_PACKAGE_MAINTAINER="Name <address>" names the maintainer of the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

cikti=$(realpath -m "${1:-dist}")
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || true)}
if [ -z "$SOURCE_DATE_EPOCH" ]; then
  echo "make-packages.sh: not a git checkout; set SOURCE_DATE_EPOCH to the release's time" >&2
  exit 2
fi
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
umask 022

rm -rf "$cikti"
mkdir -p "$cikti"
atlanan=()
ayarlar=()
[ -n "${RK4_PACKAGE_MAINTAINER:-}" ] && ayarlar+=("-DRK4_PACKAGE_MAINTAINER=$RK4_PACKAGE_MAINTAINER")

# paketle PRESET DIR KIND [CMAKE_ARGUMENT ...]: a fresh release build of the program alone,
# then its package.
paketle() {
  local preset=$1 dizin=build-package-$2 tur=$3
  shift 3
  echo "=== $preset: $tur"
  rm -rf "$dizin"
  cmake --preset "$preset" -B "$dizin" -DBUILD_TESTING=OFF ${ayarlar[@]+"${ayarlar[@]}"} "$@" >/dev/null
  cmake --build "$dizin" -j "$(nproc)" >/dev/null
  python3 packaging/pack.py "$tur" "$dizin" "$cikti"
}

# The Debian package as Debian builds its own: the distribution's hardening flags, linked
# against the shared C and C++ runtimes, with no path of this folder left in the program.
(
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  CXXFLAGS="$CPPFLAGS $CXXFLAGS -DNDEBUG" paketle default deb deb \
    -DCMAKE_BUILD_TYPE=None -DRK4_STATIC=OFF
)

paketle default linux tgz

for hedef in win64:x86_64-w64-mingw32-g++ win32:i686-w64-mingw32-g++ wasm:em++; do
  preset=${hedef%%:*}
  derleyici=${hedef#*:}
  if command -v "$derleyici" >/dev/null; then
    paketle "$preset" "$preset" zip
  else
    atlanan+=("$preset: no $derleyici")
  fi
done

(cd "$cikti" && sha256sum -- *.deb *.tar.gz *.zip > SHA256SUMS)
echo "==="
ls -1 "$cikti"
for satir in ${atlanan[@]+"${atlanan[@]}"}; do
  echo "SKIPPED $satir"
done
