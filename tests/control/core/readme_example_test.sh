#!/usr/bin/env bash
# usage: readme_example_test.sh WINE...
# The README shows samples/embedding.vbs, the command that runs it and what that prints. The script
# must be the one shown, and the command, run as written with scripts/wine replaced by WINE, must
# print exactly the lines shown.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
wine=("$@")
readme=$root/README.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lines of the fenced block of the given language that follows the first line that starts with
# the given text.
block() {
  awk -v after="$1" -v fence="\`\`\`$2" '
    inside && /^```$/ { exit }
    inside { print }
    seen && $0 == fence { inside = 1 }
    index($0, after) == 1 { seen = 1 }' "$readme"
}

# The sample begins with a comment that says how to run it, which the README says in its own words.
diff <(tail -n +2 "$root/samples/embedding.vbs") <(block '[samples/embedding.vbs](samples/embedding.vbs)' vb)

command=$(sed -n 's/^`\(scripts\/wine cscript .*\)` prints:$/\1/p' "$readme")
[[ -n $command ]] || { echo "The README shows no command that runs the sample" >&2; exit 1; }
read -ra words <<<"${command/#scripts\/wine /}"
cd "$root"
status=0
"${wine[@]}" "${words[@]/\$PWD/$root}" >"$work/output" || status=$?
((status != 77)) || exit 77
tr -d '\r' <"$work/output" >"$work/printed"
diff "$work/printed" <(block '`scripts/wine cscript ' '')
((status == 0))
