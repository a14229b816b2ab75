#!/usr/bin/env bash
# Runs every benchmark program once, briefly, to show it still runs and measures what it should: a bench
# that reports an error (a walk that did not walk, a save that did not reach the disk) fails the run.
# The figures are thrown away; time them on a quiet machine (docs/PERFORMANCE.md).
# Usage: tools/run-benches.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shopt -s nullglob
benches=("$build"/bench/bench_*)
[ ${#benches[@]} -gt 0 ] || { echo "run-benches: no benches in '$build/bench' (configure with -DVELMO_BENCH=ON)" >&2; exit 2; }
status=0
for b in "${benches[@]}"; do
    [ -x "$b" ] || continue
    out="$(mktemp)"
    exe="$(realpath "$b")"
    if ! (cd "$build" && "$exe" --benchmark_min_time=0.001) >"$out" 2>&1; then
        echo "run-benches: $(basename "$b") failed:" >&2
        tail -20 "$out" >&2
        status=1
    elif grep -q "ERROR OCCURRED" "$out"; then
        echo "run-benches: $(basename "$b") reported errors:" >&2
        grep "ERROR OCCURRED" "$out" >&2
        status=1
    else
        echo "ok: $(basename "$b") ($(grep -c '^BM_' "$out" || true) figures)"
    fi
    rm -f "$out"
done
exit $status
