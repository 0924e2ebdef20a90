#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, then starts the program ("run"),
# runs the test suite ("test") or the benchmark ("bench", "bench start" for the
# start-up alone), or builds the Debian package and checks it ("paket").
set -euo pipefail
cd "$(dirname "$0")/.."
aufgabe=${1:-run}

pakete=(g++ cmake make qt6-base-dev qt6-tools-dev qt6-l10n-tools libjpeg62-turbo-dev fonts-liberation libx11-dev
        xvfb xauth qt6-translations-l10n libboost-math-dev libjpeg-turbo-progs imagemagick poppler-utils
        dbus at-spi2-core python3-pyatspi libsodium-dev)
# The suite lets Orca read the program (tests/app/orca_probe.sh): Orca, its speech
# server (whose dummy output needs no sound card), keys typed into a virtual X
# server with a window manager.
if [ "$aufgabe" = test ]; then
  pakete+=(orca speech-dispatcher xdotool openbox x11-utils)
fi
# The package's dependency list comes from dpkg-shlibdeps; the validators check
# its menu entry and metadata, lintian the package against Debian policy.
if [ "$aufgabe" = paket ]; then
  pakete+=(dpkg-dev desktop-file-utils appstream lintian)
fi
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  sudo_=""
  [ "$(id -u)" -ne 0 ] && sudo_="sudo"
  $sudo_ apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

if [ "$aufgabe" = sanitizer ]; then
  # AddressSanitizer and UndefinedBehaviorSanitizer over the whole suite, in a build
  # of its own; only leaks inside the platform libraries are suppressed (see the file).
  cmake -S . -B build-sanitizer -DCMAKE_BUILD_TYPE=Debug -DKUBARIX_WERKZEUGE=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build build-sanitizer -j"$(nproc)"
  cd build-sanitizer
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/../tools/sanitizer-unterdrueckungen.txt:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  exec ctest --output-on-failure -j"$(nproc)" -E '^paket_'
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

case "$aufgabe" in
  run)   exec ./build/app/kubarix ;;
  test)  cd build && ctest --output-on-failure -j"$(nproc)" ;;
  bench) exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bench/kubarix_bench "${@:2}" ;;
  paket) cmake --build build --target package
         cd build && ctest --output-on-failure -R '^paket_' ;;
  *)     echo "Aufruf: tools/setup.sh [run|test|bench|paket|sanitizer]" >&2; exit 2 ;;
esac
