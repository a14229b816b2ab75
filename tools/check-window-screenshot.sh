#!/usr/bin/env bash
# Runs one scripted demo run (the town walk) headless and again in a window under a virtual X server, and
# compares the screenshots pixel for pixel: the window must show the very frames of the headless run.
# Usage: tools/check-window-screenshot.sh [path/to/velmo] [script]
#   (default: build/app/velmo and tests/fixtures/demo-runs/town-walk.txt; town-walk-touch.txt is the same walk
#   played on the touch buttons)
set -euo pipefail
cd "$(dirname "$0")/.."
velmo="$(realpath "${1:-build/app/velmo}")"
[ -x "$velmo" ] || { echo "check-window-screenshot: no velmo at '$velmo' (build first)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "check-window-screenshot: xvfb-run is missing (Debian: xvfb xauth)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The end-to-end town walk of the app tests: the street talk and choice, the lane, the shed.
script="${2:-tests/fixtures/demo-runs/town-walk.txt}"
shots=(120 540 790 1430 2150)

run() { # mode, then the velmo prefix
    local mode="$1"
    shift
    local args=(--frames 2230 --fixed-dt 0.016666666666666666 --seed 7 --input "$(realpath "$script")"
        --data "$work/$mode/data" --cache "$work/$mode/cache" --log "$work/$mode.log")
    for f in "${shots[@]}"; do args+=(--screenshot "$f:$work/$mode/$f.png"); done
    if ! "$@" "${args[@]}" >"$work/$mode.out" 2>&1; then
        echo "check-window-screenshot: the $mode run failed:" >&2
        cat "$work/$mode.out" >&2
        exit 1
    fi
}
run headless "$velmo" --headless
# SDL_AUDIODRIVER unset: a machine without a sound card must fall back to silent audio by itself.
run window env -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1920x1080x24" "$velmo"

if grep -q "no sound device" "$work/window.log"; then
    echo "check-window-screenshot: the windowed run lost its audio instead of playing silent:" >&2
    grep "Audio:" "$work/window.log" >&2
    exit 1
fi

# The sound library's own complaints about a missing card stay off stderr: the game says it plays silent.
if grep -q "^ALSA lib" "$work/window.out"; then
    echo "check-window-screenshot: the windowed run printed the sound library's messages:" >&2
    grep "^ALSA lib" "$work/window.out" | head -3 >&2
    exit 1
fi

status=0
for f in "${shots[@]}"; do
    a="$work/headless/$f.png" b="$work/window/$f.png"
    if cmp -s "$a" "$b"; then
        echo "frame $f: same"
        continue
    fi
    # The writer is deterministic, so differing bytes mean differing pixels; say where.
    python3 - "$a" "$b" "$f" <<'EOF' || status=1
import struct, sys, zlib

def pixels(path):
    data = open(path, "rb").read()
    pos, idat, head = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    w, h, depth, colour, _, _, interlace = head
    if depth != 8 or colour not in (2, 6) or interlace:
        return w, h, None
    bpp = 4 if colour == 6 else 3
    stride, raw, prev, out, at = w * bpp, zlib.decompress(idat), bytearray(w * bpp), [], 0
    for _ in range(h):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out.append(bytes(line))
        prev = line
    return w, h, [row[i:i + bpp] for row in out for i in range(0, stride, bpp)]

(wa, ha, pa), (wb, hb, pb) = pixels(sys.argv[1]), pixels(sys.argv[2])
frame = sys.argv[3]
if (wa, ha) != (wb, hb):
    sys.exit(f"frame {frame}: DIFFERENT sizes {wa}x{ha} headless, {wb}x{hb} in the window")
if pa is None or pb is None:
    sys.exit(f"frame {frame}: DIFFERENT bytes (an unusual PNG layout, pixels not compared)")
diff = [i for i in range(len(pa)) if pa[i] != pb[i]]
if not diff:
    print(f"frame {frame}: same pixels (PNG bytes differ)")
    sys.exit(0)
xs, ys = [i % wa for i in diff], [i // wa for i in diff]
sys.exit(f"frame {frame}: DIFFERENT, {len(diff)} pixels in x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}")
EOF
done
if [ $status -ne 0 ]; then
    keep="$(mktemp -d)"
    cp -r "$work/headless" "$work/window" "$work"/*.log "$keep/"
    echo "check-window-screenshot: the window's frames differ from the headless run; files kept in $keep" >&2
    exit 1
fi
echo "check-window-screenshot: the window shows the headless run's frames"
