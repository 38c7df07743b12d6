#!/usr/bin/env bash
# The word-table listing kept in data/ is what its generator writes: a change
# to either one alone fails here.
#   word_tables_listing_test.sh PYTHON TESTS_DIR
set -euo pipefail
python=$1 tests=$2
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
"$python" -B "$tests/tools/word_tables_listing.py" "$fresh"
diff -u "$tests/data/word_tables.txt" "$fresh"
