#!/usr/bin/env bash
# Runs the layer check on one fixture tree and compares its exit status and its whole output with the expected
# ones, so a missed include and a false alarm both fail.
# Usage: run-case.sh <check-layers.sh> <fixtures dir> <tree> <expected status>; expected output in <tree>.expected
set -uo pipefail
script="$1" fixtures="$2" tree="$3" want_status="$4"
cd "$fixtures" || exit 2
output="$(bash "$script" "$tree" 2>&1)"
status=$?
fail=0
if [ "$status" -ne "$want_status" ]; then
    echo "exit status $status, expected $want_status"
    fail=1
fi
if ! diff -u "$tree.expected" - <<<"$output"; then
    fail=1
fi
exit "$fail"
