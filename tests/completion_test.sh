#!/usr/bin/env bash
# The bash completion of lexiquanta-cli, as bash calls it: the words of a
# command line in COMP_WORDS, the word being completed in COMP_CWORD, the
# replies read back from COMPREPLY.
#   completion_test.sh CLI COMPLETION_FILE
set -u
cli="$1"
# shellcheck source=../cli/completion.bash
source "$2"
failures=0
passes=0

# expect WANT WORD...: completes the last WORD of "CLI WORD..."; WANT is the
# replies joined by "|", in order.
expect() {
    local want="$1"
    shift
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _lexiquanta_cli
    local got
    got=$(IFS="|" && echo "${COMPREPLY[*]}")
    if [ "$got" = "$want" ]; then
        passes=$((passes + 1))
    else
        echo "FAIL $*: got '$got', want '$want'"
        failures=$((failures + 1))
    fi
}

# Commands and options, as the tool's help lists them.
expect "words|amount|convert|translate|series|list" ""
expect "translate" tr
expect "--version" --v
expect "--words" series --w
expect "--zero-terminated" convert --z
expect "--crlf" series --c
expect "languages|countries" list ""

# Values of options: names in lower case, quoted where they hold a space,
# unless the word opens a quote itself.
expect "spanish" words -l span
expect "spanish" words --language = sp
expect "\"english (gb)\"|\"english (us)\"" words -l ENGLISH
expect "english (gb)" translate -l "\"english (g"
expect "\"st. kitts and nevis\"|\"st. lucia\"|\"st. vincent and the grenadines\"" amount -c st
expect "st. kitts and nevis|st. lucia|st. vincent and the grenadines" amount -c "\"st"
expect "st. lucia" amount --country "'st. l"
expect "masculine" words -g M
expect "cp1252" series --words -e c
expect "abort" words --invalid a
folder=$(mktemp -d)
touch "$folder/series.txt"
expect "$folder/series.txt" series -o "$folder/ser"
rm -rf "$folder"
expect "" words -t ""
expect "" amount -c atlantis

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
