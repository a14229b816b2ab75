#!/usr/bin/env bash
# Builds the row blend kernels (engine/render/BlendRows.cpp) for aarch64 with the check program
# tests/arm/BlendRowsCheck.cpp and runs it under qemu: the NEON kernels must give the one-pixel blends'
# pixels. Static, so qemu needs no ARM sysroot. Installs the cross compiler and qemu when missing.
# Usage: tools/check-arm-blend.sh [out dir]   (default: build-arm)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-arm}"
bash tools/install-deps.sh g++-aarch64-linux-gnu qemu-user
mkdir -p "$out"
aarch64-linux-gnu-g++ -std=c++20 -O2 -static -Wall -Wextra -Werror -I. \
    tests/arm/BlendRowsCheck.cpp engine/render/BlendRows.cpp -o "$out/blend-rows-check"
qemu-aarch64 "$out/blend-rows-check"
