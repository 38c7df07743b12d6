#!/usr/bin/env bash
# Prints the code block that follows the line "<!-- example: NAME -->" in a
# README, so that a test runs the example as the README shows it.
#
# readme_example.sh README NAME
set -euo pipefail
awk -v marker="<!-- example: $2 -->" '
    $0 == marker { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }
' "$1"
