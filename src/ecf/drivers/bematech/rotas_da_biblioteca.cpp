// The memory files, which only the maker's library makes. Each route lends it the port and takes the port back,
// and the driver is active again afterwards if it was before, whatever happened.
#include "base/arquivos.h"
#include "base/datas.h"
#include "base/ini.h"
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

#include <QCoreApplication>
#include <QDir>

namespace velvora::ecf {
namespace {

constexpr const char* arquivoIni = "BemaFI32.INI";
constexpr int iniAusente = -4;
constexpr int sucesso = 1;

QByteArray Ansi(const QString& texto)
{
    return texto.toLatin1();
}

/// Zero-terminated; the text must outlive the call.
const char16_t* Largo(const QString& texto)
{
    return reinterpret_cast<const char16_t*>(texto.utf16());
}

QByteArray Data(QDate dia)
{
    return Ansi(FormatarData(dia, u"dd/mm/yyyy"));
}

/// The ends of the part of the memory, and the library's letter for what they count.
struct Trecho {
    QByteArray inicial, final, tipo;
};

Trecho TrechoDe(const Intervalo& intervalo, TVEVaECFTipoContador contador)
{
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo))
        return {Data(periodo->Inicial), Data(periodo->Final), "D"};
    const Faixa& faixa = std::get<Faixa>(intervalo);
    const int digitos = contador == tpcCRZ ? 4 : 6;
    return {Montador().Numero(faixa.Inicial, digitos).Bytes(), Montador().Numero(faixa.Final, digitos).Bytes(),
            contador == tpcCRZ ? "Z" : "C"};
}

int CodigoDoArquivo(TVEVaECFFinalizaArqMFD finalidade)
{
    switch (finalidade) {
    case finMF: return 0;
    case finMFD: return 1;
    case finRZ: return 3;
    case finRFD: return 4;
    default: return 2;
    }
}

void Exigir(int resultado, const QString& funcao)
{
    if (resultado != sucesso)
        throw EVEVaECFErro("Erro ao executar " + funcao + ".\r\n" + AnalisaRetornoBematech(resultado));
}

QString PastaDe(const QString& arquivo)
{
    return QFileInfo(arquivo).absolutePath();
}

} // namespace

QString TVEVaECFBematech::ArquivoIniDaBiblioteca() const
{
    const QString pasta = PathDLL.trimmed().isEmpty() ? QCoreApplication::applicationDirPath() : PathDLL;
    return JuntarCaminho(pasta, arquivoIni);
}

void TVEVaECFBematech::ConfiguraINIDLL(const QString& porta, const QString& pasta)
{
    const QString caminho = ArquivoIniDaBiblioteca();
    GravaLog("   Verificando arquivo: " + caminho + ", Porta:" + porta + ", Path:" + pasta);
    Ini ini = QFile::exists(caminho) ? Ini::Carregar(caminho) : Ini();
    ini.Escrever("Sistema", "Porta", porta);
    ini.Escrever("Sistema", "ControlePorta", "1");
    if (!pasta.isEmpty())
        ini.Escrever("Sistema", "Path", pasta);
    ini.EscreverInteiro("Sistema", "ProtocoloUnico", Owner().Modelo() == ecfEscECF ? 1 : 0);
    ini.Gravar(caminho);
}

void TVEVaECFBematech::AbrePortaDLL(const QString& porta, const QString& pasta)
{
    if (QFile::exists(ArquivoIniDaBiblioteca()))
        ConfiguraINIDLL(porta, pasta);
    BibliotecaBematech& biblioteca = biblioteca_.emplace(PathDLL);
    biblioteca.reloadINIFile.chamar();
    GravaLog("   xBematech_FI_AbrePortaSerial");
    int resultado = biblioteca.abrePortaSerial.chamar();
    if (resultado == iniAusente) {
        GravaLog("      Erro = -4");
        ConfiguraINIDLL(porta, pasta);
        GravaLog("   xBematech_FI_AbrePortaSerial");
        resultado = biblioteca.abrePortaSerial.chamar();
    }
    if (resultado != sucesso)
        throw EVEVaECFErro("Erro em Bematech_FI_AbrePortaSerial\r\n" + AnalisaRetornoBematech(resultado));
}

/// Only a library that was loaded whole has a port to close.
void TVEVaECFBematech::FechaPortaDLL()
{
    GravaLog("   xBematech_FI_FechaPortaSerial");
    if (biblioteca_)
        biblioteca_->fechaPortaSerial.chamar();
    biblioteca_.reset();
}

void TVEVaECFBematech::PelaBiblioteca(const QString& pasta, const std::function<void(BibliotecaBematech&)>& chamada)
{
    const QString porta = device_->Porta();
    CederPorta(*this, relogio_, [&] {
        // Asked once the driver has let the port go, when the answer is "1" whoever the printer's current user is.
        usuarioDaBiblioteca_ = Ansi(Prop());
        Pausar(300);
        ComDesfecho(
            [&] {
                AbrePortaDLL(porta, pasta);
                chamada(*biblioteca_);
            },
            [&] { FechaPortaDLL(); });
    });
}

void TVEVaECFBematech::EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                      const TVEVaECFTipoDocumentoSet&)
{
    const Trecho trecho = TrechoDe(intervalo, tpcCOO);
    ApagarArquivo(nomeArquivo);
    PelaBiblioteca(PastaDe(nomeArquivo), [&](BibliotecaBematech& biblioteca) {
        Exigir(biblioteca.espelhoMFD.chamar(Ansi(nomeArquivo), trecho.inicial, trecho.final, trecho.tipo,
                                            usuarioDaBiblioteca_, Ansi(ChaveArquivoMFD1), Ansi(ChaveArquivoMFD2)),
               "Bematech_FI_EspelhoMFD");
        ExigirArquivoGerado("Bematech_FI_EspelhoMFD", nomeArquivo);
    });
}

