#include "dfe/nfe/mensagens/destinadas.h"

namespace velvora::nfe {
namespace {

ResumoDeDestinada LerResumo(const Trecho& grupo)
{
    return {ResumoDeNota::De(grupo), grupo.Atributo("NSU=").Texto(), grupo.Campo("dEmi").Data(),
            grupo.Campo("cSitConf").Codigo<TdfeSituacaoManifDest>()};
}

TresCCe LerCorrecao(const Trecho& grupo)
{
    return {.NSU = grupo.Atributo("NSU=").Texto(),
            .chNFe = grupo.Campo("chNFe").Texto(),
            .dhEvento = grupo.Campo("dhEvento").DataHora(),
            .tpEvento = grupo.Campo("tpEvento").Codigo<TdfeTpEvento>(),
            .nSeqEvento = grupo.Campo("nSeqEvento").Inteiro(),
            .descEvento = grupo.Campo("descEvento").Texto(),
            .xCorrecao = grupo.Campo("xCorrecao").Texto(),
            .tpNF = grupo.Campo("tpNF").Codigo<TdfeTipoNFe>(),
            .dhRecbto = grupo.Campo("dhRecbto").DataHora()};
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
        Gerador.wCampo(tcStr, "IP08", "ultNSU", 1, 15, Obrigatorio, ultNSU.isEmpty() ? QString("0") : ultNSU,
                       "Último NSU recebido pela Empresa");
    });
}

bool TRetConsNFeDest::LerXml(const QByteArray& xml)
{
    XML = xml;
    return Ler(xml, "retConsNFeDest", [&](const Trecho& grupo) {
        dhResp = grupo.Campo("dhResp").DataHora();
        indCont = grupo.Campo("indCont").Codigo<TdfeIndicadorContinuacao>();
        ultNSU = grupo.Campo("ultNSU").Texto();
        for (const Trecho& item : grupo.Grupos("ret"))
            ret.push_back(
                {LerResumo(item.Grupo("resNFe")), LerResumo(item.Grupo("resCanc")), LerCorrecao(item.Grupo("resCCe"))});
        if (ret.empty())
            ret.emplace_back();
    });
}

} // namespace velvora::nfe
