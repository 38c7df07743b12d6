#!/usr/bin/env bash
# Makes the Debian packages from the build folder with cpack, into a temporary
# folder, and inspects them: which packages were made and the files in each,
# their rights and owners, the control fields, the changelog's version, the
# desktop entry (desktop-file-validate), the command-line tool run from the
# unpacked package, and lintian, whose errors fail the test and whose warnings
# are printed.
#
# package_test.sh CPACK BUILD_DIR VERSION [CONFIG [PYTHON_MODULE]]
#   CONFIG: the build type, lower case; PYTHON_MODULE: the Python module's file
#   name, when the build makes one (else no Python package is expected).
set -euo pipefail
export LC_ALL=C

# Every file of every package, as "package path". A file added to the install
# rules is added here; a package appears by its first file.
expected_files='
lexiquanta      usr/bin/lexiquanta
lexiquanta      usr/bin/lexiquanta-cli
lexiquanta      usr/share/applications/lexiquanta.desktop
lexiquanta      usr/share/icons/hicolor/scalable/apps/lexiquanta.svg
lexiquanta      usr/share/doc/lexiquanta/License.txt
lexiquanta      usr/share/doc/lexiquanta/copyright
lexiquanta      usr/share/doc/lexiquanta/changelog.gz
lexiquanta      usr/share/man/man1/lexiquanta.1.gz
lexiquanta      usr/share/man/man1/lexiquanta-cli.1.gz
lexiquanta      usr/share/bash-completion/completions/lexiquanta-cli
lexiquanta-dev  usr/include/lexiquanta/batch.h
lexiquanta-dev  usr/include/lexiquanta/codepage.h
lexiquanta-dev  usr/include/lexiquanta/currency.h
lexiquanta-dev  usr/include/lexiquanta/digits.h
lexiquanta-dev  usr/include/lexiquanta/idioma.h
lexiquanta-dev  usr/include/lexiquanta/input_rules.h
lexiquanta-dev  usr/include/lexiquanta/lexiquanta.h
lexiquanta-dev  usr/include/lexiquanta/numwords.h
lexiquanta-dev  usr/include/lexiquanta/pais.h
lexiquanta-dev  usr/include/lexiquanta/series.h
lexiquanta-dev  usr/include/lexiquanta/typed_number.h
lexiquanta-dev  usr/lib/liblexiquanta-batch.a
lexiquanta-dev  usr/lib/liblexiquanta-engine.a
lexiquanta-dev  usr/lib/liblexiquanta-input.a
lexiquanta-dev  usr/lib/cmake/Lexiquanta/LexiquantaConfig.cmake
lexiquanta-dev  usr/lib/cmake/Lexiquanta/LexiquantaConfigVersion.cmake
lexiquanta-dev  usr/lib/cmake/Lexiquanta/LexiquantaTargets.cmake
lexiquanta-dev  usr/lib/cmake/Lexiquanta/LexiquantaTargets-@config@.cmake
lexiquanta-dev  usr/lib/pkgconfig/lexiquanta.pc
lexiquanta-dev  usr/share/doc/lexiquanta-dev/copyright
lexiquanta-dev  usr/share/doc/lexiquanta-dev/changelog.gz
python3-lexiquanta  usr/lib/python3/dist-packages/@python_module@
python3-lexiquanta  usr/lib/python3/dist-packages/lexiquanta.pyi
python3-lexiquanta  usr/share/doc/python3-lexiquanta/copyright
python3-lexiquanta  usr/share/doc/python3-lexiquanta/changelog.gz
'

# Control fields particular to a package, as "package field regex": the
# field's value must match the extended regular expression. Every package is
# also checked for the fields they share (see check_control below).
expected_fields='
lexiquanta      Section  ^utils$
lexiquanta      Depends  (^|, )libc6 \(>= [^)]+\)(,|$)
lexiquanta      Depends  (^|, )libstdc\+\+6 \(>= [^)]+\)(,|$)
lexiquanta      Depends  (^|, )libqt6widgets6 \(>= [^)]+\)(,|$)
lexiquanta-dev  Section  ^libdevel$
python3-lexiquanta  Section  ^python$
python3-lexiquanta  Depends  (^|, )python3 \(>= 3\.[0-9]+~\), python3 \(<< 3\.[0-9]+\)(,|$)
'

# The tools, with the Debian package that brings each.
tools='
dpkg-deb              dpkg
dpkg-shlibdeps        dpkg-dev
file                  file
lintian               lintian
desktop-file-validate desktop-file-utils
'

