#!/usr/bin/env bash
# Pictures of every simulation window after a seeded series (the CSV test's
# series), compared pixel by pixel with those of another build:
#   tools/bildvergleich.sh BUILD REFERENZORDNER [AUSGABEORDNER]
# With an empty or missing reference folder it only writes the pictures there.
set -euo pipefail
build=$(realpath "${1:-build}")
ref=$(realpath -m "$2")
neu=$(realpath -m "${3:-$(mktemp -d)}")
mkdir -p "$neu"
laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
ziel=$neu
[ -n "$(ls -A "$ref" 2>/dev/null)" ] || { mkdir -p "$ref"; ziel=$ref; }
(cd "$build/tests/app" && env QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=96 \
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 XDG_RUNTIME_DIR="$laufzeit" KUBARIX_SEED=4711 \
  KUBARIX_BILDER_AUSGABE="$ziel" ./tst_ausgabe csvDerSimulationen >/dev/null)
[ "$ziel" = "$neu" ] || { echo "Bilder nach $ref geschrieben"; exit 0; }
fehler=0
for b in "$ref"/*.png; do
  n=$(basename "$b")
  ae=$(compare -metric AE "$b" "$neu/$n" null: 2>&1 || true)
  echo "$n: $ae verschiedene Pixel"
  [ "$ae" = 0 ] || fehler=1
done
exit $fehler
