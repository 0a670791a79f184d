#!/usr/bin/env bash
# Runs qmllint over the QML and JavaScript of every QML module of the program,
# through the <target>_qmllint targets qt_add_qml_module generates: they know
# each module's files, its resource paths and the import path build/qml.
#
#   scripts/qmllint.sh [-B build-dir] [folder...]
#
# Without folders every module must lint clean. With folders (src/ui,
# src/games/bird, ...) only the modules in those must; the others are still
# linted and their reports counted, but do not fail the run. Clean means no
# warning and no note (qmllint prints an unused import as a note and exits 0). Needs a configured
# and built build directory.
set -uo pipefail
cd "$(dirname "$0")/.."

build=build
if [ "${1:-}" = "-B" ]; then
  build=$2
  shift 2
fi
strict=("$@")

if [ ! -f "$build/build.ninja" ]; then
  echo "qmllint: no $build/build.ninja; configure and build first" >&2
  exit 2
fi

# "build src/games/bird/tavimora_games_bird_qmllint: phony ..." gives folder and target.
mapfile -t modules < <(sed -nE 's|^build (src/[^ :]*)/(tavimora_[a-z0-9_]*_qmllint):.*|\1 \2|p' \
  "$build/build.ninja" | sort)
if [ ${#modules[@]} -eq 0 ]; then
  echo "qmllint: no qmllint targets in $build" >&2
  exit 2
fi

must_be_clean() {
  [ ${#strict[@]} -eq 0 ] && return 0
  local f
  for f in "${strict[@]}"; do
    [ "${f%/}" = "$1" ] && return 0
  done
  return 1
}

for f in "${strict[@]}"; do
  if ! printf '%s\n' "${modules[@]}" | grep -q "^${f%/} "; then
    echo "qmllint: $f is no QML module folder" >&2
    exit 2
  fi
done

status=0
total=0
summary=()
for entry in "${modules[@]}"; do
  read -r folder target <<<"$entry"
  # ninja's own lines ("[1/1] cd ...", "FAILED: ...") say nothing qmllint did not.
  raw=$(cmake --build "$build" --target "$target" 2>&1)
  rc=$?
  out=$(grep -vE '^(\[[0-9]+/[0-9]+\] |FAILED: |ninja: |cd /)' <<<"$raw")
  # Warnings, and the notes qmllint only prints (an unused import): every line
  # that names a file. "Info: Did you mean ..." lines explain the warning above.
  count=$(grep -cE '^(Warning|Info): /' <<<"$out")
  total=$((total + count))
  # A failure without a warning line (a crash, a build error) counts too.
  if [ "$rc" -ne 0 ] && [ "$count" -eq 0 ]; then
    count=1
  fi
  if must_be_clean "$folder"; then
    kind="must be clean"
    if [ "$count" -ne 0 ]; then
      status=1
      printf '%s\n' "$out"
    fi
  else
    kind="reported only"
  fi
  summary+=("$(printf '%5d  %-22s %s' "$count" "$folder" "$kind")")
done

echo "qmllint reports (warnings and notes) per module:"
printf '%s\n' "${summary[@]}"
echo "qmllint: $total reports in all"
[ $status -ne 0 ] && echo "qmllint: a module that must be clean has reports (shown above)" >&2
exit $status
