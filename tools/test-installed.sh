#!/bin/sh
# Installs the build into an empty prefix and builds and runs one example with nothing but the
# installed quillfen-build, then runs it with the installed quillfen-run, as a user of the
# installed toolchain would. Both say nothing of their own when all goes well.
#
#   test-installed.sh BUILD_DIR DIR/NAME
set -eu
build=$1
example=$2
name=$(basename "$example")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The prefix has a blank in its name: the installed tools quote every path.
cmake --install "$build" --prefix "$work/the prefix" > "$work/install.log"
mkdir "$work/run"
cp "$example.rex" "$work/run/"
cd "$work/run"
"$work/the prefix/bin/quillfen-build" "$name.rex" > compile.log 2>&1 || { cat compile.log; exit 1; }
[ ! -s compile.log ] || { echo "quillfen-build printed:" >&2; cat compile.log >&2; exit 1; }
./"$name" > actual
cmp actual "$example.expected"

mkdir "$work/source"
cp "$example.rex" "$work/source/"
XDG_CACHE_HOME="$work/cache" "$work/the prefix/bin/quillfen-run" "$work/source/$name.rex" > run.out 2> run.err
cmp run.out "$example.expected"
[ ! -s run.err ] || { echo "quillfen-run printed:" >&2; cat run.err >&2; exit 1; }
[ "$(ls -A "$work/source")" = "$name.rex" ] || { echo "quillfen-run wrote beside the source" >&2; exit 1; }
