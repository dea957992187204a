#!/bin/sh
# Writes the types of the NF-e's and of the CT-e's services' answers (src/dfe/mensagens/tipos_das_respostas_nfe.inc
# and tipos_das_respostas_cte.inc) from the published schemas, a folder of each family under PASTA:
# tools/tipos_das_respostas.sh PASTA [RAIZ], into the tree at RAIZ (this repository's by default).
# Of the NF-e's answers, the groups of the receipt and of the inutilisation; the rest of its table is written by hand
# (tipos_das_respostas.cpp). Each family has its own table, since their answers' groups share names (infProt, infEvento, infInut, infRec). Where
# one schema types an element of a group otherwise than another (a protocol's dhRecbto, an event's dhRegEvento, a
# versao), the answer keeps the one of the answer's own layout: a moment of whole-hour offsets, the version's pattern.
set -e
T="$(cd "$(dirname "$0")" && pwd)/tipos_dos_leiautes.py"
B="$(cd "$(dirname "$0")" && pwd)/brancos_dos_tipos.py"
D="${2:-$(cd "$(dirname "$0")/.." && pwd)}/src/dfe/mensagens"
mkdir -p "$D"
cd "$1"
# Each line with the blanks of its type (brancos_dos_tipos.py), for the schemas' files given.
Tabela() {
    python3 "$T" --exigidos-nao-brancos respostas . "$@" 2>/dev/null | python3 "$B" . "$@"
}
# One line of each group and element: the pattern over free text, the moment of whole hours over XML's.
Um() {
    awk -F', ' '{ chave = $1 FS $2; tipo = $3
                  peso = (tipo ~ /MomentoUTC/) ? 3 : (tipo ~ /Padrao|Codigos/) ? 2 : (tipo ~ /MomentoXs/) ? 0 : 1
                  if (!(chave in melhor) || peso > melhor[chave]) { melhor[chave] = peso; linha[chave] = $0 } }
                END { for (c in linha) print linha[c] }' | LC_ALL=C sort
}
{
    echo '// Written by tools/tipos_das_respostas.sh from the published schemas; do not edit.'
    Tabela nfe/retConsStatServ_v4.00.xsd nfe/retConsSitNFe_v4.00.xsd nfe/retEnvEvento_v1.00.xsd \
        nfe/retInutNFe_v4.00.xsd nfe/retEnviNFe_v4.00.xsd nfe/retConsReciNFe_v4.00.xsd nfe/retDistDFeInt_v1.01.xsd \
        nfe/resNFe_v1.01.xsd |
        grep -E '^\{"(infInut|infRec)", ' | Um
} >"$D/tipos_das_respostas_nfe.inc"
{
    echo '// Written by tools/tipos_das_respostas.sh from the published schemas; do not edit.'
    Tabela cte/retConsReciCTe_v3.00.xsd cte/retConsSitCTe_v3.00.xsd cte/retConsStatServCTe_v3.00.xsd \
        cte/retEnviCTe_v3.00.xsd cte/retEventoCTe_v3.00.xsd cte/retInutCTe_v3.00.xsd |
        grep -E '^\{"(retConsReciCTe|retConsSitCTe|retConsStatServCte|retEnviCte|retEventoCTe|infEvento|retInutCTe|infInut|infRec|protCTe|infProt)", ' | Um
} >"$D/tipos_das_respostas_cte.inc"
