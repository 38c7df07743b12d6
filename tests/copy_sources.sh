#!/usr/bin/env bash
# Copies the project's sources as they stand (committed or not, but not what
# git ignores: build folders, node_modules) into DEST, for the tests that
# build the project the way its users do, away from the build folder.
#
# copy_sources.sh SOURCE_DIR DEST
set -euo pipefail
source_dir="$1" dest="$2"
mkdir -p "$dest"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done \
        | tar --null -T - -cf -) | tar -xf - -C "$dest"
else
    (cd "$source_dir" && tar --exclude='./build*' --exclude='./web/node_modules' -cf - .) \
        | tar -xf - -C "$dest"
fi
