// The device's commands. Each opens with IniciaComando and ends in FinalizaComando.
#include "base/arquivos.h"
#include "base/datas.h"
#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/sat/componente.h"
#include "dfe/sat/leiaute/leiaute_sat.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::sat {
namespace {

using Arquivos = TVEVaSATConfigArquivos;

/// Where the Base64 content lies. The answers to a sale and to a cancellation have an error code before it.
constexpr qsizetype kCampoDoDocumento = 6;
// Counted from 0, like the field above: the test's document and the logs come one field earlier
// than a sale's.
constexpr qsizetype kCampoDoTesteOuDosLogs = 5;

// Text of blanks alone counts as missing. Callers use this before IniciaComando, so a call refused
// here draws no session number and leaves the last Resposta as it was.
void Exigir(const QByteArray& valor, const char* parametro)
{
    if (valor.trimmed().isEmpty())
        throw EVEVaSATErro(QString("Parâmetro: \"%1\" não informado").arg(parametro));
}

// value() gives an empty text for a field past the end, so an answer cut short yields empty bytes
// instead of an access out of range.
QByteArray Anexado(const TVEVaSATResposta& resposta, qsizetype campo)
{
    return QByteArray::fromBase64(resposta.RetornoLst.value(campo).toLatin1());
}

/// Leaves the document as it was unless the answer holds a whole, readable one: a field that holds no XML is an
/// answer cut short, and XML that the document's reader refuses (a value out of its type, a key that is not the
/// document's own) is refused naming its place. A cancellation is of the sale whose key was asked for (`chave`, where
/// one was): one of another sale, or of none, is refused naming both.
template <class Documento>
void Receber(Documento& documento, const TVEVaSATResposta& resposta, qsizetype campo, const QString& chave = {})
{
    const QByteArray xml = Anexado(resposta, campo);
    // Base64 decoding skips characters that it does not know, so a damaged field can still give
    // bytes; the search for a tag tells those from XML.
    if (!xml.contains('<'))
        resposta.RecusarIncompleta();
    // The reader works on a copy, which starts with the document's own settings, such as
    // IdentarXML. If reading throws half way, `documento` has not been touched.
    Documento recebido = documento;
    try {
        recebido.SetXMLString(xml);
    } catch (const EVEVaDFeErro& erro) {
        resposta.RecusarDocumento(erro.Mensagem());
    }
    // XML can be read without error and still carry no key. The key names the file that is saved
    // and is what printing looks for, so a document without one is not taken.
    if (recebido.infCFe.ID.isEmpty())
        resposta.RecusarIncompleta();
    // Decided at compile time: a type whose infCFe has no chCanc skips this block. An empty
    // `chave`, as when an earlier session is consulted, skips the comparison too.
    if constexpr (requires { recebido.infCFe.chCanc; }) {
        try {
            if (!chave.isEmpty())
                recebido.ConferirVendaCancelada(chave, "o pedido foi");
        } catch (const EVEVaDFeErro& erro) {
            resposta.RecusarDocumento(erro.Mensagem());
        }
    }
    // The only write to the caller's document, made after all the checks above.
    documento = std::move(recebido);
}

} // namespace

void TVEVaSAT::IniciaComando(const QString& comandoLog)
{
    // Comes first because the commands go through biblioteca_ right after this call, and that
    // optional is empty until Inicializar. Nothing of the last command has been cleared yet when
    // this throws.
    if (!Inicializado())
        throw EVEVaSATErro("VEVaSAT não foi inicializado corretamente");
    // Should this command fail half way, the last one's success must not be taken for its own.
    Resposta = TVEVaSATResposta();
    // Only ConsultarNumeroSessao may accept a second session number. Left set, it would let a
    // later command take the answer of a session consulted earlier.
    sessaoConsultada_.reset();
    // The number drawn here stays in numeroSessao for the whole command: it goes to the device,
    // checks the answer and names the copy of a sale that is sent.
    DoLog("NumeroSessao: " + QString::number(GerarnumeroSessao()) + " - Comando: " + comandoLog);
}

