#!/bin/sh
# Builds a long generated program with quillfen-build and checks what it prints. With gcc 10 or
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
