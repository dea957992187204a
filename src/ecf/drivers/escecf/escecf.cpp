// Activation, the coupon's memory file, and the exchange of one command: synchronisation, frame, acknowledgement,
// and the reply asked for block by block.
#include "ecf/drivers/escecf/escecf.h"

#include "base/arquivos.h"
#include "ecf/device/ascii.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/tentativas.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using namespace ascii;
using namespace std::chrono_literals;

constexpr int tentativasDeSincronismo = 6;
// One count serves both kinds of failure within an exchange: a status request left unanswered and
// a block with the wrong sequence.
constexpr int falhasPorResposta = 5;
constexpr auto prazoDoStatus = 1000ms;
// Named apart because recovery treats this query differently: its first unanswered status is asked
// again without sending the frame.
constexpr quint8 infoECF = 26;
constexpr quint8 leituraDaMemoriaFiscal = 22;

} // namespace

TVEVaECFEscECF::TVEVaECFEscECF(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsDTR_DSR);
    PaginaDeCodigo = 1252;
    modeloStr_ = "EscECF";
    colunas_ = 48;
    mfd_ = termica_ = identificaConsumidorRodape_ = true;
    descritores_ = Tabelas();
}

TVEVaECFEscECF::~TVEVaECFEscECF()
{
    if (ativo_)
        TVEVaECFEscECF::Desativar();
}

// Until the printer has told its maker, this gives the general name, so an error early in
// activation speaks of "EscECF".
QString TVEVaECFEscECF::ModeloStr() const
{
    return marca_.trimmed().isEmpty() ? modeloStr_ : marca_;
}

