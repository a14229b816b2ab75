#!/usr/bin/env bash
# The save-format fuzzer alone, for a bounded time: tools/fuzz-nrbf.sh [seconds=60] (see tools/fuzz.sh).
exec bash "$(dirname "$0")/fuzz.sh" nrbf "${1:-60}"
