#!/usr/bin/env bash
# CPU seconds per second while each game is played at its busiest (a round going,
# a learner typing a correct key every 250 ms), and while a finished round and the
# games menu are left on screen. One process per game, under Xvfb.
#   bench/play_cpu.sh [PLAY_SECONDS] [ROUTE...]   (build first: cmake --build build --target play_cpu_probe)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${TAVIMORA_PLAY_CPU_DISPLAY:-}" ]; then
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  chmod 700 "$XDG_RUNTIME_DIR"
  export TAVIMORA_PLAY_CPU_DISPLAY=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24" bench/play_cpu.sh "$@"
fi
seconds=${1:-20}
shift || true
routes=("$@")
if [ ${#routes[@]} -eq 0 ]; then
  routes=(/game/normal /game/dictionary /game/car /game/bird /game/underwater /game/fruit-kavrel)
fi
status=0
for route in "${routes[@]}"; do
  build/bench/play_cpu_probe "$route" "$seconds" 2>/dev/null || { echo "$route: the probe failed"; status=1; }
done
exit $status
