#!/usr/bin/env bash
# Runs every libFuzzer target for a while and prints the executions each one reached.
#
#   bash tools/run_fuzzers.sh BUILD_DIR [SECONDS_PER_TARGET] [PARALLEL_JOBS] [TARGET...]
#
# BUILD_DIR is a tree configured with clang and -DVARNIX_FUZZ=ON (the fuzz_* targets built there).
# Each target starts from its seed corpus in tests/fuzz/corpus/<name> (read only) and writes what it finds into
# BUILD_DIR/fuzz-run/<name>/new; crashing inputs land in BUILD_DIR/fuzz-run/<name>/. Afterwards the inputs that
# add coverage are merged into the seed corpus (libFuzzer's -merge=1), so the corpus keeps what was found without
# keeping every intermediate file. The script ends with a failure when a target found a crash.
set -euo pipefail

build=${1:?usage: run_fuzzers.sh BUILD_DIR [SECONDS] [JOBS] [TARGET...]}
seconds=${2:-600}
jobs=${3:-2}
shift $(($# < 3 ? $# : 3))
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd)
run="$build/fuzz-run"
mkdir -p "$run"

if [ $# -gt 0 ]; then
    names=("$@")
else
    mapfile -t names < <(cd "$root/tests/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
fi

fuzz_one() {
    local name=$1 out="$run/$1"
    rm -rf "$out" && mkdir -p "$out/new"
    local dict=()
    [ -f "$root/tests/fuzz/$name.dict" ] && dict=("-dict=$root/tests/fuzz/$name.dict")
    local status=0
    "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/" \
        "${dict[@]}" "$out/new" "$root/tests/fuzz/corpus/$name" >"$out/log" 2>&1 || status=$?
    local execs
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log" | tail -1)
    if [ "$status" -ne 0 ]; then
        printf '%-18s FAILED (exit %s) after %s executions; see %s\n' "$name" "$status" "${execs:-?}" "$out/log"
        return 1 # the other targets still run; the script ends with a failure
    fi
    local before after
    before=$(ls "$root/tests/fuzz/corpus/$name" | wc -l)
    "$build/tests/fuzz/fuzz_$name" -merge=1 "$root/tests/fuzz/corpus/$name" "$out/new" >"$out/merge.log" 2>&1
    after=$(ls "$root/tests/fuzz/corpus/$name" | wc -l)
    printf '%-18s %12s executions in %ss, clean; corpus %s -> %s files\n' "$name" "$execs" "$seconds" "$before" \
        "$after"
}
export -f fuzz_one
export root build run seconds

printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'
