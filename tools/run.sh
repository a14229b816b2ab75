#!/usr/bin/env bash
# Sets up, builds and runs the game on the bundled content. Extra arguments go to velmo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# The very configuration of tools/test.sh, so the two share build/ without undoing each other's cache.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_TESTS=ON >/dev/null
cmake --build build --target velmo
exec ./build/app/velmo "$@"
