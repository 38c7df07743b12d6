#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything into build/ and then
#   ./build.sh run    starts the desktop program
#   ./build.sh web    builds the web edition into build/web/ and serves its page
#                     on http://localhost:8080 until stopped
#   ./build.sh test   checks the sources' layout, then runs every test, the web
#                     edition's included, and builds and tests once more
#                     without the desktop program, into build-nogui/
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev libgl-dev
    libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
    pybind11-dev python3-dev                        # the Python package
    python3-icu python3-num2words libnumbertext-dev libnumbertext-data libnumbertext-tools  # the peers
    python3-setuptools python3-wheel python3-pybind11 python3-venv python3-build mypy
    unrtf poppler-utils man-db
    python3-icu                                     # the currency names held against ICU's
    libclang-rt-dev                                 # the fuzz targets' replays
    dpkg-dev debhelper dh-python file lintian       # the Debian packages and their test
    devscripts desktop-file-utils appstream
)
case "${1:-run}" in
web | test) packages+=(emscripten chromium) ;;      # the web edition and its browser tests
esac
if [ "${1:-run}" = test ]; then
    # What a screen reader hears from the program (AT-SPI on a virtual display).
    packages+=(xvfb xauth dbus at-spi2-core python3-pyatspi)
fi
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

native_build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLQ_WERROR=ON
    cmake --build build -j"$(nproc)"
}

# The build of a machine without Qt: everything but the desktop program and
# its tests (and the benchmarks, which the first build has built).
nogui_build() {
    cmake -S . -B build-nogui -G Ninja -DCMAKE_BUILD_TYPE=Release -DLQ_WERROR=ON \
        -DLQ_BUILD_GUI=OFF -DLQ_BUILD_BENCH=OFF
    cmake --build build-nogui -j"$(nproc)"
}

# The web edition (web/): the WebAssembly module, the npm package and its
# tarball, and the page, into build/web/. The module is linked without
# emscripten's JavaScript; should that ever be written, Debian's emscripten
# needs NODE_PATH to find its acorn.
web_build() {
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S web -B build/web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DLQ_WERROR=ON
    cmake --build build/web/wasm -j"$(nproc)"
}

case "${1:-run}" in
run)
    native_build
    exec ./build/lexiquanta
    ;;
web)
    web_build
    exec node web/tools/serve.mjs build/web/app 8080
    ;;
test)
    native_build
    (cd build && ctest --output-on-failure -j"$(nproc)")
    web_build
    (cd web && npm ci --no-audit --no-fund && npm run --silent check-format)
    node --test web/tests/
    # The packages' tests ran in the first build; they build everything again.
    nogui_build
    (cd build-nogui && ctest --output-on-failure -j"$(nproc)" -LE package)
    ;;
*)
    echo "usage: $0 [run|web|test]" >&2
    exit 2
    ;;
esac
