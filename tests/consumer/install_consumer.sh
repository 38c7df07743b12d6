#!/usr/bin/env bash
# Installs the build into a temporary prefix as a user would, and uses it:
# - the README's install example, run as written with HOME in a temporary folder;
# - the desktop entry, icons, manual page, completion and the Python package
#   found where the install put them;
# - the shared library: its SONAME, and only the public interface's symbols
#   exported;
# - the README's library example, built against the shared library and the
#   static archive, through find_package(Lexiquanta) and through pkg-config,
#   each program run and its output checked;
# - every installed header compiles with only the install's include path.
#
# install_consumer.sh CMAKE BUILD_DIR README VERSION GENERATOR CXX CXX_FLAGS GUI PYTHON
# PYTHON is the interpreter the Python package was built for, or "none".
set -euo pipefail
cmake="$1" build="$2" readme="$3" version="$4" generator="$5" cxx="$6" flags="$7" gui="$8"
python="$9"
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL $*"
    exit 1
}
# The code block after "<!-- example: NAME -->" in the README.
example() { bash "$here/../readme_example.sh" "$readme" "$1"; }

# The install example, as written: ~ is a fresh home, build the build folder.
home="$tmp/home"
mkdir -p "$home"
ln -s "$(cd "$build" && pwd)" "$tmp/build"
example install >"$tmp/install.sh"
[ -s "$tmp/install.sh" ] || fail "no install example in the README"
(cd "$tmp" && HOME="$home" bash -e "$tmp/install.sh" >"$tmp/install.out" 2>"$tmp/install.log") \
    || { cat "$tmp/install.log"; fail "the README's install example"; }
got=$(grep -v '^-- ' "$tmp/install.out") # what cmake --install says it installs
[ "$got" = "$(printf 'veinti\xc3\xban mil\n%s' "$version")" ] \
    || fail "the README's install example wrote '$got'"
prefix="$home/.local"
libdir="$prefix/lib"

