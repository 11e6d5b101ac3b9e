#!/bin/sh
# The whole program beside the yardstick, each on its own Xvfb at the same time: CPU seconds and
# peak resident memory of a run of SECONDS, and the time from start to the first painted frame
# (the median of STARTS starts, that run's included; see measure_run.cpp for the definition).
# Usage: bench/measure.sh [BUILD_DIR [SECONDS [STARTS]]]    (defaults: build 30 5)
set -eu

build=${1:-build}
seconds=${2:-30}
starts=${3:-5}
for binary in "$build/umbrett" "$build/bench/yardstick" "$build/bench/measure_run"; do
    [ -x "$binary" ] || { echo "missing $binary: build first (make build)" >&2; exit 2; }
done

work=$(mktemp -d)
servers=""
cleanup() {
    for pid in $servers; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Starts an Xvfb on a free display; sets display and server.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/fd.$1" \
        >/dev/null 2>&1 &
    server=$!
    servers="$servers $server"
    tries=0
    while [ ! -s "$work/fd.$1" ]; do
        tries=$((tries + 1))
        [ $tries -lt 500 ] || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.01
    done
    display=":$(head -n 1 "$work/fd.$1")"
}

# CPU seconds an X server has spent so far, from /proc.
server_cpu() {
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.3f", ($14 + $15) / hz }' "/proc/$1/stat"
}

start_xvfb a
display_a=$display server_a=$server
start_xvfb b
display_b=$display server_b=$server

echo "Running $build/umbrett and the yardstick side by side for $seconds s..."
# Runs both programs at once for $1 seconds, appending to $2.umbrett and $2.yardstick.
run_both() {
    DISPLAY=$display_a "$build/bench/measure_run" "$1" "$build/umbrett" \
        >>"$work/$2.umbrett" 2>>"$work/log" &
    run_a=$!
    DISPLAY=$display_b "$build/bench/measure_run" "$1" "$build/bench/yardstick" \
        >>"$work/$2.yardstick" 2>>"$work/log" &
    run_b=$!
    failed=0
    wait $run_a || failed=1
    wait $run_b || failed=1
    [ $failed -eq 0 ] || { cat "$work/log" >&2; exit 1; }
}

run_both "$seconds" long
xcpu_a=$(server_cpu "$server_a")
xcpu_b=$(server_cpu "$server_b")

touch "$work/starts.umbrett" "$work/starts.yardstick"
i=1
while [ $i -lt "$starts" ]; do
    run_both 0 starts
    i=$((i + 1))
done

# first_frame_ms F cpu_s C peak_rss_kb M, once from the long run and once per further start.
field() { awk -v name="$1" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }' "$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cat "$work/long.umbrett" "$work/starts.umbrett" >"$work/all.umbrett"
cat "$work/long.yardstick" "$work/starts.yardstick" >"$work/all.yardstick"
cpu_umbrett=$(field cpu_s "$work/long.umbrett")
cpu_yardstick=$(field cpu_s "$work/long.yardstick")
rss_umbrett=$(field peak_rss_kb "$work/long.umbrett")
rss_yardstick=$(field peak_rss_kb "$work/long.yardstick")
start_umbrett=$(field first_frame_ms "$work/all.umbrett" | median)
start_yardstick=$(field first_frame_ms "$work/all.yardstick" | median)

awk -v s="$seconds" \
    -v cu="$cpu_umbrett" -v cy="$cpu_yardstick" -v mu="$rss_umbrett" -v my="$rss_yardstick" \
    -v fu="$start_umbrett" -v fy="$start_yardstick" -v xu="$xcpu_a" -v xy="$xcpu_b" 'BEGIN {
    printf "%-32s %12s %12s %8s %6s\n", "", "umbrett", "yardstick", "ratio", "goal"
    printf "%-32s %12.2f %12.2f %8.2f %6s\n", "CPU seconds in " s " s", cu, cy, cu / cy, "1.3"
    printf "%-32s %12d %12d %8.2f %6s\n", "peak resident memory [KiB]", mu, my, mu / my, "1.2"
    printf "%-32s %12.1f %12.1f %8.2f %6s\n", "first painted frame [ms]", fu, fy, fu / fy, "1.3"
    printf "%-32s %12.2f %12.2f %8.2f\n", "X server CPU seconds (context)", xu, xy, xu / xy
}'
echo "first frames [ms]: umbrett $(field first_frame_ms "$work/all.umbrett" | tr '\n' ' ')"
echo "                   yardstick $(field first_frame_ms "$work/all.yardstick" | tr '\n' ' ')"
