#!/usr/bin/env bash
# Kills the headless town walk with SIGKILL at a random instant, N times on one data folder, and after each
# kill reads every save file there with the game's own readers (velmo --check-saves). Ends with a whole run
# on that folder, which must start, play and leave every file readable.
#   tools/kill-test.sh [N=20] [path/to/velmo]   (default: build/app/velmo)
# KILL_TEST_SEED makes the instants repeatable. Exit status: 0 every file read after every kill, 1 one did
# not (the folder is kept and named), 2 the set-up failed.
set -euo pipefail
cd "$(dirname "$0")/.."
trials="${1:-20}"
velmo="$(realpath "${2:-build/app/velmo}")"
[ -x "$velmo" ] || { echo "kill-test: no velmo at '$velmo' (build first)" >&2; exit 2; }
RANDOM="${KILL_TEST_SEED:-$$}"

work="$(mktemp -d "${TMPDIR:-/tmp}/velmo-kill-test.XXXXXX")"
data="$work/data"
args=(--headless --frames 2230 --input "$(realpath tests/fixtures/demo-runs/town-walk.txt)" --data "$data"
    --cache "$work/cache")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

now() { date +%s%N; }
# One run without a kill: how long the walk takes, so the kills land anywhere in it.
start=$(now)
if ! "$velmo" "${args[@]}" --log "$work/whole.log" >/dev/null 2>&1; then
    echo "kill-test: the town walk itself fails; see $work/whole.log" >&2
    exit 2
fi
span_ms=$((($(now) - start) / 1000000))
echo "the town walk takes ${span_ms} ms; $trials kills at random instants in it"

check() { # what just happened
    if ! "$velmo" --check-saves --data "$data" >"$work/check.txt" 2>&1; then
        echo "kill-test: after $1 a save file does not read:" >&2
        cat "$work/check.txt" >&2
        echo "the data folder is kept in $work" >&2
        exit 1
    fi
}

killed=0 temps=0
for ((i = 1; i <= trials; i++)); do
    delay_ms=$((RANDOM % (span_ms + 1)))
    "$velmo" "${args[@]}" --log "$work/trial.log" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    { wait "$pid"; } 2>/dev/null || status=$? # the shell's own "Killed" line says nothing new
    case $status in
    137) killed=$((killed + 1)) ;;
    0) ;; # the walk ended before the kill
    *)
        echo "kill-test: trial $i ended with status $status before its kill:" >&2
        tail -n 20 "$work/trial.log" >&2
        exit 1
        ;;
    esac
    temps=$((temps + $(find "$data" -maxdepth 1 -name '*.tmp' | wc -l)))
    check "the kill at ${delay_ms} ms (trial $i)"
done

# The next start takes the folder, clears what the kills left and plays the walk through.
if ! "$velmo" "${args[@]}" --log "$work/after.log" >/dev/null 2>&1; then
    echo "kill-test: the run after the kills fails; see $work/after.log" >&2
    exit 1
fi
check "the run after the kills"
if find "$data" -maxdepth 1 -name '*.tmp' | grep -q .; then
    echo "kill-test: temp files are left after a whole run: $(ls "$data")" >&2
    exit 1
fi
echo "kill-test: $trials trials ($killed killed mid-run, $temps temp files left by kills and cleared): every save file reads"
rm -rf "$work"
