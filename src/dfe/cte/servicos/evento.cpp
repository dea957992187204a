/*
 * Sends the component's events one request at a time. Executar walks atual_ through the list and
 * runs the base class's Executar for each; address, message, schema check, folder and answer all
 * work on Atual(), so atual_ must stay put during a request. The event's type picks between the
 * state's and the national service, and also the schema of its details. The answer is paired with
 * the event that was sent, and a registered one is stored joined to its request.
 */
#include "dfe/cte/servicos/evento.h"

#include "base/datas.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/chave.h"
#include "dfe/cte/componente.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

constexpr int kMatoGrosso = 51;

bool Aceito(int cStat)
{
    return cStat == 134 || cStat == 135 || cStat == 136;
}

/// The state's own service takes these; the others go to the national one.
bool EhEstadual(TdfeTpEvento tipo)
{
    return tipo == teCCe || tipo == teCancelamento || tipo == teMultiModal;
}

/// The schema of the details; none for a type that has no published one here.
std::optional<TSchemaCTe> SchemaDosDetalhes(TdfeTpEvento tipo)
{
    switch (tipo) {
    case teCCe: return schevCCeCTe;
    case teCancelamento: return schevCancCTe;
    case teEPEC: return schevEPECCTe;
    case teMultiModal: return schevRegMultimodal;
    default: return std::nullopt;
    }
}

/// The one element inside detEvento, declaring the namespace that it inherits.
QByteArray DetalhesComNameSpace(const QByteArray& evento)
{
    // Cut out of the event, the details lose the namespace declared further up, and their schema
    // would not recognise them without it.
    const std::shared_ptr<const DocumentoXml> documento = LerMensagem(evento, kFamiliaCTe).Indexado();
    QByteArray detalhes = InteriorDe(documento->Tudo().Grupo("eventoCTe").Filho("infEvento").Filho("detEvento"));
    // The first '>' ends the opening tag, which is where the declaration goes; with no details
    // indexOf gives -1 and nothing is inserted.
    const qsizetype fimDoNome = detalhes.indexOf('>');
    if (fimDoNome > 0)
        detalhes.insert(fimDoNome, QByteArray(" xmlns=\"") + kNameSpaceCTe + '"');
    return kDeclaracaoUtf8 + detalhes;
}

} // namespace

bool TCTeEnvEvento::Executar()
{
    if (eventos_.Evento.empty())
        throw EVEVaCTeException("Nenhum Evento adicionado ao Lote");
    // All results are emptied before the first request, so that events after a refusal do not show
    // a result of an earlier run.
    for (TEventoDoLote& evento : eventos_.Evento)
        evento.RetInfEvento = {};
    eventos_.idLote = idLote;
    for (atual_ = 0; atual_ < eventos_.Evento.size(); ++atual_) {
        // With three events and the second refused, the first keeps its registration and the third
        // is never sent. An accepted answer without a registration stops the batch too, as
        // RetInfEvento is then still empty.
        if (!TCTeWebService::Executar() || !Atual().RetInfEvento.Registrado())
            return false;
    }
    return true;
}

void TCTeEnvEvento::Clear()
{
    TCTeWebService::Clear();
    EventoRetorno = {};
}

void TCTeEnvEvento::DefinirURL()
{
    const TInfEvento& evento = Atual().InfEvento;
    // The layout is swapped before the message is made, because Validar names the schema after
    // Layout().
    if (!EhEstadual(evento.tpEvento))
        Adotar({Status(), LayCTeEventoAN, Descricao});
    Localizar(ModeloDaChave(evento.chCTe), ServidorDe(ExtrairUFChaveAcesso(evento.chCTe)), evento.tpAmb,
              VersaoConfigurada());
}

void TCTeEnvEvento::DefinirDadosMsg()
{
    Preparar(eventos_);
    eventos_.GerarXML(atual_);
    if (!AssinarXML(eventos_.Xml(), {"eventoCTe", "infEvento"}, "Falha ao assinar o Envio de Evento "))
        return;
    // The event goes whatever the verdict: the authority's refusal says more than the schema's.
    Msg = Validar();
}

