#!/usr/bin/env bash
# Long runs of random input: every seed from 1 to SEEDS, from each of the title, the story, the arena and a run,
# SECONDS of game time each, under the sanitizers (build it first with ./test --sanitize).
#   tools/monkey.sh [SEEDS] [SECONDS]      100 seeds of 90 s: ten hours of game time
# Prints a line for each failing start and seed, with its last words, and exits 1 when there is any.
set -uo pipefail
VELMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seeds=${1:-100}
seconds=${2:-90}
player="$VELMORA_ROOT/build-sanitize/velmora-playtest"
[[ -x "$player" ]] || { echo "monkey: build $player first, with ./test --sanitize" >&2; exit 2; }
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
logs=$(mktemp -d)
run() {
    local start=$1 seed=$2
    if ! "$player" --seed "$seed" --monkey "$seconds" "$VELMORA_ROOT/tests/Journeys/monkey-$start.play" \
        >/dev/null 2>"$logs/$start-$seed"; then
        echo "failed: $start, seed $seed: $(tail -n 3 "$logs/$start-$seed" | tr '\n' ' ')"
        return 1
    fi
}
export -f run
export player seconds logs VELMORA_ROOT
failures=$(for seed in $(seq 1 "$seeds"); do for start in title story arena run; do echo "$start $seed"; done; done |
    xargs -P "${VELMORA_JOBS:-$(nproc)}" -n 2 bash -c 'run "$0" "$1"' | tee /dev/stderr | wc -l)
rm -rf "$logs"
echo "monkey: $((seeds * 4)) runs of ${seconds} s, $failures failed"
[[ $failures -eq 0 ]]
