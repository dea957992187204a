// The fiscal-memory readings, which the printer gives itself; the memory files, which only the maker's library makes,
// through a driver of that maker that borrows the port; and the formatting tags, in the maker's bytes.
#include "ecf/device/ascii.h"
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/drivers/bematech/tags.h"
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/drivers/daruma/tags.h"
#include "ecf/drivers/epson/epson.h"
#include "ecf/drivers/epson/tags.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

#include <QScopeGuard>

namespace velvora::ecf {
namespace {

using namespace ascii;

constexpr quint8 leituraDaMemoriaFiscal = 22, xmlDoCupom = 150;

enum class Destino { Impressa = 0, PelaLinha = 1 };

TVEVaECFEscECF::Comando LeituraMF(Destino destino, const Intervalo& intervalo, bool simplificada)
{
    TVEVaECFEscECF::Comando comando(leituraDaMemoriaFiscal);
    comando.AddParamInteger(int(destino)).AddParamInteger(simplificada ? 2 : 1);
    if (const auto* periodo = std::get_if<Periodo>(&intervalo)) {
        comando.AddParamInteger(1)
            .AddParamString(periodo->Inicial.toString("ddMMyyyy").toLatin1())
            .AddParamString(periodo->Final.toString("ddMMyyyy").toLatin1());
    } else {
        const Faixa& faixa = std::get<Faixa>(intervalo);
        comando.AddParamInteger(2).AddParamInteger(faixa.Inicial).AddParamInteger(faixa.Final);
    }
    return comando;
}

} // namespace

void TVEVaECFEscECF::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    Enviar(LeituraMF(Destino::Impressa, intervalo, simplificada));
}

QStringList TVEVaECFEscECF::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada)
{
    return LinhasDe(Enviar(LeituraMF(Destino::PelaLinha, intervalo, simplificada)));
}

QByteArray TVEVaECFEscECF::CapturaXMLCupom(const QString& inicial, const QString& final, int tipo)
{
    return Enviar(Comando(xmlDoCupom)
                      .AddParamInteger(tipo)
                      .AddParamString(inicial.toLatin1())
                      .AddParamString(final.toLatin1()))
        .Texto();
}

QByteArray TVEVaECFEscECF::TraduzirTag(const QByteArray& tag)
{
    switch (fabricante_) {
    case FabricanteEscECF::Bematech: return TraduzirTagBematech(tag);
    case FabricanteEscECF::Epson: return TraduzirTagEpson(tag, estiloEpson_, device_->IsDLLPort());
    case FabricanteEscECF::Daruma: return TraduzirTagDaruma(tag);
    default: return TVEVaECFClass::TraduzirTag(tag);
    }
}

/// The control bytes of a bar code are escaped, so that fitting the lines leaves them whole.
QByteArray TVEVaECFEscECF::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    QByteArray codigo;
    switch (fabricante_) {
    case FabricanteEscECF::Bematech:
        codigo = TraduzirTagCodBarrasBematech(tag, conteudo, ConfigBarras(), FirmwareBematech::EscECF);
        break;
    case FabricanteEscECF::Epson:
        codigo = TraduzirTagCodBarrasEpson(tag, conteudo, ConfigBarras(), ProtocoloEpson::EscECF);
        break;
    case FabricanteEscECF::Daruma:
        codigo = TraduzirTagCodBarrasDaruma(tag, conteudo, ConfigBarras(), ProtocoloDaruma::EscECF);
        break;
    default: codigo = TVEVaECFClass::TraduzirTagBloco(tag, conteudo);
    }
    if (EhDaruma())
        return codigo;
    QByteArray escapado;
    for (const char byte : codigo) {
        if (byte == NUL || byte == LF || (byte == CR && EhEpson()))
            escapado += ESC;
        escapado += byte;
    }
    return escapado;
}

// The maker's files

