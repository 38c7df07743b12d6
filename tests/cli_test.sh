#!/usr/bin/env bash
# End-to-end checks of lexiquanta-cli: output bytes, streaming from standard
# input, NUL-terminated results, encodings and usage errors.
set -u
cli="$1"
failures=0
passes=0

# expect NAME EXPECTED_HEX -- COMMAND...: compares the command's standard
# output, byte for byte, as hex.
expect() {
    local name="$1" want="$2"
    shift 3
    local got
    got=$("$@" 2>/dev/null | od -An -v -tx1 | tr -d ' \n')
    if [ "$got" = "$want" ]; then
        passes=$((passes + 1))
    else
        echo "FAIL $name: got $got, want $want"
        failures=$((failures + 1))
    fi
}
hex() { printf '%b' "$1" | od -An -v -tx1 | tr -d ' \n'; }

expect spanish-feminine "$(hex 'veinti\xc3\xban mil\nmil un millones\n')" -- \
    "$cli" words -l spanish -g feminine 21000 1001000000
expect stdin-lines "$(hex 'twelve\n("a4" is not an integer)\r\n\nminus seven\n')" -- \
    bash -c "printf '12\n12a4\n-7' | '$cli' words"
expect nul-terminated "$(hex 'one\0two\0')" -- bash -c "printf '1\n2\n' | '$cli' words -0"
expect hungarian-utf8 "$(hex 'kett\xc5\x91\n')" -- "$cli" words -l hungarian 2
expect stdin-hungarian-utf8 "$(hex 'm\xc3\xadnusz kett\xc5\x91\nkett\xc5\x91\n')" -- \
    bash -c "printf -- '-2\n2\n' | '$cli' words -l hungarian"
expect hungarian-cp1252 "$(hex 'kett\xf5\n')" -- "$cli" words -l 9 -e cp1252 2
expect separators "$(hex 'one million two hundred thirty-four thousand five hundred sixty-seven\n')" -- \
    "$cli" words -t ' ' -d , "1 234 567"
expect amount-spain "$(hex '2.000.000,01\r\ndos millones de euros, con un c\xc3\xa9ntimo\n')" -- \
    "$cli" amount -c spain -t . -d , 2000000,01
expect amount-bolivia "$(hex '1,05\r\nun boliviano, con cinco pesos\n')" -- \
    "$cli" amount -c bolivia -t . -d , 1,05
expect convert-blank-keeps-step "$(hex '\n12\r\ntwelve\n')" -- bash -c "printf '  \n12\n' | '$cli' convert"
expect list-languages-count "$(hex '17\n')" -- bash -c "'$cli' list languages | wc -l"
expect list-countries-count "$(hex '93\n')" -- bash -c "'$cli' list countries | wc -l"

# translate: the pane text of the clipboard batch; series: file lines or pane entries.
thousand='1,234\r\none thousand two hundred thirty-four\r\n\r\n'
expect translate-integers "$(hex "$thousand"'5,\r\n(Misplaced Thousand separator)\r\n\r\n')" -- \
    bash -c "printf 'Pay 1,234 now, 5, x' | '$cli' translate"
german='1.234\r\neintausendzweihundertvierunddrei\xc3\x9fig\r\n\r\n'
expect translate-file-german "$(hex "$german")" -- \
    bash -c "f=\$(mktemp) && printf -- '-1,234' >\"\$f\" \
        && '$cli' translate -l german \"\$f\"; rm -f \"\$f\""
expect translate-nbsp-separator "$(hex "$thousand")" -- \
    bash -c "printf '1\xc2\xa0234' | '$cli' translate -t \$'\xc2\xa0'"
expect translate-amounts "$(hex '12,5\r\ndoce euros, con cincuenta c\xc3\xa9ntimos\r\n\r\n')" -- \
    bash -c "printf 'x 12.5' | '$cli' translate -c spain"
expect translate-no-numbers "$(hex 'The clipboard does not contain numbers.')" -- \
    bash -c "printf 'none, here.' | '$cli' translate"
expect translate-nul-ends-text "$(hex '7\r\nseven\r\n\r\n')" -- \
    bash -c "printf '7\0008' | '$cli' translate"
expect amount-blank-before-fraction "$(hex '5. 6\r\nfive dollars and six cents\n')" -- \
    "$cli" amount -t ' ' -d , '5, 6'
