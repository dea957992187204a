#!/bin/sh
# Writes the NFS-e families' tables of types (src/dfe/nfse/tipos/) from the providers' published schemas, a folder
# of each provider under PASTA: tools/tipos_da_nfse.sh PASTA
set -e
T="$(cd "$(dirname "$0")" && pwd)/tipos_dos_leiautes.py"
D="$(cd "$(dirname "$0")/.." && pwd)/src/dfe/nfse/tipos"
cd "$1"
python3 "$T" abrasf_v1 . ABRASF/nfse.xsd GINFES/tipos_v03.xsd GINFES/servico_*_v03.xsd BETHA/nfse_v01.xsd \
    ISSNET/tipos_complexos.xsd ISSNET/servico_*.xsd WEBISS/servico_*.xsd EGOVERNE/nfse.xsd SIMPLISS/nfse_3.xsd \
    >"$D/abrasf_v1.inc"
python3 "$T" abrasf_v2 . ABRASF/nfse_v2_01.xsd ABRASF/nfse_v2_02.xsd ABRASF/nfse_v2_04.xsd ISSNET/nfse_v2-04.xsd \
    FIORILLI/nfse_v201.xsd BETHA/nfse_v202.xsd DSF/2.04/nfse_v2-04.xsd >"$D/abrasf_v2.inc"
python3 "$T" el . EL/el-nfse.xsd >"$D/el.inc"
python3 "$T" issdsf . DSF/Tipos.xsd DSF/Req*.xsd DSF/Retorno*.xsd DSF/ConsultaSeqRps.xsd >"$D/issdsf.inc"
python3 "$T" sp . PAULISTANA/Pedido*.xsd PAULISTANA/Retorno*.xsd PAULISTANA/TiposNFe_v01.xsd >"$D/sp.inc"
python3 "$T" infisc . GIF/NFSe-Infisc-v1.xsd GIF/NFSe-Infisc-SapucaiaDoSul_RS_v1.xsd >"$D/infisc.inc"
# What the families' providers write beyond the schemas here, which their readers take: the second layout's profiles
# that write the RPS's issue and the competence as moments, and the due dates that a first layout's provider writes
# day first; the access key of the RPS (44 digits) that Infisc's second version writes in the note's refNF, and the reason of its cancellation, a text there.
sed -i -e '/{"Rps", "DataEmissao", TipoDoLeiaute::DataXs/s/0, 0, 0, 0/0, 0, 1, 0/' \
    -e '/{"InfDeclaracaoPrestacaoServico", "Competencia", TipoDoLeiaute::DataXs/s/0, 0, 0, 0/0, 0, 1, 0/' \
    "$D/abrasf_v2.inc"
sed -i -e '/"DataVencimento"/d' "$D/abrasf_v1.inc"
sed -i -e '/{"Id", "refNF"/d' -e '/"motCanc"/d' "$D/infisc.inc"
