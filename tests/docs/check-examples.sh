#!/usr/bin/env bash
# Every ```rexx block of a document must stand, line for line, as the source of a file case in
# the folder, so that each example a reader copies is compiled, run and compared with what
# regina printed. A block that is no case fails the check, which shows it.
#   check-examples.sh DOCUMENT CASE_FOLDER
set -u
document=${1:?usage: check-examples.sh DOCUMENT CASE_FOLDER}
cases=${2:?usage: check-examples.sh DOCUMENT CASE_FOLDER}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v out="$work/block" '
  /^```rexx[[:space:]]*$/ { inside = 1; n += 1; file = sprintf("%s%03d", out, n); printf "" > file; next }
  /^```/ && inside { inside = 0; close(file); next }
  inside { print > file }
' "$document"

blocks=0 missing=0
for block in "$work"/block*; do
  [ -e "$block" ] || continue
  blocks=$((blocks + 1))
  found=0
  for source in "$cases"/*.rex; do
    if cmp -s "$block" "$source"; then found=1; break; fi
  done
  if [ "$found" -eq 0 ]; then
    missing=$((missing + 1))
    echo "this example of $document is no case in $cases:" >&2
    sed 's/^/    /' "$block" >&2
  fi
done
if [ "$blocks" -eq 0 ]; then
  echo "no \`\`\`rexx block in $document" >&2
  exit 1
fi
echo "$blocks examples, $missing without a case"
[ "$missing" -eq 0 ]
