#!/usr/bin/env bash
# Tests of quillfen-run and of quillfen-build's quiet success, one behaviour a case, each in a
# folder of its own with a cache of its own.
#
#   test-run.sh BUILD_DIR CASE
set -euo pipefail
build=$1
case_name=$2
run=$build/quillfen-run
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/src" "$work/tmp"
cd "$work/src"
export XDG_CACHE_HOME=$work/cache
export TMPDIR=$work/tmp
unset CC

fail() {
    echo "$case_name: $*" >&2
    exit 1
}

# expect WHAT EXPECTED ACTUAL
expect() {
    [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

# The C compiler, through a wrapper that logs each call (and waits $CC_DELAY seconds first).
cat >"$work/logcc" <<WRAPPER
#!/bin/sh
echo "\$*" >> "$work/cc.log"
sleep "\${CC_DELAY:-0}"
exec ${CC:-cc} "\$@"
WRAPPER
chmod +x "$work/logcc"
: >"$work/cc.log"
compilations() { wc -l <"$work/cc.log"; }

# A program that shows its arguments and first input line, then ends with status 3.
cat >echo.rex <<'REXX'
parse arg all
say 'arguments:' all
parse pull line
say 'input:' line
exit 3
REXX

# run_program OUT ERR STATUS [quillfen-run arguments...]: runs with "line one" as input.
run_program() {
    local out=$1 err=$2 status_file=$3
    shift 3
    local status=0
    printf 'line one\nline two\n' | "$run" "$@" >"$out" 2>"$err" || status=$?
    echo "$status" >"$status_file"
}

# What the source's folder holds; it must not change.
listing() { ls -A "$work/src"; }

# The cache's entries, and the folders of builds that did not finish.
cache_entries() { find "$work/cache/quillfen" -mindepth 1 -maxdepth 1 ! -name 'build.*' | wc -l; }
build_leftovers() { find "$work/cache/quillfen" -mindepth 1 -maxdepth 1 -name 'build.*' | wc -l; }

case $case_name in
passes-through)
    # Blanks, quotes, a dollar sign and a pattern reach the program as they stand.
    before=$(listing)
    run_program out err status echo.rex 'a  b' "c'd" '"e"' '$HOME' '*' ''
    expect "output" "arguments: a  b c'd \"e\" \$HOME * 
input: line one" "$(cat out)"
    expect "error stream" "" "$(cat err)"
    expect "status" 3 "$(cat status)"
    rm out err status
    expect "files beside the source" "$before" "$(listing)"
    expect "cache entries" 1 "$(cache_entries)"
    expect "unfinished builds" 0 "$(build_leftovers)"
    # A source whose name starts with a dash runs after --.
    cp echo.rex ./-dash.rex
    run_program ../out ../err ../status -- -dash.rex x
    expect "output of -dash.rex" "arguments: x
input: line one" "$(cat ../out)"
    expect "status of -dash.rex" 3 "$(cat ../status)"
    ;;
cache-hit)
    export CC=$work/logcc
    run_program ../out1 ../err1 ../status1 echo.rex x
    expect "C compilations of the first run" 1 "$(compilations)"
    run_program ../out2 ../err2 ../status2 echo.rex x
    expect "C compilations after the second run" 1 "$(compilations)"
    expect "second output" "$(cat ../out1)" "$(cat ../out2)"
    expect "second status" 3 "$(cat ../status2)"
    expect "second error stream" "" "$(cat ../err2)"
    # Other options, or another text of the source, are another build.
    run_program ../out3 ../err3 ../status3 --no-optimize echo.rex x
    expect "C compilations after --no-optimize" 2 "$(compilations)"
    expect "output without -o" "$(cat ../out1)" "$(cat ../out3)"
    echo "say 'changed'" >echo.rex
    run_program ../out4 ../err4 ../status4 echo.rex
    expect "C compilations after a change" 3 "$(compilations)"
    expect "changed output" "changed" "$(cat ../out4)"
    expect "cache entries" 3 "$(cache_entries)"
    ;;
compile-error)
    printf "say 'fine'\nsay (\n" >bad.rex
    before=$(listing)
    run_program ../out ../err ../status bad.rex
    expect "status" 1 "$(cat ../status)"
    expect "output" "" "$(cat ../out)"
    grep -qx "2: Syntax error" ../err || fail "no syntax error line in: $(cat ../err)"
    grep -qx "bad.rex:2:6: expected an expression, not the end of the clause" ../err ||
        fail "no located report in: $(cat ../err)"
    grep -qx "SYNTAX ERROR: Line 2" ../err || fail "no closing line in: $(cat ../err)"
    expect "files beside the source" "$before" "$(listing)"
    expect "cache entries" 0 "$(cache_entries)"
    expect "unfinished builds" 0 "$(build_leftovers)"
    ;;
