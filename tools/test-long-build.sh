#!/bin/sh
# Builds long generated programs with quillfen-build and checks what they print. With gcc 10 or
# later and make, the C file (over 20,000 lines) must be compiled in parallel, a short one must
# not; the program prints the same either way, and a parallel build that fails gives way to the
# serial one.
#
#   test-long-build.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The C compiler quillfen-build runs, through a wrapper that notes each command.
cat > logcc <<WRAPPER
#!/bin/sh
echo "\$*" >> "$work/cc.log"
exec ${CC:-cc} "\$@"
WRAPPER
chmod +x logcc

# The same, for a gcc whose link-time optimisation fails.
cat > brokenlto <<WRAPPER
#!/bin/sh
echo "\$*" >> "$work/cc.log"
case "\$*" in *-flto=auto*) echo "no link-time optimisation here" >&2; exit 1 ;; esac
exec ${CC:-cc} "\$@"
WRAPPER
chmod +x brokenlto

# Rounds of a loop over a stem, a comparison, a PARSE and a routine call; the expected output
# is written beside the program.

generate() {
    rounds=$1
    : > "$2.rex"
    : > "$2.expected"
    i=0
    while [ "$i" -lt "$rounds" ]; do
        {
            echo "a$i = $i"
            echo "do j = 1 to 3"
            echo "  t.j = a$i + j"
            echo "end"
            echo "if a$i // 2 = 0 then kind = 'even'"
            echo "else kind = 'odd'"
            echo "parse value kind a$i with w$i rest"
            echo "call twice t.3"
            echo "say w$i rest result"
        } >> "$2.rex"
        if [ $((i % 2)) -eq 0 ]; then kind=even; else kind=odd; fi
        echo "$kind $i $(((i + 3) * 2))" >> "$2.expected"
        i=$((i + 1))
    done
    printf 'exit\ntwice: procedure\n  arg v\n  return v * 2\n' >> "$2.rex"
}

parallel=no
if command -v make >/dev/null 2>&1 &&
    printf '#if defined(__clang__) || !defined(__GNUC__) || __GNUC__ < 10\n#error\n#endif\n' |
    ${CC:-cc} -E - >/dev/null 2>&1; then
    parallel=yes
fi

for shape in long:400 short:20; do
    name=${shape%%:*}
    generate "${shape##*:}" "$name"
    : > cc.log
    CC="$work/logcc" "$build/quillfen-build" "$name.rex" > build.log 2>&1 || { cat build.log; exit 1; }
    ./"$name" > actual
    cmp actual "$name.expected"
    lines=$(wc -l < "$name.c")
    if [ "$name" = long ] && [ "$lines" -lt 20000 ]; then
        echo "the long program's C file has only $lines lines" >&2
        exit 1
    fi
    used=no
    grep -q -- "-flto=auto.*$name.c" cc.log && used=yes
    expected=no
    [ "$name" = long ] && expected=$parallel
    if [ "$used" != "$expected" ]; then
        echo "$name program ($lines lines of C): parallel compilation $used, expected $expected" >&2
        cat cc.log >&2
        exit 1
    fi
done

if [ "$parallel" = yes ]; then
    : > cc.log
    CC="$work/brokenlto" "$build/quillfen-build" long.rex > build.log 2>&1 || { cat build.log; exit 1; }
    ./long > actual
    cmp actual long.expected
    if grep -q "no link-time optimisation here" build.log; then
        echo "the failed parallel build's messages were shown" >&2
        exit 1
    fi
    [ "$(grep -c -- "long.c" cc.log)" -eq 2 ] || { echo "expected a parallel and a serial build" >&2; cat cc.log >&2; exit 1; }
fi

# Three shapes that once kept the C compiler busy for minutes or more, each of which must now
# build within BUILD_SECONDS even on a busy machine (alone on this one, each takes under a minute):
# 1,000 nested DO and IF blocks, 100,000 statements in the main program, and 10,000 routines
# each called once.
BUILD_SECONDS=300

nested() {
    awk 'BEGIN {
        print "x = 1"; print "total = 0"
        for (d = 0; d < 1000; d++) {
            if (d % 2 == 0) print "do i" d " = 1 to 1"; else print "if x > 0 then do"
            print "  total = total + 1"
        }
        for (d = 0; d < 1000; d++) print "end"
        print "say total"
    }' > nested.rex
    echo 1000 > nested.expected
}

statements() {
    # 24,999 rounds of four statements; each round adds one to N.
    awk 'BEGIN {
        print "n = 0"; print "e = 0"
        for (i = 0; i < 24999; i++) {
            print "a = n + 3"; print "n = a - 2"
            print "if n // 2 = 0 then e = e + 1"; print "s = \"v\" || n"
        }
        print "say n e s"
    }' > statements.rex
    echo "24999 12499 v24999" > statements.expected
}

routines() {
    awk 'BEGIN {
        print "t = 0"
        for (r = 0; r < 10000; r++) print "call r" r " " r
        print "say t"; print "exit"
        for (r = 0; r < 10000; r++) { print "r" r ":"; print "  t = t + arg(1)"; print "  return" }
    }' > routines.rex
    echo 49995000 > routines.expected
}

# Builds NAME.rex (with the C compiler arguments that follow) within the limit and checks what
# the program prints.
timed_build() {
    name=$1
    shift
    start=$(date +%s)
    timeout "$BUILD_SECONDS" "$build/quillfen-build" "$name.rex" -- "$@" > build.log 2>&1 ||
        { echo "$name: quillfen-build failed or took over $BUILD_SECONDS s" >&2; cat build.log >&2; exit 1; }
    echo "$name${*:+ $*}: built in $(($(date +%s) - start)) s"
    ./"$name" > actual
    cmp actual "$name.expected"
}

for shape in nested statements routines; do
    $shape
    timed_build "$shape"
done
# The deeply nested program is right unoptimised too.
timed_build nested -O0
