// The day's readings, and the printer's small settings.
#include "base/datas.h"
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/kit/status.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr char leituraX = 0x06, leituraXSerial = 'E', reducaoZ = 0x05;
constexpr QByteArrayView abrirGaveta = "\x16"
                                       "d";
constexpr char horarioDeVerao = 0x12, arredondamento = '\'', corrigirEstado = 'F';
constexpr QByteArrayView identificarPAF = ">@";
constexpr QByteArrayView corteParcial = "\x1Bm", corteTotal = "\x1Bw";
constexpr int tempoDaLeituraMFD = 20, tempoDaLeitura = 40, tempoDaLeituraSerial = 10, tempoDaReducaoMFD = 30;
constexpr int larguraDoPAF = 42;

} // namespace

void TVEVaECFBematech::LeituraX()
{
    AguardaImpressao = true;
    EnviaComando(QByteArray(1, leituraX), mfd_ ? tempoDaLeituraMFD : tempoDaLeitura);
}

QStringList TVEVaECFBematech::LeituraXSerial()
{
    BytesResp = std::nullopt;
    const QByteArray leitura = EnviaComando(QByteArray(1, leituraXSerial), tempoDaLeituraSerial);
    return DecodificarPaginaDeCodigoECF(leitura).split('\n');
}

void TVEVaECFBematech::ReducaoZ(const QDateTime& dataHora)
{
    QByteArray comando(1, reducaoZ);
    if (dataHora.isValid())
        comando += FormatarDataHora(dataHora, u"ddmmyyhhnnss").toLatin1();
    AguardaImpressao = true;
    EnviaComando(comando, mfd_ ? tempoDaReducaoMFD : tempoDaLeitura);
    // The closed day's totals and first COO are not the next day's.
    parciais_.reset();
    COOInicial_.clear();
}

void TVEVaECFBematech::AbreGaveta()
{
    EnviaComando(abrirGaveta.toByteArray());
    Pausar(100);
}

void TVEVaECFBematech::MudaHorarioVerao()
{
    EnviaComando(QByteArray(1, horarioDeVerao));
}

void TVEVaECFBematech::MudaHorarioVerao(bool horarioVerao)
{
    if (horarioVerao != HorarioVerao())
        MudaHorarioVerao();
}

void TVEVaECFBematech::MudaArredondamento(bool arredondar)
{
    EnviaComando(QByteArray(1, arredondamento) + char(arredondar ? 1 : 0));
    // Read again when next asked, for item discounts depend on it.
    arredonda_.reset();
}

void TVEVaECFBematech::IdentificaPAF(const QString& nomeVersao, const QString& MD5)
{
    PAF_ = Montador()
               .Texto(CodificarPaginaDeCodigoECF(MD5), larguraDoPAF)
               .Texto(CodificarPaginaDeCodigoECF(nomeVersao), larguraDoPAF)
               .Bytes();
    EnviaComando(identificarPAF.toByteArray() + PAF_);
}

void TVEVaECFBematech::CortaPapel(bool parcial)
{
    if (!mfd_) {
        TVEVaECFClass::CortaPapel(parcial);
        return;
    }
    if (Estado() != estRelatorio)
        return;
    try {
        LinhaRelatorioGerencial((parcial ? corteParcial : corteTotal).toByteArray(), 0);
        Pausar(100);
    } catch (const EVEVaECFErro&) {
        if (!Ligado(status_.ST1, 2))
            throw;
        TVEVaECFClass::CortaPapel(parcial);
    }
}

void TVEVaECFBematech::CorrigeEstadoErro(bool reducao)
{
    Tentar([this] {
        EnviaComando(QByteArray(1, corrigirEstado));
        Pausar(200);
    });
    TVEVaECFClass::CorrigeEstadoErro(reducao);
    const TVEVaECFEstado estado = Estado();
    if (estado == estVenda || estado == estPagamento) {
        Tentar([this] { AbreCupom(); });
        Tentar([this] { CancelaCupom(); });
    }
}

} // namespace velvora::ecf