if [ "$gui" = ON ]; then
    entry="$prefix/share/applications/lexiquanta.desktop"
    [ -f "$entry" ] || fail "no desktop entry"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$prefix/bin/$exec_name" ] || fail "desktop entry runs '$exec_name', not installed"
    for size in 16 32 48 64 128 256; do
        [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png" ] \
            || fail "no $size px icon '$icon_name'"
    done
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "no SVG icon"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "desktop-file-validate"
    fi
fi

page="$prefix/share/man/man1/lexiquanta-cli.1"
[ -f "$page" ] || fail "no manual page"
if command -v man >/dev/null; then
    man -l "$page" 2>&1 | grep -q "EXIT STATUS" || fail "man -l does not render the page"
fi
completion="$prefix/share/bash-completion/completions/lexiquanta-cli"
completed=$(bash -c 'source "$1" && COMP_WORDS=("$2" words -l span) && COMP_CWORD=3 \
    && _lexiquanta_cli && echo "${COMPREPLY[*]}"' - "$completion" "$prefix/bin/lexiquanta-cli")
[ "$completed" = spanish ] || fail "the completion of 'words -l span' gives '$completed'"

# The Python package from the prefix alone, typed.
if [ "$python" != none ]; then
    package="$prefix/lib/python3/dist-packages/lexiquanta"
    for f in __init__.py __init__.pyi py.typed; do
        [ -f "$package/$f" ] || fail "no $f in the installed Python package"
    done
    # shellcheck disable=SC2016
    got=$(cd "$tmp" && PYTHONPATH="$prefix/lib/python3/dist-packages" "$python" -c '
import sys, lexiquanta
assert lexiquanta.__file__.startswith(sys.argv[1]), lexiquanta.__file__
print(lexiquanta.words(21000, language="es", gender="feminine"))
' "$package") || fail "the installed Python package: $got"
    [ "$got" = "$(printf 'veinti\xc3\xban mil')" ] || fail "the installed Python package wrote '$got'"
fi

# The shared library: its SONAME, and nothing exported but the interface.
so="$libdir/liblexiquanta.so"
[ -L "$so" ] && [ -f "$libdir/liblexiquanta.so.1" ] && [ -f "$libdir/liblexiquanta.a" ] \
    || fail "the libraries are not where they belong: $(ls "$libdir")"
soname=$(objdump -p "$so" | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = liblexiquanta.so.1 ] || fail "SONAME '$soname'"
nm -D --defined-only "$so" | c++filt | awk '{ $1 = ""; $2 = ""; sub(/^ +/, ""); print }' \
    >"$tmp/exported"
grep -vE '^((typeinfo|typeinfo name|vtable) for )?lexiquanta::|^LEXIQUANTA_1$' "$tmp/exported" \
    >"$tmp/foreign" && fail "exported beside the interface:$(printf '\n%s' "$(head "$tmp/foreign")")"
grep -q '^lexiquanta::Language::words' "$tmp/exported" || fail "Language::words is not exported"

# The library example, four ways.
example library >"$tmp/app.cpp"
printf 'veinti\xc3\xban mil\neintausendzweihundertvierunddrei\xc3\x9fig euro und f\xc3\xbcnfzig cent\n' \
    >"$tmp/expected"
check_program() { # PROGRAM HOW SHARED
    "$1" >"$tmp/got" || fail "$2: the program exited with $?"
    cmp -s "$tmp/expected" "$tmp/got" || {
        diff "$tmp/expected" "$tmp/got" || true
        fail "$2: unexpected output"
    }
    if readelf -d "$1" | grep -q 'NEEDED.*liblexiquanta\.so\.1'; then needed=yes; else needed=no; fi
    [ "$needed" = "$3" ] || fail "$2: needs liblexiquanta.so.1: $needed"
}
read -r -a cxx_flags <<<"$flags"
for target in lexiquanta lexiquanta_static; do
    "$cmake" -S "$here" -B "$tmp/$target" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$prefix" \
        -DLQ_WANTED_VERSION="$version" -DLQ_CONSUMER_SOURCE="$tmp/app.cpp" \
        -DLQ_CONSUMER_TARGET="Lexiquanta::$target" >"$tmp/configure.log" \
        || { cat "$tmp/configure.log"; fail "configuring the consumer of $target"; }
    grep -q "^Lexiquanta_DIR:PATH=$prefix/" "$tmp/$target/CMakeCache.txt" \
        || fail "find_package found $(grep ^Lexiquanta_DIR "$tmp/$target/CMakeCache.txt")"
    "$cmake" --build "$tmp/$target" >"$tmp/build.log" \
        || { cat "$tmp/build.log"; fail "building the consumer of $target with CMake"; }
done
check_program "$tmp/lexiquanta/consumer" "find_package, shared" yes
check_program "$tmp/lexiquanta_static/consumer" "find_package, static" no

export PKG_CONFIG_PATH="$libdir/pkgconfig"
read -r -a pc_cflags <<<"$(pkg-config --cflags lexiquanta)"
read -r -a pc_libs <<<"$(pkg-config --libs lexiquanta)"
"$cxx" "${cxx_flags[@]}" -std=c++20 "$tmp/app.cpp" "${pc_cflags[@]}" "${pc_libs[@]}" \
    -Wl,-rpath,"$libdir" -o "$tmp/app-shared" || fail "building against the shared library"
check_program "$tmp/app-shared" "pkg-config, shared" yes
"$cxx" "${cxx_flags[@]}" -std=c++20 "$tmp/app.cpp" "${pc_cflags[@]}" \
    "$(pkg-config --variable=libdir lexiquanta)/liblexiquanta.a" -o "$tmp/app-static" \
    || fail "building against the static archive"
check_program "$tmp/app-static" "pkg-config, static" no

for header in "$prefix"/include/lexiquanta/*.h; do
    echo "#include <lexiquanta/$(basename "$header")>"
done >"$tmp/headers.cpp"
"$cxx" "${cxx_flags[@]}" -std=c++20 -fsyntax-only "${pc_cflags[@]}" "$tmp/headers.cpp" \
    || fail "an installed header needs one that is not installed"
echo "installed: the README's examples, the library four ways, the program's files and the Python package pass"
