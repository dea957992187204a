// Activation, the exchange of one command, the reading of its reply blocks and the wait for printing to end.
#include "ecf/drivers/swedastx/swedastx.h"

#include "ecf/device/ascii.h"
#include "ecf/drivers/swedastx/biblioteca_swedastx.h"
#include "ecf/ecf.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tentativas.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <cctype>

namespace velvora::ecf {
namespace {

using namespace swedastx;

// Sends a command, judges its reply and waits until printing is over. EnviaComando_ECF clears what
// the previous command left, frames the text once, sends it until it is acknowledged and then
// receives the reply. LerBlocos answers the whole blocks, appends the accepted ones to respostas_
// and leaves the closing one in final_, from which the return code is taken. The end-of-printing
// test sends status commands of its own through the same LerBlocos, so it must put final_ back
// afterwards. Activation reads the printer's settings through its registers.
constexpr int colunasPadrao = 56;
/// The status of the printer, without a register.
const QByteArray status = "34";
constexpr int semPapel = 125, poucoPapelNaFita = 217, tarefaDoStatus = 34;
/// Bad check bytes in one command before it is given up.
constexpr int maximoDeFalhasRX = 3;
/// Reads of the end-of-printing test in a row that may bring nothing.
constexpr int leiturasVaziasDoStatus = 30, esperaPorLeitura = 200;
constexpr int bitDaGaveta = 2, bitDoPoucoPapel = 5, bitDoSemPapel = 6;

QString Agora(const Relogio& relogio)
{
    return relogio.Agora().toString("hh:mm:ss:zzz");
}

/// The document states in which printing is over.
bool ImpressaoTerminada(char documento)
{
    // The view ends before the literal's closing NUL, so a zero byte counts as still printing.
    return QByteArrayView("ACDGI").contains(documento);
}

} // namespace

TVEVaECFSwedaSTX::TVEVaECFSwedaSTX(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsDTR_DSR);
    PaginaDeCodigo = 1252;
    modeloStr_ = "SwedaSTX";
    rfdid_ = "SW";
    identificaConsumidorRodape_ = true;
    pastaDoPrograma_ = QCoreApplication::applicationDirPath() + '/';
    descritores_ = Tabelas();
}

TVEVaECFSwedaSTX::~TVEVaECFSwedaSTX()
{
    // The qualified call stays with the base version: by now the part of any derived class is
    // already destroyed.
    if (ativo_)
        TVEVaECFClass::Desativar();
}

QByteArray TVEVaECFSwedaSTX::MontaFrame(const QByteArray& cmd)
{
    if (cmd.isEmpty())
        return {};
    // Each call uses up a sequence number, so a frame that may be sent again has to be built once
    // and kept.
    return MontaFrameSwedaSTX(quint8(sequencia_.Avancar()), cmd);
}