// Clears what an earlier printer left, opens the library or the serial line, and then reads
// register 15 to learn who is at the other end. What depends on the maker can only be set after
// that reply. A failure from the query onwards deactivates the driver again and reaches the
// caller.
void TVEVaECFEscECF::Ativar()
{
    if (ativo_)
        return;
    marca_ = modelo_ = numECF_ = numVersao_ = versaoEscECF_ = paf_ = {};
    fabricante_ = FabricanteEscECF::Outro;
    mfd_ = termica_ = true;
    colunas_ = 48;
    numMaxLinhasRodape_ = 8;
    PaginaDeCodigo = 1252;

    usarDLL_ = device_->IsDLLPort();
    if (usarDLL_) {
        PaginaDeCodigo = 852;
        (biblioteca_ ? *biblioteca_ : biblioteca_.emplace(*this)).AbrirPorta();
        TVEVaECFClass::Ativar();
    } else {
        ExigirPortaSerial();
        TVEVaECFClass::Ativar();
        // The first check uses the handshake in force, which may be none if an earlier activation
        // ended so; only then are DTR/DSR and, last, no handshake tried. A false answer does not
        // end activation here: the register query below does that.
        if (!EmLinha(TimeOut())) {
            device_->SetHandShake(hsDTR_DSR);
            if (!EmLinha(TimeOut()))
                device_->SetHandShake(hsNenhum);
        }
    }
    // Makes the first serial command synchronise, since a sequence from an earlier session says
    // nothing about this one.
    linha_.sincronizado = linha_.reenviandoAposErro = false;
    RespostasComando.Clear();

    try {
        if (RetornaInfoECF("15|0").isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
        // Reads the reply that the query has just left in `resposta_`, by position. `value` gives
        // an empty field when the reply is shorter, so a missing field does not break activation.
        const auto campo = [this](qsizetype i) { return DecodificarPaginaDeCodigoECF(resposta_.Params.value(i)); };
        marca_ = campo(0).trimmed();
        modelo_ = campo(1).trimmed();
        numECF_ = campo(4).trimmed();
        numVersao_ = campo(13).trimmed();
        versaoEscECF_ = campo(19).trimmed();
        bool numerico = false;
        const int casasPreco = campo(11).toInt(&numerico);
        // A field that is not a number counts as 2, and more than 3 is cut to 3: "x" gives 2, "4"
        // gives 3. For quantities the default is 3.
        decimaisPreco_ = std::min(numerico ? casasPreco : 2, 3);
        const int casasQtd = campo(12).toInt(&numerico);
        decimaisQtd_ = std::min(numerico ? casasQtd : 3, 3);
        fabricante_ = FabricanteDoNome(marca_);

        // The number is padded to three digits, so printer "12" gets "VEVaECFEscECF012.txt" and
        // printers with different short numbers do not share a file.
        arqMemoria_ = !NomeArqMemoria.isEmpty()
                          ? NomeArqMemoria
                          : JuntarCaminho(QCoreApplication::applicationDirPath(),
                                          "VEVaECFEscECF" + numECF_.left(3).rightJustified(3, '0') + ".txt");
        if (EhBematech()) {
            // Zero means that nobody chose a value; a choice made before activation is kept.
            if (MaxLinhasBuffer == 0)
                MaxLinhasBuffer = 5;
            if (!VersaoMenor(numVersao_, "01.00.02"))
                numMaxLinhasRodape_ = 20;
        } else if (EhEpson()) {
            PaginaDeCodigo = 850;
            colunas_ = 57;
        }
        // Comes last because it needs the file's name and compares the file with the printer's own
        // figure.
        LeArqMemoria();
    } catch (...) {
        Desativar();
        throw;
    }
}

void TVEVaECFEscECF::Desativar()
{
    // `ativo_` is read before the base class deactivates, which may change it. The exchange stands
    // on the left of the `&&`, so the flag is cleared even when the driver was not active.
    const bool fecharBiblioteca = std::exchange(usarDLL_, false) && ativo_;
    TVEVaECFClass::Desativar();
    if (fecharBiblioteca)
        biblioteca_->FecharPorta();
}

QByteArray TVEVaECFEscECF::RetornaInfoECF(const QString& registrador)
{
    QByteArray texto = registrador.toLatin1();
    if (!texto.contains('|'))
        texto += "|0";
    QByteArray valor = Enviar(Comando(infoECF).AddParamBruto(texto)).BRS;
    // Empty fields at the end go with the bars: "12||" gives "12", "a||b|" gives "a||b", and a
    // reply of bars alone becomes empty, which Ativar takes as a failure.
    while (valor.endsWith('|'))
        valor.chop(1);
    return valor;
}

TVEVaECFEscECFResposta TVEVaECFEscECF::Enviar(const Comando& comando)
{
    return EnviaRegistro(comando, [this](const Comando& registro) { return Trocar(registro); });
}

// The memory changes only after Enviar returns, so a command that raises leaves the coupon's
// figures as they were. Names are paired with parameters by position, and a name without a
// parameter is stored with an empty text.
TVEVaECFEscECFResposta TVEVaECFEscECF::Alterar(const Comando& comando, const QStringList& campos, Memoria memoria)
{
    const RespostaEscECF resposta = Enviar(comando);
    if (memoria == Memoria::Reiniciar)
        RespostasComando.Clear();
    for (qsizetype indice = 0; indice < campos.size(); ++indice)
        RespostasComando.AddField(campos[indice], QString::fromLatin1(resposta.Params.value(indice)));
    return resposta;
}

// The cut comes after the encoding, so `maximo` counts bytes as the printer gets them, not
// characters of the QString.
QByteArray TVEVaECFEscECF::Campo(const QString& texto, qsizetype maximo)
{
    return CodificarPaginaDeCodigoECF(texto).left(maximo);
}

// The coupon's memory

void TVEVaECFEscECF::GravaArqMemoria(bool forcaVendaBruta)
{
    // A failed reading of the gross sales does not stop the save. If the file then has no such
    // field, LeArqMemoria discards it at the next activation.
    if (forcaVendaBruta || !RespostasComando.FindFieldByName("VendaBruta"))
        Tentar([&] { RespostasComando.AddField("VendaBruta", QString::number(VendaBruta().Centavos())); });
    RespostasComando.SaveToFile(arqMemoria_);
}

/// A file whose gross sales are not the printer's belongs to another day, or to another printer.
void TVEVaECFEscECF::LeArqMemoria()
{
    if (QFileInfo::exists(arqMemoria_))
        RespostasComando.LoadFromFile(arqMemoria_);
    // A missing field, a different figure and a failed reading all end in `false`, and so in an
    // empty memory. The exception has no text because it serves only to make Tentar report
    // failure.
    const bool atual = Tentar([this] {
        const CampoDeResposta* vendaBruta = RespostasComando.FindFieldByName("VendaBruta");
        if (!vendaBruta || vendaBruta->AsFloat() != VendaBruta())
            throw EVEVaECFErro("");
    });
    if (!atual)
        RespostasComando.Clear();
}

// The exchange

QByteArray TVEVaECFEscECF::EnviaComando_ECF(const QByteArray& cmd)
{
    Trocar(Comando::DeTexto(cmd));
    // The library's reply is text the program may read; the line's is in EscECFResposta.
    return usarDLL_ ? RespostaComando : QByteArray();
}

// Does nothing while the line is in step. Otherwise it sends SYN and expects two bytes, SYN and
// the printer's sequence; the next frame takes the following number, so 7 gives 8 and 255 wraps to
// 0. After six failures it returns without raising: Trocar goes on with the old sequence, and the
// next command tries again.
void TVEVaECFEscECF::Sincronizar()
{
    for (int falha = 0; !linha_.sincronizado && falha < tentativasDeSincronismo; ++falha) {
        GravaLog("    Sincronismo TX -> ", QByteArray(1, SYN));
        device_->EnviaByte(SYN);
        QByteArray resposta;
        Tentar([&] { resposta = device_->LeString(2000, 2); });
        GravaLog("    Sincronismo RX <- ", resposta);
        if (resposta.size() == 2 && resposta[0] == SYN) {
            linha_.sequencia = quint8(resposta[1]) + 1;
            linha_.sincronizado = true;
        } else {
            GravaLog(QString("     Falha SYN: %1").arg(falha + 1));
            device_->Limpar();
            Pausar(100);
        }
    }
}

// Through the library the reply arrives whole. Over the line, the state of the exchange is reset,
// the frame is sent, and the blocks gather in `resposta_` until AceitarBloco reports the last one.
// Both ways end in Julgar.
TVEVaECFEscECFResposta TVEVaECFEscECF::Trocar(const Comando& comando)
{
    if (usarDLL_) {
        resposta_ = biblioteca_->Enviar(comando);
        return Julgar(comando);
    }
    Sincronizar();
    const QByteArray quadro = comando.Comando(linha_.sequencia);
    // Kept apart because `sequencia` moves on when the exchange ends, while replies must be
    // matched with the number that was sent.
    linha_.sequenciaEnviada = linha_.sequencia;
    // Must be emptied first, since AceitarBloco appends blocks to it.
    resposta_ = {};
    linha_.comando = comando.CMD;
    linha_.ack = false;
    linha_.falhas = linha_.ocupada = linha_.bloco = 0;
    linha_.prazoDoStatus.reset();
    {
        // The next frame is a new command, even when this one fails: with the same sequence the printer would take it
        // for this one again.
        const auto avancar = qScopeGuard([this] { ++linha_.sequencia; });
        const TimeOutMinimo timeOut(*this, comando.TimeOut);
        Transmitir(quadro);
        RecebeResposta();
    }
    if (LogMantido())
        GravaLog(QString("            Resposta: SEQ:%1 CMD:%2 EXT:%3 CAT:%4 TBR:%5")
                     .arg(resposta_.SEQ)
                     .arg(resposta_.CMD)
                     .arg(resposta_.EXT)
                     .arg(resposta_.CAT)
                     .arg(resposta_.TBR));
    // Stands outside the block above so that the sequence has already advanced when Julgar calls
    // Trocar again.
    return Julgar(comando);
}

/// Raises the printer's refusal. Over the line, a control byte that it did not understand means that the line is out
/// of step: the driver synchronises and sends the command again, once.
TVEVaECFEscECFResposta TVEVaECFEscECF::Julgar(const Comando& comando)
{
    if (resposta_.CAT == 0) {
        Pausar(IntervaloAposComando);
        return resposta_;
    }

    if (!usarDLL_ && resposta_.CAT == 15 && resposta_.RET.ECF == 1 && !linha_.reenviandoAposErro) {
        GravaLog("    Falha SYN - RX <- ", resposta_.Resposta);
        linha_.sincronizado = false;
        // While this holds, a second 15/01 in the nested call skips this branch and is raised as a
        // refusal, so the recursion goes one level deep. The flag is restored even if the resend
        // raises.
        const QScopedValueRollback reenviando(linha_.reenviandoAposErro, true);
        return Trocar(comando);
    }
    // Lack of paper is told through the event and not raised here, so unless the handler raises,
    // the caller goes on with this reply.
    if (resposta_.CAT == 12) {
        DoOnErrorSemPapel();
        return resposta_;
    }
    throw ErroDaImpressora(ModeloStr(), DescricaoRetorno(resposta_, fabricante_), CodigoDoRetorno(resposta_));
}

// Asks for one block: ENQ and its number, 05 00 for the first and 05 02 for the third. It starts
// the short deadline for this request and renews the limit of the whole reading, so a reply of
// many blocks does not run out of time while it advances.
void TVEVaECFEscECF::PedeStatus(Prazo& tempoLimite)
{
    const QByteArray pedido = QByteArray(1, ENQ) + char(linha_.bloco);
    GravaLog("         Status TX -> ", pedido);
    device_->EnviaString(pedido);
    linha_.prazoDoStatus = relogio_.Decorrido() + prazoDoStatus;
    tempoLimite = NovoPrazo();
}

// Repeats the same bytes, so the sequence stays the one that AceitarBloco expects. The status
// deadline is left alone, and a caller that needs a new one must set it.
void TVEVaECFEscECF::Reenviar(Prazo& tempoLimite)
{
    GravaLog("        Reenvio TX -> ", ComandoEnviado);
    device_->EnviaString(ComandoEnviado);
    tempoLimite = NovoPrazo();
}

// Consumes what has arrived and returns true only when AceitarBloco has taken the last block.
// Bytes of an incomplete block stay in `retorno` for the next call.
bool TVEVaECFEscECF::VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite)
{
    while (!retorno.isEmpty()) {
        const char inicio = retorno[0];
        if (inicio == ACK) {
            GravaLog("                RX <- ", QByteArrayView(retorno).first(1));
            retorno.remove(0, 1);
            linha_.ack = true;
            linha_.bloco = 0;
            PedeStatus(tempoLimite);
            continue;
        }
        if (inicio != SOH && inicio != WAK && inicio != NAK) {
            retorno.remove(0, 1); // noise
            continue;
        }
        const qsizetype tamanho = RespostaEscECF::Medir(retorno);
        // Zero means that the block is not all here yet.
        if (tamanho == 0)
            break;
        const QByteArray bloco = retorno.left(tamanho);
        retorno.remove(0, tamanho);
        if (AceitarBloco(bloco, tempoLimite))
            return true;
    }

    // A status request that nobody answered: ask again, or send the whole frame again.
    if (linha_.prazoDoStatus && relogio_.Decorrido() > *linha_.prazoDoStatus && linha_.falhas < falhasPorResposta) {
        GravaLog(QString("         Falha: %1").arg(++linha_.falhas));
        device_->Limpar();
        Pausar(50);
        // For the information query the first failure repeats only the status request, and
        // failures 2 to 5 send the frame again; other commands resend from the first. After the
        // fifth nothing more is sent from here, and `tempoLimite` is left to run.
        if (linha_.falhas == 1 && linha_.comando == infoECF) {
            PedeStatus(tempoLimite);
        } else {
            Reenviar(tempoLimite);
            linha_.prazoDoStatus = relogio_.Decorrido() + prazoDoStatus;
        }
    }
    return false;
}

