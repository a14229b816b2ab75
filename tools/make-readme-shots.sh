#!/usr/bin/env bash
# Renders the README's screenshots of the demo town (docs/shots/*.png): each room and each person as the
# phone shows them (the 640x360 frame), from scripted headless runs of the game. Run it again after a
# change to the rooms, the people or the text, look at the pictures, and commit them.
# Usage: tools/make-readme-shots.sh [path/to/velmo]   (default: build/app/velmo)
set -euo pipefail
cd "$(dirname "$0")/.."
velmo="$(realpath "${1:-build/app/velmo}")"
[ -x "$velmo" ] || { echo "make-readme-shots: no velmo at '$velmo' (build first)" >&2; exit 2; }

out=docs/shots
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

shoot() { # script, frames, then FRAME:NAME for each picture
    local script="tests/fixtures/demo-runs/$1.txt" frames="$2" name="$1"
    shift 2
    local args=(--headless --frames "$frames" --fixed-dt 0.016666666666666666 --seed 7 --input "$script"
        --data "$work/$name/data" --cache "$work/$name/cache" --log "$work/$name.log")
    for shot in "$@"; do args+=(--screenshot "${shot%%:*}:$out/${shot#*:}.png"); done
    if ! "$velmo" "${args[@]}" >"$work/$name.out" 2>&1; then
        echo "make-readme-shots: the run of $script failed:" >&2
        cat "$work/$name.out" >&2
        exit 1
    fi
}

shoot town-walk 2230 120:street 540:neighbour 1430:lane 2170:shed
shoot street-lamp 450 370:street-lamp-off
shoot house-visit 1260 1200:grandma
shoot lane-gardener 870 810:gardener
shoot town-walk-touch 310 300:touch-street
echo "make-readme-shots: wrote $(ls "$out"/*.png | wc -l) pictures to $out"
