#!/usr/bin/env bash
# End-to-end checks of lexiquanta-cli: output bytes, one record per answer,
# exit statuses, streaming from standard input, NUL-terminated results,
# encodings, usage errors, and commands that must stop when their output or
# input ends.
#   cli_test.sh CLI VERDICTS
set -u
cli="$1"
verdicts="$2"
failures=0
passes=0

pass() { passes=$((passes + 1)); }
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# expect NAME EXPECTED_HEX -- COMMAND...: compares the command's standard
# output, byte for byte, as hex.
expect() {
    local name="$1" want="$2"
    shift 3
    local got
    got=$("$@" 2>/dev/null | od -An -v -tx1 | tr -d ' \n')
    if [ "$got" = "$want" ]; then pass; else fail "$name: got $got, want $want"; fi
}
hex() { printf '%b' "$1" | od -An -v -tx1 | tr -d ' \n'; }

# status NAME WANT -- COMMAND...: the command's exit status.
status() {
    local name="$1" want="$2"
    shift 3
    "$@" >/dev/null 2>&1
    local got=$?
    if [ "$got" = "$want" ]; then pass; else fail "$name: status $got, want $want"; fi
}

# stderr_is NAME WANT -- COMMAND...: the command's standard error.
stderr_is() {
    local name="$1" want="$2"
    shift 3
    local got
    got=$("$@" 2>&1 >/dev/null)
    if [ "$got" = "$want" ]; then pass; else fail "$name: stderr '$got', want '$want'"; fi
}

expect spanish-feminine "$(hex 'veinti\xc3\xban mil\nmil un millones\n')" -- \
    "$cli" words -l spanish -g feminine 21000 1001000000
expect stdin-lines "$(hex 'twelve\n(is not a valid integer)\nminus seven\n')" -- \
    bash -c "printf '12\n12a4\n-7' | '$cli' words"
expect zero-terminated "$(hex 'one\0two\0')" -- bash -c "printf '1\n2\n' | '$cli' words -z"
expect hungarian-utf8 "$(hex 'kett\xc5\x91\n')" -- "$cli" words -l hungarian 2
expect stdin-hungarian-utf8 "$(hex 'm\xc3\xadnusz kett\xc5\x91\nkett\xc5\x91\n')" -- \
    bash -c "printf -- '-2\n2\n' | '$cli' words -l hungarian"
expect hungarian-cp1252 "$(hex 'kett\xf5\n')" -- "$cli" words -l 9 -e cp1252 2
expect separators "$(hex 'one million two hundred thirty-four thousand five hundred sixty-seven\n')" -- \
    "$cli" words -t ' ' -d , "1 234 567"
# A language's and a country's own separators are the default.
expect german-own-separators "$(hex 'eintausendzweihundertvierunddrei\xc3\x9fig\n')" -- \
    "$cli" words -l german 1.234
expect amount-germany "$(hex '1.234,50\neintausendzweihundertvierunddrei\xc3\x9fig euro und f\xc3\xbcnfzig cent\n')" -- \
    "$cli" amount -c germany 1.234,50
status amount-germany-misplaced 1 -- "$cli" amount -c germany 1234.50
expect amount-spain-crlf "$(hex '2.000.000,01\r\ndos millones de euros, con un c\xc3\xa9ntimo\r\n')" -- \
    "$cli" amount -c spain --crlf 2000000,01
# A fraction counts subunits whatever its length: the same amount, the same words.
expect amount-bolivia "$(hex '1,05\nun boliviano, con cincuenta pesos\n')" -- \
    "$cli" amount -c bolivia 1,05
expect amount-bolivia-half "$(hex '0,5\ncero bolivianos, con quinientos pesos\n0,500\ncero bolivianos, con quinientos pesos\n')" -- \
    "$cli" amount -c BO 0,5 0,500
# The unit's number follows the magnitude, and zero each language's rule.
expect amount-plurals "$(hex '-2\nminus two dollars\n0\nzero dollars\n')" -- "$cli" amount -- -2 0
expect amount-french-zero "$(hex '0\nz\xc3\xa9ro euro\n')" -- "$cli" amount -c FR 0
# The echo shows the value: no leading zero grouped as thousands.
expect amount-leading-zeros "$(hex '22\ntwenty-two dollars\n99.99\nninety-nine dollars and ninety-nine cents\n')" -- \
    "$cli" amount 0022 0099.99
