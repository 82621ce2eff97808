#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELM_BUILD_TESTS=OFF -DZELM_BUILD_BENCH=ON >/dev/null
cmake --build build/bench --parallel
for b in build/bench/bench/*_bench; do
    QT_QPA_PLATFORM=offscreen "$b"
done
