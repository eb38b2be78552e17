#!/usr/bin/env bash
# Layout check: every #include of the project's own headers goes down the stage order, and no two
# modules (a header and the source beside it) include each other, directly or in a circle.
#
#   check-layout.sh ROOT "STAGE..." "BESIDE..."
#
# STAGE... are the compiler's folders from the base up; BESIDE... a second chain (the runtime on
# the values). A folder may include its own headers and those of the folders before it in every
# chain it belongs to.
set -u
root=$1
read -r -a stages <<<"$2"
read -r -a beside <<<"$3"

# allowed[folder] = the folders it may include, by the chains it belongs to (their intersection).
declare -A allowed
allow_chain() {
    local prefix=() folder
    for folder in "$@"; do
        prefix+=("$folder")
        if [ -z "${allowed[$folder]+set}" ]; then
            allowed[$folder]=" ${prefix[*]} "
        else
            local kept=" " f
            for f in ${allowed[$folder]}; do
                case " ${prefix[*]} " in *" $f "*) kept+="$f ";; esac
            done
            allowed[$folder]=$kept
        fi
    done
}
allow_chain "${stages[@]}"
allow_chain "${beside[@]}"

# The modules that have a source file: only they hold code that can call back. A header of inline
# helpers alone adds no link-time dependency, so an include of it closes no circle.
has_source() { [ -n "$(find "$root/$(dirname "$1")" -maxdepth 1 -name "$(basename "$1").c*" -print -quit)" ]; }

failures=0
edges=$(mktemp)
problems=$(mktemp)
trap 'rm -f "$edges" "$problems"' EXIT
for folder in "${!allowed[@]}"; do
    [ -d "$root/$folder" ] || continue
    while IFS= read -r -d '' file; do
        relative=${file#"$root"/}
        module=${relative%.*}
        echo "$module $module" >>"$edges"
        while IFS=: read -r line include; do
            if [ "$include" = "${include#*/}" ]; then  # "header.h": a header beside the file
                target=$folder
                included=$folder/${include%.*}
            else
                target=${include%%/*}
                included=${include%.*}
            fi
            if [ -z "${allowed[$target]+set}" ]; then
                echo "$relative:$line: includes \"$include\" of $target/, which is no stage" >>"$problems"
                failures=$((failures + 1))
            elif [[ ${allowed[$folder]} != *" $target "* ]]; then
                echo "$relative:$line: includes \"$include\": $target/ is not below $folder/" >>"$problems"
                failures=$((failures + 1))
            fi
            if [ "$target" = "$folder" ] && [ "$included" != "$module" ] && has_source "$included"; then
                echo "$module $included" >>"$edges"
            fi
        done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
                 sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
    done < <(find "$root/$folder" -path "$root/$folder/tests" -prune -o -type f \( -name '*.h' -o -name '*.c' -o -name '*.cpp' \) -print0)
done

sort "$problems"

# A circle of modules within a folder: tsort names the modules of every loop it finds.
if ! loops=$(tsort "$edges" 2>&1 >/dev/null) || [ -n "$loops" ]; then
    echo "modules that include each other:"
    echo "$loops" | grep -v 'input contains a loop' | sed 's/^tsort: /  /'
    failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
    echo "layout check failed: $failures problem(s)"
    exit 1
fi
echo "layout check passed: every include goes down the stage order, and no modules include each other"
