#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELM_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --parallel

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MSG'
Zelm is built, but there is no display to show its windows on (neither DISPLAY
nor WAYLAND_DISPLAY is set). Start it from a desktop session, or under a virtual
X server:
    apt-get install -y xvfb && xvfb-run -a build/release/src/zelm
MSG
    exit 1
fi
exec build/release/src/zelm
