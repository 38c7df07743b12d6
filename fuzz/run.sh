#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each for SECONDS,
# one after the other, starting from its seeds in fuzz/corpus/<target>/.
#   fuzz/run.sh SECONDS [TARGET...]     (default: every target)
# The corpus grown by a run is kept in build-fuzz/corpus/<target>/, its log in
# build-fuzz/logs/<target>/; a finding is written to build-fuzz/findings/<target>/
# and makes the script exit 1.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [TARGET...]" >&2
    exit 2
fi
seconds=$1
shift
all=(numwords_fuzz currency_fuzz typed_fuzz batch_fuzz input_rules_fuzz settings_fuzz)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DLQ_FUZZ=ON -DLQ_BUILD_GUI=OFF -DLQ_BUILD_TESTS=OFF -DLQ_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
summary=()
for t in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$t
    findings=build-fuzz/findings/$t
    mkdir -p "$corpus" "$findings"
    # With -jobs the fuzzing runs in a child process that logs to fuzz-0.log
    # in the working folder: one folder per target keeps it.
    logs=build-fuzz/logs/$t
    rm -rf "$logs"
    mkdir -p "$logs"
    log=$logs/fuzz-0.log
    echo "== $t: ${seconds}s"
    set +e
    (cd "$logs" && "$top/build-fuzz/$t" -max_total_time="$seconds" -jobs=1 -workers=1 \
        -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$top/$findings/" "$top/$corpus" "$top/fuzz/corpus/$t" \
        >"$top/$logs/run.log" 2>&1)
    rc=$?
    set -e
    [ -f "$log" ] || log=$logs/run.log
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    units=$(find "$corpus" -type f | wc -l)
    found=$(find "$findings" -type f | wc -l)
    line="$t: executions ${runs:-?}, corpus $units files, findings $found, exit $rc"
    echo "$line"
    summary+=("$line")
    if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
        status=1
        grep -m1 -A12 -E 'ERROR|runtime error|invariant broken' "$log" || tail -20 "$log"
    fi
done
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
