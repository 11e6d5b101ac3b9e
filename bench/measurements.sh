#!/bin/sh
# What the measurements cost per tick, whole process under callgrind: the program twice at once,
# each on its own Xvfb, the measurements window closed in one and opened with Ctrl+M (by
# press_keys, 10 s after the start) in the other; counters zeroed at 40 s, dumped at 70 s and
# divided by the ticks in between. Closed, the cost is what MeasureTick and Crossing take of the
# tick (inclusive); open, it is the open run's instructions per tick over the closed run's.
# Usage: bench/measurements.sh [BUILD_DIR]    (default: build)
set -eu

build=${1:-build}
for binary in "$build/umbrett" "$build/bench/press_keys"; do
    [ -x "$binary" ] || { echo "missing $binary: build first (make build)" >&2; exit 2; }
done
work=$(mktemp -d)
servers=""
cleanup() {
    for pid in $servers; do kill "$pid" 2>/dev/null || true; done
    [ -n "${KEEP:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT INT TERM

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/fd.$1" \
        >/dev/null 2>&1 &
    servers="$servers $!"
    tries=0
    while [ ! -s "$work/fd.$1" ]; do
        tries=$((tries + 1))
        [ $tries -lt 500 ] || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.01
    done
    display=":$(head -n 1 "$work/fd.$1")"
}
start_xvfb closed
display_closed=$display
start_xvfb open
display_open=$display

run() { # display name
    DISPLAY=$1 DBUS_SESSION_BUS_ADDRESS=disabled: valgrind --tool=callgrind --dump-instr=no \
        --dump-line=no --callgrind-out-file="$work/$2" "$build/umbrett" >"$work/$2.log" 2>&1 &
    eval "pid_$2=$!"
}
echo "Counting instructions under callgrind (about a minute and a quarter)..."
run "$display_closed" closed
run "$display_open" open
sleep 10
DISPLAY=$display_open "$build/bench/press_keys"
sleep 30
callgrind_control -z "$pid_closed" >/dev/null
callgrind_control -z "$pid_open" >/dev/null
sleep 30
callgrind_control -d "$pid_closed" >/dev/null
callgrind_control -d "$pid_open" >/dev/null
kill "$pid_closed" "$pid_open"
wait "$pid_closed" "$pid_open" || true

dump() { ls "$work/$1".* | grep -v '\.log$' | head -n 1; }
total() { awk '/^(summary|totals):/ { print $2; exit }' "$1"; }
# Inclusive instructions of the functions matching $1.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$2" 2>/dev/null |
        awk -v pattern="$1" '$0 ~ pattern { gsub(",", "", $1); sum += $1 } END { print sum + 0 }'
}
# The calls of the functions matching $2, as bench/measure.sh counts the tick's; names are given
# once, then by number.
calls() {
    awk -v pattern="$2" '
        /^c?fn=\(/ {
            id = $1; sub(/^c?fn=/, "", id)
            name = $0; sub(/^[^ ]* ?/, "", name)
            if (name != "") names[id] = name
            counting = ($1 ~ /^cfn=/) && (names[id] ~ pattern)
            next
        }
        /^calls=/ { if (counting) { split($1, c, "="); total += c[2] } counting = 0; next }
        { counting = 0 }
        END { print total + 0 }' "$1"
}
ticks() { calls "$1" 'TForm1::Timer1Timer'; }
closed=$(dump closed)
open=$(dump open)
ticks_closed=$(ticks "$closed")
ticks_open=$(ticks "$open")
[ "$ticks_closed" -gt 0 ] && [ "$ticks_open" -gt 0 ] || { echo "no ticks counted" >&2; exit 1; }
measured=$(($(inclusive 'MeasureTick\(int\)' "$closed") + $(inclusive 'Crossing\(int, int\)' "$closed")))
awk -v tc="$(total "$closed")" -v to="$(total "$open")" -v nc="$ticks_closed" -v no="$ticks_open" \
    -v m="$measured" 'BEGIN {
    pc = tc / nc; po = to / no; pm = m / nc
    printf "instructions per tick, window closed: %d, of them the measurements %d (%.2f %%; goal 2 %%)\n", pc, pm, 100 * pm / (pc - pm)
    printf "instructions per tick, window open: %d (%.2f %% more than closed; goal 10 %%)\n", po, 100 * (po - pc) / pc
    printf "ticks counted: closed %d, open %d\n", nc, no
}'
# The plots are drawn every 50 ticks: about 300 ticks hold 6 of their refreshes, or 7, which
# costs the open window about a point more.
echo "plot refreshes counted (open): $(($(calls "$open" 'PlotView::Refresh\(\)') / 3))"