void TVEVaECFSwedaSTX::Ativar()
{
    if (ativo_)
        return;
    ExigirPortaSerial();
    TVEVaECFClass::Ativar();
    verProtocolo_.clear();
    pastaDoPrograma_ = QCoreApplication::applicationDirPath() + '/';
    // Answers kept from an earlier activation could belong to another printer or to old settings.
    cache_.clear();
    respostas_.clear();
    falhasRX_ = 0;
    poucoPapel_ = false;
    colunas_ = colunasPadrao;
    mfd_ = termica_ = true;
    try {
        verProtocolo_ = QString::fromLatin1(Resposta(Owner().RetornaInfoECF("I1")).Trecho(82, 1).Bytes()).trimmed();
        if (verProtocolo_.isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
        const Resposta parametros = RetornaInfoECF("H2");
        // An "S" at 10 counts two decimals and an "S" at 11 one more: "SS" gives 3, "S" and
        // another letter 2, neither 0.
        decimaisPreco_ = (parametros.Trecho(10, 1).Bytes() == "S" ? 2 : 0) + (parametros.Trecho(11, 1).Bytes() == "S");
        const QByteArray quantidade = RetornaInfoECF("U2").left(1);
        // Without a leading digit the previous number of decimals stays. The cast matters because
        // std::isdigit is undefined for a negative char.
        if (!quantidade.isEmpty() && std::isdigit(quint8(quantidade[0])))
            decimaisQtd_ = quantidade[0] - '0';
    } catch (...) {
        // The base activation has already run, so it is undone before the exception goes on to the
        // caller.
        Desativar();
        throw;
    }
    // The width is read outside the try above, so a failure here does not deactivate the driver,
    // and colunas_ keeps its 56.
    Tentar([this] {
        const Resposta papel = RetornaInfoECF("R2");
        const qint64 largura = papel.Trecho(45, 4).Inteiro();
        // The character's width lies at 37 for font "A" and at 41 for another. A width of 640 with
        // characters of 13 gives 49 columns; a character width of zero is kept out of the
        // division.
        const qint64 caractere = papel.Trecho(papel.Trecho(36, 1).Bytes() == "A" ? 37 : 41, 2).Inteiro();
        if (caractere > 0 && largura / caractere > 0)
            colunas_ = int(largura / caractere);
    });
}

QByteArray TVEVaECFSwedaSTX::EnviaComando_ECF(const QByteArray& cmd)
{
    ComandoEnviado.clear();
    RespostaComando.clear();
    respostas_.clear();
    final_.clear();
    lidos_ = 0;
    fimDaImpressao_.reset();
    falhasRX_ = 0;
    poucoPapel_ = false;
    // Code 34 only asks, with a register or without, so the kept answers remain true. Another
    // command may change what the registers say.
    if (!cmd.startsWith("34"))
        cache_.clear();

    // Built outside the retries: a resend carries the same sequence, the one LerBlocos expects in
    // the reply.
    const QByteArray quadro = MontaFrame(cmd);
    {
        // The device's own write limit comes back at the end of this block, also when an exception
        // leaves it.
        const QScopedValueRollback limite(device_->LimiteDeEscrita, limiteDeEscrita);
        int falha = 0;
        InsistirComOperador(
            "LerACK", conselhoSemACK,
            [&] {
                Transmitir(quadro);
                EsperarACK(++falha);
            },
            2);
        RecebeResposta();
    }

    // Counting from 0, STX is at 0, the sequence at 1, the command code at 2 and 3, the type at 4
    // and the return code at 5 to 8.
    const QByteArray codigo = final_.mid(5, 4);
    bool numero = false;
    const int valor = codigo.toInt(&numero);
    // Set before the code is judged, so the reply can still be consulted after an exception.
    RespostaComando = RemoveBlocosEstado(respostas_);
    // A code that is no number, or a missing closing block, is looked up as -1, since 0 would have
    // an empty text and pass as success.
    if (const QString texto = DescricaoErroSwedaSTX(numero ? valor : -1); !texto.isEmpty()) {
        if (numero && valor == semPapel)
            DoOnErrorSemPapel();
        else
            throw ErroDaImpressora(ModeloStr(), "Erro (" + QString::fromLatin1(codigo) + ") " + texto,
                                   QString::fromLatin1(codigo));
    } else {
        if (cmd == status) {
            // Positions count from 1 here: the data begin at 10, so 12 is their third byte. With a
            // register in the command the data are something else, hence the exact comparison.
            const quint8 sinais = Resposta(RespostaComando).Byte(12);
            if ((sinais >> bitDoSemPapel) & 1)
                DoOnErrorSemPapel();
            else
                poucoPapel_ = poucoPapel_ || ((sinais >> bitDoPoucoPapel) & 1);
        }
        if (poucoPapel_)
            DoOnMsgPoucoPapel();
        Pausar(IntervaloAposComando);
    }
    return ExpandeRepeticoes(RespostaComando);
}

void TVEVaECFSwedaSTX::EsperarACK(int falha)
{
    // The time-out is in seconds and the read takes milliseconds. Silence gives 0, which is not
    // NAK and so goes on to ExigirACK.
    const quint8 byte = LerByteOuZero(TimeOut() * 1000);
    if (LogMantido())
        GravaLog("   " + Agora(relogio_) + " RX <- ACK = " + QString::number(byte) +
                 " Falha: " + QString::number(falha));
    if (byte == ascii::NAK)
        throw EVEVaECFSemResposta("Impressora " + ModeloStr() +
                                  " não reconheceu o Comando\r\n (ACK = 21). Falha: " + QString::number(falha));
    ExigirACK(ModeloStr(), byte);
}

bool TVEVaECFSwedaSTX::VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite)
{
    // lidos_ lasts from one call to the next, so blocks already answered are not taken again as
    // the reply grows.
    return LerBlocos(retorno, lidos_, tempoLimite);
}

