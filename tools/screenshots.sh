#!/usr/bin/env bash
# Takes the screenshots in docs/: the Integers and Currency pages, the
# generator, the font dialog and the About box, at 96 dpi and at 144 dpi
# (QT_SCALE_FACTOR=1.5), driving the program from the keyboard in a virtual
# X server. Needs xvfb, xdotool and imagemagick.
#   tools/screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
docs=$(realpath docs)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "${LQ_IN_XVFB:-}" ]; then
    LQ_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi

# shot WINDOW_TITLE FILE: the window's picture, once it shows.
shot() {
    local id
    id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
    sleep 0.4
    import -window "$id" "$2"
}
main() { xdotool search --sync --onlyvisible --name '^Lexiquanta$' windowfocus --sync; }

take() {
    local scale=$1 suffix=$2
    rm -rf "$work/program" && mkdir "$work/program"
    cp "$build/lexiquanta" "$build/License.txt" "$work/program/"
    QT_SCALE_FACTOR=$scale "$work/program/lexiquanta" &
    local pid=$!
    main
    xdotool type --delay 30 1234567
    xdotool key Return
    shot Lexiquanta "$docs/integers$suffix.png"
    xdotool key ctrl+Next
    xdotool type --delay 30 1234.56
    xdotool key Return
    shot Lexiquanta "$docs/currency$suffix.png"
    main && xdotool key alt+f g
    shot Generate "$docs/generate$suffix.png"
    xdotool key Escape
    main && xdotool key alt+e f
    shot "Select Font" "$docs/font$suffix.png"
    xdotool key Escape
    main && xdotool key alt+h a
    shot "About Lexiquanta" "$docs/about$suffix.png"
    xdotool key Escape
    main && xdotool key alt+f c
    wait "$pid"
}

take 1 ""
take 1.5 "-144dpi"
