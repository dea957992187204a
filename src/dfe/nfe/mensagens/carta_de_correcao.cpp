/*
 * Turns correction letters into events, either as plain event data or written as a batch, with the
 * same rule for the conditions of use in both.
 */
#include "dfe/nfe/mensagens/carta_de_correcao.h"

namespace velvora::nfe {

// The event type is fixed here, whatever the letter's own tpEvento holds.
TInfEvento CartaDeCorrecao::ComoEvento() const
{
    return {{.id = id,
             .tpAmb = tpAmb,
             .CNPJ = CNPJ,
             .cOrgao = cOrgao,
             .dhEvento = dhEvento,
             .tpEvento = teCCe,
             .nSeqEvento = nSeqEvento},
            chNFe,
            {.versao = detEvento.versao,
             .descEvento = detEvento.descEvento,
             .xCorrecao = detEvento.xCorrecao,
             .xCondUso = CondicaoDeUso(detEvento.xCondUso)}};
}

bool TCCeNFe::GerarXML()
{
    return EscreverLote(kFamiliaNFe, [&] {
        for (CartaDeCorrecao& carta : Evento) {
            // Set before ComoEvento, which copies it into the event. The loop goes by reference,
            // so the caller's letter keeps the id.
            carta.id = IdDoEvento(teCCe, carta.chNFe, carta.nSeqEvento);
            EscreverEvento(
                "evento", kFamiliaNFe, carta.ComoEvento(),
                {.chave = carta.chNFe,
                 .orgao = carta.cOrgao,
                 .tipo = carta.tpEvento,
                 .verEvento = carta.versaoEvento,
                 .descEvento = carta.detEvento.descEvento,
                 .alertaDoId = "ID de carta de correção inválido"},
                [&] { EscreverCorrecao(carta.detEvento.xCorrecao, CondicaoDeUso(carta.detEvento.xCondUso)); });
        }
    });
}

} // namespace velvora::nfe
