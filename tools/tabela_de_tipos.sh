# Sourced by the scripts that write the tables of types (tools/tabelas_dos_leiautes.sh, tipos_da_nfse.sh,
# tipos_das_respostas.sh), which stand in this folder too.
#
#     Tabela [--exigidos-nao-brancos] NOME PASTA ARQUIVO.xsd[:RAIZ]...
#
# writes on the standard output the table of the schemas' files given, each line with the blanks of its type
# (brancos_dos_tipos.py).
FERRAMENTAS="$(cd "$(dirname "$0")" && pwd)"
Tabela() {
    opcao=
    if [ "$1" = --exigidos-nao-brancos ]; then
        opcao=$1
        shift
    fi
    nome=$1
    pasta=$2
    shift 2
    python3 "$FERRAMENTAS/tipos_dos_leiautes.py" $opcao "$nome" "$pasta" "$@" |
        python3 "$FERRAMENTAS/brancos_dos_tipos.py" "$pasta" "$@"
}
