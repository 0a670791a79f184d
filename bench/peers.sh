#!/usr/bin/env bash
# Start-up and memory of the built program beside a lightweight Qt Widgets typing tutor
# (Debian's tipp10), in one run under one Xvfb, as a new user meets each: a fresh home,
# time from exec to the window being mapped, our time to the first drawn frame, and
# resident and private dirty memory 3 s after mapping. Medians of ROUNDS starts each,
# the two programs taking turns so that a busy moment of this shared machine falls on
# both. The ratios are the figures to read; the absolute times move with the load.
#
#   bench/peers.sh [ROUNDS] [PROGRAM...]   (build first: cmake --build build --target
#                                           tavimora-typing-tutor peers_probe floor_probe)
#
# Each further PROGRAM (a command line, split at spaces) is started in the same rounds
# and measured as ours is, e.g. the bare Qt Quick window that shows the stack's floor:
#   bench/peers.sh 7 build/bench/floor_probe "build/bench/floor_probe --modules"
#
# tipp10 is installed here, for this measurement only; the program never depends on it.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-7}
shift $(( $# > 0 ? 1 : 0 ))
extras=("$@")
# TAVIMORA_PROGRAM measures another build of the program, e.g. a copy kept from before a change.
ours=${TAVIMORA_PROGRAM:-build/src/shell/tavimora-typing-tutor}
probe=build/bench/peers_probe
peer=/usr/bin/tipp10

if [ -z "${PEERS_INSIDE_X:-}" ]; then
  for f in "$ours" "$probe"; do
    [ -x "$f" ] || { echo "missing $f: build it first" >&2; exit 1; }
  done
  if [ ! -x "$peer" ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends tipp10 >&2
  fi
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  chmod 700 "$XDG_RUNTIME_DIR"
  PEERS_INSIDE_X=1 exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$rounds" "${extras[@]}"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A fresh home per start, as for a new user. The peer's first-start dialog would
# otherwise hold its window back, so it is switched off as a returning user would.
# Its very first start also builds its lesson database (a few MB written with a
# sync per statement: from seconds to over a minute on this shared disk) before it
# shows a window; that is done once here, unmeasured, and every measured start of
# the peer begins from a copy of that home, so the peer is timed at its fastest.
peer_template=$scratch/peer-template
mkdir -p "$peer_template/config/TIPP10"
printf '[main]\ncheck_illustration=false\n' > "$peer_template/config/TIPP10/TIPP10.conf"
HOME=$peer_template XDG_CONFIG_HOME=$peer_template/config XDG_DATA_HOME=$peer_template/data \
  "$probe" --timeout 300 "$peer" > /dev/null
fresh_home() {
  local home
  home=$(mktemp -d "$scratch/home.XXXX")
  cp -a "$peer_template/." "$home/"
  echo "$home"
}

# One start: "map_ms frame_ms rss_kb dirty_kb".
start_once() { # ours | peer | extraN
  local home
  home=$(fresh_home)
  if [ "$1" != peer ]; then
    local cmd=$ours
    [ "$1" = ours ] || cmd=${extras[${1#extra}]}
    # shellcheck disable=SC2086 # an extra program is a command line with its arguments
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
      QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true \
      "$probe" --frame $cmd
  else
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data "$probe" "$peer"
  fi
}

# One start of each, unmeasured, so that both read from a warm file cache.
who_all=(ours peer)
for ((e = 0; e < ${#extras[@]}; ++e)); do who_all+=("extra$e"); done
for who in "${who_all[@]}"; do
  start_once "$who" > /dev/null
  : > "$scratch/$who"
done

for ((i = 1; i <= rounds; ++i)); do
  for who in "${who_all[@]}"; do
    line=$(start_once "$who") || { echo "round $i: $who failed" >&2; exit 1; }
    echo "$line" >> "$scratch/$who"
    echo "round $i $who: $line" >&2
  done
done

median() { # FILE COLUMN
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

o_map=$(median "$scratch/ours" 1); o_frame=$(median "$scratch/ours" 2)
o_rss=$(median "$scratch/ours" 3); o_dirty=$(median "$scratch/ours" 4)
p_map=$(median "$scratch/peer" 1)
p_rss=$(median "$scratch/peer" 3); p_dirty=$(median "$scratch/peer" 4)

echo
echo "Medians of $rounds rounds; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
awk -v om="$o_map" -v of="$o_frame" -v orss="$o_rss" -v od="$o_dirty" \
    -v pm="$p_map" -v prss="$p_rss" -v pd="$p_dirty" 'BEGIN {
  printf "| %-32s | %10s | %10s | %14s | %s |\n", "Figure", "Tavimora", "tipp10", "ratio", "target"
  printf "|%s|%s|%s|%s|%s|\n", "----------------------------------", "------------", "------------", "----------------", "--------"
  printf "| %-32s | %7.0f ms | %7.0f ms | %12.2f x | <= 1.0 |\n", "exec to window mapped", om, pm, om / pm
  printf "| %-32s | %7.0f ms | %7.0f ms | %12.2f x | <= 1.0 |\n", "our first frame / peer mapped", of, pm, of / pm
  printf "| %-32s | %6.1f MiB | %6.1f MiB | %12.2f x | <= 1.3 |\n", "resident (Rss), 3 s after map", orss / 1024, prss / 1024, orss / prss
  printf "| %-32s | %6.1f MiB | %6.1f MiB | %12.2f x | <= 2.0 |\n", "Private_Dirty, 3 s after map", od / 1024, pd / 1024, od / pd
}'

((${#extras[@]})) || exit 0
echo
echo "Beside the peer, measured in the same rounds (ratio to tipp10's mapping for the times):"
echo
printf '| %-36s | %15s | %15s | %17s | %17s |\n' "Program" "to window" "first frame" "Rss" "Private_Dirty"
printf '|%s|%s|%s|%s|%s|\n' "--------------------------------------" "-----------------" "-----------------" "-------------------" "-------------------"
row() { # LABEL FILE
  awk -v label="$1" -v m="$(median "$2" 1)" -v f="$(median "$2" 2)" -v r="$(median "$2" 3)" -v d="$(median "$2" 4)" \
      -v pm="$p_map" -v prss="$p_rss" -v pd="$p_dirty" 'BEGIN {
    printf "| %-36s | %5.0f ms %4.2f x | %5.0f ms %4.2f x | %5.1f MiB %4.2f x | %5.1f MiB %4.2f x |\n",
      label, m, m / pm, f, f / pm, r / 1024, r / prss, d / 1024, d / pd
  }'
}
row "Tavimora" "$scratch/ours"
for ((e = 0; e < ${#extras[@]}; ++e)); do row "${extras[$e]}" "$scratch/extra$e"; done
