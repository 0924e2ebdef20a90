#!/usr/bin/env bash
# Pictures of every simulation window after a seeded series (the CSV test's
# series), compared pixel by pixel with those of another build, and the CSV files
# of what they show byte by byte:
#   tools/bildvergleich.sh [--sprache de|en] [--verhaeltnis 1|2] BUILD REFERENZORDNER [AUSGABEORDNER]
# --sprache takes the pictures in that interface language (German unless given),
# --verhaeltnis at that device pixel ratio (1 unless given; 2 as on a dense screen).
# With an empty or missing reference folder it only writes the pictures there.
set -euo pipefail
sprache=de
verhaeltnis=1
while [ $# -gt 0 ]; do
  case "$1" in
    --sprache) sprache=${2:?--sprache braucht de oder en}; shift 2 ;;
    --verhaeltnis) verhaeltnis=${2:?--verhaeltnis braucht eine Zahl}; shift 2 ;;
    --) shift; break ;;
    -*) echo "unbekannte Option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
case "$sprache" in de|en) ;; *) echo "--sprache: de oder en" >&2; exit 2 ;; esac
[ $# -ge 2 ] || { echo "Aufruf: $0 [--sprache de|en] [--verhaeltnis 1|2] BUILD REFERENZORDNER [AUSGABEORDNER]" >&2; exit 2; }
build=$(realpath "$1")
ref=$(realpath -m "$2")
neu=$(realpath -m "${3:-$(mktemp -d)}")
mkdir -p "$neu"
laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
ziel=$neu
# At another ratio the offscreen screen is 1280 × 1024 logical pixels, so that the
# windows show at their size rather than fitted into its default 800 × 600 device pixels.
plattform=offscreen
if [ "$verhaeltnis" != 1 ]; then
  breite=$(awk -v v="$verhaeltnis" 'BEGIN { printf "%d", 1280 * v }')
  hoehe=$(awk -v v="$verhaeltnis" 'BEGIN { printf "%d", 1024 * v }')
  printf '{ "screens": [ { "name": "schirm", "x": 0, "y": 0, "width": %s, "height": %s, "logicalDpi": 96 } ] }\n' \
    "$breite" "$hoehe" >"$laufzeit/schirm.json"
  plattform="offscreen:configfile=$laufzeit/schirm.json"
fi
[ -n "$(ls -A "$ref" 2>/dev/null)" ] || { mkdir -p "$ref"; ziel=$ref; }
(cd "$build/tests/app" && env QT_QPA_PLATFORM="$plattform" QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=96 \
  QT_SCALE_FACTOR="$verhaeltnis" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 XDG_RUNTIME_DIR="$laufzeit" \
  KUBARIX_SEED=4711 KUBARIX_BILDER_AUSGABE="$ziel" KUBARIX_BILDER_SPRACHE="$sprache" \
  ./tst_ausgabe csvDerSimulationen >/dev/null)
[ "$ziel" = "$neu" ] || { echo "Bilder nach $ref geschrieben"; exit 0; }
fehler=0
for b in "$ref"/*.png; do
  n=$(basename "$b")
  ae=$(compare -metric AE "$b" "$neu/$n" null: 2>&1 || true)
  echo "$n: $ae verschiedene Pixel"
  [ "$ae" = 0 ] || fehler=1
done
for t in "$ref"/*.csv; do
  [ -e "$t" ] || continue
  n=$(basename "$t")
  if cmp -s "$t" "$neu/$n"; then echo "$n: gleich"; else echo "$n: VERSCHIEDEN"; fehler=1; fi
done
exit $fehler
