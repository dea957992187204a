/*
 * Asks for the situation of one CT-e by its key and applies the answer to the CT-e of the list
 * that has that key. The key picks the server and goes into the request; LerResposta then checks
 * that the answer is about the same key, copies its parts into the public fields, holds the events
 * to the schemas and picks the protocol to report. Only after that does Atualizar touch the list's
 * CT-e and write files, so the order of those steps matters. Clear empties what an answer fills
 * but leaves the key.
 */
#include "dfe/cte/servicos/consulta.h"

#include "base/datas.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/servicos/protocolo.h"
#include "dfe/schema_dos_recebidos.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/validadores.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::cte {
namespace {

constexpr int kMatoGrosso = 51;

/// What the published schemas say of a signed CT-e joined to the answer's protocol, which is what is kept; empty when
/// they take it, or when the installation has none.
QString RecusaDoProcessado(Conhecimento conhecimento, const TProcCTe& campos, const QByteArray& protocolo,
                           const QString& versao, const QString& pasta)
{
    // The CT-e is taken by value, so the protocol is joined to a copy and the list's own stays
    // untouched until the verdict is known. An unsigned CT-e, a folder without schemas or an
    // answer without a protocol element gives an empty text, which the caller reads as no refusal.
    if (!conhecimento.Assinada() || !dfe::TemSchemas(pasta) ||
        !AnotarProtocolo(conhecimento, campos, protocolo, versao))
        return {};
    return dfe::RecusaDoSchema(
        {{"O CT-e " + conhecimento.NumID() + " com o protocolo da resposta", conhecimento.XMLOriginal()}},
        conhecimento.CTe.EhCTeOS() ? kFamiliaCTeOS : kFamiliaCTe, pasta);
}

} // namespace

void TCTeConsulta::SetCTeChave(const QString& chave)
{
    // Digits are compared, so the same key with or without punctuation is no change. chave_ is
    // assigned only after the check, and a key that throws leaves the former one in place.
    const QString digitos = SomenteNumeros(chave);
    if (digitos == chave_)
        return;
    if (!ValidarChave(digitos))
        throw EVEVaCTeException(QString(R"(Chave "%1" inválida.)").arg(chave));
    chave_ = digitos;
}

// SemJuizo has to be emptied here because JulgarEventos returns early for an answer without
// events, and a text left from the answer before would then be added to Msg.
void TCTeConsulta::Clear()
{
    TCTeWebService::Clear();
    Protocolo.clear();
    DhRecbto = {};
    protCTe = {};
    retCancCTe = {};
    procEventoCTe.clear();
    RegistrosDosEventos.clear();
    RetCTeDFe.clear();
    SemJuizo.clear();
}

void TCTeConsulta::DefinirURL()
{
    // The state comes from the key and not from the settings. Environment and version come from
    // the first CT-e of the list, even when the key is of another one, and from the settings when
    // the list is empty.
    cUF = ExtrairUFChaveAcesso(chave_);
    TdfeTipoAmbiente ambiente = ConfiguracoesCTe.WebServices.Ambiente;
    double versao = VersaoConfigurada();
    if (!Componente.Conhecimentos.empty()) {
        const TCTe& primeiro = Componente.Conhecimentos[0].CTe;
        ambiente = primeiro.ide.tpAmb;
        versao = primeiro.infCTe.versao;
    }
    Localizar(ModeloDaChave(chave_), ServidorDe(cUF), ambiente, versao);
}

