/*
 * Asks for the notes issued to a company and reads the answer into summaries. GerarXML sends the
 * last NSU already received, and LerXml brings back a new ultNSU with indCont, which tells about
 * continuation, so a caller can carry ultNSU from one answer into the next request. Each ret of
 * the answer becomes one ItemDestinado through LerResumo, which serves notes and cancellations
 * alike, and LerCorrecao.
 */
#include "dfe/nfe/mensagens/destinadas.h"

#include "dfe/mensagens/campos_do_grupo.h"

namespace velvora::nfe {
namespace {

ResumoDeDestinada LerResumo(const Trecho& grupo)
{
    const CamposDoGrupo campos(grupo);
    // The NSU is an attribute of the group itself, while the other values are child elements.
    return {ResumoDeNota::De(grupo), grupo.Atributo("NSU=").Texto(), campos.Data("dEmi").date(),
            campos.Codigo<TdfeSituacaoManifDest>("cSitConf")};
}

TresCCe LerCorrecao(const Trecho& grupo)
{
    const CamposDoGrupo campos(grupo);
    return {.NSU = grupo.Atributo("NSU=").Texto(),
            .chNFe = campos.Texto("chNFe"),
            .dhEvento = campos.DataHora("dhEvento"),
            .tpEvento = campos.Codigo<TdfeTpEvento>("tpEvento"),
            .nSeqEvento = campos.Inteiro("nSeqEvento"),
            .descEvento = campos.Texto("descEvento"),
            .xCorrecao = campos.Texto("xCorrecao"),
            .tpNF = campos.Codigo<TdfeTipoNFe>("tpNF"),
            .dhRecbto = campos.DataHora("dhRecbto")};
}

} // namespace

bool TConsNFeDest::GerarXML()
{
    return Escrever("consNFeDest", kFamiliaNFe, [&] {
        EscreverAmbiente("IP03");
        EscreverServico("IP04", "CONSULTAR NFE DEST");
        EscreverCNPJ("IP05", CNPJ);
        Gerador.wCampo(tcStr, "IP06", "indNFe", 1, 1, Obrigatorio, indNFe, "Indicador de NF-e consultada");
        Gerador.wCampo(tcStr, "IP07", "indEmi", 1, 1, Obrigatorio, indEmi, "Indicador do Emissor da NF-e");
        // The field is obligatory, so a first query, with no NSU yet, sends "0".
        Gerador.wCampo(tcStr, "IP08", "ultNSU", 1, 15, Obrigatorio, ultNSU.isEmpty() ? QString("0") : ultNSU,
                       "Último NSU recebido pela Empresa");
    });
}

bool TRetConsNFeDest::LerXml(const QByteArray& xml)
{
    // Kept before the reading starts, so the raw answer is there even when LerXml fails.
    XML = xml;
    return Ler(xml, kFamiliaNFe, "retConsNFeDest", [&](const Trecho& grupo) {
        const CamposDoGrupo campos(grupo);
        dhResp = campos.DataHora("dhResp");
        indCont = campos.Codigo<TdfeIndicadorContinuacao>("indCont");
        ultNSU = campos.Texto("ultNSU");
        for (const Trecho& item : grupo.Filhos("ret")) {
            const CamposDoGrupo documento(item);
            // All three are read without asking which one came, so a caller has to look at their
            // contents to tell.
            ret.push_back({LerResumo(documento.Filho("resNFe")), LerResumo(documento.Filho("resCanc")),
                           LerCorrecao(documento.Filho("resCCe"))});
        }
        // Callers may read ret[0] after a good reading, but a size of one does not prove that a
        // document came.
        if (ret.empty())
            ret.emplace_back();
    });
}

} // namespace velvora::nfe
