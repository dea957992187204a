// Activation, the exchange of one command, and the tests for the end of a reply and of printing.
#include "ecf/drivers/bematech/bematech.h"

#include "base/datas.h"
#include "ecf/device/ascii.h"
#include "ecf/drivers/bematech/erros.h"
#include "ecf/kit/espera_temporaria.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/tentativas.h"

#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using namespace ascii;

constexpr int esperaPeloACK = 1500;      ///< milliseconds, while printing
constexpr int esperaPeloStatus = 2000;   ///< milliseconds, while printing
constexpr int esperaPeloRestante = 1000; ///< milliseconds, for what follows ETX in a reply of any size
constexpr int falhasAteForaDeLinha = 10; ///< of the status request, while printing
constexpr int silenciosas = 2;           ///< tries before the operator is asked
constexpr QByteArrayView prefixoDaSerieDe40Colunas = "5708";

/// For a log's line, which is made only when a log is kept.
QString Instante(const Relogio& relogio)
{
    return "   " + FormatarDataHora(relogio.Agora(), u"hh:nn:ss:zzz");
}

} // namespace

TVEVaECFBematech::TVEVaECFBematech(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsRTS_CTS);
    modeloStr_ = "Bematech";
    rfdid_ = "BE";
    PaginaDeCodigo = 850;
    identificaConsumidorRodape_ = true;
    // Zero is a known length, so by default a reply ends by its size. An unset length would make
    // VerificaFimLeitura look for the end in the bytes themselves.
    bytesRespPadrao_ = BytesResp = 0;
    descritores_ = Tabelas();
}

TVEVaECFBematech::~TVEVaECFBematech()
{
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFBematech::Ativar()
{
    if (ativo_)
        return;
    ExigirPortaSerial();
    TVEVaECFClass::Ativar();
    // Whatever was remembered from an earlier activation is dropped, since another printer may now
    // be connected.
    prop_.clear();
    arredonda_.reset();
    parciais_.reset();
    COOInicial_.clear();
    mfd_ = termica_ = false;
    try {
        DetectarGeracao();
        if (ack_ != ACK)
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
        LerDado(Dado::NumVersao);
        Prop();
        if (LerDado(Dado::NumSerie).startsWith(prefixoDaSerieDe40Colunas.toByteArray()))
            colunas_ = 40;
    } catch (...) {
        // A failure at any step of the detection or of the first readings undoes the activation
        // before the error goes on to the caller.
        Desativar();
        throw;
    }
}

/// A printer that does not take the status request with FS is of the older generation.
void TVEVaECFBematech::DetectarGeracao()
{
    const QByteArray status(1, pedidoDeStatusBematech);
    // Set before sending, because the frame and the decoding of the reply both depend on the
    // generation.
    geracao_ = GeracaoBematech::MFD;
    {
        // An older printer is expected to fail this request, so the operator must not be asked
        // about it. The guard ends with the block, and the second request runs with the former
        // setting.
        const QScopedValueRollback semPerguntar(Retentar, false);
        if (Tentar([&] { EnviaComando(status); }))
            return;
    }
    geracao_ = GeracaoBematech::Antiga;
    EnviaComando(status);
}

QString TVEVaECFBematech::Prop()
{
    if (!ativo_)
        return prop_ = "1";
    if (prop_.isEmpty()) {
        bool numero = false;
        const int usuario = LerDado(Dado::UsuarioAtual).toInt(&numero);
        // The conversion also drops leading zeros: "0002" becomes "2". A text that is no number
        // counts as user 1.
        prop_ = QString::number(numero ? usuario : 1);
    }
    return prop_;
}

QByteArray TVEVaECFBematech::Enviar(const QByteArray& comando, qsizetype bytes, int timeOut)
{
    // Set before the exchange, during which it decides where the reply ends.
    BytesResp = bytes;
    return EnviaComando(comando, timeOut);
}

QByteArray TVEVaECFBematech::EnviaComando_ECF(const QByteArray& cmd)
{
    // Cleared first, so that a failed exchange does not leave the previous command's status to be
    // read as its own.
    ack_ = 0;
    status_ = {};
    ComandoEnviado.clear();
    RespostaComando.clear();
    falhasFimImpressao_ = 0;
    const bool pedidoDeStatus = cmd == QByteArray(1, pedidoDeStatusBematech);
    const int bytesResp = BytesResp ? int(*BytesResp) : -1;

    const QByteArray quadro = MontaFrameBematech(cmd, geracao_);
    // Each try sends the whole frame again and waits for its ACK. The reply is received outside
    // this step, so a command already acknowledged is not sent twice because its reply got lost.
    InsistirComOperador(
        "LerACK", conselhoSemACK,
        [&] {
            Transmitir(quadro);
            EsperarACK();
        },
        silenciosas);
    RecebeResposta();

    status_ = TVEVaECFBematechResposta::DeRetorno(RespostaComando, bytesResp, geracao_);
    // Low paper only raises the event, and the command is still judged by its errors.
    if (PoucoPapelBematech(status_))
        DoOnMsgPoucoPapel();
    const QList<ErroBematech> erros = ErrosBematech(status_, geracao_, pedidoDeStatus);
    if (erros.isEmpty()) {
        Pausar(IntervaloAposComando);
        return status_.Dados.Bytes();
    }
    // Lack of paper goes to its own event, and if that returns, the data is returned without an
    // exception.
    if (FimDePapelBematech(status_)) {
        DoOnErrorSemPapel();
        return status_.Dados.Bytes();
    }
    QString motivos;
    for (const ErroBematech& erro : erros)
        motivos += erro.texto + "\r\n";
    // The message joins the texts of all the errors, but the code is that of the first.
    throw ErroDaImpressora(ModeloStr(), motivos, erros.first().codigo);
}

void TVEVaECFBematech::EsperarACK()
{
    // The timeout is multiplied by 1000 to give milliseconds, and a byte that does not arrive
    // counts as zero.
    ack_ = LerByteOuZero(TimeOut() * 1000);
    if (LogMantido())
        GravaLog(Instante(relogio_) + " RX <- ACK = " + QString::number(ack_));
    // The printer answers NAK with this text of its own.
    if (ack_ == NAK)
        throw EVEVaECFSemResposta("Impressora " + ModeloStr() + " não reconheceu o Comando\r\n (ACK = 21)");
    ExigirACK(ModeloStr(), ack_);
}

bool TVEVaECFBematech::VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite)
{
    // With a known length the size alone decides, and the bytes are not examined.
    if (BytesResp && *BytesResp >= 0)
        return TVEVaECFBematechResposta::Completa(retorno.size(), int(*BytesResp), geracao_);

    // Two leading bytes that are not both zero end the reply, and no ETX is awaited.
    if (retorno.size() >= 2 && (retorno[0] != NUL || retorno[1] != NUL))
        return true;
    if (!retorno.right(6).contains(ETX))
        return false;
    QByteArray mais;
    // An ETX may also be part of the data, so only silence after it confirms the end. If more
    // arrives, it is appended, the deadline is renewed and the test is made again.
    Tentar([&] { mais = device_->LeString(esperaPeloRestante); });
    if (mais.isEmpty())
        return true;
    retorno += mais;
    tempoLimite = NovoPrazo();
    return false;
}

