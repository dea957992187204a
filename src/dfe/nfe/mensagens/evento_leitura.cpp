/*
 * Reads events and their registrations back from XML. TRetEventoNFe::Ler does the main work, for
 * four shapes of document: a processed event, a lone event, the answer to a batch and a lone
 * registration. LerXml reaches it through Tentar, while TEventoNFe::LerXMLFromString passes the
 * text through dfe::LerMensagem, calls it on a temporary object and then adds the result to the
 * batch.
 */
#include "dfe/nfe/mensagens/evento.h"

#include "base/arquivos.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/texto_de_documentos.h"

namespace velvora::nfe {
namespace {

TDetEvento LerDetalhes(const Trecho& grupo)
{
    const CamposDoGrupo campos(grupo);
    const Trecho doDestinatario = campos.Filho("dest");
    const CamposDoGrupo dest(doDestinatario);
    // An NF-e has the amounts inside dest, and an NFC-e after it: each read in the group that holds it.
    const CamposDoGrupo& valores = doDestinatario.Filho("vNF") ? dest : campos;
    // One reading serves every type of event. xCondUso gets the legal text when the field is
    // absent, so a filled xCondUso does not prove that the event is a correction letter.
    return {.versao = grupo.Atributo("versao").Texto(),
            .descEvento = campos.Texto("descEvento"),
            .xCorrecao = campos.Texto("xCorrecao"),
            .xCondUso = CondicaoDeUso(campos.Texto("xCondUso")),
            .nProt = campos.Texto("nProt"),
            .xJust = campos.Texto("xJust"),
            .cOrgaoAutor = campos.Inteiro("cOrgaoAutor"),
            .tpAutor = campos.Codigo<TdfeTipoAutor>("tpAutor"),
            .verAplic = campos.Texto("verAplic"),
            .dhEmi = campos.DataHora("dhEmi"),
            .tpNF = campos.Codigo<TdfeTipoNFe>("tpNF"),
            .IE = campos.Texto("IE"),
            .dest = {dest.Texto("UF"), dest.CNPJCPF(), dest.Texto("idEstrangeiro"), dest.Texto("IE")},
            .vNF = valores.Moeda("vNF"),
            .vICMS = valores.Moeda("vICMS"),
            .vST = valores.Moeda("vST")};
}

} // namespace

void TInfEvento::Ler(const Trecho& infEvento)
{
    const CamposDoGrupo campos(infEvento);
    chNFe = campos.Texto("chNFe");
    DadosDoEvento::Ler(infEvento);
    detEvento = LerDetalhes(campos.Exigido("detEvento"));
}

void TRetInfEvento::Ler(const Trecho& infEvento)
{
    RegistroDoEvento::Ler(infEvento, "chNFe");
    chNFe = CamposDoGrupo(infEvento).Texto("chNFe");
    for (const Trecho& pendente : infEvento.Filhos("chNFePend"))
        chNFePend << pendente.Interior().Texto();
}

bool TRetEventoNFe::LerXml(const QByteArray& xml)
{
    return Tentar(xml, kFamiliaNFe, [&](const Trecho& documento) { return Ler(documento); });
}

bool TRetEventoNFe::Ler(const Trecho& documento)
{
    // A processed event has one event and one registration, each with its one infEvento.
    const Trecho processado = documento.Grupo("procEventoNFe");
    // PartesDoEventoProcessado already gives the inner infEvento of both halves, whereas a lone
    // event still has to be opened to reach its own.
    const PartesDoEvento partes = processado ? PartesDoEventoProcessado(processado, "evento") : PartesDoEvento{};
    const Trecho sozinho = processado ? Trecho() : documento.Grupo("evento");
    if (const Trecho evento = processado ? partes.evento : CamposDoGrupo(sozinho).Filho("infEvento"))
        InfEvento.Ler(evento);
    else if (sozinho)
        throw EVEVaDFeErro(GrupoQueFalta(sozinho, "infEvento"));

    const Trecho lote = documento.Grupo("retEnvEvento");
    const Trecho grupo = lote ? lote : documento.Grupo("retEvento");
    // False means that no answer was found, not that nothing was read: for a lone event InfEvento
    // is already filled, and LerXMLFromString relies on that.
    if (!grupo)
        return false;
    // A batch's answer holds its status; a registration alone holds it, and its authority, inside its infEvento.
    const CamposDoGrupo campos(grupo);
    const Trecho registro = lote ? Trecho() : processado ? partes.registro : campos.Exigido("infEvento");
    if (lote) {
        LerCabecalhoDaResposta(grupo);
    } else {
        LerCabecalho(registro);
        // The version is an attribute of retEvento, outside the infEvento that gave the rest of
        // the header.
        versao = grupo.Atributo("versao").Texto();
    }
    const CamposDoGrupo doCabecalho(lote ? grupo : registro);
    idLote = doCabecalho.Longo("idLote");
    cOrgao = doCabecalho.Inteiro("cOrgao");
    if (!lote)
        retEvento.emplace_back().Ler(registro);
    // Without a batch, lote is empty and this loop adds nothing, so retEvento keeps the single
    // registration added above. With a batch it gets one entry for each retEvento, in document
    // order.
    for (const Trecho& registro : lote.Filhos("retEvento"))
        retEvento.emplace_back().Ler(CamposDoGrupo(registro).Exigido("infEvento"));
    return true;
}

bool TEventoNFe::LerXML(const QString& CaminhoArquivo)
{
    return LerXMLFromString(LerArquivo(CaminhoArquivo));
}

bool TEventoNFe::LerXMLFromString(const QByteArray& xml)
{
    // Filled apart from the batch, so an exception while reading leaves Evento as it was.
    TRetEventoNFe documento;
    // An event from outside passes the gate that a note does.
    const std::shared_ptr<const DocumentoXml> lido = dfe::LerMensagem(xml, kFamiliaNFe).Indexado();
    const bool comResposta = documento.Ler(lido->Tudo());
    // The authority read from the text gives way to the one that Orgao() works out for the note's
    // key.
    documento.InfEvento.cOrgao = documento.InfEvento.Orgao();
    // The event is added with or without an answer; without one, its RetInfEvento is empty. Of
    // several registrations the first is kept. Earlier events stay, so repeated calls build up one
    // batch.
    Evento.push_back({documento.InfEvento, documento.retEvento.empty() ? TRetInfEvento() : documento.retEvento[0]});
    return comResposta;
}

} // namespace velvora::nfe
