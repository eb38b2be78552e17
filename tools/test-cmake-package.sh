#!/usr/bin/env bash
# Installs the build into an empty prefix and builds a small outside CMake project with
# find_package(quillfen) and quillfen_add_executable: its programs must run, a change of a REXX
# source must rebuild its program and nothing else, and a source that does not compile must fail
# the build with the compiler's messages. The project and the prefix lie in folders with a blank in
# their names.
#
#   test-cmake-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
cmake --install "$build" --prefix "$work/the prefix" >"$work/install.log"

project="$work/outside project"
mkdir -p "$project/rexx"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(outside C)
find_package(quillfen 2 REQUIRED)
quillfen_add_executable(greet rexx/greet.rex)
quillfen_add_executable(count rexx/count.rex OPTIMIZE)
CMAKE
cat >"$project/rexx/greet.rex" <<'REXX'
parse arg who
say 'hello' who
exit 3
REXX
cat >"$project/rexx/count.rex" <<'REXX'
total = 0
do i = 1 to 10
  total = total + i
end
say 'total' total
REXX

fail() {
    echo "$*" >&2
    exit 1
}

cmake -S "$project" -B "$work/out" -G Ninja "-DCMAKE_PREFIX_PATH=$work/the prefix" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; fail "the outside project does not configure"; }
cmake --build "$work/out" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the outside project does not build"; }

status=0
greeting=$("$work/out/greet" 'a  "b"') || status=$?
[ "$greeting" = 'hello a  "b"' ] || fail "greet printed [$greeting]"
[ "$status" -eq 3 ] || fail "greet ended with $status"
[ "$("$work/out/count")" = "total 55" ] || fail "count printed [$("$work/out/count")]"
# The program marked OPTIMIZE was translated with -o: its C differs from the translation without.
"$work/the prefix/bin/quillfen" -q --output "$work/plain.c" "$project/rexx/count.rex"
cmp -s "$work/plain.c" "$work/out/count.c" && fail "count.c was translated without -o"

# A changed source rebuilds its own program only.
sleep 1
sed -i 's/hello/welcome/' "$project/rexx/greet.rex"
cmake --build "$work/out" -- -d explain >"$work/rebuild.log" 2>&1 || { cat "$work/rebuild.log"; fail "no rebuild"; }
greeting=$("$work/out/greet" x) || true
[ "$greeting" = "welcome x" ] || fail "after the change greet printed [$greeting]"
grep -q "Translating rexx/greet.rex" "$work/rebuild.log" || { cat "$work/rebuild.log"; fail "greet not translated again"; }
grep -q "Translating rexx/count.rex" "$work/rebuild.log" &&
    fail "count was translated again although its source did not change"
cmake --build "$work/out" >"$work/again.log" 2>&1
grep -q "no work to do" "$work/again.log" || { cat "$work/again.log"; fail "a build with nothing changed did work"; }

# A source that does not compile fails the build, with the compiler's messages.
printf 'say (\n' >"$project/rexx/greet.rex"
if cmake --build "$work/out" >"$work/broken.log" 2>&1; then
    fail "a syntax error did not fail the build"
fi
grep -q "greet.rex:1:6: expected an expression" "$work/broken.log" || { cat "$work/broken.log"; fail "no message"; }
grep -q "SYNTAX ERROR: Line 1" "$work/broken.log" || { cat "$work/broken.log"; fail "no closing message"; }
