/*
 * Drives one port from its name to its bytes: the name gives the kind, the kind gives the Canal
 * that Ativar opens, and sends and reads go through that channel until Desativar. Serial and TCP
 * ports are two-way: what arrives gathers in recebido_, from which LeString cuts its answers, so
 * bytes beyond one answer wait for the next. A hook port reads straight from its callback, and the
 * other kinds read nothing. Deadlines and pauses run on relogio_, and OnStatus hears of each
 * opening, closing, send and arrival.
 */
#include "ecf/device/device.h"

#include "ecf/device/portas.h"
#include "ecf/device/sistema.h"

#include <QCoreApplication>

namespace velvora::ecf {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr auto intervaloDeSondagem = 10ms;

class CanalHook final : public Canal {
public:
    // The device owns this channel, and the hook is looked up at each send, so it may be set or
    // changed while the port is open.
    explicit CanalHook(const TVEVaDevice& device) : device_(device) {}

    qsizetype Escrever(const QByteArray& bytes, milliseconds) override
    {
        if (device_.HookEnviaString)
            device_.HookEnviaString(bytes);
        return bytes.size();
    }

private:
    const TVEVaDevice& device_;
};

// Takes bytes off the front and drops those that follow. From "12\r34", with 2 taken and 1
// dropped, it returns "12" and leaves "34".
QByteArray Retirar(QByteArray& bytes, qsizetype quantos, qsizetype descartados = 0)
{
    QByteArray retirados = bytes.left(quantos);
    bytes.remove(0, quantos + descartados);
    return retirados;
}

} // namespace

// The order of the tests decides: "COM1.TXT" is a file because the ending is tested before the
// prefix, and a "\\.\" path is serial because it is tested before other backslashes. A name with a
// backslash is a print queue only if the system lists it; otherwise it is a path.
TVEVaDeviceType TVEVaDevice::DeduzirTipoPorta(const QString& porta)
{
    const QString nome = porta.toUpper();
    if (nome.startsWith("TCP:"))
        return dtTCP;
    if (nome == "*" || nome.startsWith("RAW:"))
        return dtRawPrinter;
    if (nome.endsWith(".TXT") || nome.startsWith("FILE:"))
        return dtFile;
    if (nome.startsWith("LPT"))
        return dtParallel;
    if (nome.startsWith("COM") || nome.startsWith(R"(\\.\)") || sistema::EhCaminhoSerial(porta))
        return dtSerial;
    if (nome == "USB" || nome == "DLL")
        return dtHook;
    if (nome.contains('/') || (nome.contains('\\') && !sistema::FilasDeImpressao().contains(porta)))
        return dtFile;
    return dtRawPrinter;
}

QStringList TVEVaDevice::AcharPortasSeriais(int ultimaPorta)
{
    QStringList portas;
    if (ultimaPorta <= 0)
        return portas;
    QStringList presentes = Portas::Carregadas().seriais();
    for (int numero = 1; numero <= ultimaPorta; ++numero) {
        const QString nome = "COM" + QString::number(numero);
        // Removing each match leaves in presentes only the ports without a number in the range,
        // which are appended at the end.
        if (presentes.removeOne(sistema::CaminhoSerial(nome)))
            portas << nome;
    }
    return portas + presentes;
}

void TVEVaDevice::SetPorta(const QString& porta)
{
    const bool numerada = porta.startsWith("LPT", Qt::CaseInsensitive) || porta.startsWith("COM", Qt::CaseInsensitive);
    const QString nome = numerada ? porta.toUpper() : porta;
    // Setting the same name again is allowed while active, and keeps a kind chosen by
    // SetDeviceType. A new name deduces the kind afresh, so that choice must come after it.
    if (nome == porta_)
        return;
    if (Ativo())
        throw ErroDePorta("Não é possível mudar a Porta com o Dispositivo Ativo");
    porta_ = nome;
    tipo_ = DeduzirTipoPorta(porta_);
}

void TVEVaDevice::SetDeviceType(TVEVaDeviceType tipo)
{
    const bool dependeDoNome = tipo == dtTCP || tipo == dtRawPrinter || tipo == dtHook;
    if (dependeDoNome && tipo != DeduzirTipoPorta(porta_))
        throw ErroDePorta("Tipo de dispositivo informado não condiz com o valor da Porta");
    tipo_ = tipo;
}

void TVEVaDevice::SetTimeOut(int segundos)
{
    // Only a TCP port keeps a value below 1, judged by the kind at this moment, so the port is to
    // be set first.
    timeOut_ = IsTCPPort() ? segundos : std::max(segundos, 1);
}

void TVEVaDevice::SetParametros(const ParametrosDaPorta& parametros)
{
    // The new values are stored last: if they are refused here or by the channel, the old ones
    // stay.
    parametros.Validar();
    if (canal_)
        canal_->Configurar(parametros);
    parametros_ = parametros;
}

