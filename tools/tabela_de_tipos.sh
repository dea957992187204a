# Sourced by the scripts that write the tables of types (tools/tabelas_dos_leiautes.sh, tipos_da_nfse.sh,
# tipos_das_respostas.sh), which stand in this folder too.
#
#     Tabela [--exigidos-nao-brancos] [--por-caminho] NOME PASTA ARQUIVO.xsd[:RAIZ]...
#
# writes on the standard output the table of the schemas' files given, each line with the blanks of its type
# (brancos_dos_tipos.py); the options are tipos_dos_leiautes.py's.
FERRAMENTAS="$(cd "$(dirname "$0")" && pwd)"
Tabela() {
    opcao=
    caminho=
    while [ "$1" = --exigidos-nao-brancos ] || [ "$1" = --por-caminho ]; do
        if [ "$1" = --por-caminho ]; then
            caminho=$1
        else
            opcao=$1
        fi
        shift
    done
    nome=$1
    pasta=$2
    shift 2
    python3 "$FERRAMENTAS/tipos_dos_leiautes.py" $opcao $caminho "$nome" "$pasta" "$@" |
        python3 "$FERRAMENTAS/brancos_dos_tipos.py" $caminho "$pasta" "$@"
}
