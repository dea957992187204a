#!/bin/sh
# Writes every table of types that the published schemas give (the NF-e's of each layout, the CT-e's, the CT-e OS's,
# the NFS-e's and the services' answers) from the folder of the families' schemas, SCHEMAS (nfe/, cte/, nfse/):
#
#     tools/tabelas_dos_leiautes.sh SCHEMAS             # into this repository
#     tools/tabelas_dos_leiautes.sh --conferir SCHEMAS  # fails, showing the difference, where one is not as written
#
# The second form stands as a test: without the schemas it says so and ends with 77, which the test runner counts as
# skipped.
set -e
conferir=
if [ "$1" = --conferir ]; then
    conferir=1
    shift
fi
S=$1
R="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -d "$S/nfe" ] || [ ! -d "$S/cte" ] || [ ! -d "$S/nfse" ]; then
    echo "The published schemas are not in \"$S\"." >&2
    exit 77
fi
S="$(cd "$S" && pwd)"
D=$R
if [ -n "$conferir" ]; then
    D="$(mktemp -d)"
    trap 'rm -rf "$D"' EXIT
fi
. "$R/tools/tabela_de_tipos.sh"
mkdir -p "$D/src/dfe/nfe/leiaute" "$D/src/dfe/cte/leiaute"
# A note is held to the types of its own layout, each layout's table from its own schemas.
Tabela nfe "$S/nfe" nfe_v4.00.xsd:NFe >"$D/src/dfe/nfe/leiaute/tipos_nfe.inc"
Tabela nfe "$S/nfe" nfe_v3.10.xsd:NFe >"$D/src/dfe/nfe/leiaute/tipos_nfe_310.inc"
# The CT-e with its protocol and every mode's part, the CT-e OS with its own; a required text holds more than blanks.
Tabela --exigidos-nao-brancos cte "$S/cte" procCTe_v3.00.xsd cteModalRodoviario_v3.00.xsd \
    cteModalAereo_v3.00.xsd cteModalAquaviario_v3.00.xsd cteModalDutoviario_v3.00.xsd cteModalFerroviario_v3.00.xsd \
    cteMultiModal_v3.00.xsd >"$D/src/dfe/cte/leiaute/tipos_cte.inc"
Tabela --exigidos-nao-brancos cte "$S/cte" procCTeOS_v3.00.xsd cteModalRodoviarioOS_v3.00.xsd \
    >"$D/src/dfe/cte/leiaute/tipos_cte_os.inc"
sh "$R/tools/tipos_da_nfse.sh" "$S/nfse" "$D"
sh "$R/tools/tipos_das_respostas.sh" "$S" "$D"
if [ -n "$conferir" ]; then
    diferente=0
    for escrito in $(cd "$D" && find src -name '*.inc' | LC_ALL=C sort); do
        if ! diff -u "$R/$escrito" "$D/$escrito"; then
            echo "$escrito is not what the generator writes from the published schemas today:" \
                "run tools/tabelas_dos_leiautes.sh on them." >&2
            diferente=1
        fi
    done
    exit $diferente
fi
