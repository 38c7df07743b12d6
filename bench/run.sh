#!/usr/bin/env bash
# Runs every benchmark once and prints the figures as three Markdown tables:
#   1. the composer against ICU's spellout for every language, on three sets of
#      numbers (on the uniform set also the integer path and the library's
#      Language), and lexiquanta-cli words over the uniform set with its I/O;
#   2. the batch engine, the window's batches and lexiquanta-cli translate,
#      each with the peak memory of its process;
#   3. typed amounts: the countries' own against a currency chosen apart from
#      the language;
#   4. the Python package against num2words, when both are there.
#   bench/run.sh [BUILD_DIR]     (default: build)
# Run it on a quiet machine: every figure is a throughput on one core, the best
# of three repetitions (runs, for the command-line tool).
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
    awk -F, -v b="\"$2\"" -v f="$3" '$1 == b { print $f; exit }' "$tmp/$1.csv"
}
# counter FILE BENCH NAME: a user counter of one benchmark's CSV row, found by
# its column's name in the header.
counter() {
    awk -F, -v b="\"$2\"" -v n="$3" 'NR == 1 || $1 == "\"name\"" {
        for (i = 1; i <= NF; i++) if ($i == n || $i == "\"" n "\"") c = i }
        $1 == b && c { print $c; exit }' "$tmp/$1.csv"
}
# best FILE BENCH: the highest items per second of a benchmark's repetitions.
best() {
    awk -F, -v b="\"$2\"" '$1 == b && $7 > m { m = $7 } END { if (m != "") print m }' "$tmp/$1.csv"
}
# best_seconds INPUT COMMAND...: the shortest wall time of three runs of the
# command reading INPUT (output discarded).
best_seconds() {
    local input="$1" best="" start end t
    shift
    for _ in 1 2 3; do
        start=$(date +%s.%N)
        "$@" <"$input" >/dev/null
        end=$(date +%s.%N)
        t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
        if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then
            best=$t
        fi
    done
    echo "$best"
}

languages=(Catalan Danish Dutch EnglishGB EnglishUS Esperanto Finnish French German Hungarian
    Italian Japanese Norwegian PortugueseBr PortuguesePt Spanish Swedish)

# Each composer figure is the best of three repetitions.
run words "$build/lq_bench" --benchmark_min_time=0.2 --benchmark_repetitions=3
run batch "$build/lq_batch_bench"
run currency "$build/lq_currency_bench" --benchmark_min_time=0.2 --benchmark_repetitions=3
if [ -x "$build/lq_window_bench" ]; then
    QT_QPA_PLATFORM=offscreen run window "$build/lq_window_bench"
fi

# lexiquanta-cli words over the uniform set, one number a line, UTF-8 out.
"$build/lq_bench" --print-set uniform >"$tmp/numbers.txt"
count=$(wc -l <"$tmp/numbers.txt")
for i in "${!languages[@]}"; do
    best_seconds "$tmp/numbers.txt" "$build/lexiquanta-cli" words -l "$i" >"$tmp/cli-$i.sec"
done
/usr/bin/time -f '%M' -o "$tmp/cli.mem" "$build/lexiquanta-cli" words -l 4 \
    <"$tmp/numbers.txt" >/dev/null

# lexiquanta-cli translate over about 75 MB of mixed text and numbers, read in
# the format they are written in.
awk 'BEGIN { srand(7); for (i = 0; i < 1300000; i++)
    printf "Invoice %d: pay %d,%03d.%02d by %d-%02d, ref %d\n", i, rand() * 999, rand() * 999,
        rand() * 99, 2000 + rand() * 30, rand() * 12, rand() * 1e9 }' >"$tmp/input.txt"
size=$(stat -c %s "$tmp/input.txt")
translate=$(best_seconds /dev/null "$build/lexiquanta-cli" translate -l german -t , -d . \
    "$tmp/input.txt")
/usr/bin/time -f '%M' -o "$tmp/translate.mem" "$build/lexiquanta-cli" translate -l german \
    -t , -d . "$tmp/input.txt" >/dev/null

