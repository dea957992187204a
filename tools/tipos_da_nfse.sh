#!/bin/sh
# Writes the NFS-e tables of types (src/dfe/nfse/tipos/) from the providers' published schemas, a folder of each
# provider under PASTA: tools/tipos_da_nfse.sh PASTA [RAIZ], into the tree at RAIZ (this repository's by default). Each
# family has the union of its providers' schemas, which the providers without a schema of their own are held to, and
# each provider with one has its own set's table.
set -e
. "$(dirname "$0")/tabela_de_tipos.sh"
D="${2:-$(cd "$(dirname "$0")/.." && pwd)}/src/dfe/nfse/tipos"
mkdir -p "$D"
cd "$1"
# Each line with the blanks of its type (brancos_dos_tipos.py); without the signatures' values (base64, which may
# break its lines), which the answers echo and no reader reads. A required text holds more than blanks.
tabela() {
    nome=$1
    shift
    Tabela --exigidos-nao-brancos "$nome" . "$@" >"$D/$nome.inc"
    sed -i -e '/{4})\*(\[A-Za-z0-9+\/\]{2}==/d' "$D/$nome.inc"
}
tabela abrasf_v1 ABRASF/nfse.xsd GINFES/tipos_v03.xsd GINFES/servico_*_v03.xsd BETHA/nfse_v01.xsd \
    ISSNET/tipos_complexos.xsd ISSNET/servico_*.xsd WEBISS/servico_*.xsd EGOVERNE/nfse.xsd SIMPLISS/nfse_3.xsd
tabela abrasf_v1_ginfes GINFES/tipos_v03.xsd GINFES/servico_*_v03.xsd
tabela abrasf_v1_betha BETHA/nfse_v01.xsd
tabela abrasf_v1_issnet ISSNET/tipos_complexos.xsd ISSNET/servico_*.xsd
tabela abrasf_v1_webiss WEBISS/servico_*.xsd
tabela abrasf_v1_curitiba EGOVERNE/nfse.xsd
tabela abrasf_v1_simpliss SIMPLISS/nfse_3.xsd
tabela abrasf_v2 ABRASF/nfse_v2_01.xsd ABRASF/nfse_v2_02.xsd ABRASF/nfse_v2_04.xsd ISSNET/nfse_v2-04.xsd \
    FIORILLI/nfse_v201.xsd BETHA/nfse_v202.xsd DSF/2.04/nfse_v2-04.xsd
tabela abrasf_v2_modelo ABRASF/nfse_v2_01.xsd ABRASF/nfse_v2_02.xsd ABRASF/nfse_v2_04.xsd
tabela abrasf_v2_fiorilli FIORILLI/nfse_v201.xsd
tabela abrasf_v2_betha BETHA/nfse_v202.xsd
tabela el EL/el-nfse.xsd
tabela issdsf DSF/Tipos.xsd DSF/Req*.xsd DSF/Retorno*.xsd DSF/ConsultaSeqRps.xsd
tabela sp PAULISTANA/Pedido*.xsd PAULISTANA/Retorno*.xsd PAULISTANA/TiposNFe_v01.xsd
tabela infisc GIF/NFSe-Infisc-v1.xsd GIF/NFSe-Infisc-SapucaiaDoSul_RS_v1.xsd
# What the families' providers write beyond the schemas here, which their readers take: the second layout's profiles
# that write the RPS's issue and the competence as moments, the first layout's that write the competence as a date
# where their schema types it as a moment, and the due dates that a first layout's provider writes
# day first; the access key of the RPS (44 digits) that Infisc's second version writes in the note's refNF, and the reason of its cancellation, a text there.
for v2 in "$D"/abrasf_v2*.inc; do
    sed -i -e '/{"Rps", "DataEmissao", TipoDoLeiaute::DataXs/s/0, 0, 0, 0/0, 0, 1, 0/' \
        -e '/{"InfDeclaracaoPrestacaoServico", "Competencia", TipoDoLeiaute::DataXs/s/0, 0, 0, 0/0, 0, 1, 0/' "$v2"
done
for v1 in "$D"/abrasf_v1*.inc; do
    sed -i -e '/"DataVencimento"/d' \
        -e 's/{"InfNfse", "Competencia", TipoDoLeiaute::MomentoXs, 0, 0, 0, 0/{"InfNfse", "Competencia", TipoDoLeiaute::DataXs, 0, 0, 1, 0/' \
        "$v1"
done
sed -i -e '/{"Id", "refNF"/d' -e '/"motCanc"/d' "$D/infisc.inc"
