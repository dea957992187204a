/*
 * Writes a batch of note events. GerarXML goes through Evento, gives each event its id and passes
 * it to EscreverEvento with a callback that writes the details. EscreverDetalhes then picks, by
 * tpEvento, which fields of the shared TDetEvento go out, and hands the larger groups to
 * EscreverEPEC and EscreverItensDoPedido. The order of the calls is the order of the elements in
 * the XML.
 */
#include "dfe/nfe/mensagens/evento.h"

#include "base/texto.h"
#include "dfe/validadores.h"

namespace velvora::nfe {

bool TEventoNFe::GerarXML()
{
    return EscreverLote(kFamiliaNFe, [&] {
        for (TEventoDoLote& item : Evento) {
            TInfEvento& evento = item.InfEvento;
            // The id is made from type, key and sequence number, so it is renewed on every call
            // and replaces whatever the caller had set. It has to be ready before EscreverEvento
            // receives the event.
            evento.id = IdDoEvento(evento.tpEvento, evento.chNFe, evento.nSeqEvento);
            EscreverEvento("evento", kFamiliaNFe, evento,
                           {.chave = evento.chNFe,
                            .orgao = evento.Orgao(),
                            .tipo = evento.TipoEvento().toInt(),
                            .verEvento = evento.versaoEvento,
                            .descEvento = evento.DescEvento(),
                            .alertaDoId = "ID de Evento inválido"},
                           [&] { EscreverDetalhes(evento); });
        }
    });
}

void TEventoNFe::EscreverDetalhes(const TInfEvento& evento)
{
    const TDetEvento& detalhes = evento.detEvento;
    // The same nProt has a different layout number in each kind of event, so the caller passes it.
    const auto protocolo = [&](const char* id) {
        Gerador.wCampo(tcStr, id, "nProt", 15, 15, Obrigatorio, detalhes.nProt, "Número do protocolo");
    };
    const auto justificativa = [&] {
        Gerador.wCampo(tcStr, "HP21", "xJust", 15, 255, Obrigatorio, detalhes.xJust, "Justificativa");
    };

    switch (evento.tpEvento) {
    case teCCe: EscreverCorrecao(detalhes.xCorrecao, CondicaoDeUso(detalhes.xCondUso)); break;
    case teCancelamento:
        protocolo("HP20");
        justificativa();
        break;
    case teManifDestOperNaoRealizada: justificativa(); break;
    // A key starts with two digits of state, four of year and month and fourteen of CNPJ, so the
    // model is the two digits at offset 20: 55 is an NF-e and 65 an NFC-e. Non-digits are dropped
    // first because a prefix would shift that offset.
    case teEPECNFe: EscreverEPEC(detalhes, SomenteNumeros(evento.chNFe).mid(20, 2).toInt() == kModeloNFe); break;
    case tePedProrrog1:
    case tePedProrrog2:
        protocolo("P19");
        EscreverItensDoPedido(detalhes.itemPedido);
        break;
    case teCanPedProrrog1:
    case teCanPedProrrog2:
        // This is the id of the event to cancel: "ID", six digits of type, 44 of key and two of
        // sequence make 54 characters.
        Gerador.wCampo(tcStr, "P19", "idPedidoCancelado", 54, 54, Obrigatorio, detalhes.idPedidoCancelado,
                       "Pedido a cancelar");
        protocolo("P20");
        break;
    // Other types add no fields here; their description was already given to EscreverEvento.
    default: break;
    }
}

void TEventoNFe::EscreverEPEC(const TDetEvento& detalhes, bool deNFe)
{
    const TDestinatario& dest = detalhes.dest;
    // Shared because the place of these amounts depends on the model: inside dest for an NF-e,
    // after it otherwise.
    const auto valores = [&] {
        Gerador.wCampo(tcDe2, "P32", "vNF", 1, 15, Obrigatorio, detalhes.vNF, "Valor Total do DF-e");
        Gerador.wCampo(tcDe2, "P33", "vICMS", 1, 15, Obrigatorio, detalhes.vICMS, "Valor do ICMS");
    };

    Gerador.wCampo(tcInt, "P20", "cOrgaoAutor", 1, 2, Obrigatorio, detalhes.cOrgaoAutor, "Órgão do autor");
    Gerador.wCampo(tcStr, "P21", "tpAutor", 1, 1, Obrigatorio, detalhes.tpAutor, "Tipo do autor");
    Gerador.wCampo(tcStr, "P22", "verAplic", 1, 20, Obrigatorio, detalhes.verAplic, "Versão do aplicativo");
    EscreverMomento({"P23", "dhEmi", "Data de emissão"}, detalhes.dhEmi, detalhes.cOrgaoAutor);
    Gerador.wCampo(tcStr, "P24", "tpNF", 1, 1, Obrigatorio, detalhes.tpNF, "Tipo de operação");
    Gerador.wCampo(tcStr, "P25", "IE", 2, 14, Obrigatorio, detalhes.IE, "Inscrição Estadual do emitente");

    if (deNFe) {
        EscreverGrupo("dest", [&] {
            EscreverDestinatario(dest);
            Gerador.wCampo(tcStr, "P31", "IE", 2, 14, Opcional, dest.IE, "Inscrição Estadual do destinatário");
            valores();
            Gerador.wCampo(tcDe2, "P34", "vST", 1, 15, Obrigatorio, detalhes.vST,
                           "Valor TOTAL Icms substituição Tributária");
        });
        // The amounts are already written inside dest, and going on would write them a second
        // time.
        return;
    }
    // Outside an NF-e the recipient is optional: a UF of "SP" with neither CNPJ, CPF nor foreign
    // document writes no dest at all.
    if (!dest.UF.isEmpty() && !(dest.CNPJCPF.isEmpty() && dest.idEstrangeiro.isEmpty()))
        EscreverGrupo("dest", [&] { EscreverDestinatario(dest); });
    valores();
}

void TEventoNFe::EscreverDestinatario(const TDestinatario& dest)
{
    Gerador.wCampo(tcStr, "P27", "UF", 2, 2, Obrigatorio, dest.UF, "UF do destinatário");
    // UF "EX" comes here even without a document, so the obligatory field checked is idEstrangeiro
    // and not a CNPJ. A filled idEstrangeiro also wins over CNPJCPF.
    if (!dest.idEstrangeiro.isEmpty() || dest.UF == "EX")
        Gerador.wCampo(tcStr, "P30", "idEstrangeiro", 5, 20, Obrigatorio, dest.idEstrangeiro,
                       "Documento do estrangeiro");
    else
        EscreverCNPJOuCPF("P28", "P29", dest.CNPJCPF);
}

void TEventoNFe::EscreverItensDoPedido(const std::vector<TitemPedido>& itens)
{
    for (const TitemPedido& item : itens) {
        EscreverGrupo("itemPedido", [&] {
            Gerador.wAtributo("numItem", item.numItem);
            Gerador.wCampo(tcDe2, "P22", "qtdeItem", 1, 15, Obrigatorio, item.qtdeItem, "Quantidade do item");
        });
    }
}

} // namespace velvora::nfe
