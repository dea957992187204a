// Activation, the exchange of one command, and the file that keeps what the open coupon has been paid.
#include "ecf/drivers/yanco/yanco.h"

#include "base/arquivos.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "ecf/drivers/yanco/protocolo.h"
#include "ecf/kit/recusas.h"

#include <QCoreApplication>

namespace velvora::ecf {
namespace {

using namespace yanco;

/// The acknowledgement comes within the time-out, or 5 s at most, one byte at a time.
constexpr std::chrono::seconds esperaDoACK{5};
constexpr int esperaDeCadaByte = 1500;
// Ativar accepts the printer only if the probe brings back exactly this echo.
const QByteArray sonda = "1FVEVA", ecoDaSonda = "VEVA";
const QString variaveis = "Variaveis", chaveDoTotalPago = "TotalPago";

} // namespace

TVEVaECFYanco::TVEVaECFYanco(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsRTS_CTS);
    modeloStr_ = "Yanco";
    rfdid_ = "YA";
    descritores_ = Tabelas();
    SetArqINI(JuntarCaminho(QCoreApplication::applicationDirPath(), "VEVaECFYanco.ini"));
}

TVEVaECFYanco::~TVEVaECFYanco()
{
    // The base version is named outright, since a destructor does not dispatch to a more derived
    // class.
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFYanco::SetArqINI(const QString& arquivo)
{
    arqINI_ = arquivo;
    // A missing key reads as "0", and text that gives no amount counts as zero.
    totalPago_ = LerCurrency(Ini::Carregar(arqINI_).Ler(variaveis, chaveDoTotalPago, "0")).value_or(Currency());
}

void TVEVaECFYanco::AtualizaTotalPago(Currency valor)
{
    // Payments of 10 and 5.50 leave 15.5 in the file. The sum is written at each change, so that a
    // restart in mid-coupon finds it.
    totalPago_ = valor == Currency() ? Currency() : totalPago_ + valor;
    Ini ini = Ini::Carregar(arqINI_);
    ini.Escrever(variaveis, chaveDoTotalPago, FormatarNumero(u"0.####", totalPago_));
    ini.Gravar(arqINI_);
}

void TVEVaECFYanco::Ativar()
{
    if (ativo_)
        return;
    if (!device_->IsSerialPort())
        throw EVEVaECFErro("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
    // Set again at each activation, as the line settings may have been changed since the
    // constructor ran.
    device_->SetHandShake(hsRTS_CTS);
    TVEVaECFClass::Ativar();
    try {
        if (EnviaComando(sonda) != ecoDaSonda)
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
    } catch (...) {
        // The base activation is already done when the probe fails, so it is undone before the
        // error goes on.
        Desativar();
        throw;
    }
}

void TVEVaECFYanco::LerACK()
{
    // A time-out of 3 s waits 3 s, one of 20 s only 5 s.
    const Prazo limite =
        relogio_.Decorrido() + std::min<std::chrono::milliseconds>(std::chrono::seconds(TimeOut()), esperaDoACK);
    quint8 byte = 0;
    // Zero stands for nothing received yet. The first other byte ends the wait, right or wrong,
    // and ExigirACK judges it.
    while (byte == 0 && relogio_.Decorrido() < limite)
        byte = LerByteOuZero(esperaDeCadaByte);
    ExigirACK(ModeloStr(), byte, positivo);
}

QByteArray TVEVaECFYanco::EnviaComando_ECF(const QByteArray& cmd)
{
    // Both are emptied first, so that a failed exchange does not leave the previous reply to be
    // taken for this one.
    ComandoEnviado.clear();
    RespostaComando.clear();
    // The number advances outside the retried step, so a repeated transmission keeps its number.
    const QByteArray quadro = MontaFrameYanco(sequencia_.Avancar(), cmd);
    // The same frame again, by its number, is carried out once.
    InsistirComOperador("LerACK", conselhoSemACK, [&] {
        Transmitir(quadro);
        LerACK();
    });
    RecebeResposta();

    const QString codigo = CodigoDaRespostaYanco(RespostaComando, quadro);
    const QString erro = TextoDoErroYanco(codigo);
    if (erro.isEmpty()) {
        Pausar(IntervaloAposComando);
        return DadosDaRespostaYanco(RespostaComando);
    }
    // Running out of paper is reported through the event and not thrown. The caller then gets the
    // two status bytes "10" as data.
    if (codigo == fimDePapel) {
        DoOnErrorSemPapel();
        return DadosDaRespostaYanco(RespostaComando);
    }
    throw ErroDaImpressora(ModeloStr(), erro, codigo, quebraLF);
}

// The end shows in the bytes themselves, so the deadline is left as it was.
bool TVEVaECFYanco::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    return RespostaYancoCompleta(retorno);
}

QByteArrayList TVEVaECFYanco::CamposDaConsulta(const QByteArray& consulta)
{
    return {EnviaComando(consulta)};
}

} // namespace velvora::ecf
