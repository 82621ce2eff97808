#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELM_SANITIZE=ON >/dev/null
cmake --build build/asan --parallel "$(nproc)"
cd build/asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
