/*
 * Sends the component's batch of events and gives each event its own answer. The first event
 * settles the address, then the batch is written, signed and checked against the schema. When the
 * answer comes, its records are paired with the events sent, and each registered one is joined to
 * its signed event and saved if the configuration says so. The batch is held by reference, so the
 * answers land in the caller's own events.
 */
#include "dfe/nfe/servicos/evento.h"

#include "base/datas.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/chave.h"
#include "dfe/nfe/componente.h"

namespace velvora::nfe {
namespace {

/// Every other type goes to the national environment.
bool EhEstadual(TdfeTpEvento tipo)
{
    constexpr std::array kEstaduais{teCCe,         teCancelamento,   tePedProrrog1,
                                    tePedProrrog2, teCanPedProrrog1, teCanPedProrrog2};
    return std::ranges::find(kEstaduais, tipo) != kEstaduais.end();
}

/// Each event's answer, or null; an answer of another event is refused.
std::vector<TRetInfEvento*> Emparelhar(const std::deque<TEventoDoLote>& eventos, std::vector<TRetInfEvento>& registros)
{
    // Kept in the order of the batch, so that result i belongs to event i. The sequence number
    // tells apart two events of the same type for the same note.
    std::vector<EventoPedido> pedidos;
    pedidos.reserve(eventos.size());
    for (const TEventoDoLote& evento : eventos)
        pedidos.push_back({evento.InfEvento.chNFe, evento.InfEvento.tpEvento, evento.InfEvento.nSeqEvento});
    return EmparelharRegistros(pedidos, registros, &TRetInfEvento::chNFe, "chNFe");
}

} // namespace

void TNFeEnvEvento::Clear()
{
    TNFeWebService::Clear();
    EventoRetorno = {};
    // Only the answers are wiped; the events are the request and must survive until it is written.
    for (TEventoDoLote& evento : lote_.Evento)
        evento.RetInfEvento = {};
}

void TNFeEnvEvento::DefinirURL()
{
    if (lote_.Evento.empty())
        throw EVEVaNFeException("Nenhum Evento adicionado ao Lote");
    const TInfEvento& primeiro = lote_.Evento.front().InfEvento;

    Destino destino = DestinoConfigurado(Componente.ServidorDe(SiglaUF(ExtrairUFChaveAcesso(primeiro.chNFe))));
    destino.modelo = DoCodigo<TdfeModeloDF>(ExtrairModeloChaveAcesso(primeiro.chNFe));
    destino.ambiente = primeiro.tpAmb;
    if (!EhEstadual(primeiro.tpEvento)) {
        // Only the layout changes. A correction letter for a key that begins with 35 stays with
        // that state's server, while a type outside the list above goes to the national one.
        Adotar({Status(), LayNFeEventoAN, Descricao});
        destino.uf = kAmbienteNacional;
    }
    Localizar(destino);
}

QByteArray TNFeEnvEvento::EscreverLote()
{
    Preparar(lote_);
    lote_.idLote = idLote;
    // Overrides what each event held, so that the whole batch names one environment.
    for (TEventoDoLote& evento : lote_.Evento)
        evento.InfEvento.tpAmb = tpAmb;
    lote_.GerarXML();
    return lote_.Xml();
}

void TNFeEnvEvento::DefinirDadosMsg()
{
    if (!AssinarCadaUm(EscreverLote(), "envEvento", {"evento", "infEvento"}, "Falha ao assinar o Envio de Evento "))
        return;

    // The batch goes whatever the verdict: the authority's refusal says more than the schema's.
    Msg = Componente.SSL.Validar(DadosMsg, Componente.GerarNomeArqSchema(Layout(), VersaoServico.toDouble())).MsgErro;
}

bool TNFeEnvEvento::LerResposta()
{
    Anotar(EventoRetorno.LerXml(Resposta()), EventoRetorno);
    if (cStat != kLoteDeEventosProcessado)
        return false;

    // The signed events are cut from the text that was sent, not written again, since a signature
    // holds only for the content it was made over.
    const DocumentoXml enviado(DadosMsg);
    const std::vector<Trecho> assinados = enviado.Tudo().Grupos("evento");
    std::vector<TRetInfEvento*> registros;
    try {
        // All pairing is done before the first event is stored, so a refused answer stores none.
        registros = Emparelhar(lote_.Evento, EventoRetorno.retEvento);
    } catch (const EVEVaDFeErro& erro) {
        RecusarResposta(erro.Mensagem());
    }
    for (size_t i = 0; i < registros.size(); ++i) {
        // An event without a record keeps the blank answer that Clear gave it.
        if (registros[i])
            Registrar(lote_.Evento[i], assinados.at(i), *registros[i]);
    }
    return true;
}

void TNFeEnvEvento::Registrar(TEventoDoLote& evento, const Trecho& assinado, TRetInfEvento& registro)
{
    // Takes the received XML out, so that an event that was not registered ends up with none.
    const QByteArray recebido = std::exchange(registro.XML, {});
    if (registro.Registrado()) {
        registro.XML = EventoProcessado(kFamiliaNFe, VersaoServico, "evento", assinado, recebido);
        if (ConfiguracoesNFe.Arquivos.Salvar)
            registro.NomeArquivo = JuntarCaminho(GerarPathEvento(evento.InfEvento.CNPJ),
                                                 SomenteNumeros(evento.InfEvento.id) + "-procEventoNFe.xml");
    }
    // Copied only now, when the XML and file name are set, so that EventoRetorno and the batch
    // agree.
    evento.RetInfEvento = registro;
    if (!registro.NomeArquivo.isEmpty())
        Componente.Gravar(registro.NomeArquivo, registro.XML);
}

QString TNFeEnvEvento::GerarPathEvento(const QString& CNPJ)
{
    return Componente.GetPathEvento(lote_.Evento.front().InfEvento.tpEvento, CNPJ);
}

void TNFeEnvEvento::GravarCopia(const QString& nome, const QByteArray& conteudo)
{
    Componente.Gravar(nome, conteudo, GerarPathEvento(lote_.Evento.front().InfEvento.CNPJ));
}

QString TNFeEnvEvento::GerarMsgLog()
{
    if (EventoRetorno.retEvento.empty())
        return LogDaSituacao();
    return LogDaSituacao() +
           Preencher("Recebimento: %s \r\n", {FormatarDataHora(EventoRetorno.retEvento.front().dhRegEvento)});
}

} // namespace velvora::nfe
