// Activation, and the exchange of one command: frame, acknowledgement, reply blocks, return code.
#include "ecf/drivers/epson/epson.h"

#include "ecf/device/ascii.h"
#include "ecf/kit/quadros.h"
#include "ecf/kit/recusas.h"
#include "ecf/kit/tentativas.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

using namespace ascii;

// The two speeds between which IdentificarImpressora switches.
constexpr int baudDeFabrica = 38400;
constexpr int baudRapido = 115200;

/// What the printer sends from time to time while it is still working.
constexpr QByteArrayView blocoIntermediario = "\x02\x80\x03"
                                              "0085";

} // namespace

TVEVaECFEpson::TVEVaECFEpson(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetBaud(baudDeFabrica);
    device_->SetHandShake(hsDTR_DSR);
    modeloStr_ = "Epson";
    rfdid_ = "EP";
    colunas_ = -1; // the printer tells
    mfd_ = termica_ = identificaConsumidorRodape_ = true;
    PaginaDeCodigo = 850;
    descritores_ = Tabelas();
    // A cash movement takes neither a payment nor a closing message, and the printer tells by refusing them.
    naoFiscalTolera_ = {.pagamento = true, .observacao = {"0A27"}};
}

TVEVaECFEpson::~TVEVaECFEpson()
{
    // A virtual call in a destructor does not reach a derived class, and the qualified name makes
    // that plain.
    if (ativo_)
        TVEVaECFEpson::Desativar();
}

void TVEVaECFEpson::Ativar()
{
    if (ativo_)
        return;
    GravaLog("VEVaDevice.Ativar");
    usarDLL_ = device_->IsDLLPort();
    // AbrirPorta comes before the base class's activation, and raises if the library or its port
    // cannot be used. From then on usarDLL_ sends each command in Trocar through the library.
    if (usarDLL_) {
        CarregaFuncoesDLL().AbrirPorta();
        PaginaDeCodigo = 852;
    } else {
        ExigirPortaSerial();
    }
    TVEVaECFClass::Ativar();

    // Another printer may be connected by now, so nothing read from the last one may be used to
    // identify this one.
    cadastro_.Esquecer();
    LimpaCache();
    try {
        IdentificarImpressora();
    } catch (...) {
        // The port is given up before the error goes on, so a failed activation does not leave the
        // driver active.
        Desativar();
        throw;
    }
}

void TVEVaECFEpson::Desativar()
{
    // The flag is cleared in any case, but the port is closed only if the driver was active. This
    // has to come before the base class's deactivation, while ativo_ still tells. A failure to
    // close does not stop the rest.
    if (std::exchange(usarDLL_, false) && ativo_)
        Tentar([this] { biblioteca_->FecharPorta(); });
    TVEVaECFClass::Desativar();
}

BibliotecaEpson& TVEVaECFEpson::CarregaFuncoesDLL()
{
    // The library is loaded at the first need and kept when the driver is deactivated. If its
    // constructor raises, the optional stays empty and the next call tries again.
    return biblioteca_ ? *biblioteca_ : biblioteca_.emplace(*this);
}

/// A printer that has never answered may be at the other of its two speeds.
void TVEVaECFEpson::IdentificarImpressora()
{
    try {
        LeParametrosECF();
    } catch (const EVEVaECFNaoInicializado& erro) {
        const int baud = device_->Parametros().Baud;
        // The other speed is tried only while no reply has ever come, when the acknowledgement was
        // missing, and from one of the two known speeds: 38400 becomes 115200 and the reverse. A
        // second failure goes to the caller.
        if (!tentaDetectarVelocidade_ || !FaltouACK(erro) || (baud != baudDeFabrica && baud != baudRapido))
            throw;
        device_->SetBaud(baud == baudDeFabrica ? baudRapido : baudDeFabrica);
        LeParametrosECF();
    }
}

