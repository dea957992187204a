#!/bin/sh
# Writes the types of the CT-e services' answers (src/dfe/mensagens/tipos_das_respostas.inc) from the published
# schemas, a folder of each family under PASTA: tools/tipos_das_respostas.sh PASTA
# The groups that the NF-e's answers share by name (infRec, infInut) take what either family's schema takes there.
set -e
T="$(cd "$(dirname "$0")" && pwd)/tipos_dos_leiautes.py"
D="$(cd "$(dirname "$0")/.." && pwd)/src/dfe/mensagens"
cd "$1"
{
    echo '// Written by tools/tipos_das_respostas.sh from the published schemas; do not edit.'
    python3 "$T" respostas . cte/retConsReciCTe_v3.00.xsd cte/retConsSitCTe_v3.00.xsd cte/retConsStatServCTe_v3.00.xsd \
        cte/retEnviCTe_v3.00.xsd cte/retEventoCTe_v3.00.xsd cte/retInutCTe_v3.00.xsd 2>/dev/null |
        grep -E '^\{"(retConsReciCTe|retConsSitCTe|retConsStatServCte|retEnviCte|retEventoCTe|retInutCTe)", '
    python3 "$T" respostas . nfe/retEnviNFe_v4.00.xsd nfe/retInutNFe_v4.00.xsd cte/retEnviCTe_v3.00.xsd \
        cte/retInutCTe_v3.00.xsd 2>/dev/null | grep -E '^\{"(infRec|infInut)", '
} >"$D/tipos_das_respostas.inc"
