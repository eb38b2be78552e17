#!/bin/sh
# Installs the build into an empty prefix and builds and runs one example with nothing but the
# installed quillfen-build, as a user of the installed toolchain would.
#
#   test-installed.sh BUILD_DIR DIR/NAME
set -eu
build=$1
example=$2
name=$(basename "$example")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
mkdir "$work/run"
cp "$example.rex" "$work/run/"
cd "$work/run"
"$work/prefix/bin/quillfen-build" "$name.rex" > compile.log 2>&1 || { cat compile.log; exit 1; }
./"$name" > actual
cmp actual "$example.expected"
