#!/usr/bin/env bash
# Runs the layout check on a fixture tree and compares its output and status with NAME.expected
# (the output, then a last line "status N").
#   run-fixture.sh FIXTURE_DIR "STAGE..." "BESIDE..."
set -u
here=$(dirname "$0")
actual=$("$here/check-layout.sh" "$1" "$2" "$3"; echo "status $?")
if ! diff <(cat "$1.expected") <(echo "$actual"); then
    echo "the layout check's output on $1 differs from $1.expected (above: < expected, > actual)"
    exit 1
fi
