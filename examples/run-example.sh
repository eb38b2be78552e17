#!/bin/sh
# Builds one example with quillfen-build and checks what it prints.
#
#   run-example.sh QUILLFEN_BUILD CC DIR/NAME [C compiler flags]
#
# DIR/NAME.rex is built in an empty directory with CC at -std=c11 -Wall -Wextra -pedantic (any
# warning fails the build) and the flags, run with DIR/NAME.input as standard input when there
# is one, and its standard output must equal DIR/NAME.expected byte for byte.
set -eu
build_script=$1
compiler=$2
example=$3
shift 3
name=$(basename "$example")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$example.rex" "$work/"
cd "$work"
CC=$compiler "$build_script" "$name.rex" -- -std=c11 -Wall -Wextra -pedantic -Werror "$@" > compile.log 2>&1 || {
    cat compile.log
    echo "building $name.rex failed"
    exit 1
}
input=/dev/null
[ -f "$example.input" ] && input="$example.input"
./"$name" < "$input" > actual
if ! cmp -s actual "$example.expected"; then
    echo "$name printed:"
    cat actual
    diff "$example.expected" actual || true
    exit 1
fi