bool TVEVaECFSwedaSTX::LerBlocos(const QByteArray& bytes, qsizetype& cursor, Prazo& tempoLimite)
{
    // However many blocks came in one read, each is taken in turn: a read brings at most what the line holds. The
    // log's lines, the clock's time among them, are made only when a log is kept.
    const bool log = LogMantido();
    while (const std::optional<BlocoSTX> bloco = ProximoBlocoSTX(bytes, cursor)) {
        const QByteArray texto = bytes.mid(bloco->inicio, bloco->tamanho);
        // The cursor moves even past a block that will be refused; its repetition arrives as a new
        // block further on.
        cursor = bloco->Fim();
        tempoLimite = relogio_.Decorrido() + std::chrono::seconds(TimeOut());
        if (log)
            GravaLog("                TimeOut estendido");

        QString nota;
        const bool estado = bloco->tipo == AlteracaoDeEstado;
        // A state change is not an answer to the command, so its sequence is not compared. Other
        // blocks must carry the current one, which drops late answers to an earlier frame.
        bool aceito = estado || bloco->sequencia == sequencia_.Atual();
        if (!aceito)
            nota = "Sequencia diferente da enviada (" + QString::number(sequencia_.Atual()) + ")";
        if (estado) {
            // Progress notices are acknowledged and dropped, while other state changes end the
            // reply. Low paper is noted in both cases.
            aceito = !AlteracaoDeEstadoIgnorada(bloco->codigo);
            poucoPapel_ = poucoPapel_ || bloco->codigo == poucoPapelNaFita;
            if (log)
                GravaLog("                Alteração de Estado: " + QString::number(bloco->codigo) + "-" +
                         DescricaoErroSwedaSTX(bloco->codigo));
        }
        quint8 resposta = ascii::ACK;
        // The check byte counts only for a block that would be kept; one to be dropped gets its
        // ACK regardless, so it is not sent again.
        if (aceito && !bloco->checksumCorreto) {
            // Tested before the count goes up: four bad blocks of a command are answered with NAK
            // and the fifth throws.
            if (falhasRX_ > maximoDeFalhasRX)
                throw EVEVaECFSemResposta("Erro no digito Verificador da Resposta.\r\nFalha: " +
                                          QString::number(falhasRX_));
            ++falhasRX_;
            resposta = ascii::NAK;
            aceito = false;
            nota = "Erro no CheckSum, NACK retornado";
        }
        device_->EnviaByte(resposta);
        if (log) {
            GravaLog("   " + Agora(relogio_) + " RX <- (Bloco) = ", texto);
            GravaLog("                TX -> ACK = " + QString::number(resposta) +
                     " Falha: " + QString::number(falhasRX_));
        }
        // A data block is kept but does not end the reply: the loop goes on until a positive, a
        // negative or a relevant state-change block.
        const bool final = aceito && (bloco->tipo == Positivo || bloco->tipo == Negativo || estado);
        if (aceito && estado)
            nota = "Bloco \"!\" considerado";
        else if (!final && (bloco->tipo == Positivo || bloco->tipo == Negativo))
            nota += " - Bloco removido:";
        if (log && !nota.isEmpty())
            GravaLog("         VerificaFimLeitura, " + nota + " Seq:" + QString::number(bloco->sequencia) +
                         " Tipo:" + QChar(bloco->tipo) + " Tarefa:" + QString::fromLatin1(bloco->tarefa) +
                         " Erro:" + QString::number(bloco->codigo) + " - Bloco:",
                     texto);
        if (!aceito)
            continue;
        respostas_ += texto;
        // A refused command prints nothing, so there is no printing to wait for.
        if (bloco->tipo == Negativo)
            AguardaImpressao = false;
        if (final) {
            final_ = texto;
            return true;
        }
    }
    return false;
}

