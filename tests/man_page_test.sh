#!/usr/bin/env bash
# The manual page against the tool: it renders without a warning, every
# option that a command's --help lists is described in that command's
# section, and every command has an example.
#   man_page_test.sh CLI PAGE
set -u
cli="$1" page="$2"
failures=0
passes=0
check() { # check NAME CONDITION-STATUS [DETAIL]
    if [ "$2" = 0 ]; then
        passes=$((passes + 1))
    else
        echo "FAIL $1${3:+: $3}"
        failures=$((failures + 1))
    fi
}

warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
check "groff renders without warnings" "$([ -z "$warnings" ]; echo $?)" "$warnings"
text=$(MANWIDTH=100 man -l "$page" 2>/dev/null)
check "man -l renders" $?
text=$(printf '%s\n' "$text" | sed 's/\xe2\x80\x90/-/g') # hyphens as typed

# section HEADING: the rendered text of a section (a heading at the margin)
# or of a subsection (a heading indented by three spaces), up to the next one.
section() {
    printf '%s\n' "$text" | awk -v h="$1" '
        $0 == h || $0 == "   " h { inside = 1; next }
        inside && /^(   )?[A-Za-z]/ { exit }
        inside { print }'
}

commands=$("$cli" --help | awk '/^Subcommands:/ { on = 1; next } on && NF { print $1 }')
check "the tool lists its commands" "$([ -n "$commands" ]; echo $?)"
examples=$(section EXAMPLES)
for command in $commands; do
    described=$(section "$command")
    check "a section for $command" "$([ -n "$described" ]; echo $?)"
    # Options as --help lists them: "-l,--language" or "--from"; the help
    # option has a section of its own.
    for option in $("$cli" "$command" --help \
        | grep -oE '^  +(-[[:alnum:]],)?--[[:alnum:]-]+' | grep -v -- '--help'); do
        for name in ${option//,/ }; do
            printf '%s\n' "$described" | grep -qE -- "(^|[ ,(])$name([ ,.;)]|\$)"
            check "$command $name described" $?
        done
    done
    printf '%s\n' "$examples" | grep -qE -- "lexiquanta-cli $command( |\$)"
    check "an example of $command" $?
done
help=$(section "Help and version")
for name in -h --help --version; do
    printf '%s\n' "$help" | grep -qE -- "(^| )$name([ ,]|\$)"
    check "$name described" $?
done
exit_status=$(section "EXIT STATUS")
for status in 0 1 2; do
    printf '%s\n' "$exit_status" | grep -qE "^ +$status +[A-Z]"
    check "exit status $status described" $?
done
# The counts the page states are those of the tool's lists.
flowing=$(printf '%s\n' "$text" | tr -s ' \n' '  ')
for list in languages countries; do
    count=$("$cli" list "$list" | wc -l)
    printf '%s\n' "$flowing" | grep -qF "writes the $count $list"
    check "the page counts the $list as the tool lists them" $?
done
printf '%s\n' "$text" | head -n 1 | grep -q 'LEXIQUANTA-CLI(1)' && printf '%s\n' "$text" \
    | tail -n 1 | grep -qF "$("$cli" --version)"
check "the page names the tool's version" $?

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