/// A driver of the printer's maker, which reaches the memories through its library while it holds the port. The
/// port's name and line settings are put back afterwards, and this driver activated again, whatever happens.
void TVEVaECFEscECF::PeloFabricante(const QString& operacao, const std::function<void(TVEVaECFClass&)>& rota)
{
    if (fabricante_ == FabricanteEscECF::Outro)
        ErroNaoImplementado(operacao);
    const QString porta = device_->Porta();
    const ParametrosDaPorta parametros = device_->Parametros();
    const QString pasta = PathDLL, log = ArqLOG;
    Desativar();
    const auto devolver = qScopeGuard([&] {
        if (device_->Ativo())
            Tentar([&] { device_->Desativar(); });
        device_->SetPorta(porta);
        device_->SetParametros(parametros);
    });

    // Each maker's driver gives the port its own settings; the library wants these.
    constexpr int velocidadeDaBiblioteca = 115200;
    std::unique_ptr<TVEVaECFClass> fabricante;
    switch (fabricante_) {
    case FabricanteEscECF::Bematech: fabricante = std::make_unique<TVEVaECFBematech>(Owner()); break;
    case FabricanteEscECF::Daruma:
        fabricante = std::make_unique<TVEVaECFDaruma>(Owner());
        device_->SetBaud(velocidadeDaBiblioteca);
        break;
    default:
        fabricante = std::make_unique<TVEVaECFEpson>(Owner());
        device_->SetPorta("USB");
        device_->SetBaud(velocidadeDaBiblioteca);
        break;
    }
    fabricante->PathDLL = pasta;
    fabricante->ArqLOG = log;
    rota(*fabricante);
}

void TVEVaECFEscECF::EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                    const TVEVaECFTipoDocumentoSet& documentos)
{
    ComFabricante("EspelhoMFD_DLL",
                  [&](TVEVaECFClass& driver) { driver.EspelhoMFD_DLL(intervalo, nomeArquivo, documentos); });
}

void TVEVaECFEscECF::ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                    const TVEVaECFTipoDocumentoSet& documentos, TVEVaECFFinalizaArqMFD finalidade,
                                    TVEVaECFTipoContador tipoContador)
{
    ComFabricante("ArquivoMFD_DLL", [&](TVEVaECFClass& driver) {
        driver.ArquivoMFD_DLL(intervalo, nomeArquivo, documentos, finalidade, tipoContador);
    });
}

void TVEVaECFEscECF::ArquivoMF_Binario_DLL(const QString& nomeArquivo)
{
    ComFabricante("ArquivoMF_Binario_DLL", [&](TVEVaECFClass& driver) { driver.ArquivoMF_Binario_DLL(nomeArquivo); });
}

void TVEVaECFEscECF::ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo,
                                            const QString& inicial, const QString& final)
{
    ComFabricante("ArquivoMFD_Binario_DLL",
                  [&](TVEVaECFClass& driver) { driver.ArquivoMFD_Binario_DLL(tipo, nomeArquivo, inicial, final); });
}

void TVEVaECFEscECF::PafMF_GerarCAT52(const Periodo& periodo, const QString& dirArquivos, const QString& numeroSerie)
{
    const QString serie = numeroSerie.isEmpty() ? NumSerie() : numeroSerie;
    if (fabricante_ == FabricanteEscECF::Outro)
        return TVEVaECFClass::PafMF_GerarCAT52(periodo, dirArquivos, serie);
    ComFabricante("PafMF_GerarCAT52",
                  [&](TVEVaECFClass& driver) { driver.PafMF_GerarCAT52(periodo, dirArquivos, serie); });
}

/// The port goes back, and this driver comes up again, before a failure of the route reaches the caller.
void TVEVaECFEscECF::ComFabricante(const QString& operacao, const std::function<void(TVEVaECFClass&)>& rota)
{
    ComDesfecho([&] { PeloFabricante(operacao, rota); }, [this] { Ativar(); });
}

} // namespace velvora::ecf
