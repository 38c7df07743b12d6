#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the desktop entry against
# what was installed, the command-line tool's manual page and completion and
# the Python module from the prefix, then builds the consumer beside this
# script against the install twice, through find_package(Lexiquanta) and
# through pkg-config, and runs both.
#
# install_consumer.sh CMAKE BUILD_DIR LIBDIR VERSION GENERATOR CXX CXX_FLAGS GUI PYTHON
# PYTHON is the interpreter the module was built for, or "none" when it was not.
set -euo pipefail
cmake="$1" build="$2" libdir="$3" version="$4" generator="$5" cxx="$6" flags="$7" gui="$8"
python="$9"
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

# The manual page renders; the completion completes a language name with the
# installed tool.
page="$prefix/share/man/man1/lexiquanta-cli.1"
[ -f "$page" ] || fail "no manual page"
if command -v man >/dev/null; then
    man -l "$page" 2>&1 | grep -q "EXIT STATUS" || fail "man -l does not render the page"
fi
completion="$prefix/share/bash-completion/completions/lexiquanta-cli"
[ -f "$completion" ] || fail "no bash completion"
completed=$(bash -c 'source "$1" && COMP_WORDS=("$2" words -l span) && COMP_CWORD=3 \
    && _lexiquanta_cli && echo "${COMPREPLY[*]}"' - "$completion" "$prefix/bin/lexiquanta-cli")
[ "$completed" = spanish ] || fail "the completion of 'words -l span' gives '$completed'"

# The Python module from the prefix alone, with its stub beside it.
if [ "$python" != none ]; then
    modules="$prefix/lib/python3/dist-packages"
    [ -f "$modules/lexiquanta.pyi" ] || fail "no stub beside the Python module"
    # shellcheck disable=SC2016
    got=$(cd "$tmp" && PYTHONPATH="$modules" "$python" -c '
import sys, lexiquanta
assert lexiquanta.__file__.startswith(sys.argv[1]), lexiquanta.__file__
print(lexiquanta.words(21000, language="spanish", gender="feminine"))
print(lexiquanta.amount("2.000.000,01", country="spain", thousand=".", decimal=","))
' "$modules") || fail "the installed Python module: $got"
    want=$(printf 'veinti\xc3\xban mil\n%s' \
        "('2.000.000,01', 'dos millones de euros, con un c"$'\xc3\xa9'"ntimo')")
    [ "$got" = "$want" ] || fail "the installed Python module wrote '$got'"
fi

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
