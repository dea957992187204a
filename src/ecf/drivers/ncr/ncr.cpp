// Activation, synchronisation, and the exchange of one command: the packet and its acknowledgement, then ENQ and the
// answer.
#include "ecf/drivers/ncr/ncr.h"

#include "ecf/kit/recusas.h"
#include "ecf/kit/tentativas.h"

#include <QScopeGuard>

namespace velvora::ecf {
namespace {

using namespace ncr;

constexpr int esperaDoACK = 2000;        ///< milliseconds
constexpr int esperaDoSincronismo = 200; ///< milliseconds, for each byte
constexpr int pausaAposACK = 100;        ///< milliseconds before the answer is asked for
constexpr int pausaDaImpressoraOcupada = 1000;
constexpr int colunasPadrao = 48;

QString ByteNaMensagem(quint8 byte)
{
    return QString::number(byte);
}

} // namespace

// The line settings are fixed here, before any activation, so a port opened later by Ativar
// already runs at 115200 baud, 8 data bits, no parity and one stop bit.
TVEVaECFNCR::TVEVaECFNCR(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetBaud(115200);
    device_->SetParity(pNone);
    device_->SetStop(s1);
    device_->SetData(8);
    device_->SetHandShake(hsNenhum);
    PaginaDeCodigo = 1252; // the system's single-byte code page
    decimaisQtd_ = 3;
    decimaisPreco_ = 2;
    modeloStr_ = "NCR 7167/7197";
    mfd_ = termica_ = identificaConsumidorRodape_ = true;
    descritores_ = Tabelas();
    // A cash movement goes on without its subtotal and payment when the printer refuses them.
    naoFiscalTolera_ = {.pagamento = true};
}

// The base version is named outright because a virtual call during destruction could no longer
// reach a further derived class. Nothing is closed when the driver is not active.
TVEVaECFNCR::~TVEVaECFNCR()
{
    if (ativo_)
        TVEVaECFClass::Desativar();
}

// Calling it on an active driver does nothing. Otherwise the base opens the way, what was learned
// from an earlier activation is forgotten, and only then is the printer spoken to: synchronisation
// first, since every command needs a sequence number.
void TVEVaECFNCR::Ativar()
{
    if (ativo_)
        return;
    ExigirPortaSerial();
    TVEVaECFClass::Ativar();
    numLoja_.clear();
    CNPJ_.clear();
    IE_.clear();
    horarioVerao_.clear();
    imprimeCheque_ = leituraCMC7_ = false;
    // Two handlers are nested on purpose. The inner one logs an Erro and raises
    // EVEVaECFNaoInicializado in its place; the outer one deactivates on whatever exception comes
    // through, that one included, and passes it on, so a failed start does not leave the driver
    // active.
    try {
        try {
            Sincronizar();
            if (Enviar(63).Param(0).Texto() != "0")
                throw EVEVaECFErro("A impressora está em Modo de Intervenção Técnica");
            const TVEVaECFNCRResposta recursos = Enviar(187);
            // Fields are counted from 0 over the widths listed for command 187: field 2 is the
            // byte at offset 4 of the data, field 5 the byte at offset 7, and field 11 the two
            // bytes at offsets 15 and 16. The 48 columns are the fallback for that last one.
            colunas_ = int(recursos.Param(11).Inteiro(colunasPadrao));
            imprimeCheque_ = recursos.Param(2).Texto() == "1";
            leituraCMC7_ = recursos.Param(5).Texto() == "1";
        } catch (const Erro& erro) {
            GravaLog(erro.Mensagem());
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
        }
    } catch (...) {
        Desativar();
        throw;
    }
}

void TVEVaECFNCR::Sincronizar()
{
    // Taken once, before the loop, so all the busy replies count against the same limit.
    const Prazo limite = PrazoDaResposta();
    InsistirComOperador("Sincronismo", conselhoSemACK, [&] {
        for (;;) {
            device_->Limpar();
            device_->EnviaByte(SYN);
            // Silence here is the port's own error, and ends the activation.
            const quint8 byte = device_->LeByte(esperaDoSincronismo);
            if (byte == SYN) {
                // SYN sent back means that the printer is listening, and the byte after it is its
                // sequence number. SetComando advances before sending, so 7 read here makes the
                // next packet carry 8, and 255 makes it carry 1.
                Tentar([&] { comando_.SetSeq(device_->LeByte(esperaDoSincronismo)); });
                return;
            }
            if (byte != DC1)
                throw EVEVaECFSemResposta("Impressora " + ModeloStr() + " não responde ");
            AguardarOcupada(limite);
        }
    });
}

TVEVaECFNCRResposta TVEVaECFNCR::Enviar(int comando, const QByteArrayList& params, int timeOut)
{
    comando_.SetComando(QByteArray::number(comando));
    for (const QByteArray& param : params)
        comando_.AddParam(param);
    // This has to follow SetComando, which sets TimeOut back to 0.
    comando_.TimeOut = timeOut;
    comando_.PacoteEnvio(); // a command that cannot be framed goes nowhere
    EnviaComando();
    // The answer is returned by value. A caller may hold it while sending further commands,
    // although each of them clears resposta_.
    return resposta_;
}

QByteArray TVEVaECFNCR::Campo(const QString& texto, qsizetype maximo)
{
    return CodificarPaginaDeCodigoECF(texto).left(maximo);
}

// "220|02" becomes command 220 with the one parameter "02"; a query without a bar becomes a
// command without parameters.
QByteArrayList TVEVaECFNCR::CamposDaConsulta(const QByteArray& consulta)
{
    const QByteArrayList partes = consulta.split('|');
    return Enviar(partes[0].toInt(), partes.mid(1)).Params();
}

// The text argument is ignored, because the command is already in comando_. The old answer is
// wiped before anything is sent, so a failure in either phase cannot be read as the previous
// command's result.
QByteArray TVEVaECFNCR::EnviaComando_ECF(const QByteArray&)
{
    const QByteArray pacote = comando_.PacoteEnvio();
    ComandoEnviado.clear();
    RespostaComando.clear();
    resposta_ = {};
    // A named object, so that it lasts until the function returns; it is set up before the limit
    // is taken.
    const TimeOutMinimo timeOut(*this, comando_.TimeOut);
    device_->MudarSinal(SinalDeSaida::Dtr, false);
    device_->MudarSinal(SinalDeSaida::Rts, false);

    // DC1 is waited out for as long as a reply may take in all, here and while the answer is asked for.
    const Prazo limite = PrazoDaResposta();
    InsistirComOperador("LerACK", conselhoSemACK, [&] { EnviarPacote(pacote, limite); });
    // Filled only once the packet has been acknowledged; up to here it stays as cleared above.
    ComandoEnviado = pacote;
    Pausar(pausaAposACK);

    QString erro;
    // A timeout keeps its own type for the caller. Other driver errors are reduced to their text,
    // so that they and a refusal by the printer leave through the one exception below, which also
    // carries the refusal's code, such as "012/015", or an empty code when there was no refusal.
    try {
        erro = ReceberResposta(limite);
    } catch (const EVEVaECFTimeOut&) {
        throw;
    } catch (const EVEVaECFErro& falha) {
        erro = falha.Mensagem();
    }
    if (!erro.isEmpty())
        throw EVEVaECFSemResposta("Erro retornado pela Impressora: " + ModeloStr() + "\n\n" + erro,
                                  resposta_.CodigoRetorno());
    Pausar(IntervaloAposComando);
    return {};
}

// After DC1 the very same bytes go out again, sequence number included, since the packet was
// framed once by the caller. NAK raises at once, and what is neither NAK nor DC1 is left to
// ExigirACK.
void TVEVaECFNCR::EnviarPacote(const QByteArray& pacote, Prazo limite)
{
    for (;;) {
        Transmitir(pacote);
        const quint8 byte = LerByteOuZero(esperaDoACK);
        if (LogMantido())
            GravaLog("    RX <- ACK = " + ByteNaMensagem(byte));
        if (byte == NAK)
            throw EVEVaECFSemResposta("Impressora " + ModeloStr() + " não reconheceu o Comando\r\n (NAK)");
        if (byte != DC1)
            return ExigirACK(ModeloStr(), byte);
        AguardarOcupada(limite);
    }
}

QString TVEVaECFNCR::ReceberResposta(Prazo limite)
{
    for (;;) {
        device_->EnviaByte(ENQ);
        RecebeResposta();
        // An empty answer and one that begins with a zero byte are treated alike.
        const quint8 primeiro = RespostaComando.isEmpty() ? 0 : quint8(RespostaComando[0]);
        switch (primeiro) {
        case 0: throw EVEVaECFSemResposta("Impressora " + ModeloStr() + " não responde (SOH = 0)");
        case NAK: throw EVEVaECFSemResposta("Impressora " + ModeloStr() + " não reconheceu o Comando\r\n (NAK)");
        case DC1: AguardarOcupada(limite); break;
        case CAN:
            // A refusal is returned as text instead of thrown, and resposta_ keeps its class and
            // code for the caller to attach.
            resposta_.SetResposta(RespostaComando);
            return "Erro: " + resposta_.CodigoRetorno() + " - " + resposta_.DescRetorno();
        case SOH:
            resposta_.SetResposta(RespostaComando);
            // A whole answer with a good checksum may still belong to another command; only the
            // sequence number tells them apart.
            if (resposta_.Seq() != comando_.Seq())
                throw EVEVaECFErro("Sequencia de Resposta diferente da enviada");
            return {};
        default:
            throw EVEVaECFSemResposta("Erro. Resposta da Impressora " + ModeloStr() +
                                      " inválida\r\n (SOH = " + ByteNaMensagem(primeiro) + ")");
        }
    }
}

void TVEVaECFNCR::AguardarOcupada(Prazo limite)
{
    // The limit is checked before the pause, not after it, so the wait can run past the limit by
    // up to one pause before the next DC1 raises the timeout.
    if (relogio_.Decorrido() >= limite)
        throw EVEVaECFTimeOut("Impressora " + ModeloStr() + " não está respondendo");
    GravaLog("    RX <- DC1 (ocupada)");
    Pausar(pausaDaImpressoraOcupada);
}

bool TVEVaECFNCR::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    return RespostaNCRCompleta(retorno);
}

} // namespace velvora::ecf
