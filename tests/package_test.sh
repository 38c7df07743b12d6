#!/usr/bin/env bash
# Builds the Debian packages the distribution's way, from a copy of the
# sources, with the README's own dpkg-buildpackage command, and inspects them:
# - which packages were made and the files of each, their rights and owners;
# - the control fields, the Depends (no Qt for lexiquanta-cli and
#   liblexiquanta1) and the changelog's version;
# - hardening-check on every ELF file;
# - lintian: errors and warnings fail the test, info tags are listed;
# - the desktop entry (desktop-file-validate) and the AppStream metainfo
#   (appstreamcli validate --no-net);
# - the packaged command-line tool answers, the library's SONAME and symbols
#   file.
#
# package_test.sh SOURCE_DIR VERSION
set -euo pipefail
export LC_ALL=C

# Every file of every package, as "package path"; @multiarch@ is the
# architecture's library folder. A file added to a package is added here.
expected_files='
liblexiquanta1      usr/lib/@multiarch@/liblexiquanta.so.@soversion@
liblexiquanta1      usr/lib/@multiarch@/liblexiquanta.so.1
liblexiquanta1      usr/share/doc/liblexiquanta1/changelog.gz
liblexiquanta1      usr/share/doc/liblexiquanta1/copyright
lexiquanta-dev      usr/include/lexiquanta/export.h
lexiquanta-dev      usr/include/lexiquanta/lexiquanta.h
lexiquanta-dev      usr/include/lexiquanta/version.h
lexiquanta-dev      usr/lib/@multiarch@/cmake/Lexiquanta/LexiquantaConfig.cmake
lexiquanta-dev      usr/lib/@multiarch@/cmake/Lexiquanta/LexiquantaConfigVersion.cmake
lexiquanta-dev      usr/lib/@multiarch@/cmake/Lexiquanta/LexiquantaTargets-none.cmake
lexiquanta-dev      usr/lib/@multiarch@/cmake/Lexiquanta/LexiquantaTargets.cmake
lexiquanta-dev      usr/lib/@multiarch@/liblexiquanta.a
lexiquanta-dev      usr/lib/@multiarch@/liblexiquanta.so
lexiquanta-dev      usr/lib/@multiarch@/pkgconfig/lexiquanta.pc
lexiquanta-dev      usr/share/doc/lexiquanta-dev/changelog.gz
lexiquanta-dev      usr/share/doc/lexiquanta-dev/copyright
lexiquanta-cli      usr/bin/lexiquanta-cli
lexiquanta-cli      usr/share/bash-completion/completions/lexiquanta-cli
lexiquanta-cli      usr/share/doc/lexiquanta-cli/changelog.gz
lexiquanta-cli      usr/share/doc/lexiquanta-cli/copyright
lexiquanta-cli      usr/share/man/man1/lexiquanta-cli.1.gz
lexiquanta          usr/bin/lexiquanta
lexiquanta          usr/share/applications/lexiquanta.desktop
lexiquanta          usr/share/doc/lexiquanta/License.txt
lexiquanta          usr/share/doc/lexiquanta/changelog.gz
lexiquanta          usr/share/doc/lexiquanta/copyright
lexiquanta          usr/share/icons/hicolor/16x16/apps/lexiquanta.png
lexiquanta          usr/share/icons/hicolor/32x32/apps/lexiquanta.png
lexiquanta          usr/share/icons/hicolor/48x48/apps/lexiquanta.png
lexiquanta          usr/share/icons/hicolor/64x64/apps/lexiquanta.png
lexiquanta          usr/share/icons/hicolor/128x128/apps/lexiquanta.png
lexiquanta          usr/share/icons/hicolor/256x256/apps/lexiquanta.png
lexiquanta          usr/share/icons/hicolor/scalable/apps/lexiquanta.svg
lexiquanta          usr/share/man/man1/lexiquanta.1.gz
lexiquanta          usr/share/metainfo/org.example.lexiquanta.metainfo.xml
python3-lexiquanta  usr/lib/python3/dist-packages/lexiquanta/__init__.py
python3-lexiquanta  usr/lib/python3/dist-packages/lexiquanta/__init__.pyi
python3-lexiquanta  usr/lib/python3/dist-packages/lexiquanta/@python_module@
python3-lexiquanta  usr/lib/python3/dist-packages/lexiquanta/py.typed
python3-lexiquanta  usr/share/doc/python3-lexiquanta/changelog.gz
python3-lexiquanta  usr/share/doc/python3-lexiquanta/copyright
'

