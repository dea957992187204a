/*
 * Sends the note list as one batch and, when the result is not given at once, asks for it later by
 * receipt. Sending ends in one of two ways: a ruling is kept in respostaSincrona_ and applied to
 * its note, or a queued batch leaves Recibo, dhRecbto and TMed for the later query. TNFeRecibo
 * asks a single time and leaves the notes alone; TNFeRetRecepcao repeats the question and writes
 * the protocols into Componente.NotasFiscais, the list that the batch was built from.
 */
#include "dfe/nfe/servicos/autorizacao.h"

#include "base/datas.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/servicos/protocolo.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/xml/namespaces.h"

namespace velvora::nfe {
namespace {

constexpr qsizetype kKbyte = 1024;
constexpr qsizetype kMaiorLote = 500 * kKbyte;

} // namespace

void ServicoDeLote::LocalizarPelaNota(const LinhaDeServico& recepcao, const LinhaDeServico& autorizacao)
{
    // With an empty list the configured destination and the present cUF are kept, which lets a
    // receipt be queried with no notes loaded.
    Destino destino = DestinoConfigurado({});
    if (!Componente.NotasFiscais.empty()) {
        const TNFe& nota = Componente.NotasFiscais[0].NFe;
        // Stops before any address is looked up, so that a note of one environment is not sent to
        // the other.
        if (nota.Ide.tpAmb != destino.ambiente)
            throw EVEVaNFeException(
                "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
        destino.modelo = nota.Ide.modelo == kModeloNFCe ? moNFCe : moNFe;
        destino.versao = nota.infNFe.Versao;
        // Has to come before the server and the row are chosen, as both go by this state.
        cUF = nota.Ide.cUF;
    }
    destino.uf = Componente.ServidorDe(SiglaUF(cUF));
    Adotar(EhAutorizacao(DblToVersaoDF(destino.versao), destino.modelo, cUF) ? autorizacao : recepcao);
    Localizar(destino);
}

void TNFeRecepcao::Clear()
{
    TNFeWebService::Clear();
    Recibo.clear();
    dhRecbto = {};
    TMed = 0;
    // A ruling left over from the last batch would make AguardaRetorno deny that a newly queued
    // one is pending.
    respostaSincrona_.reset();
}

bool TNFeRecepcao::ConfiguracaoAdmiteSincrono() const
{
    return ConfiguracoesNFe.Geral.ModeloDF == moNFCe || ConfiguracoesNFe.Geral.VersaoDF == ve310;
}

void TNFeRecepcao::DefinirDadosMsg()
{
    // Lote can be set freely from outside, so it is escaped before it enters the XML.
    DadosMsg = QString(R"(<enviNFe xmlns="%1" versao="%2"><idLote>%3</idLote>)")
                   .arg(kNameSpaceNFe, VersaoServico, EscaparXml(Lote))
                   .toUtf8();
    // Where neither the layout nor the configuration admits a synchronous answer, the element is
    // left out altogether, not sent as 0.
    if (Layout() == LayNfeAutorizacao || ConfiguracaoAdmiteSincrono())
        DadosMsg += Sincrono ? "<indSinc>1</indSinc>" : "<indSinc>0</indSinc>";
    for (NotaFiscal& nota : Componente.NotasFiscais)
        DadosMsg += ElementoNFe(nota.XMLAssinado());
    DadosMsg += "</enviNFe>";

    // Measured on the finished UTF-8 message, envelope included: 500 * 1024 = 512000 bytes pass
    // and 512001 do not.
    if (DadosMsg.size() > kMaiorLote)
        Componente.GerarException(QString("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: %1 Kbytes")
                                      .arg(DadosMsg.size() / kKbyte));
}

bool TNFeRecepcao::LerResposta()
{
    const QByteArray resposta = Resposta();
    if (Sincrono && ConfiguracaoAdmiteSincrono()) {
        // The answer is read once, as the answer that its root says it is.
        const QByteArray raiz = RaizDoDocumento(resposta).nome;
        const bool doLote = raiz == "retEnviNFe" || raiz == "retConsReciNFe";
        TRetConsSitNFe retorno;
        Anotar(doLote ? retorno.LerXml(resposta, raiz.toStdString()) : retorno.LerXml(resposta), retorno);
        // A server may queue a batch that it was asked to answer at once.
        if (cStat != kLoteRecebido)
            return AplicarRespostaSincrona(respostaSincrona_.emplace(retorno));
    }

    // Reached by a batch sent as asynchronous, and by a synchronous one that was queued. The
    // latter is read a second time, now for its receipt, and respostaSincrona_ stays empty so that
    // AguardaRetorno holds.
    TretEnvNFe retorno;
    Anotar(retorno.LerXml(resposta), retorno);
    Recibo = retorno.infRec.nRec;
    dhRecbto = retorno.infRec.dhRecbto;
    TMed = retorno.infRec.tMed;
    return cStat == kLoteRecebido;
}

bool TNFeRecepcao::AplicarRespostaSincrona(const TRetConsSitNFe& retorno)
{
    const TProcNFe& protocolo = retorno.protNFe;
    Recibo = retorno.nRec;
    dhRecbto = retorno.dhRecbto;
    // The note's own status replaces the batch's when there is one; zero means that no protocol
    // came.
    if (protocolo.cStat > 0)
        cStat = protocolo.cStat;
    if (!protocolo.xMotivo.isEmpty())
        Msg = xMotivo = protocolo.xMotivo;
    // Tests the status inside retorno, because cStat may by now be the note's. On false no note
    // has been changed.
    if (retorno.cStat != kLoteProcessado || !CstatProcessado(protocolo.cStat))
        return false;

    // A copy, so that the environment and application version of the outer answer can be filled in
    // while the answer kept stays as received.
    TProcNFe daNota = protocolo;
    daNota.tpAmb = retorno.tpAmb;
    daNota.verAplic = retorno.verAplic;
    if (!AplicarProtocolo(Componente, daNota, VersaoServico))
        RecusarResposta("O protocolo recebido não é de nenhuma nota do lote.");
    return true;
}

void TNFeRecepcao::SalvarResposta()
{
    // "pro-rec" is left for the result of a batch that is still to be asked for.
    if (Sincrono && !AguardaRetorno())
        Descricao.ArqResp = SomenteNumeros(Recibo).isEmpty() ? "pro-lot" : "pro-rec";
    TNFeWebService::SalvarResposta();
}

QString TNFeRecepcao::GerarPrefixoArquivo()
{
    const QString recibo = SomenteNumeros(Recibo);
    // Goes with the choice in SalvarResposta: an immediate answer is filed under its receipt if it
    // has one, and anything else under the batch number.
    return respostaSincrona_ && !recibo.isEmpty() ? recibo : Lote.trimmed();
}

QString TNFeRecepcao::GerarMsgLog()
{
    if (respostaSincrona_)
        return LogDaSituacao() + Preencher("UF: %s \r\ndhRecbto: %s \r\nchNFe: %s \r\n",
                                           {CodigoParaUF(cUF), FormatarDataHora(dhRecbto), respostaSincrona_->chNfe});
    return LogDaSituacao() + Preencher("UF: %s \r\nRecibo: %s \r\nRecebimento: %s \r\nTempo Médio: %s \r\n",
                                       {CodigoParaUF(cUF), Recibo, FormatarDataHora(dhRecbto), TMed});
}

TNFeRecibo::TNFeRecibo(TVEVaNFe& dono, const char* nome, TStatusVEVaNFe status)
    : ServicoDeLote(dono, catalogo::kRetRecepcao), nome_(nome), status_(status)
{
    // Replaces the row given to the base, which was built before nome_ and status_ had their
    // values.
    Adotar(Propria(catalogo::kRetRecepcao));
}

// Works on its own copy, so the shared catalogue row keeps its name and status.
LinhaDeServico TNFeRecibo::Propria(LinhaDeServico linha) const
{
    linha.Status = status_;
    linha.Descricao.Nome = nome_;
    return linha;
}

void TNFeRecibo::Clear()
{
    TNFeWebService::Clear();
    NFeRetorno = {};
    cMsg = 0;
    xMsg.clear();
}

void TNFeRecibo::DefinirURL()
{
    LocalizarPelaNota(Propria(catalogo::kRetRecepcao), Propria(catalogo::kRetAutorizacao));
}

void TNFeRecibo::DefinirDadosMsg()
{
    TConsReciNFe pedido;
    Preparar(pedido);
    pedido.nRec = Recibo;
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

bool TNFeRecibo::LerResposta()
{
    // Set before reading, so that the reader knows which receipt was asked for and can report a
    // different one in OutroRecibo.
    NFeRetorno.reciboConsultado = Recibo.trimmed();
    const bool lido = NFeRetorno.LerXML(Resposta());
    // Refused before Anotar, so the status of another batch is not recorded as this one's.
    if (!NFeRetorno.OutroRecibo.isEmpty())
        RecusarResposta("A resposta do servidor é de outro recibo: " + NFeRetorno.OutroRecibo + '.');
    Anotar(lido, NFeRetorno);
    cMsg = NFeRetorno.cMsg;
    xMsg = NFeRetorno.xMsg;
    return cStat == kLoteProcessado;
}

QString TNFeRecibo::GerarMsgLog()
{
    return Preencher("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                     "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\n",
                     {versao, tpAmb, verAplic, NFeRetorno.nRec, cStat, xMotivo, CodigoParaUF(cUF)});
}

bool TNFeRetRecepcao::Executar()
{
    Componente.SetStatus(stNFeRetRecepcao);
    bool processado = false;
    try {
        // The function returns true to be called again, which it does while the batch is in
        // processing; processado keeps the outcome of the last query.
        AguardarOLote(ConfiguracoesNFe.WebServices, Componente.Externo.relogio, [&] {
            processado = TNFeRecibo::Executar();
            return cStat == kLoteEmProcessamento;
        });
    } catch (...) {
        // FinalizarServico is empty in this class, so the status has to be put back here on
        // failure too.
        Componente.SetStatus(stIdle);
        throw;
    }
    Componente.SetStatus(stIdle);
    return processado && TratarRespostaFinal();
}

/// What the last answer said of a note must not pass for the result of this batch.
void TNFeRetRecepcao::Clear()
{
    // Must run before the base clears NFeRetorno, which is the only record of the notes that the
    // last answer touched. Only their tpAmb survives.
    for (const TProcNFe& anterior : NFeRetorno.ProtNFe) {
        for (NotaFiscal& nota : Componente.NotasFiscais) {
            if (nota.NumID() == SomenteNumeros(anterior.chNFe))
                nota.NFe.procNFe = {.tpAmb = nota.NFe.procNFe.tpAmb};
        }
    }
    TNFeRecibo::Clear();
}

bool TNFeRetRecepcao::TratarRespostaFinal()
{
    for (const TProcNFe& protocolo : NFeRetorno.ProtNFe)
        AplicarProtocolo(Componente, protocolo, VersaoServico);

    if (!NFeRetorno.ProtNFe.empty()) {
        const TProcNFe& primeiro = NFeRetorno.ProtNFe.front();
        // The first protocol stands for the whole batch, so after success cStat holds a note's
        // status and no longer that of the batch.
        Msg = xMotivo = primeiro.xMotivo;
        ChaveNFe = primeiro.chNFe;
        Protocolo = primeiro.nProt;
        cStat = primeiro.cStat;
    }

    QString pendentes;
    for (const NotaFiscal& nota : Componente.NotasFiscais) {
        if (!nota.Confirmada())
            pendentes += QString::number(nota.NFe.Ide.nNF) + "->" + nota.Msg() + "\r\n";
    }
    if (!pendentes.isEmpty())
        Msg = "Nota(s) não confirmadas:\r\n" + pendentes;
    // One confirmed note is enough: with three notes and one confirmed the result is true, and Msg
    // lists the other two. An empty list gives false.
    return std::ranges::any_of(Componente.NotasFiscais, &NotaFiscal::Confirmada);
}

QString TNFeRetRecepcao::GerarPrefixoArquivo()
{
    return SomenteNumeros(Recibo);
}

QString TNFeRetRecepcao::GerarMsgLog()
{
    return TNFeRecibo::GerarMsgLog() + Preencher("cMsg: %s \r\nxMsg: %s \r\n", {cMsg, xMsg});
}

} // namespace velvora::nfe
