# The benchmarks' private X servers, sourced by measure.sh and measurements.sh: a work folder
# removed at exit (KEEP=1 keeps it) and start_xvfb NAME, which starts an Xvfb on a free display
# and sets display and server.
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