expect amount-two-lines-one-record "$(hex '1.234,50\neintausendzweihundertvierunddrei\xc3\x9fig euro und f\xc3\xbcnfzig cent\0')" -- \
    "$cli" amount -c germany -z 1.234,50
# Numbers that begin like an option are numbers.
expect numbers-like-options "$(hex 'minus one\nzero\nminus two\nminus seven\n')" -- \
    "$cli" words -1 -0 -2 -07
expect amount-minus-cents "$(hex '-0.50\nminus zero dollars and fifty cents\n')" -- "$cli" amount -0.50
# The lists number their rows from 0 and hold every index the tool takes,
# and none beyond.
languages=$("$cli" list languages | wc -l)
countries=$("$cli" list countries | wc -l)
expect list-languages-indexes "$(hex "$(seq -s ' ' 0 $((languages - 1)))\n")" -- \
    bash -c "'$cli' list languages | cut -f1 | paste -sd ' '"
expect list-countries-indexes "$(hex "$(seq -s ' ' 0 $((countries - 1)))\n")" -- \
    bash -c "'$cli' list countries | cut -f1 | paste -sd ' '"
status list-last-language 0 -- "$cli" words -l $((languages - 1)) 1
status list-no-further-language 2 -- "$cli" words -l "$languages" 1
status list-last-country 0 -- "$cli" amount -c $((countries - 1)) 1
status list-no-further-country 2 -- "$cli" amount -c "$countries" 1
expect list-any-case "$(hex "$("$cli" list languages)\n")" -- "$cli" list LANGUAGES
# Languages by BCP 47 tag, countries by ISO 3166-1 code; the lists show them.
expect language-tags "$(hex 'veinti\xc3\xban mil\nmil un millones\nvingt et un mille\n')" -- \
    bash -c "'$cli' words -l es -g feminine 21000 && '$cli' words -l pt_br 1001000000 >/dev/null \
        && '$cli' words -l ES-mx -g 0 1001000000 && '$cli' words -l fr-CA 21000"
expect country-code "$(hex '1.234,50\neintausendzweihundertvierunddrei\xc3\x9fig euro und f\xc3\xbcnfzig cent\n')" -- \
    "$cli" amount -c de 1.234,50
expect list-tags "$(hex '4\tEnglish (US)\ten-US en\n35\tGermany\tGerman\tEUR\tDE\n')" -- \
    bash -c "'$cli' list languages | sed -n 5p && '$cli' list countries | sed -n 36p"

# A refused number is its message on its record's words line, and the status
# is 1; the message also goes to standard error with the input and its line.
expect one-answer-per-question "$(hex '3\n')" -- bash -c "printf '5\nabc\n7\n' | '$cli' words | wc -l"
status refused-number 1 -- bash -c "printf '5\nabc\n7\n' | '$cli' words"
stderr_is refused-number-said 'lexiquanta-cli: line 2: "abc": is not a valid integer' -- \
    bash -c "printf '5\nabc\n7\n' | '$cli' words"
stderr_is refused-argument-said 'lexiquanta-cli: argument 2: "12.345": Not converted - at most 2 digits after the decimal separator' -- \
    "$cli" amount 1 12.345
expect convert-blank-keeps-step "$(hex '\n(is not a valid integer)\n12\ntwelve\n')" -- \
    bash -c "printf '  \n12\n' | '$cli' convert"
expect amount-refused-echo "$(hex '1?2\n(is not a valid integer)\0')" -- \
    bash -c "printf '1\0012\n' | '$cli' amount -z"
expect nul-inside-a-line "$(hex '(is not a valid integer)\0three\0')" -- \
    bash -c "printf '1\0002\n3\n' | '$cli' words -z"
expect amount-blank-in-fraction "$(hex '5, 6\n(is not a valid integer)\n')" -- \
    "$cli" amount -t ' ' -d , '5, 6'
status invalid-warn 0 -- "$cli" words --invalid warn abc 1
stderr_is invalid-ignore '' -- "$cli" words --invalid ignore abc
expect invalid-abort "$(hex 'one\n')" -- "$cli" words --invalid abort 1 abc 2
status invalid-abort 1 -- "$cli" words --invalid abort 1 abc 2
# A line longer than any number gets its answer without being held whole.
expect long-line "$(hex '(Not converted - a valid integer is less than or equal to 999,999,999,999,999)\ntwelve\n')" -- \
    bash -c "{ head -c 3000000 /dev/zero | tr '\0' 7; printf '\n12\n'; } | '$cli' words"
