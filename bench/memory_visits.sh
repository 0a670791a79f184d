#!/usr/bin/env bash
# Memory left behind by opening and leaving each screen: every screen is visited
# VISITS times in a process of its own under Xvfb, and the resident memory and the
# live heap are printed after visits 5 and VISITS.
#   bench/memory_visits.sh [VISITS] [ROUTE...]   (build first: cmake --build build --target memory_probe)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${TAVIMORA_MEMORY_VISITS_DISPLAY:-}" ]; then
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  chmod 700 "$XDG_RUNTIME_DIR"
  export TAVIMORA_MEMORY_VISITS_DISPLAY=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24" bench/memory_visits.sh "$@"
fi
visits=${1:-50}
shift || true
routes=("$@")
if [ ${#routes[@]} -eq 0 ]; then
  routes=(/ /learn-typing /game /learn /dictionary/learn /game/normal /game/dictionary /game/car
          /game/bird /game/fruit-kavrel /game/underwater /progress /learn/weak-keys /404)
fi
status=0
for route in "${routes[@]}"; do
  build/bench/memory_probe "$route" "$visits" 2>/dev/null || { echo "$route: the probe failed"; status=1; }
done
exit $status