void TVEVaDevice::SetDefaultValues()
{
    SetParametros(parametros_.ComLinhaPadrao());
    linha_ = coluna_ = 0;
}

void TVEVaDevice::SetParamsString(const QString& texto)
{
    SetParametros(parametros_.Interpretar(texto));
    linha_ = coluna_ = 0;
}

void TVEVaDevice::Ativar()
{
    if (Ativo())
        return;
    if (porta_.isEmpty())
        throw ErroDePorta("Porta não definida");
    // The channel stays local until it is configured and emptied, so a failure on the way closes
    // it and leaves the device inactive.
    std::unique_ptr<Canal> canal = CriarCanal ? CriarCanal() : AbrirCanal();
    canal->Configurar(parametros_);
    canal->Limpar();
    canal_ = std::move(canal);
    // Bytes left from an earlier opening must not pass for an answer in this one.
    recebido_.clear();
    Informar(EventoDaPorta::Aberta);
}

std::unique_ptr<Canal> TVEVaDevice::AbrirCanal()
{
    switch (tipo_) {
    case dtSerial: return AbrirSerial(porta_);
    case dtTCP: return AbrirTCP(porta_, Limite());
    case dtRawPrinter: return AbrirFilaDeImpressao(porta_);
    case dtParallel: return AbrirArquivo(sistema::CaminhoParalela(porta_));
    case dtHook: return std::make_unique<CanalHook>(*this);
    case dtFile: break;
    }
    const QString nome = porta_.startsWith("FILE:", Qt::CaseInsensitive) ? porta_.mid(5) : porta_;
    return AbrirArquivo(sistema::CaminhoParalela(nome));
}

void TVEVaDevice::Desativar()
{
    if (!Ativo())
        return;
    // A device that holds the line down is still taking what was sent, and closing would cut it short.
    EmLinha(6);
    // Closes even if the line never came up within those 6 seconds. The channel goes before the
    // event, so a listener already finds the port inactive.
    canal_.reset();
    Informar(EventoDaPorta::Fechada);
}

Canal& TVEVaDevice::Aberto()
{
    if (!canal_)
        throw ErroDePorta("A porta " + porta_ + " não está aberta");
    return *canal_;
}

milliseconds TVEVaDevice::Limite(int milissegundos) const
{
    return milissegundos != 0 ? milliseconds(milissegundos) : std::chrono::seconds(timeOut_);
}

milliseconds TVEVaDevice::LimiteParaEscrever() const
{
    return LimiteDeEscrita > milliseconds(0) ? LimiteDeEscrita : Limite();
}

void TVEVaDevice::EnviaString(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    // These take everything in one call, since each write to a print queue is a job of its own and
    // blocks would split a document.
    if (IsRawPort() || IsDLLPort())
        Aberto().Escrever(bytes, LimiteParaEscrever());
    else
        EnviarEmBlocos(bytes);
    Informar(EventoDaPorta::Escrita, bytes.size());
}

void TVEVaDevice::EnviarEmBlocos(const QByteArray& bytes)
{
    constexpr int maximoDeFalhas = 10;
    const int banda = Bidirecional() ? parametros_.MaxBandwidth : 0;
    qsizetype bloco = parametros_.SendBytesCount > 0 ? parametros_.SendBytesCount : bytes.size();
    // A block is a tenth of a second's worth of bytes. With a bandwidth of 1000, 250 bytes go as
    // 100, 100 and 50, with pauses of 100, 100 and 50 ms. The upper bound is at least 1 because
    // EnviaString turns empty content away.
    if (banda > 0)
        bloco = std::clamp<qsizetype>(banda / 10, 1, bloco);

    int falhas = 0;
    for (qsizetype enviados = 0; enviados < bytes.size();) {
        const qsizetype aceitos = Aberto().Escrever(bytes.mid(enviados, bloco), LimiteParaEscrever());
        enviados += aceitos;
        // Only failures in a row count: one accepted byte starts the count again, so a slow line
        // is not given up.
        falhas = aceitos > 0 ? 0 : falhas + 1;
        if (falhas == maximoDeFalhas)
            throw ErroDeEnvio(porta_);
        const qint64 pausa = std::max<qint64>(parametros_.SendBytesInterval, banda > 0 ? aceitos * 1000 / banda : 0);
        if (pausa > 0)
            relogio_.Dormir(milliseconds(pausa));
    }
}

void TVEVaDevice::Receber(milliseconds limite)
{
    const QByteArray bytes = Aberto().Receber(limite);
    recebido_ += bytes;
    if (!bytes.isEmpty())
        Informar(EventoDaPorta::Leitura, bytes.size());
}

