#!/usr/bin/env bash
# The Python package as a Python developer gets it, from a copy of the source
# tree: the README's install example run as written (a virtualenv made from
# Debian's Python, pip install --no-build-isolation, the package imported
# from the virtualenv, a wheel built), the wheel's contents, and mypy --strict
# on a small client, which passes, and on one with planted mistakes, which
# fails on them.
#
# python_package_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL $*"
    exit 1
}
for tool in /usr/bin/python3 cmake /usr/bin/mypy; do
    command -v "$tool" >/dev/null || fail "the test needs $tool (./build.sh installs it)"
done
/usr/bin/python3 -c 'import build, setuptools, wheel, pybind11' 2>/dev/null \
    || fail "the test needs python3-build, python3-setuptools, python3-wheel, python3-pybind11"

# A copy of the sources as they stand, without build folders.
src="$tmp/src"
bash "$(dirname "$0")/copy_sources.sh" "$source_dir" "$src"

# The README's install example, as written, with a fresh home; offline.
bash "$(dirname "$0")/readme_example.sh" "$src/README.md" python-install >"$tmp/install.sh"
[ -s "$tmp/install.sh" ] || fail "no python-install example in the README"
home="$tmp/home"
mkdir -p "$home"
(cd "$src" && HOME="$home" PATH=/usr/bin:/bin PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 \
    CMAKE_BUILD_PARALLEL_LEVEL=2 bash -e "$tmp/install.sh" >"$tmp/install.out" 2>&1) \
    || { tail -40 "$tmp/install.out"; fail "the README's python-install example"; }
grep -qx "$(printf 'veinti\xc3\xban mil')" "$tmp/install.out" \
    || { tail -20 "$tmp/install.out"; fail "the example did not print 'veintiún mil'"; }

venv="$home/venv"
where=$(cd "$tmp" && "$venv/bin/python" -c 'import lexiquanta; print(lexiquanta.__file__)')
[[ "$where" == "$venv"/* ]] || fail "the virtualenv imports lexiquanta from $where"

# The wheel: the package's files and nothing else.
wheels=("$src"/dist/lexiquanta-*.whl)
[ -f "${wheels[0]}" ] || fail "no wheel in dist/: $(ls "$src/dist" 2>&1)"
/usr/bin/python3 - "${wheels[0]}" <<'PYTHON' || fail "the wheel's contents"
import re, sys, zipfile
names = sorted(n for n in zipfile.ZipFile(sys.argv[1]).namelist() if ".dist-info/" not in n)
expected = ["lexiquanta/__init__.py", "lexiquanta/__init__.pyi", "lexiquanta/py.typed"]
modules = [n for n in names if re.fullmatch(r"lexiquanta/_lexiquanta\.cpython-[^/]+\.so", n)]
if len(modules) != 1 or sorted(expected + modules) != names:
    sys.exit(f"the wheel holds {names}")
PYTHON

# mypy --strict against the installed package: a client that uses it
# rightly passes, one with mistakes fails on each of them.
cat >"$tmp/client.py" <<'PYTHON'
import decimal

import lexiquanta


def cheque(value: decimal.Decimal) -> str:
    shown, words = lexiquanta.amount(value, country="DE")
    return f"{shown}: {words}"


lines: list[str] = lexiquanta.words_many(range(3), language="es")
print(cheque(decimal.Decimal("12.50")), lexiquanta.words(21000, "es", "feminine"), lines)
PYTHON
cat >"$tmp/mistaken.py" <<'PYTHON'
import lexiquanta

count: int = lexiquanta.words(5)
lexiquanta.amount(1.5)
lexiquanta.translate("1", thousand=1)
PYTHON
mypy_run() {
    (cd "$tmp" && /usr/bin/mypy --strict --no-incremental --python-executable "$venv/bin/python" "$1")
}
mypy_run client.py >"$tmp/client.log" 2>&1 || { cat "$tmp/client.log"; fail "mypy --strict on a right client"; }
if mypy_run mistaken.py >"$tmp/mistaken.log" 2>&1; then
    fail "mypy --strict passed a client with mistakes"
fi
for line in 3 4 5; do
    grep -q "^mistaken.py:$line: error:" "$tmp/mistaken.log" \
        || { cat "$tmp/mistaken.log"; fail "mypy did not find the mistake on line $line"; }
done
if grep -q 'import-not-found\|Cannot find implementation\|missing library stubs' "$tmp/mistaken.log"; then
    cat "$tmp/mistaken.log"
    fail "mypy did not find the package"
fi
echo "pip install, the wheel and mypy --strict pass"
