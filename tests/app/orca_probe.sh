#!/bin/sh
# Orca itself, headless: the probe tours the dice, the roulette and the Galton board
# (tools/orca-probe.sh) and what Orca spoke must hold the program's words at each
# point a pupil needs them. Orca's own words (roles, "Tabelle mit …") follow its
# locale and are not checked. 77: no Orca here, or one already running for this user.
set -u
programm=$1
quelle=$(dirname "$0")/../..
# The figures below are those of seed 7.
ausgabe=$(KUBARIX_SEED=7 ORCA_PROBE_FENSTER=Würfel,Roulette,Galtonbrett sh "$quelle/tools/orca-probe.sh" "$programm" 100 2>/dev/null)
rc=$?
[ $rc -eq 77 ] && { echo "$ausgabe" | tail -1; exit 77; }
[ $rc -eq 0 ] || { echo "$ausgabe"; echo "Die Probe endete mit $rc."; exit 1; }
fehlt=0
while IFS= read -r satz; do
    [ -z "$satz" ] && continue
    printf '%s\n' "$ausgabe" | grep -qF -- "$satz" || { echo "Nicht gesprochen: $satz"; fehlt=1; }
done <<'SAETZE'
notification Serie beendet: 100 Versuche
Zeile 1, Spalte Augen
Zeile 2, Spalte Augen
Balkendiagramm chart
100 von 100 Versuchen; 1: 18-mal, 18,00%
Mittelwert (x quer): 3,34
Erwartungswert (my): 3,50
in etwa 81 % aller Serien von 100 Versuchen
Zeile 1, Spalte Ergebnis
Roulettetisch image
Die Zahlen und die Chancen stehen in zwei Tabellen
Zeile 1, Spalte Zahl
Zeile 2, Spalte Anzahl
Zeile Rechts, Spalte 1
Berechnung anhalten (Abbruch mit ESC)
notification Serie angehalten:
notification Serie fortgesetzt
notification Serie abgebrochen:
SAETZE
[ $fehlt -eq 0 ] || echo "$ausgabe"
exit $fehlt
