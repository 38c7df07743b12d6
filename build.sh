#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything into build/ and then
#   ./build.sh run    starts the desktop program
#   ./build.sh test   checks the sources' layout, then runs every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev libgl-dev
    libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
    pybind11-dev python3-dev                        # the Python module
    unrtf poppler-utils man-db
    libclang-rt-dev                                 # the fuzz targets' replays
    dpkg-dev file lintian desktop-file-utils        # the Debian package test
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# The layout check comes first: it takes a second and needs no build.
if [ "${1:-run}" = test ]; then
    tools/check_format.sh
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLQ_WERROR=ON
cmake --build build -j"$(nproc)"

case "${1:-run}" in
run)
    exec ./build/lexiquanta
    ;;
test)
    cd build && ctest --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
