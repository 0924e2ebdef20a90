#!/bin/sh
# Runs a test the way a screen reader meets the program: its own session bus with
# the accessibility bus behind it, its own X server. Skips (77) where a piece is missing.
test_programm=$1
skript=$2
shift 2
fehlt() {
    echo "Übersprungen: $1"
    exit 77
}
command -v dbus-run-session >/dev/null 2>&1 || fehlt "dbus-run-session fehlt (Paket dbus)"
command -v dbus-send >/dev/null 2>&1 || fehlt "dbus-send fehlt (Paket dbus)"
command -v xvfb-run >/dev/null 2>&1 || fehlt "xvfb-run fehlt (Paket xvfb)"
[ -x /usr/libexec/at-spi-bus-launcher ] || [ -x /usr/lib/at-spi2-core/at-spi-bus-launcher ] \
    || fehlt "AT-SPI fehlt (Paket at-spi2-core)"
python=""
for p in /usr/bin/python3 python3; do
    if "$p" -c 'import pyatspi' >/dev/null 2>&1; then
        python=$p
        break
    fi
done
[ -n "$python" ] || fehlt "pyatspi fehlt (Paket python3-pyatspi)"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export KUBARIX_PYTHON="$python" KUBARIX_ATSPI_SKRIPT="$skript"
# Qt joins the accessibility bus only once it runs, so it is started first (the
# desktop would do that at login).
exec dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
        || { echo "Der AT-SPI-Bus startet nicht"; exit 1; }
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"' "$test_programm" "$@"