void TVEVaECFEpson::LeParametrosECF()
{
    try {
        // A negative value means that the settings have not been read, so later activations skip
        // these queries. The number of columns waits in a local variable and is never stored as
        // less than 48.
        if (colunas_ < 0) {
            const int colunas = int(Enviar(Comando("0905")).Param(0).Inteiro());
            // The printer has answered, so the present speed is right and a later silence has some
            // other cause.
            tentaDetectarVelocidade_ = false;
            const RespostaEpson decimais = Enviar(Comando("0585"));
            decimaisQtd_ = int(decimais.Param(0).Inteiro(decimaisQtd_));
            decimaisPreco_ = int(decimais.Param(1).Inteiro(decimaisPreco_));
            const RespostaEpson mecanismo = Enviar(Comando("090A"));
            imprimeCheque_ = mecanismo.Sim(4);
            leituraCMC7_ = mecanismo.Sim(14);
            // Last, so that an activation cut short does not leave the decimals unread for good.
            colunas_ = std::max(colunas, 48);
        }
        ehFBIII_ = SubModeloECF().contains("FBIII");
    } catch (const Erro& erro) {
        // Every failure leaves as this one type, which is the type that IdentificarImpressora
        // catches before it tries the other speed.
        throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr() + "\r\n" + erro.Mensagem());
    }
}

TVEVaECFEpsonResposta TVEVaECFEpson::Enviar(const Comando& comando)
{
    return EnviaRegistro(comando, [this](const Comando& registro) { return Trocar(registro); });
}

TVEVaECFEpsonResposta TVEVaECFEpson::Alterar(const Comando& comando, const QStringList& campos)
{
    // Beforehand, for a command whose reply is lost may have been carried out all the same.
    LimpaCache();
    const RespostaEpson resposta = Enviar(comando);
    // Names are paired with the reply's fields by position, so the order of campos must be that of
    // the reply.
    for (qsizetype indice = 0; indice < campos.size(); ++indice)
        RespostasComando.AddField(campos[indice], resposta.Param(indice).Texto());
    return resposta;
}

TVEVaECFEpsonResposta TVEVaECFEpson::Consultar(const QByteArray& comando)
{
    // Sucesso is the test for keeping a reply. One that reports the lack of paper comes back
    // without an exception, but must not be given as the answer later.
    return consultas_.Consultar(
        comando, [&] { return Enviar(Comando(comando)); }, &RespostaEpson::Sucesso);
}

void TVEVaECFEpson::LimpaCache()
{
    // cadastro_ is left alone, because only an activation makes the shop's data out of date.
    consultas_.Esquecer();
    RespostasComando.Clear();
}

QByteArray TVEVaECFEpson::Campo(const QString& texto, qsizetype maximo)
{
    return CodificarPaginaDeCodigoECF(texto).left(maximo);
}

QByteArray TVEVaECFEpson::EnviaComando_ECF(const QByteArray& cmd)
{
    Trocar(Comando::DeTexto(cmd));
    return {};
}

TVEVaECFEpsonResposta TVEVaECFEpson::Trocar(const Comando& comando)
{
    // Cleared first, so that after a failed exchange nobody takes the previous reply for this
    // command's.
    resposta_ = {};
    ComandoEnviado.clear();
    if (usarDLL_)
        resposta_ = biblioteca_->Enviar(comando.FrameEnvioDLL());
    else
        TrocarPelaSerial(comando);

    // Lack of paper is announced through the event and the unsuccessful reply is returned, so
    // callers that go on must check Sucesso. Any other refusal raises, with its code attached for
    // handlers such as the one in CancelaCupom.
    if (resposta_.Retorno == "0304")
        DoOnErrorSemPapel();
    else if (!resposta_.Sucesso())
        throw ErroDaImpressora(ModeloStr(), "Erro: " + resposta_.Retorno + " - " + resposta_.DescRetorno(),
                               resposta_.Retorno);
    return resposta_;
}

