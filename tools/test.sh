#!/usr/bin/env bash
# Sets up, builds and runs every test. BUILD_DIR and extra cmake flags can be given in the environment.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
build="${BUILD_DIR:-build}"
# tools/run.sh configures build/ the same way (it only builds less of it).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_TESTS=ON ${VELMO_CMAKE_FLAGS:-} >/dev/null
cmake --build "$build"
cd "$build" && ctest --output-on-failure -j "$(nproc)" ${CTEST_FLAGS:-}
