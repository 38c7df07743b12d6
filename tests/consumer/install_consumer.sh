#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the desktop entry against
# what was installed, then builds the consumer beside this script against the
# install twice, through find_package(Lexiquanta) and through pkg-config, and
# runs both.
#
# install_consumer.sh CMAKE BUILD_DIR LIBDIR VERSION GENERATOR CXX CXX_FLAGS GUI
set -euo pipefail
cmake="$1" build="$2" libdir="$3" version="$4" generator="$5" cxx="$6" flags="$7" gui="$8"
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() {
    echo "FAIL $*"
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" \
    || { cat "$tmp/install.log"; fail "cmake --install"; }

# The desktop entry starts an installed program and names an installed icon.
if [ "$gui" = ON ]; then
    entry="$prefix/share/applications/lexiquanta.desktop"
    [ -f "$entry" ] || fail "no desktop entry"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$prefix/bin/$exec_name" ] || fail "desktop entry runs '$exec_name', not installed"
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] \
        || fail "desktop entry shows icon '$icon_name', not installed"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "desktop-file-validate"
    fi
fi
[ -x "$prefix/bin/lexiquanta-cli" ] || fail "no lexiquanta-cli"

{
    printf 'veinti\xc3\xban mil\n'
    printf '2.000.000,01\r\ndos millones de euros, con un c\xc3\xa9ntimo\n'
    printf '1,250\n3\n'
} >"$tmp/expected"
check_output() {
    "$1" >"$tmp/got" || fail "$2: the consumer exited with $?"
    cmp -s "$tmp/expected" "$tmp/got" || {
        diff "$tmp/expected" "$tmp/got" || true
        fail "$2: unexpected output"
    }
}

# find_package, asking for the version of this build.
"$cmake" -S "$here" -B "$tmp/consumer" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix" \
    -DLQ_WANTED_VERSION="$version" >"$tmp/configure.log" \
    || { cat "$tmp/configure.log"; fail "configuring the consumer"; }
grep -q "^Lexiquanta_DIR:PATH=$prefix/" "$tmp/consumer/CMakeCache.txt" \
    || fail "find_package found $(grep ^Lexiquanta_DIR "$tmp/consumer/CMakeCache.txt")"
"$cmake" --build "$tmp/consumer" || fail "building the consumer with CMake"
check_output "$tmp/consumer/consumer" find_package

# pkg-config. Every installed header also compiles with only the install's include path.
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
read -r -a pc_flags <<<"$(pkg-config --cflags --libs lexiquanta)"
read -r -a cxx_flags <<<"$flags"
"$cxx" "${cxx_flags[@]}" -std=c++20 "$here/main.cpp" "${pc_flags[@]}" -o "$tmp/consumer-pc" \
    || fail "building the consumer with pkg-config"
check_output "$tmp/consumer-pc" pkg-config
for header in "$prefix"/include/lexiquanta/*.h; do
    echo "#include <lexiquanta/$(basename "$header")>"
done >"$tmp/headers.cpp"
read -r -a pc_cflags <<<"$(pkg-config --cflags lexiquanta)"
"$cxx" "${cxx_flags[@]}" -std=c++20 -fsyntax-only "${pc_cflags[@]}" "$tmp/headers.cpp" \
    || fail "an installed header needs one that is not installed"
echo "installed package: CMake and pkg-config consumers pass"