void TVEVaECFEpson::TrocarPelaSerial(const Comando& comando)
{
    // The frame is built once, outside the retries, so each of them sends the same sequence byte.
    // Advancing the sequence inside would make a repeat look like a new command.
    const QByteArray quadro = comando.FrameEnvio(sequencia_.Avancar());
    const TimeOutMinimo timeOut(*this, comando.TimeOut);
    // The guard also runs when an exception leaves the method, so the pause follows failed
    // exchanges too.
    const auto descansar = qScopeGuard([this] { Pausar(IntervaloAposComando); });
    InsistirComOperador("LerACK", conselhoSemACK, [&] {
        Transmitir(quadro);
        EsperarACK();
    });
    // Reading the reply is outside the retries: once the command is acknowledged, it is not
    // transmitted again from here.
    RecebeResposta();
}

void TVEVaECFEpson::EsperarACK()
{
    if (device_->Parametros().HandShake == hsDTR_DSR)
        device_->MudarSinal(SinalDeSaida::Dtr, true);
    if (!device_->Sinal(SinalDeEntrada::Cts))
        device_->MudarSinal(SinalDeSaida::Rts, false);

    // The wait is given in milliseconds, so a timeout of 3 seconds is 3000.
    const quint8 byte = LerByteOuZero(TimeOut() * 1000);
    if (LogMantido())
        GravaLog("    RX <- ACK = " + QString::number(byte));
    // An STX here means that the reply has begun without an acknowledgement being seen. The byte
    // is already consumed, so the flag tells VerificaFimLeitura to put it back.
    comecouSemACK_ = byte == STX;
    if (!comecouSemACK_)
        ExigirACK(ModeloStr(), byte);
}

bool TVEVaECFEpson::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    // The flag is cleared as it is read, because this method may run several times for one reply
    // and the STX must be restored only once.
    if (std::exchange(comecouSemACK_, false))
        retorno.prepend(STX);
    // Complete blocks are taken out one by one, and an unfinished one stays in retorno until more
    // bytes arrive. Blocks that only say the printer is working, or that AceitarBloco turns down,
    // do not end the reading.
    for (QByteArray bloco; !(bloco = RetirarQuadro(retorno, STX, BlocoCompletoEpson)).isEmpty();) {
        if (bloco == blocoIntermediario) {
            GravaLog(QString(16, ' ') + (BlocoCompletoEpson(retorno) > 0 ? "RI+" : "RI-"));
        } else if (AceitarBloco(bloco)) {
            retorno = bloco;
            return true;
        }
    }
    return false;
}

/// Answers the block, and says whether it is the reply awaited. After NAK the printer sends it again.
bool TVEVaECFEpson::AceitarBloco(const QByteArray& bloco)
{
    // A line that breaks now takes nothing from a reply that has already arrived.
    const auto responder = [this](char byte) { Tentar([&] { device_->EnviaByte(byte); }); };
    RespostaEpson resposta;
    try {
        resposta = RespostaEpson::DeQuadro(bloco, VerificaChecksum);
    } catch (const EVEVaECFErro& erro) {
        GravaLog("   " + erro.Mensagem());
        GravaLog("   Pacote Inválido, NACK enviado: ", bloco);
        // Whatever is left of the damaged block is discarded before NAK goes out; clearing
        // afterwards could lose the start of the repeated one.
        device_->Limpar();
        responder(NAK);
        return false;
    }

    // ACK comes before the sequence is compared, since a late reply to an earlier command also
    // arrived whole. It is acknowledged so that it is not repeated, and then dropped while the
    // wait goes on.
    responder(ACK);
    if (resposta.Sequencia != sequencia_.Atual()) {
        GravaLog(QString("   Sequencia de Resposta (%1)diferente da enviada (%2). Bloco Desprezado: ")
                     .arg(resposta.Sequencia)
                     .arg(sequencia_.Atual()),
                 bloco);
        return false;
    }
    resposta_ = resposta;
    return true;
}

QByteArray TVEVaECFEpson::TraduzirTag(const QByteArray& tag)
{
    // The port itself is asked, as usarDLL_ is false until Ativar has run.
    return TraduzirTagEpson(tag, estilo_, device_->IsDLLPort());
}

QByteArray TVEVaECFEpson::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    return TraduzirTagCodBarrasEpson(tag, conteudo, ConfigBarras());
}

} // namespace velvora::ecf
