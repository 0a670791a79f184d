#!/usr/bin/env bash
# Time from opening "My Progress" to its first frame and to the frame with the
# figures, on a store of 10,000 results, as medians of ROUNDS openings.
#   bench/progress_screen.sh [ROUNDS] [ROUTE to compare]   (build first: cmake --build build --target progress_screen_probe)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  chmod 700 "$XDG_RUNTIME_DIR"
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$@"
fi
exec build/bench/progress_screen_probe "${1:-7}" ${2:+"$2"}
