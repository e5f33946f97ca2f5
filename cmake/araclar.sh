# What a check needs, and the Debian package that brings it, from cmake/araclar.tsv beside
# this file. Sourced by tests/run-all.sh and packaging/make-packages.sh.

ARACLAR_DIZINI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ARACLAR_TABLOSU=$ARACLAR_DIZINI/araclar.tsv

# Where NAME comes from: "Debian package P", "Debian packages P Q", or the npm command.
arac_kaynagi() {
  local paket
  paket=$(awk -F'\t' -v ad="$1" '$1 == ad { print $2; exit }' "$ARACLAR_TABLOSU")
  case $paket in
    "") echo "cmake/araclar.tsv does not say where $1 comes from" >&2; echo "unknown" ;;
    npm\ *) echo "$paket" ;;
    *\ *) echo "Debian packages $paket" ;;
    *) echo "Debian package $paket" ;;
  esac
}

# Whether NAME is here: a command on the path, a file, or a Python module (python:NAME).
arac_var() {
  case $1 in
    python:*) python3 -c "import ${1#python:}" 2>/dev/null ||
                /usr/bin/python3 -c "import ${1#python:}" 2>/dev/null ;;
    /*) [ -e "$1" ] ;;
    */*) [ -e "$ARACLAR_DIZINI/../$1" ] ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

# Names the first NAME that is not here, with where it comes from, and succeeds when one is
# missing; says nothing and fails when all are here.
arac_yok() {
  local arac
  for arac in "$@"; do
    arac_var "$arac" || { echo "no $arac ($(arac_kaynagi "$arac"))"; return 0; }
  done
  return 1
}

# What to say when a compiler cannot link as NAME ("clang++ -m32 -static") asks.
baglayamaz() {
  echo "$1 cannot link a program ($(arac_kaynagi "$1"))"
}
