#!/usr/bin/env bash
# usage: host_test.sh WINE... KORVO-HOST
# The host saves a picture of the asked size, and says in one line what it cannot read. WINE is the
# command that runs it, scripts/wine with its options.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
wine=("${@:1:$#-1}")
program=${!#}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
set -x

host() {
  "${wine[@]}" "$program" "$@" >"$work/output" 2>&1
}

host --png "Z:$work/plan.png" --size 640x258 --extents "Z:$root/samples/floor_plan.dxf"
grep -Eqx 'read [0-9]+ ms, draw [0-9]+ ms' "$work/output"
# A PNG file holds its width and height from byte 16 on.
[[ $(od -An -tx1 -j16 -N8 "$work/plan.png") == ' 00 00 02 80 00 00 01 02' ]]

status=0
host --png "Z:$work/none.png" "Z:$root/CMakeLists.txt" || status=$?
[[ $status == 1 && ! -e $work/none.png && $(wc -l <"$work/output") == 1 ]]
grep -q 'CMakeLists.txt: not a readable' "$work/output"