missing-source)
    run_program ../out ../err ../status nothere.rex
    expect "status" 1 "$(cat ../status)"
    expect "output" "" "$(cat ../out)"
    grep -qx "quillfen: cannot open 'nothere.rex': No such file or directory" ../err ||
        fail "no reason in: $(cat ../err)"
    mkdir folder.rex
    run_program ../out ../err ../status folder.rex
    expect "status for a folder" 1 "$(cat ../status)"
    grep -qx "quillfen: 'folder.rex' is a directory" ../err || fail "no reason in: $(cat ../err)"
    expect "temporary folders left" "" "$(ls -A "$work/tmp")"
    ;;
usage)
    for args in "" "--no-optimize" "-x echo.rex"; do
        status=0
        # shellcheck disable=SC2086
        "$run" $args >../out 2>../err </dev/null || status=$?
        expect "status of [$args]" 1 "$status"
        expect "output of [$args]" "" "$(cat ../out)"
        expect "message of [$args]" "usage: quillfen-run [--no-optimize] prog.rex [arguments...]" "$(cat ../err)"
    done
    ;;
script)
    # A file that starts with "#!/usr/bin/env quillfen-run" runs by its path.
    { echo '#!/usr/bin/env quillfen-run'; cat echo.rex; } >script.rex
    chmod +x script.rex
    mkdir sub
    mv script.rex sub/
    before=$(listing)
    status=0
    printf 'typed\n' | PATH="$build:$PATH" ./sub/script.rex "one  two" >../out 2>../err || status=$?
    expect "status" 3 "$status"
    expect "output" "arguments: one  two
input: typed" "$(cat ../out)"
    expect "error stream" "" "$(cat ../err)"
    expect "files beside the script" "$before" "$(listing)"
    ;;
no-cache)
    # A cache under a plain file cannot be made, and without HOME and XDG_CACHE_HOME there is
    # none: each run builds in a temporary folder, which goes after the run.
    touch "$work/file"
    export CC=$work/logcc
    for setting in "XDG_CACHE_HOME=$work/file/cache" "no HOME"; do
        if [ "$setting" = "no HOME" ]; then
            settings=(-u XDG_CACHE_HOME -u HOME)
        else
            settings=("$setting")
        fi
        for round in 1 2; do
            before=$(compilations)
            status=0
            printf 'line one\n' | env "${settings[@]}" "$run" echo.rex solo >../out 2>../err || status=$?
            expect "status with $setting" 3 "$status"
            expect "output with $setting" "arguments: solo
input: line one" "$(cat ../out)"
            expect "error stream with $setting" "" "$(cat ../err)"
            expect "temporary folders left with $setting" "" "$(ls -A "$work/tmp")"
            expect "C compilations of run $round with $setting" $((before + 1)) "$(compilations)"
        done
    done
    ;;
home-cache)
    # Without XDG_CACHE_HOME (or with a relative one) the cache is ~/.cache/quillfen.
    mkdir "$work/home"
    for setting in "-u XDG_CACHE_HOME" "XDG_CACHE_HOME=relative"; do
        # shellcheck disable=SC2086
        printf 'x\n' | env $setting HOME="$work/home" "$run" echo.rex >/dev/null 2>../err || true
        expect "error stream with $setting" "" "$(cat ../err)"
        expect "entries in ~/.cache/quillfen with $setting" 1 "$(ls "$work/home/.cache/quillfen" | wc -l)"
    done
    [ ! -e relative ] || fail "a relative XDG_CACHE_HOME was used"
    ;;
concurrent)
    # Two runs of one program start together from an empty cache; each builds (the C compiler
    # takes a second) and both must run the complete program.
    export CC=$work/logcc CC_DELAY=1
    run_program ../out1 ../err1 ../status1 echo.rex first &
    first=$!
    run_program ../out2 ../err2 ../status2 echo.rex second &
    second=$!
    wait "$first" "$second"
    expect "first output" "arguments: first
input: line one" "$(cat ../out1)"
    expect "second output" "arguments: second
input: line one" "$(cat ../out2)"
    expect "statuses" "3 3" "$(cat ../status1) $(cat ../status2)"
    expect "error streams" "" "$(cat ../err1 ../err2)"
    expect "C compilations" 2 "$(compilations)"
    expect "cache entries" 1 "$(cache_entries)"
    expect "unfinished builds" 0 "$(build_leftovers)"
    ;;
quiet-build)
    # quillfen-build says nothing when all goes well; quillfen alone keeps its banner.
    echo "say 'built'" >hello.rex
    "$build/quillfen-build" hello.rex >../out 2>../err
    expect "quillfen-build output" "" "$(cat ../out)"
    expect "quillfen-build error stream" "" "$(cat ../err)"
    expect "program output" "built" "$(./hello)"
    "$build/quillfen-build" --output "$work/elsewhere" hello.rex >../out 2>&1
    expect "quillfen-build --output" "built" "$("$work/elsewhere")"
    [ -f "$work/elsewhere.c" ] || fail "no C file beside the named executable"
    "$build/driver/quillfen" hello.rex >../out 2>../err
    grep -q "^QUILLFEN REXX to C compiler" ../out || fail "quillfen printed no banner"
    ;;
*)
    fail "no such case"
    ;;
esac