// Only for functions that take the session and then the activation code; the others call the
// library themselves. The code is asked of its event at each call and is not stored here.
QString TVEVaSAT::Chamar(auto funcao, const auto&... argumentos)
{
    return FinalizaComando(funcao(numeroSessao, Codificar(codigoDeAtivacao()), argumentos...));
}

// False, from an event that is not set or gives an empty text, tells the caller to go on to the
// device. An event's answer passes the same session check as the device's: in session 123456 its
// first field must be 123456.
bool TVEVaSAT::RespondidoPor(const auto& evento, const auto&... argumentos)
{
    const QString resposta = evento ? evento(argumentos...) : QString();
    if (!resposta.isEmpty())
        FinalizaComando(resposta);
    return !resposta.isEmpty();
}

// Decoding comes before the split into fields, so that the device's bytes and an event's text are
// handled alike by the overload below.
QString TVEVaSAT::FinalizaComando(const char* bytesDoAparelho)
{
    const PaginaDeCodigo pagina = PaginaDeNumero(Config.PaginaDeCodigo).value_or(PaginaDeCodigo::Windows1252);
    return FinalizaComando(Decodificar(bytesDoAparelho, pagina));
}

// Parses into a local and moves it to Resposta only once the session agrees. When this throws,
// Resposta stays as empty as IniciaComando left it.
QString TVEVaSAT::FinalizaComando(const QString& resposta)
{
    // An answer of another session is another command's: its sale, its cancellation or its refusal is none of this
    // one's.
    TVEVaSATResposta lida(resposta);
    const QString sessao = lida.RetornoLst.value(0).trimmed();
    // The field must be digits in itself, because 0 is a session that can be drawn and a field
    // that is no number must not pass for it. While sessaoConsultada_ is empty, it compares
    // unequal to every number.
    const bool daSessao = SoDigitos(sessao) && !sessao.isEmpty() &&
                          (lida.numeroSessao == numeroSessao || lida.numeroSessao == sessaoConsultada_);
    // An empty answer has no session to compare, so it is not refused here; it is stored, and the
    // log gets the session number alone.
    if (!resposta.isEmpty() && !daSessao) {
        // Cut at 200 characters, since an answer can carry a whole document in Base64.
        DoLog("NumeroSessao: " + QString::number(numeroSessao) + " - Resposta de outra sessão:" + resposta.left(200));
        throw EVEVaSATErro(QString("A resposta do SAT não é tomada: o seu primeiro campo dá a sessão \"%1\", e o "
                                   "comando foi da sessão %2.")
                               .arg(sessao.left(20))
                               .arg(numeroSessao));
    }
    // Stored before the event is raised, so a handler that looks at Resposta finds this command's
    // answer.
    Resposta = std::move(lida);
    if (OnMensagemSEFAZ && (Resposta.codigoSEFAZ > 0 || !Resposta.mensagemSEFAZ.isEmpty()))
        OnMensagemSEFAZ(Resposta.codigoSEFAZ, Resposta.mensagemSEFAZ);
    DoLog("NumeroSessao: " + QString::number(numeroSessao) + (resposta.isEmpty() ? "" : " - Resposta:" + resposta));
    return resposta;
}

// For a document just received, SaveToFile writes the text that SetXMLString kept, so the file has
// the device's own bytes. It also changes the document's NomeArquivo, which is why the parameter
// is not const.
void TVEVaSAT::Guardar(DocumentoSAT& documento, const QString& arquivo, const QString& rotulo) const
{
    documento.SaveToFile(arquivo);
    DoLog(rotulo + arquivo);
}

