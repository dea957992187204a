#!/bin/sh
# Writes the types of the NF-e's and of the CT-e's services' answers (src/dfe/mensagens/tipos_das_respostas_nfe.inc
# and tipos_das_respostas_cte.inc) from the published schemas, a folder of each family under PASTA:
# tools/tipos_das_respostas.sh PASTA [RAIZ], into the tree at RAIZ (this repository's by default).
# Every group of each family's answers: roots, protocols, receipts, events, inutilisations and, of the NF-e, the
# distribution and its summaries. Each family has its own table, since their answers' groups share names (infProt,
# infEvento, infInut, infRec). Where one schema types an element of a group otherwise than another (a protocol's
# dhRecbto, an event's dhRegEvento, a versao), the answer keeps the one of the answer's own layout: a moment of
# whole-hour offsets, the version's pattern, the patterns of two versions together.
set -e
. "$(dirname "$0")/tabela_de_tipos.sh"
D="${2:-$(cd "$(dirname "$0")/.." && pwd)}/src/dfe/mensagens"
mkdir -p "$D"
cd "$1"
# The answers' table of the schemas' files given, each line with the blanks of its type.
Respostas() {
    Tabela --exigidos-nao-brancos respostas . "$@" 2>/dev/null
}
# One line of each group and element: the pattern over free text, the moment of whole hours over XML's; two patterns
# of a version, each of its layout, as one. The elements named in PROPRIO keep their own layout's pattern over the
# moment of whole hours: an NF-e event's registration moment, whose answer's layout and the processed event's take
# -12:00 as well.
Um() {
    awk -F', ' -v proprio="${PROPRIO:-}" '{ chave = $1 FS $2; tipo = $3
                  peso = (tipo ~ /MomentoUTC/) ? 3 : (tipo ~ /Padrao|Codigos/) ? 2 : (tipo ~ /MomentoXs/) ? 0 : 1
                  if (proprio != "" && $2 == "\"" proprio "\"" && tipo ~ /Padrao/) peso = 4
                  if (chave in melhor && peso == melhor[chave] && $2 == "\"@versao\"" && tipo ~ /Padrao/ &&
                      linha[chave] ~ /Padrao/) {
                      # The new pattern after the one kept, inside its quotes.
                      padrao = $0; sub(/^[^"]*"[^"]*"[^"]*"[^"]*"[^"]*"/, "", padrao); sub(/".*$/, "", padrao)
                      antes = linha[chave]; inicio = index(antes, ", 0, 0, 0, 0, \"") + 15
                      resto = substr(antes, inicio); fim = index(resto, "\"")
                      linha[chave] = substr(antes, 1, inicio - 1) substr(resto, 1, fim - 1) "|" padrao substr(resto, fim)
                  } else if (!(chave in melhor) || peso > melhor[chave]) { melhor[chave] = peso; linha[chave] = $0 } }
                END { for (c in linha) print linha[c] }' | LC_ALL=C sort
}
# The NF-e's services still speak 3.10 with an authority whose table of services gives that version, and the roots of
# the status, the batch, the consultation and the inutilisation have no published schema of that version: they take
# it as well. A consultation's processed event and its event have a version of their layout's pattern over free
# text, which the generator writes as the text alone; its registration's, of the same pattern, takes the batch
# answer's 1.00 as well, and an event of a newer layout is taken there (and not kept).
Versoes() {
    sed -E '/^\{"(retConsStatServ|retEnviNFe|retConsSitNFe|retInutNFe)", "@versao"/{
                s/Padrao, 0, 0, 0, 0, "4\\\\.00"/Padrao, 0, 0, 0, 0, "4\\\\.00|3\\\\.10"/
                s/Codigos, 0, 0, 0, 0, "4\.00"/Codigos, 0, 0, 0, 0, "4.00|3.10"/
            }
            s/^\{"(procEventoNFe|evento)", "@versao", TipoDoLeiaute::Texto, 1, 0, 0, 0, ""\}/{"\1", "@versao", TipoDoLeiaute::Padrao, 0, 0, 0, 0, "[1-9]\\\\.[0-9]{2}"}/
            s/^\{"retEvento", "@versao", TipoDoLeiaute::Padrao, 0, 0, 0, 0, "1\\\\.00"\}/{"retEvento", "@versao", TipoDoLeiaute::Padrao, 0, 0, 0, 0, "[1-9]\\\\.[0-9]{2}"}/'
}
# A protocol's moment is the authorisation's, whose type keeps its blanks, though the consultation's own schema gives
# it XML's moment, which collapses them.
MomentoDoProtocolo() {
    sed -E 's/^(\{"infProt", "dhRecbto", TipoDoLeiaute::MomentoUTC, 0, 0, 0, 0, ""), TipoDoLeiaute::Recolhidos\}/\1}/'
}
{
    echo '// Written by tools/tipos_das_respostas.sh from the published schemas; do not edit.'
    Respostas nfe/retConsStatServ_v4.00.xsd nfe/retConsSitNFe_v4.00.xsd nfe/retEnvEvento_v1.00.xsd \
        nfe/retInutNFe_v4.00.xsd nfe/retEnviNFe_v4.00.xsd nfe/retConsReciNFe_v4.00.xsd nfe/retDistDFeInt_v1.01.xsd \
        nfe/resNFe_v1.01.xsd nfe/resEvento_v1.01.xsd nfe/retConsReciNFe_v3.10.xsd |
        grep -E '^\{"(retConsStatServ|retEnviNFe|retConsReciNFe|retConsSitNFe|retEnvEvento|retInutNFe|retDistDFeInt|loteDistDFeInt|docZip|infRec|protNFe|infProt|retCancNFe|infCanc|procEventoNFe|evento|retEvento|infEvento|infInut|resNFe|resEvento)", ' |
        PROPRIO=dhRegEvento Um | Versoes | MomentoDoProtocolo
} >"$D/tipos_das_respostas_nfe.inc"
{
    echo '// Written by tools/tipos_das_respostas.sh from the published schemas; do not edit.'
    Respostas cte/retConsReciCTe_v3.00.xsd cte/retConsSitCTe_v3.00.xsd cte/retConsStatServCTe_v3.00.xsd \
        cte/retEnviCTe_v3.00.xsd cte/retEventoCTe_v3.00.xsd cte/retInutCTe_v3.00.xsd |
        grep -E '^\{"(retConsReciCTe|retConsSitCTe|retConsStatServCte|retEnviCte|retEventoCTe|infEvento|retInutCTe|infInut|infRec|protCTe|infProt)", ' | Um
} >"$D/tipos_das_respostas_cte.inc"