bool TVEVaECFSwedaSTX::VerificaFimImpressao(Prazo& tempoLimite)
{
    if (!EmLinha(1)) {
        Pausar(100);
        GravaLog("         VerificaFimImpressao: ECF fora de linha");
        return false;
    }
    // A printer that says for ever that it is still printing is given up: however often it answers, the wait ends
    // after as many time-outs as a reply may take.
    if (!fimDaImpressao_)
        fimDaImpressao_ = PrazoDaResposta();
    // LerStatus ends in LerBlocos, which overwrites final_. Without this copy, put back on both
    // paths, the command would be judged by the answer to the status.
    const QByteArray finalDoComando = final_;
    try {
        const std::optional<QByteArray> bloco = LerStatus(tempoLimite);
        final_ = finalDoComando;
        if (!bloco)
            return false;
        const Resposta campos(*bloco);
        poucoPapel_ = (campos.Byte(12) >> bitDoPoucoPapel) & 1;
        if (campos.Trecho(6, 4).Inteiro() != 0) {
            final_ = *bloco; // the command fails with the status's code
            return true;
        }
        return ImpressaoTerminada(char(campos.Byte(11)));
    } catch (const Erro& erro) {
        final_ = finalDoComando;
        GravaLog("         VerificaFimImpressao: Exception:" + erro.Mensagem());
        return false;
    }
}

// fimDaImpressao_ must be set before the call, as it is read here without a test.
std::optional<QByteArray> TVEVaECFSwedaSTX::LerStatus(Prazo& tempoLimite)
{
    const QByteArray quadro = MontaFrame(status);
    device_->Limpar();
    device_->EnviaString(quadro);
    const bool log = LogMantido();
    if (log)
        GravaLog("   " + Agora(relogio_) + " TX -> (Status) ", quadro);
    const quint8 byte = LerByteOuZero(TimeOut() * 1000);
    if (log)
        GravaLog("   " + Agora(relogio_) + " RX <- ACK = " + QString::number(byte));
    if (byte != ascii::ACK)
        return std::nullopt;
    if (log)
        GravaLog("                OK... Aguardando Bloco");
    QByteArray recebido;
    qsizetype cursor = 0;
    // The status blocks are appended after those of the command, so only what lies from here on is
    // returned.
    const qsizetype antes = respostas_.size();
    for (int vazias = 0; vazias < leiturasVaziasDoStatus;) {
        const QByteArray parte = device_->LeString(esperaPorLeitura);
        tempoLimite = std::min(relogio_.Decorrido() + std::chrono::seconds(TimeOut()), *fimDaImpressao_);
        // Only silence in a row counts: 30 empty reads of 200 ms give up after some 6 seconds, and
        // any byte starts the count again.
        vazias = parte.isEmpty() ? vazias + 1 : 0;
        recebido += parte;
        if (LerBlocos(recebido, cursor, tempoLimite))
            return respostas_.mid(antes);
    }
    return std::nullopt;
}

} // namespace velvora::ecf
