#!/usr/bin/env bash
# Builds the save-format fuzzer with clang and runs it for a bounded time: tools/fuzz-nrbf.sh [seconds=60].
# FUZZ_DIR picks the build folder (default: a fresh temporary one). Exits 0 when no crash was found.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v clang++ >/dev/null; then
    echo "clang++ not found; install it with: apt-get install -y clang libclang-rt-14-dev" >&2
    exit 2
fi
dir="${FUZZ_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/velmo-fuzz-nrbf.XXXXXX")}"
mkdir -p "$dir/corpus"
sources=("$root"/engine/formats/nrbf/*.cpp)
flags=(-std=c++20 -g -O1 -I"$root" -Wall -Wextra -Wpedantic -Werror)

clang++ "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${sources[@]}" "$root/tests/fuzz/NrbfFuzz.cpp" -o "$dir/nrbf-fuzz"
clang++ "${flags[@]}" -DVELMO_NRBF_SEEDS "${sources[@]}" "$root/tests/fuzz/NrbfFuzz.cpp" -o "$dir/nrbf-seeds"
"$dir/nrbf-seeds" "$dir/corpus"

echo "fuzzing for ${seconds}s in $dir"
cd "$dir"
./nrbf-fuzz -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    corpus

