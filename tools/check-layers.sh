#!/usr/bin/env bash
# Checks that every project #include in engine/, game/ and app/ points to the file's own layer or a lower one.
# Usage: tools/check-layers.sh [root]   (default: the repo root)
# Order, lowest first: engine/core, engine, game/core, {game/controls, game/text, game/audio, game/camera}
# (peers: none may include another), game/world, game/dialogue, game/scenery, game/story, game/minigames,
# game/frontend, the files directly in game/, app. Angle-bracket includes are system or third-party headers.
# Exit status: 0 clean, 1 a layer is broken, 2 the root cannot be checked.
set -euo pipefail
set -f
export LC_ALL=C

root="${1:-$(dirname "$0")/..}"
[ -d "$root" ] || { echo "check-layers: no directory '$root'" >&2; exit 2; }
cd "$root"
dirs=()
for d in engine game app; do
    [ -d "$d" ] && dirs+=("$d")
done
[ ${#dirs[@]} -gt 0 ] || { echo "check-layers: no engine/, game/ or app/ under '$root'" >&2; exit 2; }

# Sets layer and rank for a root-relative path; rank stays empty outside every layer. The bodies of the peers
# share a rank, so only the name tells them apart.
layer_of() {
    layer="" rank=""
    case "$1" in
    engine/core/*) layer=engine/core rank=0 ;;
    engine/*) layer=engine rank=1 ;;
    game/core/*) layer=game/core rank=2 ;;
    game/controls/* | game/text/* | game/audio/* | game/camera/*)
        layer="${1#game/}"
        layer="game/${layer%%/*}" rank=3
        ;;
    game/world/*) layer=game/world rank=4 ;;
    game/dialogue/*) layer=game/dialogue rank=5 ;;
    game/scenery/*) layer=game/scenery rank=6 ;;
    game/story/*) layer=game/story rank=7 ;;
    game/minigames/*) layer=game/minigames rank=8 ;;
    game/frontend/*) layer=game/frontend rank=9 ;;
    game/*/*) layer="${1#game/}" layer="game/${layer%%/*}" ;;
    game/*) layer=game rank=10 ;;
    app/*) layer=app rank=11 ;;
    esac
}

# Sets norm to the path with "." and ".." resolved; empty when it climbs above the root.
normalize() {
    local IFS=/ part
    local -a out=()
    norm=""
    for part in $1; do
        case "$part" in
        '' | .) ;;
        ..)
            [ ${#out[@]} -gt 0 ] || return 0
            unset 'out[-1]'
            ;;
        *) out+=("$part") ;;
        esac
    done
    norm="${out[*]}"
}

failed=0
files=0
declare -A unplaced=()
while IFS= read -r f; do
    files=$((files + 1))
    layer_of "$f"
    if [ -z "$rank" ] && [ -z "${unplaced[$layer]:-}" ]; then
        unplaced[$layer]=1
        echo "$f: '$layer' is in no layer (add it to the order in tools/check-layers.sh)"
        failed=1
    fi
done < <(find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# One grep for the whole tree keeps this fast; the rest is bash string work without subprocesses.
status=0
includes="$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    "${dirs[@]}" | sort -t: -k1,1 -k2,2n)" || status=$?
[ "$status" -le 1 ] || { echo "check-layers: could not read the sources under '$root'" >&2; exit 2; }

while IFS= read -r entry; do
    [ -n "$entry" ] || continue
    f="${entry%%:*}"
    rest="${entry#*:}"
    line="${rest%%:*}"
    header="${rest#*:}"
    header="${header#*\"}"
    header="${header%%\"*}"
    # Like the compiler: the including file's directory first, then the root.
    if [ -f "${f%/*}/$header" ]; then
        normalize "${f%/*}/$header"
    else
        normalize "$header"
    fi
    target="$norm"
    [ -n "$target" ] || continue

    layer_of "$f"
    from="$layer" from_rank="$rank"
    layer_of "$target"
    # Files outside every layer were reported above; quoted headers elsewhere are third-party.
    if [ -z "$from_rank" ] || [ -z "$rank" ]; then
        continue
    fi
    if [ "$layer" != "$from" ] && [ "$rank" -ge "$from_rank" ]; then
        echo "$f:$line: '$from' may not include '$target' (layer '$layer')"
        failed=1
    fi
done <<<"$includes"

[ "$failed" -eq 0 ] || exit 1
echo "check-layers: $files files, every include follows the layer order"