expect long-line-amount "$(hex '\n(Not converted - a valid integer is less than or equal to 999,999,999,999,999)\n12\ntwelve dollars\n')" -- \
    bash -c "{ head -c 3000000 /dev/zero | tr '\0' 7; printf '\n12\n'; } | '$cli' amount"

# translate: the pane text of the clipboard batch, byte for byte with --crlf;
# series: file lines or pane entries.
thousand='1,234\r\none thousand two hundred thirty-four\r\n\r\n'
expect translate-integers "$(hex "$thousand"'5\r\nfive\r\n\r\n1,23\r\n(Misplaced Thousand separator)\r\n\r\n')" -- \
    bash -c "printf 'Pay 1,234 now, 5, x 1,23' | '$cli' translate --crlf"
# Numbers in prose: a separator that no digit follows ends a number.
expect translate-prose "$(hex '3\nthree\n\n4\nfour\n\n5\nfive\n\n')" -- \
    bash -c "printf 'I have 3, 4, and 5 apples.' | '$cli' translate"
expect translate-prose-french "$(hex '3\ntrois\n\n12\ndouze\n\n')" -- \
    bash -c "printf \"J'ai 3 pommes et 12 poires.\" | '$cli' translate -l french"
expect translate-lf "$(hex '1,234\none thousand two hundred thirty-four\n\n')" -- \
    bash -c "printf 'Pay 1,234 now' | '$cli' translate"
german='1.234\r\neintausendzweihundertvierunddrei\xc3\x9fig\r\n\r\n'
expect translate-file-german "$(hex "$german")" -- \
    bash -c "f=\$(mktemp) && printf -- '-1,234' >\"\$f\" \
        && '$cli' translate --crlf -l german -t , -d . \"\$f\"; rm -f \"\$f\""
expect translate-nbsp-separator "$(hex "$thousand")" -- \
    bash -c "printf '1\xc2\xa0234' | '$cli' translate --crlf -t \$'\xc2\xa0'"
expect translate-amounts "$(hex '12,5\r\ndoce euros, con cincuenta c\xc3\xa9ntimos\r\n\r\n')" -- \
    bash -c "printf 'x 12,5' | '$cli' translate --crlf -c spain"
# No amount but the one meant: the sentence's full stop is no decimal
# separator, a third subunit digit is refused, not cut, and each country's
# amounts are read with its own separators.
expect translate-amount-meant "$(hex '12.5\ntwelve dollars and fifty cents\n\n3.999\n(Not converted - at most 2 digits after the decimal separator)\n\n')" -- \
    bash -c "printf 'Total is 12.5. Thanks 3.999' | '$cli' translate -c US"
expect translate-country-separators "$(hex '1.234,50\neintausendzweihundertvierunddrei\xc3\x9fig euro und f\xc3\xbcnfzig cent\n\n17.12.2024\n(Misplaced Thousand separator)\n\n')" -- \
    bash -c "printf 'Summe 1.234,50 am 17.12.2024.' | '$cli' translate -c DE"
expect translate-no-numbers "$(hex 'The clipboard does not contain numbers.')" -- \
    bash -c "printf 'none, here.' | '$cli' translate --crlf"
expect translate-no-numbers-lf "$(hex 'The clipboard does not contain numbers.\n')" -- \
    bash -c "printf 'none, here.' | '$cli' translate"
expect translate-nul-ends-text "$(hex '7\r\nseven\r\n\r\n')" -- \
    bash -c "printf '7\0008' | '$cli' translate --crlf"
expect series-list "$(hex '0\n3\n6\n9\n')" -- "$cli" series --from 0 --to 10 --step 3
expect series-list-crlf "$(hex '0\r\n3\r\n6\r\n9\r\n')" -- "$cli" series --from 0 --to 10 --step 3 --crlf
expect series-words "$(hex '8\nacht\n\n10\nzehn\n\n')" -- \
    "$cli" series --from 10 --to 8 --step 2 --words -l german
expect series-random-equal-limits "$(hex '5\n5\n')" -- \
    "$cli" series --from 5 --to 5 --random 2
expect series-separators "$(hex '1000\n1001\n')" -- "$cli" series --from 1,000 --to 1,001 --step 1
expect series-random-count "$(hex '1000\n')" -- \
    bash -c "'$cli' series --from 1 --to 6 --random 1000 | grep -c '^[1-6]\$'"
