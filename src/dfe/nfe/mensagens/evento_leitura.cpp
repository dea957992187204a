#include "dfe/nfe/mensagens/evento.h"

#include "base/arquivos.h"
#include "dfe/texto_de_documentos.h"

namespace velvora::nfe {
namespace {

TDetEvento LerDetalhes(const Trecho& grupo)
{
    const Trecho dest = grupo.Grupo("dest");
    return {.versao = grupo.Atributo("versao").Texto(),
            .descEvento = grupo.Campo("descEvento").Texto(),
            .xCorrecao = grupo.Campo("xCorrecao").Texto(),
            .xCondUso = CondicaoDeUso(grupo.Campo("xCondUso").Texto()),
            .nProt = grupo.Campo("nProt").Texto(),
            .xJust = grupo.Campo("xJust").Texto(),
            .cOrgaoAutor = grupo.Campo("cOrgaoAutor").Inteiro(),
            .tpAutor = grupo.Campo("tpAutor").Codigo<TdfeTipoAutor>(),
            .verAplic = grupo.Campo("verAplic").Texto(),
            .dhEmi = grupo.Campo("dhEmi").DataHora(),
            .tpNF = grupo.Campo("tpNF").Codigo<TdfeTipoNFe>(),
            .IE = grupo.Campo("IE").Texto(),
            .dest = {dest.Campo("UF").Texto(), dest.CampoCNPJCPF(), dest.Campo("idEstrangeiro").Texto(),
                     dest.Campo("IE").Texto()},
            // An NF-e has these inside dest, and an NFC-e after it.
            .vNF = grupo.Campo("vNF").Moeda(),
            .vICMS = grupo.Campo("vICMS").Moeda(),
            .vST = grupo.Campo("vST").Moeda()};
}

} // namespace

void TInfEvento::Ler(const Trecho& infEvento)
{
    chNFe = infEvento.Campo("chNFe").Texto();
    DadosDoEvento::Ler(infEvento);
    detEvento = LerDetalhes(infEvento.Grupo("detEvento"));
}

void TRetInfEvento::Ler(const Trecho& infEvento)
{
    RegistroDoEvento::Ler(infEvento);
    chNFe = infEvento.Campo("chNFe").Texto();
    for (const Trecho& pendente : infEvento.Grupos("chNFePend"))
        chNFePend << pendente.Interior().Texto();
}

bool TRetEventoNFe::LerXml(const QByteArray& xml)
{
    return TentarLer(xml, [&](const Trecho& documento) { return Ler(documento); });
}

bool TRetEventoNFe::Ler(const Trecho& documento)
{
    if (const Trecho infEvento = documento.Grupo("evento").Grupo("infEvento"))
        InfEvento.Ler(infEvento);

    const Trecho lote = documento.Grupo("retEnvEvento");
    const Trecho grupo = lote ? lote : documento.Grupo("retEvento");
    if (!grupo)
        return false;
    LerCabecalho(grupo);
    idLote = grupo.Campo("idLote").Inteiro();
    cOrgao = grupo.Campo("cOrgao").Inteiro();
    for (const Trecho& infEvento : grupo.Grupos("infEvento"))
        retEvento.emplace_back().Ler(infEvento);
    return true;
}

bool TEventoNFe::LerXML(const QString& CaminhoArquivo)
{
    return LerXMLFromString(LerArquivo(CaminhoArquivo));
}

bool TEventoNFe::LerXMLFromString(const QByteArray& xml)
{
    TRetEventoNFe documento;
    // An event from outside passes the gate that a note does.
    const std::shared_ptr<const DocumentoXml> lido = dfe::LerMensagem(xml, kFamiliaNFe).Indexado();
    const bool comResposta = documento.Ler(lido->Tudo());
    documento.InfEvento.cOrgao = documento.InfEvento.Orgao();
    Evento.push_back({documento.InfEvento, documento.retEvento.empty() ? TRetInfEvento() : documento.retEvento[0]});
    return comResposta;
}

} // namespace velvora::nfe
