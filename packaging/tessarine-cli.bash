# bash completion for tessarine-cli: commands, each command's options, the driver
# identifiers after --driver, dialects, formats, categories and methods. The candidates
# come from the program itself (its hidden option --completar), so they always match the
# installed version.

_tessarine_cli() {
    local programa=${COMP_WORDS[0]}
    programa=${programa/#\~/$HOME}
    local atual=${COMP_WORDS[COMP_CWORD]}
    local -a candidatos
    mapfile -t candidatos < <("$programa" --completar "${COMP_WORDS[@]:1:COMP_CWORD}" 2>/dev/null)
    if [[ ${#candidatos[@]} -eq 1 && ${candidatos[0]} == @arquivos ]]; then
        [[ $atual == = ]] && atual=  # after "--saida=": what follows the "="
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$atual")
        return 0
    fi
    COMPREPLY=("${candidatos[@]}")
}
complete -F _tessarine_cli tessarine-cli
