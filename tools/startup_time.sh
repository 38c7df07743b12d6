#!/bin/bash
# Measures how long the desktop program takes from the start of its process to
# its main window being mapped on the screen, under a virtual X server.
#
#   tools/startup_time.sh [path/to/lexiquanta] [runs]
#
# Each run starts the program (a copy in a temporary folder, so that its
# settings file stays out of the way), polls the X server every 5 ms or so until
# a window named "Lexiquanta" is viewable, then ends that process. The time
# counted is thus from the start of the process to the window being mapped;
# the first paint follows within a frame. The first run is reported on its
# own (its caches may be colder), then the median and the slowest of all runs.
# Needs Xvfb (xvfb-run) and xwininfo (x11-utils) when no display is set.
set -euo pipefail

program=${1:-build/lexiquanta}
runs=${2:-10}

if [[ -z "${DISPLAY:-}" ]]; then
    # -noreset: the server must not reset between runs, when no client is left.
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$program" "$runs"
fi
if [[ ! -x "$program" ]]; then
    echo "no program at $program" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/lexiquanta"

now_ns() { date +%s%N; }

viewable() {
    xwininfo -name Lexiquanta 2>/dev/null | grep -q 'Map State: IsViewable'
}

times=()
for ((i = 1; i <= runs; i++)); do
    start=$(now_ns)
    "$work/lexiquanta" 2>>"$work/stderr" &
    pid=$!
    until viewable; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before showing its window:" >&2
            cat "$work/stderr" >&2
            exit 1
        fi
        sleep 0.005
    done
    end=$(now_ns)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    times+=($(((end - start) / 1000000)))
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
slowest=${sorted[$((runs - 1))]}
echo "runs: $runs"
echo "first run: ${times[0]} ms"
echo "median: $median ms"
echo "slowest: $slowest ms"
