#!/bin/sh
# Which files outside a simulation's folder name it: by the folder's name in the
# file's path or text (any case), with tests/, i18n/, bench/ and the one list
# (CMakeLists.txt) left out. Prints "<name> <count>" and the files; with -a, a
# simulation's name in another simulation's folder counts too (by default sim/ is
# left out as a whole). Run from the tree's root; exits 1 if any file is listed.
#   tools/simulationsnamen.sh [-a] [git revision]
alle=0
if [ "$1" = -a ]; then alle=1; shift; fi
rev=${1:-}
summe=0
liste() {
  if [ -n "$rev" ]; then git ls-tree -r --name-only "$rev"; else git ls-files; fi
}
inhalt() {
  if [ -n "$rev" ]; then git show "$rev:$1"; else cat "$1"; fi
}
namen=$(if [ -n "$rev" ]; then git show "$rev:CMakeLists.txt"; else cat CMakeLists.txt; fi |
        sed -n 's/^set(KUBARIX_SIMULATIONEN \(.*\))$/\1/p')
for s in $namen; do
  dateien=$(liste | grep -v -e "^sim/$s/" -e '^tests/' -e '^i18n/' -e '^bench/' -e '^CMakeLists.txt$' |
    { if [ $alle = 1 ]; then cat; else grep -v '^sim/'; fi; } |
    while read -r f; do
      if printf '%s' "$f" | grep -qi "$s"; then echo "$f"
      elif inhalt "$f" | grep -Iqi "$s"; then echo "$f"; fi
    done)
  n=$(printf '%s' "$dateien" | grep -c .)
  summe=$((summe + n))
  echo "$s $n"
  [ -n "$dateien" ] && printf '%s\n' "$dateien" | sed 's/^/  /'
done
[ $summe = 0 ]