// Must run after IniciaComando, as the name uses the session number. A sale being sent has no key
// from the device yet, so time and session stand in for it: session 42 gives a name ending in
// "-000042-env.xml".
void TVEVaSAT::GuardarVendaEnviada(const QByteArray& xml, const QString& sufixo, const QString& rotulo) const
{
    if (!ConfigArquivos.SalvarEnvio)
        return;
    const QString nome = ConfigArquivos.PrefixoArqCFe + FormatarDataHora(entorno_.relogio.Agora(), u"yyyymmddhhnnss") +
                         '-' + ZerosEsquerda(numeroSessao, 6);
    const QString arquivo = CalcCFeNomeArq(Pasta(&Arquivos::PastaEnvio), nome, sufixo);
    GravarArquivo(arquivo, xml);
    DoLog(rotulo + arquivo);
}

// Does nothing for any other return code, so it can be called after every answer, a refusal
// included; CFe then keeps what it held.
void TVEVaSAT::DecodificaRetorno6000()
{
    if (Resposta.codigoDeRetorno != kVendaEmitida)
        return;
    Receber(CFe, Resposta, kCampoDoDocumento);
    // Saving has to follow Receber, because the file name is made from the key that CFe has just
    // received.
    if (ConfigArquivos.SalvarCFe)
        Guardar(CFe, CalcCFeNomeArq(Pasta(&Arquivos::PastaCFeVenda)), "  Gravando XML Venda recebido: ");
}

// ConsultarNumeroSessao passes no key, and the cancellation is then taken without comparing its
// sale.
void TVEVaSAT::DecodificaRetorno7000(const QString& chave)
{
    if (Resposta.codigoDeRetorno != kVendaCancelada)
        return;
    Receber(CFeCanc, Resposta, kCampoDoDocumento, chave);
    if (ConfigArquivos.SalvarCFeCanc)
        Guardar(CFeCanc, CalcCFeCancNomeArq(Pasta(&Arquivos::PastaCFeCancelamento)),
                "  Gravando XML Cancelamento recebido: ");
}

// GerarXML also replaces the text kept in CFe, so until an accepted answer arrives
// CFe.AsXMLString() gives this request.
QString TVEVaSAT::EnviarDadosVenda()
{
    return EnviarDadosVenda(CFe.GerarXML(Forma::ApenasTagsAplicacao));
}

QString TVEVaSAT::EnviarDadosVenda(const QByteArray& dadosVenda)
{
    Exigir(dadosVenda, "dadosVenda");
    // This one text goes to the file, to the event and to the device, so the saved copy is what
    // was sent.
    const QByteArray xml = ComDeclaracaoUtf8(dadosVenda.trimmed());
    IniciaComando("EnviarDadosVenda( " + DecodificarDetectando(dadosVenda.trimmed()) + " )");
    GuardarVendaEnviada(xml, "-env", "  Gravando XML Venda enviado: ");
    if (!RespondidoPor(OnEnviarDadosVenda, xml))
        Chamar(biblioteca_->EnviarDadosVenda, xml);
    DecodificaRetorno6000();
    // Read from Resposta because the answer may have come from the event, which leaves no return
    // value here.
    return Resposta.RetornoStr;
}

// CFe must still hold the sale to cancel. Whatever CFeCanc held is lost, even if the device then
// refuses.
QString TVEVaSAT::CancelarUltimaVenda()
{
    CFe2CFeCanc();
    return CancelarUltimaVenda(CFeCanc.infCFe.chCanc, CFeCanc.GerarXML(Forma::ApenasTagsAplicacao));
}

