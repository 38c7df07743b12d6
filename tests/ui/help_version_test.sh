#!/usr/bin/env bash
# lexiquanta --help and --version answer on the terminal with no display at
# all (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM) and end with
# status 0; an unknown option beside them is refused with status 1.
#
# help_version_test.sh PROGRAM VERSION
set -euo pipefail
program="$1" version="$2"
fail() {
    echo "FAIL $*"
    exit 1
}
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@"; }

got=$(run --version) || fail "--version exited with $?"
[ "$got" = "lexiquanta $version" ] || fail "--version printed '$got'"
got=$(run -h) || fail "-h exited with $?"
grep -q '^Usage: .*lexiquanta \[options\]' <<<"$got" || fail "-h printed '$got'"
for option in --help --version --help-all; do
    grep -q -- "$option" <<<"$got" || fail "-h does not list $option"
done
status=0
run --help --bogus >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "--help --bogus exited with $status"
echo "--help and --version answer without a display"
