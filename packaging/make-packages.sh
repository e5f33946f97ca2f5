#!/usr/bin/env bash
# Makes rk4's packages into dist/ (or OUTPUT_DIR), with SHA256SUMS:
#   rk4_VERSION.dsc, rk4_VERSION.tar.xz   the Debian source package (native format)
#   rk4_VERSION_ARCH.deb      built from it by dpkg-buildpackage and debhelper, as Debian
#                             builds its programs, its tests run in the build
#   rk4-VERSION-Linux.tar.gz  linked statically, for any Linux
#   rk4-VERSION-win64.zip, rk4-VERSION-win32.zip   Windows, linked statically (MinGW-w64)
#   rk4-VERSION-web.zip       the pages rk4.html and ogretmen.html (Emscripten)
# each with the README, the students' guide and the licence. A package whose tools are not
# installed is skipped and named, and the others are made. The packages are reproducible:
# made from the same sources, they are the same bytes whatever the folder, the time, the
# time zone or the umask. The dates in the archives are the last commit's (or
# SOURCE_DATE_EPOCH's, when it is set); those in the Debian packages are debian/changelog's,
# as Debian's tools take them. What dpkg-buildpackage leaves besides (the .changes with
# the .buildinfo, the dbgsym package, its log) stays in build-package-debian/.
#
# Usage: packaging/make-packages.sh [OUTPUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source cmake/araclar.sh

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

# Why the Debian packages cannot be made here; nothing when they can.
debian_eksigi() {
  arac_yok dpkg-buildpackage dpkg-checkbuilddeps dh && return
  dpkg-checkbuilddeps 2>&1 | sed -n 's/^dpkg-checkbuilddeps: error: //p'
}

# The source package and the .deb, by dpkg-buildpackage, from the tracked files as they are
# in this working tree (git archive, so that every file has git's own mode).
debian_paketleri() {
  local surum dizin agac
  surum=$(dpkg-parsechangelog -S Version)
  dizin=build-package-debian
  echo "=== Debian: source package and .deb"
  rm -rf "$dizin"
  mkdir -p "$dizin/rk4-$surum"
  # The working tree's tracked files as a commit of their own (none when nothing changed).
  agac=$(git stash create)
  git archive --format=tar "${agac:-HEAD}" |
    tar -x --no-same-owner --no-same-permissions -C "$dizin/rk4-$surum"
  # The dates are the changelog's, as in any build of this source package.
  (cd "$dizin/rk4-$surum" &&
    env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc) \
    > "$dizin/dpkg-buildpackage.log" 2>&1 ||
    { tail -n 40 "$dizin/dpkg-buildpackage.log" >&2; return 1; }
  cp "$dizin/rk4_$surum.dsc" "$dizin/rk4_$surum.tar.xz" "$cikti/"
  cp "$dizin/rk4_${surum}_$(dpkg --print-architecture).deb" "$cikti/"
}

# paketle PRESET DIR KIND: a fresh release build of the program alone, then its archive.
paketle() {
  local preset=$1 dizin=build-package-$2 tur=$3
  echo "=== $preset: $tur"
  rm -rf "$dizin"
  cmake --preset "$preset" -B "$dizin" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$dizin" -j "$(nproc)" >/dev/null
  python3 packaging/pack.py "$tur" "$dizin" "$cikti"
}

neden=$(debian_eksigi)
if [ -z "$neden" ]; then
  debian_paketleri
else
  atlanan+=("Debian source package and .deb: $neden")
fi

paketle default linux tgz

# The page bundles fflate from web/node_modules, which a fresh clone has not: installed from
# web/package-lock.json, from npm's cache where this machine has it there already.
if ! arac_var web/node_modules/fflate/package.json && command -v npm >/dev/null; then
  npm ci --prefix web --ignore-scripts --no-audit --no-fund --prefer-offline >/dev/null 2>&1 || true
fi

for hedef in "win64:x86_64-w64-mingw32-g++" "win32:i686-w64-mingw32-g++" \
             "wasm:em++ node esbuild web/node_modules/fflate/package.json"; do
  preset=${hedef%%:*}
  neden=$(arac_yok ${hedef#*:}) || true
  if [ -z "$neden" ]; then
    paketle "$preset" "$preset" zip
  else
    atlanan+=("$preset: $neden")
  fi
done

(cd "$cikti" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort |
  xargs sha256sum -- > SHA256SUMS)
echo "==="
ls -1 "$cikti"
for satir in ${atlanan[@]+"${atlanan[@]}"}; do
  echo "SKIPPED $satir"
done
