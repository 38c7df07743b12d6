#!/usr/bin/env bash
# What a screen reader gets from the real program, over AT-SPI: the program
# runs on a virtual display, in a D-Bus session with the accessibility bus,
# driven by a library loaded into it, while atspi_check.py listens.
#   atspi_test.sh PROGRAM DRIVER
# Skipped (status 77) where the virtual display, D-Bus or AT-SPI are missing.
set -euo pipefail
program=$1
driver=$2
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
[ -x "$launcher" ] || { echo "no $launcher: skipped"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "no pyatspi: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A folder of its own, so that its settings file lies there.
cp "$program" "$work/lexiquanta"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME GTK_THEME

xvfb-run -a dbus-run-session -- bash -c '
    "$1" --launch-immediately 2>/dev/null &
    sleep 1
    /usr/bin/python3 "$2" "$3" "$4"
    status=$?
    kill %1 2>/dev/null
    exit $status' atspi "$launcher" "$here/atspi_check.py" "$work/lexiquanta" "$driver" 2>&1 \
    | grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated'
