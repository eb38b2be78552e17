#!/usr/bin/env bash
# Benchmarks: each bench/*.rex compiled by QUILLFEN at -O2, interpreted by regina, and written by
# hand in plain C (bench/c/NAME.c, built at -O2 with the same compiler), on the same (empty) input;
# all three must print the same. The report gives the three times, how many times faster than
# regina the compiled program is, and how many times slower than the hand-written C (the distance
# to what the machine can do).
#
#   bench/run.sh [BUILD_DIR]
#
# Without BUILD_DIR the compiler and runtime are built in build-bench (a Release build) first.
# Times are CPU seconds (user + system), the best of REPEAT runs (default 3), so that a machine
# busy with other work disturbs them less. CC picks the C compiler (default cc).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
repeat=${REPEAT:-3}
cc=${CC:-cc}

fail() {
    echo "bench: $*" >&2
    exit 1
}

if [ $# -ge 1 ]; then
    build=$(cd "$1" && pwd)
else
    build=$repo/build-bench
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLFEN_TESTS=OFF >/dev/null
    cmake --build "$build" -j2 >/dev/null
fi
quillfen=$build/driver/quillfen
[ -x "$quillfen" ] || fail "no compiler at $quillfen"
[ -f "$build/runtime/libquillfen.a" ] || fail "no runtime library in $build/runtime"
command -v regina >/dev/null || fail "regina is not installed"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The best CPU time of REPEAT runs of the command; its output (the same every run) goes to $2.
best_time() {
    command=$1 output=$2 best=
    for _ in $(seq "$repeat"); do
        seconds=$( { TIMEFORMAT='%3U %3S'; time sh -c "$command" <"$work/input" >"$output"; } 2>&1 | awk '{ print $1 + $2 }')
        best=$(echo "$seconds ${best:-$seconds}" | awk '{ print ($1 < $2) ? $1 : $2 }')
    done
    echo "$best"
}

: >"$work/input"
# Fails unless $work/NAME.KIND holds what regina printed.
same_output() {
    if ! cmp -s "$work/$1.$2" "$work/$1.regina"; then
        diff -u "$work/$1.regina" "$work/$1.$2" >&2 || true
        fail "$1: $3 and regina print different output"
    fi
}

# first / second with one decimal; a time below the clock's resolution counts as one millisecond.
ratio() {
    echo "$1 $2" | awk '{ printf "%.1f", $1 / ($2 > 0 ? $2 : 0.001) }'
}

printf '%-12s %10s %10s %10s %10s %10s\n' benchmark compiled regina "hand C" "vs regina" "vs hand C"
for source in "$here"/*.rex; do
    name=$(basename "$source" .rex)
    cp "$source" "$work/$name.rex"
    (cd "$work" && "$quillfen" "$name.rex" >"$name.translate" 2>&1) || fail "$name: quillfen failed: $(cat "$work/$name.translate")"
    "$cc" -O2 -I"$repo/runtime" -I"$repo" "$work/$name.c" -L"$build/runtime" -lquillfen -o "$work/$name" ||
        fail "$name: the C compiler failed"
    "$cc" -O2 "$here/c/$name.c" -o "$work/$name.hand" || fail "$name: the C compiler failed on the hand-written C"

    compiled=$(best_time "cd '$work' && ./$name" "$work/$name.compiled")
    interpreted=$(best_time "cd '$work' && regina ./$name.rex" "$work/$name.regina")
    hand=$(best_time "cd '$work' && ./$name.hand" "$work/$name.handout")
    same_output "$name" compiled "the compiled program"
    same_output "$name" handout "the hand-written C"
    printf '%-12s %9ss %9ss %9ss %9sx %9sx\n' "$name" "$compiled" "$interpreted" "$hand" \
        "$(ratio "$interpreted" "$compiled")" "$(ratio "$compiled" "$hand")"
done