void TVEVaECFBematech::ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                      const TVEVaECFTipoDocumentoSet&, TVEVaECFFinalizaArqMFD finalidade,
                                      TVEVaECFTipoContador tipoContador)
{
    // The library makes no such file, so nothing is deleted and the port stays.
    if (finalidade == finNFP || finalidade == finNFPTDM)
        throw EVEVaECFErro("Função não suportada pelo modelo de ECF utilizado");
    const Trecho trecho = TrechoDe(intervalo, tipoContador);
    const Periodo* periodo = std::get_if<Periodo>(&intervalo);
    ApagarArquivo(nomeArquivo);
    PelaBiblioteca(PastaDe(nomeArquivo), [&](BibliotecaBematech& biblioteca) {
        const QString arquivo = nomeArquivo;
        if (periodo && finalidade == finSintegra) {
            if (periodo->Inicial.month() != periodo->Final.month() || periodo->Inicial.year() != periodo->Final.year())
                throw EVEVaECFErro("Permitido somente o período de um mês.");
            const QString mes = FormatarData(periodo->Inicial, u"mm"), ano = FormatarData(periodo->Inicial, u"yyyy");
            const QString campos[] = {"RAZAOSOCIAL", "ENDERECO", "12345",    "COMP",     "BAIRRO",
                                      "CIDADE",      "12345678", "12345678", "12345678", "CONTATO"};
            Exigir(biblioteca.relatorioSintegraMFD.chamar(63, Largo(arquivo), Largo(mes), Largo(ano), Largo(campos[0]),
                                                          Largo(campos[1]), Largo(campos[2]), Largo(campos[3]),
                                                          Largo(campos[4]), Largo(campos[5]), Largo(campos[6]),
                                                          Largo(campos[7]), Largo(campos[8]), Largo(campos[9])),
                   "xBematech_FI_RelatorioSintegraMFD");
            ExigirArquivoGerado("xBematech_FI_RelatorioSintegraMFD", arquivo);
        } else if (periodo && finalidade == finSPED) {
            const QString inicial = QString::fromLatin1(trecho.inicial), final = QString::fromLatin1(trecho.final);
            const QString campos[] = {"T", "5102", " ", "00,00", "00,00", "TESTE", "1234567"};
            Exigir(biblioteca.geraRegistrosSpedCompleto.chamar(
                       0, Largo(arquivo), Largo(inicial), Largo(final), Largo(campos[0]), Largo(campos[1]),
                       Largo(campos[2]), Largo(campos[3]), Largo(campos[4]), Largo(campos[5]), Largo(campos[6])),
                   "xBematech_FI_GeraRegistrosSpedCompleto");
            ExigirArquivoGerado("xBematech_FI_GeraRegistrosSpedCompleto", arquivo);
        } else {
            Exigir(biblioteca.arquivoMFDPath.chamar(0, Ansi(arquivo), trecho.inicial, trecho.final, trecho.tipo,
                                                    usuarioDaBiblioteca_, CodigoDoArquivo(finalidade),
                                                    Ansi(ChaveArquivoMFD1), Ansi(ChaveArquivoMFD2), 1),
                   "xBematech_FI_ArquivoMFDPath");
            ExigirArquivoGerado("xBematech_FI_ArquivoMFDPath", arquivo);
        }
    });
}

void TVEVaECFBematech::ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo,
                                              const QString& inicial, const QString& final)
{
    const char* codigo = tipo == tdmfdData ? "1" : tipo == tdmfdCOO ? "2" : "0";
    ApagarArquivo(nomeArquivo);
    PelaBiblioteca(PastaDe(nomeArquivo), [&](BibliotecaBematech& biblioteca) {
        GravaLog("   xBematech_FI_DownloadMFD");
        Exigir(
            biblioteca.downloadMFD.chamar(Ansi(nomeArquivo), codigo, Ansi(inicial), Ansi(final), usuarioDaBiblioteca_),
            "xBematech_FI_ArquivoMFD");
    });
}

void TVEVaECFBematech::ArquivoMF_Binario_DLL(const QString& nomeArquivo)
{
    ApagarArquivo(nomeArquivo);
    PelaBiblioteca(PastaDe(nomeArquivo), [&](BibliotecaBematech& biblioteca) {
        GravaLog("   xBematech_FI_DownloadMF");
        Exigir(biblioteca.downloadMF.chamar(Ansi(nomeArquivo)), "xBematech_FI_ArquivoMF");
    });
}

void TVEVaECFBematech::PafMF_GerarCAT52(const Periodo& periodo, const QString& dirArquivos, const QString&)
{
    const QString pasta = QDir(dirArquivos).absolutePath() + '/';
    const QByteArray download = Ansi(pasta + "download.mfd");
    PelaBiblioteca(pasta, [&](BibliotecaBematech& biblioteca) {
        Exigir(biblioteca.downloadMFD.chamar(download, "1", Data(periodo.Inicial), Data(periodo.Final),
                                             usuarioDaBiblioteca_),
               "xBematech_FI_DownloadMFD");
        for (QDate dia = periodo.Inicial; dia <= periodo.Final; dia = dia.addDays(1)) {
            const int resultado = biblioteca.geraRegistrosCAT52MFD.chamar(download, Data(dia));
            if (resultado != sucesso)
                throw EVEVaECFErro("Erro ao executar xBematech_FI_GeraRegistrosCAT52MFD.\r\n" +
                                   AnalisaRetornoBematech(resultado) + "\r\nPara a data de: \"" +
                                   QString::fromLatin1(Data(dia)) + '"');
        }
    });
}

} // namespace velvora::ecf