expect series-list "$(hex '0\r\n3\r\n6\r\n9\r\n')" -- "$cli" series --from 0 --to 10 --step 3
expect series-words "$(hex '8\r\nacht\r\n\r\n10\r\nzehn\r\n\r\n')" -- \
    "$cli" series --from 10 --to 8 --step 2 --words -l german
expect series-random-equal-limits "$(hex '5\r\n5\r\n')" -- \
    "$cli" series --from -5 --to 5 --random 2
expect series-random-count "$(hex '1000\n')" -- \
    bash -c "'$cli' series --from 1 --to 6 --random 1000 | tr -d '\r' | grep -c '^[1-6]\$'"

# Usage errors: status 2 and exactly one line on standard error.
for args in "words -l klingon 1" "words -t ab 1" "words -g plural 1" "words --bogus" \
    "amount -c atlantis 1" "words -e latin1 1" "list planets" \
    "translate -l german -c spain" "translate -c atlantis" \
    "series --from 0 --to 5 --step 0" "series --from 0 --to 5" \
    "series --from 1e19 --to 1 --step 1" "series --from 0 --to 1 --random 2147483648"; do
    err=$("$cli" $args 2>&1 >/dev/null)
    status=$?
    if [ $status -eq 2 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ]; then
        passes=$((passes + 1))
    else
        echo "FAIL usage '$args': status $status, stderr: $err"
        failures=$((failures + 1))
    fi
done

# A NUL byte ends a translated text, and a note says where and how much was left.
note=$(printf '7\0008 and 9' | "$cli" translate 2>&1 >/dev/null)
if [ "$note" = "lexiquanta-cli: a NUL byte at byte 1 ends the text, as it ends the clipboard's; the 7 bytes after it were left unread" ]; then
    passes=$((passes + 1))
else
    echo "FAIL NUL note: $note"
    failures=$((failures + 1))
fi

# Numbers read from standard input (plain digits go from the value straight to
# the output) give what the same numbers give as arguments, in every language
# and both encodings.
numbers=(0 1 -1 7 21 100 101 1000 1001 21000 -1000000 1001000000 2005000000
    1234567890123 999999999999999 -999999999999999 1000000000000000 12a4 1,234 -0)
for language in $(seq 0 16); do
    for encoding in utf-8 cp1252; do
        fromArgs=$("$cli" words -l "$language" -g feminine -e "$encoding" -- "${numbers[@]}" | od -An -v -tx1)
        fromLines=$(printf '%s\n' "${numbers[@]}" |
            "$cli" words -l "$language" -g feminine -e "$encoding" | od -An -v -tx1)
        if [ "$fromArgs" = "$fromLines" ]; then
            passes=$((passes + 1))
        else
            echo "FAIL stdin-as-arguments, language $language, $encoding"
            failures=$((failures + 1))
        fi
    done
done

# The "formats differ" note goes to standard error, the result to standard output.
note=$("$cli" convert -t . -d , 1.234 2>&1 >/dev/null)
if [ "$note" = "Note the different format of the input and output numbers." ]; then
    passes=$((passes + 1))
else
    echo "FAIL note: $note"
    failures=$((failures + 1))
fi

# A result that cannot be written: status 1 and one line naming the reason.
if [ -w /dev/full ]; then
    err=$("$cli" words 1 2 2>&1 >/dev/full)
    status=$?
    if [ $status -eq 1 ] && [ "$err" = "lexiquanta-cli: cannot write the output: No space left on device" ]; then
        passes=$((passes + 1))
    else
        echo "FAIL write error: status $status, stderr: $err"
        failures=$((failures + 1))
    fi
fi

# Answers from standard input come as soon as their question has been read,
# so another program can ask one number at a time.
coproc ASK { "$cli" words; }
printf '42\n' >&"${ASK[1]}"
if read -r -t 10 answer <&"${ASK[0]}" && [ "$answer" = "forty-two" ]; then
    passes=$((passes + 1))
else
    echo "FAIL one answer per question: '${answer:-}'"
    failures=$((failures + 1))
fi
exec {ASK[1]}>&-
wait

if "$cli" --version | grep -Eqx 'lexiquanta-cli [0-9]+(\.[0-9]+){3}'; then
    passes=$((passes + 1))
else
    echo "FAIL --version: $("$cli" --version 2>&1)"
    failures=$((failures + 1))
fi

echo "cli: $passes passed, $failures failed"
[ $failures -eq 0 ]
