#!/usr/bin/env bash
# Saves a picture of every window, drawn offscreen at its default size, in one
# language: bash scripts/window-pictures.sh [language [folder]]
# language: English (the default), French, German, Italian, Dutch, Swedish,
# Spanish, Danish, Portuguese, Norwegian or Japanese; folder: where the PNG
# files go (window-pictures by default).
set -euo pipefail
cd "$(dirname "$0")/.."

language=${1:-English}
folder=$(realpath -m "${2:-window-pictures}")
bash scripts/deps.sh test
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELM_SANITIZE=ON >/dev/null
cmake --build build/asan --target captions_tests
# The caption test opens every window; the pictures are saved whether or not
# every caption fits.
ZELM_WINDOW_PICTURES="$folder" ZELM_WINDOW_PICTURES_LANGUAGE="$language" QT_QPA_PLATFORM=offscreen \
    build/asan/tests/captions_tests --gtest_brief=1 || true
echo "Pictures in $folder"
