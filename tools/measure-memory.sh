#!/usr/bin/env bash
# Peak memory of a long scripted demo run: velmo for 18,000 frames of 1/60 s (five minutes of play) from an
# empty data folder, headless and then in a window (under a virtual X server when there is no display; the
# window runs in real time, so five minutes): the end-to-end town walk, then the player running back and
# forth through the rooms and talking to whoever is near where he stops. Reports per mode the peak
# resident set of the game's own process, the wall time and what the run did; exits non-zero when a run
# fails, logs an error, never changes room, or ends above its memory aim.
# Usage: tools/measure-memory.sh [path/to/velmo] [frames] [modes]   (MEASURE_KEEP=1 keeps the run's folder)
#   (defaults: build/app/velmo, 18000, "headless window"). With MEASURE_SMAPS=1 each run's
#   /proc/<pid>/smaps at its highest resident set is kept as smaps-<mode>.txt in the current folder.
set -euo pipefail
out_dir="$PWD"
cd "$(dirname "$0")/.."
velmo="$(realpath "${1:-build/app/velmo}")"
frames="${2:-18000}"
modes="${3:-headless window}"
[ -x "$velmo" ] || { echo "measure-memory: no velmo at '$velmo' (build first)" >&2; exit 2; }

work="$(mktemp -d)"
trap '[ -n "${MEASURE_KEEP:-}" ] || rm -rf "$work"' EXIT

# First the town walk of the end-to-end test (street talk, lane, shed: frames 1-2230), then runs of 900 frames
# right and 900 left through the rooms, as taps of 55 frames with Left Shift held (a key held through a
# gate does not walk on in the next room, so each tap presses again), each followed by a few presses of Z
# where the boy stopped (Z pressed while running would start the same cut-scene again and again).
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
    talk() { # a few presses of Z where the run stopped: a talk, its lines, or a thing used
        for z in 10 40 70 100 130 160; do
            echo "$(($1 + z)) key Z down"
            echo "$(($1 + z + 2)) key Z up"
        done
    }
    for ((f = 2330; f < frames; f += 2200)); do
        run Right "$f" 900
        talk $((f + 900))
        run Left $((f + 1100)) 900
        talk $((f + 2000))
    done
} | sort -n -k1,1 -s | awk -v n="$frames" '$1 < n' >"$work/input.txt"

# The game is started and measured by this helper, so whatever wraps it (the virtual X server) does not
# count: the peak is the game's own resident set.
cat >"$work/measure.py" <<'EOF'
import os, resource, subprocess, sys, time
velmo, frames, work, mode = sys.argv[1:5]
args = [velmo, "--frames", frames, "--fixed-dt", "0.016666666666666666", "--seed", "7",
        "--input", f"{work}/input.txt", "--data", f"{work}/{mode}/data", "--cache", f"{work}/{mode}/cache",
        "--log", f"{work}/{mode}.log"]
if mode == "headless":
    args.insert(1, "--headless")
keep_smaps = os.environ.get("MEASURE_SMAPS") == "1"
start = time.monotonic()
best, smaps = 0, ""
with open(f"{work}/{mode}.out", "w") as out:
    p = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT)
    while p.poll() is None:
        if keep_smaps:
            try:
                rss = int(open(f"/proc/{p.pid}/statm").read().split()[1])
                if rss > best:
                    best, smaps = rss, open(f"/proc/{p.pid}/smaps").read()
            except OSError:
                pass
        time.sleep(0.25)
wall = time.monotonic() - start
if smaps:
    open(f"{work}/smaps-{mode}.txt", "w").write(smaps)
peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # kilobytes on Linux
print(p.returncode, peak_kb, f"{wall:.1f}")
EOF

status=0
for mode in $modes; do
    prefix=()
    aim_mb=150
    if [ "$mode" = window ]; then
        aim_mb=80
        if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
            command -v xvfb-run >/dev/null || bash tools/install-deps.sh xvfb xauth
            prefix=(env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1920x1080x24")
        fi
    elif [ "$mode" != headless ]; then
        echo "measure-memory: no mode '$mode' (headless, window)" >&2
        exit 2
    fi
    mkdir -p "$work/$mode"
    "${prefix[@]}" python3 "$work/measure.py" "$velmo" "$frames" "$work" "$mode" >"$work/usage.txt"
    read -r code peak_kb wall <"$work/usage.txt"
    if [ "$code" -ne 0 ]; then
        echo "measure-memory: velmo ($mode) exited with $code:" >&2
        tail -20 "$work/$mode.out" >&2
        exit 1
    fi

    log="$work/$mode.log"
    peak_mb=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')
    echo "== $mode =="
    echo "frames:        $frames at 1/60 s ($((frames / 3600)) min $((frames % 3600 / 60)) s of play)"
    echo "wall time:     $wall s"
    echo "peak RSS:      $peak_mb MiB (aim: at most $aim_mb MiB)"
    echo "rooms entered: $(grep -o "Loaded scene '[^']*'" "$log" | grep -v "'LoadingScene'" | sort | uniq -c |
        awk '{ printf "%s%s %s", sep, $4, $1; sep = ", " }' | tr -d "'")"
    echo "talks:         $(grep -c "Talking to" "$log" || true)"
    echo "lamp switches: $(grep -c "Lamp switched" "$log" || true)"
    if [ -f "$work/smaps-$mode.txt" ]; then
        cp "$work/smaps-$mode.txt" "$out_dir/smaps-$mode.txt"
        echo "smaps at peak: $out_dir/smaps-$mode.txt"
    fi

    if grep -q "\[error\]" "$log"; then
        echo "measure-memory: the $mode run logged errors:" >&2
        grep "\[error\]" "$log" | sort | uniq -c | head -20 >&2
        status=1
    fi
    if [ "$(grep "Loaded scene" "$log" | grep -vc "'LoadingScene'" || true)" -lt 3 ]; then
        echo "measure-memory: the $mode run did not go through a gate and back; the walk no longer fits the demo" >&2
        status=1
    fi
    if [ "$peak_kb" -gt $((aim_mb * 1024)) ]; then
        echo "measure-memory: the $mode peak is above the aim" >&2
        status=1
    fi
done
[ -n "${MEASURE_KEEP:-}" ] && echo "kept:          $work (input.txt, <mode>.log)"
exit $status
