#!/bin/sh
# What Orca speaks in every window: a session bus with the accessibility bus behind
# it, an X server with a window manager, speech-dispatcher (its dummy output: no
# sound device needed), Orca with its debug log, then the program, driven by
# keyboard through tools/orca-probe.py. Prints what Orca spoke, step by step.
#
#   tools/orca-probe.sh [program] [trials]        Orca first, then the program
#   ORCA_SPAETER=1 tools/orca-probe.sh ...         the program first, Orca later
#   ORCA_PROBE_FENSTER=Würfel,Urne tools/orca-probe.sh   only these windows
#
# Needs: orca speech-dispatcher xvfb xdotool openbox dbus at-spi2-core python3-pyatspi.
# The logs stay in $KUBARIX_ORCA_DIR (default: a new folder under /tmp).
set -eu
cd "$(dirname "$0")/.."
programm=${1:-build/app/kubarix}
anzahl=${2:-100}
for p in orca speech-dispatcher Xvfb xdotool openbox dbus-run-session; do
    command -v "$p" >/dev/null 2>&1 || { echo "Es fehlt: $p" >&2; exit 77; }
done
ordner=${KUBARIX_ORCA_DIR:-$(mktemp -d /tmp/kubarix-orca.XXXXXX)}
mkdir -p "$ordner/home" "$ordner/laufzeit"
chmod 700 "$ordner/laufzeit"
export HOME="$ordner/home" XDG_RUNTIME_DIR="$ordner/laufzeit" XDG_CONFIG_HOME="$ordner/home/.config"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
export KUBARIX_SEED=${KUBARIX_SEED:-7}
# The dummy module: a speech server that needs no sound card and never hangs.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
EOF
export ORCA_PROBE_ORDNER="$ordner" ORCA_PROBE_PROGRAMM="$programm" ORCA_PROBE_ANZAHL="$anzahl"
export ORCA_PROBE_SKRIPT="$PWD/tools/orca-probe.py"
exec dbus-run-session -- sh -c '
    set -u
    o=$ORCA_PROBE_ORDNER
    n=$((90 + $$ % 100))
    while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
    anzeige=:$n
    Xvfb $anzeige -screen 0 1280x1024x24 -nolisten tcp >"$o/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=$anzeige
    for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null
    openbox >"$o/openbox.log" 2>&1 &
    wm=$!
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    # One Orca per user on the whole machine: Orca ends where another already runs
    # (and --replace would end that one), so the probe does not run beside another.
    # One that is just ending (from the last probe) still counts: a few tries.
    orca_starten() {
        for versuch in 1 2 3; do
            orca --debug-file "$o/orca.log" >"$o/orca.out" 2>&1 &
            orca=$!
            for i in $(seq 100); do grep -q "SPEECH OUTPUT" "$o/orca.log" 2>/dev/null && break; sleep 0.1; done
            kill -0 $orca 2>/dev/null && return 0
            sleep 5
        done
        echo "Orca läuft nicht (läuft schon ein anderes?): $o/orca.out"
        exit 77
    }
    # Later: a desktop where no reader ran yet; Orca switches IsEnabled on itself.
    [ -n "${ORCA_SPAETER:-}" ] && dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:false >/dev/null
    if [ -z "${ORCA_SPAETER:-}" ]; then orca_starten; sleep 2; fi
    "$ORCA_PROBE_PROGRAMM" --sprache=de >"$o/programm.log" 2>&1 &
    prog=$!
    if [ -n "${ORCA_SPAETER:-}" ]; then sleep 4; orca_starten; sleep 2; fi
    /usr/bin/python3 "$ORCA_PROBE_SKRIPT" $prog "$o/orca.log" "$ORCA_PROBE_ANZAHL"
    rc=$?
    kill $prog $orca $wm $xvfb 2>/dev/null
    # Orca ends before the next probe may start one.
    for i in $(seq 50); do kill -0 $orca 2>/dev/null || break; sleep 0.1; done
    echo "Protokolle: $o"
    exit $rc'
