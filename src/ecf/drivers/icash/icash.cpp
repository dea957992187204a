// Activation, and the exchange of one command: the frame and its acknowledgement, then the status bytes and the data.
#include "ecf/drivers/icash/icash.h"

#include "ecf/drivers/icash/protocolo.h"
#include "ecf/kit/recusas.h"

#include <QScopeGuard>

namespace velvora::ecf {
namespace {

using namespace icash;

constexpr int esperaDoACK = 1500; ///< milliseconds
constexpr int tentativasSilenciosas = 2;

} // namespace

TVEVaECFICash::TVEVaECFICash(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsNenhum);
    identificaConsumidorRodape_ = true;
    modeloStr_ = "ICash";
    rfdid_ = "IC";
    PaginaDeCodigo = 1252; // the system's single-byte code page
    descritores_ = Tabelas();
}

TVEVaECFICash::~TVEVaECFICash()
{
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFICash::Ativar()
{
    if (ativo_)
        return;
    if (!device_->IsSerialPort())
        throw EVEVaECFErro("A impressora: " + ModeloStr() + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
    TVEVaECFClass::Ativar();
    try {
        if (LerDado(Dado::NumVersao).isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
    } catch (...) {
        Desativar();
        throw;
    }
}

QByteArray TVEVaECFICash::Enviar(const QByteArray& comando, int timeOut)
{
    return EnviaComando(comando, timeOut);
}

QByteArrayList TVEVaECFICash::CamposDaConsulta(const QByteArray& consulta)
{
    return {Enviar(consulta)};
}

QByteArray TVEVaECFICash::EnviaComando_ECF(const QByteArray& cmd)
{
    ack_ = st1_ = st2_ = 0;
    ComandoEnviado.clear();
    RespostaComando.clear();
    tamanhoAnterior_ = 0;
    const auto terminar = qScopeGuard([this] { leDadosSerial_ = false; });
    const QByteArray quadro = MontaFrameICash(cmd);

    InsistirComOperador(
        "LerACK", conselhoSemACK,
        [&] {
            Transmitir(quadro);
            ack_ = LerByteOuZero(esperaDoACK);
            if (ack_ == NAK)
                throw EVEVaECFSemResposta("Impressora " + ModeloStr() + " não reconheceu o Comando\r\n (ACK = 21)");
            ExigirACK(ModeloStr(), quint8(ack_));
        },
        tentativasSilenciosas);
    RecebeResposta();

    const QByteArray& resposta = RespostaComando;
    const qsizetype status = leDadosSerial_ ? resposta.size() - bytesDoStatus : 0;
    st1_ = status >= 0 && status < resposta.size() ? quint8(resposta[status]) : 0;
    st2_ = status >= 0 && status + 1 < resposta.size() ? quint8(resposta[status + 1]) : 0;
    const QByteArray dados = DadosDaRespostaICash(resposta);

    if (const QString erro = TextoDoErroICash(quint8(st2_), ModeloStr()); !erro.isEmpty())
        throw ErroDaImpressora(ModeloStr(),
                               "Erro..: " + erro + "\r\nStatus: " + TextoDoStatusICash(quint8(st1_), ModeloStr()),
                               QString(QChar(st2_)));
    Pausar(IntervaloAposComando);
    return dados;
}

bool TVEVaECFICash::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    const qsizetype anterior = std::exchange(tamanhoAnterior_, retorno.size());
    // The status bytes alone, unless the rest is still on its way: one more look must bring nothing.
    if (retorno.size() == bytesDoStatus)
        return anterior == bytesDoStatus;
    if (leDadosSerial_)
        return retorno.size() > 3 && retorno[retorno.size() - 3] == FF;
    if (retorno.size() <= bytesForaDosDados || retorno[retorno.size() - 3] != ETX)
        return false;
    const QByteArray carga = retorno.mid(3, retorno.size() - 6);
    if (MontaFrameICash(carga) == retorno.mid(2)) {
        device_->EnviaByte(icash::ACK);
        return true;
    }
    // A damaged answer is refused, and the printer sends it again.
    GravaLog("   Resposta inválida, NAK enviado: ", retorno);
    retorno.clear();
    tamanhoAnterior_ = 0;
    device_->Limpar();
    device_->EnviaByte(NAK);
    return false;
}

} // namespace velvora::ecf