QByteArray TVEVaDevice::LeString(int milissegundos, int numBytes, const QByteArray& terminador)
{
    if (IsDLLPort() && HookLeString)
        return LerDoHook(Limite(milissegundos), numBytes);
    if (!Bidirecional())
        return {};

    // Fixed once for the whole read, so bytes that trickle in do not extend it.
    const milliseconds prazo = relogio_.Decorrido() + Limite(milissegundos);
    for (bool esperou = false;; esperou = true) {
        if (numBytes > 0) {
            if (recebido_.size() >= numBytes)
                return Retirar(recebido_, numBytes);
        } else if (!terminador.isEmpty()) {
            if (const qsizetype fim = recebido_.indexOf(terminador); fim >= 0)
                return Retirar(recebido_, fim, terminador.size());
        } else if (!recebido_.isEmpty()) {
            if (!esperou)
                BytesParaLer(); // what was left over is joined by what came since
            return std::exchange(recebido_, {});
        }
        const milliseconds restante = prazo - relogio_.Decorrido();
        // Raised only after at least one try at the channel, even when no time is left. A partial
        // answer stays in recebido_ for the next read.
        if (esperou && restante <= 0ms)
            throw TempoEsgotadoNaPorta(porta_);
        Receber(std::max(restante, 0ms));
    }
}

// Silence does not raise here: what came by the deadline is returned, perhaps nothing. Without a
// count it goes on collecting until the deadline, and with one the last piece may exceed it.
QByteArray TVEVaDevice::LerDoHook(milliseconds limite, int numBytes)
{
    const milliseconds prazo = relogio_.Decorrido() + limite;
    QByteArray lidos;
    do {
        const QByteArray bytes = HookLeString(std::max(numBytes, 1), int(limite.count()));
        lidos += bytes;
        if (bytes.isEmpty())
            relogio_.Dormir(intervaloDeSondagem);
    } while (relogio_.Decorrido() < prazo && (numBytes <= 0 || lidos.size() < numBytes));
    return lidos;
}

quint8 TVEVaDevice::LeByte(int milissegundos)
{
    // The hook is asked just once. Its silence gives 0, the same as a zero byte, while on a
    // two-way port silence raises in LeString.
    const QByteArray lido =
        IsDLLPort() && HookLeString ? HookLeString(1, int(Limite(milissegundos).count())) : LeString(milissegundos, 1);
    return lido.isEmpty() ? 0 : quint8(lido.front());
}

int TVEVaDevice::BytesParaLer()
{
    if (!Bidirecional() || !Ativo())
        return 0;
    try {
        // New bytes are added to recebido_, so the count includes leftovers and consumes nothing.
        Receber(0ms);
    } catch (const ErroDePorta&) {
        // Nothing more waits on a broken line. The next read or send reports it.
    }
    return int(recebido_.size());
}

void TVEVaDevice::Limpar()
{
    recebido_.clear();
    if (canal_)
        canal_->Limpar();
}

bool TVEVaDevice::EmLinha(int segundos)
{
    if (!IsSerialPort())
        return true;
    if (parametros_.HandShake != hsRTS_CTS && parametros_.HandShake != hsDTR_DSR)
        return Ativo();

    const SinalDeEntrada sinal = parametros_.HandShake == hsRTS_CTS ? SinalDeEntrada::Cts : SinalDeEntrada::Dsr;
    const milliseconds prazo = relogio_.Decorrido() + std::chrono::seconds(std::max(segundos, 1));
    // Ativo is tested on every turn because the messages processed below may run code that closes
    // the port.
    while (Ativo() && relogio_.Decorrido() < prazo) {
        if (canal_->Sinal(sinal))
            return true;
        ProcessarMensagens();
        relogio_.Dormir(intervaloDeSondagem);
    }
    return false;
}

void TVEVaDevice::ProcessarMensagens() const
{
    if (ProcessMessages)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TVEVaDevice::ImprimePos(int linha, int coluna, const QByteArray& texto)
{
    if (texto.isEmpty() || linha < 0 || coluna < 0)
        return;
    if (linha < linha_)
        Eject();
    QByteArray avanco(linha - linha_, '\n');
    if (coluna < coluna_) {
        avanco += '\r';
        coluna_ = 0;
    }
    EnviaString(avanco + QByteArray(coluna - coluna_, ' ') + texto);
    linha_ = linha;
    coluna_ = coluna + int(texto.size());
}

void TVEVaDevice::Eject()
{
    EnviaByte('\f');
    // The column is not reset, as a form feed is not counted on to move it; ImprimePos sends the
    // return if it needs one.
    linha_ = 0;
}

void TVEVaDevice::Informar(EventoDaPorta evento, qsizetype bytes) const
{
    if (OnStatus)
        OnStatus(evento, bytes);
}

} // namespace velvora::ecf
