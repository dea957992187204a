#include "dfe/nfe/mensagens/evento.h"

#include "base/texto.h"
#include "dfe/validadores.h"

namespace velvora::nfe {

bool LoteDeEventos::EscreverLote(const std::function<void()>& eventos)
{
    return Escrever("envEvento", kFamiliaNFe, [&] {
        Gerador.wCampo(tcInt, "HP03", "idLote", 1, 15, Obrigatorio, idLote, "Numero do Lote");
        eventos();
    });
}

void LoteDeEventos::EscreverEvento(const DadosDoEvento& dados, const Identificacao& evento,
                                   const std::function<void()>& detalhes)
{
    constexpr int kTamanhoDoId = 54;
    const auto campos = [&] {
        Gerador.wAtributo("Id", dados.id);
        if (dados.id.size() < kTamanhoDoId)
            Gerador.wAlerta({"HP07", "ID", "Identificador"}, evento.alertaDoId);
        Gerador.wCampo(tcInt, "HP08", "cOrgao", 1, 2, Obrigatorio, evento.orgao, "Órgão de recepção");
        EscreverAmbiente("HP09", dados.tpAmb);
        EscreverCNPJOuCPF("HP10", "HP11", dados.CNPJ);
        EscreverChave("HP12", kFamiliaNFe, evento.chave);
        EscreverMomento({"HP13", "dhEvento", "Data do evento"}, dados.dhEvento, evento.orgao);
        Gerador.wCampo(tcInt, "HP14", "tpEvento", 6, 6, Obrigatorio, evento.tipo, "Tipo do evento");
        Gerador.wCampo(tcInt, "HP15", "nSeqEvento", 1, 2, Obrigatorio, dados.nSeqEvento, "Sequência do evento");
        Gerador.wCampo(tcStr, "HP16", "verEvento", 1, 4, Obrigatorio, evento.verEvento, "Versão do evento");
        EscreverGrupo("detEvento", [&] {
            Gerador.wAtributo("versao", Versao);
            Gerador.wCampo(tcStr, "HP19", "descEvento", 5, 60, Obrigatorio, evento.descEvento, "Descrição do evento");
            detalhes();
        });
    };
    EscreverRaiz("evento", kFamiliaNFe, [&] { EscreverGrupo("infEvento", campos); });
}

void LoteDeEventos::EscreverCorrecao(const QString& xCorrecao, const QString& xCondUso)
{
    Gerador.wCampo(tcStr, "HP20", "xCorrecao", 15, 1000, Obrigatorio, xCorrecao, "Correção");
    Gerador.wCampo(tcStr, "HP20a", "xCondUso", 1, 5000, Obrigatorio, CondicaoDeUso(xCondUso), "Condições de uso");
}

void LoteDeEventos::EscreverMomento(const Rotulo& rotulo, const QDateTime& momento, int codigoUF)
{
    const QString texto = DataHoraComFuso(momento, CodigoParaUF(codigoUF), Gerador.Opcoes.TimeZoneConf);
    Gerador.wCampo(tcStr, rotulo.ID, rotulo.Tag, 1, 50, Obrigatorio, texto, rotulo.Descricao);
}

bool TEventoNFe::GerarXML()
{
    return EscreverLote([&] {
        for (TEventoDoLote& item : Evento) {
            TInfEvento& evento = item.InfEvento;
            evento.id = IdDoEvento(evento.tpEvento, evento.chNFe, evento.nSeqEvento);
            EscreverEvento(evento,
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
    const auto protocolo = [&](const char* id) {
        Gerador.wCampo(tcStr, id, "nProt", 15, 15, Obrigatorio, detalhes.nProt, "Número do protocolo");
    };
    const auto justificativa = [&] {
        Gerador.wCampo(tcStr, "HP21", "xJust", 15, 255, Obrigatorio, detalhes.xJust, "Justificativa");
    };

    switch (evento.tpEvento) {
    case teCCe: EscreverCorrecao(detalhes.xCorrecao, detalhes.xCondUso); break;
    case teCancelamento:
        protocolo("HP20");
        justificativa();
        break;
    case teManifDestOperNaoRealizada: justificativa(); break;
    case teEPECNFe: EscreverEPEC(detalhes, SomenteNumeros(evento.chNFe).mid(20, 2).toInt() == kModeloNFe); break;
    case tePedProrrog1:
    case tePedProrrog2:
        protocolo("P19");
        EscreverItensDoPedido(detalhes.itemPedido);
        break;
    case teCanPedProrrog1:
    case teCanPedProrrog2:
        Gerador.wCampo(tcStr, "P19", "idPedidoCancelado", 54, 54, Obrigatorio, detalhes.idPedidoCancelado,
                       "Pedido a cancelar");
        protocolo("P20");
        break;
    default: break;
    }
}

void TEventoNFe::EscreverEPEC(const TDetEvento& detalhes, bool deNFe)
{
    const TDestinatario& dest = detalhes.dest;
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
        return;
    }
    if (!dest.UF.isEmpty() && !(dest.CNPJCPF.isEmpty() && dest.idEstrangeiro.isEmpty()))
        EscreverGrupo("dest", [&] { EscreverDestinatario(dest); });
    valores();
}

void TEventoNFe::EscreverDestinatario(const TDestinatario& dest)
{
    Gerador.wCampo(tcStr, "P27", "UF", 2, 2, Obrigatorio, dest.UF, "UF do destinatário");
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
