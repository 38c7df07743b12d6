# bash completion of lexiquanta-cli: commands, options, and the names of the
# languages, genders, encodings, countries and modes that options take. The
# commands, options and names are the tool's own: the completion asks the tool
# being completed (its --help and its list command), so it always matches it.
# Installed as share/bash-completion/completions/lexiquanta-cli.

# _lexiquanta_cli_options TOOL [COMMAND]: the options that --help lists.
_lexiquanta_cli_options() {
    "$@" --help 2>/dev/null | grep -oE '^  +(-[[:alnum:]],)?--[[:alnum:]-]+' | tr ', ' '\n\n'
}

# _lexiquanta_cli_reply WORD < NAMES: replies with the names that begin with
# WORD, in any case, in lower case. A name that holds a space or another
# character the shell would split at is put in double quotes, unless WORD
# opens a quote itself, which the shell then closes.
_lexiquanta_cli_reply() {
    local word=$1 quote="" name
    case $word in
    \"* | \'*)
        quote=${word:0:1}
        word=${word:1}
        ;;
    esac
    word=${word,,}
    COMPREPLY=()
    while IFS= read -r name; do
        [ -n "$name" ] || continue
        name=${name,,}
        [[ $name == "$word"* ]] || continue
        if [ -z "$quote" ] && [[ $name == *[!a-z0-9.-]* ]]; then
            COMPREPLY+=("\"$name\"")
        else
            COMPREPLY+=("$name")
        fi
    done
}

_lexiquanta_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--language=sp" arrives as "--language", "=", "sp".
    if [ "$cur" = "=" ]; then
        cur=""
    elif [ "$prev" = "=" ] && [ "$COMP_CWORD" -ge 2 ]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local tool=${COMP_WORDS[0]/#\~/${HOME-}}
    command -v -- "$tool" >/dev/null || tool=lexiquanta-cli

    # The command is the first word after the tool that is not an option.
    local command="" i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -* | "=") ;;
        *)
            command=${COMP_WORDS[i]}
            break
            ;;
        esac
    done

    if [ -z "$command" ]; then
        if [[ $cur == -* ]]; then
            _lexiquanta_cli_reply "$cur" < <(_lexiquanta_cli_options "$tool")
        else
            _lexiquanta_cli_reply "$cur" < <("$tool" --help 2>/dev/null \
                | awk '/^Subcommands:/ { on = 1; next } on && NF { print $1 }')
        fi
        return 0
    fi

    case $prev in
    -l | --language)
        _lexiquanta_cli_reply "$cur" < <("$tool" list languages 2>/dev/null | cut -f2)
        return 0
        ;;
    -c | --country)
        _lexiquanta_cli_reply "$cur" < <("$tool" list countries 2>/dev/null | cut -f2)
        return 0
        ;;
    -g | --gender)
        _lexiquanta_cli_reply "$cur" < <(printf '%s\n' feminine masculine neuter)
        return 0
        ;;
    -e | --encoding)
        _lexiquanta_cli_reply "$cur" < <(printf '%s\n' utf-8 cp1252)
        return 0
        ;;
    --invalid)
        _lexiquanta_cli_reply "$cur" < <(printf '%s\n' fail warn ignore abort)
        return 0
        ;;
    -o | --output)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return 0
        ;;
    -t | --thousand | -d | --decimal | --from | --to | --step | --random | --seed)
        COMPREPLY=() # a value of the user's own
        return 0
        ;;
    esac

    if [[ $cur == -* ]]; then
        _lexiquanta_cli_reply "$cur" < <(_lexiquanta_cli_options "$tool" "$command")
    elif [ "$command" = list ]; then
        _lexiquanta_cli_reply "$cur" < <(printf '%s\n' languages countries)
    elif [ "$command" = translate ]; then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    else
        COMPREPLY=()
    fi
    return 0
}

complete -F _lexiquanta_cli lexiquanta-cli
