#!/usr/bin/env bash
# Benchmarks: each bench/*.rex compiled by QUILLFEN at -O2, interpreted by regina, and written by
# hand in plain C (bench/c/NAME.c, built at -O2 with the same compiler), on the same (empty) input;
# all three must print the same. The report gives the three times, how many times faster than
# regina the compiled program is, and how many times slower than the hand-written C (the distance
# to what the machine can do). The three also run in rounds, one after the other; the "paired"
# columns give the median of the rounds' ratios, which a machine whose speed changes from second
# to second disturbs less than the ratio of two best times. With GNU time installed
# (/usr/bin/time), the peak memory of the compiled program and of regina is given too, in
# megabytes, and the compiled program's share of regina's ("mem ratio", below 1 when it needs
# less). A benchmark with a file NAME.args runs with its words as arguments (the suite runs
# it without, on a small size).
#
#   bench/run.sh [BUILD_DIR]
#
# Without BUILD_DIR the compiler and runtime are built in build-bench (a Release build) first.
# Times are CPU seconds (user + system), the best of REPEAT rounds (default 3), so that a machine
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

# The CPU time (user + system) of one run of the command, in seconds with three decimals (the
# shell's clock: GNU time prints only two); its output goes to $2, its error stream to
# $work/errors. The time includes the shell that starts the command, on both sides of a ratio.
run_timed() {
    local TIMEFORMAT='%3U %3S'
    { time sh -c "$1" <"$work/input" >"$2" 2>>"$work/errors"; } 2>&1 | awk '{ print $1 + $2 }'
}

# The peak memory of one run of the command in megabytes, with one decimal so that the share of
# two small programs' memory means something ("-" without GNU time); its output goes to $2.
run_memory() {
    if [ -x /usr/bin/time ]; then
        /usr/bin/time -f '%M' -o "$work/measure" sh -c "$1" <"$work/input" >"$2" 2>>"$work/errors"
        awk '{ printf "%.1f\n", $1 / 1024 }' "$work/measure"
    else
        echo -
    fi
}

# The smaller of two times.
smaller() {
    echo "$1 ${2:-$1}" | awk '{ print ($1 < $2) ? $1 : $2 }'
}

# The median of the numbers on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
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

printf '%-12s %10s %10s %10s %10s %10s %10s %10s %10s %10s %10s\n' benchmark compiled regina "hand C" "vs regina" \
    "vs hand C" "paired" "paired" "MB" "regina MB" "mem ratio"
for source in "$here"/*.rex; do
    name=$(basename "$source" .rex)
    cp "$source" "$work/$name.rex"
    (cd "$work" && "$quillfen" "$name.rex" >"$name.translate" 2>&1) || fail "$name: quillfen failed: $(cat "$work/$name.translate")"
    "$cc" -O2 -I"$repo/runtime" -I"$repo" "$work/$name.c" -L"$build/runtime" -lquillfen -lgmp -o "$work/$name" ||
        fail "$name: the C compiler failed"
    "$cc" -O2 "$here/c/$name.c" -lgmp -o "$work/$name.hand" || fail "$name: the C compiler failed on the hand-written C"

    # Each round runs the three one after the other, so that the ratios of one round are measured
    # under the same load; the paired columns are the medians of those ratios.
    args=""
    [ ! -f "$here/$name.args" ] || args=$(cat "$here/$name.args")
    compiled= interpreted= hand= memory= regina_memory=
    : >"$work/$name.pairs"
    for _ in $(seq "$repeat"); do
        c=$(run_timed "cd '$work' && ./$name $args" "$work/$name.compiled")
        r=$(run_timed "cd '$work' && regina ./$name.rex $args" "$work/$name.regina")
        h=$(run_timed "cd '$work' && ./$name.hand $args" "$work/$name.handout")
        compiled=$(smaller "$c" "$compiled") interpreted=$(smaller "$r" "$interpreted") hand=$(smaller "$h" "$hand")
        echo "$(ratio "$r" "$c") $(ratio "$c" "$h")" >>"$work/$name.pairs"
    done
    # Memory in runs of their own, so that GNU time costs the timed runs nothing.
    memory=$(run_memory "cd '$work' && ./$name $args" "$work/$name.compiled")
    regina_memory=$(run_memory "cd '$work' && regina ./$name.rex $args" "$work/$name.regina")
    same_output "$name" compiled "the compiled program"
    same_output "$name" handout "the hand-written C"
    memory_ratio=-
    [ "$memory" = - ] || memory_ratio=$(echo "$memory $regina_memory" | awk '{ printf "%.2f", $1 / ($2 > 0 ? $2 : 1) }')
    printf '%-12s %9ss %9ss %9ss %9sx %9sx %9sx %9sx %10s %10s %10s\n' "$name" "$compiled" "$interpreted" "$hand" \
        "$(ratio "$interpreted" "$compiled")" "$(ratio "$compiled" "$hand")" \
        "$(cut -d' ' -f1 "$work/$name.pairs" | median)" "$(cut -d' ' -f2 "$work/$name.pairs" | median)" \
        "$memory" "$regina_memory" "$memory_ratio"
done
