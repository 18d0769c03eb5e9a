#!/usr/bin/env bash
# Long runs of random input: every seed from 1 to SEEDS, from each of the title, the story, the arena and a run,
# SECONDS of game time each, under the sanitizers (build it first with ./test --sanitize). The monkey also unplugs
# its pad, loses the focus, resizes and closes the window now and then, and fails a run that input cannot move on.
#   tools/monkey.sh [SEEDS] [SECONDS] [FIRST]   seeds FIRST (1) to SEEDS; 100 seeds of 90 s: ten hours of game time
# Prints a line for each failing start and seed, with its last words, and keeps its log and pictures in
# build-sanitize/monkey/START-SEED/; exits 1 when any failed. VELMORA_JOBS runs (default: all processors) play at once.
set -uo pipefail
VELMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seeds=${1:-100}
seconds=${2:-90}
first=${3:-1}
player="$VELMORA_ROOT/build-sanitize/velmora-playtest"
[[ -x "$player" ]] || { echo "monkey: build $player first, with ./test --sanitize" >&2; exit 2; }
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
results="$VELMORA_ROOT/build-sanitize/monkey"
mkdir -p "$results"
run() {
    local start=$1 seed=$2 folder="$results/$1-$2"
    rm -rf "$folder" && mkdir -p "$folder"
    if "$player" --seed "$seed" --monkey "$seconds" --shots "$folder" "$VELMORA_ROOT/tests/Journeys/monkey-$start.play" \
        >"$folder/log.txt" 2>"$folder/failure.txt"; then
        rm -rf "$folder"
    else
        echo "failed: $start, seed $seed: $(head -c 600 "$folder/failure.txt" | tr '\n' ' ')"
        return 1
    fi
}
export -f run
export player seconds results VELMORA_ROOT
began=$(date +%s)
failures=$(for seed in $(seq "$first" "$seeds"); do for start in title story arena run; do echo "$start $seed"; done; done |
    xargs -P "${VELMORA_JOBS:-$(nproc)}" -n 2 bash -c 'run "$0" "$1"' | tee /dev/stderr | wc -l)
runs=$(((seeds - first + 1) * 4))
echo "monkey: $runs runs of ${seconds} s ($((runs * seconds / 60)) min of game time) in $(($(date +%s) - began)) s," \
    "$failures failed"
[[ $failures -eq 0 ]]