expect series-seeded "$("$cli" series --from 1 --to 99 --random 5 --seed 7 | od -An -v -tx1 | tr -d ' \n')" -- \
    "$cli" series --from 1 --to 99 --random 5 --seed 7

# series -o: the file takes its name only when complete; a failure leaves the
# old one and nothing else.
folder=$(mktemp -d)
printf 'old' >"$folder/series.txt"
printf 'a file of the user' >"$folder/thesis.part-20240115"
if "$cli" series --from 0 --to 4 --step 2 -o "$folder/series.txt" \
    && [ "$(cat "$folder/series.txt")" = "$(printf '0\n2\n4')" ]; then pass; else fail "series -o"; fi
# A series that cannot fit in the free space is refused before anything is
# written.
err=$("$cli" series --from 0 --to 999999999999999 --step 1 -o "$folder/series.txt" 2>&1)
st=$?
if [ $st = 1 ] && [[ $err == *"cannot write \"$folder/series.txt\": it would take 15.9 PB, and "*" are free" ]] \
    && [ "$(cat "$folder/series.txt")" = "$(printf '0\n2\n4')" ] \
    && [ "$(ls -A "$folder" | wc -l)" = 2 ]; then pass; else fail "series -o too large: $st $err"; fi
if [ "$(cat "$folder/thesis.part-20240115")" = "a file of the user" ]; then pass; else
    fail "a user's file beside series -o"; fi
rm -rf "$folder"

# Usage errors: status 2 and exactly one line on standard error.
for args in "words -l klingon 1" "words -t ab 1" "words -t 5 1" "words -t , -d , 1" \
    "words -g plural 1" "words --bogus" "words --invalid maybe 1" "amount -c atlantis 1" \
    "words -e latin1 1" "list planets" "bogus" \
    "translate -l german -c spain" "translate -c atlantis" \
    "series --from 0 --to 5 --step 0" "series --from 0 --to 5" \
    "series --from 1e19 --to 1 --step 1" "series --from abc --to 3 --step 1" \
    "series --from 0 --to 3 --step 1e2" "series --from 1,00 --to 3 --step 1" \
    "series --from 0 --to 3 --step 1.5" \
    "series --from 0 --to 1 --random 2 --seed -1" \
    "series --from 0 --to 1 --random 2 --seed 18446744073709551616"; do
    err=$("$cli" $args 2>&1 >/dev/null)
    st=$?
    if [ $st -eq 2 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ]; then pass; else
        fail "usage '$args': status $st, stderr: $err"; fi
done
stderr_is unknown-command "lexiquanta-cli: 'bogus' is not a lexiquanta-cli command (see: lexiquanta-cli --help)" -- \
    "$cli" bogus
stderr_is series-option-named 'lexiquanta-cli: --step: "1e2": is not a valid integer' -- \
    "$cli" series --from 0 --to 3 --step 1e2
# Series values past their option's range: status 1, the option and its range said.
status series-past-the-range 1 -- "$cli" series --from 0 --to 1000000000000000 --step 1
status series-negative-count 1 -- "$cli" series --from 0 --to 5 --random -1
status series-count-too-large 1 -- "$cli" series --from 0 --to 1 --random 2147483648
stderr_is series-range-said 'lexiquanta-cli: --random: "-1": out of range: give a value from 0 to 2,147,483,647' -- \
    "$cli" series --from 0 --to 5 --random -1

# A NUL byte ends a translated text, the rest is not read, and a note says where.
stderr_is nul-note "lexiquanta-cli: a NUL byte at byte 1 ends the text, as it ends the clipboard's; what follows it was not read" -- \
    bash -c "printf '7\0008 and 9' | '$cli' translate"
stderr_is unreadable-file "lexiquanta-cli: cannot read \"/\": Is a directory" -- "$cli" translate /

# Commands that must end when their output or input does (a generous time
# limit guards against a hang; it is no measure of speed).
if [ -w /dev/full ]; then
    st=$(bash -c "yes 1 | timeout 20 '$cli' words >/dev/full 2>/dev/null; echo \${PIPESTATUS[1]}")
    if [ "$st" = 1 ]; then pass; else fail "words into a full disk: status $st"; fi
    status series-into-full-disk 1 -- \
        timeout 20 "$cli" series --from 0 --to 999999999999999 --step 1 -o /dev/full
    stderr_is full-disk-said "lexiquanta-cli: cannot write the output: No space left on device" -- \
        bash -c "'$cli' series --from 0 --to 999999999999999 --step 1 >/dev/full"
    status help-into-full-disk 1 -- bash -c "'$cli' --help >/dev/full"
    status version-into-full-disk 1 -- bash -c "'$cli' --version >/dev/full"