void TCTeConsulta::DefinirDadosMsg()
{
    TConsSitCTe pedido;
    Preparar(pedido);
    pedido.chCTe = chave_;
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

QByteArray TCTeConsulta::GerarUFSoap()
{
    return ElementoUF(cUF);
}

bool TCTeConsulta::LerResposta()
{
    TRetConsSitCTe retorno;
    retorno.chaveConsultada = chave_;
    const bool lido = retorno.LerXml(Resposta());
    const bool encontrado = cStatProcessado(retorno.cStat) || cStatCancelado(retorno.cStat);
    const auto deOutro = [&](const QString& chave) { return !chave.isEmpty() && SomenteNumeros(chave) != chave_; };
    if (encontrado && (deOutro(retorno.chCTe) || deOutro(retorno.protCTe.chCTe)))
        RecusarResposta("A resposta do servidor é de outro conhecimento: " + retorno.OutraChave + '.');

    Anotar(lido, retorno);
    protCTe = retorno.protCTe;
    retCancCTe = retorno.retCancCTe;
    procEventoCTe = retorno.procEventoCTe;
    RegistrosDosEventos = retorno.registros;
    JulgarEventos();
    EscolherProtocolo();
    // Added after EscolherProtocolo, which replaces Msg and would drop the notice.
    if (!SemJuizo.isEmpty())
        Msg += dfe::NaoGuardado(SemJuizo);

    if (encontrado) {
        if (Conhecimento* conhecimento = Componente.Conhecimentos.Procurar(chave_))
            Atualizar(*conhecimento, encontrado);
    }
    return encontrado;
}

/// One that the schemas refuse refuses the answer, which then changes nothing. One that they cannot judge is no event
/// to keep as judged: the CT-e is still brought up to date, but not kept with its events.
void TCTeConsulta::JulgarEventos()
{
    if (procEventoCTe.empty())
        return;
    try {
        SemJuizo = dfe::JulgarEventosDaResposta(Resposta(), kFamiliaCTe, "procEventoCTe", Componente.PathSchemas());
    } catch (const EVEVaDFeErro& erro) {
        RecusarResposta(erro.Mensagem());
    }
}

/// Each step overrides the one before: the authorisation, the cancellation, and a cancellation event.
void TCTeConsulta::EscolherProtocolo()
{
    const auto escolher = [&](const QString& numero, const QDateTime& momento, const QString& motivo) {
        Protocolo = numero;
        DhRecbto = momento;
        Msg = motivo;
    };
    if (!protCTe.nProt.isEmpty())
        escolher(protCTe.nProt, protCTe.dhRecbto, protCTe.xMotivo);
    if (retCancCTe.cStat > 0)
        escolher(retCancCTe.nProt, retCancCTe.dhRecbto, xMotivo);
    // Events of other types leave the choice as it was, and of several cancellations the last in
    // the answer wins.
    for (const RegistroNaConsulta& registro : RegistrosDosEventos) {
        if (registro.tpEvento == ParaCodigo(teCancelamento))
            escolher(registro.nProt, registro.dhRegEvento, registro.xMotivo);
    }
}

void TCTeConsulta::Atualizar(Conhecimento& conhecimento, bool encontrado)
{
    // For example, cStat 101 from state 51 rewrites the CT-e with its protocol, while the same
    // status from state 35 stops after procCTe.cStat is set.
    const bool cancelado = cStatCancelado(cStat);
    // Mato Grosso answers a cancelled CT-e with its authorisation.
    const bool reescrever = (!protCTe.XML_prot.isEmpty() && !cancelado) || (cUF == kMatoGrosso && cStat == 101);
    ConferirDigest(Componente, conhecimento, protCTe.digVal, Qt::CaseInsensitive);

    conhecimento.CTe.procCTe.cStat = cStat;
    if (!reescrever)
        return;
    // The copy keeps what is not overwritten, such as digVal. Number and moment come from
    // Protocolo and DhRecbto, so after a cancellation they are the cancellation's and not those in
    // protCTe.
    TProcCTe campos = protCTe;
    campos.tpAmb = tpAmb;
    campos.verAplic = verAplic;
    campos.chCTe = chave_;
    campos.dhRecbto = DhRecbto;
    campos.nProt = Protocolo;
    campos.cStat = cStat;
    campos.xMotivo = xMotivo;
    // An answer that would make the CT-e one that the schemas refuse changes nothing.
    if (const QString recusa =
            RecusaDoProcessado(conhecimento, campos, protCTe.XML_prot, VersaoServico, Componente.PathSchemas());
        !recusa.isEmpty())
        RecusarResposta(recusa);
    // Without a protocol element there is no processed document to build, and the text stays as it was.
    if (!AnotarProtocolo(conhecimento, campos, protCTe.XML_prot, VersaoServico))
        return;
    // Has to follow AnotarProtocolo, since ComEventos reads the protocol back from the CT-e's
    // text.
    RetCTeDFe = ComEventos(conhecimento);

    const TArquivosConfCTe& arquivos = ConfiguracoesCTe.Arquivos;
    if (!encontrado || !arquivos.Salvar || (arquivos.SalvarApenasCTeProcessados && !conhecimento.Processado()))
        return;
    // An event that nothing judged holds back this file alone; the CT-e with its protocol is still
    // written below.
    if (!RetCTeDFe.isEmpty() && SemJuizo.isEmpty()) {
        const QDate data = arquivos.EmissaoPathCTe ? conhecimento.CTe.ide.dhEmi.date() : QDate();
        Componente.Gravar(chave_ + "-CTeDFe.xml", RetCTeDFe, Componente.GetPathCTe(data, conhecimento.CTe.emit.CNPJ));
    }
    conhecimento.GravarComProtocolo();
}

QByteArray TCTeConsulta::ComEventos(const Conhecimento& conhecimento) const
{
    QByteArray eventos;
    for (const QByteArray& evento : procEventoCTe)
        eventos += evento;
    if (eventos.isEmpty())
        return {};
    const Familia& familia = conhecimento.CTe.EhCTeOS() ? kFamiliaCTeOS : kFamiliaCTe;
    // The protocol is looked up under kFamiliaCTe even for a CT-e OS; only the document itself
    // follows its own family.
    const std::vector<DocumentoRecebido> protocolos =
        ElementosDoNameSpace(conhecimento.XMLOriginal(), kFamiliaCTe, kFamiliaCTe.Protocolo());
    const QByteArray comProtocolo = ElementoDoDocumento(conhecimento.XMLOriginal(), familia) +
                                    (protocolos.empty() ? QByteArray() : protocolos.front().Elemento());
    return kDeclaracaoUtf8 + ("<CTeDFe>" + ElementoComVersao("procCTe", versao, comProtocolo, kNameSpaceCTe) +
                              ElementoComVersao("procEventoCTe", versao, eventos, kNameSpaceCTe) + "</CTeDFe>");
}

QString TCTeConsulta::GerarMsgLog()
{
    // The eleven values fill the marks in order, and chave_ stands twice, as identifier and as
    // access key.
    return Preencher("Versão Layout: %s \r\nIdentificador: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                     "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nChave Acesso: %s \r\n"
                     "Recebimento: %s \r\nProtocolo: %s \r\nDigest Value: %s \r\n",
                     {versao, chave_, tpAmb, verAplic, cStat, xMotivo, CodigoParaUF(cUF), chave_,
                      FormatarDataHora(DhRecbto), Protocolo, protCTe.digVal});
}

} // namespace velvora::cte
