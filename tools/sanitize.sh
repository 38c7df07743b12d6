#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there (window tests on the
# offscreen platform). Any sanitizer report fails the test that made it.
#   tools/sanitize.sh            clang++ (CXX=g++ tools/sanitize.sh for GCC)
# JOBS sets the build and test parallelism (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."

cxx=${CXX:-clang++}
jobs=${JOBS:-$(nproc)}
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

# The Python module is left out: an interpreter built without the sanitizers
# cannot load it. Its conversions run here all the same, through batch_tests.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DLQ_BUILD_BENCH=OFF -DLQ_BUILD_PYTHON=OFF
# Test discovery runs the test programs while building, so the options below
# hold for it too.
asan=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-$asan}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
cmake --build build-asan -j"$jobs"
cd build-asan && ctest --output-on-failure -j"$jobs"