# Control fields, as "package field regex": the field's value must match the
# extended regular expression. "!field regex": it must not match.
expected_fields='
liblexiquanta1      Section     ^libs$
liblexiquanta1      Multi-Arch  ^same$
liblexiquanta1      Depends     (^|, )libstdc\+\+6 \(>= [^)]+\)(,|$)
liblexiquanta1      !Depends    qt|python
lexiquanta-dev      Section     ^libdevel$
lexiquanta-dev      Multi-Arch  ^same$
lexiquanta-dev      Depends     (^|, )liblexiquanta1 \(= @version@\)(,|$)
lexiquanta-cli      Section     ^utils$
lexiquanta-cli      Depends     (^|, )libc6 \(>= [^)]+\)(,|$)
lexiquanta-cli      !Depends    qt|python|lexiquanta
lexiquanta          Section     ^utils$
lexiquanta          Depends     (^|, )libqt6widgets6 \(>= [^)]+\)(,|$)
lexiquanta          Recommends  ^lexiquanta-cli$
python3-lexiquanta  Section     ^python$
python3-lexiquanta  Depends     (^|, )python3 \(<< 3\.[0-9]+\), python3 \(>= 3\.[0-9]+~\)(,|$)
python3-lexiquanta  !Depends    qt
'

# The tools, with the Debian package that brings each.
tools='
dpkg-buildpackage     dpkg-dev
dh                    debhelper
dh_python3            dh-python
lintian               lintian
hardening-check       devscripts
appstreamcli          appstream
desktop-file-validate desktop-file-utils
file                  file
'

source_dir="$(cd "$1" && pwd)" version="$2"
here="$(cd "$(dirname "$0")" && pwd)"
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
src="$tmp/lexiquanta"
bash "$here/copy_sources.sh" "$source_dir" "$src"

# debian/changelog carries the project's version.
changelog_version=$(cd "$src" && dpkg-parsechangelog -S Version)
[ "$changelog_version" = "$version" ] \
    || fail "debian/changelog is at $changelog_version, the project at $version"

# The README's build command, as written; the packages land beside the copy.
build_command=$(bash "$here/readme_example.sh" "$src/README.md" debian | grep '^dpkg-buildpackage')
[ -n "$build_command" ] || { echo "FAIL no dpkg-buildpackage in the README's debian example"; exit 1; }
(cd "$src" && DEB_BUILD_OPTIONS="nocheck noautodbgsym parallel=2" bash -ec "$build_command" \
    >"$tmp/build.log" 2>&1) || {
    tail -40 "$tmp/build.log"
    echo "FAIL $build_command"
    exit 1
}

arch="$(dpkg --print-architecture)"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
soversion=$(sed -n 's/^project(Lexiquanta VERSION \([0-9]*\.[0-9]*\.[0-9]*\).*/\1/p' "$src/CMakeLists.txt")
python_module=$(/usr/bin/python3 -c \
    'import sysconfig; print("_lexiquanta" + sysconfig.get_config_var("EXT_SUFFIX"))')