bool TVEVaECFBematech::VerificaFimImpressao(Prazo& tempoLimite)
{
    bool terminou = false;
    if (!EmLinha(1)) {
        // Keeps repeated calls from spinning while the printer is off line, which is not counted
        // as a failure.
        Pausar(100);
        if (LogMantido())
            GravaLog(Instante(relogio_) + " VerificaFimImpressao: ECF fora de linha");
    } else {
        quint8 byte = 0;
        try {
            const QByteArray quadro = MontaFrameBematech(QByteArray(1, pedidoDeStatusBematech), geracao_);
            if (LogMantido())
                GravaLog(Instante(relogio_) + " VerificaFimImpressao: Pedindo o Status (19)");
            // Emptied before the request, so that a leftover byte is not taken for its ACK.
            device_->Limpar();
            device_->EnviaString(quadro);
            byte = LerByteOuZero(esperaPeloACK);
            if (byte != ACK)
                throw EVEVaECFErro("ACK <> 6");
            if (LogMantido())
                GravaLog(Instante(relogio_) + " VerificaFimImpressao: ACK = 6, OK... Aguardando ST1 e ST2");
            // An ACK shows that the printer is responding, so the deadline starts anew and earlier
            // failures are forgotten.
            tempoLimite = NovoPrazo();
            falhasFimImpressao_ = 0;
            terminou = device_->LeString(esperaPeloStatus, 2).size() >= 2;
        } catch (const Erro& erro) {
            // Counts only requests without an ACK, and only when the command's reply length is
            // unset.
            if (byte != ACK && !BytesResp)
                ++falhasFimImpressao_;
            if (LogMantido())
                GravaLog(Instante(relogio_) + " VerificaFimImpressao: ACK = " + QString::number(byte) +
                         " - Falhas = " + QString::number(falhasFimImpressao_) + " - Erro: " + erro.Mensagem());
        }
    }
    // Stands outside the try, whose handler would swallow it. With a limit of 10, the eleventh
    // counted failure without an ACK in between throws.
    if (falhasFimImpressao_ > falhasAteForaDeLinha)
        throw EVEVaECFSemResposta("VerificaFimImpressao: Impressora " + ModeloStr() + " não está em linha");
    return terminou;
}

QByteArray TVEVaECFBematech::TraduzirTag(const QByteArray& tag)
{
    return TraduzirTagBematech(tag);
}

QByteArray TVEVaECFBematech::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    return TraduzirTagCodBarrasBematech(tag, conteudo, ConfigBarras(),
                                        FirmwareDaVersaoBematech(LerDado(Dado::NumVersao)));
}

} // namespace velvora::ecf
