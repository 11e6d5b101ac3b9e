#!/bin/sh
# Runs two commands and fails unless they print the same, showing where they part.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
$1 >"$work/first"
$2 >"$work/second"
diff "$work/first" "$work/second" | head -20
cmp -s "$work/first" "$work/second"
echo "$(wc -l <"$work/first") lines alike"
