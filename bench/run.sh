#!/usr/bin/env bash
# Runs every benchmark once and prints the figures as a Markdown table:
# the composer against ICU's spellout, the batch engine, the window's batches
# and lexiquanta-cli translate, each with the peak memory of its process; then
# the Python module against num2words.
#   bench/run.sh [BUILD_DIR]     (default: build)
set -euo pipefail
build="${1:-build}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# run NAME COMMAND...: runs a benchmark binary, keeps its CSV and peak memory.
run() {
    local name="$1"
    shift
    /usr/bin/time -f '%M' -o "$tmp/$name.mem" "$@" --benchmark_format=csv \
        >"$tmp/$name.csv" 2>/dev/null
}
peak_mb() { awk '{ printf "%.0f MB", $1 / 1024 }' "$tmp/$1.mem"; }
# column FILE BENCH FIELD: a field of one benchmark's CSV row
# (3 real time, 5 unit, 7 items per second).
column() {
    awk -F, -v b="\"$2\"" -v f="$3" '$1 == b { print $f }' "$tmp/$1.csv"
}

run words "$build/lq_bench" --benchmark_min_time=0.5
run batch "$build/lq_batch_bench"
if [ -x "$build/lq_window_bench" ]; then
    QT_QPA_PLATFORM=offscreen run window "$build/lq_window_bench"
fi

# lexiquanta-cli translate over about 100 MB of mixed text and numbers.
awk 'BEGIN { srand(7); for (i = 0; i < 1300000; i++)
    printf "Invoice %d: pay %d,%03d.%02d by %d-%02d, ref %d\n", i, rand() * 999, rand() * 999,
        rand() * 99, 2000 + rand() * 30, rand() * 12, rand() * 1e9 }' >"$tmp/input.txt"
size=$(stat -c %s "$tmp/input.txt")
start=$(date +%s.%N)
/usr/bin/time -f '%M' -o "$tmp/translate.mem" "$build/lexiquanta-cli" translate -l german \
    "$tmp/input.txt" >/dev/null
end=$(date +%s.%N)

echo "| measure | figure | peak memory |"
echo "| --- | --- | --- |"
for lang in EnglishUS Spanish German French Hungarian Japanese; do
    ours=$(column words "NumberToWords/$lang" 7)
    icu=$(column words "IcuSpellout/$lang" 7)
    if [ -n "$icu" ]; then
        awk -v o="$ours" -v i="$icu" -v l="$lang" -v m="$(peak_mb words)" 'BEGIN {
            printf "| NumberToWords, %s | %.1f M numbers/s (ICU %.2f M/s, %.0fx) | %s |\n",
                l, o / 1e6, i / 1e6, o / i, m }'
    else
        awk -v o="$ours" -v l="$lang" -v m="$(peak_mb words)" 'BEGIN {
            printf "| NumberToWords, %s | %.1f M numbers/s (ICU not built) | %s |\n", l, o / 1e6, m }'
    fi
done
for b in BM_ClipboardIntegers1MB BM_ClipboardAmounts1MB BM_ListPane95000; do
    printf '| engine %s | %.1f ms | %s |\n' "$b" "$(column batch "$b" 3)" "$(peak_mb batch)"
done
if [ -f "$tmp/window.csv" ]; then
    for b in BM_ClipboardCommand1MB BM_GenerateList95000/manual_time; do
        printf '| window %s | %.0f ms | %s |\n' "${b%/*}" "$(column window "$b" 3)" \
            "$(peak_mb window)"
    done
fi
awk -v s="$size" -v a="$start" -v b="$end" -v m="$(awk '{ printf "%.0f MB", $1 / 1024 }' \
    "$tmp/translate.mem")" 'BEGIN {
    printf "| lexiquanta-cli translate, %.0f MB file | %.0f MB/s | %s |\n", s / 1e6, s / 1e6 / (b - a), m }'

# The Python module against num2words, when both are there.
if compgen -G "$build/python/lexiquanta*.so" >/dev/null \
    && /usr/bin/python3 -c 'import num2words' 2>/dev/null; then
    echo
    PYTHONPATH="$build/python" /usr/bin/python3 "$(dirname "$0")/python_words.py"
fi
