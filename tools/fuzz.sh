#!/usr/bin/env bash
# Builds the fuzz targets with clang (address and undefined-behaviour sanitizers on) and runs them for a
# bounded time each:
#   tools/fuzz.sh TARGET|all [SECONDS=60]
# Targets, one per reader of outside input:
#   nrbf          the main file's object stream          main-records  a decoded main file onto the records
#   slot          a slot file (JSON)                     scene         a scene file, loaded and run
#   flowchart     a flowchart's variables and blocks     loc-json      a localisation table (JSON)
#   loc-csv       spreadsheet text, shipped or downloaded keybindings  the key-binding text
#   input-script  the --input script                     rows          a dialogue spreadsheet to import
#   achievements  the local game services' earned ids
# Each corpus starts from the repo's fixtures (and the demo content) and is kept in FUZZ_DIR/<target>
# (default: <build>/corpus), so a longer local run goes on where the last one stopped. A failing input is
# written to <build>/crashes/<target>/: once fixed, it goes to tests/fixtures/fuzz/<target>/, which the
# ordinary test run replays (Fuzz.FoundInputsStayFixed). FUZZ_BUILD_DIR picks the build folder (default
# build-fuzz). Exit status: 0 no failure, 1 a target failed, 2 the set-up failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
all=(nrbf main-records slot scene flowchart loc-json loc-csv keybindings input-script rows achievements)
which="${1:-}"
seconds="${2:-60}"
if [ -z "$which" ]; then
    echo "usage: tools/fuzz.sh TARGET|all [SECONDS]   targets: ${all[*]}" >&2
    exit 2
fi
if [ "$which" = all ]; then
    targets=("${all[@]}")
else
    [[ " ${all[*]} " == *" $which "* ]] || { echo "fuzz: no target '$which' (targets: ${all[*]})" >&2; exit 2; }
    targets=("$which")
fi
if ! command -v clang++ >/dev/null; then
    echo "clang++ not found; install it with: apt-get install -y clang libclang-rt-14-dev" >&2
    exit 2
fi

build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
corpora="${FUZZ_DIR:-$build/corpus}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_FUZZ=ON \
    -DVELMO_TESTS=OFF -DVELMO_BENCH=OFF >/dev/null
cmake --build "$build" --target velmo_fuzz_nrbf_seeds $(printf 'velmo_fuzz_%s ' "${targets[@]}") \
    -j "${FUZZ_JOBS:-6}"

# Copies the files matching a find expression into a corpus under unique names.
seed() { # corpus, then find arguments
    local dir="$1" f
    shift
    while IFS= read -r -d '' f; do
        cp "$f" "$dir/fixture-$(printf '%s' "${f#"$root"/}" | tr '/' '_')"
    done < <(find "$@" -type f -print0)
}

fixtures="$root/tests/fixtures"
make_corpus() { # target, corpus folder
    local dir="$2"
    mkdir -p "$dir"
    case "$1" in
    nrbf | main-records)
        "$build/tests/fuzz/velmo_fuzz_nrbf_seeds" "$dir"
        seed "$dir" "$fixtures/saves" -name 'MainData*.sav'
        ;;
    slot) seed "$dir" "$fixtures/saves" -name 'Slot*.sav' ;;
    scene) seed "$dir" "$fixtures" "$root/content/Scenes" -path '*/Scenes/*.json' ;;
    flowchart)
        # One seed per Flowchart component of every scene: its fields without the type.
        python3 - "$dir" "$fixtures" "$root/content/Scenes" <<'PY'
import json, pathlib, sys
out = pathlib.Path(sys.argv[1])
def walk(node, found):
    if isinstance(node, dict):
        if node.get("type") == "Flowchart":
            found.append({k: v for k, v in node.items() if k != "type"})
        for v in node.values():
            walk(v, found)
    elif isinstance(node, list):
        for v in node:
            walk(v, found)
n = 0
for root in sys.argv[2:]:
    for scene in sorted(pathlib.Path(root).rglob("*.json")):
        if "Scenes" not in scene.parts:
            continue
        try:
            doc = json.loads(scene.read_text())
        except (ValueError, UnicodeDecodeError):
            continue
        found = []
        walk(doc, found)
        for fc in found:
            (out / f"flowchart-{n}.json").write_text(json.dumps(fc, indent=1))
            n += 1
PY
        ;;
    loc-json) seed "$dir" "$fixtures" "$root/content/Resources" -name '*.json' -exec grep -q '"LanguageSource"' {} \; ;;
    loc-csv) seed "$dir" "$fixtures" "$root/content" -name '*.csv' ;;
    keybindings) seed "$dir" "$fixtures/saves" -name 'keybindings*.json' ;;
    input-script) seed "$dir" "$fixtures/demo-runs" -name '*.txt' ;;
    rows) seed "$dir" "$fixtures/dialogue-rows" -name '*.csv' ;;
    achievements) seed "$dir" "$fixtures/saves" -name 'Achievements*.json' ;;
    esac
    if [ -d "$fixtures/fuzz/$1" ]; then seed "$dir" "$fixtures/fuzz/$1"; fi
}

max_len() {
    case "$1" in
    scene | flowchart | loc-json) echo 32768 ;;
    *) echo 16384 ;;
    esac
}

status=0
for t in "${targets[@]}"; do
    corpus="$corpora/$t"
    make_corpus "$t" "$corpus"
    crashes="$build/crashes/$t"
    mkdir -p "$crashes"
    echo "== fuzzing $t for ${seconds}s ($(find "$corpus" -type f | wc -l) inputs in $corpus) =="
    if ! (cd "$crashes" && ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" \
        "$build/tests/fuzz/velmo_fuzz_$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus"); then
        echo "fuzz: $t found a crash; see $crashes" >&2
        status=1
    fi
done
exit $status
