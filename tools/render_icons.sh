#!/usr/bin/env bash
# Renders the program's icon, ui/resources/lexiquanta.svg, into the PNG sizes
# that the window and the task bar use (ui/resources/icons/), which the build
# compiles into the program. Run it after changing the SVG; needs rsvg-convert
# (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../ui/resources"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" lexiquanta.svg -o "icons/lexiquanta-$size.png"
done