echo "Numbers written per second (M/s) and the ratio to ICU on the same numbers; gender Neuter."
echo
echo "| language | uniform 1-15 digits | ICU | ratio | integer path | Language | 0-999,999 | ICU | ratio | mixed 1,500 | ICU | ratio | lexiquanta-cli words | ratio |"
echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
for i in "${!languages[@]}"; do
    l=${languages[$i]}
    row="| $l"
    for set in uniform small mixed; do
        ours=$(best words "NumberToWords/$set/$l")
        icu=$(best words "IcuSpellout/$set/$l")
        row+=$(awk -v o="$ours" -v i="$icu" 'BEGIN {
            if (i == "") printf " | %.1f | - | -", o / 1e6;
            else printf " | %.1f | %.2f | %.0fx", o / 1e6, i / 1e6, o / i }')
        if [ "$set" = uniform ]; then
            for path in IntegerPath Language; do
                row+=$(awk -v o="$(best words "$path/$set/$l")" -v i="$icu" 'BEGIN {
                    if (i == "") printf " | %.1f", o / 1e6;
                    else printf " | %.1f (%.0fx)", o / 1e6, o / i }')
            done
            uniformIcu=$icu
        fi
    done
    row+=$(awk -v n="$count" -v s="$(cat "$tmp/cli-$i.sec")" -v i="$uniformIcu" 'BEGIN {
        r = n / s; if (i == "") printf " | %.1f | -", r / 1e6;
        else printf " | %.1f | %.0fx", r / 1e6, r / i }')
    echo "$row |"
done
echo
echo "Peak memory: composer benchmark $(peak_mb words) (all sets and ICU's formatters in one process), lexiquanta-cli words $(awk '{ printf "%.0f MB", $1 / 1024 }' "$tmp/cli.mem")."
echo
echo "| measure | figure | peak memory |"
echo "| --- | --- | --- |"
for b in BM_ClipboardIntegers1MB BM_ClipboardAmounts1MB BM_ListPane95000; do
    printf '| engine %s | %.1f ms | %s |\n' "$b" "$(column batch "$b" 3)" "$(peak_mb batch)"
done
if [ -f "$tmp/window.csv" ]; then
    for b in BM_ClipboardCommand1MB BM_ClipboardDigitRun5MB/iterations:1 BM_GenerateList95000/manual_time; do
        printf '| window %s | %.0f ms | %s |\n' "${b%/*}" "$(column window "$b" 3)" \
            "$(peak_mb window)"
    done
fi
awk -v s="$size" -v t="$translate" -v m="$(awk '{ printf "%.0f MB", $1 / 1024 }' \
    "$tmp/translate.mem")" 'BEGIN {
    printf "| lexiquanta-cli translate, %.0f MB file | %.0f MB/s | %s |\n", s / 1e6, s / 1e6 / t, m }'

# A batch of 10 MB while the user types, and its re-translation.
if [ -f "$tmp/window.csv" ]; then
    echo
    echo "| 10 MB of numbers | to the last entry | first entries | key wait: median | 99th percentile | longest | the window's own work in the longest |"
    echo "| --- | --- | --- | --- | --- | --- | --- |"
    for b in BM_Clipboard10MBWhileTyping BM_Retranslate10MBWhileTyping; do
        row="$b/iterations:1"
        printf '| %s | %.1f s | %.2f s | %.0f ms | %.0f ms | %.0f ms | %.0f ms |\n' "$b" \
            "$(awk -v t="$(column window "$row" 3)" 'BEGIN { print t / 1000 }')" \
            "$(awk -v t="$(counter window "$row" first_entries_ms)" 'BEGIN { print t / 1000 }')" \
            "$(counter window "$row" key_wait_median_ms)" "$(counter window "$row" key_wait_p99_ms)" \
            "$(counter window "$row" key_wait_max_ms)" "$(counter window "$row" key_work_max_ms)"
    done
fi

echo
echo "Typed amounts read, echoed and written per second (M/s), 1,000 amounts of 1 to 12 digits a pair."
echo
echo "| amounts | M/s |"
echo "| --- | --- |"
for b in CountryAmounts ChosenCurrencyAmounts AnyCurrencyAnyLanguage; do
    case $b in
    CountryAmounts) label="each country's own (93 rows)" ;;
    ChosenCurrencyAmounts) label="the same languages, each country's currency today" ;;
    *) label="every currency in every language" ;;
    esac
    awk -v o="$(best currency "$b")" -v l="$label" 'BEGIN { printf "| %s | %.2f |\n", l, o / 1e6 }'
done

# The Python package against num2words, when both are there.
if compgen -G "$build/python/lexiquanta/_lexiquanta*.so" >/dev/null \
    && /usr/bin/python3 -c 'import num2words' 2>/dev/null; then
    echo
    PYTHONPATH="$build/python" /usr/bin/python3 "$(dirname "$0")/python_words.py"
fi