fi
status translate-zeros 0 -- timeout 20 "$cli" translate /dev/zero
st=$(bash -c "trap '' PIPE; yes 1 2>/dev/null | timeout 20 '$cli' words 2>/dev/null | head -c 1 >/dev/null; echo \${PIPESTATUS[1]}")
if [ "$st" = 1 ]; then pass; else fail "words into a closed pipe: status $st"; fi

# Numbers read from standard input (plain digits go from the value straight to
# the output) give what the same numbers give as arguments, in every language
# and both encodings.
numbers=(0 1 -1 7 21 100 101 1000 1001 21000 -1000000 1001000000 2005000000
    1234567890123 999999999999999 -999999999999999 1000000000000000 12a4 1,234 -0 007 +5)
for language in $(seq 0 $((languages - 1))); do
    for encoding in utf-8 cp1252; do
        fromArgs=$("$cli" words -l "$language" -g feminine -e "$encoding" -- "${numbers[@]}" 2>/dev/null | od -An -v -tx1)
        fromLines=$(printf '%s\n' "${numbers[@]}" |
            "$cli" words -l "$language" -g feminine -e "$encoding" 2>/dev/null | od -An -v -tx1)
        if [ "$fromArgs" = "$fromLines" ]; then pass; else
            fail "stdin-as-arguments, language $language, $encoding"; fi
    done
done

# The verdict table that the library and the Python module are checked
# against: the same verdict for the same typed text.
while IFS=$'\037' read -r kind choice thousand decimal typed echo result; do
    case $kind in '' | '#'*) continue ;; esac
    typed=$(printf '%b' "$typed")
    options=()
    [ "$thousand" = - ] || options+=(-t "$(printf '%b' "$thousand")")
    [ "$decimal" = - ] || options+=(-d "$(printf '%b' "$decimal")")
    if [ "$kind" = words ]; then
        got=$("$cli" words -l "$choice" "${options[@]}" -- "$typed" 2>/dev/null)
        st=$?
        gotEcho=$("$cli" convert -l "$choice" "${options[@]}" -- "$typed" 2>/dev/null | head -n 1)
    else
        both=$("$cli" amount -c "$choice" "${options[@]}" -- "$typed" 2>/dev/null)
        st=$?
        gotEcho=$(printf '%s\n' "$both" | head -n 1)
        got=$(printf '%s\n' "$both" | tail -n 1)
    fi
    case $result in
    '!'*)
        [ $st = 1 ] && [ "${got:0:1}" = "(" ] && pass || fail "verdict $kind $choice '$typed': $st '$got'"
        ;;
    *)
        [ $st = 0 ] && [ "$got" = "$result" ] && [ "$gotEcho" = "$echo" ] && pass ||
            fail "verdict $kind $choice '$typed': $st '$gotEcho' '$got'"
        ;;
    esac
done < <(tr '\t' '\037' <"$verdicts") # a tab is a blank to read, and blanks run together

# The "formats differ" note goes to standard error, the result to standard output.
stderr_is format-note "Note the different format of the input and output numbers." -- \
    "$cli" convert -t . -d , 1.234

# A result that cannot be written: status 1 and one line naming the reason.
if [ -w /dev/full ]; then
    err=$("$cli" words 1 2 2>&1 >/dev/full)
    st=$?
    if [ $st -eq 1 ] && [ "$err" = "lexiquanta-cli: cannot write the output: No space left on device" ]; then
        pass; else fail "write error: status $st, stderr: $err"; fi
fi

# Answers from standard input come as soon as their question has been read,
# so another program can ask one number at a time.
coproc ASK { "$cli" words; }
printf '42\n' >&"${ASK[1]}"
if read -r -t 10 answer <&"${ASK[0]}" && [ "$answer" = "forty-two" ]; then pass; else
    fail "one answer per question: '${answer:-}'"; fi
exec {ASK[1]}>&-
wait

if "$cli" --version | grep -Eqx 'lexiquanta-cli [0-9]+(\.[0-9]+){3}'; then pass; else
    fail "--version: $("$cli" --version 2>&1)"; fi

echo "cli: $passes passed, $failures failed"
[ $failures -eq 0 ]
