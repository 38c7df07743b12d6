#!/usr/bin/env bash
# The window layer reaches the rest of the program only through the window's
# logic: every header that a file of ui/ includes in quotes is one of ui/ or
# app/ (or one that Qt's tools make from ui/: ui_*.h, *.moc). The engine's,
# the input rules' and the batches' headers come only by way of app/.
#   includes_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
status=0
for file in "$source_dir"/ui/*.h "$source_dir"/ui/*.cpp; do
    while IFS= read -r header; do
        case "$header" in
        ui_*.h | *.moc) continue ;;
        esac
        if [ ! -f "$source_dir/ui/$header" ] && [ ! -f "$source_dir/app/$header" ]; then
            echo "ui/$(basename "$file") includes \"$header\", which is neither ui/'s nor app/'s"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done
exit $status
