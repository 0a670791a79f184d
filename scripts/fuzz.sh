#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/, apart from the g++
# build) and runs each for SECONDS (default 60), starting from its seed corpus in
# tests/fuzz/corpus/. Inputs that reach new code are kept in
# build-fuzz/fuzz-corpus/<name>/ for the next run, never in the repository; a
# finding is written to build-fuzz/fuzz-findings/ and fails the script.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVIMORA_UNIT_ONLY=ON -DTAVIMORA_FUZZ=ON -DTAVIMORA_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "$(nproc)"

status=0
summary=()
for seeds in tests/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  work=build-fuzz/fuzz-corpus/$name
  findings=build-fuzz/fuzz-findings/$name
  log=build-fuzz/fuzz-logs/$name.log
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  echo "fuzz_$name: ${seconds}s"
  # -timeout: one input running for seconds is a hang, and a finding too.
  if ! build-fuzz/tests/fuzz/fuzz_"$name" "$work" "$seeds" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
    status=1
    echo "fuzz_$name FAILED; its log: $log"
    grep -E "invariant broken|ERROR|runtime error|SUMMARY" "$log" | head -5 || true
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E "^#[0-9]+.*(DONE|cov:)" "$log" | tail -1 | grep -oE "cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9a-zA-Z]+" || true)
  summary+=("fuzz_$name: ${runs:-?} runs, ${last:-no stats}")
done
printf '%s\n' "${summary[@]}"
exit $status