cpack="$1" build="$2" version="$3" config="${4:-release}" python_module="${5:-}"
# The CMake package names its targets file after the build type.
expected_files=${expected_files//@config@/$config}
if [ -n "$python_module" ]; then
    expected_files=${expected_files//@python_module@/$python_module}
else
    expected_files=$(grep -v '^python3-lexiquanta' <<<"$expected_files")
    expected_fields=$(grep -v '^python3-lexiquanta' <<<"$expected_fields")
fi
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

while read -r tool package; do
    [ -n "$tool" ] || continue
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL the package test needs $tool: apt-get install $package (./build.sh does)"
        exit 1
    fi
done <<<"$tools"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
out="$tmp/out"
arch="$(dpkg --print-architecture)"

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log"
    echo "FAIL cpack -G DEB"
    exit 1
}

# The packages made are the packages listed.
packages=$(awk 'NF { print $1 }' <<<"$expected_files" | sort -u)
diff <(for p in $packages; do echo "${p}_${version}_${arch}.deb"; done | sort) \
    <(cd "$out" && ls -- *.deb | sort) >"$tmp/debs.diff" \
    || fail "packages made (< listed, > made):$(printf '\n%s' "$(grep '^[<>]' "$tmp/debs.diff")")"

for p in $packages; do
    deb="$out/${p}_${version}_${arch}.deb"
    [ -f "$deb" ] || continue

    # Files: exactly those listed. Rights: folders 755, programs in usr/bin
    # 755, other files 644, everything owned by root.
    dpkg-deb -c "$deb" >"$tmp/$p.contents"
    diff <(awk -v p="$p" '$1 == p { print $2 }' <<<"$expected_files" | sort) \
        <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$tmp/$p.contents" | sort) \
        >"$tmp/$p.diff" \
        || fail "$p: files (< listed, > in the package):$(printf '\n%s' "$(grep '^[<>]' "$tmp/$p.diff")")"
    awk -v p="$p" '
        $2 != "root/root" { print "FAIL " p ": " $6 " is owned by " $2 }
        $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "FAIL " p ": folder " $6 " has " $1 }
        $1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "FAIL " p ": " $6 " has " $1 }
        $1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "FAIL " p ": " $6 " has " $1 }
    ' "$tmp/$p.contents" >"$tmp/$p.rights"
    if [ -s "$tmp/$p.rights" ]; then
        cat "$tmp/$p.rights"
        failures=$((failures + 1))
    fi

    # Control fields shared by every package, then the listed ones.
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = "$p" ] || fail "$p: Package is '$(field Package)'"
    [ "$(field Version)" = "$version" ] || fail "$p: Version is '$(field Version)', not $version"
    [ "$(field Architecture)" = "$arch" ] || fail "$p: Architecture is '$(field Architecture)'"
    [ "$(field Priority)" = optional ] || fail "$p: Priority is '$(field Priority)'"
    [[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] \
        || fail "$p: Maintainer '$(field Maintainer)' is not 'Name <address>'"
    [[ "$(field Homepage)" =~ ^https?:// ]] || fail "$p: Homepage is '$(field Homepage)'"
    # A synopsis line, then an extended description of at least one line.
    description="$(field Description)"
    [ "$(wc -l <<<"$description")" -ge 2 ] && [ -n "$(head -1 <<<"$description")" ] \
        || fail "$p: Description has no synopsis and extended text: '$description'"
    while read -r package name regex; do
        [ "$package" = "$p" ] || continue
        [[ "$(field "$name")" =~ $regex ]] || fail "$p: $name '$(field "$name")' does not match $regex"
    done <<<"$expected_fields"

    # The changelog names this package's source and version.
    dpkg-deb -x "$deb" "$tmp/root-$p"
    changelog="$tmp/root-$p/usr/share/doc/$p/changelog.gz"
    if [ -f "$changelog" ]; then
        head="$(gzip -dc "$changelog" | head -1)"
        [[ "$head" == "lexiquanta ($version) "* ]] || fail "$p: changelog starts '$head'"
    fi
done

# The desktop entry is valid, starts a program of the package and shows one of
# its icons; the command-line tool, stripped, still answers.
root="$tmp/root-lexiquanta"
entry="$root/usr/share/applications/lexiquanta.desktop"
if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fail "desktop-file-validate lexiquanta.desktop"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    [ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry runs '$exec_name', not in the package"
    compgen -G "$root/usr/share/icons/hicolor/*/apps/$icon_name.*" >/dev/null \
        || fail "the desktop entry shows icon '$icon_name', not in the package"
fi
if [ -x "$root/usr/bin/lexiquanta-cli" ]; then
    got="$("$root/usr/bin/lexiquanta-cli" words -l spanish -g feminine 21000 2>&1)" || true
    [ "$got" = "$(printf 'veinti\xc3\xban mil')" ] || fail "packaged lexiquanta-cli answered '$got'"
fi

# lintian: errors fail the test, warnings are shown.
lintian_status=0
lintian --fail-on error "$out"/*.deb >"$tmp/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$tmp/lintian.log" || true
if [ "$lintian_status" -ne 0 ] || grep -q '^E: ' "$tmp/lintian.log"; then
    fail "lintian reports errors (exit $lintian_status)"
fi
echo "lintian: $(grep -c '^E: ' "$tmp/lintian.log") errors, $(grep -c '^W: ' "$tmp/lintian.log") warnings"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "packages $(echo $packages): files, rights, control fields, desktop entry and lintian pass"