QString TVEVaSAT::CancelarUltimaVenda(const QString& chave, const QByteArray& dadosCancelamento)
{
    Exigir(Codificar(chave), "chave");
    Exigir(dadosCancelamento, "dadosCancelamento");
    const QByteArray xml = ComDeclaracaoUtf8(dadosCancelamento.trimmed());
    // Unlike a sale's copy, this one is named by the key in CFeCanc, so it needs no session number
    // and is written before one is drawn.
    if (ConfigArquivos.SalvarEnvio) {
        const QString arquivo = CalcCFeCancNomeArq(Pasta(&Arquivos::PastaEnvio), {}, "-env");
        GravarArquivo(arquivo, xml);
        DoLog("  Gravando XML Cancelamento enviado: " + arquivo);
    }
    IniciaComando("CancelarUltimaVenda( " + chave + ", " + DecodificarDetectando(dadosCancelamento) + " )");
    if (!RespondidoPor(OnCancelarUltimaVenda, xml))
        Chamar(biblioteca_->CancelarUltimaVenda, Codificar(chave), xml);
    // `chave` may refer to CFeCanc.infCFe.chCanc itself, as in the overload without arguments. It
    // must not be used after this call, which can replace CFeCanc.
    DecodificaRetorno7000(chave);
    return Resposta.RetornoStr;
}

QString TVEVaSAT::ConsultarNumeroSessao(int cNumeroDeSessao)
{
    IniciaComando(QString("ConsultarNumeroSessao( %1 )").arg(cNumeroDeSessao));
    // Has to follow IniciaComando, which clears it. If this command is session 42 and consults 17,
    // an answer that opens with either number is accepted.
    sessaoConsultada_ = cNumeroDeSessao;
    if (!RespondidoPor(OnConsultarNumeroSessao, QByteArray::number(cNumeroDeSessao)))
        Chamar(biblioteca_->ConsultarNumeroSessao, cNumeroDeSessao);
    // The session consulted may have been a sale or a cancellation; each decoder acts only on its
    // own return code.
    DecodificaRetorno6000();
    DecodificaRetorno7000();
    return Resposta.RetornoStr;
}

// The data goes to the device as given, neither trimmed nor given a declaration, and no event can
// answer in its place.
QString TVEVaSAT::TesteFimAFim(const QByteArray& dadosVenda)
{
    IniciaComando("TesteFimAFim(" + DecodificarDetectando(dadosVenda) + " )");
    GuardarVendaEnviada(dadosVenda, "-teste-env", "  Gravando XML TesteFimAFim enviado: ");
    Chamar(biblioteca_->TesteFimAFim, dadosVenda);
    if (Resposta.codigoDeRetorno == kTesteEmitido) {
        Receber(CFe, Resposta, kCampoDoTesteOuDosLogs);
        // The test's document replaces CFe as a sale's would. The suffix tells its file from those
        // of real sales in the same folder.
        if (ConfigArquivos.SalvarCFe)
            Guardar(CFe, CalcCFeNomeArq(Pasta(&Arquivos::PastaCFeVenda), {}, "-teste"),
                    "  Gravando XML TesteFimAFim recebido: ");
    }
    return Resposta.RetornoStr;
}

QString TVEVaSAT::AssociarAssinatura(const QString& CNPJvalue, const QString& assinaturaCNPJs)
{
    const QString CNPJs = SomenteNumeros(CNPJvalue);
    IniciaComando("AssociarAssinatura( " + CNPJs + ", " + assinaturaCNPJs + " )");
    return Chamar(biblioteca_->AssociarAssinatura, Codificar(CNPJs), Codificar(assinaturaCNPJs));
}

QString TVEVaSAT::AtivarSAT(int subComando, const QString& CNPJ, int cUF)
{
    const QString digitos = SomenteNumeros(CNPJ);
    IniciaComando(QString("AtivarSAT( %1, %2, %3 )").arg(subComando).arg(digitos).arg(cUF));
    // Chamar does not fit: here the subcommand stands between the session and the activation code.
    return FinalizaComando(
        biblioteca_->AtivarSAT(numeroSessao, subComando, Codificar(codigoDeAtivacao()), Codificar(digitos), cUF));
}

QString TVEVaSAT::AtualizarSoftwareSAT()
{
    IniciaComando("AtualizarSoftwareSAT");
    return Chamar(biblioteca_->AtualizarSoftwareSAT);
}

QString TVEVaSAT::BloquearSAT()
{
    IniciaComando("BloquearSAT");
    return Chamar(biblioteca_->BloquearSAT);
}

