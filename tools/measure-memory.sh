#!/usr/bin/env bash
# Peak memory of a long scripted demo run: `velmo --headless` for 18,000 frames of 1/60 s (five minutes of
# play) from an empty data folder: the end-to-end town walk, then the player running back and forth through
# all four rooms and talking to whoever is near (Z every 23 frames). Reports the peak resident set, the wall
# time and what the run did; exits non-zero when the run fails, logs an error, never changes room, or ends
# above the memory aim.
# Usage: tools/measure-memory.sh [path/to/velmo] [frames]   (defaults: build/app/velmo, 18000)
set -euo pipefail
cd "$(dirname "$0")/.."
velmo="$(realpath "${1:-build/app/velmo}")"
frames="${2:-18000}"
aim_mb=150
[ -x "$velmo" ] || { echo "measure-memory: no velmo at '$velmo' (build first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# First the town walk of the end-to-end test (street talk, lane, shed: frames 1-2100), then runs of 900 frames
# right and 900 left through all four rooms, as taps of 55 frames with Left Shift held (a key held through a
# gate does not walk on in the next room, so each tap presses again), with Z every 23 frames.
{
    grep -v '^#' tests/fixtures/demo-runs/town-walk.txt
    run() { # key, first frame, length
        local t=$2
        while [ "$t" -lt $(($2 + $3)) ]; do
            local up=$((t + 55 < $2 + $3 ? t + 55 : $2 + $3))
            echo "$t key Left Shift down"
            echo "$t key $1 down"
            echo "$up key $1 up"
            echo "$up key Left Shift up"
            t=$((t + 60))
        done
    }
    for ((f = 2200; f < frames; f += 1810)); do
        run Right "$f" 900
        run Left $((f + 905)) 900
    done
    for ((z = 2230; z < frames; z += 23)); do
        echo "$z key Z down"
        echo "$((z + 2)) key Z up"
    done
} | sort -n -k1,1 -s | awk -v n="$frames" '$1 < n' >"$work/input.txt"

python3 - "$velmo" "$frames" "$work" <<'EOF' >"$work/usage.txt"
import os, resource, subprocess, sys, time
velmo, frames, work = sys.argv[1:4]
args = [velmo, "--headless", "--frames", frames, "--fixed-dt", "0.016666666666666666", "--seed", "7",
        "--input", f"{work}/input.txt", "--data", f"{work}/data", "--cache", f"{work}/cache",
        "--log", f"{work}/run.log"]
start = time.monotonic()
with open(f"{work}/out.txt", "w") as out:
    code = subprocess.call(args, stdout=out, stderr=subprocess.STDOUT)
wall = time.monotonic() - start
peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # kilobytes on Linux
print(code, peak_kb, f"{wall:.1f}")
EOF
read -r code peak_kb wall <"$work/usage.txt"
if [ "$code" -ne 0 ]; then
    echo "measure-memory: velmo exited with $code:" >&2
    tail -20 "$work/out.txt" >&2
    exit 1
fi

log="$work/run.log"
peak_mb=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')
echo "frames:        $frames at 1/60 s ($((frames / 3600)) min $((frames % 3600 / 60)) s of play)"
echo "wall time:     $wall s"
echo "peak RSS:      $peak_mb MB (aim: under $aim_mb MB)"
echo "rooms entered: $(grep -o "Loaded scene '[^']*'" "$log" | grep -v "'LoadingScene'" | sort | uniq -c |
    awk '{ printf "%s%s %s", sep, $4, $1; sep = ", " }' | tr -d "'")"
echo "talks:         $(grep -c "Talking to" "$log" || true)"
echo "lamp switches: $(grep -c "Lamp switched" "$log" || true)"

status=0
if grep -q "\[error\]" "$log"; then
    echo "measure-memory: the run logged errors:" >&2
    grep "\[error\]" "$log" | sort | uniq -c | head -20 >&2
    status=1
fi
if [ "$(grep "Loaded scene" "$log" | grep -vc "'LoadingScene'" || true)" -lt 3 ]; then
    echo "measure-memory: the run did not go through a gate and back; the walk no longer fits the demo" >&2
    status=1
fi
if [ "$peak_kb" -ge $((aim_mb * 1024)) ]; then
    echo "measure-memory: the peak is above the aim" >&2
    status=1
fi
exit $status