/// Whether the block completes the reply. A block that belongs to another command is dropped and asked for again.
bool TVEVaECFEscECF::AceitarBloco(const QByteArray& bloco, Prazo& tempoLimite)
{
    const RespostaEscECF parte = RespostaEscECF::DeBloco(bloco); // a damaged block ends the command
    // Short blocks are let through without a sequence check. For the others, a reply numbered 8 to
    // a frame sent as 9 is dropped.
    if (!parte.Curta() && parte.SEQ != linha_.sequenciaEnviada) {
        GravaLog(
            QString("              Erro <- Sequencia de Resposta (%1)diferente da enviada (%2). Bloco Desprezado - ")
                .arg(parte.SEQ)
                .arg(linha_.sequenciaEnviada),
            bloco);
        GravaLog(QString("         Falha: %1").arg(++linha_.falhas));
        // The count has already gone up, so failures 1 to 5 ask again and the sixth only drops the
        // block.
        if (linha_.falhas <= falhasPorResposta) {
            device_->Limpar();
            PedeStatus(tempoLimite);
        }
        return false;
    }
    if (bloco[0] == WAK) {
        if (!linha_.ack) {
            // Busy before it took the frame: the frame goes again.
            Pausar(100);
            Reenviar(tempoLimite);
            return false;
        }
        // Each busy answer costs a pause of 50 ms, so the product is roughly the time spent
        // waiting: with a TimeOut of 3 seconds the frame goes again after 60 answers (60 * 50 =
        // 3000). The test for more than zero keeps a TimeOut of 0 from resending at the first one.
        if (linha_.ocupada > 0 && (linha_.comando == infoECF || linha_.comando == leituraDaMemoriaFiscal) &&
            EhBematech() && linha_.ocupada * 50 >= TimeOut() * 1000) {
            GravaLog(QString("*** Bematech em possível loop: %1 respostas de Ocupada. Reenviando o último comando")
                         .arg(linha_.ocupada));
            linha_.ocupada = 0;
            Reenviar(tempoLimite);
            return false;
        }
        GravaLog(
            QString("                RX <- %1 (%2)").arg(QString::fromLatin1(bloco.toHex())).arg(++linha_.ocupada));
        Pausar(50);
        PedeStatus(tempoLimite);
        return false;
    }
    resposta_.Acrescentar(parte);
    if (parte.Parcial()) {
        if (LogMantido())
            GravaLog(QString("     %1 bytes RX <- ").arg(parte.TBR, 4, 10, QChar('0')), bloco);
        // Must precede the request, which would otherwise ask for the same block again and append
        // it twice.
        ++linha_.bloco;
        PedeStatus(tempoLimite);
        return false;
    }
    return true;
}

} // namespace velvora::ecf