QString TVEVaSAT::DesbloquearSAT()
{
    IniciaComando("DesbloquearSAT");
    return Chamar(biblioteca_->DesbloquearSAT);
}

QString TVEVaSAT::ComunicarCertificadoICPBRASIL(const QByteArray& certificado)
{
    // Decoded for the log only; the device receives the bytes untouched.
    IniciaComando("ComunicarCertificadoICPBRASIL( " + Decodificar(certificado) + " )");
    return Chamar(biblioteca_->ComunicarCertificadoICPBRASIL, certificado);
}

QString TVEVaSAT::ConfigurarInterfaceDeRede(QByteArray dadosConfiguracao)
{
    // Taken by value so that it can be filled from Rede. A given text is read into Rede before the
    // command starts, so Rede has changed even if the device refuses it.
    if (dadosConfiguracao.isEmpty())
        dadosConfiguracao = Rede.AsXMLString();
    else
        Rede.SetXMLString(dadosConfiguracao);
    // Only the log gets the text without passwords; the device gets it whole.
    IniciaComando("ConfigurarInterfaceDeRede( " + SemSenhas(dadosConfiguracao) + " )");
    return Chamar(biblioteca_->ConfigurarInterfaceDeRede, dadosConfiguracao);
}

QString TVEVaSAT::ConsultarSAT()
{
    IniciaComando("ConsultarSAT");
    if (!RespondidoPor(OnConsultarSAT))
        FinalizaComando(biblioteca_->ConsultarSAT(numeroSessao));
    return Resposta.RetornoStr;
}

QString TVEVaSAT::ConsultarStatusOperacional()
{
    IniciaComando("ConsultarStatusOperacional");
    if (!RespondidoPor(OnConsultaStatusOperacional))
        Chamar(biblioteca_->ConsultarStatusOperacional);
    // Under any other code, Status and Rede keep their earlier values.
    if (Resposta.codigoDeRetorno == kStatusInformado)
        LerStatus(Resposta, Status, Rede);
    return Resposta.RetornoStr;
}

std::optional<QByteArray> TVEVaSAT::ExtrairLogs()
{
    IniciaComando("ExtrairLogs");
    if (!RespondidoPor(OnExtrairLogs))
        Chamar(biblioteca_->ExtrairLogs);
    // An answer of five fields ends at index 4 and gives nothing. A sixth field that is empty
    // gives empty bytes instead, which the overload below would write to the file.
    if (Resposta.codigoDeRetorno != kLogsExtraidos || Resposta.RetornoLst.size() <= kCampoDoTesteOuDosLogs)
        return std::nullopt;
    return Anexado(Resposta, kCampoDoTesteOuDosLogs);
}

void TVEVaSAT::ExtrairLogs(const QString& arquivo)
{
    if (arquivo.isEmpty())
        throw EVEVaSATErro("Nome para Arquivo de Log não especificado");
    if (const std::optional<QByteArray> logs = ExtrairLogs())
        GravarArquivo(arquivo, *logs);
}

QString TVEVaSAT::TrocarCodigoDeAtivacao(const QString& codigoDeAtivacaoOuEmergencia, int opcao,
                                         const QString& novoCodigo)
{
    IniciaComando(QString("TrocarCodigoDeAtivacao(***, %1, *** )").arg(opcao));
    // Chamar would send the activation code in every case, and here an emergency code may take its
    // place.
    const QString atual = codigoDeAtivacaoOuEmergencia.isEmpty() ? codigoDeAtivacao() : codigoDeAtivacaoOuEmergencia;
    const QByteArray novo = Codificar(novoCodigo);
    // The new code goes twice because the function also takes its confirmation. It is not kept
    // here: OnGetcodigoDeAtivacao must give the new one from the next command on.
    return FinalizaComando(biblioteca_->TrocarCodigoDeAtivacao(numeroSessao, Codificar(atual), opcao, novo, novo));
}

} // namespace velvora::sat
