#!/usr/bin/env bash
# Installs the Debian packages that are missing for a purpose: "run", "test",
# "bench" or "fuzz" (clang and its libFuzzer runtime serve scripts/fuzz.sh only).
# Safe to run again: packages already installed are left alone.
set -euo pipefail

purpose=${1:-run}
# fonts-font-awesome: pictograms of the function icons (the program draws
# letter tiles without it).
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-serialport-dev zlib1g-dev
          fonts-font-awesome)
case "$purpose" in
    run) ;;
    # mold links the sanitized test programs in a fraction of the default
    # linker's time; the build falls back to lld or ld without it.
    test) packages+=(libgtest-dev libgmock-dev mold) ;;
    bench) packages+=(libbenchmark-dev mold) ;;
    fuzz) packages+=(clang libclang-rt-dev) ;;
    *) echo "usage: $0 run|test|bench|fuzz" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