QString TCTeEnvEvento::Validar()
{
    // The first check covers the event as a whole. The details have a schema of their own and are
    // held to it only when the first check found nothing.
    const double versao = VersaoServico.toDouble();
    const QString geral = Componente.SSL.Validar(DadosMsg, Componente.GerarNomeArqSchema(Layout(), versao)).MsgErro;
    if (!geral.isEmpty())
        return geral;
    const std::optional<TSchemaCTe> schema = SchemaDosDetalhes(Atual().InfEvento.tpEvento);
    if (!schema)
        return {};
    return Componente.SSL.Validar(DetalhesComNameSpace(DadosMsg), Componente.GerarNomeArqSchemaEvento(*schema, versao))
        .MsgErro;
}

void TCTeEnvEvento::DefinirEnvelopeSoap()
{
    // Mato Grosso's server knows the envelope only by this prefix.
    if (ConfiguracoesCTe.WebServices.UFCodigo() == kMatoGrosso) {
        // The prefix is changed for the base class's call alone and put back afterwards, so the
        // next event starts from soap12 again. For other states the later replacement leaves a
        // soap12 declaration as it is.
        SoapVersion = "soap";
        SoapEnvelopeAtributtes.replace("xmlns:soap12=", "xmlns:soap=");
    }
    TCTeWebService::DefinirEnvelopeSoap();
    SoapVersion = "soap12";
    SoapEnvelopeAtributtes.replace("xmlns:soap=", "xmlns:soap12=");
}

bool TCTeEnvEvento::LerResposta()
{
    Anotar(EventoRetorno.LerXml(Resposta()), EventoRetorno);
    // The status is the registration's own, so not even a refusal is told of an answer of another event.
    TEventoDoLote& evento = Atual();
    const EventoPedido pedido{evento.InfEvento.chCTe, evento.InfEvento.tpEvento, evento.InfEvento.nSeqEvento};
    TRetInfEvento* registro = nullptr;
    try {
        registro = EmparelharRegistros({&pedido, 1}, EventoRetorno.retEvento, &TRetInfEvento::chCTe, "chCTe").front();
    } catch (const EVEVaDFeErro& erro) {
        RecusarResposta(erro.Mensagem());
    }
    if (!Aceito(cStat))
        return false;
    if (!registro)
        return true;

    const DocumentoXml enviado(DadosMsg);
    const QByteArray recebido = std::exchange(registro->XML, {});
    if (registro->Registrado()) {
        registro->XML =
            EventoProcessado(kFamiliaCTe, VersaoServico, "eventoCTe", enviado.Tudo().Grupo("eventoCTe"), recebido);
        if (ConfiguracoesCTe.Arquivos.Salvar)
            registro->NomeArquivo = JuntarCaminho(GerarPathEvento(evento.InfEvento.CNPJ),
                                                  SomenteNumeros(evento.InfEvento.id) + "-procEventoCTe.xml");
    }
    // Kept before the file is written, so a failed write does not lose the registration.
    evento.RetInfEvento = *registro;
    if (!registro->NomeArquivo.isEmpty())
        Componente.Gravar(registro->NomeArquivo, registro->XML);
    return true;
}

QString TCTeEnvEvento::GerarPrefixoArquivo()
{
    const QString lote = QString::number(idLote);
    // Batch 7 with three events gives 7-1, 7-2 and 7-3; with one event it gives 7.
    return eventos_.Evento.size() > 1 ? lote + '-' + QString::number(atual_ + 1) : lote;
}

QString TCTeEnvEvento::GerarPathEvento(const QString& CNPJ)
{
    return Componente.GetPathEvento(Atual().InfEvento.tpEvento, CNPJ);
}

void TCTeEnvEvento::GravarCopia(const QString& nome, const QByteArray& conteudo)
{
    Componente.Gravar(nome, conteudo, GerarPathEvento(Atual().InfEvento.CNPJ));
}

QString TCTeEnvEvento::GerarMsgLog()
{
    if (EventoRetorno.retEvento.empty())
        return LogDaSituacao();
    return LogDaSituacao() +
           Preencher("Recebimento: %s \r\n", {FormatarDataHora(EventoRetorno.retEvento.front().dhRegEvento)});
}

} // namespace velvora::cte
