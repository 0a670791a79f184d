#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit, UI (in a
# real window under Xvfb) and end-to-end (the built program driven by real X11
# key events). The unit tests then run a second time under AddressSanitizer and
# UndefinedBehaviorSanitizer, each fuzzer runs for a short while, and the Debian
# package is built, installed, run and purged (scripts/check_package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"

# qmllint over every QML module: each one must report nothing.
status=0
scripts/qmllint.sh || status=$?

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
# -noreset: Xvfb otherwise resets whenever its last client leaves, and a test
# that connects during the reset is refused; tests come and go all the time.
dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24 -noreset" \
  ctest --test-dir build --output-on-failure -j 2 || status=$?

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTAVIMORA_UNIT_ONLY=ON -DTAVIMORA_SANITIZE=ON -DTAVIMORA_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  dbus-run-session -- ctest --test-dir build-asan --output-on-failure -j 2 -L unit || status=$?

# Each fuzzer briefly on its seed corpus (clang build in build-fuzz/).
scripts/fuzz.sh 20 || status=$?

# Last, the program as a user gets it: the Debian package, installed with apt,
# run through the end-to-end tests and purged.
scripts/check_package.sh || status=$?

echo "Test screenshots: build/screenshots/"
exit $status
