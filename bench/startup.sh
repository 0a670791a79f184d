#!/usr/bin/env bash
# Median time to the first frame and peak memory of the built program, under Xvfb.
#   bench/startup.sh [RUNS]     (build first: scripts/test.sh or cmake --build build)
# TAVIMORA_PROGRAM measures another build of the program (a copy kept from before a change).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24" \
  build/bench/startup_probe "${TAVIMORA_PROGRAM:-build/src/shell/tavimora-typing-tutor}" "$runs"
