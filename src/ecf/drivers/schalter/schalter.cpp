// Activation and the exchange of one command.
#include "ecf/drivers/schalter/schalter.h"

#include "ecf/kit/recusas.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QScopeGuard>

namespace velvora::ecf {
namespace {

using namespace schalter;

// The length of a reply that is one answer code. BytesResp rests at this value, and the commands
// that expect a block announce another.
constexpr qsizetype codigoAvulso = 1;
/// Milliseconds for the printer to begin its answer.
constexpr int pausaAntesDaResposta = 20;
constexpr int pausaDaLeitura = 100;
constexpr int rodadasDoFimDeImpressao = 10;

} // namespace

TVEVaECFSchalter::TVEVaECFSchalter(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetParity(pEven);
    device_->SetHandShake(hsRTS_CTS);
    colunas_ = 48;
    modeloStr_ = "Schalter";
    rfdid_ = "SC";
    bytesRespPadrao_ = BytesResp = codigoAvulso;
    descritores_ = Tabelas();
}

TVEVaECFSchalter::~TVEVaECFSchalter()
{
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFSchalter::Ativar()
{
    // A second call on an active driver changes nothing, so the cached blocks and the payment
    // state survive it.
    if (ativo_)
        return;
    ExigirPortaSerial();
    device_->SetHandShake(hsRTS_CTS);
    device_->SetParity(pEven);
    TVEVaECFClass::Ativar();
    // What was read in an earlier session may belong to another printer, so it is dropped before
    // the first reading.
    numECF_.clear();
    dadosUsuario_.clear();
    dadosLeituraX_.clear();
    emPagamento_ = false;
    totalPago_ = {};
    BytesResp = codigoAvulso;
    try {
        // Reading the serial number proves that the printer answers. An empty one is raised inside
        // the try, so it takes the same way out as a failed exchange: the driver is deactivated
        // and the error goes on to the caller.
        if (LerDado(Dado::NumSerie).trimmed().isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
    } catch (...) {
        Desativar();
        throw;
    }
}

QByteArray TVEVaECFSchalter::Enviar(const QByteArray& comando, std::optional<qsizetype> bytes, int timeOut)
{
    // This must precede the command, because RespostaCompleta judges the incoming bytes by it.
    BytesResp = bytes;
    return EnviaComando(comando, timeOut);
}

QByteArray TVEVaECFSchalter::EnviaComando_ECF(const QByteArray& cmd)
{
    // Copied before the exchange, since VerificaFimImpressao rewrites the member and the reply
    // must be judged by the length announced for this command.
    const std::optional<qsizetype> bytesResp = BytesResp;
    ComandoEnviado.clear();
    RespostaComando.clear();
    Transmitir(MontaFrameSchalter(cmd));
    Pausar(pausaAntesDaResposta);
    RecebeResposta();

    // Silence becomes one zero byte, which reads as code 0, success.
    QByteArray resposta = RespostaComando.isEmpty() ? QByteArray(1, '\0') : RespostaComando;
    const int codigo = CodigoDaRespostaSchalter(resposta, bytesResp.has_value());
    QString erro;
    if (codigo == codigoDeBloco) {
        if (!BlocoSchalterValido(resposta)) {
            erro = "CheckSum do Retorno não é válido.";
            resposta = QByteArray(1, '\x01');
        }
    } else if (codigo != 0) {
        erro = TextoDoErroSchalter(codigo, ModeloStr());
    }
    if (erro.isEmpty()) {
        Pausar(IntervaloAposComando);
        return resposta;
    }
    // This code has a text in the error table, so it gets past the test above. It is reported as a
    // warning and the caller receives the reply instead of an exception.
    if (codigo == codigoPoucoPapel) {
        DoOnErrorSemPapel();
        return resposta;
    }
    throw ErroDaImpressora(ModeloStr(), erro, QString::number(codigo));
}

bool TVEVaECFSchalter::RespostaCompleta(const QByteArray& retorno)
{
    // With no length announced, the end is an EOT among the last three bytes and nothing more
    // waiting; an EOT in mid-reply is not enough while bytes still arrive.
    if (!BytesResp)
        return !retorno.isEmpty() && retorno.right(3).contains(EOT) && device_->BytesParaLer() == 0;
    if (retorno.size() >= *BytesResp)
        return true;
    // An answer code where a data block was expected: the printer refused, and prints nothing.
    if (*BytesResp != codigoAvulso && retorno.size() == 1 && retorno[0] != ESC) {
        AguardaImpressao = false;
        return true;
    }
    return false;
}

bool TVEVaECFSchalter::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    if (RespostaCompleta(retorno))
        return true;
    // The end of such a reply is judged partly by a quiet line, so the next bytes get time to
    // arrive before the next test.
    if (!BytesResp)
        Pausar(pausaDaLeitura);
    return false;
}

bool TVEVaECFSchalter::VerificaFimImpressao(Prazo&)
{
    if (!EmLinha(1)) {
        Pausar(pausaDaLeitura);
        return false;
    }
    // RespostaCompleta must now expect the status block. The guard puts the resting length back on
    // each way out, exceptions included.
    BytesResp = bytesDoStatus;
    const auto restaurar = qScopeGuard([this] { BytesResp = codigoAvulso; });
    // The request goes straight to the device because EnviaComando_ECF would clear ComandoEnviado
    // and RespostaComando. Old bytes are dropped first, or they would count towards the eight of
    // the status.
    Tentar([&] {
        device_->Limpar();
        device_->EnviaString(MontaFrameSchalter(pedidoDeStatus));
    });
    Pausar(pausaDaLeitura);
    QByteArray lido;
    // The pieces add up over the rounds. A lone byte other than ESC also ends the loop, as
    // RespostaCompleta takes it for a refusal.
    for (int rodada = 0; rodada < rodadasDoFimDeImpressao && !RespostaCompleta(lido); ++rodada)
        Tentar([&] { lido += device_->LeString(pausaDaLeitura); });
    return RespostaCompleta(lido);
}

} // namespace velvora::ecf
