#!/bin/sh
# Runs a 32-bit Windows program with Debian's wine on an x86-64 machine whose kernel cannot
# run 32-bit x86 code: every 32-bit wine process is sent through qemu-i386's user-mode
# emulation, with no change to the system and no binfmt_misc.
#
# Usage: wine32-under-qemu.sh DIR PROGRAM [ARGUMENT ...]
#   DIR holds the private wine folder and the wine prefix (in the build tree).
#
# Wine starts a 32-bit process by executing <bindir>/wine-preloader <bindir>/wine ARGS, where
# <bindir> is the folder of the running loader (from /proc/self/exe, so the loaders are
# copies, not links). Here that folder is a private one whose preloader is qemu-i386; the
# libraries and data are found through links beside it, where wine looks for them. The prefix
# is a 64-bit one: the native wineserver and wine's own helpers stay native, and only the
# program is emulated.
#
# Needs: qemu-i386 (qemu-user), /usr/lib/wine/wine (wine32:i386) and /usr/lib/wine/wine64.
set -eu

dir=$(realpath -m "$1")
shift

root=$dir/wine-root
bindir=$root/lib/wine
if [ ! -x "$bindir/wine-preloader" ]; then
  # Made in a temporary folder and moved into place, so that runs started together agree.
  new=$(mktemp -d "$dir.root.XXXXXX")
  mkdir -p "$new/lib/wine" "$new/lib/i386-linux-gnu" "$new/lib/x86_64-linux-gnu" "$new/share"
  cp /usr/lib/wine/wine /usr/lib/wine/wine64 "$new/lib/wine/"
  ln -s /usr/lib/wine/wineserver "$new/lib/wine/wineserver"
  ln -s /usr/lib/i386-linux-gnu/wine "$new/lib/i386-linux-gnu/wine"
  ln -s /usr/lib/x86_64-linux-gnu/wine "$new/lib/x86_64-linux-gnu/wine"
  ln -s /usr/share/wine "$new/share/wine"
  # -R: a 2 GiB + 16 MiB guest address space. With qemu's default, wine's reservation of
  # the address space takes some 65,000 mmap calls and nearly a minute per process.
  cat > "$new/lib/wine/wine-preloader" <<'EOF'
#!/bin/sh
exec qemu-i386 -R 0x81000000 -L / "$@"
EOF
  chmod +x "$new/lib/wine/wine-preloader"
  mkdir -p "$dir"
  mv -T "$new" "$root" 2>/dev/null || rm -rf "$new"
fi

export WINEPREFIX="$dir/prefix" WINEARCH=win64 WINEDEBUG=-all
status=0
"$bindir/wine64" "$@" || status=$?
# The session ends with the last of wine's processes; wait for it, so that nothing of this
# run is still writing or holding the prefix when the caller reads the outputs.
/usr/lib/wine/wineserver -w
exit $status