expected_files=${expected_files//@multiarch@/$multiarch}
expected_files=${expected_files//@soversion@/$soversion}
expected_files=${expected_files//@python_module@/$python_module}
expected_fields=${expected_fields//@version@/$version}

# The packages made are the packages listed.
packages=$(awk 'NF { print $1 }' <<<"$expected_files" | sort -u)
diff <(for p in $packages; do echo "${p}_${version}_${arch}.deb"; done | sort) \
    <(cd "$tmp" && ls -- *.deb | sort) >"$tmp/debs.diff" \
    || fail "packages made (< listed, > made):$(printf '\n%s' "$(grep '^[<>]' "$tmp/debs.diff")")"

for p in $packages; do
    deb="$tmp/${p}_${version}_${arch}.deb"
    [ -f "$deb" ] || continue

    # Files: exactly those listed (links too). Rights: folders 755, programs
    # in usr/bin 755, other files 644, everything owned by root.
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
    [ "$(field Version)" = "$version" ] || fail "$p: Version is '$(field Version)', not $version"
    [ "$(field Architecture)" = "$arch" ] || fail "$p: Architecture is '$(field Architecture)'"
    [ "$(field Source)" = "" ] || [ "$(field Source)" = lexiquanta ] || fail "$p: Source '$(field Source)'"
    [[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] \
        || fail "$p: Maintainer '$(field Maintainer)' is not 'Name <address>'"
    [[ "$(field Homepage)" =~ ^https?:// ]] || fail "$p: Homepage is '$(field Homepage)'"
    description="$(field Description)"
    [ "$(wc -l <<<"$description")" -ge 2 ] && [ -n "$(head -1 <<<"$description")" ] \
        || fail "$p: Description has no synopsis and extended text: '$description'"
    while read -r package name regex; do
        [ "$package" = "$p" ] || continue
        if [[ "$name" == !* ]]; then
            [[ ! "$(field "${name#!}")" =~ $regex ]] \
                || fail "$p: ${name#!} '$(field "${name#!}")' matches $regex"
        else
            [[ "$(field "$name")" =~ $regex ]] || fail "$p: $name '$(field "$name")' does not match $regex"
        fi
    done <<<"$expected_fields"

    dpkg-deb -x "$deb" "$tmp/root"
    dpkg-deb -e "$deb" "$tmp/control-$p"
done
root="$tmp/root"

# The changelog of the packages is this version's.
head=$(gzip -dc "$root/usr/share/doc/lexiquanta/changelog.gz" | head -1)
[[ "$head" == "lexiquanta ($version) "* ]] || fail "the packages' changelog starts '$head'"

# Every ELF file is hardened with the flags of dpkg-buildflags. This Debian
# release's dpkg-buildflags does not turn on -fcf-protection (dpkg 1.22 does),
# so control-flow protection is not asked for.
elf_files=0
while IFS= read -r -d '' f; do
    if file -b "$f" | grep -q '^ELF'; then
        hardening-check --nocfprotection "$f" >"$tmp/hardening.log" 2>&1 \
            || { cat "$tmp/hardening.log"; fail "hardening-check ${f#"$root"/}"; }
        elf_files=$((elf_files + 1))
    fi
done < <(find "$root" -type f -print0)
[ "$elf_files" -ge 4 ] || fail "hardening-check saw $elf_files ELF files"

# The shared library: its SONAME, and the symbols file and shlibs that give
# programs built against it their Depends.
lib="$root/usr/lib/$multiarch/liblexiquanta.so.1"
[ "$(objdump -p "$lib" | awk '$1 == "SONAME" { print $2 }')" = liblexiquanta.so.1 ] \
    || fail "liblexiquanta1: SONAME is not liblexiquanta.so.1"
grep -q '^liblexiquanta.so.1 liblexiquanta1 ' "$tmp/control-liblexiquanta1/symbols" 2>/dev/null \
    || fail "liblexiquanta1: no symbols file"
grep -q '^activate-noawait ldconfig' "$tmp/control-liblexiquanta1/triggers" 2>/dev/null \
    || fail "liblexiquanta1: no ldconfig trigger"

# The desktop entry is valid and starts a program of the package with one of
# its icons; the metainfo is valid AppStream and names that desktop entry.
entry="$root/usr/share/applications/lexiquanta.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate lexiquanta.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry runs '$exec_name', not in the packages"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon_name.png" ] \
    || fail "the desktop entry shows icon '$icon_name', not in the packages"
metainfo="$root/usr/share/metainfo/org.example.lexiquanta.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" >"$tmp/appstream.log" 2>&1 \
    || { cat "$tmp/appstream.log"; fail "appstreamcli validate"; }
grep -q '<launchable type="desktop-id">lexiquanta.desktop</launchable>' "$metainfo" \
    || fail "the metainfo does not launch lexiquanta.desktop"

# The packaged tool answers, and the packaged program's --version.
got="$("$root/usr/bin/lexiquanta-cli" words -l es -g feminine 21000 2>&1)" || true
[ "$got" = "$(printf 'veinti\xc3\xban mil')" ] || fail "packaged lexiquanta-cli answered '$got'"
got="$(env -u DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/lexiquanta" --version 2>&1)" || true
[ "$got" = "lexiquanta $version" ] || fail "packaged lexiquanta --version answered '$got'"

# lintian: errors and warnings fail, info tags are listed.
lintian_status=0
lintian --info --fail-on error,warning "$tmp"/*.changes >"$tmp/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$tmp/lintian.log" | grep -E '^[EWI]:' || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings (exit $lintian_status)"
echo "lintian: $(grep -c '^E: ' "$tmp/lintian.log") errors, $(grep -c '^W: ' "$tmp/lintian.log")" \
    "warnings, $(grep -c '^I: ' "$tmp/lintian.log") info tags"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "packages $(echo $packages): files, rights, control fields, hardening, lintian, desktop entry and metainfo pass"
