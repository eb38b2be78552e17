#!/usr/bin/env bash
# Rewrites the expectations of file cases from what the compiler now prints.
#   tests/update-cases.sh BUILD_DIR [CASE ...]   (CASE: path under tests/cases without .rex)
# With no CASE, every case is rewritten. Read `git diff tests/cases` before committing.
set -euo pipefail
build=${1:?usage: tests/update-cases.sh BUILD_DIR [CASE ...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  while IFS= read -r source; do
    rel=${source#"$here/cases/"}
    cases+=("${rel%.rex}")
  done < <(find "$here/cases" -name '*.rex' | sort)
fi
for case in "${cases[@]}"; do
  "$build/tests/case_runner" "$build/driver/quillfen" "$here/cases/$case" --update
done
