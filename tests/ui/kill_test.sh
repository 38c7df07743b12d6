#!/usr/bin/env bash
# The real program, killed with SIGKILL the moment the user has changed some
# settings, has kept them: the next start shows them.
#   kill_test.sh PROGRAM DRIVER
# PROGRAM is build/lexiquanta, copied into a folder of its own so that its
# settings file lies beside it; DRIVER is the library that acts as the user
# inside it (program_driver.cpp).
set -euo pipefail
program=$1
driver=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/lexiquanta"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
export LQ_DRIVE_REPORT=$work/report
settings=$work/lexiquanta.INI

has_changes() {
    [ -f "$settings" ] && grep -q $'^Lang=7\r$' "$settings" && grep -q $'^gender=1\r$' "$settings" \
        && grep -q $'^thousand=\x27\r$' "$settings"
}

# The driver kills the program right after its last key.
status=0
LQ_DRIVE=change timeout 60 env LD_PRELOAD="$driver" "$work/lexiquanta" 2>"$work/stderr" || status=$?
if ! grep -q changed "$LQ_DRIVE_REPORT" 2>/dev/null; then
    echo "the program never made the changes (status $status):"
    cat "$work/stderr" "$LQ_DRIVE_REPORT" 2>/dev/null
    exit 1
fi
if ! has_changes; then
    echo "the changes did not reach the settings file:"; cat "$settings" 2>/dev/null
    exit 1
fi

rm -f "$LQ_DRIVE_REPORT"
# The driver goes into the program only, not into timeout.
status=0
LQ_DRIVE=report timeout 60 env LD_PRELOAD="$driver" "$work/lexiquanta" 2>"$work/stderr" || status=$?
report=$(cat "$LQ_DRIVE_REPORT" 2>/dev/null || true)
if [ "$status" != 0 ]; then
    echo "the next start ended with status $status:"; cat "$work/stderr"
    exit 1
fi
if [ "$report" != "lang=7 gender=1 thousand='" ]; then
    echo "the next start shows: $report"; cat "$work/stderr"
    exit 1
fi
echo "1 passed, 0 failed"
