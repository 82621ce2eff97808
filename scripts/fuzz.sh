#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for the given
# time (default 60 s): scripts/fuzz.sh [seconds] [target...]. FUZZ_JOBS (default
# 1) targets run side by side. Each starts from its seeds in fuzz/corpus/<target>/
# and keeps what it finds in build/fuzz/corpus/<target>/; an input that breaks
# a target is left in build/fuzz/findings/ (fix the fault, then copy the input
# into fuzz/corpus/<target>/ so the regression in scripts/test.sh keeps it).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-build/fuzz}
jobs=${FUZZ_JOBS:-1}

bash scripts/deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DZELM_FUZZ=ON -DZELM_BUILD_TESTS=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(ls fuzz/corpus)
fi
cmake --build "$build" --parallel 4 --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/findings" "$build/logs"
run_one() {
    local target=$1
    mkdir -p "$build/corpus/$target"
    QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=2 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$build/corpus/$target" "fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1
}

failed=0
running=0
for target in "${targets[@]}"; do
    run_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done

printf '%-14s %12s %9s %7s %7s  %s\n' target executions exec/s cov ft result
for target in "${targets[@]}"; do
    log="$build/logs/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    result=ok
    if grep -qE '^==[0-9]+==ERROR|^SUMMARY|fuzz check failed|ALARM: working on the last Unit' "$log"; then
        result="FINDING (see $log)"
        failed=1
    fi
    printf '%-14s %12s %9s %7s %7s  %s\n' "$target" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit "$failed"
