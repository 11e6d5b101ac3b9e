#!/bin/sh
# Every tick of the long run's presses (bench_umbrett ticksWithPresses: 100,000 ticks, E swept to
# -40 and +40, Start now and then, no screen) counted on its own under callgrind: how many take
# more than LIMIT instructions, and which of those are the ticks in which an electron made the
# 10,000 draws after which it is re-injected (told by the calls of RandomSpeed in that tick).
# Usage: bench/ticks.sh [BUILD_DIR [LIMIT]]    (defaults: build 200000)
set -eu

build=${1:-build}
limit=${2:-200000}
bench="$build/bench/bench_umbrett"
[ -x "$bench" ] || { echo "missing $bench: build first (make build)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# One line per dump, "tick instructions draws"; a dump is removed once read.
read_dumps() {
    [ $# -gt 0 ] || return 0
    awk '
        FNR == 1 { if (file != "") print tick, total, draws; file = FILENAME
                   tick = FILENAME; sub(/.*\./, "", tick); total = 0; draws = 0; counting = 0 }
        /^(summary|totals):/ { if (total == 0) total = $2 }
        /^cfn=/ { counting = ($0 ~ /RandomSpeed\(\)/); next }
        /^calls=/ { if (counting) { split($1, c, "="); draws += c[2] } counting = 0; next }
        { counting = 0 }
        END { if (file != "") print tick, total, draws }' "$@" >>"$work/ticks"
    rm -f "$@"
}

echo "Counting every tick of $bench ticksWithPresses under callgrind (some minutes)..."
# Qt Test would end a function that runs longer than five minutes.
QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=7200000 \
    valgrind --tool=callgrind --collect-atstart=no \
    --toggle-collect='TForm1::Timer1Timer(QObject*)' --dump-after='TForm1::Timer1Timer(QObject*)' \
    --dump-instr=no --dump-line=no --compress-strings=no --compress-pos=no \
    --callgrind-out-file="$work/tick" "$bench" ticksWithPresses >"$work/log" 2>&1 &
run=$!
while kill -0 $run 2>/dev/null; do
    sleep 2
    # Every dump but the newest, which may still be written.
    ls "$work" | grep -E '^tick\.[0-9]+$' | sort -t. -k2 -n | sed '$d' | sed "s|^|$work/|" \
        >"$work/done"
    set -- $(cat "$work/done")
    read_dumps "$@"
done
wait $run || { cat "$work/log" >&2; exit 1; }
set -- $(ls "$work" | grep -E '^tick\.[0-9]+$' | sed "s|^|$work/|")
read_dumps "$@"

sort -n "$work/ticks" | awk -v limit="$limit" '
    {
        n++
        if ($2 > max) { max = $2; maxTick = $1 }
        if ($3 >= 10000) { trapped++; if ($2 > limit) trappedOver++; next }
        if ($2 > maxFree) { maxFree = $2; maxFreeTick = $1 }
        if ($2 > limit) {
            over++
            list = list sprintf("  tick %d: %d instructions, %d draws\n", $1, $2, $3)
        }
    }
    END {
        printf "ticks counted: %d\n", n
        printf "most instructions in a tick: %d (tick %d)\n", max, maxTick
        printf "ticks with 10,000 draws or more (an electron re-injected after them): %d,\n", trapped
        printf "  of them over %d instructions: %d\n", limit, trappedOver
        printf "most instructions in any other tick: %d (tick %d)\n", maxFree, maxFreeTick
        printf "other ticks over %d: %d\n%s", limit, over, list
    }'
